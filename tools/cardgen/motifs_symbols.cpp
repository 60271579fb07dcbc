// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/cardgen/motif.h"
#include "tools/cardgen/paint_helpers.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace cardgen {

namespace {

// Paints symbol motifs in a space of about 100 by 100 units, with x = 50 as the middle and y
// growing downwards. The public function picks a motif and builds it from paths and the shared
// painting helpers, back to front, so a later piece covers the seams of an earlier one. Pen and
// brush stay as the last piece left them; transforms and clips are undone with save and restore. A
// motif without a case paints nothing and yields false.
QPointF onCircle(QPointF c, qreal r, qreal degrees)
{
    const qreal a = degrees * std::numbers::pi / 180.0;
    // The sine is subtracted because y grows downwards, which makes angles run counter-clockwise
    // like Qt's arcs: 90 degrees on a circle of radius 34 about (50, 50) gives (50, 16).
    return {c.x() + r * std::cos(a), c.y() - r * std::sin(a)};
}

// A curved arrow along a circle, from `start` turning `span` degrees (Qt's counter-clockwise).
void arcArrow(QPainter& p, const Ink& ink, QPointF c, qreal r, qreal start, qreal span, const QColor& color)
{
    QPainterPath arc;
    // Starts the path on the arc itself; without this move arcTo would draw a line from the origin
    // to the arc's start.
    arc.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), start);
    arc.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), start, span);
    // Flat caps end the band exactly at the angle where the arrowhead's base begins.
    band(p, arc, 8, color, ink, Qt::FlatCap);
    const qreal end = start + span;
    const qreal dir = span > 0 ? 1.0 : -1.0;
    // The tip lies 16 degrees past the band's end, so the whole arrow covers 16 degrees more than
    // `span`.
    const QPointF tip = onCircle(c, r, end + dir * 16.0);
    shape(p, polygon({onCircle(c, r - 11, end), onCircle(c, r + 11, end), tip}), color, ink);
}

void sword(QPainter& p, const Ink& ink)
{
    // The blade runs to y = 68 and the guard starts at 66, so the guard, painted next, hides the
    // blade's lower edge. The pommel covers the end of the grip in the same way.
    shape(p, polygon({{45, 24}, {50, 4}, {55, 24}, {55, 68}, {45, 68}}), ink.grey.lighter(125), ink);
    line(p, [] {
        QPainterPath l;
        l.moveTo(50, 20);
        l.lineTo(50, 62);
        return l;
    }(), ink, 0.5);
    shape(p, roundRect(QRectF(30, 66, 40, 7), 3), ink.gold, ink);
    shape(p, rectPath(QRectF(45.5, 73, 9, 15)), ink.brown, ink);
    shape(p, circle({50, 91}, 5), ink.gold, ink);
}

} // namespace

