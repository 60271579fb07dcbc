// SPDX-License-Identifier: GPL-3.0-or-later
// The motifs of the ISIS tarot's own meanings, and the rider on his horse.
#include "tools/cardgen/motif.h"
#include "tools/cardgen/paint_helpers.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace cardgen {

namespace {

// The path starts at `from` and ends at `to`, while `c1` and `c2` only set the directions in which
// it leaves and arrives. It stays open, so the motifs below hand it to `band` or `line` and never
// to `shape`.
QPainterPath curve(QPointF from, QPointF c1, QPointF c2, QPointF to)
{
    QPainterPath l;
    l.moveTo(from);
    l.cubicTo(c1, c2, to);
    return l;
}

// A pointed leaf from `base` to `tip`, `width` across at its middle.
QPainterPath leaf(QPointF base, QPointF tip, qreal width)
{
    const QPointF mid = (base + tip) / 2.0;
    const QPointF along = tip - base;
    const qreal length = std::hypot(along.x(), along.y());
    // `across` is perpendicular to the leaf and half of `width` long. The two points must differ,
    // because `length` is the divisor here.
    const QPointF across(-along.y() / length * width / 2.0, along.x() / length * width / 2.0);
    QPainterPath l;
    l.moveTo(base);
    // A quadratic curve passes only halfway to its control point, so doubling `across` makes the
    // leaf exactly `width` wide. With base (50, 86), tip (50, 14) and width 22, the controls lie
    // at x 72 and x 28 and the sides bulge to x 61 and x 39.
    l.quadTo(mid + across * 2.0, tip);
    l.quadTo(mid - across * 2.0, base);
    l.closeSubpath();
    return l;
}

// Derives the tone from the gold ink instead of fixing a colour, so the sphinx, the pyramid, the
// palms' ground and the island follow any change of palette together.
QColor sand(const Ink& ink)
{
    return ink.gold.lighter(135);
}

// Paints from back to front, since later shapes cover earlier ones: tail and far legs, body, near
// legs, neck and head, then the saddle cloth and the man. Moving a step changes what overlaps
// what. As everywhere here, y grows downwards and the picture is laid out on a square of about 100
// by 100.
void rider(QPainter& p, const Ink& ink)
{
    const QColor horse = ink.brown;
    // The darker brown sets the two legs on the far side apart from the near pair, which uses the
    // body's own colour.
    const QColor far = horse.darker(125);
    band(p, curve({24, 50}, {12, 52}, {8, 66}, {12, 80}), 6, ink.dark, ink); // tail
    band(p, curve({32, 62}, {30, 72}, {26, 80}, {24, 92}), 6, far, ink, Qt::FlatCap);
    band(p, curve({66, 62}, {70, 72}, {76, 78}, {80, 88}), 6, far, ink, Qt::FlatCap);
    shape(p, ellipse({46, 56}, 26, 13), horse, ink);
    band(p, segment({40, 64}, {38, 92}), 6, horse, ink, Qt::FlatCap);
    band(p, segment({62, 64}, {64, 92}), 6, horse, ink, Qt::FlatCap);
    shape(p, polygon({{60, 48}, {72, 24}, {82, 28}, {74, 62}}), horse, ink);          // neck
    shape(p, polygon({{70, 22}, {80, 20}, {96, 38}, {94, 46}, {84, 46}, {74, 36}}), horse, ink); // head
    shape(p, polygon({{73, 24}, {75, 14}, {80, 25}}), horse, ink);                     // ear
    band(p, curve({70, 24}, {66, 32}, {62, 40}, {60, 48}), 4, ink.dark, ink);           // mane
    dot(p, {82, 32}, 1.8, ink.line);
    shape(p, roundRect(QRectF(36, 44, 20, 8), 3), ink.red, ink); // saddle cloth
    band(p, curve({46, 46}, {50, 54}, {54, 60}, {52, 70}), 6, ink.dark, ink);           // the rider's leg
    shape(p, polygon({{40, 46}, {43, 22}, {55, 22}, {54, 46}}), ink.blue, ink);           // coat
    band(p, curve({52, 26}, {60, 30}, {66, 34}, {72, 36}), 5, ink.blue, ink);             // arm
    // The reins start at (72, 36), exactly where the arm ends, so moving the hand means moving
    // both points.
    line(p, segment({72, 36}, {88, 42}), ink, 0.5);                                       // reins
    shape(p, circle({49, 14}, 7), ink.skin, ink);
    shape(p, polygon({{40, 10}, {58, 10}, {54, 6}, {44, 6}}), ink.dark, ink); // hat
}

// Only the left wing and one snake are plotted; `mirrored` supplies their partners. The staff is 5
// wide about x 50 and so reaches from 47.5 to 52.5, which hides the wing's inner edge at x 48.
void caduceus(QPainter& p, const Ink& ink)
{
    QPainterPath wing;
    wing.moveTo(48, 22);
    wing.cubicTo(38, 8, 22, 6, 8, 12);
    wing.cubicTo(18, 18, 24, 20, 26, 24);
    wing.cubicTo(32, 26, 40, 28, 48, 30);
    wing.closeSubpath();
    shape(p, wing, ink.paper, ink);
    shape(p, mirrored(wing), ink.paper, ink);
    band(p, segment({50, 14}, {50, 94}), 5, ink.gold, ink, Qt::FlatCap);
    QPainterPath snake;
    // The curve returns to x 50 at y 88, 64 and 42, which is where it meets its mirror image. Keep
    // these joints on the centre line, or the two snakes no longer cross on the staff. The
    // mirrored one is painted second and lies on top at the crossings.
    snake.moveTo(50, 88);
    snake.cubicTo(28, 82, 28, 70, 50, 64);
    snake.cubicTo(72, 58, 72, 46, 50, 42);
    snake.cubicTo(32, 38, 32, 30, 40, 28);
    band(p, snake, 5, ink.green, ink);
    band(p, mirrored(snake), 5, ink.green.lighter(125), ink);
    shape(p, circle({50, 12}, 5), ink.gold, ink);
}

// The face must come after the striped headcloth: it covers the middle of the stripes at y 36, 44
// and 52, leaving them visible at the sides, while the one at y 60 runs on below the chin. The
// gold band then covers the top of the face.
void sphinx(QPainter& p, const Ink& ink)
{
    const QColor body = sand(ink);
    shape(p, roundRect(QRectF(34, 58, 60, 26), 12), body, ink);
    shape(p, roundRect(QRectF(8, 78, 44, 9), 4), body, ink); // paws
    shape(p, polygon({{12, 28}, {44, 28}, {50, 66}, {6, 66}}), ink.blue, ink);
    for (qreal y : {36.0, 44.0, 52.0, 60.0})
        line(p, segment({8, y}, {48, y}), ink, 0.5);
    shape(p, roundRect(QRectF(16, 24, 24, 30), 8), body, ink);
    shape(p, polygon({{14, 26}, {42, 26}, {38, 16}, {18, 16}}), ink.gold, ink);
    dot(p, {23, 36}, 1.8, ink.line);
    dot(p, {33, 36}, 1.8, ink.line);
    line(p, segment({24, 46}, {32, 46}), ink, 0.6);
    line(p, segment({2, 88}, {98, 88}), ink, 1.2);
}

// Squares and diamonds alternate, each painted over the one before. A square turned by 45 degrees
// reaches half its side times 1.414 from the centre: 27 * 1.414 is about 38.2, just about the blue
// square's half side of 38. The red square's corners likewise reach 26.9 of the gold one's 27. The
// paper diamond reaches only 15.6 of 19, so red shows all round it.
void squares(QPainter& p, const Ink& ink)
{
    shape(p, rectPath(QRectF(12, 12, 76, 76)), ink.blue, ink);
    shape(p, rotated(rectPath(QRectF(23, 23, 54, 54)), {50, 50}, 45), ink.gold, ink);
    shape(p, rectPath(QRectF(31, 31, 38, 38)), ink.red, ink);
    shape(p, rotated(rectPath(QRectF(39, 39, 22, 22)), {50, 50}, 45), ink.paper, ink);
}

// The stem goes first, so that leaves and bloom cover it. It starts at (50, 52), the lowest point
// of the bloom's large circle (32 + 20), and the leaf bases at (50, 72) and (51, 82) follow its
// slight bend.
void rose(QPainter& p, const Ink& ink)
{
    band(p, curve({50, 52}, {46, 66}, {54, 80}, {50, 96}), 4, ink.green.darker(115), ink);
    shape(p, leaf({50, 72}, {26, 62}, 10), ink.green, ink);
    shape(p, leaf({51, 82}, {74, 70}, 10), ink.green, ink);
    // The three circles are merged into one path so that the outline runs round the whole bloom.
    // Drawn one by one, they would show their edges inside it.
    QPainterPath bloom = circle({50, 32}, 20).united(circle({34, 40}, 12)).united(circle({66, 40}, 12));
    shape(p, bloom.simplified(), ink.red, ink);
    QPainterPath swirl;
    swirl.moveTo(50, 32);
    swirl.cubicTo(58, 28, 56, 20, 48, 20);
    swirl.cubicTo(38, 20, 36, 36, 46, 42);
    swirl.cubicTo(56, 46, 66, 38, 64, 28);
    line(p, swirl, ink, 0.7);
}

// The cloth's lower edge is the upper one moved down by 40 and traced backwards: controls (44, 6)
// and (62, 24) become (62, 64) and (44, 46). Change both together to keep the height even along
// the wave. The pole follows the cloth and covers its edge at x 26, and the knob covers the top of
// the pole.
void flag(QPainter& p, const Ink& ink)
{
    QPainterPath cloth;
    cloth.moveTo(26, 14);
    cloth.cubicTo(44, 6, 62, 24, 88, 14);
    cloth.lineTo(88, 54);
    cloth.cubicTo(62, 64, 44, 46, 26, 54);
    cloth.closeSubpath();
    shape(p, cloth, ink.red, ink);
    shape(p, star({56, 34}, 10, 4.5, 5), ink.gold, ink);
    band(p, segment({24, 12}, {24, 94}), 5, ink.brown, ink, Qt::FlatCap);
    shape(p, circle({24, 9}, 5), ink.gold, ink);
}

// The cone's flat top from (38, 34) to (62, 34) is the crater. The flames stand on that same edge
// and both lava streams start on it, so a change to the rim must be carried into all of them. The
// smoke is painted first and stays behind.
void volcano(QPainter& p, const Ink& ink)
{
    shape(p, circle({40, 16}, 9).united(circle({54, 12}, 11)).united(circle({66, 18}, 8)).simplified(),
          ink.grey, ink);
    shape(p, polygon({{4, 92}, {38, 34}, {62, 34}, {96, 92}}), ink.brown, ink);
    shape(p, polygon({{38, 34}, {44, 24}, {50, 32}, {56, 22}, {62, 34}}), ink.red, ink);
    band(p, curve({48, 34}, {44, 48}, {50, 56}, {42, 72}), 6, ink.red, ink);
    band(p, curve({56, 34}, {60, 46}, {58, 54}, {66, 64}), 5, ink.gold, ink);
}

// One arm, pointing up with two pairs of side twigs, is built once and copied round the centre.
void snowflake(QPainter& p, const Ink& ink)
{
    QPainterPath arm = segment({50, 50}, {50, 10});
    // `addPath` keeps each twig a subpath of its own, so no line joins the end of one to the start
    // of the next.
    arm.addPath(segment({50, 26}, {40, 18}));
    arm.addPath(segment({50, 26}, {60, 18}));
    arm.addPath(segment({50, 38}, {43, 32}));
    arm.addPath(segment({50, 38}, {57, 32}));
    QPainterPath flake;
    // Six copies at 0, 60 and so on up to 300 degrees close the circle; a seventh would fall on
    // the first. Gathering them in one path lets a single `band` call paint the whole flake, and
    // the disc then covers the point where the arms meet.
    for (int i = 0; i < 6; ++i)
        flake.addPath(rotated(arm, {50, 50}, i * 60.0));
    band(p, flake, 5, ink.blue.lighter(150), ink);
    shape(p, circle({50, 50}, 6), ink.paper, ink);
}

// The two faces share the edge from the apex (46, 18) to (60, 88). The darker gold on the right
// face makes it look turned away from the light.
void pyramid(QPainter& p, const Ink& ink)
{
    shape(p, circle({80, 20}, 9), ink.gold, ink);
    shape(p, polygon({{6, 88}, {46, 18}, {60, 88}}), sand(ink), ink);
    shape(p, polygon({{46, 18}, {94, 88}, {60, 88}}), ink.gold.darker(115), ink);
    for (qreal y : {36.0, 54.0, 72.0})
        line(p, segment({46 - (y - 18) * 40 / 70, y}, {46 + (y - 18) * 14 / 70, y}), ink, 0.5);
    line(p, segment({2, 89}, {98, 89}), ink, 1.2);
}

// The wires end at x 12 and 88, the middles of the two posts.
void barbedWire(QPainter& p, const Ink& ink)
{
    for (qreal x : {8.0, 84.0})
        shape(p, rectPath(QRectF(x, 14, 8, 80)), ink.brown, ink);
    for (qreal y : {34.0, 62.0}) {
        // Both strands have the same ends but opposite control offsets, so they bow apart, meet
        // again at (50, y) and swap sides there. That gives the twisted look.
        const QPainterPath a = curve({12, y}, {36, y - 8}, {64, y + 8}, {88, y});
        const QPainterPath b = curve({12, y}, {36, y + 8}, {64, y - 8}, {88, y});
        line(p, a, ink, 0.8);
        line(p, b, ink, 0.8);
        for (qreal x : {28.0, 50.0, 72.0}) {
            line(p, segment({x - 5, y - 6}, {x + 5, y + 6}), ink, 0.8);
            line(p, segment({x - 5, y + 6}, {x + 5, y - 6}), ink, 0.8);
        }
    }
}

// The wings come before the robe, which covers their roots near x 40. The hair is a crescent whose
// ends rest on the head's left and right extremes, (40, 32) and (60, 32); at the middle it runs
// from y 21.5 down to 26, over the crown of the head at 22.
void angel(QPainter& p, const Ink& ink)
{
    QPainterPath wing;
    wing.moveTo(42, 46);
    wing.cubicTo(30, 30, 14, 22, 4, 18);
    wing.cubicTo(6, 40, 14, 60, 40, 70);
    wing.closeSubpath();
    shape(p, wing, ink.paper, ink);
    shape(p, mirrored(wing), ink.paper, ink);
    shape(p, polygon({{40, 42}, {60, 42}, {74, 94}, {26, 94}}), ink.paper.darker(106), ink);
    shape(p, circle({50, 32}, 10), ink.skin, ink);
    QPainterPath hair;
    hair.moveTo(40, 32);
    hair.cubicTo(40, 18, 60, 18, 60, 32);
    hair.cubicTo(56, 24, 44, 24, 40, 32);
    shape(p, hair, ink.blonde, ink);
    QPainterPath halo;
    halo.addEllipse(QPointF(50, 14), 12, 4);
    // The ellipse is stroked rather than filled, so the halo is an open ring.
    band(p, halo, 3, ink.gold, ink);
}

// The jets are painted before the stonework. The pool's surface is 40 wide to each side, matching
// the basin's rim from x 10 to 90, and the column comes after it because its foot at y 68 stands
// in the middle of the water.
void fountain(QPainter& p, const Ink& ink)
{
    const QColor water = ink.blue.lighter(130);
    band(p, curve({50, 44}, {50, 20}, {34, 14}, {26, 48}), 4, water, ink);
    band(p, curve({50, 44}, {50, 20}, {66, 14}, {74, 48}), 4, water, ink);
    band(p, segment({50, 46}, {50, 10}), 4, water, ink);
    shape(p, polygon({{10, 68}, {90, 68}, {78, 88}, {22, 88}}), ink.grey, ink);
    shape(p, ellipse({50, 68}, 40, 5), water, ink);
    shape(p, rectPath(QRectF(44, 50, 12, 18)), ink.grey, ink);
    shape(p, polygon({{28, 46}, {72, 46}, {64, 54}, {36, 54}}), ink.grey.lighter(115), ink);
    for (QPointF d : {QPointF(22, 58), QPointF(78, 58), QPointF(30, 62), QPointF(70, 62)})
        dot(p, d, 2, water);
}

// Everything on the wheel is placed from `hub`, but the legs' feet, the bench and the distaff are
// fixed points, so moving the hub alone shifts the wheel against its frame.
void spinningWheel(QPainter& p, const Ink& ink)
{
    const QPointF hub(60, 40);
    band(p, segment(hub, {42, 90}), 5, ink.brown, ink, Qt::FlatCap);
    band(p, segment(hub, {80, 90}), 5, ink.brown, ink, Qt::FlatCap);
    // The bench follows the legs so that it covers them where they pass behind it.
    shape(p, roundRect(QRectF(12, 80, 80, 9), 3), ink.brown, ink);
    // Four full diameters at steps of 45 degrees give eight spokes. They reach 26 from the hub,
    // and the rim, 5 wide about a radius of 27, covers everything from 24.5 outwards and so hides
    // their ends.
    for (int i = 0; i < 4; ++i)
        line(p, rotated(segment({hub.x() - 26, hub.y()}, {hub.x() + 26, hub.y()}), hub, i * 45.0), ink, 0.8);
    QPainterPath rim;
    rim.addEllipse(hub, 27, 27);
    band(p, rim, 5, ink.brown.lighter(120), ink);
    shape(p, circle(hub, 5), ink.gold, ink);
    band(p, segment({22, 80}, {22, 36}), 4, ink.brown, ink, Qt::FlatCap);
    shape(p, ellipse({22, 30}, 8, 12), ink.paper, ink); // the wool
    // The thread runs from the foot of the wool to the top of the rim, 27 above the hub; this 27
    // must match the rim's radius.
    line(p, segment({22, 36}, {hub.x(), hub.y() - 27}), ink, 0.5);
}

// The head is a circle of radius 26 joined with one nose on each side, so a single outline runs
// round both profiles. The beard's corners (26, 54) and (74, 54) lie exactly on that circle: 24
// across and 10 down from the centre give a distance of 26.
void janus(QPainter& p, const Ink& ink)
{
    shape(p, rectPath(QRectF(40, 68, 20, 24)), ink.skin, ink);
    QPainterPath head = circle({50, 44}, 26);
    head = head.united(polygon({{26, 40}, {16, 50}, {26, 54}})).united(polygon({{74, 40}, {84, 50}, {74, 54}}));
    shape(p, head.simplified(), ink.skin, ink);
    QPainterPath beard;
    beard.moveTo(26, 54);
    beard.cubicTo(30, 76, 70, 76, 74, 54);
    beard.cubicTo(64, 64, 36, 64, 26, 54);
    shape(p, beard, ink.grey, ink);
    // The dividing line spans the circle from top (18) to bottom (70) and follows the beard so
    // that it parts that too.
    line(p, segment({50, 18}, {50, 70}), ink, 0.6);
    dot(p, {32, 38}, 2.4, ink.line);
    dot(p, {68, 38}, 2.4, ink.line);
    QPainterPath wreath;
    wreath.moveTo(24, 34);
    wreath.cubicTo(28, 14, 72, 14, 76, 34);
    band(p, wreath, 6, ink.green, ink);
}

// The red leaf is turned about its own base, so its foot stays at (50, 86) beside the front leaf's
// while its tip swings aside.
void autumnLeaves(QPainter& p, const Ink& ink)
{
    const QColor orange = ink.gold.darker(108);
    const QPainterPath back = rotated(leaf({50, 86}, {50, 14}, 22), {50, 86}, -34);
    shape(p, back, ink.red.darker(110), ink);
    shape(p, leaf({52, 88}, {58, 10}, 26), orange, ink);
    line(p, segment({52, 88}, {57, 18}), ink, 0.6);
    for (qreal t : {0.3, 0.5, 0.7}) {
        // `t` is the share of the way from the front leaf's base at y 88 to its tip at y 10. For
        // 0.5 the side veins leave from (54.5, 49), close to the midrib drawn above.
        const QPointF on(52 + 5 * t, 88 - 78 * t);
        line(p, segment(on, on + QPointF(-12, -10)), ink, 0.5);
        line(p, segment(on, on + QPointF(12, -8)), ink, 0.5);
    }
    shape(p, rotated(leaf({80, 70}, {90, 52}, 8), {84, 62}, 20), ink.gold, ink);
}

// Even positions get tall reeds with a brown head, odd ones shorter bare stems: `top` is 20 for 0,
// 2 and 4 and 32 for 1 and 3.
void reeds(QPainter& p, const Ink& ink)
{
    shape(p, ellipse({50, 84}, 46, 10), ink.blue.lighter(120), ink);
    const qreal xs[] = {22, 36, 50, 64, 78};
    for (int i = 0; i < 5; ++i) {
        const qreal x = xs[i];
        const qreal top = 20 + (i % 2) * 12;
        band(p, curve({x, 86}, {x - 2, 60}, {x + 4, 40}, {x + 2, top}), 3.5, ink.green, ink);
        if (i % 2 == 0)
            shape(p, roundRect(QRectF(x - 2, top + 2, 8, 18), 4), ink.brown, ink);
    }
    shape(p, leaf({30, 86}, {8, 50}, 6), ink.green.darker(110), ink);
    shape(p, leaf({70, 86}, {94, 52}, 6), ink.green.darker(110), ink);
}

void snowdrops(QPainter& p, const Ink& ink)
{
    shape(p, ellipse({50, 88}, 44, 8), ink.paper, ink);
    shape(p, leaf({40, 88}, {30, 46}, 7), ink.green.darker(110), ink);
    shape(p, leaf({62, 88}, {72, 50}, 7), ink.green.darker(110), ink);
    // Each stem bends over at the top, and the flower hangs from it.
    const QPointF heads[] = {{24, 44}, {52, 30}, {80, 48}};
    for (QPointF h : heads) {
        band(p, curve({h.x() + 8, 88}, {h.x() + 8, 40}, {h.x() + 6, h.y() - 16}, {h.x(), h.y() - 12}), 3.5,
             ink.green, ink);
        for (qreal turn : {-28.0, 28.0})
            shape(p, rotated(ellipse({h.x(), h.y() + 4}, 5.5, 13), {h.x(), h.y() - 9}, turn), ink.paper, ink);
        shape(p, ellipse({h.x(), h.y() + 5}, 6, 14), ink.paper, ink);
        shape(p, ellipse({h.x(), h.y() - 10}, 4, 4), ink.green, ink);
    }
}

void palms(QPainter& p, const Ink& ink)
{
    shape(p, ellipse({50, 90}, 44, 7), sand(ink), ink);
    // `size` is the length of a frond and also scales the trunk, leaf width and nuts: 24 gives a
    // trunk 5.28 wide, 28 one of 6.16.
    const auto palm = [&](QPointF foot, QPointF crown, qreal size) {
        band(p, curve(foot, foot + QPointF(0, -20), crown + QPointF(-6, 20), crown), size * 0.22, ink.brown, ink,
             Qt::FlatCap);
        // The angles pair up about the vertical, -20 with 200, 20 with 160 and 60 with 120, which
        // keeps the crown symmetrical. Each frond is drawn level from the crown and then turned
        // about it.
        for (qreal degrees : {-20.0, 20.0, 60.0, 120.0, 160.0, 200.0})
            shape(p, rotated(leaf(crown, crown + QPointF(size, 0), size * 0.28), crown, degrees), ink.green, ink);
        dot(p, crown + QPointF(-2, 4), size * 0.08, ink.brown.darker(140));
        dot(p, crown + QPointF(3, 4), size * 0.08, ink.brown.darker(140));
    };
    palm({66, 90}, {72, 34}, 24);
    palm({34, 90}, {30, 24}, 28);
}

// Seven stalks fan out from a narrow foot: 3 apart at the bottom, 11 apart at the ears, with the
// outer ears lower. For i = 3 the stalk runs from (59, 94) to (83, 34).
void wheat(QPainter& p, const Ink& ink)
{
    for (int i = -3; i <= 3; ++i) {
        const QPointF foot(50 + i * 3, 94);
        const QPointF ear(50 + i * 11, 22 + std::abs(i) * 4);
        line(p, segment(foot, ear), ink, 0.8);
        // The grains lean with their stalk, 9 degrees for each step from the middle. Each pair
        // then opens by 25 degrees to either side, so at i = 3 the two are turned by 2 and 52
        // degrees.
        const qreal tilt = i * 9.0;
        for (int g = 0; g < 4; ++g) {
            const QPointF at = ear + QPointF(0, g * 6 - 4);
            shape(p, rotated(ellipse(at + QPointF(-3, 0), 3, 5), at, tilt - 25), ink.gold, ink);
            shape(p, rotated(ellipse(at + QPointF(3, 0), 3, 5), at, tilt + 25), ink.gold, ink);
        }
    }
    shape(p, roundRect(QRectF(38, 62, 24, 7), 3), ink.red, ink);
}

// Every point of a bird is an offset from `g`, so one more entry in `flock` adds a whole goose.
// Wings, body and head are painted in that order, because the body hides the inner wings and the
// head overlaps the body's upper end.
void geese(QPainter& p, const Ink& ink)
{
    const QPointF flock[] = {{50, 24}, {27, 46}, {73, 46}, {50, 66}};
    for (QPointF g : flock) {
        QPainterPath wings;
        wings.moveTo(g + QPointF(-22, -8));
        wings.quadTo(g + QPointF(-10, -12), g);
        wings.quadTo(g + QPointF(10, -12), g + QPointF(22, -8));
        wings.lineTo(g + QPointF(8, 4));
        wings.lineTo(g + QPointF(-8, 4));
        wings.closeSubpath();
        shape(p, wings, ink.grey, ink);
        shape(p, ellipse(g + QPointF(0, 1), 4.5, 10), ink.grey.darker(130), ink);
        shape(p, circle(g + QPointF(0, -10), 3.5), ink.dark, ink);
    }
    line(p, curve({6, 90}, {30, 82}, {70, 98}, {94, 88}), ink, 1.0);
}

// The land has its flat base at y 80, the middle of the sea's ellipse, so water shows in front of
// it. The crown comes after the trunk and covers its top.
void island(QPainter& p, const Ink& ink)
{
    shape(p, circle({80, 20}, 9), ink.gold, ink);
    shape(p, ellipse({50, 80}, 46, 12), ink.blue.lighter(120), ink);
    QPainterPath land;
    land.moveTo(16, 80);
    land.cubicTo(26, 54, 74, 54, 84, 80);
    land.closeSubpath();
    shape(p, land, sand(ink), ink);
    shape(p, rectPath(QRectF(46, 40, 8, 22)), ink.brown, ink);
    shape(p, circle({50, 34}, 14).united(circle({38, 42}, 9)).united(circle({62, 42}, 9)).simplified(), ink.green,
          ink);
    for (qreal x : {12.0, 30.0, 70.0})
        line(p, curve({x, 90}, {x + 4, 87}, {x + 8, 93}, {x + 12, 90}), ink, 0.6);
}

// The horn's mouth is the straight closing edge at x 66. The fruit is painted afterwards and
// partly across that edge, which makes it seem to spill out.
void cornucopia(QPainter& p, const Ink& ink)
{
    QPainterPath horn;
    horn.moveTo(66, 38);
    horn.cubicTo(40, 40, 18, 44, 10, 18);
    horn.cubicTo(6, 50, 28, 84, 66, 82);
    horn.closeSubpath();
    shape(p, horn, ink.gold, ink);
    for (qreal t : {0.35, 0.6})
        line(p, curve({66 - 40 * t, 40 - 2 * t}, {62 - 40 * t, 52}, {62 - 40 * t, 66}, {66 - 36 * t, 82 - 6 * t}),
             ink, 0.6);
    for (QPointF g : {QPointF(78, 78), QPointF(84, 84), QPointF(74, 86), QPointF(82, 92)})
        shape(p, circle(g, 4.5), ink.blue, ink);
    shape(p, circle({76, 48}, 11), ink.red, ink);
    shape(p, circle({88, 64}, 9), ink.green, ink);
    shape(p, ellipse({70, 66}, 8, 10), ink.gold.lighter(120), ink);
    shape(p, leaf({76, 38}, {88, 28}, 6), ink.green, ink);
}

} // namespace

