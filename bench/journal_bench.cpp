// SPDX-License-Identifier: GPL-3.0-or-later
// The journal "Dagboek" over a 100 000-line list: opening it, and a search
// typed into it, against reading the file whole and splitting it into lines.
#include "bench/ratio_reporter.h"
#include "bench/sample_list.h"
#include "model/ListWatcher.h"
#include "ui/Velomira36.h"
#include "ui/journal/JournalWindow.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int LineCount = 100000;

struct Setup {
    QTemporaryDir dir;
    QString listPath;
    ui::Services services;
    std::unique_ptr<QObject> owner = std::make_unique<QObject>();
    model::ListWatcher* watcher = nullptr; // the list window's, as in the program

    Setup()
    {
        listPath = QDir(dir.path()).filePath(QStringLiteral("VelomiraLijst.txt"));
        bench::writeSampleList(listPath, LineCount);
        services.loadImage = [](int) {
            QImage image(98, 144, QImage::Format_RGB888);
            image.fill(Qt::white);
            return image;
        };
        services.showMessage = [](const QString& text) { qFatal("message: %s", qPrintable(text)); };
        services.now = [] { return QDateTime(QDate(2024, 3, 15), QTime(12, 0)); };
        services.drawSeed = [] { return std::uint64_t(7); };
        services.listStore = ui::ListStoreIn(dir.path());
        watcher = new model::ListWatcher(*services.listStore, [] { return model::ListWatcher::Readiness::NotWanted; },
                                         owner.get());
    }
};

std::unique_ptr<Setup> g_setup; // gone before the application, like every window

Setup& setup()
{
    if (!g_setup)
        g_setup = std::make_unique<Setup>();
    return *g_setup;
}

int shownRows(const ui::JournalWindow& window)
{
    return window.findChild<QTableView*>(QStringLiteral("tvLeggingen"))->model()->rowCount();
}

// "Dagboek" on a list another save changed while the window was hidden: the
// file read, its lines taken apart and shown. The window is built once, as in
// a run; between runs, untimed, it is hidden and the list gets another first line.
void JournalOpen(benchmark::State& state)
{
    Setup& s = setup();
    ui::JournalWindow window(s.services, *s.watcher);
    QFile file(s.listPath);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(s.listPath));
    QByteArray bytes = file.readAll();
    file.close();
    char day = '1';
    for (auto _ : state) {
        state.PauseTiming();
        window.hide();
        day = day == '1' ? '2' : '1';
        bytes[1] = day;
        QFile out(s.listPath);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(s.listPath));
        out.close();
        state.ResumeTiming();
        window.OpenJournal();
        state.PauseTiming();
        if (shownRows(window) != LineCount)
            qFatal("journal-open-100k: the journal shows %d of the %d lines", shownRows(window), LineCount);
        state.ResumeTiming();
    }
}
BENCHMARK(JournalOpen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The first letter typed into the empty search field: the widest search, every
// remark and card name looked at. The remarks were folded for searching by an
// earlier search of the same window.
void JournalFilter(benchmark::State& state)
{
    Setup& s = setup();
    ui::JournalWindow window(s.services, *s.watcher);
    window.OpenJournal();
    auto* field = window.findChild<QLineEdit*>(QStringLiteral("edZoek"));
    field->insert(QStringLiteral("x"));
    field->clear();
    for (auto _ : state) {
        field->insert(QStringLiteral("r"));
        state.PauseTiming();
        const int shown = shownRows(window);
        if (shown == 0 || shown == LineCount)
            qFatal("journal-filter-100k: the search shows %d of the %d lines", shown, LineCount);
        field->clear();
        state.ResumeTiming();
    }
}
BENCHMARK(JournalFilter)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The limit of both, as for the list window: the file read whole and split into lines.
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
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (!text.contains(QLatin1String("does not support raise")) && !text.contains(QLatin1String("propagateSizeHints")))
            fprintf(stderr, "%s\n", qPrintable(text));
        if (type == QtFatalMsg)
            abort();
    });
    const int status = bench::runWithRatios(argc, argv,
                                            {{"journal-open-100k", "JournalOpen", "ReadAndSplit", 0.5},
                                             {"journal-filter-100k", "JournalFilter", "ReadAndSplit", 0.5}});
    g_setup.reset();
    return status;
}
