// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/cardgen/text_fit.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace cardgen {

namespace {

// The smallest size tried when a deck's own minimum does not fit.
constexpr int LastResortPx = 6;

struct Extent {
    qreal left;  // ink left of the pen start (<= 0)
    qreal width; // ink and advance together
};

Extent extent(const QFontMetricsF& fm, const QString& line)
{
    const QRectF ink = fm.tightBoundingRect(line);
    const qreal left = std::min<qreal>(0.0, ink.left());
    const qreal right = std::max(fm.horizontalAdvance(line), ink.right());
    return {left, right - left};
}

qreal blockHeight(const QFontMetricsF& fm, qsizetype lines)
{
    return fm.ascent() + fm.descent() + static_cast<qreal>(lines - 1) * fm.lineSpacing();
}

bool fits(const QFont& font, const QStringList& lines, const QSizeF& box)
{
    const QFontMetricsF fm(font);
    if (blockHeight(fm, lines.size()) > box.height())
        return false;
    // One pixel spare for rounding the pen position to whole pixels.
    return std::all_of(lines.begin(), lines.end(),
                       [&](const QString& l) { return extent(fm, l).width + 1.0 <= box.width(); });
}

// Every way to set the text on two lines: at a space (dropped), after '+' or after '.'.
std::vector<QStringList> twoLineSplits(const QString& text)
{
    std::vector<QStringList> splits;
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char(' '))
            splits.push_back({text.left(i), text.mid(i + 1)});
        else if ((c == QLatin1Char('+') || c == QLatin1Char('.')) && text[i + 1] != QLatin1Char(' '))
            splits.push_back({text.left(i + 1), text.mid(i + 1)});
    }
    return splits;
}

std::optional<FittedText> largestFit(const QString& text, const QSizeF& box, Face face, int maxPx, int minPx,
                                     bool mayWrap)
{
    std::optional<FittedText> oneLine;
    std::optional<FittedText> twoLines;
    for (int px = maxPx; px >= minPx && !oneLine; --px) {
        const QFont f = font(face, px);
        if (fits(f, {text}, box))
            oneLine = FittedText{f, {text}};
    }
    if (mayWrap) {
        const auto splits = twoLineSplits(text);
        for (int px = maxPx; px >= minPx && !twoLines; --px) {
            const QFont f = font(face, px);
            // Of the splits that fit, the most even one reads best.
            const QStringList* best = nullptr;
            qreal bestWidest = 1e9;
            const QFontMetricsF fm(f);
            for (const QStringList& split : splits) {
                if (!fits(f, split, box))
                    continue;
                const qreal widest = std::max(extent(fm, split[0]).width, extent(fm, split[1]).width);
                if (widest < bestWidest) {
                    bestWidest = widest;
                    best = &split;
                }
            }
            if (best)
                twoLines = FittedText{f, *best};
        }
    }
    // A second line is worth it only when it buys a clearly bigger letter.
    if (oneLine && (!twoLines || oneLine->font.pixelSize() + 2 > twoLines->font.pixelSize()))
        return oneLine;
    return twoLines;
}

} // namespace

FittedText fitText(const QString& text, const QSizeF& box, const TextRule& rule)
{
    // A later face, mostly a narrow fallback, wins only by clearly bigger letters.
    const auto bestOf = [&](int maxPx, int minPx) {
        std::optional<FittedText> best;
        for (Face face : rule.faces) {
            auto fitted = largestFit(text, box, face, maxPx, minPx, rule.mayWrap);
            if (fitted && (!best || fitted->font.pixelSize() >= best->font.pixelSize() + 2))
                best = std::move(fitted);
        }
        return best;
    };
    if (auto fitted = bestOf(rule.maxPx, rule.minPx))
        return *fitted;
    if (auto fitted = bestOf(rule.minPx - 1, LastResortPx))
        return *fitted;
    throw std::runtime_error("text does not fit its box: " + text.toStdString());
}

void drawFittedText(QPainter& p, const FittedText& text, const QRectF& box, const QColor& color, const QColor& halo)
{
    const QFontMetricsF fm(text.font);
    // Whole-pixel baselines keep the hinted letters crisp.
    qreal baseline = std::round(box.top() + (box.height() - blockHeight(fm, text.lines.size())) / 2.0 + fm.ascent());
    QPainterPath haloPath;
    std::vector<QPointF> origins;
    for (const QString& line : text.lines) {
        const Extent e = extent(fm, line);
        origins.emplace_back(std::round(box.left() + (box.width() - e.width) / 2.0 - e.left), baseline);
        haloPath.addText(origins.back(), text.font, line);
        baseline += std::round(fm.lineSpacing());
    }
    p.save();
    if (halo.isValid()) {
        p.setPen(QPen(halo, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(haloPath);
    }
    p.setFont(text.font);
    p.setPen(color);
    for (qsizetype i = 0; i < text.lines.size(); ++i)
        p.drawText(origins[static_cast<size_t>(i)], text.lines[i]);
    p.restore();
}

void drawText(QPainter& p, const QString& text, const QRectF& box, const TextRule& rule, const QColor& color,
              const QColor& halo)
{
    drawFittedText(p, fitText(text, box.size(), rule), box, color, halo);
}

} // namespace cardgen
