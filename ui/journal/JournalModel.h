// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/JournalIndex.h"

#include <QAbstractTableModel>

#include <vector>

namespace ui {

/// The journal's table: the readings of one version of the list, sorted by
/// a column and filtered, as rows of the index. A row is made into text only
/// when the view draws it.
class JournalModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    /// New lines; the sort and the filter stay.
    void setLines(saved::ListLines lines);
    void setFilter(const model::JournalFilter& filter);
    const model::JournalFilter& filter() const { return m_filter; }
    const model::JournalIndex& journal() const { return m_index; }
    const saved::ListLines& lines() const { return m_index.lines(); }
    /// The line of the index shown in a table row, and back (-1: not shown).
    int lineOfRow(int row) const { return m_shown[size_t(row)]; }
    int rowOfLine(qsizetype line) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    /// column -1: the order of the file.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    void refilter();

    model::JournalIndex m_index;
    model::JournalFilter m_filter;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    std::vector<int> m_order; // every line, sorted
    std::vector<int> m_shown; // the lines that pass the filter, sorted
    std::vector<int> m_rowOfLine; // made when first asked for
};

/// The texts of a reading as the journal shows them.
QString JournalDateText(const model::JournalIndex& index, qsizetype line);
QString JournalDeckText(const model::JournalEntry& entry);
QString JournalCardText(const model::JournalEntry& entry, int i); // i 0..2
QString JournalKeptText(const model::JournalEntry& entry);

} // namespace ui
