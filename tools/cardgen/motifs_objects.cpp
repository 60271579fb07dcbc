// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/cardgen/motif.h"
#include "tools/cardgen/paint_helpers.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace cardgen {

namespace {

// Gives the centre line of a ring, meant for `band`: a band of width w covers the radii from r -
// w/2 to r + w/2.
QPainterPath ringPath(QPointF c, qreal r)
{
    QPainterPath ring;
    ring.addEllipse(c, r, r);
    return ring;
}

// A key lying left to right, bow at the left.
void key(QPainter& p, const Ink& ink)
{
    shape(p, polygon({{34, 46}, {92, 46}, {92, 54}, {34, 54}}), ink.gold, ink);
    shape(p, rectPath(QRectF(74, 54, 6, 12)), ink.gold, ink);
    shape(p, rectPath(QRectF(84, 54, 8, 16)), ink.gold, ink);
    // The bow covers radii 9 to 17 about (22, 50). Its hole therefore ends at x 31, before the
    // shaft starts at 34, and the metal painted last reaches x 39 and hides the joint.
    band(p, ringPath({22, 50}, 13), 8, ink.gold, ink);
}

// All parts scale with `r`, so the same face serves the large coin (38), the one beside the pile
// (27) and the emblem on the sack (14).
void coinFace(QPainter& p, const Ink& ink, QPointF c, qreal r)
{
    shape(p, circle(c, r), ink.gold, ink);
    p.setPen(QPen(ink.gold.darker(130), 1.6));
    // Without this, `drawEllipse` would fill the inner ring with whatever brush the painter still
    // holds. Neither pen nor brush is put back afterwards.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.74, r * 0.74);
    shape(p, star(c, r * 0.42, r * 0.18, 5), ink.gold.lighter(125), ink);
}

// The outline mirrors itself about x 50, so a change to one side needs its twin on the other: (30,
// 14) answers to (70, 14), (10, 80) to (90, 80).
QPainterPath bellShape()
{
    QPainterPath b;
    b.moveTo(50, 14);
    b.cubicTo(30, 14, 28, 32, 26, 54);
    b.cubicTo(24, 70, 14, 74, 10, 80);
    b.lineTo(90, 80);
    b.cubicTo(86, 74, 76, 70, 74, 54);
    b.cubicTo(72, 32, 70, 14, 50, 14);
    b.closeSubpath();
    return b;
}

} // namespace

