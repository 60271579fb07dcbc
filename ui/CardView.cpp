// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CardView.h"

#include <QPainter>
#include <QThreadPool>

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

void CardView::setPicture(PictureSource source, Decoding decoding)
{
    m_picture = QImage();
    m_decoding = {};
    m_pending = std::move(source);
    m_decodeAhead = decoding == Decoding::Ahead && m_pending;
    // Started only after the handler is done: a picture replaced within it is never decoded.
    if (m_decodeAhead && !m_decodeAheadPosted) {
        m_decodeAheadPosted = true;
        QMetaObject::invokeMethod(this, &CardView::decodeAhead, Qt::QueuedConnection);
    }
    update();
}

void CardView::decodeAhead()
{
    m_decodeAheadPosted = false;
    if (!m_decodeAhead || !m_pending)
        return;
    // Qt's own pool: the painting of large areas wakes its threads anyway.
    auto task = std::make_shared<std::packaged_task<QImage()>>(std::move(m_pending));
    m_pending = nullptr;
    m_decoding = task->get_future();
    QThreadPool::globalInstance()->start([task] { (*task)(); });
}

const QImage& CardView::picture() const
{
    if (m_decoding.valid())
        m_picture = m_decoding.get();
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
