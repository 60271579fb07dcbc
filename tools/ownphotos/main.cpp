// SPDX-License-Identifier: GPL-3.0-or-later
// Draws "photos" of a deck's 36 cards as a reader would take them of a printed
// deck: each built-in card a little turned, with its shadow, on a checked table
// cloth under a soft light. For the README's picture of an own deck, and for
// trying the import by hand; a developer tool, not shipped.
//
//   velomira-ownphotos DECK FOLDER     DECK 1..7; writes "Kaart 01.jpg" .. "Kaart 36.jpg"
#include "catalogue/card_image.h"
#include "catalogue/counts.h"

#include <QDir>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int Width = 1500;
constexpr int Height = 2000;

void drawTableCloth(QPainter& painter)
{
    painter.fillRect(0, 0, Width, Height, QColor(244, 236, 222));
    // Gingham: red bands both ways, darker where they cross.
    constexpr int Band = 90;
    for (int at = 0; at < Width + Height; at += 2 * Band) {
        painter.fillRect(at, 0, Band, Height, QColor(178, 34, 52, 110));
        painter.fillRect(0, at, Width, Band, QColor(178, 34, 52, 110));
    }
    // The light of a lamp to one side.
    QRadialGradient light(QPointF(Width * 0.3, Height * 0.25), Height * 0.9);
    light.setColorAt(0, QColor(255, 255, 240, 40));
    light.setColorAt(1, QColor(40, 20, 10, 120));
    painter.fillRect(0, 0, Width, Height, light);
}

void drawCard(QPainter& painter, const QImage& card, double angle)
{
    const double scale = 1500.0 / card.height();
    const QSizeF size(card.width() * scale, card.height() * scale);
    painter.save();
    painter.translate(Width / 2.0, Height / 2.0);
    painter.rotate(angle);
    const QRectF face(QPointF(-size.width() / 2, -size.height() / 2), size);
    // A soft shadow: a few widening layers, faint each.
    for (int layer = 8; layer >= 1; --layer) {
        QPainterPath shadow;
        shadow.addRoundedRect(face.translated(18, 26).adjusted(-layer * 4, -layer * 4, layer * 4, layer * 4), 40, 40);
        painter.fillPath(shadow, QColor(20, 10, 5, 14));
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath round;
    round.addRoundedRect(face, 36, 36);
    painter.setClipPath(round);
    painter.drawImage(face, card);
    // The lamp's sheen on the card.
    QLinearGradient sheen(face.topLeft(), face.bottomRight());
    sheen.setColorAt(0, QColor(255, 255, 255, 36));
    sheen.setColorAt(1, QColor(0, 0, 0, 40));
    painter.fillRect(face, sheen);
    painter.restore();
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const int deck = argc == 3 ? std::atoi(argv[1]) : 0;
    if (deck < 1 || deck > catalogue::DeckCount) {
        std::fprintf(stderr, "usage: velomira-ownphotos DECK(1..%d) FOLDER\n", catalogue::DeckCount);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(folder.path());
    catalogue::PictureDecoder decoder;
    for (int card = 1; card <= catalogue::CardCount; ++card) {
        QImage photo(Width, Height, QImage::Format_RGB32);
        QPainter painter(&photo);
        painter.setRenderHint(QPainter::Antialiasing);
        drawTableCloth(painter);
        // Every card turned its own way, the same in every run.
        const double angle = ((card * 37) % 15 - 7) * 0.9;
        drawCard(painter, catalogue::loadCardImage2x(decoder, (deck - 1) * catalogue::CardCount + card), angle);
        painter.end();
        const QString path = folder.filePath(QStringLiteral("Kaart %1.jpg").arg(card, 2, 10, QLatin1Char('0')));
        if (!photo.save(path, "jpeg", 90)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    std::printf("wrote %d photos into %s\n", catalogue::CardCount, qPrintable(folder.path()));
    return 0;
}
