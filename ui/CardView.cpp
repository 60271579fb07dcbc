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
    m_picture = std::move(picture);
    update();
}

QRect CardView::pictureRect() const
{
    return m_picture.isNull() ? QRect() : FitPicture(m_picture.size(), size());
}

void CardView::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(pictureRect(), m_picture);
}

} // namespace ui
