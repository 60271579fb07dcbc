// SPDX-License-Identifier: GPL-3.0-or-later
// The longest time the main window's thread does not answer during the first
// 5 s after the window shows, against 100 ms: with every sync of the disk held
// 2 s (an LD_PRELOAD shim), and with a 100 MB conflict copy beside the list
// that the start finds and offers; and from the first paint until a save
// ("Bewaren") has ended, with every sync held 2 s.
#include "bench/probe_process.h"
#include "bench/ratio_reporter.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Runs the probe in the folder and takes its longest stall as the iteration's time.
void RunProbe(benchmark::State& state, const QString& folder, const std::vector<std::string>& extra,
              const char* mode = nullptr)
{
    std::vector<std::string> environment
        = bench::environmentWith([&] {
              std::vector<std::string> set{"QT_QPA_PLATFORM=offscreen"};
              set.insert(set.end(), extra.begin(), extra.end());
              return set;
          }(),
                                 {"QT_SCALE_FACTOR"});
    std::vector<char*> envp;
    for (std::string& e : environment)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string dir = folder.toStdString();
    for (auto _ : state) {
        char* const argv[] = {const_cast<char*>(VELOMIRA_STALL_PROBE), const_cast<char*>(dir.c_str()),
                              const_cast<char*>(mode), nullptr};
        const bench::ProbeRun run = bench::runProbe(VELOMIRA_STALL_PROBE, argv, envp.data());
        long long stall = 0;
        if (run.error || std::sscanf(run.said.c_str(), "stall %lld", &stall) != 1) {
            state.SkipWithError(run.error ? run.error : "the probe failed");
            return;
        }
        state.SetIterationTime(double(stall) / 1e9);
    }
}

QByteArray listOf(int lines)
{
    QByteArray out;
    for (int i = 0; i < lines; ++i)
        out += "05.mrt.24 (Vogels,Boom,Sleutel " + QByteArray::number(i) + ") [0] 12 05 33\r\n";
    return out;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

void StartSlowDisk(benchmark::State& state)
{
    QTemporaryDir dir;
    if (!writeFile(QDir(dir.path()).filePath(QStringLiteral("VelomiraLijst.txt")), listOf(1000))) {
        state.SkipWithError("cannot write the list");
        return;
    }
    RunProbe(state, dir.path(), {"LD_PRELOAD=" VELOMIRA_SLOW_SYNC_SHIM, "VELOMIRA_SYNC_DELAY_MS=2000"});
}

void SaveSlowDisk(benchmark::State& state)
{
    QTemporaryDir dir;
    if (!writeFile(QDir(dir.path()).filePath(QStringLiteral("VelomiraLijst.txt")), listOf(1000))) {
        state.SkipWithError("cannot write the list");
        return;
    }
    RunProbe(state, dir.path(), {"LD_PRELOAD=" VELOMIRA_SLOW_SYNC_SHIM, "VELOMIRA_SYNC_DELAY_MS=2000"}, "save");
}

void Copies100Mb(benchmark::State& state)
{
    QTemporaryDir dir;
    const QByteArray list = listOf(1000);
    // What the issue saw: 10 002 long lines, two of them readings the list lacks.
    QByteArray copy = list;
    const QByteArray longLine = QByteArray(10 * 1024, 'x') + "\r\n";
    while (copy.size() < 100 * 1024 * 1024)
        copy += longLine;
    copy += "06.mrt.24 (van de laptop) [1] 04 05 06\r\n07.mrt.24 (van de laptop) [2] 07 08 09\r\n";
    if (!writeFile(QDir(dir.path()).filePath(QStringLiteral("VelomiraLijst.txt")), list)
        || !writeFile(QDir(dir.path()).filePath(QStringLiteral("VelomiraLijst.sync-conflict-20261216-142233-ABCDEFG.txt")),
                      copy)) {
        state.SkipWithError("cannot write the files");
        return;
    }
    RunProbe(state, dir.path(), {});
}

// The limit: 100 ms without an answer is where a person notices.
void HundredMilliseconds(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(0.1);
}

} // namespace

BENCHMARK(StartSlowDisk)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true)->UseManualTime();
BENCHMARK(SaveSlowDisk)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true)->UseManualTime();
BENCHMARK(Copies100Mb)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true)->UseManualTime();
BENCHMARK(HundredMilliseconds)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

int main(int argc, char** argv)
{
    return bench::runWithRatios(argc, argv,
                                {{"start-slow-disk", "StartSlowDisk", "HundredMilliseconds", 1.0},
                                 {"copies-100mb", "Copies100Mb", "HundredMilliseconds", 1.0},
                                 {"save-slow-disk", "SaveSlowDisk", "HundredMilliseconds", 1.0}});
}
