// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/journal/JournalModel.h"

#include "catalogue/data.h"
#include "ui/CatalogueText.h"

#include <numeric>

namespace ui {

using model::JournalColumn;

QString JournalDateText(const model::JournalIndex& index, qsizetype line)
{
    const model::JournalEntry& entry = index.entry(line);
    // Day 0 stands for an entry without a usable day, and the index's saved date is given instead.
    // Other values are Julian days: 2451545 becomes 01-01-2000.
    if (entry.day == 0)
        return index.savedDate(line);
    return QDate::fromJulianDay(entry.day).toString(QStringLiteral("dd-MM-yyyy"));
}

QString JournalDeckText(const model::JournalEntry& entry)
{
    // The code is tested before the deck is used as an index into the table; JournalCardText keeps
    // the same order.
    return entry.hasCode() ? CatalogueText(catalogue::Decks[size_t(entry.deck)].name) : QString();
}

QString JournalCardText(const model::JournalEntry& entry, int i)
{
    if (!entry.hasCode())
        return QString();
    return CardText(*catalogue::Decks[size_t(entry.deck)].listTable, entry.cards[size_t(i)]);
}

QString JournalKeptText(const model::JournalEntry& entry)
{
    // An empty text means no kept number, and JournalDetails relies on that to leave out its
    // prefix.
    if (entry.blossomNumber() == 0)
        return QString();
    return saved::keptRuleName(entry.kept.rule).toString() + QLatin1Char(' ') + QString::number(entry.kept.number);
}

// The sort column and filter outlast the new lines, but the old order holds line numbers of the
// old index, so it is made again. Refiltering comes before endResetModel, when views ask for the
// new row count.
void JournalModel::setLines(saved::ListLines lines)
{
    beginResetModel();
    m_index = model::JournalIndex(std::move(lines));
    m_order.clear();
    if (m_sortColumn >= 0)
        m_order = m_index.sortedRows(JournalColumn(m_sortColumn), m_sortOrder == Qt::DescendingOrder);
    refilter();
    endResetModel();
}

void JournalModel::setFilter(const model::JournalFilter& filter)
{
    // A reset costs the views their selection, so an unchanged filter must not cause one.
    if (filter == m_filter)
        return;
    beginResetModel();
    m_filter = filter;
    refilter();
    endResetModel();
}

void JournalModel::sort(int column, Qt::SortOrder order)
{
    if (column == m_sortColumn && order == m_sortOrder)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    // Rows must be turned into lines now, while the old order is still in place; after refilter
    // the same row may show another line.
    std::vector<int> lines;
    lines.reserve(size_t(before.size()));
    for (const QModelIndex& i : before)
        lines.push_back(lineOfRow(i.row()));
    m_sortColumn = column;
    m_sortOrder = order;
    // A negative column means no sorting: the order stays empty and refilter falls back to file
    // order.
    m_order.clear();
    if (column >= 0)
        m_order = m_index.sortedRows(JournalColumn(column), order == Qt::DescendingOrder);
    refilter();
    QModelIndexList after;
    after.reserve(before.size());
    // Both lists must match entry by entry, so a line that has no row gets an invalid index and is
    // not skipped.
    for (qsizetype i = 0; i < before.size(); ++i) {
        const int row = rowOfLine(lines[size_t(i)]);
        after.append(row < 0 ? QModelIndex() : index(row, before[i].column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Makes m_shown, the line number for each row, from the order and the filter. Call it after any
// change to the index, order or filter, and inside the reset or layout signals. The reverse table
// is emptied here, for it describes the old rows.
void JournalModel::refilter()
{
    m_rowOfLine.clear();
    // Unsorted, the lines run 0, 1, 2 and so on as in the file; an empty filter takes that list as
    // it is and saves the matching.
    if (m_order.empty() && m_sortColumn < 0) {
        std::vector<int> fileOrder(size_t(m_index.size()));
        std::iota(fileOrder.begin(), fileOrder.end(), 0);
        m_shown = m_filter == model::JournalFilter{} ? std::move(fileOrder) : m_index.matching(m_filter, fileOrder);
        return;
    }
    m_shown = m_index.matching(m_filter, m_order);
}

int JournalModel::rowOfLine(qsizetype line) const
{
    if (line < 0 || line >= m_index.size())
        return -1;
    if (m_rowOfLine.empty()) {
        auto& rows = const_cast<std::vector<int>&>(m_rowOfLine);
        rows.assign(size_t(m_index.size()), -1);
        for (size_t r = 0; r < m_shown.size(); ++r)
            rows[size_t(m_shown[r])] = int(r);
    }
    return m_rowOfLine[size_t(line)];
}

int JournalModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

int JournalModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(JournalColumn::Count);
}

QVariant JournalModel::data(const QModelIndex& index, int role) const
{
    // The tool tip gives the same text as the cell, so one cut off by a narrow column can still be
    // read.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    const int line = lineOfRow(index.row());
    const model::JournalEntry& entry = m_index.entry(line);
    switch (JournalColumn(index.column())) {
    case JournalColumn::Date:
        return JournalDateText(m_index, line);
    case JournalColumn::Deck:
        return JournalDeckText(entry);
    case JournalColumn::Card1:
    case JournalColumn::Card2:
    case JournalColumn::Card3:
        // The three card columns must be neighbours in the enum, for the distance from Card1 picks
        // the card: 0, 1 or 2.
        return JournalCardText(entry, index.column() - int(JournalColumn::Card1));
    case JournalColumn::Kept:
        return JournalKeptText(entry);
    case JournalColumn::Remark:
        return m_index.remark(line);
    // Count is the number of columns and not a column, so it ends in the empty value.
    case JournalColumn::Count:
        break;
    }
    return {};
}

QVariant JournalModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Titles are picked by column number, so a column added or moved in JournalColumn needs the
    // same change here.
    static const char* const titles[] = {"Datum", "Kaartspel", "Kaart 1", "Kaart 2", "Kaart 3", "Bloesem", "Opmerking"};
    return section >= 0 && section < int(JournalColumn::Count) ? QString::fromLatin1(titles[section]) : QVariant();
}

} // namespace ui
