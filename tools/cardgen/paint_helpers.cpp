// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/cardgen/paint_helpers.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace cardgen {

// Drawing vocabulary for the motifs: the builders return a QPainterPath without touching a
// painter, and the painting functions put such a path on a QPainter using the colours and line
// width of an Ink. The painting functions replace pen and brush and do not restore them, so
// callers that go on to draw directly must set their own. Positive angles turn clockwise, because
// y grows downwards.
void shape(QPainter& p, const QPainterPath& path, const QColor& fill, const Ink& ink)
{
    p.setPen(QPen(ink.line, ink.lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

// Strokes the path twice, the wider line colour first, so a rim of one lineWidth stays on either
// side: width 6 with lineWidth 1.5 gives 9 under 6. With a flat cap both strokes stop at the same
// point and the ends get no rim.
void band(QPainter& p, const QPainterPath& path, qreal width, const QColor& fill, const Ink& ink,
          Qt::PenCapStyle cap)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink.line, width + 2.0 * ink.lineWidth, Qt::SolidLine, cap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(fill, width, Qt::SolidLine, cap, Qt::RoundJoin));
    p.drawPath(path);
}

void line(QPainter& p, const QPainterPath& path, const Ink& ink, qreal widthFactor)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink.line, ink.lineWidth * widthFactor, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

void dot(QPainter& p, QPointF centre, qreal radius, const QColor& color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(centre, radius, radius);
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    // The first point must be a moveTo, or the outline would start from (0, 0). An empty list
    // gives an empty path.
    bool first = true;
    for (const QPointF& pt : points) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    path.closeSubpath();
    return path;
}

QPainterPath segment(QPointF from, QPointF to)
{
    QPainterPath s;
    s.moveTo(from);
    s.lineTo(to);
    return s;
}

QPainterPath circle(QPointF centre, qreal radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath ellipse(QPointF centre, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QPainterPath rectPath(const QRectF& rect)
{
    QPainterPath path;
    path.addRect(rect);
    return path;
}

QPainterPath roundRect(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPainterPath heart(const QRectF& b)
{
    // Maps fractions of the box to its coordinates: in a box with left 10 and width 40, x = 0.5
    // becomes 30.
    auto at = [&](qreal x, qreal y) { return QPointF(b.left() + x * b.width(), b.top() + y * b.height()); };
    QPainterPath path;
    path.moveTo(at(0.5, 1.0));
    path.cubicTo(at(0.30, 0.80), at(0.0, 0.60), at(0.0, 0.30));
    path.cubicTo(at(0.0, 0.08), at(0.16, 0.0), at(0.28, 0.0));
    path.cubicTo(at(0.40, 0.0), at(0.48, 0.08), at(0.5, 0.20));
    path.cubicTo(at(0.52, 0.08), at(0.60, 0.0), at(0.72, 0.0));
    path.cubicTo(at(0.84, 0.0), at(1.0, 0.08), at(1.0, 0.30));
    path.cubicTo(at(1.0, 0.60), at(0.70, 0.80), at(0.5, 1.0));
    path.closeSubpath();
    return path;
}

QPainterPath star(QPointF centre, qreal outer, qreal inner, int points, qreal turnDegrees)
{
    QPainterPath path;
    const int corners = points * 2;
    for (int i = 0; i < corners; ++i) {
        const qreal r = i % 2 == 0 ? outer : inner;
        // The -90 puts the first outer corner straight above the centre. Five points make ten
        // corners 36 degrees apart, alternating between outer and inner; 360.0 keeps the division
        // from truncating.
        const qreal a = (turnDegrees - 90.0 + 360.0 * i / corners) * std::numbers::pi / 180.0;
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

QPainterPath mirrored(const QPainterPath& path)
{
    QTransform t;
    // The scale acts first, so x becomes 100 - x and 30 lands at 70.
    t.translate(100.0, 0.0);
    t.scale(-1.0, 1.0);
    return t.map(path);
}

QPainterPath rotated(const QPainterPath& path, QPointF centre, qreal degrees)
{
    QTransform t;
    // Read from the last call up: centre moves to the origin, the path turns there, then it moves
    // back.
    t.translate(centre.x(), centre.y());
    t.rotate(degrees);
    t.translate(-centre.x(), -centre.y());
    return t.map(path);
}

} // namespace cardgen
