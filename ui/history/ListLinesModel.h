// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "saved/list_lines.h"

#include <QAbstractListModel>

namespace ui {

/// A read-only list box model over compact lines: a row is decoded only
/// when the view draws it, so a long list costs little more than its file.
/// The display shows the head of a line; the whole line is lines().at(row).
class ListLinesModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void setLines(saved::ListLines lines);
    /// The same rows with one line's text changed: no reset, so the view
    /// keeps its selection and layout. Other lines reset as setLines does.
    void setLinesWithRowChanged(saved::ListLines lines, qsizetype row);
    const saved::ListLines& lines() const { return m_lines; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    saved::ListLines m_lines;
};

} // namespace ui
