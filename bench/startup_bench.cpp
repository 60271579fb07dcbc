// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/ratio_reporter.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>

extern char** environ;

namespace {

// Start to end of one process; it ends right after its first painted window.
void RunProcess(benchmark::State& state, const char* path)
{
    for (auto _ : state) {
        pid_t pid = 0;
        char* const argv[] = {const_cast<char*>(path), nullptr};
        if (posix_spawn(&pid, path, nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("cannot start the probe");
            return;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the probe failed");
            return;
        }
    }
}

void ProgramStartup(benchmark::State& state)
{
    RunProcess(state, VELOMIRA_STARTUP_PROBE);
}
BENCHMARK(ProgramStartup)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();

void EmptyWindowStartup(benchmark::State& state)
{
    RunProcess(state, VELOMIRA_EMPTY_WINDOW_PROBE);
}
BENCHMARK(EmptyWindowStartup)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return bench::runWithRatios(argc, argv, {{"startup", "ProgramStartup", "EmptyWindowStartup", 1.5}});
}
