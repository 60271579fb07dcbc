// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/cardgen/contact_sheet.h"

#include "catalogue/card_image.h"
#include "catalogue/data.h"
#include "tools/cardgen/fonts.h"
#include "tools/cardgen/text_fit.h"

#include <QDir>
#include <QFile>
#include <QPainter>

#include <algorithm>

namespace cardgen {

namespace {

// Pastes the card pictures of a folder into one labelled grid, a row per deck and a column per
// card. It goes through the folder twice: the first pass finds the largest width and height,
// because the sheet must be sized before anything is painted, and the second decodes each picture
// and centres it in its cell. The first failure ends the work with a message, and the PNG is
// written only after every picture has been placed.
constexpr int Gap = 6;
constexpr int LabelWidth = 150;
constexpr int HeaderHeight = 22;

// Pads the number with zeros to three digits, so 7 becomes "007.jpg".
QString pictureFile(const QString& dir, int imageId)
{
    return QDir(dir).filePath(QStringLiteral("%1.jpg").arg(imageId, 3, 10, QLatin1Char('0')));
}

} // namespace

// The error pointer is written through without a test, so it must point to a string; on success
// that string is left as it was.
bool writeContactSheet(const QString& pictureDir, const QString& outPng, QString* error)
{
    // Room for the largest picture of the folder, whichever set it holds.
    int cellW = 0, cellH = 0;
    catalogue::PictureDecoder sizer;
    for (int id = 1; id <= catalogue::ImageCount; ++id) {
        QFile file(pictureFile(pictureDir, id));
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read %1").arg(file.fileName());
            return false;
        }
        // The span below only points into these bytes, so they need a named variable that outlives
        // the call.
        const QByteArray data = file.readAll();
        const auto size = sizer.readSize(
            std::span(reinterpret_cast<const unsigned char*>(data.constData()), static_cast<size_t>(data.size())));
        if (!size) {
            *error = QStringLiteral("%1 is not a readable JPEG").arg(file.fileName());
            return false;
        }
        // Width and height are maximised separately, so the cell may combine the width of one
        // picture with the height of another.
        cellW = std::max(cellW, size->width);
        cellH = std::max(cellH, size->height);
    }
    // Each column is a cell and a gap, with one more gap at the right edge. With 36 cards and
    // cells 100 wide this gives 150 + 36 * 106 + 6 = 3972.
    const int width = LabelWidth + catalogue::CardCount * (cellW + Gap) + Gap;
    const int height = HeaderHeight + catalogue::DeckCount * (cellH + Gap) + Gap;
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(0x50, 0x50, 0x54));
    QPainter p(&sheet);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    const TextRule header{{Face::SansBold}, 13, 9, false};
    for (int card = 1; card <= catalogue::CardCount; ++card)
        drawText(p, QString::number(card), QRectF(LabelWidth + (card - 1) * (cellW + Gap), 2, cellW, HeaderHeight - 4),
                 header, QColor(0xEE, 0xEE, 0xEE));

    catalogue::PictureDecoder decoder;
    const TextRule label{{Face::SansBold}, 16, 10, true};
    for (int deck = 0; deck < catalogue::DeckCount; ++deck) {
        const catalogue::Deck& info = catalogue::Decks[static_cast<size_t>(deck)];
        const int top = HeaderHeight + deck * (cellH + Gap);
        drawText(p, QString::fromUtf8(info.name.data(), static_cast<qsizetype>(info.name.size())),
                 QRectF(6, top, LabelWidth - 12, cellH), label, QColor(0xFF, 0xFF, 0xFF));
        for (int card = 1; card <= catalogue::CardCount; ++card) {
            // The row and column choose the file through imageId(), so the grid follows the
            // catalogue's numbering.
            const QString path = pictureFile(pictureDir, catalogue::imageId(deck, card));
            QFile file(path);
            // The files are opened afresh in this pass, so one that has gone since the first pass
            // is still reported.
            if (!file.open(QIODevice::ReadOnly)) {
                *error = QStringLiteral("cannot read %1").arg(path);
                return false;
            }
            const QByteArray data = file.readAll();
            const QImage picture = catalogue::decodeImage(
                decoder, std::span(reinterpret_cast<const unsigned char*>(data.constData()),
                                   static_cast<size_t>(data.size())));
            if (picture.isNull()) {
                *error = QStringLiteral("%1 is not a readable JPEG").arg(path);
                return false;
            }
            // Half the spare width goes to the left. For card 2, a picture 90 wide in a cell of
            // 100 starts at 150 + 106 + 5 = 261.
            const int x = LabelWidth + (card - 1) * (cellW + Gap) + (cellW - picture.width()) / 2;
            p.drawImage(QPoint(x, top + (cellH - picture.height()) / 2), picture);
        }
    }
    // Painting has to be finished before the image is saved.
    p.end();
    if (!sheet.save(outPng, "PNG")) {
        *error = QStringLiteral("cannot write %1").arg(outPng);
        return false;
    }
    return true;
}

} // namespace cardgen
