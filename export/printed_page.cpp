// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/printed_page.h"

#include "export/page_frame.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace exporting {

namespace {

// Room under the title and between the parts, in points.
constexpr qreal Gap = 10;
constexpr qreal BoardShare = 0.68; // of the page's height at most, the rest for the texts

// United ignores a null rectangle, so the start value adds no corner at 0,0; without cards the
// result stays null and drawBoard draws nothing.
QRectF boundsOf(const std::vector<PrintedCard>& cards)
{
    QRectF bounds;
    for (const PrintedCard& card : cards)
        bounds = bounds.united(card.place).united(card.captionPlace);
    return bounds;
}

// Fits the window's pixels into the area with one scale for both axes, centred across and kept at
// the top. Bounds of 800 by 600 in an area of 500 by 400 give min(0.625, 0.667) = 0.625, so the
// board is 500 by 375.
void drawBoard(QPainter& painter, const QRectF& area, const std::vector<PrintedCard>& cards)
{
    const QRectF bounds = boundsOf(cards);
    // Bounds without width or height would make the scale below divide by zero.
    if (bounds.isEmpty())
        return;
    const qreal scale = std::min(area.width() / bounds.width(), area.height() / bounds.height());
    painter.save();
    // The transform set last works first on a point: the bounds' corner moves to the origin, then
    // the scale applies, then the shift into the area.
    painter.translate(area.left() + (area.width() - bounds.width() * scale) / 2, area.top());
    painter.scale(scale, scale);
    painter.translate(-bounds.topLeft());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const PrintedCard& card : cards) {
        if (!card.picture.isNull())
            painter.drawImage(card.place, card.picture);
        QFont font = card.captionFont;
        font.setHintingPreference(QFont::PreferNoHinting);
        painter.setFont(font);
        painter.setPen(card.captionColour);
        // A caption may be wider than its label on paper's metrics: it keeps its centre.
        const QRectF place = card.captionPlace.adjusted(-40, 0, 40, 0);
        painter.drawText(place, card.captionAlignment | Qt::TextDontClip, card.caption);
    }
    // Brings back the scale in points, which the texts under the board rely on.
    painter.restore();
}

} // namespace

// Only the territory counts, not the language: es_MX gives Letter, es_ES gives A4.
QPageSize::PageSizeId paperOf(const QLocale& locale)
{
    switch (locale.territory()) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::CostaRica:
    case QLocale::Guatemala:
    case QLocale::Panama:
    case QLocale::PuertoRico:
    case QLocale::Venezuela:
    case QLocale::Philippines:
        return QPageSize::Letter;
    default:
        return QPageSize::A4;
    }
}

void setUpPage(QPagedPaintDevice& device, const QLocale& locale)
{
    device.setPageLayout(QPageLayout(QPageSize(paperOf(locale)), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                     QPageLayout::Millimeter));
}

// Month names stay Dutch whatever locale chose the paper.
QString printedDateTime(const QDateTime& when)
{
    return QLocale(QLocale::Dutch, QLocale::Netherlands).toString(when, QStringLiteral("d MMMM yyyy HH:mm"));
}

void drawReadingPage(QPainter& painter, const QPagedPaintDevice& device, const ReadingPage& page)
{
    const PageFrame frame(painter, device);
    qreal y = frame.drawTitle(page.programName, printedDateTime(page.when), page.deckName);

    // The share is taken of the whole height, title included. The texts start below this full area
    // even when the board fills less of it.
    const qreal boardHeight = frame.height() * BoardShare;
    const QRectF board(0, y + Gap, frame.width(), boardHeight);
    drawBoard(painter, board, page.cards);
    y = board.bottom() + Gap;

    QFont text = frame.font(11);
    painter.setPen(Qt::black);
    painter.setFont(text);
    const qreal lineHeight = frame.lineHeight(text);
    // Measures the wrapped text first, then draws it and moves y down by that height. An empty
    // line still takes one line height, so blank lines in the layout text stay visible.
    const auto line = [&](const QString& s, int flags = Qt::TextSingleLine) {
        const QRectF r = painter.boundingRect(QRectF(0, y, frame.width(), frame.height() - y), flags, s);
        painter.drawText(QRectF(0, y, frame.width(), r.height()), flags, s);
        y += std::max(r.height(), lineHeight);
    };
    if (!page.numberLine.isEmpty())
        line(page.numberLine);
    if (!page.remark.isEmpty())
        line(QStringLiteral("Opmerking: ") + page.remark, Qt::TextWordWrap);
    y += Gap / 2;
    painter.drawLine(QPointF(0, y), QPointF(frame.width(), y));
    y += Gap / 2;
    QStringList lines = page.layoutText.split(QLatin1Char('\r'));
    // The text ends in a CR, so "a\rb\r" splits into "a", "b" and an empty string; only such empty
    // ends go.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (const QString& l : lines)
        line(l.trimmed(), Qt::TextWordWrap);
}

} // namespace exporting
