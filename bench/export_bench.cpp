// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's exports: the CSV of 100 000 readings against reading, splitting
// and writing the same bytes (buffered, and as durably as the export writes);
// the PDF of 1 000 readings against a bare QPdfWriter drawing the same rows'
// texts and pictures.
#include "bench/ratio_reporter.h"
#include "bench/sample_list.h"
#include "catalogue/card_image.h"
#include "catalogue/data.h"
#include "export/journal_csv.h"
#include "export/journal_pages.h"
#include "export/journal_row.h"
#include "export/pdf_file.h"
#include "saved/list_lines.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTemporaryDir>

#include <memory>

namespace {

// Lines in the sample list. CsvExport takes them all, and the reference writes read the same list,
// so both sides of a ratio handle equal input.
constexpr int CsvLines = 100000;
constexpr int PdfLines = 1000;
// With 1000 rows this gives 56 pages: 55 full ones and a last one with 10 rows.
constexpr int RowsPerPage = 18;

// Shared by all the benchmarks here. The folder is declared first because the default values of
// both paths call it, and it goes, with the files in it, when the setup is destroyed.
struct Setup {
    QTemporaryDir dir;
    QString listPath = dir.filePath(QStringLiteral("VelomiraLijst.txt"));
    QString outPath = dir.filePath(QStringLiteral("uit"));
    QByteArray csvBytes; // what the export writes, for the reference's write
    QHash<int, QImage> pictures;
    Setup()
    {
        bench::writeSampleList(listPath, CsvLines);
        // Every picture is decoded once here, so neither PDF benchmark has JPEG decoding in its
        // time. The ids start at 1 and run up to and including ImageCount.
        catalogue::PictureDecoder decoder;
        for (int id = 1; id <= catalogue::ImageCount; ++id)
            pictures.insert(id, catalogue::loadCardImage(decoder, id));
    }
};

std::unique_ptr<Setup> g_setup;
// Built at the first call. Each benchmark calls this before its timed loop, so writing the list
// and decoding the pictures are not measured.
Setup& setup()
{
    if (!g_setup)
        g_setup = std::make_unique<Setup>();
    return *g_setup;
}

saved::ListLines readList(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return saved::ListLines::fromFileBytes(file.readAll());
}

void CsvExport(benchmark::State& state)
{
    Setup& s = setup();
    for (auto _ : state) {
        // Inside the loop, so the reading and decoding count towards the export's time, as the
        // reading does in both references.
        const saved::ListLines lines = readList(s.listPath);
        const auto outcome = exporting::writeJournalCsv(
            s.outPath, lines.size(), [&](qsizetype r) { return lines.at(r); }, [](qsizetype, qsizetype) { return true; });
        benchmark::DoNotOptimize(outcome.kind);
    }
    // Read back after the loop, untimed, and before PdfJournal puts its own output under the same
    // path.
    QFile out(s.outPath);
    out.open(QIODevice::ReadOnly);
    s.csvBytes = out.readAll();
}
BENCHMARK(CsvExport)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void ReadSplitAndWrite(benchmark::State& state)
{
    Setup& s = setup();
    // The bytes are missing when a filter left CsvExport out. An error set before the loop makes
    // it run zero times, so no figure comes from writing an empty file.
    if (s.csvBytes.isEmpty())
        state.SkipWithError("CsvExport must run first");
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench::readAndSplit(s.listPath));
        QFile out(s.outPath + QStringLiteral(".ref"));
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        out.write(s.csvBytes);
        out.close();
    }
}
BENCHMARK(ReadSplitAndWrite)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same, with the export's durable replacement: a temporary file, its sync
// and the rename (QSaveFile), which the buffered write above does not pay.
void ReadSplitAndWriteDurably(benchmark::State& state)
{
    Setup& s = setup();
    if (s.csvBytes.isEmpty())
        state.SkipWithError("CsvExport must run first");
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench::readAndSplit(s.listPath));
        QSaveFile out(s.outPath + QStringLiteral(".ref"));
        out.open(QIODevice::WriteOnly);
        out.write(s.csvBytes);
        // QSaveFile puts the file in place only here; destroyed without this call it would drop
        // what was written.
        out.commit();
    }
}
BENCHMARK(ReadSplitAndWriteDurably)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void PdfJournal(benchmark::State& state)
{
    Setup& s = setup();
    // Read outside the loop, unlike in CsvExport: only the drawing is compared. The whole list is
    // loaded, but the count below limits the journal to its first 1000 lines.
    const saved::ListLines lines = readList(s.listPath);
    for (auto _ : state) {
        const exporting::JournalPrint print{.programName = QStringLiteral("Velomira36"),
                                            .shown = QStringLiteral("Alle leggingen"),
                                            .when = QDateTime(QDate(2025, 3, 5), QTime(9, 0)),
                                            .count = PdfLines,
                                            .lineAt = [&](qsizetype r) { return lines.at(r); },
                                            .picture = [&](int deck, int card) {
                                                // QImage shares its pixels, so handing one out by
                                                // value copies no picture.
                                                return s.pictures.value(catalogue::imageId(deck, card));
                                            }};
        const auto outcome = exporting::writePdf(s.outPath, QString(), QLocale(QLocale::Dutch),
                                                 [&](QPainter& painter, QPagedPaintDevice& device) {
                                                     return exporting::drawJournal(painter, device, print,
                                                                                   [](int, int) { return true; });
                                                 });
        benchmark::DoNotOptimize(outcome.kind);
    }
}
BENCHMARK(PdfJournal)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same rows' texts and pictures at fixed places, one page each 18 rows, nothing else.
void BarePdfWriter(benchmark::State& state)
{
    Setup& s = setup();
    const saved::ListLines lines = readList(s.listPath);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(9);
    for (auto _ : state) {
        QPdfWriter writer(s.outPath + QStringLiteral(".ref"));
        // Declared after the writer and so destroyed first: the painter ends, then the file is
        // completed, both within the timed run.
        QPainter painter(&writer);
        // From here one unit is 1/72 inch whatever the writer's resolution, so the pixel size 9
        // and the positions below are in points.
        painter.scale(writer.logicalDpiX() / 72.0, writer.logicalDpiY() / 72.0);
        painter.setFont(font);
        for (int r = 0; r < PdfLines; ++r) {
            // The writer starts on its first page, so row 0 asks for none; the first new page
            // comes at row 18.
            if (r > 0 && r % RowsPerPage == 0)
                writer.newPage();
            // Row 19 is the second on its page: 19 % 18 = 1, so y = 60 + 38 = 98. The last row of
            // a page is at 706.
            const qreal y = 60 + (r % RowsPerPage) * 38.0;
            const exporting::JournalRow row = exporting::journalRow(lines.at(r));
            painter.drawText(QPointF(0, y), row.savedDate);
            painter.drawText(QPointF(56, y), row.deckName);
            painter.drawText(QPointF(140, y), row.remark);
            for (int i = 0; i < 3; ++i) {
                // A card number of 0 marks a place without a card; its column stays blank. The
                // pictures of the three places start at x = 280, 356 and 432, each name 23 to the
                // right.
                if (row.cards[size_t(i)] == 0)
                    continue;
                painter.drawImage(QRectF(280 + 76 * i, y, 20, 32),
                                  s.pictures.value(catalogue::imageId(row.deckIndex, row.cards[size_t(i)])));
                painter.drawText(QPointF(303 + 76 * i, y), row.cardNames[size_t(i)]);
            }
        }
    }
}
BENCHMARK(BarePdfWriter)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform when constructed. A
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The second and third texts must match the registered function names, the measured one first
    // and its reference next. CsvExport is held against two references.
    const int status = bench::runWithRatios(argc, argv,
                                            {{"csv-100k", "CsvExport", "ReadSplitAndWrite", 1.5},
                                             {"csv-100k-durable", "CsvExport", "ReadSplitAndWriteDurably", 1.5},
                                             {"pdf-journal-1k", "PdfJournal", "BarePdfWriter", 2.0}});
    // Frees the pictures and the folder while the application still exists; left to static
    // destruction, this would happen after it is gone.
    g_setup.reset();
    return status;
}
