// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CardView.h"

#include <QPainter>

#include <algorithm>

namespace ui {

QRect FitPicture(QSize picture, QSize view)
{
    if (picture.isEmpty() || view.isEmpty())
        return {};
    QSize shown = picture;
    if (shown.width() > view.width() || shown.height() > view.height()) {
        // Rounded rather than cut off, so 92 x 148 becomes 90 x 144, not 89 x 144.
        const double factor = std::min(double(view.width()) / picture.width(), double(view.height()) / picture.height());
        shown = QSize(qRound(picture.width() * factor), qRound(picture.height() * factor));
    }
    return {QPoint((view.width() - shown.width()) / 2, (view.height() - shown.height()) / 2), shown};
}

CardView::CardView(QWidget* parent)
    : QWidget(parent)
{
}

void CardView::setPicture(QImage picture)
{
    m_pending = nullptr;
    m_picture = std::move(picture);
    update();
}

void CardView::setPicture(PictureSource source)
{
    m_picture = QImage();
    m_pending = std::move(source);
    update();
}

const QImage& CardView::picture() const
{
    if (m_pending) {
        // A picture that fails to decode now is shown as an empty view, like a missing one.
        m_picture = m_pending();
        m_pending = nullptr;
    }
    return m_picture;
}

QRect CardView::pictureRect() const
{
    const QImage& shown = picture();
    // Laid out in its size on the screen, whatever its device pixel ratio.
    return shown.isNull() ? QRect() : FitPicture(shown.deviceIndependentSize().toSize(), size());
}

void CardView::paintEvent(QPaintEvent*)
{
    const QImage& shown = picture();
    if (shown.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(pictureRect(), shown);
}

} // namespace ui
