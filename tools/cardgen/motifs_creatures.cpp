// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/cardgen/motif.h"
#include "tools/cardgen/paint_helpers.h"

#include <QPainter>

namespace cardgen {

namespace {

// Draws the animal motifs in motif units, building each from back to front so that later parts
// cover the joins of earlier ones. drawCreatureMotif selects the drawing, and bird, fish and face
// are parts shared between several of them. Colours come from the deck's Ink where it has a
// fitting one; mix makes in-between shades by moving each channel from a towards b by the fraction
// t, ignoring alpha. Pen and brush may be left changed, which is why drawMotif saves the painter
// around the call.
QColor mix(const QColor& a, const QColor& b, qreal t)
{
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// A bird flying right, its body about 90 wide.
void bird(QPainter& p, const Ink& ink, const QColor& body, const QColor& wing)
{
    // The tail goes first; its front point at x 26 lies under the body, which starts at x 20.
    shape(p, polygon({{26, 56}, {4, 44}, {12, 58}, {4, 70}}), body, ink);
    QPainterPath b;
    b.moveTo(20, 58);
    b.cubicTo(30, 44, 56, 40, 70, 46);
    b.cubicTo(76, 36, 88, 36, 90, 46);
    b.lineTo(98, 49);
    b.lineTo(89, 52);
    b.cubicTo(84, 66, 60, 72, 40, 68);
    b.cubicTo(30, 66, 24, 62, 20, 58);
    b.closeSubpath();
    shape(p, b, body, ink);
    // The wing is a separate path drawn over the back, so it can have its own colour and a full
    // outline.
    QPainterPath w;
    w.moveTo(40, 54);
    w.cubicTo(44, 34, 52, 18, 66, 10);
    w.cubicTo(66, 30, 62, 46, 58, 56);
    w.closeSubpath();
    shape(p, w, wing, ink);
    dot(p, {84, 44}, 2.6, ink.line);
}

// The outline of a fish with its nose at x 10 and its tail reaching x 92. The tail starts at x 70,
// inside the body that ends at x 74; the overlap lets united join them, and simplified leaves one
// outline without an edge between the two.
QPainterPath fishShape()
{
    QPainterPath f;
    f.moveTo(10, 50);
    f.cubicTo(26, 28, 58, 28, 74, 50);
    f.cubicTo(58, 72, 26, 72, 10, 50);
    f.closeSubpath();
    return f.united(polygon({{70, 50}, {92, 34}, {86, 50}, {92, 66}})).simplified();
}

// Faces left. Callers turn it round with a negative horizontal scale.
void fish(QPainter& p, const Ink& ink, const QColor& color)
{
    shape(p, fishShape(), color, ink);
    QPainterPath gill;
    gill.moveTo(30, 40);
    gill.quadTo(36, 50, 30, 60);
    line(p, gill, ink, 0.7);
    dot(p, {21, 47}, 3, ink.line);
}

// Two eyes placed evenly about the middle line x 50; eyeGap is the distance from that line, so a
// gap of 14 puts them at 36 and 64.
void face(QPainter& p, const Ink& ink, qreal eyeY, qreal eyeGap, qreal eyeR)
{
    dot(p, {50 - eyeGap, eyeY}, eyeR, ink.line);
    dot(p, {50 + eyeGap, eyeY}, eyeR, ink.line);
}

} // namespace

bool drawCreatureMotif(QPainter& p, Motif motif, const Ink& ink)
{
    switch (motif) {
    case Motif::Snake: {
        QPainterPath body;
        body.moveTo(14, 88);
        body.cubicTo(92, 92, 88, 56, 50, 56);
        body.cubicTo(12, 56, 10, 22, 60, 24);
        // The body is an open curve thickened into a band, so its course can be changed without
        // redrawing two edges.
        band(p, body, 12, ink.green, ink);
        QPainterPath spots;
        // The spots follow the curve by hand-placed points and have to be moved along with it.
        for (QPointF s : {QPointF(36, 86), QPointF(62, 80), QPointF(72, 64), QPointF(40, 56), QPointF(24, 44),
                          QPointF(40, 28)})
            spots.addEllipse(s, 2.4, 2.4);
        // Painted directly instead of through shape, so the spots get no outline.
        p.setPen(Qt::NoPen);
        p.setBrush(ink.gold);
        p.drawPath(spots);
        // The head covers the end of the body curve at (60, 24).
        shape(p, ellipse({68, 24}, 13, 9), ink.green, ink);
        dot(p, {71, 20}, 2.4, ink.line);
        QPainterPath tongue;
        tongue.moveTo(80, 26);
        tongue.lineTo(90, 27);
        tongue.lineTo(95, 23);
        // A second moveTo returns to the fork at (90, 27), so both tips grow from the same point.
        tongue.moveTo(90, 27);
        tongue.lineTo(95, 31);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink.red, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(tongue);
        return true;
    }
    case Motif::Bird:
        p.translate(0, 6);
        bird(p, ink, ink.paper, ink.blue.lighter(150));
        // Takes the shift back by hand, as this case has no save and restore of its own.
        p.translate(0, -6);
        return true;
    case Motif::Birds:
        // Each copy has its own save, so the second offset is not added to the first. Translating
        // before scaling keeps the offset in motif units: the beak tip (98, 49) goes to about (59,
        // 60) here and to about (99, 32) in the second copy.
        p.save();
        p.translate(-2, 30);
        p.scale(0.62, 0.62);
        bird(p, ink, ink.blue, ink.blue.darker(130));
        p.restore();
        p.save();
        p.translate(38, 2);
        p.scale(0.62, 0.62);
        bird(p, ink, ink.blue, ink.blue.darker(130));
        p.restore();
        return true;
    case Motif::Stork: {
        // The legs start at y 60 and are drawn before the body, which hides their upper ends.
        p.setPen(QPen(ink.red, 3.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(40, 60), QPointF(36, 96));
        p.drawLine(QPointF(50, 60), QPointF(54, 96));
        QPainterPath neck;
        neck.moveTo(60, 46);
        neck.quadTo(70, 36, 66, 18);
        band(p, neck, 6, ink.paper, ink);
        shape(p, polygon({{34, 44}, {4, 56}, {30, 58}}), ink.dark, ink);
        shape(p, ellipse({44, 50}, 24, 13), ink.paper, ink);
        shape(p, polygon({{30, 46}, {52, 42}, {40, 56}}), ink.dark, ink);
        // The beak starts at x 70, under the head circle drawn next, so no gap shows between them.
        shape(p, polygon({{70, 14}, {98, 28}, {70, 22}}), ink.red, ink);
        shape(p, circle({66, 17}, 7), ink.paper, ink);
        dot(p, {67, 15}, 1.8, ink.line);
        return true;
    }
    case Motif::Fish:
        // This fish is centred on y 29, since 50 * 0.9 - 16 = 29, and faces left.
        p.save();
        p.translate(2, -16);
        p.scale(0.9, 0.9);
        fish(p, ink, ink.blue.lighter(120));
        p.restore();
        p.save();
        p.translate(98, 28);
        // The negative scale mirrors the fish, and the offset of 98 brings it back into the
        // square: the nose at x 10 goes to 89 and the tail at 92 to about 15.
        p.scale(-0.9, 0.9);
        fish(p, ink, ink.gold);
        p.restore();
        return true;
    case Motif::Mouse: {
        QPainterPath tail;
        // The tail starts at x 18, which the body then covers.
        tail.moveTo(18, 76);
        tail.cubicTo(2, 74, 4, 94, 26, 92);
        line(p, tail, ink, 1.1);
        QPainterPath body;
        body.moveTo(14, 78);
        body.cubicTo(12, 52, 40, 36, 62, 44);
        body.cubicTo(76, 50, 86, 62, 94, 74);
        body.quadTo(60, 82, 14, 78);
        body.closeSubpath();
        shape(p, body, ink.grey, ink);
        shape(p, circle({58, 42}, 11), ink.grey, ink);
        // Inner ear: the fur's grey moved 35 percent towards red, so it follows the deck's
        // palette.
        dot(p, {58, 42}, 6, mix(ink.grey, ink.red, 0.35));
        dot(p, {76, 58}, 2.6, ink.line);
        dot(p, {93, 73}, 3, ink.dark);
        p.setPen(QPen(ink.line, 1.0));
        p.drawLine(QPointF(86, 70), QPointF(98, 64));
        p.drawLine(QPointF(86, 72), QPointF(99, 74));
        return true;
    }
    case Motif::Fox: {
        const QColor fur = mix(ink.red, ink.gold, 0.45);
        shape(p, polygon({{18, 8}, {16, 46}, {42, 30}}), fur, ink);
        // The points repeat those of the first ear; change both lines together to keep the ears
        // alike. The head comes later and covers their lower edges.
        shape(p, mirrored(polygon({{18, 8}, {16, 46}, {42, 30}})), fur, ink);
        dot(p, {22, 28}, 4, ink.dark);
        dot(p, {78, 28}, 4, ink.dark);
        QPainterPath head;
        // The right half repeats the left with x replaced by 100 - x, as in 12 and 88 or 36 and
        // 64.
        head.moveTo(12, 38);
        head.cubicTo(28, 24, 72, 24, 88, 38);
        head.cubicTo(86, 58, 64, 72, 50, 92);
        head.cubicTo(36, 72, 14, 58, 12, 38);
        head.closeSubpath();
        shape(p, head, fur, ink);
        // The cheeks end on the same chin point (50, 92) as the head, so the two outlines meet
        // there. The last curve returns to the start, which closes the path without closeSubpath.
        QPainterPath cheeks;
        cheeks.moveTo(16, 44);
        cheeks.cubicTo(32, 60, 42, 58, 50, 56);
        cheeks.cubicTo(58, 58, 68, 60, 84, 44);
        cheeks.cubicTo(80, 60, 62, 74, 50, 92);
        cheeks.cubicTo(38, 74, 20, 60, 16, 44);
        shape(p, cheeks, ink.paper, ink);
        face(p, ink, 44, 14, 3.4);
        dot(p, {50, 88}, 4.5, ink.dark);
        return true;
    }
    case Motif::Bear: {
        const QColor fur = ink.brown;
        shape(p, circle({24, 24}, 13), fur, ink);
        shape(p, circle({76, 24}, 13), fur, ink);
        dot(p, {24, 24}, 6, fur.lighter(140));
        dot(p, {76, 24}, 6, fur.lighter(140));
        shape(p, ellipse({50, 56}, 36, 34), fur, ink);
        // The muzzle has to precede the nose and the mouth, which lie on top of it.
        shape(p, ellipse({50, 70}, 16, 12), fur.lighter(160), ink);
        shape(p, ellipse({50, 63}, 6, 4), ink.dark, ink);
        face(p, ink, 48, 14, 3.6);
        QPainterPath mouth;
        mouth.moveTo(44, 74);
        mouth.quadTo(50, 80, 56, 74);
        line(p, mouth, ink, 0.7);
        return true;
    }
    case Motif::Cat: {
        // lighter multiplies the brightness, so a deck whose dark is pure black still gets black
        // fur.
        const QColor fur = ink.dark.lighter(160);
        shape(p, polygon({{18, 10}, {16, 50}, {44, 32}}), fur, ink);
        shape(p, mirrored(polygon({{18, 10}, {16, 50}, {44, 32}})), fur, ink);
        shape(p, ellipse({50, 60}, 36, 32), fur, ink);
        for (qreal x : {36.0, 64.0}) {
            shape(p, ellipse({x, 54}, 7, 6), ink.green.lighter(140), ink);
            dot(p, {x, 54}, 2.2, ink.line);
        }
        shape(p, polygon({{45, 66}, {55, 66}, {50, 72}}), mix(ink.red, ink.paper, 0.5), ink);
        // The whiskers use the paper colour because they cross the dark fur.
        p.setPen(QPen(ink.paper, 1.3, Qt::SolidLine, Qt::RoundCap));
        // s picks the side: -1 runs the lines from x 40 to 10, and 1 runs them from 60 to 90.
        for (int s : {-1, 1}) {
            p.drawLine(QPointF(50 + s * 10, 72), QPointF(50 + s * 40, 66));
            p.drawLine(QPointF(50 + s * 10, 75), QPointF(50 + s * 40, 78));
        }
        return true;
    }
    case Motif::Pig: {
        // A fixed colour, unlike the inks around it: the pig stays this pink in every deck, and
        // just its outline and eyes follow the palette.
        const QColor pink(0xF0, 0xA6, 0xB4);
        shape(p, polygon({{16, 16}, {22, 48}, {42, 30}}), pink.darker(108), ink);
        shape(p, mirrored(polygon({{16, 16}, {22, 48}, {42, 30}})), pink.darker(108), ink);
        shape(p, ellipse({50, 58}, 38, 32), pink, ink);
        // The snout goes on before the nostrils, which would otherwise be covered.
        shape(p, ellipse({50, 68}, 15, 11), pink.darker(115), ink);
        dot(p, {45, 68}, 2.6, ink.line);
        dot(p, {55, 68}, 2.6, ink.line);
        face(p, ink, 48, 15, 3.2);
        return true;
    }
    case Motif::Paw: {
        const QColor pad = ink.brown.darker(110);
        QPainterPath palm;
        palm.moveTo(50, 48);
        palm.cubicTo(70, 48, 82, 72, 76, 84);
        palm.cubicTo(70, 94, 58, 88, 50, 88);
        palm.cubicTo(42, 88, 30, 94, 24, 84);
        palm.cubicTo(18, 72, 30, 48, 50, 48);
        shape(p, palm, pad, ink);
        // Each toe turns about its own centre, so the angle changes its lean and not its place.
        // The outer pair leans 25 degrees and the inner pair 8, with opposite signs on the two
        // sides.
        shape(p, rotated(ellipse({20, 48}, 8, 11), {20, 48}, -25), pad, ink);
        shape(p, rotated(ellipse({38, 26}, 8, 12), {38, 26}, -8), pad, ink);
        shape(p, rotated(ellipse({62, 26}, 8, 12), {62, 26}, 8), pad, ink);
        shape(p, rotated(ellipse({80, 48}, 8, 11), {80, 48}, 25), pad, ink);
        return true;
    }
    case Motif::Horseshoe: {
        QPainterPath shoe;
        shoe.moveTo(26, 14);
        shoe.cubicTo(8, 58, 22, 90, 50, 90);
        shoe.cubicTo(78, 90, 92, 58, 74, 14);
        // Flat caps cut the ends off square at y 14; round ones would extend past them. The nail
        // holes follow the curve in pairs whose x values add up to 100.
        band(p, shoe, 15, ink.grey.lighter(115), ink, Qt::FlatCap);
        for (QPointF n : {QPointF(24, 34), QPointF(22, 56), QPointF(32, 76), QPointF(76, 34), QPointF(78, 56),
                          QPointF(68, 76)})
            dot(p, n, 2.4, ink.line);
        return true;
    }
    // Nothing has been painted at this point, so drawMotif can offer the motif to the next group.
    default:
        return false;
    }
}

} // namespace cardgen
