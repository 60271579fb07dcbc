// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/cardgen/playing_card.h"

#include "catalogue/counts.h"
#include "catalogue/data.h"
#include "tools/cardgen/fonts.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace cardgen {

namespace {

// Builds suit pips as paths in a unit square and paints small playing cards with them.
// lenormandInset looks up suit and rank for a card number, and drawInsetCard paints that pair,
// fitting the rank into the upper part and leaving the pip to drawPip. Pips are stretched to their
// box by transforming the path, not the painter, and both painting functions restore the painter's
// state.
QPainterPath heartShape()
{
    QPainterPath path;
    path.moveTo(0.5, 0.98);
    path.cubicTo(0.30, 0.78, 0.0, 0.58, 0.0, 0.30);
    path.cubicTo(0.0, 0.08, 0.16, 0.0, 0.28, 0.0);
    path.cubicTo(0.40, 0.0, 0.48, 0.08, 0.5, 0.18);
    path.cubicTo(0.52, 0.08, 0.60, 0.0, 0.72, 0.0);
    path.cubicTo(0.84, 0.0, 1.0, 0.08, 1.0, 0.30);
    path.cubicTo(1.0, 0.58, 0.70, 0.78, 0.5, 0.98);
    path.closeSubpath();
    return path;
}

QPainterPath stem()
{
    QPainterPath path;
    path.moveTo(0.47, 0.55);
    path.cubicTo(0.46, 0.80, 0.38, 0.92, 0.26, 1.0);
    path.lineTo(0.74, 1.0);
    path.cubicTo(0.62, 0.92, 0.54, 0.80, 0.53, 0.55);
    path.closeSubpath();
    return path;
}

} // namespace

Inset lenormandInset(int card)
{
    // Must precede the lookup: card numbers start at 1 and the table at 0, so card 0 would wrap to
    // a huge index in the cast.
    if (card < 1 || card > catalogue::CardCount)
        throw std::out_of_range("card");
    // The program names the same card in its card information.
    const catalogue::PlayingCard& e = catalogue::LenormandPlayingCards[static_cast<size_t>(card - 1)];
    // Indexed by the numeric value of the catalogue's suit, so this order must match the order of
    // that enum.
    const Suit suits[] = {Suit::Hearts, Suit::Diamonds, Suit::Spades, Suit::Clubs};
    return {suits[static_cast<int>(e.suit)], QString::fromLatin1(e.rank.data(), static_cast<qsizetype>(e.rank.size()))};
}

bool isRed(Suit suit)
{
    return suit == Suit::Hearts || suit == Suit::Diamonds;
}

QPainterPath pipPath(Suit suit)
{
    QPainterPath path;
    // Heart and stem of the spade overlap and run the same way round, so this rule keeps the
    // overlap filled; the default odd-even rule would cut a hole there.
    path.setFillRule(Qt::WindingFill);
    switch (suit) {
    case Suit::Hearts:
        return heartShape();
    case Suit::Diamonds:
        path.moveTo(0.5, 0.0);
        path.quadTo(0.66, 0.28, 0.88, 0.5);
        path.quadTo(0.66, 0.72, 0.5, 1.0);
        path.quadTo(0.34, 0.72, 0.12, 0.5);
        path.quadTo(0.34, 0.28, 0.5, 0.0);
        path.closeSubpath();
        return path;
    case Suit::Spades: {
        // An upside-down heart, squeezed to leave room for the stem.
        QTransform flip;
        // Maps y to 0.80 - 0.80 * y: the heart's tip at 0.98 rises to 0.016 and its top edge drops
        // to 0.80. The stem, from 0.55 to 1.0, overlaps it and fills the rest.
        flip.translate(0.0, 0.80);
        flip.scale(1.0, -0.80);
        path.addPath(flip.map(heartShape()));
        path.addPath(stem());
        return path.simplified();
    }
    case Suit::Clubs:
        path.addEllipse(QPointF(0.5, 0.24), 0.24, 0.24);
        path.addEllipse(QPointF(0.24, 0.58), 0.24, 0.24);
        path.addEllipse(QPointF(0.76, 0.58), 0.24, 0.24);
        path.addRect(QRectF(0.40, 0.36, 0.20, 0.24));
        path.addPath(stem());
        return path.simplified();
    }
    return path;
}

void drawPip(QPainter& p, Suit suit, const QRectF& box)
{
    QTransform t;
    t.translate(box.left(), box.top());
    t.scale(box.width(), box.height());
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(isRed(suit) ? QColor(0xC8, 0x10, 0x2E) : QColor(0x14, 0x14, 0x18));
    p.drawPath(t.map(pipPath(suit)));
    p.restore();
}

void drawInsetCard(QPainter& p, const Inset& inset, const QRectF& box, const QColor& edge)
{
    p.save();
    p.setPen(QPen(edge, 0.8));
    p.setBrush(QColor(0xFF, 0xFE, 0xF8));
    // Pulled in by half the pen width, so the edge stays inside the box.
    p.drawRoundedRect(box.adjusted(0.4, 0.4, -0.4, -0.4), 2.0, 2.0);

    // The same two colours as in drawPip; change them together or rank and pip will differ.
    const QColor ink = isRed(inset.suit) ? QColor(0xC8, 0x10, 0x2E) : QColor(0x14, 0x14, 0x18);
    // The rank as a path, so "10" can be squeezed to the card's width like any other rank.
    const QFont f = font(Face::SansBold, static_cast<int>(box.height() * 0.42 + 0.5));
    QPainterPath rank;
    rank.addText(0, 0, f, inset.rank);
    const QRectF r = rank.boundingRect();
    const qreal maxW = box.width() - 3.0;
    // Only ever narrows: in a box 20 wide, a rank 25 wide is scaled by 17 / 25 = 0.68.
    const qreal sx = r.width() > maxW ? maxW / r.width() : 1.0;
    const qreal rankH = box.height() * 0.38;
    QTransform t;
    // Applied last to first: the ink's corner goes to the origin, is squeezed, then is centred
    // across the card and within the rank's band.
    t.translate(box.center().x() - r.width() * sx / 2.0, box.top() + 2.0 + (rankH - r.height()) / 2.0);
    t.scale(sx, 1.0);
    t.translate(-r.left(), -r.top());
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(t.map(rank));

    // In a 20 by 30 box the pip is min(16, 13.2) = 13.2 and starts 14.3 down, just below the
    // rank's band, which ends at 13.4.
    const qreal pip = std::min(box.width() - 4.0, box.height() * 0.44);
    drawPip(p, inset.suit,
            QRectF(box.center().x() - pip / 2.0, box.bottom() - 2.5 - pip, pip, pip));
    p.restore();
}

} // namespace cardgen
