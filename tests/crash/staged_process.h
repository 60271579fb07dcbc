// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

/// A helper program that stops at every stage it announces on stdout until it
/// is told on stdin to go on, so a test decides exactly where a kill falls.
class StagedProcess {
public:
    StagedProcess(const char* program, const std::vector<std::string>& args)
    {
        int toHelper[2];
        int fromHelper[2];
        if (pipe(toHelper) != 0 || pipe(fromHelper) != 0)
            return;
        std::vector<char*> argv{const_cast<char*>(program)};
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        m_pid = fork();
        if (m_pid == 0) {
            dup2(toHelper[0], STDIN_FILENO);
            dup2(fromHelper[1], STDOUT_FILENO);
            for (int fd : {toHelper[0], toHelper[1], fromHelper[0], fromHelper[1]})
                close(fd);
            execv(program, argv.data());
            _exit(127);
        }
        close(toHelper[0]);
        close(fromHelper[1]);
        m_go = toHelper[1];
        m_said = fdopen(fromHelper[0], "r");
    }
    ~StagedProcess()
    {
        if (m_go >= 0)
            close(m_go);
        if (m_said)
            fclose(m_said);
        if (m_pid > 0 && m_status < 0)
            kill();
    }
    StagedProcess(const StagedProcess&) = delete;
    StagedProcess& operator=(const StagedProcess&) = delete;

    /// The stage it has stopped at; empty once it ended.
    std::string next()
    {
        char line[256];
        if (!m_said || !fgets(line, sizeof line, m_said))
            return {};
        std::string stage(line);
        if (!stage.empty() && stage.back() == '\n')
            stage.pop_back();
        return stage;
    }
    void goOn() { (void)!write(m_go, "\n", 1); }
    /// The wait status, after a SIGKILL at the stage it stopped at.
    int kill()
    {
        ::kill(m_pid, SIGKILL);
        return wait();
    }
    int wait()
    {
        if (m_status < 0 && waitpid(m_pid, &m_status, 0) != m_pid)
            m_status = 0;
        return m_status;
    }
    bool started() const { return m_pid > 0 && m_go >= 0 && m_said; }

private:
    pid_t m_pid = -1;
    int m_go = -1;
    FILE* m_said = nullptr;
    int m_status = -1;
};