// Returns true once the motif is painted. For a motif that belongs elsewhere it returns false and
// leaves the painter untouched, so the caller can tell that nothing was drawn. A new motif needs a
// function above and a case here; because of the `default`, compilers give no -Wswitch warning if
// the case is forgotten.
bool drawIsisMotif(QPainter& p, Motif motif, const Ink& ink)
{
    switch (motif) {
    case Motif::Rider: rider(p, ink); return true;
    case Motif::Caduceus: caduceus(p, ink); return true;
    case Motif::Sphinx: sphinx(p, ink); return true;
    case Motif::Squares: squares(p, ink); return true;
    case Motif::Rose: rose(p, ink); return true;
    case Motif::Flag: flag(p, ink); return true;
    case Motif::Volcano: volcano(p, ink); return true;
    case Motif::Snowflake: snowflake(p, ink); return true;
    case Motif::Pyramid: pyramid(p, ink); return true;
    case Motif::BarbedWire: barbedWire(p, ink); return true;
    case Motif::Angel: angel(p, ink); return true;
    case Motif::Fountain: fountain(p, ink); return true;
    case Motif::SpinningWheel: spinningWheel(p, ink); return true;
    case Motif::Janus: janus(p, ink); return true;
    case Motif::AutumnLeaves: autumnLeaves(p, ink); return true;
    case Motif::Reeds: reeds(p, ink); return true;
    case Motif::Snowdrops: snowdrops(p, ink); return true;
    case Motif::Palms: palms(p, ink); return true;
    case Motif::Wheat: wheat(p, ink); return true;
    case Motif::Geese: geese(p, ink); return true;
    case Motif::Island: island(p, ink); return true;
    case Motif::Cornucopia: cornucopia(p, ink); return true;
    default: return false;
    }
}

} // namespace cardgen
