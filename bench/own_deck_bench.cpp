// SPDX-License-Identifier: GPL-3.0-or-later
// Importing a reader's own deck of 36 phone photos of 12 megapixels, against
// libjpeg-turbo decoding the same files at the scale the import needs.
#include "bench/ratio_reporter.h"
#include "catalogue/counts.h"
#include "catalogue/data.h"
#include "catalogue/own_deck_import.h"
#include "catalogue/picture_decoder.h"
#include "ui/owndeck/OwnDecks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

#include <turbojpeg.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int PhotoWidth = 3000; // 12 megapixels, upright as a card is photographed
constexpr int PhotoHeight = 4000;

QTemporaryDir* photos = nullptr;
const QSize CardSize = catalogue::OwnCardSize;

// A photo of a card on a table: smooth light, a card with a picture and a
// number, noise of the sensor; no two alike, so no file is a copy of another.
QImage drawPhoto(int card)
{
    QImage photo(PhotoWidth, PhotoHeight, QImage::Format_RGB32);
    QPainter painter(&photo);
    QLinearGradient light(0, 0, PhotoWidth, PhotoHeight);
    light.setColorAt(0, QColor(120, 90 + card, 60));
    light.setColorAt(1, QColor(60, 40, 30 + card));
    painter.fillRect(photo.rect(), light);
    const QRect face(300, 350, 2400, 3300);
    painter.setBrush(QColor(245, 240, 225));
    painter.setPen(QPen(QColor(30, 30, 80), 40));
    painter.drawRoundedRect(face, 120, 120);
    painter.setBrush(QColor(40 + card * 5, 80, 160));
    painter.drawEllipse(face.center(), 800, 800);
    QFont font;
    font.setPixelSize(600);
    painter.setFont(font);
    painter.drawText(face.adjusted(0, 0, 0, -2200), Qt::AlignCenter, QString::number(card));
    painter.end();
    // Sensor noise: what makes a photo's file as large as a real one.
    quint32 seed = static_cast<quint32>(card) * 2654435761u;
    for (int y = 0; y < PhotoHeight; ++y) {
        auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < PhotoWidth; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int n = static_cast<int>(seed >> 28) - 8;
            const QRgb p = row[x];
            row[x] = qRgb(qBound(0, qRed(p) + n, 255), qBound(0, qGreen(p) + n, 255), qBound(0, qBlue(p) + n, 255));
        }
    }
    return photo;
}

void makePhotos(const QString& folder)
{
    for (int card = 1; card <= catalogue::CardCount; ++card)
        drawPhoto(card).save(QDir(folder).filePath(QStringLiteral("IMG_%1.jpg").arg(card, 4, 10, QLatin1Char('0'))),
                             "jpeg", 90);
}

// The program's import, whole: read, decode scaled, fit at 1x and 2x, write, rename.
void OwnDeckImport(benchmark::State& state)
{
    QTemporaryDir data;
    for (auto _ : state) {
        const catalogue::OwnDeckImport result =
            catalogue::importOwnDeck(photos->path(), data.path(), QStringLiteral("Kipperkaarten"), Qt::black,
                                     CardSize, {});
        if (result.imported.size() != catalogue::CardCount)
            state.SkipWithError("the import left cards out");
        state.PauseTiming();
        QDir(result.folder).removeRecursively();
        state.ResumeTiming();
    }
}
BENCHMARK(OwnDeckImport)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The limit: the same files read and decoded by libjpeg-turbo at the scale the
// import asks for (the smallest DCT scale no smaller than twice the 2x card).
void RawOwnDeckDecompress(benchmark::State& state)
{
    tjhandle handle = tjInitDecompress();
    const QStringList files = QDir(photos->path()).entryList(QDir::Files, QDir::Name);
    const QSize wanted = QSize(PhotoWidth, PhotoHeight).scaled(CardSize * 4, Qt::KeepAspectRatio);
    int factorCount = 0;
    const tjscalingfactor* factors = tjGetScalingFactors(&factorCount);
    int width = PhotoWidth, height = PhotoHeight;
    for (int i = 0; i < factorCount; ++i) {
        const int w = TJSCALED(PhotoWidth, factors[i]);
        const int h = TJSCALED(PhotoHeight, factors[i]);
        if (w >= wanted.width() && h >= wanted.height() && w * h < width * height) {
            width = w;
            height = h;
        }
    }
    std::vector<unsigned char> buffer(static_cast<size_t>(width) * height * 4);
    for (auto _ : state) {
        for (const QString& name : files) {
            QFile file(QDir(photos->path()).filePath(name));
            file.open(QIODevice::ReadOnly);
            const QByteArray jpeg = file.readAll();
            tjDecompress2(handle, reinterpret_cast<const unsigned char*>(jpeg.constData()),
                          static_cast<unsigned long>(jpeg.size()), buffer.data(), width, 0, height, TJPF_BGRX, 0);
            benchmark::DoNotOptimize(buffer.data());
        }
    }
    tjDestroy(handle);
}
BENCHMARK(RawOwnDeckDecompress)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Gives the first two decks own pictures in the standard places, for timing
// the start and the deck switch with an own deck chosen.
int setUpOwnDecks(const QString& source)
{
    QCoreApplication::setApplicationName(QStringLiteral("Velomira36"));
    ui::OwnDecks decks(ui::OwnDecks::standardSettingsFile(), ui::OwnDecks::standardDataRoot());
    for (int deck : {0, 1}) {
        const catalogue::PictureSize size = catalogue::Decks[static_cast<size_t>(deck)].pictureSize;
        const catalogue::OwnDeckImport result = catalogue::importOwnDeck(
            source, decks.dataRoot(), QStringLiteral("deck%1").arg(deck), Qt::black, QSize(size.width, size.height), {});
        if (result.folder.isEmpty() || decks.record(deck, result.folder, result.imported))
            return 1;
        std::printf("deck %d: own pictures in %s\n", deck, qPrintable(result.folder));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    QTemporaryDir folder;
    photos = &folder;
    makePhotos(folder.path());
    if (argc > 1 && std::strcmp(argv[1], "--set-up-own-decks") == 0)
        return setUpOwnDecks(folder.path());
    return bench::runWithRatios(argc, argv, {{"own-deck-import", "OwnDeckImport", "RawOwnDeckDecompress", 1.5}});
}
