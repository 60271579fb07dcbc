// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "saved/statistics.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace ui {

/// A number as wide as any up to `upTo` in the program's fonts, whose
/// digits are of one width: a row of eights.
QString widestNumber(qsizetype upTo);

/// The counts table: a card a row in the chart's order, its count, share,
/// expected count, p-value and verdict. Only the rows in view are put into
/// words, and a new count is one change of the whole table.
class CountsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Card, Count, Share, Expected, PValue, Verdict, ColumnCount };

    explicit CountsModel(QObject* parent);

    void show(const saved::DeckStatistics& statistics, const QList<int>& order,
              const std::array<QString, catalogue::CardCount>& names);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    /// The texts among which is the widest a column can hold, for these names
    /// and a list of this many readings: the columns need no measuring on a new count.
    static QStringList widestTexts(int column, const std::array<QString, catalogue::CardCount>& names,
                                   qsizetype readings);

private:
    QString text(int row, int column) const;

    saved::DeckStatistics m_statistics;
    QList<int> m_order;
    std::array<QString, catalogue::CardCount> m_names;
};

} // namespace ui
