// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/ratio_reporter.h"
#include "bench/sample_list.h"
#include "ui/History.h"
#include "ui/Velomira36.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QRadioButton>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

constexpr int LineCount = 100000;

// One folder with a list of 100 000 saved layouts over all decks, and the
// whole program working on it, offscreen.
struct Setup {
    QTemporaryDir dir;
    std::unique_ptr<ui::Velomira36> program;
    QString listPath;

    Setup()
    {
        listPath = QDir(dir.path()).filePath(QStringLiteral("VelomiraLijst.txt"));
        writeList();
        ui::FormServices services;
        services.loadImage = [](int) {
            QImage image(98, 144, QImage::Format_RGB888);
            image.fill(Qt::white);
            return image;
        };
        services.showMessage = [](const QString& text) { qFatal("message: %s", qPrintable(text)); };
        services.now = [] { return QDateTime(QDate(2024, 3, 15), QTime(12, 0)); };
        services.drawSeed = [] { return std::uint64_t(7); };
        services.askText = [](const QString&, const QString&, const QString& text) { return std::optional<QString>(text); };
        services.listFolder = dir.path();
        program = std::make_unique<ui::Velomira36>(services);
        program->show();
    }

    void writeList() const { bench::writeSampleList(listPath, LineCount); }

    QRadioButton* deckItem(int i) const
    {
        return program->history()->findChild<QGroupBox*>(QStringLiteral("RadioDecks"))->findChildren<QRadioButton*>().at(i);
    }
};

std::unique_ptr<Setup> g_setup; // gone before the application, like every window

Setup& setup()
{
    if (!g_setup)
        g_setup = std::make_unique<Setup>();
    return *g_setup;
}

void HistoryOpen(benchmark::State& state)
{
    Setup& s = setup();
    for (auto _ : state) {
        s.program->history()->OpenHistory();
        benchmark::DoNotOptimize(s.program->history()->listTotal());
    }
}
BENCHMARK(HistoryOpen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A user's click on a deck item; alternating, so every click filters anew.
void DeckFilter(benchmark::State& state)
{
    Setup& s = setup();
    s.program->history()->OpenHistory();
    int item = 0;
    for (auto _ : state) {
        s.deckItem(item)->click();
        item = item == 0 ? 5 : 0;
        benchmark::DoNotOptimize(s.program->history()->listTotal());
    }
}
BENCHMARK(DeckFilter)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The limit of both: the file read whole and split into lines, nothing more.
void ReadAndSplit(benchmark::State& state)
{
    Setup& s = setup();
    for (auto _ : state) {
        QFile file(s.listPath);
        file.open(QIODevice::ReadOnly);
        const QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        benchmark::DoNotOptimize(lines.size());
    }
}
BENCHMARK(ReadAndSplit)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// "Bewaren" with the dialog answered: the list read, one line added, both files
// written and the hidden history list reloaded. The list grows by a line a run.
void Save(benchmark::State& state)
{
    Setup& s = setup();
    s.program->history()->hide();
    for (auto _ : state) {
        s.program->Form1->setAlreadySaved(false);
        s.program->Form1->SaveLayout();
    }
    s.writeList(); // after the timed loop: the limit reads the list as it was
}
BENCHMARK(Save)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The limit: the same bytes read once and written to two files.
void ReadAndWriteTwice(benchmark::State& state)
{
    Setup& s = setup();
    const QString copy1 = s.listPath + QStringLiteral(".1");
    const QString copy2 = s.listPath + QStringLiteral(".2");
    for (auto _ : state) {
        QFile in(s.listPath);
        in.open(QIODevice::ReadOnly);
        const QByteArray bytes = in.readAll();
        for (const QString& path : {copy1, copy2}) {
            QFile out(path);
            out.open(QIODevice::WriteOnly | QIODevice::Truncate);
            out.write(bytes);
        }
    }
    QFile::remove(copy1);
    QFile::remove(copy2);
}
BENCHMARK(ReadAndWriteTwice)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The offscreen platform cannot raise a window and says so at every opening.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (!text.contains(QLatin1String("does not support raise")))
            fprintf(stderr, "%s\n", qPrintable(text));
        if (type == QtFatalMsg)
            abort();
    });
    const int status = bench::runWithRatios(argc, argv,
                                            {{"history-open-100k", "HistoryOpen", "ReadAndSplit", 4.0},
                                             {"deck-filter-100k", "DeckFilter", "ReadAndSplit", 4.0},
                                             {"save-100k", "Save", "ReadAndWriteTwice", 3.0}});
    g_setup.reset();
    return status;
}
