// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace cardgen {

/// What a mystic hint shows: a planet or zodiac sign, or an astrological house.
struct AstroSign {
    QString glyph; // one symbol character, empty for a house
    int house = 0; // 1..12 for "Ne Gebied", else 0
};

/// Reads "PL Mercurius", "ST Ram" or "9e Gebied"; throws on a hint it does not know.
AstroSign astroSign(const QString& hint);

/// A round medallion with the sign (or the house number) in it.
void drawAstroMedallion(QPainter& p, const AstroSign& sign, const QRectF& box, const QColor& disc,
                        const QColor& rim, const QColor& ink);

} // namespace cardgen
