// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/cardgen/motif.h"
#include "tools/cardgen/paint_helpers.h"

#include <QPainter>

namespace cardgen {

namespace {

// Draws weather, plants and landscape motifs in motif units, layering them from back to front so
// that later shapes hide the ends of earlier ones. The small functions build reusable outlines or
// whole parts, and drawNatureMotif places them, sometimes by shifting the painter and shifting it
// back. Composite outlines such as this cloud are united and then simplified, so the stroke
// follows the outer edge and not the circles inside. The unshifted cloud ends at y 74, which the
// placement of the raindrops depends on.
QPainterPath cloudShape()
{
    QPainterPath c = circle({33, 58}, 16);
    c = c.united(circle({52, 46}, 21));
    c = c.united(circle({70, 57}, 15));
    c = c.united(roundRect(QRectF(17, 56, 68, 18), 9));
    return c.simplified();
}

// The tip is at (50, 5) and the foot at (50, 95); the Flame case relies on that foot as the fixed
// point of its inner flame.
QPainterPath flameShape()
{
    QPainterPath f;
    f.moveTo(50, 5);
    f.cubicTo(64, 30, 84, 46, 80, 68);
    f.cubicTo(77, 86, 64, 95, 50, 95);
    f.cubicTo(36, 95, 23, 86, 20, 68);
    f.cubicTo(17, 46, 38, 32, 50, 5);
    f.closeSubpath();
    return f;
}

// Hangs from its tip, with w and h as the full width and height and the widest point at 68 percent
// of the height. A tip of (44, 6) with 52 by 84 spans x 18 to 70 and y 6 to 90, and is widest near
// y 63.
QPainterPath teardrop(QPointF tip, qreal w, qreal h)
{
    QPainterPath t;
    const qreal x = tip.x(), y = tip.y();
    t.moveTo(x, y);
    t.cubicTo(x + w * 0.15, y + h * 0.28, x + w * 0.5, y + h * 0.45, x + w * 0.5, y + h * 0.68);
    t.cubicTo(x + w * 0.5, y + h * 0.88, x + w * 0.28, y + h, x, y + h);
    t.cubicTo(x - w * 0.28, y + h, x - w * 0.5, y + h * 0.88, x - w * 0.5, y + h * 0.68);
    t.cubicTo(x - w * 0.5, y + h * 0.45, x - w * 0.15, y + h * 0.28, x, y);
    t.closeSubpath();
    return t;
}

void sun(QPainter& p, const Ink& ink, QPointF c, qreal r)
{
    // The notches between the rays reach in to 0.64 r while the disc stops at 0.52 r, so a paler
    // ring stays visible between them. For r 46 that is about 29 against 24.
    shape(p, star(c, r, r * 0.64, 12), ink.gold.lighter(118), ink);
    shape(p, circle(c, r * 0.52), ink.gold, ink);
}

void cloud(QPainter& p, const Ink& ink, const QColor& fill)
{
    shape(p, cloudShape(), fill, ink);
}

// Five petal circles sit 0.55 r from the centre with radius 0.5 r, so neighbours overlap and join,
// and the flower reaches slightly past r: about 14.7 for r 14.
void petalFlower(QPainter& p, const Ink& ink, QPointF c, qreal r, const QColor& petals)
{
    QPainterPath flower;
    for (int i = 0; i < 5; ++i)
        flower = flower.united(rotated(circle({c.x(), c.y() - r * 0.55}, r * 0.5), c, i * 72.0));
    shape(p, flower.simplified(), petals, ink);
    // The petals stop just short of the centre and leave a tiny hole there, which this dot covers.
    dot(p, c, r * 0.3, ink.gold);
}

// base is the foot of the stem and h its length; the flower rises another 16 units. With base y 60
// and h 36 the stem ends at y 24 and the petal tip at y 8.
void tulip(QPainter& p, const Ink& ink, QPointF base, qreal h, const QColor& color)
{
    QPainterPath stem;
    stem.moveTo(base);
    stem.lineTo(base.x(), base.y() - h);
    band(p, stem, 3, ink.green, ink);
    // From here on y is the top of the stem, not the foot.
    const qreal x = base.x(), y = base.y() - h;
    // United with the bowl, whose rim is at y - 14, the cup contributes its middle tip at y - 16.
    QPainterPath cup = polygon({{x - 9, y - 14}, {x - 4, y - 8}, {x, y - 16}, {x + 4, y - 8}, {x + 9, y - 14}});
    QPainterPath bowl;
    bowl.moveTo(x - 9, y - 14);
    bowl.cubicTo(x - 10, y - 2, x - 4, y + 2, x, y + 2);
    bowl.cubicTo(x + 4, y + 2, x + 10, y - 2, x + 9, y - 14);
    bowl.lineTo(x - 9, y - 14);
    shape(p, bowl.united(cup).simplified(), color, ink);
}

} // namespace

bool drawNatureMotif(QPainter& p, Motif motif, const Ink& ink)
{
    switch (motif) {
    case Motif::Sun:
        sun(p, ink, {50, 50}, 46);
        return true;
    case Motif::Moon: {
        // Cutting an offset circle out of the larger one leaves the crescent on the lower left,
        // with its hollow towards the upper right.
        const QPainterPath crescent = circle({46, 52}, 40).subtracted(circle({64, 42}, 34));
        shape(p, crescent, ink.gold.lighter(125), ink);
        shape(p, star({76, 74}, 12, 5, 5), ink.gold, ink);
        shape(p, star({84, 20}, 8, 3.5, 5), ink.gold, ink);
        return true;
    }
    case Motif::Star:
        shape(p, star({50, 54}, 46, 19, 5), ink.gold, ink);
        shape(p, star({50, 54}, 20, 8, 5), ink.gold.lighter(130), ink);
        return true;
    case Motif::Cloud:
        p.translate(0, -4);
        cloud(p, ink, ink.paper);
        p.translate(0, 4);
        return true;
    case Motif::RainCloud:
        p.translate(0, -14);
        cloud(p, ink, ink.grey);
        // The shift must be undone before the drops, whose coordinates are absolute. The raised
        // cloud ends at y 60 and the first row of drops starts at y 66.
        p.translate(0, 14);
        for (qreal x : {30.0, 50.0, 70.0})
            shape(p, teardrop({x, 66}, 9, 16), ink.blue.lighter(130), ink);
        shape(p, teardrop({40, 80}, 8, 14), ink.blue.lighter(130), ink);
        shape(p, teardrop({60, 80}, 8, 14), ink.blue.lighter(130), ink);
        return true;
    case Motif::SunCloud:
        // The sun is painted first so the cloud, moved down and right, covers part of it.
        sun(p, ink, {36, 36}, 30);
        p.translate(8, 12);
        cloud(p, ink, ink.paper);
        p.translate(-8, -12);
        return true;
    case Motif::Lightning:
        shape(p, polygon({{60, 4}, {26, 54}, {46, 54}, {34, 96}, {76, 40}, {54, 40}, {70, 4}}), ink.gold, ink);
        return true;
    case Motif::Flame: {
        shape(p, flameShape(), ink.red, ink);
        QTransform inner;
        // Qt applies these calls to a point in reverse order: the foot moves to the origin, is
        // scaled there and moves back. The foot therefore stays at (50, 95), while the tip goes
        // from y 5 to 95 - 90 * 0.62, about 39.
        inner.translate(50, 95);
        inner.scale(0.6, 0.62);
        inner.translate(-50, -95);
        shape(p, inner.map(flameShape()), ink.gold, ink);
        return true;
    }
    case Motif::Tree: {
        shape(p, polygon({{43, 94}, {46, 56}, {54, 56}, {57, 94}}), ink.brown, ink);
        // The circles are joined into one crown that covers the top of the trunk at y 56; the
        // fruit has to follow it.
        QPainterPath crown = circle({50, 30}, 22);
        crown = crown.united(circle({31, 46}, 17)).united(circle({69, 46}, 17)).united(circle({50, 54}, 17));
        shape(p, crown.simplified(), ink.green, ink);
        for (QPointF fruit : {QPointF(40, 34), QPointF(60, 30), QPointF(34, 52), QPointF(64, 54), QPointF(50, 46)})
            dot(p, fruit, 3.2, ink.red);
        return true;
    }
    case Motif::Clover: {
        QPainterPath stem;
        stem.moveTo(50, 52);
        stem.cubicTo(54, 70, 60, 82, 70, 94);
        band(p, stem, 4, ink.green.darker(115), ink);
        // Shifted by 2, the heart's box ends at y 52, so its bottom middle lies on the pivot (50,
        // 52). The four turns of 45, 135, 225 and 315 degrees then make the leaves meet at the top
        // of the stem.
        for (int i = 0; i < 4; ++i)
            shape(p, rotated(heart(QRectF(33, 14, 34, 36)).translated(0, 2), {50, 52}, 45.0 + i * 90.0),
                  ink.green, ink);
        return true;
    }
    case Motif::Mountain: {
        // The farther peak goes first, so the nearer one overlaps its left slope.
        shape(p, polygon({{46, 92}, {72, 30}, {98, 92}}), ink.grey.darker(115), ink);
        shape(p, polygon({{2, 92}, {38, 14}, {76, 92}}), ink.grey, ink);
        // The snow starts at the same summit point as the mountain; move the two together. The
        // same holds for the smaller peak.
        shape(p, polygon({{38, 14}, {27, 38}, {33, 35}, {38, 41}, {43, 34}, {49, 38}}), ink.paper, ink);
        shape(p, polygon({{72, 30}, {65, 47}, {70, 44}, {74, 48}, {79, 46}}), ink.paper, ink);
        return true;
    }
    case Motif::Signpost: {
        // The post is drawn before the boards, which cross over it and point opposite ways.
        shape(p, rectPath(QRectF(46, 26, 8, 66)), ink.brown, ink);
        shape(p, polygon({{24, 16}, {78, 16}, {90, 26}, {78, 36}, {24, 36}}), ink.paper, ink);
        shape(p, polygon({{76, 44}, {22, 44}, {10, 54}, {22, 64}, {76, 64}}), ink.gold.lighter(115), ink);
        QPainterPath ground;
        ground.moveTo(20, 93);
        ground.quadTo(50, 86, 80, 93);
        line(p, ground, ink, 1.2);
        return true;
    }
    case Motif::Waves:
        for (int row = 0; row < 3; ++row) {
            QPainterPath wave;
            // The rows lie at y 30, 52 and 74.
            const qreal y = 30.0 + row * 22.0;
            wave.moveTo(8, y);
            // Four arches of 21 units run from x 8 to 92. The control point is 12 above the row,
            // but a quadratic curve rises just half as far, so the crests are 6 high.
            for (int i = 0; i < 4; ++i)
                wave.quadTo(8 + i * 21.0 + 10.5, y - 12, 8 + (i + 1) * 21.0, y);
            band(p, wave, 7, row == 1 ? ink.blue.lighter(125) : ink.blue, ink);
        }
        return true;
    case Motif::Lily: {
        QPainterPath stem;
        stem.moveTo(50, 96);
        stem.lineTo(50, 48);
        band(p, stem, 4, ink.green, ink);
        shape(p, rotated(ellipse({38, 78}, 14, 5), {38, 78}, 35), ink.green, ink);
        shape(p, rotated(ellipse({62, 70}, 14, 5), {62, 70}, -35), ink.green, ink);
        QPainterPath petal;
        petal.moveTo(50, 52);
        petal.cubicTo(38, 42, 38, 18, 50, 6);
        petal.cubicTo(62, 18, 62, 42, 50, 52);
        petal.closeSubpath();
        // The two side petals turn about the shared base (50, 52), and the upright one is drawn
        // last to lie in front of them.
        shape(p, rotated(petal, {50, 52}, -52), ink.paper, ink);
        shape(p, rotated(petal, {50, 52}, 52), ink.paper, ink);
        shape(p, petal, ink.paper, ink);
        for (QPointF s : {QPointF(44, 38), QPointF(50, 34), QPointF(56, 38)})
            dot(p, s, 2.6, ink.gold.darker(110));
        return true;
    }
    case Motif::Bouquet: {
        // The stems fan out from a single point at (50, 90), which the wrapping painted at the end
        // covers together with the lower stems.
        for (qreal x : {30.0, 42.0, 58.0, 70.0, 50.0}) {
            QPainterPath stem;
            stem.moveTo(50, 90);
            stem.lineTo(x, 40);
            line(p, stem, ink, 0.8);
        }
        shape(p, rotated(ellipse({34, 58}, 12, 5), {34, 58}, -40), ink.green, ink);
        shape(p, rotated(ellipse({66, 58}, 12, 5), {66, 58}, 40), ink.green, ink);
        petalFlower(p, ink, {28, 38}, 14, ink.red);
        petalFlower(p, ink, {72, 38}, 14, ink.blue.lighter(130));
        petalFlower(p, ink, {50, 24}, 15, ink.gold.lighter(110));
        // The two lower blooms come after the upper three, so they lie in front where they touch.
        petalFlower(p, ink, {40, 50}, 11, ink.paper);
        petalFlower(p, ink, {60, 50}, 11, ink.red.lighter(130));
        shape(p, polygon({{40, 70}, {60, 70}, {56, 94}, {44, 94}}), ink.gold, ink);
        return true;
    }
    case Motif::Garden:
        // The tulips stand behind the fence, so they are painted before the rails and the pickets.
        tulip(p, ink, {28, 62}, 26, ink.red);
        tulip(p, ink, {50, 60}, 36, ink.gold);
        tulip(p, ink, {72, 62}, 26, ink.red.lighter(125));
        shape(p, rectPath(QRectF(8, 68, 84, 6)), ink.brown.lighter(125), ink);
        shape(p, rectPath(QRectF(8, 82, 84, 6)), ink.brown.lighter(125), ink);
        for (int i = 0; i < 6; ++i) {
            // Pickets are 8 wide at a pitch of 15: the first starts at x 10 and the sixth ends at
            // x 93.
            const qreal x = 10.0 + i * 15.0;
            shape(p, polygon({{x, 96}, {x, 62}, {x + 4, 56}, {x + 8, 62}, {x + 8, 96}}), ink.paper, ink);
        }
        return true;
    case Motif::Tear:
        shape(p, teardrop({44, 6}, 52, 84), ink.blue.lighter(135), ink);
        shape(p, teardrop({80, 56}, 18, 30), ink.blue.lighter(135), ink);
        dot(p, {33, 66}, 5, ink.paper);
        return true;
    case Motif::Rod: {
        for (int i = 0; i < 5; ++i) {
            QPainterPath twig;
            // Despite its name this is the x of the twig's tip: 22, 36, 50, 64 and 78. The feet
            // are just 2 apart, from x 46 to 54, so the twigs spread upwards.
            const qreal top = 22.0 + i * 14.0;
            twig.moveTo(50 + (i - 2) * 2.0, 96);
            // Odd twigs end at y 14 and even ones at y 8, which makes the top uneven.
            twig.quadTo(50 + (i - 2) * 3.0, 60, top, 8 + (i % 2) * 6.0);
            band(p, twig, 3, ink.brown, ink);
        }
        for (QPointF b : {QPointF(36, 30), QPointF(64, 34), QPointF(44, 20), QPointF(58, 22)})
            shape(p, rotated(ellipse(b, 5, 2.5), b, b.x() < 50 ? -40 : 40), ink.green, ink);
        // The binding comes last, so it lies across the twigs.
        shape(p, rectPath(QRectF(40, 66, 20, 8)), ink.red, ink);
        return true;
    }
    default:
        return false;
    }
}

} // namespace cardgen
