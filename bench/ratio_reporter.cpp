// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/ratio_reporter.h"

#include <cstdio>

#include <malloc.h>

namespace bench {

namespace {

class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions keep the median; otherwise the single run.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            if (run.error_occurred)
                continue;
            times[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }
    std::map<std::string, double> times;
};

} // namespace

int runWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios)
{
    // glibc raises its mmap threshold after a large block is freed, and from then on
    // returns freed memory to the system and faults it back in on every round, so the
    // same work ran ten times slower after another benchmark. Fixed thresholds keep
    // each figure independent of the order the benchmarks run in.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // The coloured console output ends with a colour reset but no line end; start the ratios on a fresh line.
    std::printf("\n");
    int missing = 0;
    for (const Ratio& r : ratios) {
        const auto m = reporter.times.find(r.measured);
        const auto l = reporter.times.find(r.limit);
        if (m == reporter.times.end() || l == reporter.times.end() || l->second <= 0) {
            std::printf("ratio %s missing goal %.2f\n", r.name.c_str(), r.goal);
            ++missing;
            continue;
        }
        std::printf("ratio %s %.2f goal %.2f\n", r.name.c_str(), m->second / l->second, r.goal);
    }
    // The summary must reach a pipe even if tearing down the benchmark's windows goes wrong.
    std::fflush(stdout);
    return missing == 0 ? 0 : 1;
}

} // namespace bench
