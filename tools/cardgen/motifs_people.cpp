// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/cardgen/motif.h"
#include "tools/cardgen/paint_helpers.h"

#include <QPainter>

namespace cardgen {

namespace {

// Paints the people motifs as layers of simple shapes on a square of about 100 by 100 units.
// drawPeopleMotif turns a motif into a Look, or into plain colours for a child, and hands it to
// bust or child; pairs of figures go through scaled, which places smaller copies. Later shapes
// cover earlier ones, so the order of calls decides what stays visible. The paint helpers leave
// their pen and brush on the painter, so code that draws directly has to set what it needs first.
enum class Build { Man, Woman, Boy, Girl };

// An aggregate filled by position, so a veiled look must spell out frown as false. Swapping frown
// and veil would still compile, but the widow would then frown and lose her veil.
struct Look {
    Build build;
    QColor hair;
    QColor clothes;
    bool frown = false;
    bool veil = false;
    // Read only when veil is true; the default is an invalid colour.
    QColor veilColor{};
};

// Brows and mouth are placed relative to y, the height of the eyes. The control point bends the
// mouth: with y = 39 a smile runs from 50 down towards 55, a frown from 54 up towards 49.
void eyes(QPainter& p, const Ink& ink, qreal y, bool frown)
{
    dot(p, {43, y}, 2.2, ink.line);
    dot(p, {57, y}, 2.2, ink.line);
    QPainterPath mouth;
    if (frown) {
        mouth.moveTo(44, y + 15);
        mouth.quadTo(50, y + 10, 56, y + 15);
        p.setPen(QPen(ink.line, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(38, y - 7), QPointF(47, y - 4));
        p.drawLine(QPointF(62, y - 7), QPointF(53, y - 4));
    } else {
        mouth.moveTo(44, y + 11);
        mouth.quadTo(50, y + 16, 56, y + 11);
    }
    // The dots left a solid brush behind, and drawPath would fill the open mouth curve with it.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink.red.darker(110), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(mouth);
}

// Head and shoulders, facing us.
void bust(QPainter& p, const Ink& ink, const Look& look)
{
    const bool female = look.build == Build::Woman || look.build == Build::Girl;
    const bool young = look.build == Build::Boy || look.build == Build::Girl;
    // A child's head sits lower and is a little larger, above narrower shoulders. Veil, hair and
    // face follow headY, while the collars stay at a fixed height near y = 64.
    const qreal headY = young ? 42 : 38;
    const qreal headR = young ? 18 : 17;

    // The backmost layer: it shows only where it sticks out past hair, head and body.
    if (look.veil) {
        QPainterPath veil;
        veil.moveTo(50, headY - 30);
        veil.cubicTo(16, headY - 28, 14, headY + 20, 8, 94);
        veil.lineTo(92, 94);
        veil.cubicTo(86, headY + 20, 84, headY - 28, 50, headY - 30);
        shape(p, veil, look.veilColor, ink);
    }
    if (female) {
        QPainterPath hair;
        hair.moveTo(50, headY - 24);
        hair.cubicTo(22, headY - 24, 28, headY + 10, 24, headY + (young ? 22 : 34));
        hair.lineTo(76, headY + (young ? 22 : 34));
        hair.cubicTo(72, headY + 10, 78, headY - 24, 50, headY - 24);
        shape(p, hair, look.hair, ink);
    }
    QPainterPath body;
    const qreal shoulder = young ? 20 : 16;
    body.moveTo(shoulder - 2, 97);
    body.cubicTo(shoulder, 72, 32, 64, 50, 64);
    body.cubicTo(68, 64, 100 - shoulder, 72, 102 - shoulder, 97);
    body.closeSubpath();
    // Clothes and head come later and cover the ends of the neck. A child's neck runs from 52 to
    // 68 but shows only between the chin at 62 and the clothes at 64.
    shape(p, rectPath(QRectF(44, headY + 10, 12, 16)), ink.skin, ink);
    shape(p, body, look.clothes, ink);
    if (look.build == Build::Man) {
        shape(p, polygon({{40, 64}, {60, 64}, {50, 78}}), ink.paper, ink);
        shape(p, polygon({{48, 68}, {52, 68}, {55, 86}, {50, 92}, {45, 86}}), ink.red, ink);
    } else if (female) {
        QPainterPath neckline;
        neckline.moveTo(40, 64.5);
        neckline.quadTo(50, 78, 60, 64.5);
        neckline.closeSubpath();
        shape(p, neckline, ink.skin, ink);
        // The beads hang in an arc, at heights 67.5, 70, 71, 70 and 67.5. Comparing x with ==
        // works because these literals are exact in binary.
        if (!young)
            for (qreal x : {42.0, 46.0, 50.0, 54.0, 58.0})
                dot(p, {x, 67.0 + (x == 50.0 ? 4.0 : (x == 46.0 || x == 54.0) ? 3.0 : 0.5)}, 1.6, ink.gold);
    } else {
        shape(p, polygon({{40, 64}, {50, 72}, {60, 64}}), ink.paper, ink);
    }
    shape(p, ellipse({50, headY}, headR - 1, headR + 2), ink.skin, ink);
    // The first curve arches over the skull and the next one runs back as the hairline. The ends
    // lie just outside the head, so the cap must follow it to cover its edge.
    QPainterPath cap;
    cap.moveTo(50 - headR - 1.5, headY + 2);
    cap.cubicTo(50 - headR - 2, headY - headR - 12, 50 + headR + 2, headY - headR - 12, 50 + headR + 1.5, headY + 2);
    if (female)
        cap.cubicTo(58, headY - 8, 40, headY - 14, 50 - headR - 1.5, headY + 2);
    else
        cap.cubicTo(56, headY - 10, 44, headY - 10, 50 - headR - 1.5, headY + 2);
    shape(p, cap, look.hair, ink);
    eyes(p, ink, headY + 1, look.frown);
    if (look.build == Build::Girl) {
        shape(p, polygon({{66, headY - 18}, {80, headY - 26}, {80, headY - 10}}), ink.red, ink);
        shape(p, polygon({{66, headY - 18}, {56, headY - 30}, {54, headY - 14}}), ink.red, ink);
    }
    // Painted after the cap so the circles lie on the hair. For a woman 38 - 17 - 3 = 18, which
    // puts the outer ones at y = 20 and the middle one at 16.
    if (look.veil)
        for (qreal x : {38.0, 50.0, 62.0})
            shape(p, circle({x, headY - headR - 3 + (x == 50.0 ? -2 : 2)}, 4), ink.paper, ink);
}

// A small standing child, arms out.
void child(QPainter& p, const Ink& ink, const QColor& dress, const QColor& hair)
{
    // This pen serves all four limbs, so they must precede the first dot, which switches the pen
    // off. The dress then hides the tops of the legs.
    p.setPen(QPen(ink.line, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(42, 80), QPointF(40, 96));
    p.drawLine(QPointF(58, 80), QPointF(60, 96));
    p.drawLine(QPointF(36, 50), QPointF(18, 40));
    p.drawLine(QPointF(64, 50), QPointF(82, 40));
    dot(p, {17, 39}, 4.5, ink.skin);
    dot(p, {83, 39}, 4.5, ink.skin);
    shape(p, polygon({{50, 42}, {74, 84}, {26, 84}}), dress, ink);
    shape(p, circle({50, 28}, 16), ink.skin, ink);
    QPainterPath tuft;
    tuft.moveTo(34, 26);
    tuft.cubicTo(34, 8, 66, 8, 66, 26);
    tuft.cubicTo(58, 16, 44, 16, 34, 26);
    shape(p, tuft, hair, ink);
    dot(p, {44, 29}, 2, ink.line);
    dot(p, {56, 29}, 2, ink.line);
    QPainterPath smile;
    smile.moveTo(45, 35);
    smile.quadTo(50, 39, 55, 35);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink.red, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(smile);
}

// Points are scaled first and then moved, so dx and dy are in unscaled units: x = 50 with dx = 34
// and s = 0.74 lands at 71. Line widths shrink along with the figure, and restore also drops the
// pen and brush that draw leaves behind.
void scaled(QPainter& p, qreal dx, qreal dy, qreal s, auto&& draw)
{
    p.save();
    p.translate(dx, dy);
    p.scale(s, s);
    draw();
    p.restore();
}

} // namespace

// Returns false, with nothing painted, for a motif that has no case here.
bool drawPeopleMotif(QPainter& p, Motif motif, const Ink& ink)
{
    const Look man{Build::Man, ink.brunette, ink.dark};
    const Look woman{Build::Woman, ink.brunette.darker(120), ink.red};
    switch (motif) {
    case Motif::Man:
        bust(p, ink, man);
        return true;
    case Motif::Woman:
        bust(p, ink, woman);
        return true;
    case Motif::BlondeWoman:
        bust(p, ink, {Build::Woman, ink.blonde, ink.blue.lighter(120)});
        return true;
    case Motif::BrownWoman:
        bust(p, ink, {Build::Woman, ink.brunette, ink.green});
        return true;
    case Motif::AngryWoman:
        bust(p, ink, {Build::Woman, ink.dark, ink.red.darker(115), true});
        return true;
    case Motif::Widow:
        bust(p, ink, {Build::Woman, ink.dark, ink.dark, false, true, ink.dark.lighter(140)});
        return true;
    case Motif::Bride:
        bust(p, ink, {Build::Woman, ink.blonde, ink.paper, false, true, ink.paper.darker(104)});
        return true;
    case Motif::BlondeBoy:
        bust(p, ink, {Build::Boy, ink.blonde, ink.blue});
        return true;
    case Motif::BrownBoy:
        bust(p, ink, {Build::Boy, ink.brunette, ink.brown});
        return true;
    case Motif::BlondeGirl:
        bust(p, ink, {Build::Girl, ink.blonde, ink.red.lighter(130)});
        return true;
    case Motif::BrownGirl:
        bust(p, ink, {Build::Girl, ink.brunette, ink.gold});
        return true;
    case Motif::Child:
        child(p, ink, ink.blue.lighter(125), ink.blonde);
        return true;
    case Motif::Children:
        scaled(p, -4, 24, 0.72, [&] { child(p, ink, ink.red.lighter(125), ink.brunette); });
        scaled(p, 32, 6, 0.72, [&] { child(p, ink, ink.blue.lighter(125), ink.blonde); });
        return true;
    case Motif::Couple:
        // The woman goes first so that the man, centred at -6 + 0.80 * 50 = 34, overlaps her.
        scaled(p, 34, 22, 0.74, [&] { bust(p, ink, woman); });
        scaled(p, -6, 14, 0.80, [&] { bust(p, ink, man); });
        return true;
    case Motif::Hand: {
        // Fingers are 10 wide at a step of 11, with tops at 24, 14, 14 and 30. They all end below
        // y = 50, where the palm, painted last, covers them.
        for (int i = 0; i < 4; ++i) {
            const qreal x = 33.0 + i * 11.0;
            const qreal top = i == 0 || i == 3 ? 24.0 : 14.0;
            shape(p, roundRect(QRectF(x, top + (i == 3 ? 6 : 0), 10, 50), 5), ink.skin, ink);
        }
        shape(p, rotated(roundRect(QRectF(16, 48, 11, 34), 5.5), {22, 80}, -35), ink.skin, ink);
        shape(p, roundRect(QRectF(30, 50, 48, 44), 14), ink.skin, ink);
        return true;
    }
    default:
        return false;
    }
}

} // namespace cardgen
