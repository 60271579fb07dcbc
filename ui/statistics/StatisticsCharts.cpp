// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/statistics/StatisticsCharts.h"

#include "catalogue/counts.h"
#include "ui/Theme.h"
#include "ui/statistics/ChartLabels.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QImage>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QStackedBarSeries>
#include <QSvgGenerator>
#include <QValueAxis>

#include <algorithm>

namespace ui {

namespace {

QFont chartFont(int pixels, bool bold = false)
{
    return PixelFont(QStringLiteral("Tahoma"), pixels, bold);
}

QChart* makeChart(const QString& title)
{
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setTitleFont(chartFont(13, true));
    chart->setTitleBrush(Purple);
    chart->setBackgroundBrush(Qt::white);
    chart->setPlotAreaBackgroundBrush(QColor(250, 246, 250));
    chart->setPlotAreaBackgroundVisible(true);
    chart->setMargins(QMargins(4, 4, 4, 4));
    // The names under the categories take the room at the bottom.
    chart->legend()->setAlignment(Qt::AlignTop);
    chart->legend()->setFont(chartFont(11));
    return chart;
}

QChartView* makeView(QChart* chart, QWidget* parent, const char* name)
{
    auto* view = new QChartView(chart, parent);
    view->setObjectName(QLatin1String(name));
    view->setRenderHint(QPainter::Antialiasing);
    // A picture to a screen reader and to Tab: its numbers are in the tables.
    view->setFocusPolicy(Qt::NoFocus);
    // A new count moves nearly every item: one rectangle around them is drawn
    // again, instead of a region of a rectangle an item, which took longer to
    // gather and to clip to than the drawing.
    view->setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    return view;
}

void styleAxis(QAbstractAxis* axis)
{
    axis->setLabelsFont(chartFont(11));
    axis->setTitleFont(chartFont(11, true));
}

// Grid and axis lines one screen pixel wide at any scale, as hairlines, not
// widened with the picture at 200 %. Done once the chart gave the axis its theme.
void thinLines(QAbstractAxis* axis)
{
    QPen grid = axis->gridLinePen();
    grid.setCosmetic(true);
    axis->setGridLinePen(grid);
    QPen line = axis->linePen();
    line.setCosmetic(true);
    axis->setLinePen(line);
}

QBarSet* makeSet(const QString& label, const QColor& colour)
{
    auto* set = new QBarSet(label);
    set->setColor(colour);
    QPen border(colour.darker(130));
    border.setCosmetic(true); // a hairline too
    set->setPen(border);
    return set;
}

// The axis only counts the categories: their names are a ChartLabels'.
void setCategoryCount(QBarCategoryAxis* axis, qsizetype count)
{
    if (axis->count() == count)
        return;
    QStringList places;
    for (qsizetype i = 0; i < count; ++i)
        places.append(QString::number(i));
    axis->setCategories(places);
}

// Each change of an axis's range or ticks lays the chart out again: one, and only when needed.
void setScale(QValueAxis* axis, const saved::AxisScale& scale)
{
    if (axis->min() != 0 || axis->max() != scale.top)
        axis->setRange(0, scale.top);
    if (axis->tickCount() != scale.ticks)
        axis->setTickCount(scale.ticks);
}

// Changes the values that changed. Each changed value lays all the bars out
// again; past a quarter of them, building them anew in one step is cheaper.
void setValues(QBarSet* set, const QList<qreal>& values)
{
    qsizetype changed = 0;
    for (qsizetype i = 0; i < values.size() && set->count() == values.size(); ++i)
        changed += set->at(int(i)) != values[i] ? 1 : 0;
    if (set->count() != values.size() || changed > values.size() / 4) {
        if (set->count() > 0)
            set->remove(0, set->count());
        set->append(values);
        return;
    }
    for (int i = 0; i < values.size(); ++i) {
        if (set->at(i) != values[i])
            set->replace(i, values[i]);
    }
}

} // namespace

StatisticsCharts::StatisticsCharts(QWidget* parent)
    : QObject(parent)
{
    buildBars(parent);
    buildTrend(parent);
}

void StatisticsCharts::buildBars(QWidget* parent)
{
    m_bars = makeChart(QStringLiteral("Aantal leggingen per kaart"));
    m_barSeries = new QStackedBarSeries(m_bars);
    m_plain = makeSet(QStringLiteral("past bij toeval"), Purple);
    m_more = makeSet(QStringLiteral("vaker dan toeval"), Teal);
    m_less = makeSet(QStringLiteral("minder vaak dan toeval"), Olive);
    m_barSeries->append({m_plain, m_more, m_less});
    m_barSeries->setBarWidth(0.8);
    m_bars->addSeries(m_barSeries);
    m_expected = new QLineSeries(m_bars);
    m_expected->setName(QStringLiteral("toeval (1 op 12)"));
    m_expected->setPen(QPen(Blue, 2, Qt::DashLine));
    m_bars->addSeries(m_expected);

    m_cardAxis = new QBarCategoryAxis(m_bars);
    styleAxis(m_cardAxis);
    m_countAxis = new QValueAxis(m_bars);
    m_countAxis->setLabelFormat(QStringLiteral("%d"));
    m_countAxis->setTitleText(QStringLiteral("leggingen"));
    styleAxis(m_countAxis);
    m_bars->addAxis(m_cardAxis, Qt::AlignBottom);
    m_bars->addAxis(m_countAxis, Qt::AlignLeft);
    m_cardNames = new ChartLabels(m_bars, m_cardAxis); // in the colour the chart gave the axis
    thinLines(m_countAxis);
    for (QAbstractSeries* series : {static_cast<QAbstractSeries*>(m_barSeries), static_cast<QAbstractSeries*>(m_expected)}) {
        series->attachAxis(m_cardAxis);
        series->attachAxis(m_countAxis);
    }
    const auto clicked = [this](int index, QBarSet*) { emit barClicked(index); };
    connect(m_barSeries, &QStackedBarSeries::clicked, this, clicked);
    m_barView = makeView(m_bars, parent, "grAantallen");
    // Upright bars and level lines need no smoothing: without it they fall on
    // whole pixels, as sharp, and a new count is drawn in far less time.
    m_barView->setRenderHint(QPainter::Antialiasing, false);
}

void StatisticsCharts::buildTrend(QWidget* parent)
{
    m_trendChart = makeChart(QString());
    // The lower chart is the flatter one: its legend beside it leaves the height to the line.
    m_trendChart->legend()->setAlignment(Qt::AlignRight);
    m_share = new QLineSeries(m_trendChart);
    // The card is named in the box above the chart: a title and a legend
    // that named it again were laid out anew for every card.
    m_share->setName(QStringLiteral("met deze kaart"));
    m_share->setPen(QPen(Purple, 2));
    m_share->setPointsVisible(true);
    m_chance = new QLineSeries(m_trendChart);
    m_chance->setName(QStringLiteral("toeval (1 op 12)"));
    m_chance->setPen(QPen(Blue, 2, Qt::DashLine));
    m_trendChart->addSeries(m_share);
    m_trendChart->addSeries(m_chance);
    m_stepAxis = new QBarCategoryAxis(m_trendChart);
    styleAxis(m_stepAxis);
    m_shareAxis = new QValueAxis(m_trendChart);
    m_shareAxis->setLabelFormat(QStringLiteral("%d%%"));
    m_shareAxis->setTitleText(QStringLiteral("aandeel"));
    styleAxis(m_shareAxis);
    m_trendChart->addAxis(m_stepAxis, Qt::AlignBottom);
    m_trendChart->addAxis(m_shareAxis, Qt::AlignLeft);
    m_stepNames = new ChartLabels(m_trendChart, m_stepAxis);
    thinLines(m_shareAxis);
    for (QLineSeries* series : {m_share, m_chance}) {
        series->attachAxis(m_stepAxis);
        series->attachAxis(m_shareAxis);
    }
    m_trendView = makeView(m_trendChart, parent, "grVerloop");
}

void StatisticsCharts::showCounts(const saved::DeckStatistics& statistics, const QList<int>& order,
                                  const QStringList& labels, const QStringList& reserved)
{
    QList<qreal> plain;
    QList<qreal> more;
    QList<qreal> less;
    int highest = 0;
    for (int card : order) {
        const saved::CardStatistic& s = statistics.cards[std::size_t(card - 1)];
        plain.append(s.mark == saved::Deviation::None ? s.count : 0);
        more.append(s.mark == saved::Deviation::More ? s.count : 0);
        less.append(s.mark == saved::Deviation::Less ? s.count : 0);
        highest = std::max(highest, s.count);
    }
    setCategoryCount(m_cardAxis, labels.size());
    m_cardNames->setLabels(labels, reserved);
    setValues(m_plain, plain);
    setValues(m_more, more);
    setValues(m_less, less);
    const double expected = statistics.readings * saved::CardChance;
    m_expected->replace(QList<QPointF>{{-0.5, expected}, {double(order.size()) - 0.5, expected}});
    setScale(m_countAxis, saved::niceScale(std::max({1.0, double(highest), expected}) * 1.1));
}

void StatisticsCharts::showTrend(const saved::Trend& trend)
{
    QStringList steps;
    QList<QPointF> points;
    double highest = 100 * saved::CardChance;
    for (qsizetype i = 0; i < trend.points.size(); ++i) {
        const saved::TrendPoint& point = trend.points[i];
        steps.append(saved::trendStepLabel(point, trend.step));
        if (point.readings == 0)
            continue;
        const double share = 100.0 * point.withCard / point.readings;
        points.append({double(i), share});
        highest = std::max(highest, share);
    }
    setCategoryCount(m_stepAxis, steps.size());
    m_stepNames->setLabels(steps, saved::everyStepLabel());
    m_share->replace(points);
    const double chance = 100 * saved::CardChance;
    m_chance->replace(QList<QPointF>{{-0.5, chance}, {double(std::max<qsizetype>(1, steps.size())) - 0.5, chance}});
    setScale(m_shareAxis, saved::niceScale(std::min(100.0, highest * 1.15)));
}

QList<qreal> StatisticsCharts::barValues() const
{
    QList<qreal> values;
    for (int i = 0; i < m_plain->count(); ++i)
        values.append(m_plain->at(i) + m_more->at(i) + m_less->at(i));
    return values;
}

QStringList StatisticsCharts::barLabels() const
{
    return m_cardNames->labels();
}

QList<QPointF> StatisticsCharts::trendPoints() const
{
    return m_share->points();
}

QImage StatisticsCharts::barPicture() const
{
    return m_barView->grab().toImage();
}

void StatisticsCharts::writeBarSvg(QIODevice& device) const
{
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    svg.setSize(m_barView->size());
    svg.setViewBox(QRect(QPoint(), m_barView->size()));
    svg.setTitle(m_bars->title());
    QPainter painter(&svg);
    m_barView->render(&painter);
}

} // namespace ui
