// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/ListLinesModel.h"

namespace ui {

void ListLinesModel::setLines(saved::ListLines lines)
{
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

void ListLinesModel::setLinesWithRowChanged(saved::ListLines lines, qsizetype row)
{
    if (lines.size() != m_lines.size() || row < 0 || row >= lines.size()) {
        setLines(std::move(lines));
        return;
    }
    m_lines = std::move(lines);
    emit dataChanged(index(int(row)), index(int(row)));
}

int ListLinesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant ListLinesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    // A row shows no more than fits into its 800 pixels; laying out a line of
    // a million characters would stop the window for a second at every paint.
    constexpr qsizetype ShownCharacters = 512;
    if (role == Qt::DisplayRole)
        return m_lines.head(index.row(), ShownCharacters);
    if (role == Qt::EditRole)
        return m_lines.at(index.row());
    return {};
}

} // namespace ui
