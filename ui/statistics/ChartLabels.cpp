// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/statistics/ChartLabels.h"

#include <QAbstractAxis>
#include <QChart>
#include <QFontMetrics>
#include <QGraphicsItem>
#include <QPainter>
#include <QStaticText>

#include <algorithm>
#include <cmath>

namespace ui {

// One name, turned a quarter to the left about its top left corner, its
// layout kept from one paint to the next.
class ChartName : public QGraphicsItem {
public:
    ChartName(const QString& text, const QFont& font, const QBrush& brush, QGraphicsItem* parent)
        : QGraphicsItem(parent)
        , m_text(text)
        , m_font(font)
        , m_brush(brush)
    {
        m_text.setTextFormat(Qt::PlainText);
        m_text.setPerformanceHint(QStaticText::AggressiveCaching);
        m_text.prepare(QTransform().rotate(-90), m_font);
        m_size = m_text.size();
        setRotation(-90);
    }
    QString text() const { return m_text.text(); }
    QSizeF size() const { return m_size; }

    QRectF boundingRect() const override { return QRectF(QPointF(), m_size); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setFont(m_font);
        painter->setPen(QPen(m_brush, 0));
        painter->drawStaticText(QPointF(), m_text);
    }

private:
    QStaticText m_text;
    QFont m_font;
    QBrush m_brush;
    QSizeF m_size;
};

namespace {

// Between the plot area's bottom and a name.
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
    for (ChartName* name : std::as_const(m_shown))
        name->setVisible(false);
    m_shown.clear();
    int widest = 0;
    for (const QString& label : labels) {
        ChartName*& name = m_names[label];
        if (!name)
            name = new ChartName(label, m_font, m_brush, m_chart);
        name->setVisible(true);
        m_shown.append(name);
        // Turned upright, a name's width is the room it takes below the chart.
        widest = std::max(widest, int(std::ceil(name->size().width())));
    }
    if (reserved != m_reserved) { // measured once a deck
        m_reserved = reserved;
        m_reservedWidth = 0;
        const QFontMetricsF metrics(m_font);
        for (const QString& label : reserved)
            m_reservedWidth = std::max(m_reservedWidth, int(std::ceil(metrics.horizontalAdvance(label))));
        m_room = -1;
    }
    // The room only grows while the names it is kept for stay the same: a
    // name measured a pixel wider than its font says moves nothing twice.
    const int room = std::max({m_room, widest + 2 * Gap, m_reservedWidth + 2 * Gap});
    if (room != m_room) {
        m_room = room;
        QMargins margins = m_chart->margins();
        margins.setBottom(room);
        m_chart->setMargins(margins); // lays the chart out again, which places the names
    }
    place();
}

QStringList ChartLabels::labels() const
{
    QStringList texts;
    for (const ChartName* name : m_shown)
        texts.append(name->text());
    return texts;
}

void ChartLabels::place()
{
    const QRectF area = m_chart->plotArea();
    if (m_shown.isEmpty() || area.isEmpty())
        return;
    // A category axis spreads its categories evenly, each in the middle of its step.
    const qreal step = area.width() / qreal(m_shown.size());
    for (qsizetype i = 0; i < m_shown.size(); ++i) {
        ChartName* name = m_shown[i];
        // A name ends just under the axis and is centred on its category.
        const qreal x = area.left() + (qreal(i) + 0.5) * step - name->size().height() / 2;
        name->setPos(x, area.bottom() + Gap + name->size().width());
    }
}

} // namespace ui
