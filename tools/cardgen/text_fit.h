// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/cardgen/fonts.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QStringList>

#include <vector>

class QPainter;

namespace cardgen {

/// How a text may be set: faces to try in turn, the pixel sizes allowed and
/// whether it may break onto a second line at a space, '+' or '.'.
struct TextRule {
    std::vector<Face> faces;
    int maxPx = 12;
    int minPx = 8;
    bool mayWrap = true;
};

struct FittedText {
    QFont font;
    QStringList lines;
};

/// The largest setting of `text` whose ink lies wholly inside `box`. Never
/// clips: throws when not even the smallest size fits.
FittedText fitText(const QString& text, const QSizeF& box, const TextRule& rule);

/// Draws fitted text centred in `box`, optionally with a soft halo behind it.
void drawFittedText(QPainter& p, const FittedText& text, const QRectF& box, const QColor& color,
                    const QColor& halo = QColor());

/// Fits and draws in one go.
void drawText(QPainter& p, const QString& text, const QRectF& box, const TextRule& rule, const QColor& color,
              const QColor& halo = QColor());

} // namespace cardgen
