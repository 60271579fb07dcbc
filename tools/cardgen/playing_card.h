// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QString>

class QPainter;

namespace cardgen {

enum class Suit { Hearts, Diamonds, Spades, Clubs };

/// The playing card a LeNormand card carries; ranks use the Dutch letters
/// H (king), V (queen), B (jack) and A (ace).
struct Inset {
    Suit suit;
    QString rank;
};

/// The inset of LeNormand card 1..36.
Inset lenormandInset(int card);

bool isRed(Suit suit);

/// The suit's pip filling a unit square (0..1 both ways).
QPainterPath pipPath(Suit suit);

/// A pip of that suit filling `box`, in the suit's colour.
void drawPip(QPainter& p, Suit suit, const QRectF& box);

/// A little white playing card with the rank over the pip, filling `box`.
void drawInsetCard(QPainter& p, const Inset& inset, const QRectF& box, const QColor& edge);

} // namespace cardgen
