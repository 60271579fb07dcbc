// SPDX-License-Identifier: GPL-3.0-or-later
// One step down the list window of a 100 000-line list: from the key to the
// reopened layout painted on the main window, against counting that layout and
// decoding the ten pictures it shows.
#include "bench/ratio_reporter.h"
#include "bench/sample_list.h"
#include "catalogue/card_pictures.h"
#include "catalogue/data.h"
#include "layout/count.h"
#include "saved/list_file.h"
#include "saved/reading_rules.h"
#include "ui/CardView.h"
#include "ui/Velomira36.h"
#include "ui/history/History.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QListView>
#include <QTemporaryDir>
#include <QWindow>

#include <turbojpeg.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int LineCount = 100000;

struct Setup {
    QTemporaryDir dir;
    std::unique_ptr<ui::Velomira36> program;
    QListView* list = nullptr;
    std::vector<ui::CardView*> views;
    std::vector<saved::CardCode> codes; // of every line, in list order

    Setup()
    {
        const QString listPath = QDir(dir.path()).filePath(QStringLiteral("VelomiraLijst.txt"));
        bench::writeSampleList(listPath, LineCount);
        const saved::Result<saved::ListLines> lines = saved::readListLines(listPath);
        if (!lines.ok() || lines->size() != LineCount)
            qFatal("reopen-step: the sample list cannot be read");
        for (qsizetype row = 0; row < lines->size(); ++row) {
            const auto code = saved::parseCardCode(lines->at(row));
            if (!code.ok())
                qFatal("reopen-step: line %lld holds no layout", static_cast<long long>(row + 1));
            codes.push_back(*code);
        }
        ui::Services services = ui::DefaultServices();
        services.showMessage = [](const QString& text) { qFatal("message: %s", qPrintable(text)); };
        services.listStore = ui::ListStoreIn(dir.path());
        // As the program runs: the pictures are made on a worker from the moment they are set,
        // and the paint makes those not yet begun or waits for them, so the step holds all the decoding.
        program = std::make_unique<ui::Velomira36>(services);
        program->show();
        // A window the platform has not exposed yet paints nothing.
        while (!program->Form1->windowHandle() || !program->Form1->windowHandle()->isExposed())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (!program->history()->OpenHistory() || program->history()->listTotal() != LineCount)
            qFatal("reopen-step: the list window does not show the %d lines", LineCount);
        list = program->history()->findChild<QListView*>(QStringLiteral("lbxLijst"));
        for (int p = 1; p <= layout::PositionCount; ++p)
            views.push_back(program->Form1->findChild<ui::CardView*>(QStringLiteral("Image%1").arg(p)));
        moveToTop();
    }

    void moveToTop() const { list->setCurrentIndex(list->model()->index(0, 0)); }
    int currentRow() const { return list->currentIndex().row(); }
};

std::unique_ptr<Setup> g_setup; // gone before the application, like every window

Setup& setup()
{
    if (!g_setup)
        g_setup = std::make_unique<Setup>();
    return *g_setup;
}

// The user's key: the list window reopens the line below, the main window
// shows it, and the window is painted with every picture it shows.
void ReopenStep(benchmark::State& state)
{
    Setup& s = setup();
    s.moveToTop();
    for (auto _ : state) {
        if (s.currentRow() >= LineCount - 1) {
            state.PauseTiming();
            s.moveToTop();
            state.ResumeTiming();
        }
        const int before = s.currentRow();
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(s.list, &down);
        // The repaints the step asked for, of both windows, as the event loop does them next.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // A view decodes its picture when painted; one not painted would decode it here.
        for (ui::CardView* view : s.views)
            benchmark::DoNotOptimize(view->picture());
        state.PauseTiming();
        const saved::CardCode& code = s.codes[static_cast<size_t>(before + 1)];
        const layout::PositionValues& cards = s.program->Form1->reading().layoutCards();
        if (s.currentRow() != before + 1 || cards[1] != code.cards[0] || cards[2] != code.cards[1]
            || cards[3] != code.cards[2] || s.program->Form1->reading().deck() != code.deckIndex)
            qFatal("reopen-step: the key did not reopen line %d", before + 2);
        state.ResumeTiming();
    }
}
BENCHMARK(ReopenStep)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The limit: the same layouts, one after the other, counted once and their
// ten pictures decoded by libjpeg-turbo into a buffer that is already there.
void CountAndDecode(benchmark::State& state)
{
    Setup& s = setup();
    tjhandle handle = tjInitDecompress();
    std::vector<unsigned char> buffer(256 * 256 * 3);
    size_t row = 1;
    for (auto _ : state) {
        if (row >= s.codes.size())
            row = 1;
        const saved::CardCode& code = s.codes[row++];
        const layout::CountedLayout counted = layout::CountCards(code.cards[0], code.cards[1], code.cards[2], 0);
        for (int p = 1; p <= layout::PositionCount; ++p) {
            const int id = catalogue::imageId(code.deckIndex, counted.cards[p]);
            const auto data = catalogue::cardPictureData(id);
            const auto size = catalogue::pictureSize(id);
            tjDecompress2(handle, data.data(), static_cast<unsigned long>(data.size()), buffer.data(), size.width, 0,
                          size.height, TJPF_RGB, TJFLAG_ACCURATEDCT);
            benchmark::DoNotOptimize(buffer.data());
        }
    }
    tjDestroy(handle);
}
BENCHMARK(CountAndDecode)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::PrepareApplication();
    // The offscreen platform cannot raise a window and says so at every opening.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (!text.contains(QLatin1String("does not support raise")))
            std::fprintf(stderr, "%s\n", qPrintable(text));
        if (type == QtFatalMsg)
            abort();
    });
    const int status = bench::runWithRatios(argc, argv, {{"reopen-step", "ReopenStep", "CountAndDecode", 1.5}});
    g_setup.reset();
    return status;
}
