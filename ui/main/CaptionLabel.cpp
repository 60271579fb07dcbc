// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/CaptionLabel.h"

#include "ui/OneLineText.h"

#include <QCache>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

namespace ui {

namespace {

// A text laid out as QPainter::drawText lays out one line, and where it goes
// in a rectangle of the size it was laid out for.
struct LaidOut {
    QTextLayout layout;
    QPointF position;
    bool clipped = false;
};

// One for all captions, all on the window's thread: the card names of the
// seven decks, their tarot names and keywords. Emptied with the last caption,
// so no layout outlives the fonts of the application.
QCache<QString, LaidOut>& Kept()
{
    static QCache<QString, LaidOut> kept(512);
    return kept;
}

int g_captions = 0;

const LaidOut& LayOut(const QString& text, const QFont& font, QSize area, int flags)
{
    const QString key = font.key() + u'|' + QString::number(area.width()) + u'x' + QString::number(area.height())
                        + u'|' + QString::number(flags) + u'|' + text;
    if (const LaidOut* found = Kept().object(key))
        return *found;
    auto* made = new LaidOut;
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    // No wrapping: as wide as it needs.
    const QTextLine line = LayOutOneLine(made->layout, text, font, option, 0x01000000);
    const qreal height = line.ascent() + line.descent();
    const qreal width = line.naturalTextWidth();
    qreal top = 0;
    if (flags & Qt::AlignBottom)
        top = area.height() - height;
    else if (flags & Qt::AlignVCenter)
        top = (area.height() - height) / 2;
    qreal boundsLeft = 0;
    qreal left = 0;
    if (flags & Qt::AlignRight) {
        boundsLeft = area.width() - width;
        left = area.width() - line.horizontalAdvance();
    } else if (flags & Qt::AlignHCenter) {
        boundsLeft = (area.width() - width) / 2;
        left = (area.width() - line.horizontalAdvance()) / 2;
    }
    made->position = QPointF(left, top);
    made->clipped = !QRectF(QPointF(0, 0), QSizeF(area)).contains(QRectF(boundsLeft, top, width, height));
    Kept().insert(key, made);
    return *made;
}

} // namespace

CaptionLabel::CaptionLabel(QWidget* parent)
    : QLabel(parent)
{
    ++g_captions;
}

CaptionLabel::~CaptionLabel()
{
    if (--g_captions == 0)
        Kept().clear();
}

bool CaptionLabel::drawnAsQLabel() const
{
    const QString shown = text();
    if (shown.isEmpty() || textFormat() == Qt::RichText || wordWrap() || !pixmap().isNull() || buddy()
        || frameWidth() != 0 || margin() != 0 || indent() > 0 || !isEnabled() || shown.isRightToLeft())
        return true;
    if (textFormat() == Qt::AutoText && Qt::mightBeRichText(shown))
        return true;
    // QPainter::drawText puts a tab where no tab stop of a layout would.
    return BreaksLines(shown) || shown.contains(u'\t');
}

void CaptionLabel::paintEvent(QPaintEvent* event)
{
    if (drawnAsQLabel()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect area = contentsRect();
    const int flags = QStyle::visualAlignment(Qt::LeftToRight, alignment()) | Qt::TextForceLeftToRight;
    const LaidOut& shown = LayOut(text(), painter.font(), area.size(), flags);
    painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
    if (shown.clipped)
        painter.setClipRect(area, Qt::IntersectClip);
    shown.layout.draw(&painter, area.topLeft() + shown.position);
}

} // namespace ui
