// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/cardgen/astro_glyph.h"

#include "tools/cardgen/fonts.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace cardgen {

namespace {

// Turns a hint text into a symbol or a house number and draws it in a round medallion. astroSign()
// fills one of the two fields of AstroSign, and drawAstroMedallion() picks the font by whether
// house is above 0. Both kinds become an outline that centred() fits into the box, so the font
// size of 40 used to make the outline does not set the final size.
struct Symbol {
    const char* word;
    char32_t glyph;
};

constexpr std::array<Symbol, 24> Symbols{{
    {"Zon", U'\u2609'},        {"Maan", U'\u263D'},       {"Mercurius", U'\u263F'}, {"Venus", U'\u2640'},
    {"Mars", U'\u2642'},       {"Jupiter", U'\u2643'},    {"Saturnus", U'\u2644'},  {"Uranus", U'\u2645'},
    {"Neptunus", U'\u2646'},   {"Pluto", U'\u2647'},      {"Cheiron", U'\u26B7'},   {"Lilith", U'\u26B8'},
    {"Ram", U'\u2648'},        {"Stier", U'\u2649'},      {"Tweeling", U'\u264A'},  {"Kreeft", U'\u264B'},
    {"Leeuw", U'\u264C'},      {"Maagd", U'\u264D'},      {"Weegschaal", U'\u264E'}, {"Schorpioen", U'\u264F'},
    {"Boogschutter", U'\u2650'}, {"Steenbok", U'\u2651'}, {"Waterman", U'\u2652'},  {"Vissen", U'\u2653'},
}};

// The glyph's outline centred in `box`, scaled to fill `fill` of it.
QPainterPath centred(const QPainterPath& path, const QRectF& box, qreal fill)
{
    // The outline needs some width and height, since both are divisors below. The smaller ratio
    // wins, which keeps the proportions: a 10 by 20 outline in a 24 unit box at fill 0.58 gets
    // scale 0.696 and ends about 7 by 13.9.
    const QRectF r = path.boundingRect();
    const qreal s = std::min(box.width() * fill / r.width(), box.height() * fill / r.height());
    QTransform t;
    // Read from the bottom up: the outline's centre goes to the origin, is scaled there, then
    // moves to the centre of the box.
    t.translate(box.center().x(), box.center().y());
    t.scale(s, s);
    t.translate(-r.center().x(), -r.center().y());
    return t.map(path);
}

} // namespace

AstroSign astroSign(const QString& hint)
{
    if (hint.endsWith(QStringLiteral("e Gebied"))) {
        bool ok = false;
        // The text before the first 'e' is the number, so "9e Gebied" gives 9. Text that is no
        // number, or one outside 1..12, falls through to the throw at the end.
        const int house = hint.section(QLatin1Char('e'), 0, 0).toInt(&ok);
        if (ok && house >= 1 && house <= 12)
            return {QString(), house};
    } else if (hint.startsWith(QStringLiteral("PL ")) || hint.startsWith(QStringLiteral("ST "))) {
        // Both prefixes are three characters long with their space. The rest must equal a table
        // word exactly, capitals included.
        const QString word = hint.mid(3);
        for (const Symbol& s : Symbols)
            if (word == QLatin1String(s.word))
                return {QString::fromUcs4(&s.glyph, 1), 0};
    }
    throw std::runtime_error("unknown mystic hint: " + hint.toStdString());
}

void drawAstroMedallion(QPainter& p, const AstroSign& sign, const QRectF& box, const QColor& disc,
                        const QColor& rim, const QColor& ink)
{
    p.save();
    const qreal rimWidth = std::max<qreal>(1.2, box.width() * 0.07);
    p.setPen(QPen(rim, rimWidth));
    p.setBrush(disc);
    // A pen straddles its path, so the ellipse shrinks by half the rim on each side to keep the
    // rim inside the box. A 24 unit box has a rim of 1.68.
    p.drawEllipse(box.adjusted(rimWidth / 2, rimWidth / 2, -rimWidth / 2, -rimWidth / 2));

    QPainterPath path;
    qreal fill = 0.58;
    if (sign.house > 0) {
        path.addText(0, 0, font(Face::SerifBold, 40), QString::number(sign.house));
        fill = sign.house >= 10 ? 0.56 : 0.50;
    } else {
        path.addText(0, 0, font(Face::Symbols, 40), sign.glyph);
    }
    const QPainterPath shape = centred(path, box, fill);
    // A thin stroke in the ink thickens the slender font glyph for a small size.
    p.setPen(QPen(ink, std::max<qreal>(0.5, box.width() * 0.03), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(ink);
    p.drawPath(shape);
    p.restore();
}

} // namespace cardgen
