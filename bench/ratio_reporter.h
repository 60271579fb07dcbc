// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

/// A figure compared with its limit: the time of `measured` over the time of `limit`.
struct Ratio {
    std::string name;
    std::string measured;
    std::string limit;
    double goal;
};

/// Runs every registered benchmark and then prints one line per ratio, in the
/// form `ratio NAME VALUE goal GOAL`, so runs can be compared line by line.
/// Returns nonzero when a benchmark named by a ratio did not run.
int runWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios);

} // namespace bench
