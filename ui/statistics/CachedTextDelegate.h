// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

namespace ui {

/// Draws a table's one-line cells from text laid out once. The statistics'
/// cells hold few different texts from one count to the next (36 names in a
/// new order, "past bij toeval", "1,0000", ...), and the style's own drawing
/// lays a cell's text out three times on every paint. Cells whose text does
/// not fit, and anything but plain text, are drawn by the style.
class CachedTextDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const QStaticText& laidOut(const QString& text, const QFont& font) const;

    mutable QHash<QString, QStaticText> m_texts;
    mutable QFont m_font;
};

} // namespace ui
