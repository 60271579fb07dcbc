// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/cardgen/deck_looks.h"

#include "tools/cardgen/astro_glyph.h"
#include "tools/cardgen/motif.h"
#include "tools/cardgen/paint_helpers.h"
#include "tools/cardgen/seeded_random.h"
#include "tools/cardgen/text_fit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace cardgen {

namespace {

// Paints one whole card in the look of its deck. paintCardLook picks a painter by deck number, and
// that painter works from back to front: ground and frames, then number, motif and name, so a
// later step covers what lies under it. Positions are in the card's unscaled size, counted from
// the left and top edges or back from w and h. The painters share one QPainter and its current pen
// and brush, so a shape depends on the settings made just before it. For the motif, each one takes
// the common ink set and swaps in its own colours.
QColor rgb(unsigned value)
{
    // Takes 0xRRGGBB apart byte by byte: 0xC9A23F becomes 201, 162, 63. Alpha isn't read from the
    // number, so the colour is opaque; the stars, which need alpha, build their QColor directly.
    return QColor::fromRgb((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

Ink baseInk()
{
    // Returned by value, so a deck can change its copy without touching another deck's colours.
    // lineWidth isn't set here and keeps the default from Ink.
    Ink ink;
    ink.line = rgb(0x2A211C);
    ink.paper = rgb(0xFFFDF6);
    ink.gold = rgb(0xE3A92B);
    ink.red = rgb(0xC8372D);
    ink.green = rgb(0x4E9A3F);
    ink.blue = rgb(0x3A6FB8);
    ink.brown = rgb(0x8C5A2E);
    ink.grey = rgb(0x9BA3AB);
    ink.dark = rgb(0x2E3040);
    ink.skin = rgb(0xF4CDB0);
    ink.blonde = rgb(0xEDC45A);
    ink.brunette = rgb(0x6B4226);
    return ink;
}

void roundedFrame(QPainter& p, const QRectF& r, qreal radius, const QColor& color, qreal width)
{
    // Clears the brush so that only the outline is drawn, and leaves it cleared: a caller that
    // fills a shape next must set pen and brush again.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(color, width));
    // A pen is centred on its path, so the path moves in by half the width to keep the stroke
    // inside r. With width 3 the path lies 1.5 in and the stroke covers 0 to 3.
    p.drawRoundedRect(r.adjusted(width / 2, width / 2, -width / 2, -width / 2), radius, radius);
}

TextRule nameRule(std::vector<Face> faces, int maxPx, int minPx)
{
    return {std::move(faces), maxPx, minPx, true};
}

TextRule numberRule(Face face, int px)
{
    // The lower size follows from the upper one: 13 gives 10. Unlike names, numbers get a single
    // face.
    return {{face}, px, px - 3, false};
}

// The classic deck: cream card, red and gold frame, a sky vignette.
void lenormand(QPainter& p, const CardContent& c, qreal w, qreal h)
{
    const QColor red = rgb(0x7A1E1E), gold = rgb(0xC9A23F), cream = rgb(0xF7EFD9);
    p.fillRect(QRectF(0, 0, w, h), rgb(0x3B2A20));
    p.setPen(Qt::NoPen);
    p.setBrush(cream);
    // The corners outside this rounding keep the brown laid down before it.
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 5, 5);
    roundedFrame(p, QRectF(0, 0, w, h), 5, red, 3);
    roundedFrame(p, QRectF(4.5, 4.5, w - 9, h - 9), 3, gold, 1);

    // The inset must hold a value here, since dereferencing an empty optional is undefined. Of the
    // deck painters, only this one and mystic read it.
    drawInsetCard(p, *c.inset, QRectF(8, 8, 17, 24), red);
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawEllipse(QPointF(w - 17, 18), 10, 10);
    // The box is the square around the disc: centre w - 17, 18 and radius 10 give w - 27 to w - 7
    // across and 8 to 28 down. Move both together.
    drawText(p, c.number, QRectF(w - 27, 8, 20, 20), numberRule(Face::SerifBold, 13), cream);

    const QRectF oval(11, 34, w - 22, 72);
    QLinearGradient sky(oval.topLeft(), oval.bottomLeft());
    sky.setColorAt(0, rgb(0xDCEAF4));
    sky.setColorAt(1, rgb(0xF6F1E2));
    p.setBrush(sky);
    p.setPen(QPen(gold, 1.2));
    p.drawEllipse(oval);
    Ink ink = baseInk();
    // The oval runs from 34 to 106, so its middle is 70, the height the motif is centred on.
    drawMotif(p, motifFor(c.deck, c.card), QRectF(w / 2 - 26, 70 - 26, 52, 52), ink);

    const QRectF ribbon(6, h - 37, w - 12, 29);
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawRoundedRect(ribbon, 3, 3);
    drawText(p, c.name, ribbon.adjusted(3, 1, -3, -1), nameRule({Face::SerifBold, Face::NarrowBold}, 14, 9), cream);
}

// The mystic deck: night sky, gold lines, the astrological sign at the top.
void mystic(QPainter& p, const CardContent& c, qreal w, qreal h)
{
    const QColor gold = rgb(0xD9B548), paleGold = rgb(0xF3DD8A);
    QLinearGradient night(0, 0, 0, h);
    night.setColorAt(0, rgb(0x131A46));
    night.setColorAt(1, rgb(0x2D1652));
    p.fillRect(QRectF(0, 0, w, h), night);
    const QPointF centre(w / 2, 70);
    // Stars only where they cannot touch a letter or the moon.
    const QRectF busy[] = {QRectF(5, 5, w - 10, 30), QRectF(5, h - 42, w - 10, 37)};
    // The seed is the image id, which ties the star pattern to the card and not to the clock.
    SeededRandom random(static_cast<std::uint64_t>(c.imageId));
    // Sixty tries, not sixty stars: a point that falls in a busy area is dropped and not drawn
    // again elsewhere.
    for (int i = 0; i < 60; ++i) {
        const QPointF at(random.between(6, w - 6), random.between(6, h - 6));
        // Radius and alpha are drawn before the test below, so a dropped star uses up as many
        // random numbers as a kept one. Changing the busy areas therefore doesn't shift the
        // remaining stars.
        const qreal radius = random.between(0.35, 0.9);
        const int alpha = static_cast<int>(random.between(110, 230));
        const QPointF off = at - centre;
        // Compares squared distances, which needs no root. The moon reaches 31.8 with half its
        // outline and a star at most 0.9, so a limit of 35 leaves a gap of over 2. The two boxes
        // span the full range of x, so stars are left only in the band between them.
        if (std::any_of(std::begin(busy), std::end(busy), [&](const QRectF& r) { return r.contains(at); })
            || off.x() * off.x() + off.y() * off.y() < 35.0 * 35.0)
            continue;
        dot(p, at, radius, QColor(0xFF, 0xF4, 0xC8, alpha));
    }
    roundedFrame(p, QRectF(0, 0, w, h), 6, gold, 2);
    roundedFrame(p, QRectF(4, 4, w - 8, h - 8), 4, gold.darker(130), 1);

    drawInsetCard(p, *c.inset, QRectF(8, 8, 17, 24), gold);
    drawText(p, c.number, QRectF(w - 28, 9, 20, 20), numberRule(Face::SerifBold, 14), paleGold);
    drawAstroMedallion(p, astroSign(c.mysticHint), QRectF(w / 2 - 12, 8, 24, 24), rgb(0x2A2466), gold, paleGold);

    // Centre and radius match the ellipse below, so the darker end colour falls exactly on the
    // moon's edge.
    QRadialGradient moon(centre, 31);
    moon.setColorAt(0, rgb(0xFBF4DC));
    moon.setColorAt(1, rgb(0xE0CE9C));
    p.setBrush(moon);
    p.setPen(QPen(gold, 1.6));
    p.drawEllipse(centre, 31, 31);
    Ink ink = baseInk();
    ink.line = rgb(0x2A1E4A);
    ink.blue = rgb(0x5058B8);
    ink.red = rgb(0xB8324A);
    drawMotif(p, motifFor(c.deck, c.card), QRectF(centre.x() - 22, centre.y() - 22, 44, 44), ink);

    drawText(p, c.name, QRectF(7, h - 40, w - 14, 32), nameRule({Face::SerifBold, Face::NarrowBold}, 15, 9),
             paleGold);
}

// The ISIS tarot: papyrus, lapis and gold, Egyptian bands, an ankh each side of the number.
void isis(QPainter& p, const CardContent& c, qreal w, qreal h)
{
    const QColor lapis = rgb(0x1E3A8A), turquoise = rgb(0x2BA39C), gold = rgb(0xD9A520), ochre = rgb(0xB5482A);
    QLinearGradient papyrus(0, 0, w, h);
    papyrus.setColorAt(0, rgb(0xF1E4BC));
    papyrus.setColorAt(1, rgb(0xE4D19E));
    p.fillRect(QRectF(0, 0, w, h), papyrus);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(lapis, 3));
    p.drawRect(QRectF(1.5, 1.5, w - 3, h - 3));
    p.setPen(QPen(turquoise, 1));
    p.drawRect(QRectF(4.5, 4.5, w - 9, h - 9));

    const QColor blocks[] = {lapis, gold, turquoise, gold, ochre, gold};
    for (qreal y : {6.0, h - 11.0}) {
        int i = 0;
        // Blocks are 4 wide and the six colours repeat every 24. The last block is cut at w - 6:
        // at a width of 101 it starts at 94 and is 1 wide. The counter restarts for each band, so
        // top and bottom show the same sequence.
        for (qreal x = 6; x < w - 6; x += 4, ++i) {
            p.fillRect(QRectF(x, y, std::min<qreal>(4, w - 6 - x), 5), blocks[i % 6]);
        }
    }

    const QRectF cartouche(w / 2 - 15, 14, 30, 15);
    p.setPen(QPen(gold.darker(115), 1.2));
    p.setBrush(rgb(0xFBF3DA));
    // A radius of 7.5 is half the height of 15, which turns both ends into half circles.
    p.drawRoundedRect(cartouche, 7.5, 7.5);
    drawText(p, c.number, cartouche.adjusted(1, 0, -1, 0), numberRule(Face::SerifBold, 13), lapis);
    Ink ink = baseInk();
    ink.line = lapis.darker(140);
    ink.gold = gold;
    ink.blue = lapis.lighter(130);
    ink.red = ochre;
    ink.green = turquoise.darker(110);
    // The boxes are 12 wide, so starting 15 left of the cartouche and 3 right of it leaves the
    // same gap of 3 on both sides.
    for (qreal x : {cartouche.left() - 15, cartouche.right() + 3})
        drawMotif(p, Motif::Ankh, QRectF(x, 14, 12, 15), ink);

    drawText(p, c.tarotName, QRectF(7, 30, w - 14, 28), nameRule({Face::SerifBoldItalic, Face::NarrowBold}, 13, 9),
             ochre.darker(120));

    drawMotif(p, motifFor(c.deck, c.card), QRectF(w / 2 - 25, 57, 50, 48), ink);

    drawText(p, c.name, QRectF(7, h - 37, w - 14, 24), nameRule({Face::SerifBold, Face::NarrowBold}, 14, 9), lapis);
}

// Kipper: sage paper, a dark green frame with rounded corners, a green name banner.
void kipper(QPainter& p, const CardContent& c, qreal w, qreal h)
{
    const QColor green = rgb(0x2F5D3A), sage = rgb(0xE6EFD8);
    p.fillRect(QRectF(0, 0, w, h), green);
    p.setPen(Qt::NoPen);
    p.setBrush(sage);
    // The inset sheet leaves the green ground showing as a border 4 wide.
    p.drawRoundedRect(QRectF(4, 4, w - 8, h - 8), 6, 6);
    roundedFrame(p, QRectF(6, 6, w - 12, h - 12), 5, rgb(0xFFFFFF), 1);

    p.setBrush(green);
    p.setPen(QPen(rgb(0xFFFFFF), 1));
    p.drawEllipse(QPointF(w / 2, 17), 10, 10);
    drawText(p, c.number, QRectF(w / 2 - 9, 8, 18, 18), numberRule(Face::SansBold, 12), rgb(0xFFFFFF));

    const QRectF panel(10, 30, w - 20, 72);
    p.setBrush(rgb(0xFFFFFF));
    p.setPen(QPen(green.lighter(150), 1));
    p.drawRoundedRect(panel, 6, 6);
    Ink ink = baseInk();
    ink.line = rgb(0x1F3322);
    ink.green = rgb(0x3F8A3A);
    drawMotif(p, motifFor(c.deck, c.card), QRectF(w / 2 - 28, panel.center().y() - 28, 56, 56), ink);

    const QRectF banner(6, h - 39, w - 12, 31);
    p.setPen(Qt::NoPen);
    p.setBrush(green);
    p.drawRoundedRect(banner, 4, 4);
    drawText(p, c.name, banner.adjusted(2, 1, -2, -1), nameRule({Face::NarrowBold}, 15, 9), rgb(0xFFFFFF));
}

// Zigeuner: burgundy with a chain of gold diamonds and an arched cream window.
void zigeuner(QPainter& p, const CardContent& c, qreal w, qreal h)
{
    const QColor wine = rgb(0x6E1423), gold = rgb(0xE9B949), cream = rgb(0xFBF1DC);
    p.fillRect(QRectF(0, 0, w, h), wine);
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    // Uses whatever pen and brush are current, so the gold brush without a pen must still be in
    // force at each call, including the two calls after the number is drawn.
    const auto diamond = [&](QPointF at, qreal r) {
        p.drawPath(polygon({{at.x(), at.y() - r}, {at.x() + r, at.y()}, {at.x(), at.y() + r}, {at.x() - r, at.y()}}));
    };
    // Centres lie 8 apart and the tips reach 2.2, leaving 3.6 between neighbours. The side columns
    // start at 12, below the top row, so the two chains don't overlap at the top corners.
    for (qreal x = 7; x <= w - 6; x += 8) {
        diamond({x, 4}, 2.2);
        diamond({x, h - 4}, 2.2);
    }
    for (qreal y = 12; y <= h - 10; y += 8) {
        diamond({4, y}, 2.2);
        diamond({w - 4, y}, 2.2);
    }

    drawText(p, c.number, QRectF(w / 2 - 14, 8, 28, 17), numberRule(Face::SerifBold, 15), gold);
    diamond({w / 2 - 20, 16.5}, 3);
    diamond({w / 2 + 20, 16.5}, 3);

    QPainterPath window;
    const QRectF wr(11, 27, w - 22, 79);
    window.moveTo(wr.left(), wr.bottom());
    window.lineTo(wr.left(), wr.top() + wr.width() / 2);
    // The arc's square is as wide as the window, so its left middle point is where the line before
    // it ended. It starts there, at 180 degrees, and the negative sweep runs clockwise over the
    // top to the right side; a positive one would bulge downwards.
    window.arcTo(QRectF(wr.left(), wr.top(), wr.width(), wr.width()), 180, -180);
    window.lineTo(wr.right(), wr.bottom());
    window.closeSubpath();
    p.setBrush(cream);
    p.setPen(QPen(gold, 1.6));
    p.drawPath(window);
    Ink ink = baseInk();
    ink.line = rgb(0x3A1A10);
    ink.red = rgb(0xB0302A);
    ink.gold = rgb(0xE8A630);
    drawMotif(p, motifFor(c.deck, c.card), QRectF(w / 2 - 29, 42, 58, 58), ink);

    drawText(p, c.name, QRectF(7, h - 37, w - 14, 29), nameRule({Face::SerifBold, Face::NarrowBold}, 15, 9), gold);
}

// Lady Lorelei: lavender to rose, a purple rounded frame, the motif in a cameo.
void lorelei(QPainter& p, const CardContent& c, qreal w, qreal h)
{
    const QColor purple = rgb(0x6B3FA0), rose = rgb(0xD4779F);
    QLinearGradient wash(0, 0, 0, h);
    wash.setColorAt(0, rgb(0xEDE2F7));
    wash.setColorAt(1, rgb(0xFADDEA));
    p.fillRect(QRectF(0, 0, w, h), purple);
    p.setPen(Qt::NoPen);
    p.setBrush(wash);
    p.drawRoundedRect(QRectF(3, 3, w - 6, h - 6), 9, 9);
    roundedFrame(p, QRectF(6, 6, w - 12, h - 12), 7, rose, 1);
    for (QPointF corner : {QPointF(11, 11), QPointF(w - 11, 11), QPointF(11, h - 11), QPointF(w - 11, h - 11)})
        for (int i = 0; i < 4; ++i)
            dot(p, corner + QPointF(i % 2 ? 0 : (i ? 2.2 : -2.2), i % 2 ? (i == 1 ? -2.2 : 2.2) : 0), 1.5, rose);

    drawText(p, c.number, QRectF(w / 2 - 14, 7, 28, 18), numberRule(Face::SerifBoldItalic, 15), purple);
    p.setPen(QPen(rose, 1));
    p.drawLine(QPointF(18, 16), QPointF(w / 2 - 13, 16));
    p.drawLine(QPointF(w / 2 + 13, 16), QPointF(w - 18, 16));

    const QRectF cameo(12, 27, w - 24, 78);
    p.setBrush(rgb(0xFFFFFF));
    p.setPen(QPen(purple, 1.4));
    p.drawEllipse(cameo);
    Ink ink = baseInk();
    ink.line = rgb(0x3F2456);
    ink.red = rgb(0xD0456E);
    ink.blue = rgb(0x6F7FD0);
    ink.green = rgb(0x5FA05A);
    drawMotif(p, motifFor(c.deck, c.card), QRectF(w / 2 - 26, cameo.center().y() - 26, 52, 52), ink);

    drawText(p, c.name, QRectF(8, h - 38, w - 16, 29), nameRule({Face::SerifBoldItalic, Face::NarrowBold}, 15, 9),
             purple.darker(120));
}

// Petit Cartomancien: white card, French blue frame with a red line, square picture frame.
void petit(QPainter& p, const CardContent& c, qreal w, qreal h)
{
    const QColor blue = rgb(0x1F3D99), red = rgb(0xC8102E);
    p.fillRect(QRectF(0, 0, w, h), rgb(0xFCFCFA));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(blue, 3));
    p.drawRect(QRectF(1.5, 1.5, w - 3, h - 3));
    p.setPen(QPen(red, 1));
    p.drawRect(QRectF(5.5, 5.5, w - 11, h - 11));

    const QRectF tag(9, 9, 22, 16);
    p.fillRect(tag, blue);
    drawText(p, c.number, tag, numberRule(Face::TahomaBold, 12), rgb(0xFFFFFF));
    for (int i = 0; i < 3; ++i)
        dot(p, QPointF(w - 28 + i * 8, 17), 2.2, i == 1 ? red : blue);

    const QRectF frame(10, 30, w - 20, 72);
    p.setBrush(rgb(0xE9EEF8));
    p.setPen(QPen(blue, 1.2));
    p.drawRect(frame);
    Ink ink = baseInk();
    ink.line = rgb(0x1B2540);
    ink.blue = rgb(0x2F56B0);
    ink.red = red;
    drawMotif(p, motifFor(c.deck, c.card), QRectF(w / 2 - 28, frame.center().y() - 28, 56, 56), ink);

    p.setPen(QPen(red, 1));
    p.drawLine(QPointF(16, h - 39), QPointF(w - 16, h - 39));
    drawText(p, c.name, QRectF(8, h - 37, w - 16, 29), nameRule({Face::TahomaBold, Face::NarrowBold}, 13, 9), blue);
}

} // namespace

void paintCardLook(QPainter& p, const CardContent& card, QSize size)
{
    // Taken as qreal so that halves survive: a width of 101 has its middle at 50.5, where integer
    // division would give 50.
    const qreal w = size.width(), h = size.height();
    // These numbers must agree with the switch in motifFor, which chooses the motif for the same
    // deck; a new deck needs a case in both.
    switch (card.deck) {
    case 0:
        return lenormand(p, card, w, h);
    case 1:
        return mystic(p, card, w, h);
    case 2:
        return isis(p, card, w, h);
    case 3:
        return kipper(p, card, w, h);
    case 4:
        return zigeuner(p, card, w, h);
    case 5:
        return lorelei(p, card, w, h);
    case 6:
        return petit(p, card, w, h);
    default:
        // Thrown before anything is painted.
        throw std::out_of_range("deck");
    }
}

} // namespace cardgen
