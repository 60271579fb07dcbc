// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ListLinesModel.h"

namespace ui {

void ListLinesModel::setLines(saved::ListLines lines)
{
    // The swap sits between begin and end, so attached views drop their indexes into the old lines
    // and read the rows anew.
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

int ListLinesModel::rowCount(const QModelIndex& parent) const
{
    // Rows have no children: a valid parent counts 0.
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant ListLinesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_lines.size() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return m_lines.at(index.row());
}

} // namespace ui
