// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/ratio_reporter.h"
#include "bench/sample_list.h"
#include "model/ListWatcher.h"
#include "saved/list_file.h"
#include "ui/statistics/Statistics.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QSet>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int LineCount = 100000;

// Notes the paint of the two charts and of the counts' rows.
class PaintSeen : public QObject {
public:
    explicit PaintSeen(QWidget& window)
    {
        for (const char* name : {"grAantallen", "grVerloop"}) {
            // A chart view paints into its viewport.
            auto* chart = window.findChild<QWidget*>(QLatin1String(name));
            auto* area = qobject_cast<QAbstractScrollArea*>(chart);
            watch(area ? area->viewport() : chart);
        }
        watch(window.findChild<QAbstractScrollArea*>(QStringLiteral("tvAantallen"))->viewport());
    }
    bool all() const { return m_painted.size() == m_watched; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted.insert(watched);
        return false;
    }

private:
    void watch(QWidget* w)
    {
        w->installEventFilter(this);
        ++m_watched;
    }
    QSet<QObject*> m_painted;
    qsizetype m_watched = 0;
};

// The statistics window on a list of 100 000 saved layouts over all decks and
// twelve years, offscreen, on the watch a list window would hand it.
struct Setup {
    QTemporaryDir dir;
    QString listPath;
    ui::Services services;
    std::unique_ptr<QObject> owner = std::make_unique<QObject>();
    model::ListWatcher* watcher = nullptr;
    std::unique_ptr<ui::StatisticsWindow> window;

    Setup()
    {
        listPath = saved::ListFiles::in(QDir(dir.path())).listPath;
        bench::writeSampleList(listPath, LineCount);
        services.listStore = ui::ListStoreIn(dir.path());
        services.showMessage = [](const QString& text) { qFatal("message: %s", qPrintable(text)); };
        services.now = [] { return QDateTime(QDate(2024, 6, 1), QTime(12, 0)); };
        watcher = new model::ListWatcher(*services.listStore, [] { return model::ListWatcher::Readiness::NotWanted; },
                                         owner.get());
    }

    // Until the window's pending layout changes are done and what changed is
    // painted, as the user sees it. The window's update request comes on a
    // timer of the platform: it is sent here at once, which paints exactly the
    // parts marked changed. Each chart and the counts' rows must have had
    // their paint, or the figure would leave out what the user waits for.
    static void drawn(benchmark::State& state, QWidget& w)
    {
        PaintSeen seen(w);
        QCoreApplication::processEvents();
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&w, &request);
        if (!seen.all())
            state.SkipWithError("the charts or the counts were not painted");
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

// "Statistiek" opened on the list: the window built, the list read and taken
// apart, all readings of a deck counted, both charts and tables filled and drawn.
void StatisticsOpen(benchmark::State& state)
{
    Setup& s = setup();
    for (auto _ : state) {
        auto window = std::make_unique<ui::StatisticsWindow>(s.services, *s.watcher);
        window->showStatistics(3);
        Setup::drawn(state, *window);
        benchmark::DoNotOptimize(window->statistics().readings);
        if (state.error_occurred())
            break;
        // Closing it is no part of the wait.
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(StatisticsOpen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Another period on the list already read: one year, then all readings again.
void StatisticsPeriod(benchmark::State& state)
{
    Setup& s = setup();
    if (!s.window) {
        s.window = std::make_unique<ui::StatisticsWindow>(s.services, *s.watcher);
        s.window->showStatistics(3);
        QCoreApplication::processEvents();
    }
    // Kept across the runs, so that each step is a change.
    static bool year = false;
    for (auto _ : state) {
        year = !year;
        s.window->showPeriod(year ? saved::PeriodChoice::Year : saved::PeriodChoice::All);
        Setup::drawn(state, *s.window);
        benchmark::DoNotOptimize(s.window->statistics().readings);
    }
}
BENCHMARK(StatisticsPeriod)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The limit of both: the file read whole and split into lines, nothing more.
void ReadAndSplit(benchmark::State& state)
{
    Setup& s = setup();
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::readAndSplit(s.listPath));
}
BENCHMARK(ReadAndSplit)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int result = bench::runWithRatios(argc, argv,
                                            {{"statistics-100k", "StatisticsOpen", "ReadAndSplit", 1.0},
                                             {"statistics-period-100k", "StatisticsPeriod", "ReadAndSplit", 0.3}});
    theSetup.reset();
    return result;
}
