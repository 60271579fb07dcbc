// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/journal_pages.h"

#include "export/journal_row.h"
#include "export/page_frame.h"
#include "export/printed_page.h"

#include <QHash>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <array>

namespace exporting {

namespace {

// In points.
constexpr qreal HeaderHeight = 48;    // the title lines and the rule under them
constexpr qreal ColumnsHeight = 16;   // the column names
constexpr qreal FooterHeight = 18;    // the page number
// PictureHeight plus Padding above and below: 32 + 2 * 3 = 38. Change one and the others must
// follow, or pictures touch the line between rows.
constexpr qreal RowHeight = 38;
constexpr qreal PictureHeight = 32;
constexpr qreal Padding = 3;

// Widths in points; `card` is the width of one of the three card columns.
struct Columns {
    qreal date, deck, remark, card;
};

Columns columnsFor(qreal width)
{
    const qreal date = 56;
    const qreal deck = 82;
    const qreal card = 76;
    // The remark gets what the fixed columns leave: at a width of 523 it is 523 - 56 - 82 - 228 =
    // 157.
    return {date, deck, width - date - deck - 3 * card, card};
}

int rowsPerPage(qreal pageHeight)
{
    // A page of 770 points leaves 688 for rows, and 688 / 38 gives 18 whole ones. At least 1,
    // because journalPageCount divides by it.
    return std::max(1, int((pageHeight - HeaderHeight - ColumnsHeight - FooterHeight) / RowHeight));
}

qreal pageHeightInPoints(const QPagedPaintDevice& device)
{
    // Device units to points: a height of 14 000 at 1200 dpi is 840 points.
    return device.height() * 72.0 / device.logicalDpiY();
}

class PictureCache {
public:
    explicit PictureCache(const JournalPrint& print)
        : m_print(print)
    {
    }
    // One image per picture, so the PDF holds each picture once, however many rows show it.
    const QImage& at(int deck, int card)
    {
        // Unique while card numbers stay below 100: deck 2, card 7 is 207.
        const int key = deck * 100 + card;
        auto it = m_images.find(key);
        // A null image is kept as well, so a card without a picture is not asked for again on the
        // next row.
        if (it == m_images.end())
            it = m_images.insert(key, m_print.picture ? m_print.picture(deck, card) : QImage());
        return *it;
    }

private:
    // A reference, so the JournalPrint must outlive the cache.
    const JournalPrint& m_print;
    // An insert may move the images, so a reference from at() is good until the next call of at();
    // drawRow is done with one before it asks for the next.
    QHash<int, QImage> m_images;
};

void drawColumnNames(QPainter& painter, qreal y, const Columns& c)
{
    painter.setFont(PageFrame::font(9, true));
    qreal x = 0;
    const std::array<std::pair<qreal, QString>, 6> names = {{{c.date, QStringLiteral("Datum")},
                                                            {c.deck, QStringLiteral("Kaartspel")},
                                                            {c.remark, QStringLiteral("Opmerking")},
                                                            {c.card, QStringLiteral("Kaart 1")},
                                                            {c.card, QStringLiteral("Kaart 2")},
                                                            {c.card, QStringLiteral("Kaart 3")}}};
    for (const auto& [width, name] : names) {
        painter.drawText(QRectF(x + Padding, y, width - Padding, ColumnsHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         name);
        x += width;
    }
}

void drawRow(QPainter& painter, qreal y, qreal width, const Columns& c, const JournalRow& row, PictureCache& pictures)
{
    // Rows have a fixed height, so text that does not fit its cell is clipped instead of pushing
    // the row down.
    const auto cell = [&](qreal x, qreal w, const QString& text, int flags) {
        painter.drawText(QRectF(x + Padding, y + Padding, w - 2 * Padding, RowHeight - 2 * Padding),
                         flags | Qt::AlignTop | Qt::AlignLeft, text);
    };
    painter.setFont(PageFrame::font(9));
    cell(0, c.date, row.savedDate, Qt::TextSingleLine);
    cell(c.date, c.deck, row.deckName, Qt::TextWordWrap);
    // A line that does not parse is shown as it is, in the remark's place.
    cell(c.date + c.deck, c.remark, row.deckIndex < 0 ? row.line : row.remark, Qt::TextWrapAnywhere);
    qreal x = c.date + c.deck + c.remark;
    for (size_t i = 0; i < 3; ++i, x += c.card) {
        // A line that did not parse has 0 for its cards, so its deck index of -1 never reaches the
        // picture cache.
        if (row.cards[i] == 0)
            continue;
        const QImage& picture = pictures.at(row.deckIndex, row.cards[i]);
        qreal textLeft = x + Padding;
        if (!picture.isNull()) {
            // Keeps the picture's aspect: 200 by 320 pixels becomes 20 by 32 points. The name
            // starts to the right of it and gets the rest of the column.
            const qreal w = PictureHeight * picture.width() / picture.height();
            painter.drawImage(QRectF(x + Padding, y + Padding, w, PictureHeight), picture);
            textLeft += w + Padding;
        }
        painter.drawText(QRectF(textLeft, y + Padding, x + c.card - textLeft, RowHeight - 2 * Padding),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         QString::number(row.cards[i]) + QLatin1Char('\n') + row.cardNames[i]);
    }
    painter.setPen(QColor(0xC0, 0xC0, 0xC0));
    painter.drawLine(QPointF(0, y + RowHeight), QPointF(width, y + RowHeight));
    // Text is drawn with the pen too, so without this the next row and the page number would be
    // grey.
    painter.setPen(Qt::black);
}

} // namespace

int journalPageCount(const QPagedPaintDevice& device, qsizetype count)
{
    const int perPage = rowsPerPage(pageHeightInPoints(device));
    // Rounds up: 41 lines at 18 a page are (41 + 17) / 18 = 3 pages. No lines still give one page,
    // with its header and column names.
    return std::max(1, int((count + perPage - 1) / perPage));
}

bool drawJournal(QPainter& painter, QPagedPaintDevice& device, const JournalPrint& print,
                 const std::function<bool(int page, int pages)>& goOn)
{
    const int pages = journalPageCount(device, print.count);
    // Reckoned as in journalPageCount, so the rows drawn and the page total agree.
    const int perPage = rowsPerPage(pageHeightInPoints(device));
    const QString date = printedDateTime(print.when);
    PictureCache pictures(print);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int page = 1; page <= pages; ++page) {
        // Asked before newPage, so a cancel starts no further page.
        if (!goOn(page, pages))
            return false;
        // The painter is already on the first page when drawing begins.
        if (page > 1)
            device.newPage();
        const PageFrame frame(painter, device);
        const Columns columns = columnsFor(frame.width());
        qreal y = frame.drawTitle(print.programName, date, print.shown);
        drawColumnNames(painter, y, columns);
        y += ColumnsHeight;
        painter.drawLine(QPointF(0, y), QPointF(frame.width(), y));
        const qsizetype first = qsizetype(page - 1) * perPage;
        const qsizetype end = std::min<qsizetype>(print.count, first + perPage);
        for (qsizetype r = first; r < end; ++r, y += RowHeight)
            drawRow(painter, y, frame.width(), columns, journalRow(print.lineAt(r)), pictures);
        // On a page without rows the font is still the bold one of the column names.
        painter.setFont(PageFrame::font(9));
        painter.drawText(QRectF(0, frame.height() - FooterHeight, frame.width(), FooterHeight),
                         Qt::AlignRight | Qt::AlignBottom,
                         QStringLiteral("pagina %1 van %2").arg(page).arg(pages));
    }
    return true;
}

} // namespace exporting
