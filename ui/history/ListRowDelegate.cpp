// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/ListRowDelegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace ui {

namespace {

// A layout of one line would show a line or paragraph break otherwise than Qt's own drawing does.
bool BreaksLines(QStringView text)
{
    for (QChar c : text) {
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return true;
    }
    return false;
}

// One createLine call between beginLayout and endLayout gives the layout a single line. With
// ManualWrap the text is not folded at the width, so a long text runs past it and the caller can
// see this from naturalTextWidth. The returned line refers to the layout and must be fetched anew
// after each new laying out.
QTextLine LayOutOneLine(QTextLayout& layout, const QString& text, const QFont& font, const QTextOption& option,
                        qreal width)
{
    layout.setText(text);
    layout.setFont(font);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(width);
    layout.endLayout();
    return line;
}

} // namespace

QSize ListRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // With uniform row heights the view asks one row its size, so the scroll
    // width must not depend on that row's text.
    return {800, QStyledItemDelegate::sizeHint(option, index).height()};
}

// The key joins width and text, so width 780 and text "a|b" give "780|a|b"; the width ends at the
// first bar, so two different pairs cannot share a key. The reference points into the cache and
// holds until a later call inserts or clears, so draw with it before asking for another row.
const ListRowDelegate::LaidOut& ListRowDelegate::laidOut(const QStyleOptionViewItem& option, const QString& text,
                                                         QRect textArea) const
{
    // The font is not in the key. Layouts made with another font have other widths and heights, so
    // all of them go at once when it changes.
    if (option.font != m_font) {
        m_laidOut.clear();
        m_font = option.font;
    }
    const QString key = QString::number(textArea.width()) + u'|' + text;
    if (LaidOut* found = m_laidOut.object(key))
        return *found;

    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(option.direction);
    textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
    auto* made = new LaidOut;
    QTextLine line = LayOutOneLine(made->layout, text, option.font, textOption, textArea.width());
    // A text wider than the area is shortened and laid out again in the same layout. The line must
    // be taken from this second pass, because its height is used below.
    if (line.naturalTextWidth() > textArea.width()) {
        const QString elided = QFontMetrics(option.font).elidedText(text, option.textElideMode, textArea.width());
        line = LayOutOneLine(made->layout, elided, option.font, textOption, textArea.width());
    }
    // Centred in the row's height like the style's text, which may fall between pixels.
    qreal top = 0;
    if (option.displayAlignment & Qt::AlignVCenter)
        top = (textArea.height() - line.height()) / 2;
    else if (option.displayAlignment & Qt::AlignBottom)
        top = textArea.height() - line.height();
    made->position = QPointF(0, top);
    // The cache takes ownership. Each entry costs 1 of the 64, so the new one is kept and can be
    // returned, while a 65th pushes out the one used longest ago.
    m_laidOut.insert(key, made);
    return *made;
}

void ListRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    constexpr auto Unusual = QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasCheckIndicator
                             | QStyleOptionViewItem::HasDecoration;
    // These rows need more than one plain line of text, so Qt's own delegate draws them. It is
    // handed the untouched option, for it fills in its own copy from the index.
    if ((opt.features & Unusual) || (opt.state & QStyle::State_Editing) || BreaksLines(opt.text)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();

    // The style draws the background and selection, then the text comes, and the
    // focus frame last, for it may be shaded over the text.
    const QString text = std::exchange(opt.text, QString());
    const bool focus = opt.state & QStyle::State_HasFocus;
    // Without this bit the style draws no focus frame of its own. The bit is set again before
    // drawFocus, which copies the state into its frame.
    opt.state &= ~QStyle::State_HasFocus;
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    if (focus)
        opt.state |= QStyle::State_HasFocus;
    if (!text.isEmpty())
        drawText(painter, opt, text, style);
    if (focus)
        drawFocus(painter, opt, style);
}

void ListRowDelegate::drawFocus(QPainter* painter, const QStyleOptionViewItem& opt, const QStyle* style) const
{
    QStyleOptionFocusRect frame;
    // Naming the base class copies just the part that both option types share, such as state,
    // palette and rectangle; the rectangle is then replaced by the one the style gives for focus.
    frame.QStyleOption::operator=(opt);
    frame.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &opt, opt.widget);
    frame.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
    const QPalette::ColorGroup group = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    // The frame is told which colour lies behind it: the highlight on a selected row, the window
    // colour elsewhere.
    frame.backgroundColor =
        opt.palette.color(group, opt.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
    painter->save();
    painter->setClipRect(opt.rect);
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, painter, opt.widget);
    painter->restore();
}

void ListRowDelegate::drawText(QPainter* painter, const QStyleOptionViewItem& opt, const QString& text,
                               const QStyle* style) const
{
    const QWidget* widget = opt.widget;
    // The margin comes off both sides: a metric of 2 gives 3, and the text area becomes 6 pixels
    // narrower. This narrowed width is also the one that decides on eliding.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect area =
        style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget).adjusted(margin, 0, -margin, 0);
    const LaidOut& shown = laidOut(opt, text, area);

    // Disabled wins over inactive; an enabled row in a window without the focus takes the inactive
    // colours.
    QPalette::ColorGroup group = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(opt.state & QStyle::State_Active))
        group = QPalette::Inactive;
    painter->save();
    painter->setClipRect(opt.rect);
    painter->setPen(opt.palette.color(group, opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                : QPalette::Text));
    // The stored position is relative, so one layout serves wherever its row has scrolled to: a
    // corner at (3, 40) and a position of (0, 1.5) draw at (3, 41.5).
    shown.layout.draw(painter, area.topLeft() + shown.position);
    painter->restore();
}

} // namespace ui
