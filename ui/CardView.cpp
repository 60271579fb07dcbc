// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CardView.h"

#include <QPainter>
#include <QThreadPool>

#include <algorithm>
#include <cmath>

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

namespace {

// A fractional ratio puts the picture between device pixels; it is then drawn in
// place, for a copy made beforehand would be resampled a second time.
bool WholeRatio(qreal ratio)
{
    return ratio >= 1 && qFuzzyCompare(ratio, std::round(ratio));
}

} // namespace

QImage ShownPicture(const QImage& picture, QSize view, qreal ratio)
{
    const QRect place = FitPicture(picture.deviceIndependentSize().toSize(), view);
    if (place.isEmpty())
        return {};
    // Painted as the view would paint it, so the pixels are the same, only made once.
    QImage shown((QSizeF(place.size()) * ratio).toSize(), QImage::Format_RGB32);
    shown.setDevicePixelRatio(ratio);
    QPainter painter(&shown);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(), place.size()), picture);
    return shown;
}

CardView::CardView(QWidget* parent)
    : QWidget(parent)
{
}

void CardView::setPicture(PictureSource source, Decoding decoding)
{
    m_picture = QImage();
    m_shown = QImage();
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
    // Scaled there too when the screen allows, so the paint only copies it.
    const QSize size = this->size();
    const qreal ratio = devicePixelRatioF();
    auto task = std::make_shared<std::packaged_task<Made()>>(
        [source = std::move(m_pending), size, ratio] {
            Made made{source(), {}};
            if (WholeRatio(ratio))
                made.shown = ShownPicture(made.picture, size, ratio);
            return made;
        });
    m_pending = nullptr;
    m_shownSize = size;
    m_shownRatio = ratio;
    m_decoding = task->get_future();
    QThreadPool::globalInstance()->start([task] { (*task)(); });
}

const QImage& CardView::picture() const
{
    if (m_decoding.valid()) {
        Made made = m_decoding.get();
        m_picture = std::move(made.picture);
        m_shown = std::move(made.shown);
    }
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
    const QImage& picture = this->picture();
    if (picture.isNull())
        return;
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    if (!WholeRatio(ratio)) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(pictureRect(), picture);
        return;
    }
    if (m_shown.isNull() || m_shownSize != size() || m_shownRatio != ratio) {
        m_shown = ShownPicture(picture, size(), ratio);
        m_shownSize = size();
        m_shownRatio = ratio;
    }
    painter.drawImage(pictureRect().topLeft(), m_shown);
}

} // namespace ui
