// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "saved/statistics.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>

class QBarCategoryAxis;
class QBarSet;
class QChart;
class QChartView;
class QIODevice;
class QImage;
class QLineSeries;
class QStackedBarSeries;
class QValueAxis;
class QWidget;

namespace ui {

class ChartLabels;

/// The two charts of the statistics window: the 36 cards' counts, coloured
/// by their mark, with the count chance gives; and one card's share per step
/// with the chance line at 1/12.
class StatisticsCharts : public QObject {
    Q_OBJECT
public:
    explicit StatisticsCharts(QWidget* parent);

    QChartView* barView() const { return m_barView; }
    QChartView* trendView() const { return m_trendView; }

    /// `labels` name the bars in `order`; `reserved` holds every name a bar
    /// of this deck can have, so the chart keeps room for the widest.
    void showCounts(const saved::DeckStatistics& statistics, const QList<int>& order, const QStringList& labels,
                    const QStringList& reserved);
    void showTrend(const saved::Trend& trend);

    /// What the bar chart shows, left to right: each bar's height and name.
    QList<qreal> barValues() const;
    QStringList barLabels() const;
    /// The trend's points (step, share in percent), the empty steps left out.
    QList<QPointF> trendPoints() const;

    /// The bar chart as a picture of its size on screen, sharp at any scale.
    QImage barPicture() const;
    /// The bar chart as SVG, into `device`.
    void writeBarSvg(QIODevice& device) const;

signals:
    /// A bar was clicked: its place, left to right.
    void barClicked(int index);

private:
    void buildBars(QWidget* parent);
    void buildTrend(QWidget* parent);

    QChartView* m_barView = nullptr;
    QChart* m_bars = nullptr;
    QStackedBarSeries* m_barSeries = nullptr;
    QBarSet* m_plain = nullptr; // "past bij toeval"
    QBarSet* m_more = nullptr;
    QBarSet* m_less = nullptr;
    QLineSeries* m_expected = nullptr;
    QBarCategoryAxis* m_cardAxis = nullptr;
    ChartLabels* m_cardNames = nullptr;
    QValueAxis* m_countAxis = nullptr;

    QChartView* m_trendView = nullptr;
    QChart* m_trendChart = nullptr;
    QLineSeries* m_share = nullptr;
    QLineSeries* m_chance = nullptr;
    QBarCategoryAxis* m_stepAxis = nullptr;
    ChartLabels* m_stepNames = nullptr;
    QValueAxis* m_shareAxis = nullptr;
};

} // namespace ui
