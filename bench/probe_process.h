// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

// The environment of this process with some variables set and others removed.
inline std::vector<std::string> environmentWith(const std::vector<std::string>& set,
                                                const std::vector<std::string>& unset)
{
    std::vector<std::string> out;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        bool drop = false;
        for (const std::string& s : set)
            drop = drop || s.substr(0, s.find('=')) == name;
        for (const std::string& u : unset)
            drop = drop || u == name;
        if (!drop)
            out.push_back(entry);
    }
    out.insert(out.end(), set.begin(), set.end());
    return out;
}

// Everything a probe wrote on its standard output, until it closed it.
inline std::string readAll(int fd)
{
    std::string out;
    char buffer[256];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) != 0;) {
        if (n > 0)
            out.append(buffer, static_cast<size_t>(n));
        else if (errno != EINTR)
            break;
    }
    return out;
}

/// One run of a probe: what it printed, or why it gave nothing.
struct ProbeRun {
    std::string said;
    const char* error = nullptr; // set when the probe could not start or did not end well
};

/// Runs the probe to its end with its standard output in a pipe; started is
/// the moment just before the spawn.
inline ProbeRun runProbe(const char* path, char* const argv[], char* const envp[],
                         std::chrono::steady_clock::time_point* started = nullptr)
{
    ProbeRun run;
    int out[2];
    if (pipe(out) != 0) {
        run.error = "no pipe";
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    pid_t pid = 0;
    if (started)
        *started = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, path, &actions, nullptr, argv, envp);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        run.error = "cannot start the probe";
        return run;
    }
    run.said = readAll(out[0]);
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        run.error = "the probe failed";
    return run;
}

} // namespace bench
