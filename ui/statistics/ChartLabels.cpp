// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/statistics/ChartLabels.h"

#include <QAbstractAxis>
#include <QChart>
#include <QFontMetrics>
#include <QGraphicsSimpleTextItem>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Between the plot area's bottom and a name: the axis line and its ticks.
constexpr int Gap = 6;

} // namespace

ChartLabels::ChartLabels(QChart* chart, QAbstractAxis* axis)
    : QObject(chart)
    , m_chart(chart)
    , m_font(axis->labelsFont())
    , m_brush(axis->labelsBrush())
{
    // Hidden whole: even with its labels hidden an axis still measures them on every change.
    axis->setVisible(false);
    connect(m_chart, &QChart::plotAreaChanged, this, &ChartLabels::place);
}

void ChartLabels::setLabels(const QStringList& labels, const QStringList& reserved)
{
    m_labels = labels;
    while (m_items.size() < labels.size()) {
        auto* item = new QGraphicsSimpleTextItem(m_chart);
        item->setFont(m_font);
        item->setBrush(m_brush);
        item->setRotation(-90);
        m_items.append(item);
    }
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        const bool shown = i < labels.size();
        if (shown && m_items[i]->text() != labels[i])
            m_items[i]->setText(labels[i]);
        m_items[i]->setVisible(shown);
    }
    const QFontMetrics metrics(m_font);
    if (reserved != m_reserved) { // measured once a deck
        m_reserved = reserved;
        m_reservedWidth = 0;
        for (const QString& label : reserved)
            m_reservedWidth = std::max(m_reservedWidth, metrics.horizontalAdvance(label));
    }
    int widest = m_reservedWidth;
    // A text item knows its own size: a quarter turn makes its width the room it takes.
    for (QGraphicsSimpleTextItem* item : std::as_const(m_items)) {
        if (item->isVisible())
            widest = std::max(widest, int(std::ceil(item->boundingRect().width())));
    }
    const int room = widest + 2 * Gap;
    if (room != m_room) {
        m_room = room;
        QMargins margins = m_chart->margins();
        margins.setBottom(room);
        m_chart->setMargins(margins); // lays the chart out again, which places the names
    }
    place();
}

void ChartLabels::place()
{
    const QRectF area = m_chart->plotArea();
    if (m_labels.isEmpty() || area.isEmpty())
        return;
    // A category axis spreads its categories evenly, each in the middle of its step.
    const qreal step = area.width() / qreal(m_labels.size());
    for (qsizetype i = 0; i < m_labels.size(); ++i) {
        QGraphicsSimpleTextItem* item = m_items[i];
        const QRectF box = item->boundingRect();
        // Turned a quarter to the left about its top left corner, a name ends
        // just under the axis and is centred on its category.
        const qreal x = area.left() + (qreal(i) + 0.5) * step - box.height() / 2;
        item->setPos(x, area.bottom() + Gap + box.width());
    }
}

} // namespace ui
