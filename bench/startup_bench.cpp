// SPDX-License-Identifier: GPL-3.0-or-later
// Process start to the first painted main window, against an empty Qt Widgets
// window started the same way: offscreen, on a private Xvfb, and on that Xvfb
// at a scale factor of 2 (what a 200 % desktop gives). Each probe says when
// its frame was painted; its teardown after that is not timed.
#include "bench/probe_process.h"
#include "bench/ratio_reporter.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string g_display; // ":N" of the private Xvfb, empty when it could not start
pid_t g_xvfb = 0;

using bench::environmentWith;
using bench::readAll;

// From the spawn of one process to the moment it reports its first painted window.
void RunProcess(benchmark::State& state, const char* path, const std::vector<std::string>& environment)
{
    std::vector<char*> envp;
    for (const std::string& e : environment)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    for (auto _ : state) {
        char* const argv[] = {const_cast<char*>(path), nullptr};
        std::chrono::steady_clock::time_point started;
        const bench::ProbeRun run = bench::runProbe(path, argv, envp.data(), &started);
        long long painted = 0;
        if (run.error || std::sscanf(run.said.c_str(), "painted %lld", &painted) != 1) {
            state.SkipWithError(run.error ? run.error : "the probe failed");
            return;
        }
        const auto elapsed = std::chrono::steady_clock::time_point(std::chrono::nanoseconds(painted)) - started;
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
    }
}

std::vector<std::string> offscreen()
{
    return environmentWith({"QT_QPA_PLATFORM=offscreen"}, {"QT_SCALE_FACTOR"});
}

std::vector<std::string> onXvfb(const char* scale)
{
    return environmentWith({"QT_QPA_PLATFORM=xcb", "DISPLAY=" + g_display, std::string("QT_SCALE_FACTOR=") + scale},
                           {"WAYLAND_DISPLAY"});
}

void ProgramStartup(benchmark::State& state)
{
    RunProcess(state, VELOMIRA_STARTUP_PROBE, offscreen());
}
void EmptyWindowStartup(benchmark::State& state)
{
    RunProcess(state, VELOMIRA_EMPTY_WINDOW_PROBE, offscreen());
}

void RunOnXvfb(benchmark::State& state, const char* probe, const char* scale)
{
    if (g_display.empty()) {
        state.SkipWithError("no Xvfb");
        return;
    }
    RunProcess(state, probe, onXvfb(scale));
}

void ProgramStartupX11(benchmark::State& state)
{
    RunOnXvfb(state, VELOMIRA_STARTUP_PROBE, "1");
}
void EmptyWindowStartupX11(benchmark::State& state)
{
    RunOnXvfb(state, VELOMIRA_EMPTY_WINDOW_PROBE, "1");
}
void ProgramStartup2x(benchmark::State& state)
{
    RunOnXvfb(state, VELOMIRA_STARTUP_PROBE, "2");
}
void EmptyWindowStartup2x(benchmark::State& state)
{
    RunOnXvfb(state, VELOMIRA_EMPTY_WINDOW_PROBE, "2");
}

// A private Xvfb on a free display well above the usual ones: :0 may be
// reachable through another server's abstract socket, where clients go first.
void startXvfb()
{
    for (int n = 100; n < 200 && g_display.empty(); ++n) {
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
        const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
        if (access(socket.c_str(), F_OK) == 0 || access(lock.c_str(), F_OK) == 0)
            continue;
        const std::string display = ":" + std::to_string(n);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        // Without a reset when the last probe leaves, the display stays as it was.
        char* const argv[] = {const_cast<char*>("Xvfb"),     const_cast<char*>(display.c_str()),
                              const_cast<char*>("-screen"),  const_cast<char*>("0"),
                              const_cast<char*>("2000x1500x24"), const_cast<char*>("-nolisten"),
                              const_cast<char*>("tcp"),      const_cast<char*>("-noreset"), nullptr};
        const int spawned = posix_spawnp(&g_xvfb, "Xvfb", &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0)
            break;
        for (int tries = 0; tries < 100; ++tries) {
            if (waitpid(g_xvfb, nullptr, WNOHANG) == g_xvfb) {
                g_xvfb = 0; // taken meanwhile: try the next one
                break;
            }
            if (access(socket.c_str(), F_OK) == 0) {
                usleep(100000); // listening by now
                g_display = display;
                break;
            }
            usleep(50000);
        }
        if (g_display.empty() && g_xvfb > 0) {
            kill(g_xvfb, SIGTERM);
            waitpid(g_xvfb, nullptr, 0);
            g_xvfb = 0;
        }
    }
    if (g_display.empty())
        std::fprintf(stderr, "startup_bench: Xvfb did not start; the X11 figures are skipped\n");
}

} // namespace

// Many short repetitions, interleaved at random with the other probes' (see main): a machine that
// slows down for a while then slows a program and its empty window alike, not one of them.
#define STARTUP_BENCHMARK(name) \
    BENCHMARK(name)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true)->UseManualTime()
STARTUP_BENCHMARK(ProgramStartup);
STARTUP_BENCHMARK(EmptyWindowStartup);
STARTUP_BENCHMARK(ProgramStartupX11);
STARTUP_BENCHMARK(EmptyWindowStartupX11);
STARTUP_BENCHMARK(ProgramStartup2x);
STARTUP_BENCHMARK(EmptyWindowStartup2x);

int main(int argc, char** argv)
{
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave); // a flag given on the command line still wins
    startXvfb();
    const int status = bench::runWithRatios(static_cast<int>(args.size()), args.data(),
                                            {{"startup", "ProgramStartup", "EmptyWindowStartup", 1.5},
                                             {"startup-x11", "ProgramStartupX11", "EmptyWindowStartupX11", 1.3},
                                             {"startup-2x", "ProgramStartup2x", "EmptyWindowStartup2x", 1.4}});
    if (g_xvfb > 0) {
        kill(g_xvfb, SIGTERM);
        waitpid(g_xvfb, nullptr, 0);
    }
    return status;
}
