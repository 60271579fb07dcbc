// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/ratio_reporter.h"
#include "bench/sample_list.h"
#include "catalogue/counts.h"
#include "saved/list_file.h"
#include "saved/list_operations.h"
#include "ui/Analyse.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int LineCount = 100000;

// A list of 100 000 saved layouts over all decks and twelve years, and the
// analysis window counting it, offscreen.
struct Setup {
    QTemporaryDir dir;
    QString listPath;
    std::unique_ptr<ui::TAnalyseBox> box;

    Setup()
    {
        listPath = saved::ListFiles::in(QDir(dir.path())).listPath;
        bench::writeSampleList(listPath, LineCount);

        ui::Services services;
        services.listStore = ui::ListStoreIn(dir.path());
        services.showMessage = [](const QString& text) { qFatal("message: %s", qPrintable(text)); };
        services.askText = [](const QString&, const QString&, const QString& text) { return std::optional<QString>(text); };
        box = std::make_unique<ui::TAnalyseBox>(services);
        box->showAnalysis(LineCount / catalogue::DeckCount);
    }
};

// Made on first use and gone before the application object, which its window needs.
std::unique_ptr<Setup> theSetup;

Setup& setup()
{
    if (!theSetup)
        theSetup = std::make_unique<Setup>();
    return *theSetup;
}

// "Zoekop" over the file: read, decode, and keep the matching lines (a seventh of them).
void Search(benchmark::State& state)
{
    Setup& s = setup();
    for (auto _ : state) {
        const saved::Result<saved::ListLines> file = saved::readListLines(s.listPath);
        const saved::ListLines matches = file->matching(u"[3]");
        benchmark::DoNotOptimize(matches.size());
    }
}
BENCHMARK(Search)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The window counting all years, as an option click or "Reset" does: read, count, fill the list.
void AnalysisAllYears(benchmark::State& state)
{
    Setup& s = setup();
    for (auto _ : state) {
        s.box->RefreshAnalysis();
        benchmark::DoNotOptimize(s.box->entries().size());
    }
}
BENCHMARK(AnalysisAllYears)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The limit of both: the file read whole and split into lines, nothing more.
void ReadAndSplit(benchmark::State& state)
{
    Setup& s = setup();
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench::readAndSplit(s.listPath));
    }
}
BENCHMARK(ReadAndSplit)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int result = bench::runWithRatios(argc, argv,
                                            {{"search-100k", "Search", "ReadAndSplit", 3.0},
                                             {"analysis-100k", "AnalysisAllYears", "ReadAndSplit", 2.0}});
    theSetup.reset();
    return result;
}
