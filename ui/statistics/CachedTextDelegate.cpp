// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/statistics/CachedTextDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace ui {

namespace {

// Enough for every text a table of 36 cards shows over several counts; past
// it the texts are laid out afresh, so memory stays bounded.
constexpr qsizetype MostTexts = 4096;

} // namespace

const QStaticText& CachedTextDelegate::laidOut(const QString& text, const QFont& font) const
{
    if (font != m_font) {
        m_texts.clear();
        m_font = font;
    }
    if (m_texts.size() > MostTexts)
        m_texts.clear();
    auto found = m_texts.find(text);
    if (found == m_texts.end()) {
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.prepare(QTransform(), font);
        found = m_texts.insert(text, laid);
    }
    return *found;
}

void CachedTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // Only a cell of one line of text without icon or check box, and not the
    // one with the focus frame, is drawn here.
    // A text that fits needs no wrapping, so a wrapping table's cells qualify too.
    const auto ignored = QStyleOptionViewItem::Alternate | QStyleOptionViewItem::WrapText;
    const bool plain = (opt.features & ~ignored) == QStyleOptionViewItem::HasDisplay &&
                       !(opt.state & QStyle::State_HasFocus) && !opt.text.contains(u'\n');
    if (!plain) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The style's text margin, as it sets a cell's text in from its edges.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect room = opt.rect.adjusted(margin, 0, -margin, 0);
    const QStaticText& text = laidOut(opt.text, opt.font);
    const QSizeF size = text.size();
    if (size.width() > room.width()) {
        QStyledItemDelegate::paint(painter, option, index); // cut to "...", as the style does
        return;
    }
    // The cell's background and selection as the style draws them.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
    const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (opt.state & QStyle::State_Active)  ? QPalette::Normal
                                                                             : QPalette::Inactive;
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(group, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText
                                                                                  : QPalette::Text));
    const QRect placed = QStyle::alignedRect(opt.direction, opt.displayAlignment, size.toSize(), room);
    painter->drawStaticText(placed.topLeft(), text);
    painter->restore();
}

} // namespace ui