bool drawSymbolMotif(QPainter& p, Motif motif, const Ink& ink)
{
    switch (motif) {
    case Motif::Heart:
        shape(p, heart(QRectF(8, 12, 84, 80)), ink.red, ink);
        shape(p, rotated(ellipse({28, 32}, 7, 4), {28, 32}, -40), ink.red.lighter(150), ink);
        return true;
    case Motif::HeartArrow:
        p.setPen(QPen(ink.line, 4.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10, 88), QPointF(40, 60));
        // The heart goes between the two halves of the shaft: it hides the inner end of the first,
        // and the second is drawn over it, so the arrow seems to pierce it.
        shape(p, heart(QRectF(16, 20, 68, 64)), ink.red, ink);
        // Set again because shape() replaced the pen with its own outline pen.
        p.setPen(QPen(ink.line, 4.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(62, 38), QPointF(84, 16));
        shape(p, polygon({{94, 6}, {76, 14}, {86, 24}}), ink.gold, ink);
        shape(p, polygon({{10, 88}, {4, 80}, {14, 76}, {18, 82}}), ink.gold, ink);
        shape(p, polygon({{10, 88}, {18, 94}, {22, 84}, {16, 80}}), ink.gold, ink);
        return true;
    case Motif::Cross: {
        // Uniting the two bars first gives one outline, with no lines across the middle where they
        // meet.
        const QPainterPath c = rectPath(QRectF(41, 6, 18, 88)).united(rectPath(QRectF(18, 26, 64, 17)));
        shape(p, c.simplified(), ink.brown, ink);
        dot(p, {50, 34.5}, 4, ink.gold);
        return true;
    }
    case Motif::Anchor: {
        const QColor metal = ink.blue.darker(110);
        QPainterPath arms;
        arms.moveTo(16, 60);
        arms.quadTo(20, 88, 50, 88);
        arms.quadTo(80, 88, 84, 60);
        QPainterPath shank;
        shank.moveTo(50, 22);
        shank.lineTo(50, 86);
        shank.moveTo(30, 34);
        shank.lineTo(70, 34);
        // The arms end flat at (16, 60) and (84, 60); the two triangles painted last cover those
        // ends, so they must stay after the arms.
        band(p, arms, 6, metal, ink, Qt::FlatCap);
        band(p, shank, 7, metal, ink, Qt::RoundCap);
        QPainterPath ring;
        ring.addEllipse(QPointF(50, 14), 8, 8);
        band(p, ring, 5, metal, ink);
        shape(p, polygon({{8, 66}, {16, 50}, {24, 66}}), metal, ink);
        shape(p, polygon({{76, 66}, {84, 50}, {92, 66}}), metal, ink);
        return true;
    }
    case Motif::Cycle:
        // Each arrow covers 130 + 16 degrees: this one goes from 200 to 346, the next from 20 to
        // 166, which leaves equal gaps of 34 degrees.
        arcArrow(p, ink, {50, 50}, 34, 200, 130, ink.green);
        arcArrow(p, ink, {50, 50}, 34, 20, 130, ink.blue.lighter(120));
        return true;
    case Motif::YinYang: {
        const QPainterPath whole = circle({50, 50}, 42);
        QPainterPath dark = whole.intersected(rectPath(QRectF(50, 0, 60, 100)));
        // The small circles have half the big radius, 21 of 42, and meet at the centre. Adding the
        // lower one to the right half and cutting out the upper one gives the S-shaped border.
        dark = dark.united(circle({50, 71}, 21)).subtracted(circle({50, 29}, 21));
        shape(p, whole, ink.paper, ink);
        p.setPen(Qt::NoPen);
        p.setBrush(ink.dark);
        p.drawPath(dark.simplified());
        dot(p, {50, 29}, 6, ink.dark);
        dot(p, {50, 71}, 6, ink.paper);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink.line, ink.lineWidth));
        // The dark half was filled over the inner side of the outline, so the outline is drawn
        // again, without a brush to keep the halves visible.
        p.drawPath(whole);
        return true;
    }
    case Motif::Sword:
        sword(p, ink);
        return true;
    case Motif::CrossedSwords:
        for (qreal angle : {-38.0, 38.0}) {
            p.save();
            // Transforms act on the sword in reverse order: its middle (50, 50) moves to the
            // origin, is scaled and turned, then lands on (50, 54). The restore keeps the second
            // turn from adding to the first.
            p.translate(50, 54);
            p.rotate(angle);
            p.scale(0.95, 0.95);
            p.translate(-50, -50);
            sword(p, ink);
            p.restore();
        }
        return true;
    case Motif::Speech: {
        QPainterPath left = roundRect(QRectF(4, 10, 60, 40), 16);
        // The tail's base lies inside the bubble, so the union leaves one unbroken outline.
        left = left.united(polygon({{16, 44}, {12, 62}, {32, 46}})).simplified();
        QPainterPath right = roundRect(QRectF(36, 44, 60, 38), 16);
        right = right.united(polygon({{80, 76}, {88, 94}, {66, 80}})).simplified();
        shape(p, left, ink.paper, ink);
        for (qreal x : {22.0, 34.0, 46.0})
            dot(p, {x, 30}, 3.2, ink.line);
        shape(p, right, ink.gold.lighter(140), ink);
        for (qreal x : {54.0, 66.0, 78.0})
            dot(p, {x, 63}, 3.2, ink.line);
        return true;
    }
    case Motif::Thought: {
        QPainterPath c = circle({30, 44}, 17);
        c = c.united(circle({50, 30}, 21)).united(circle({71, 42}, 18)).united(circle({52, 54}, 18));
        shape(p, c.simplified(), ink.paper, ink);
        shape(p, circle({28, 74}, 7), ink.paper, ink);
        shape(p, circle({17, 88}, 4.5), ink.paper, ink);
        shape(p, star({51, 42}, 12, 5, 5), ink.gold, ink);
        return true;
    }
    case Motif::Eye: {
        QPainterPath almond;
        almond.moveTo(6, 52);
        almond.cubicTo(28, 18, 72, 18, 94, 52);
        almond.cubicTo(72, 84, 28, 84, 6, 52);
        almond.closeSubpath();
        shape(p, almond, ink.paper, ink);
        p.save();
        // Confines the iris to the almond. The clip must be lifted before the lashes, whose tips
        // lie outside it.
        p.setClipPath(almond);
        shape(p, circle({50, 51}, 19), ink.green.lighter(115), ink);
        dot(p, {50, 51}, 8, ink.line);
        dot(p, {56, 45}, 3.5, ink.paper);
        p.restore();
        for (int i = -2; i <= 2; ++i) {
            const QPointF root = onCircle({50, 78}, 48, 90.0 + i * 22.0);
            // Tips step by 24 degrees and roots by 22, so the lashes fan out: at i = 2 the root is
            // at 134 and the tip at 138.
            const QPointF tip = onCircle({50, 78}, 58, 90.0 + i * 24.0);
            p.setPen(QPen(ink.line, 2.4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(root, tip);
        }
        return true;
    }
    case Motif::Shield: {
        QPainterPath s;
        s.moveTo(14, 10);
        s.lineTo(86, 10);
        s.lineTo(86, 44);
        s.cubicTo(86, 70, 68, 84, 50, 95);
        s.cubicTo(32, 84, 14, 70, 14, 44);
        s.closeSubpath();
        shape(p, s, ink.blue, ink);
        p.save();
        // The chevron is wider than the shield, 10 to 90 against 14 to 86, and the clip trims it
        // to the edge. It also covers the inner side of the outline, hence the second drawing of
        // the outline below.
        p.setClipPath(s);
        shape(p, polygon({{10, 78}, {50, 38}, {90, 78}, {90, 92}, {50, 52}, {10, 92}}), ink.gold, ink);
        p.restore();
        shape(p, star({50, 26}, 11, 4.5, 5), ink.gold, ink);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink.line, ink.lineWidth));
        p.drawPath(s);
        return true;
    }
    case Motif::Ankh: {
        const QColor gold = ink.gold;
        QPainterPath loop;
        loop.addEllipse(QPointF(50, 26), 14, 19);
        band(p, loop, 8, gold, ink);
        QPainterPath cross;
        cross.moveTo(50, 46);
        cross.lineTo(50, 94);
        cross.moveTo(24, 52);
        cross.lineTo(76, 52);
        // Upright and bar are stroked as one path, so no outline crosses their junction; the flat
        // top at y = 46 starts within the loop's band.
        band(p, cross, 9, gold, ink, Qt::FlatCap);
        return true;
    }
    default:
        return false;
    }
}

} // namespace cardgen
