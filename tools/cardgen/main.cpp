// SPDX-License-Identifier: GPL-3.0-or-later
// velomira-cardgen: draws the 252 card pictures, a contact sheet of them, and the program icon.
#include "catalogue/data.h"
#include "tools/cardgen/app_icon.h"
#include "tools/cardgen/card_painter.h"
#include "tools/cardgen/contact_sheet.h"
#include "tools/cardgen/fonts.h"
#include "tools/cardgen/jpeg_encoder.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <set>

namespace {

// The largest picture the program accepts, of each set.
constexpr std::size_t MaxPictureBytes = 18501;
// The limit when writePictures runs at a scale other than 1.
constexpr std::size_t MaxPictureBytes2x = 45000;
// Quality drops one step at a time from here to MinQuality, both ends included, so a picture gets
// at most 36 encodings.
constexpr int StartQuality = 95;
constexpr int MinQuality = 60;

void fail(const QString& message)
{
    std::fprintf(stderr, "velomira-cardgen: %s\n", qPrintable(message));
}

// Leaves an identical file untouched, so the build does not re-embed it.
bool writeIfChanged(const QString& path, const std::vector<unsigned char>& bytes, bool* changed)
{
    // A file that is missing or unreadable fails the first open and goes on to the write, just
    // like one whose content differs.
    QFile file(path);
    const QByteArray wanted(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    if (file.open(QIODevice::ReadOnly) && file.readAll() == wanted) {
        *changed = false;
        return true;
    }
    // The device may still be open for reading, and QFile refuses a second open until it is
    // closed.
    file.close();
    *changed = true;
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(wanted) == wanted.size();
}

// Paints, encodes, compares and writes one picture at a time, and returns the process exit status.
// The first failure stops the run, so pictures written before it stay on disk.
int writePictures(const QString& dirPath, int scale)
{
    const std::size_t maxBytes = scale == 1 ? MaxPictureBytes : MaxPictureBytes2x;
    QString error;
    // Fonts come first because the painter may ask for any face once the loop starts.
    if (!cardgen::loadFonts(&error)) {
        fail(error);
        return 1;
    }
    if (!QDir().mkpath(dirPath)) {
        fail(QStringLiteral("cannot create %1").arg(dirPath));
        return 1;
    }
    const QDir dir(dirPath);
    cardgen::JpegEncoder encoder;
    // Holds the full bytes of each picture so far, so a duplicate is found by exact comparison and
    // not by a hash that could collide.
    std::set<std::vector<unsigned char>> seen;
    // The extremes start at the wrong ends, quality 100 and 0 here and the byte limit and 0 below,
    // so the first picture replaces them.
    int written = 0, lowQ = 100, highQ = 0;
    std::size_t smallest = maxBytes, largest = 0;
    for (int deck = 0; deck < catalogue::DeckCount; ++deck) {
        for (int card = 1; card <= catalogue::CardCount; ++card) {
            const int id = catalogue::imageId(deck, card);
            // The number is padded to three digits, so id 7 becomes 007.jpg.
            const QString path = dir.filePath(QStringLiteral("%1.jpg").arg(id, 3, 10, QLatin1Char('0')));
            const auto jpeg = encoder.encodeWithin(cardgen::paintCard(deck, card, scale), maxBytes, StartQuality,
                                                   MinQuality);
            if (!jpeg) {
                fail(QStringLiteral("picture %1 does not fit in %2 bytes").arg(id).arg(maxBytes));
                return 1;
            }
            // insert reports false in second when the same bytes are already present. The check
            // runs before the write, so the duplicate never reaches the disk.
            if (!seen.insert(jpeg->bytes).second) {
                fail(QStringLiteral("picture %1 is identical to an earlier one").arg(id));
                return 1;
            }
            bool changed = false;
            if (!writeIfChanged(path, jpeg->bytes, &changed)) {
                fail(QStringLiteral("cannot write %1").arg(path));
                return 1;
            }
            // Counts real writes; a second run with the same output reports 0 changed.
            written += changed ? 1 : 0;
            lowQ = std::min(lowQ, jpeg->quality);
            highQ = std::max(highQ, jpeg->quality);
            smallest = std::min(smallest, jpeg->bytes.size());
            largest = std::max(largest, jpeg->bytes.size());
        }
    }
    std::printf("velomira-cardgen: %d pictures, %d changed; quality %d..%d; %zu..%zu bytes\n", catalogue::ImageCount,
                written, lowQ, highQ, smallest, largest);
    return 0;
}

int writeSheet(const QString& dir, const QString& out)
{
    QString error;
    // The short circuit keeps the sheet from being drawn without fonts, and whichever call fails
    // supplies the message.
    if (!cardgen::loadFonts(&error) || !cardgen::writeContactSheet(dir, out, &error)) {
        fail(error);
        return 1;
    }
    return 0;
}

// The icon as SVG and as PNG in the usual hicolor sizes.
int writeIcons(const QString& dirPath)
{
    if (!QDir().mkpath(dirPath)) {
        fail(QStringLiteral("cannot create %1").arg(dirPath));
        return 1;
    }
    const QDir dir(dirPath);
    QFile svg(dir.filePath(QStringLiteral("velomira36.svg")));
    const QByteArray text = cardgen::appIconSvg().toUtf8();
    // A short write counts as a failure too, because the number of bytes written is compared with
    // the whole text.
    if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate) || svg.write(text) != text.size()) {
        fail(QStringLiteral("cannot write %1").arg(svg.fileName()));
        return 1;
    }
    for (int side : {16, 24, 32, 48, 64, 128, 256}) {
        const QString path = dir.filePath(QStringLiteral("velomira36-%1.png").arg(side));
        if (!cardgen::appIconImage(side).save(path, "PNG")) {
            fail(QStringLiteral("cannot write %1").arg(path));
            return 1;
        }
    }
    return 0;
}

// Status 2 marks a wrong command line, while a failed job returns 1.
int usage()
{
    std::fputs("usage: velomira-cardgen pictures DIR [2]\n"
               "       velomira-cardgen contact-sheet DIR OUT.png\n"
               "       velomira-cardgen icon DIR\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // The platform plugin picks the font backend, and so the pixels: always the same one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Must exist before fonts are registered or text is painted, and the platform variable must be
    // set before it is constructed.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    try {
        // args[0] is the program name, so a command with one operand has size 3.
        if (args.size() == 3 && args[1] == QLatin1String("pictures"))
            return writePictures(args[2], 1);
        if (args.size() == 4 && args[1] == QLatin1String("pictures") && args[3] == QLatin1String("2"))
            return writePictures(args[2], 2);
        if (args.size() == 4 && args[1] == QLatin1String("contact-sheet"))
            return writeSheet(args[2], args[3]);
        if (args.size() == 3 && args[1] == QLatin1String("icon"))
            return writeIcons(args[2]);
    } catch (const std::exception& e) {
        // Turns exceptions thrown while drawing, such as the ones from motifFor and drawMotif,
        // into a message and status 1.
        fail(QString::fromUtf8(e.what()));
        return 1;
    }
    return usage();
}