// Paints one motif and returns true, or returns false from `default` without touching the painter,
// which tells the caller that the motif is not one of these. Inside a case the order of calls is
// the stacking order, from back to front. Cases that declare local variables have braces, since a
// jump to a later label must not cross an initialisation.
bool drawObjectMotif(QPainter& p, Motif motif, const Ink& ink)
{
    switch (motif) {
    case Motif::Key:
        p.save();
        // These three calls turn the key about (50, 50) and not about the origin. The call made
        // last acts on a point first: the centre is moved to the origin, turned there and moved
        // back. The bow's centre (22, 50) ends up near (28.6, 68).
        p.translate(50, 50);
        p.rotate(-40);
        p.translate(-50, -50);
        key(p, ink);
        p.restore();
        return true;
    case Motif::Keys:
        for (qreal angle : {-45.0, 45.0}) {
            // Saving and restoring inside the loop gives each key its own angle. Otherwise the
            // transforms would pile up: the second turn of 45 would cancel the first of -45, and
            // the scale would be applied twice.
            p.save();
            p.translate(50, 50);
            p.rotate(angle);
            p.scale(0.92, 0.92);
            p.translate(-50, -50);
            key(p, ink);
            p.restore();
        }
        return true;
    case Motif::Ring:
        // The ring's outer edge reaches up to y 27.5. The stone is painted afterwards and its
        // point at y 42 covers the top of the band, so it looks set into the ring.
        band(p, ringPath({50, 60}, 28), 9, ink.gold, ink);
        shape(p, polygon({{36, 28}, {42, 18}, {58, 18}, {64, 28}, {50, 42}}), ink.blue.lighter(150), ink);
        line(p, segment({36, 28}, {64, 28}), ink, 0.5);
        return true;
    case Motif::LinkedRings: {
        // The centres are 26 apart and the radii 23, so the centre lines cross at x 50, 19 above
        // and below y 54: at about y 35 and y 73.
        const QPainterPath left = ringPath({37, 54}, 23), right = ringPath({63, 54}, 23);
        band(p, left, 7, ink.gold, ink);
        band(p, right, 7, ink.gold.lighter(115), ink);
        // Weave: the left ring passes over the right one at the top.
        p.save();
        // The box spans x 50 to 70 and y 20 to 50, so the repaint touches the upper crossing and
        // leaves the lower one, at y 73, with the right ring on top. The restore afterwards also
        // lifts the clip; left in place, it would cut off later drawing.
        p.setClipRect(QRectF(50, 20, 20, 30));
        band(p, left, 7, ink.gold, ink);
        p.restore();
        return true;
    }
    case Motif::House:
        // The chimney goes first because its foot at y 40 has to vanish behind the roof, whose
        // slope there lies between about y 25 and 34. The roof in turn follows the walls and
        // covers their top edge.
        shape(p, rectPath(QRectF(64, 18, 9, 22)), ink.brown, ink);
        shape(p, rectPath(QRectF(20, 46, 60, 46)), ink.paper, ink);
        shape(p, polygon({{10, 50}, {50, 12}, {90, 50}}), ink.red, ink);
        shape(p, rectPath(QRectF(43, 64, 14, 28)), ink.brown, ink);
        for (qreal x : {26.0, 62.0}) {
            shape(p, rectPath(QRectF(x, 56, 12, 12)), ink.blue.lighter(140), ink);
            line(p, segment({x + 6, 56}, {x + 6, 68}), ink, 0.5);
            line(p, segment({x, 62}, {x + 12, 62}), ink, 0.5);
        }
        return true;
    case Motif::Ship: {
        // The mast runs down to y 68, below the deck line at 64, and the hull painted later hides
        // its foot.
        line(p, segment({50, 8}, {50, 68}), ink, 1.2);
        shape(p, polygon({{53, 14}, {53, 60}, {86, 60}}), ink.paper, ink);
        shape(p, polygon({{47, 22}, {47, 60}, {18, 60}}), ink.paper, ink);
        shape(p, polygon({{50, 6}, {64, 10}, {50, 15}}), ink.red, ink);
        shape(p, polygon({{6, 64}, {94, 64}, {80, 84}, {20, 84}}), ink.brown, ink);
        QPainterPath wave;
        wave.moveTo(4, 91);
        for (int i = 0; i < 4; ++i)
            wave.quadTo(4 + i * 23.0 + 11.5, 84, 4 + (i + 1) * 23.0, 91);
        band(p, wave, 4, ink.blue, ink);
        return true;
    }
    case Motif::Letter:
        shape(p, rectPath(QRectF(8, 24, 84, 56)), ink.paper, ink);
        line(p, segment({8, 80}, {40, 54}), ink, 0.6);
        line(p, segment({92, 80}, {60, 54}), ink, 0.6);
        // The flap comes after the fold lines, and the seal after the flap, whose point at (50,
        // 58) it covers.
        shape(p, polygon({{8, 24}, {50, 58}, {92, 24}}), ink.paper.darker(106), ink);
        shape(p, circle({50, 56}, 9), ink.red, ink);
        return true;
    case Motif::Coins:
        // The pile grows from the bottom up, with centres at y 86, 77, 68 and 59, so every coin is
        // painted over the top face of the one below. In reverse order the lower faces would cover
        // the upper coins.
        for (int i = 0; i < 4; ++i) {
            const qreal y = 86.0 - i * 9.0;
            shape(p, rectPath(QRectF(8, y - 4, 44, 8)), ink.gold.darker(112), ink);
            shape(p, ellipse({30, y - 4}, 22, 6), ink.gold, ink);
        }
        coinFace(p, ink, {66, 48}, 27);
        return true;
    case Motif::Coin:
        coinFace(p, ink, {50, 50}, 38);
        return true;
    case Motif::Scythe: {
        QPainterPath handle;
        handle.moveTo(72, 94);
        handle.cubicTo(64, 60, 60, 36, 54, 10);
        band(p, handle, 5, ink.brown, ink);
        line(p, segment({56, 56}, {74, 52}), ink, 1.6);
        QPainterPath blade;
        blade.moveTo(56, 8);
        blade.cubicTo(34, 2, 12, 12, 4, 36);
        blade.cubicTo(18, 22, 36, 18, 56, 20);
        // The path runs along the back of the blade to its point at (4, 36) and returns on the
        // inner edge; closing it adds the short side at x 56, which lies over the top of the
        // handle.
        blade.closeSubpath();
        shape(p, blade, ink.grey.lighter(125), ink);
        return true;
    }
    case Motif::Coffin:
        shape(p, polygon({{36, 6}, {64, 6}, {76, 30}, {64, 94}, {36, 94}, {24, 30}}), ink.brown, ink);
        // Merging the two bars gives the cross one outline, with no lines through the middle where
        // they overlap.
        shape(p, rectPath(QRectF(47, 22, 6, 40)).united(rectPath(QRectF(38, 32, 24, 6))).simplified(), ink.gold,
              ink);
        return true;
    // The cover is painted first and extends beyond the pages at the sides and below, so it stays
    // visible as a border. Only the left page is plotted, and `mirrored` gives the right one.
    case Motif::Book: {
        QPainterPath cover;
        cover.moveTo(50, 32);
        cover.cubicTo(36, 26, 16, 26, 4, 32);
        cover.lineTo(4, 88);
        cover.cubicTo(18, 82, 36, 82, 50, 90);
        cover.cubicTo(64, 82, 82, 82, 96, 88);
        cover.lineTo(96, 32);
        cover.cubicTo(84, 26, 64, 26, 50, 32);
        shape(p, cover, ink.red.darker(110), ink);
        QPainterPath page;
        page.moveTo(50, 26);
        page.cubicTo(38, 18, 20, 18, 9, 24);
        page.lineTo(9, 80);
        page.cubicTo(20, 74, 38, 74, 50, 82);
        page.closeSubpath();
        shape(p, page, ink.paper, ink);
        shape(p, mirrored(page), ink.paper, ink);
        for (int i = 0; i < 4; ++i) {
            const qreal y = 36.0 + i * 10.0;
            // The ruled lines drop by 2 towards the spine to suit the curved pages. The right line
            // takes its x values from the left by 100 - x: 42 becomes 58 and 16 becomes 84.
            line(p, segment({16, y}, {42, y + 2}), ink, 0.45);
            line(p, segment({58, y + 2}, {84, y}), ink, 0.45);
        }
        return true;
    }
    case Motif::Tower: {
        // The battlement spans x 26 to 74 and the shaft 30 to 70, so it juts out by 4 on each
        // side. The shaft starts at y 30, exactly on its lower edge.
        shape(p, polygon({{26, 30}, {26, 10}, {35, 10}, {35, 17}, {45, 17}, {45, 10}, {55, 10}, {55, 17}, {65, 17},
                          {65, 10}, {74, 10}, {74, 30}}),
              ink.grey.lighter(110), ink);
        shape(p, rectPath(QRectF(30, 30, 40, 64)), ink.grey, ink);
        shape(p, roundRect(QRectF(45, 38, 10, 16), 4), ink.dark, ink);
        // The doorway is left open along the ground at y 94. Filling closes a subpath by itself,
        // while a stroked outline gets no line there.
        QPainterPath door;
        door.moveTo(40, 94);
        door.lineTo(40, 78);
        door.cubicTo(40, 68, 60, 68, 60, 78);
        door.lineTo(60, 94);
        shape(p, door, ink.brown, ink);
        return true;
    }
    case Motif::Mirror:
        // The handle starts at y 72, just inside the frame, which reaches down to 74 and covers
        // the joint.
        band(p, segment({50, 72}, {50, 94}), 8, ink.gold, ink);
        shape(p, ellipse({50, 40}, 30, 34), ink.gold, ink);
        // The glass is smaller than the gold ellipse by 8 in both half axes, which leaves a frame
        // of that width.
        shape(p, ellipse({50, 40}, 22, 26), ink.blue.lighter(170), ink);
        p.setPen(QPen(ink.paper, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(38, 34), QPointF(46, 24));
        p.drawLine(QPointF(40, 44), QPointF(54, 28));
        return true;
    case Motif::Crown:
        shape(p, polygon({{14, 66}, {6, 26}, {30, 48}, {50, 14}, {70, 48}, {94, 26}, {86, 66}}), ink.gold, ink);
        shape(p, rectPath(QRectF(14, 64, 72, 18)), ink.gold.darker(112), ink);
        for (QPointF tip : {QPointF(6, 24), QPointF(50, 12), QPointF(94, 24)})
            shape(p, circle(tip, 5), ink.gold.lighter(120), ink);
        // Comparing with 50.0 is exact here, because `x` takes its values unchanged from the list.
        // It gives the middle jewel its own colour.
        for (qreal x : {30.0, 50.0, 70.0})
            shape(p, circle({x, 73}, 5), x == 50.0 ? ink.blue.lighter(130) : ink.red, ink);
        return true;
    case Motif::Tiara: {
        QPainterPath base;
        base.moveTo(8, 78);
        // The band arches upwards. A quadratic curve goes halfway to its control point, so the
        // upper edge rises from y 78 to 65 in the middle and the lower from 86 to 74.
        base.quadTo(50, 52, 92, 78);
        base.lineTo(88, 86);
        base.quadTo(50, 62, 12, 86);
        base.closeSubpath();
        shape(p, polygon({{28, 68}, {36, 40}, {44, 62}}), ink.gold.lighter(110), ink);
        shape(p, polygon({{56, 62}, {64, 40}, {72, 68}}), ink.gold.lighter(110), ink);
        shape(p, polygon({{40, 62}, {50, 18}, {60, 62}}), ink.gold.lighter(110), ink);
        shape(p, base, ink.gold, ink);
        // Each pearl is centred 2 above the tip of its spike, as (36, 38) over (36, 40), so the
        // two lists of points belong together.
        for (QPointF pearl : {QPointF(36, 38), QPointF(64, 38), QPointF(50, 16)})
            shape(p, circle(pearl, 5), ink.paper, ink);
        shape(p, circle({50, 50}, 6), ink.red, ink);
        return true;
    }
    case Motif::Hourglass:
        shape(p, rectPath(QRectF(20, 6, 60, 9)), ink.brown, ink);
        shape(p, rectPath(QRectF(20, 85, 60, 9)), ink.brown, ink);
        // The lambda is called on the spot and lets the path be built inside the call. The glass
        // narrows to 8 across, x 46 to 54, at y 50.
        shape(p, [] {
            QPainterPath g;
            g.moveTo(28, 15);
            g.lineTo(72, 15);
            g.cubicTo(72, 38, 54, 44, 54, 50);
            g.cubicTo(54, 56, 72, 62, 72, 85);
            g.lineTo(28, 85);
            g.cubicTo(28, 62, 46, 56, 46, 50);
            g.cubicTo(46, 44, 28, 38, 28, 15);
            return g;
        }(), ink.blue.lighter(175), ink);
        // The sand is drawn without a pen, so the stream runs into both heaps with no line between
        // them. It starts at the upper heap's point, y 46, and ends at 76, inside the lower heap
        // that begins at 64.
        p.setPen(Qt::NoPen);
        p.setBrush(ink.gold);
        p.drawPath(polygon({{36, 30}, {64, 30}, {50, 46}}));
        p.drawPath(polygon({{32, 83}, {68, 83}, {50, 64}}));
        p.drawRect(QRectF(49, 46, 2, 30));
        return true;
    case Motif::TopHat:
        shape(p, ellipse({50, 80}, 42, 10), ink.dark, ink);
        // The crown stands on the middle of the brim, y 80, and being painted later hides the
        // brim's back. Its sides flare downwards, so the ribbon's corners step out from x 28 to 27
        // as well.
        shape(p, polygon({{26, 80}, {30, 18}, {70, 18}, {74, 80}}), ink.dark, ink);
        shape(p, polygon({{28, 60}, {72, 60}, {73, 72}, {27, 72}}), ink.red, ink);
        shape(p, ellipse({50, 18}, 20, 5), ink.dark.lighter(150), ink);
        return true;
    case Motif::Fan: {
        // The square's centre is (50, 74), the fan's pivot, and its half side of 46 is the radius.
        // Move the pivot and this rectangle must follow. Its lower part runs past y 100, but the
        // arcs use only the upper half.
        const QRectF r(4, 28, 92, 92);
        for (int i = 0; i < 8; ++i) {
            QPainterPath fold;
            fold.moveTo(50, 74);
            // Angles count anticlockwise from three o'clock. Eight folds of 17.5 degrees span 140,
            // from 20 to 160, and so stand symmetrically about the vertical. `arcTo` also draws
            // the straight side from the pivot to the start of the arc.
            fold.arcTo(r, 20 + i * 17.5, 17.5);
            fold.closeSubpath();
            shape(p, fold, i % 2 ? ink.red : ink.red.lighter(135), ink);
        }
        shape(p, circle({50, 74}, 5), ink.gold, ink);
        band(p, segment({50, 78}, {50, 94}), 5, ink.brown, ink);
        return true;
    }
    case Motif::Suitcase:
        // The grip's feet end at y 32, on the top edge of the case, which is painted next and
        // covers what reaches below it.
        band(p, [] {
            QPainterPath h;
            h.moveTo(36, 32);
            h.lineTo(36, 20);
            h.lineTo(64, 20);
            h.lineTo(64, 32);
            return h;
        }(), 5, ink.brown.darker(120), ink);
        shape(p, roundRect(QRectF(8, 32, 84, 56), 7), ink.brown, ink);
        shape(p, rectPath(QRectF(24, 32, 8, 56)), ink.brown.darker(125), ink);
        shape(p, rectPath(QRectF(68, 32, 8, 56)), ink.brown.darker(125), ink);
        shape(p, rectPath(QRectF(44, 40, 12, 8)), ink.gold, ink);
        return true;
    case Motif::Gem:
        shape(p, polygon({{10, 38}, {28, 16}, {72, 16}, {90, 38}, {50, 92}}), ink.blue.lighter(135), ink);
        // The line at y 38 marks the widest part. The facets above it and below it meet it at x
        // 50, so its height occurs in all of these calls.
        line(p, segment({10, 38}, {90, 38}), ink, 0.6);
        for (QPointF a : {QPointF(28, 16), QPointF(72, 16)})
            line(p, segment(a, {50, 38}), ink, 0.5);
        for (qreal x : {30.0, 50.0, 70.0})
            line(p, segment({x, 38}, {50, 92}), ink, 0.5);
        shape(p, polygon({{32, 22}, {42, 22}, {36, 32}}), ink.paper, ink);
        return true;
    case Motif::Stairs:
        // Four steps, each 22 wide and 16 high, climb from (6, 78) to (94, 30).
        shape(p, polygon({{6, 94}, {6, 78}, {28, 78}, {28, 62}, {50, 62}, {50, 46}, {72, 46}, {72, 30}, {94, 30},
                          {94, 94}}),
              ink.brown.lighter(130), ink);
        // The flat cap ends the shaft squarely at (48, 18), inside the arrowhead that is painted
        // over it.
        band(p, segment({12, 58}, {48, 18}), 6, ink.red, ink, Qt::FlatCap);
        shape(p, polygon({{58, 6}, {36, 14}, {52, 30}}), ink.red, ink);
        return true;
    case Motif::Gift:
        shape(p, rectPath(QRectF(16, 44, 68, 48)), ink.red, ink);
        shape(p, rectPath(QRectF(10, 32, 80, 14)), ink.red.lighter(115), ink);
        shape(p, rectPath(QRectF(45, 32, 10, 60)), ink.gold, ink);
        // Both loops end near x 50, where the knot painted last covers their inner ends. The
        // opposite angles keep the bow symmetrical.
        shape(p, rotated(ellipse({37, 22}, 13, 8), {37, 22}, 20), ink.gold, ink);
        shape(p, rotated(ellipse({63, 22}, 13, 8), {63, 22}, -20), ink.gold, ink);
        shape(p, circle({50, 28}, 6), ink.gold.darker(110), ink);
        return true;
    case Motif::Chair: {
        const QColor wood = ink.brown;
        band(p, segment({30, 8}, {30, 54}), 6, wood, ink);
        band(p, segment({70, 8}, {70, 54}), 6, wood, ink);
        shape(p, rectPath(QRectF(30, 12, 40, 9)), wood.lighter(120), ink);
        shape(p, rectPath(QRectF(30, 30, 40, 7)), wood.lighter(120), ink);
        band(p, segment({28, 62}, {24, 94}), 6, wood, ink);
        band(p, segment({72, 62}, {76, 94}), 6, wood, ink);
        // The seat is painted last because it hides both the lower ends of the back posts at y 54
        // and the tops of the legs at y 62.
        shape(p, polygon({{20, 52}, {80, 52}, {84, 64}, {16, 64}}), ink.red, ink);
        return true;
    }
    case Motif::Scales:
        shape(p, polygon({{30, 94}, {70, 94}, {60, 84}, {40, 84}}), ink.brown, ink);
        band(p, segment({50, 20}, {50, 86}), 5, ink.gold, ink);
        band(p, segment({12, 24}, {88, 24}), 5, ink.gold, ink);
        shape(p, circle({50, 16}, 6), ink.gold, ink);
        // Everything in a pan hangs from `x`, the point on the beam. For x 16 the cords reach y 58
        // at x 5 and 27, and the pan spans 1 to 31, so the cords land 4 inside its rim.
        for (qreal x : {16.0, 84.0}) {
            line(p, segment({x, 24}, {x - 11, 58}), ink, 0.6);
            line(p, segment({x, 24}, {x + 11, 58}), ink, 0.6);
            QPainterPath pan;
            pan.moveTo(x - 15, 58);
            pan.quadTo(x, 76, x + 15, 58);
            pan.closeSubpath();
            shape(p, pan, ink.gold, ink);
        }
        return true;
    case Motif::Sack: {
        QPainterPath bag;
        bag.moveTo(38, 30);
        bag.cubicTo(8, 44, 8, 94, 50, 94);
        bag.cubicTo(92, 94, 92, 44, 62, 30);
        bag.closeSubpath();
        shape(p, polygon({{40, 30}, {28, 8}, {50, 20}, {72, 8}, {60, 30}}), ink.brown.lighter(135), ink);
        shape(p, bag, ink.brown.lighter(135), ink);
        // The cord lies on y 30, where the gathered neck and the bag meet, and covers the seam
        // between them.
        band(p, segment({38, 30}, {62, 30}), 5, ink.red, ink);
        coinFace(p, ink, {50, 66}, 14);
        return true;
    }
    case Motif::Trophy: {
        QPainterPath handles;
        // The handles are whole ellipses centred on the cup's upper corners at x 22 and 78. The
        // cup is painted over their inner parts, so only the outer loops remain.
        handles.addEllipse(QPointF(22, 30), 12, 14);
        handles.addEllipse(QPointF(78, 30), 12, 14);
        band(p, handles, 5, ink.gold, ink);
        QPainterPath cup;
        cup.moveTo(22, 10);
        cup.lineTo(78, 10);
        cup.cubicTo(78, 48, 64, 60, 50, 60);
        cup.cubicTo(36, 60, 22, 48, 22, 10);
        shape(p, cup, ink.gold, ink);
        shape(p, rectPath(QRectF(45, 60, 10, 16)), ink.gold.darker(110), ink);
        shape(p, rectPath(QRectF(30, 76, 40, 8)), ink.gold, ink);
        shape(p, rectPath(QRectF(24, 84, 52, 9)), ink.brown, ink);
        shape(p, star({50, 32}, 12, 5, 5), ink.gold.lighter(135), ink);
        return true;
    }
    case Motif::Magnifier:
        band(p, segment({64, 64}, {90, 90}), 10, ink.brown, ink);
        shape(p, circle({42, 42}, 28), ink.blue.lighter(175), ink);
        // The rim follows the handle and the lens because it covers the edge of both: the handle
        // starts about 31 from the lens centre, within the rim's 24.5 to 31.5.
        band(p, ringPath({42, 42}, 28), 7, ink.gold, ink);
        p.setPen(QPen(ink.paper, 3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // `drawArc` counts in sixteenths of a degree, hence the factor 16. The glint starts at 100
        // degrees and runs 60 anticlockwise, which puts it at the upper left.
        p.drawArc(QRectF(26, 26, 32, 32), 100 * 16, 60 * 16);
        return true;
    case Motif::Padlock: {
        QPainterPath shackle;
        shackle.moveTo(30, 50);
        shackle.lineTo(30, 32);
        shackle.cubicTo(30, 6, 70, 6, 70, 32);
        shackle.lineTo(70, 50);
        // The legs of the shackle go down to y 50, while the body starts at 46 and covers their
        // ends.
        band(p, shackle, 8, ink.grey.lighter(120), ink, Qt::FlatCap);
        shape(p, roundRect(QRectF(16, 46, 68, 48), 7), ink.gold, ink);
        shape(p, circle({50, 64}, 7).united(polygon({{45, 66}, {55, 66}, {52, 82}, {48, 82}})).simplified(),
              ink.dark, ink);
        return true;
    }
    case Motif::Temple:
        shape(p, polygon({{6, 32}, {50, 8}, {94, 32}}), ink.paper, ink);
        shape(p, rectPath(QRectF(10, 32, 80, 9)), ink.paper.darker(108), ink);
        // Four columns 11 wide with gaps of 8 fill x 16 to 84, centred on 50. They reach from y 41
        // to 81, the lower edge of the beam and the top of the steps, so a change in height
        // concerns all three.
        for (qreal x : {16.0, 35.0, 54.0, 73.0})
            shape(p, rectPath(QRectF(x, 41, 11, 40)), ink.paper, ink);
        shape(p, rectPath(QRectF(8, 81, 84, 6)), ink.paper.darker(108), ink);
        shape(p, rectPath(QRectF(4, 87, 92, 7)), ink.paper.darker(115), ink);
        shape(p, circle({50, 23}, 5), ink.gold, ink);
        return true;
    case Motif::Bottle:
        shape(p, rectPath(QRectF(38, 6, 24, 12)), ink.dark, ink);
        shape(p, rectPath(QRectF(41, 18, 18, 14)), ink.blue.lighter(120), ink);
        shape(p, roundRect(QRectF(24, 30, 52, 64), 10), ink.blue.lighter(120), ink);
        shape(p, rectPath(QRectF(30, 48, 40, 30)), ink.paper, ink);
        // With no pen, the two bars of equal colour merge into one cross without inner lines. Both
        // are centred on (50, 63), the middle of the label.
        p.setPen(Qt::NoPen);
        p.setBrush(ink.red);
        p.drawRect(QRectF(46.5, 52, 7, 22));
        p.drawRect(QRectF(39, 59.5, 22, 7));
        return true;
    case Motif::Gear: {
        QPainterPath g = circle({50, 50}, 32);
        // Each tooth reaches from y 6 to 26 before it is turned, well into the disc, whose top is
        // at y 18. That overlap joins tooth and disc without a gap.
        for (int i = 0; i < 8; ++i)
            g = g.united(rotated(rectPath(QRectF(43, 6, 14, 20)), {50, 50}, i * 45.0));
        // The hole is cut out of the path rather than painted on, so the background shows through
        // it.
        g = g.simplified().subtracted(circle({50, 50}, 12));
        shape(p, g, ink.grey, ink);
        return true;
    }
    case Motif::Door: {
        QPainterPath d;
        d.moveTo(24, 92);
        d.lineTo(24, 36);
        // The arc starts at 180 degrees, the point (24, 36) where the path already is, so no extra
        // line appears. The negative sweep runs clockwise over the top to (76, 36); a positive one
        // would bulge downwards into the door.
        d.arcTo(QRectF(24, 10, 52, 52), 180, -180);
        d.lineTo(76, 92);
        d.closeSubpath();
        shape(p, d, ink.brown, ink);
        shape(p, roundRect(QRectF(32, 28, 36, 26), 4), ink.brown.lighter(120), ink);
        shape(p, rectPath(QRectF(32, 60, 36, 26)), ink.brown.lighter(120), ink);
        shape(p, circle({64, 58}, 4), ink.gold, ink);
        shape(p, rectPath(QRectF(16, 92, 68, 5)), ink.grey, ink);
        return true;
    }
    case Motif::Candle: {
        QPainterPath flame;
        flame.moveTo(50, 6);
        flame.cubicTo(58, 18, 60, 26, 50, 34);
        flame.cubicTo(40, 26, 42, 18, 50, 6);
        shape(p, flame, ink.gold, ink);
        shape(p, rectPath(QRectF(39, 36, 22, 50)), ink.paper, ink);
        // The dish is painted after the wax and covers its lower edge.
        shape(p, ellipse({50, 88}, 34, 8), ink.gold.darker(105), ink);
        shape(p, ellipse({44, 44}, 3, 6), ink.paper.darker(110), ink);
        return true;
    }
    case Motif::Bell:
        band(p, ringPath({50, 11}, 5), 3, ink.gold, ink);
        // The clapper reaches from y 76 to 92. The bell, painted over it, ends at 80, so only the
        // lower part shows. The loop above is partly hidden in the same way.
        shape(p, circle({50, 84}, 8), ink.gold.darker(115), ink);
        shape(p, bellShape(), ink.gold, ink);
        shape(p, rectPath(QRectF(14, 74, 72, 6)), ink.gold.darker(108), ink);
        return true;
    case Motif::Bowl: {
        QPainterPath bowl;
        bowl.moveTo(8, 44);
        bowl.lineTo(92, 44);
        bowl.cubicTo(90, 74, 70, 86, 50, 86);
        bowl.cubicTo(30, 86, 10, 74, 8, 44);
        bowl.closeSubpath();
        shape(p, bowl, ink.brown.lighter(125), ink);
        // The opening is as wide as the rim, x 8 to 92, and comes after the bowl, so its darker
        // tone reads as the inside.
        shape(p, ellipse({50, 44}, 42, 9), ink.brown.darker(115), ink);
        shape(p, rectPath(QRectF(36, 86, 28, 6)), ink.brown, ink);
        line(p, segment({30, 58}, {36, 70}), ink, 0.6);
        return true;
    }
    case Motif::Web: {
        const QPointF c(50, 44);
        for (int i = 0; i < 8; ++i) {
            const qreal a = i * std::numbers::pi / 4.0;
            line(p, segment(c, {c.x() + 46 * std::cos(a), c.y() + 46 * std::sin(a)}), ink, 0.45);
        }
        for (qreal r : {10.0, 20.0, 30.0, 40.0}) {
            QPainterPath ring;
            // The loop includes 8, which is the first point again after a full turn; stopping at 7
            // would leave the ring open.
            for (int i = 0; i <= 8; ++i) {
                const qreal a = i * std::numbers::pi / 4.0;
                const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
                if (i == 0)
                    ring.moveTo(pt);
                else
                    ring.quadTo(c.x() + r * 0.8 * std::cos(a - 0.39), c.y() + r * 0.8 * std::sin(a - 0.39), pt.x(), pt.y());
            }
            line(p, ring, ink, 0.45);
        }
        // The spider's thread hangs from (70, 44), a point on the level spoke to the right, and
        // ends at y 70, the top of its body.
        line(p, segment({70, 44}, {70, 70}), ink, 0.4);
        for (int s : {-1, 1})
            for (int k = 0; k < 3; ++k)
                line(p, segment({70, 74.0 + k * 3}, {70 + s * 11.0, 68.0 + k * 6}), ink, 0.6);
        shape(p, ellipse({70, 78}, 6, 8), ink.dark, ink);
        return true;
    }
    case Motif::Train:
        shape(p, circle({68, 14}, 7), ink.paper, ink);
        shape(p, circle({82, 6}, 5), ink.paper, ink);
        shape(p, polygon({{62, 22}, {74, 22}, {70, 40}, {66, 40}}), ink.dark, ink);
        shape(p, roundRect(QRectF(30, 38, 54, 28), 8), ink.green.darker(110), ink);
        shape(p, rectPath(QRectF(10, 24, 28, 42)), ink.red, ink);
        shape(p, rectPath(QRectF(6, 18, 36, 8)), ink.dark, ink);
        shape(p, rectPath(QRectF(16, 32, 14, 12)), ink.paper, ink);
        shape(p, rectPath(QRectF(6, 64, 82, 8)), ink.dark, ink);
        shape(p, polygon({{84, 64}, {96, 80}, {84, 80}}), ink.grey, ink);
        for (QPointF w : {QPointF(24, 80), QPointF(50, 82), QPointF(70, 82)})
            shape(p, circle(w, w.x() < 30 ? 12 : 10), ink.grey.darker(130), ink);
        for (QPointF w : {QPointF(24, 80), QPointF(50, 82), QPointF(70, 82)})
            dot(p, w, 3, ink.gold);
        return true;
    case Motif::Safe:
        shape(p, roundRect(QRectF(10, 10, 80, 76), 6), ink.grey.darker(120), ink);
        shape(p, rectPath(QRectF(18, 18, 64, 60)), ink.grey, ink);
        shape(p, circle({44, 48}, 15), ink.gold, ink);
        for (int i = 0; i < 8; ++i) {
            const qreal a = i * std::numbers::pi / 4.0;
            // The dial's marks run from radius 9 to 13, inside its edge at 15 and clear of the
            // knob of radius 4.
            line(p, segment({44 + 9 * std::cos(a), 48 + 9 * std::sin(a)}, {44 + 13 * std::cos(a), 48 + 13 * std::sin(a)}),
                 ink, 0.5);
        }
        dot(p, {44, 48}, 4, ink.line);
        band(p, segment({70, 38}, {70, 58}), 5, ink.gold, ink);
        shape(p, rectPath(QRectF(16, 86, 12, 8)), ink.dark, ink);
        shape(p, rectPath(QRectF(72, 86, 12, 8)), ink.dark, ink);
        return true;
    case Motif::Wheel: {
        // Four bands straight through the centre make eight spokes; going on to 8 would only paint
        // them twice. They end 34 from the centre, the inner edge of the rim, and the hub covers
        // their crossing.
        for (int i = 0; i < 4; ++i) {
            const qreal a = i * std::numbers::pi / 4.0;
            band(p, segment({50 - 34 * std::cos(a), 50 - 34 * std::sin(a)}, {50 + 34 * std::cos(a), 50 + 34 * std::sin(a)}),
                 4, ink.brown.lighter(120), ink);
        }
        band(p, ringPath({50, 50}, 38), 8, ink.brown, ink);
        shape(p, circle({50, 50}, 9), ink.gold, ink);
        return true;
    }
    case Motif::Mask: {
        QPainterPath face;
        face.moveTo(14, 18);
        face.cubicTo(38, 28, 62, 28, 86, 18);
        face.cubicTo(90, 56, 72, 88, 50, 92);
        face.cubicTo(28, 88, 10, 56, 14, 18);
        face.closeSubpath();
        shape(p, face, ink.gold.lighter(115), ink);
        for (int s : {-1, 1}) {
            QPainterPath eye;
            const qreal x = 50 + s * 16;
            eye.moveTo(x - 10, 46);
            // The upper lid's control point depends on the side: y 38 for the left eye and 34 for
            // the right, so the right one opens 2 units higher, at 40 against 42.
            eye.quadTo(x, 36 - s * 2, x + 10, 46);
            eye.quadTo(x, 52, x - 10, 46);
            shape(p, eye, ink.dark, ink);
        }
        QPainterPath mouth;
        mouth.moveTo(36, 68);
        // The lips are two arcs between the same corners. The lower sags to y 73 and the upper to
        // 70, which leaves a thin crescent curved like a smile.
        mouth.quadTo(50, 78, 64, 68);
        mouth.quadTo(50, 72, 36, 68);
        shape(p, mouth, ink.red, ink);
        shape(p, rotated(ellipse({50, 20}, 4, 4), {50, 20}, 0), ink.red, ink);
        return true;
    }
    default:
        return false;
    }
}

} // namespace cardgen
