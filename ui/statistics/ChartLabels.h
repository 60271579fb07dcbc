// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBrush>
#include <QFont>
#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>

class QAbstractAxis;
class QChart;

namespace ui {

class ChartName;

/// The names under a chart's categories, one upright name a category, in the
/// chart's own scene. A category axis measures every name through a rich-text
/// document on each change of range or names, which took most of a change of
/// period. Here each name keeps its laid-out text: a new order only moves the
/// names, and only a new name is laid out.
/// The chart's category axis is hidden; the plot area's frame is its line.
class ChartLabels : public QObject {
    Q_OBJECT
public:
    /// Names in the font and colour of `axis`, which is hidden.
    ChartLabels(QChart* chart, QAbstractAxis* axis);

    /// The names left to right, each different; `reserved` the widest names the
    /// chart should keep room for, so that names of a like width move no part of it.
    void setLabels(const QStringList& labels, const QStringList& reserved);
    QStringList labels() const;

private:
    void place();

    QChart* m_chart;
    QFont m_font;
    QBrush m_brush;
    QList<ChartName*> m_shown;          // left to right
    QHash<QString, ChartName*> m_names; // every name made, shown or not
    QStringList m_reserved;
    int m_reservedWidth = 0;
    int m_room = -1;
};

} // namespace ui
