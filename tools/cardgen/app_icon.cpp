// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/cardgen/app_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <array>
#include <cmath>
#include <numbers>

namespace cardgen {

namespace {

// One description serves both the SVG and the painted pictures, so they cannot drift apart.
constexpr double Canvas = 256;
// Neither drawing routine holds a colour of its own: one passes these to hex() for attribute text,
// the other hands them to pens and brushes, so a change here reaches both pictures.
const QColor Lilac(201, 179, 204);
const QColor Plum(112, 62, 122);
const QColor Cream(255, 248, 231);
const QColor Burgundy(123, 30, 58);
const QColor Gold(212, 160, 23);
const QColor Night(48, 36, 92);

struct FanCard {
    double angle; // degrees, around the pivot below the fan
    QColor fill;
    QColor border;
};
// Centred under CardRect and 44 units below its bottom edge at y 192, so turning a card also
// swings it sideways. Its centre lies 114 units above the pivot; at 24 degrees it moves from (128,
// 122) to about (174, 132).
constexpr QPointF Pivot(128, 236);
const QRectF CardRect(82, 52, 92, 140);
constexpr double CardRadius = 10;
// The order is the paint order: both tilted cards come first and the upright one last, so it
// covers them where they overlap.
const std::array<FanCard, 3> Fan{{{-24, Night, Gold}, {24, Night, Gold}, {0, Cream, Burgundy}}};

// Ten corners, alternately on the outer and the inner radius, give five points.
QPolygonF star(QPointF centre, double outer, double inner)
{
    QPolygonF points;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        // Starts at -90 degrees, which is up because y grows downwards, and moves 36 degrees a
        // step. For FrontStar, i = 0 gives the tip (128, 88) and i = 5 the inner corner (128,
        // 136).
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        points << QPointF(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
    }
    return points;
}

// Computed from CardRect during start-up, so it must stay below CardRect in this file: such
// constants are initialised in the order they are written.
const QPolygonF FrontStar = star(CardRect.center(), 34, 14);

QString hex(const QColor& c)
{
    return c.name(QColor::HexRgb);
}

// QString::number ignores the user's locale, so the decimal sign is a point. A decimal comma would
// run into the commas that separate the coordinates of the polygon.
QString num(double v)
{
    return QString::number(v, 'f', 2);
}

} // namespace

QString appIconSvg()
{
    QString svg = QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n");
    svg += QStringLiteral("  <rect x=\"8\" y=\"8\" width=\"240\" height=\"240\" rx=\"52\" fill=\"%1\" stroke=\"%2\" "
                          "stroke-width=\"6\"/>\n")
               .arg(hex(Lilac), hex(Plum));
    for (const FanCard& card : Fan) {
        svg += QStringLiteral("  <g transform=\"rotate(%1 %2 %3)\">\n").arg(num(card.angle), num(Pivot.x()), num(Pivot.y()));
        svg += QStringLiteral("    <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" fill=\"%6\" "
                              "stroke=\"%7\" stroke-width=\"5\"/>\n")
                   .arg(num(CardRect.x()), num(CardRect.y()), num(CardRect.width()), num(CardRect.height()),
                        num(CardRadius), hex(card.fill), hex(card.border));
        svg += QStringLiteral("  </g>\n");
    }
    QString points;
    for (const QPointF& p : FrontStar)
        points += num(p.x()) + QLatin1Char(',') + num(p.y()) + QLatin1Char(' ');
    svg += QStringLiteral("  <polygon points=\"%1\" fill=\"%2\" stroke=\"%3\" stroke-width=\"3\" "
                          "stroke-linejoin=\"round\"/>\n")
               .arg(points.trimmed(), hex(Gold), hex(Burgundy));
    svg += QStringLiteral("</svg>\n");
    return svg;
}

QImage appIconImage(int side)
{
    // A new QImage holds undefined pixels, so the transparent fill is needed; it also stays
    // visible outside the rounded corners.
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Canvas is a double, so this is no integer division: side 64 gives 0.25, and the pen of 6
    // becomes 1.5 pixels wide.
    p.scale(side / Canvas, side / Canvas);
    p.setPen(QPen(Plum, 6));
    p.setBrush(Lilac);
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 52, 52);
    for (const FanCard& card : Fan) {
        p.save();
        // The last transform acts on the points first: the pivot moves to the origin, the card
        // turns there, then it moves back. This equals the three-argument rotate() in the SVG.
        p.translate(Pivot);
        p.rotate(card.angle);
        p.translate(-Pivot);
        p.setPen(QPen(card.border, 5));
        p.setBrush(card.fill);
        p.drawRoundedRect(CardRect, CardRadius, CardRadius);
        p.restore();
    }
    p.setPen(QPen(Burgundy, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Gold);
    p.drawPolygon(FrontStar);
    p.end();
    return image;
}

} // namespace cardgen
