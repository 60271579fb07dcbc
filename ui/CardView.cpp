// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CardView.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>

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
    // From the screen's format Qt scales many times faster, to the same pixels;
    // the program's pictures are decoded in it.
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    // Qt hands a drawing of many rows to threads of its own and waits for them;
    // drawn in bands, it stays on this thread, which is a worker already.
    constexpr int Band = 32;
    for (int top = 0; top < place.height(); top += Band) {
        painter.setClipRect(QRect(0, top, place.width(), Band));
        painter.drawImage(QRect(QPoint(), place.size()), source);
    }
    return shown;
}

QThreadPool& PictureMakers()
{
    // Two decoders on two cores would leave the painting thread waiting for a
    // core even once its picture is ready. Ended with the application.
    static QPointer<QThreadPool> pool;
    if (!pool) {
        pool = new QThreadPool(QCoreApplication::instance());
        pool->setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
    }
    return *pool;
}

struct CardView::Job {
    std::atomic_flag claimed; // starts clear
    std::packaged_task<Made()> make;
    std::future<Made> made;

    /// True for the one caller that is to make it; a replaced picture's job is
    /// claimed by the view, so no worker makes it any more.
    bool claim() { return !claimed.test_and_set(); }
};

CardView::CardView(QWidget* parent)
    : QWidget(parent)
{
}

void CardView::setPicture(PictureSource source, Decoding decoding)
{
    m_picture = QImage();
    m_shown = QImage();
    if (m_job)
        m_job->claim();
    m_job.reset();
    m_pending = std::move(source);
    if (decoding == Decoding::Ahead && m_pending)
        makeAhead();
    update();
}

void CardView::makeAhead()
{
    // Scaled there too when the screen allows, so the paint only copies it.
    const QSize size = this->size();
    const qreal ratio = devicePixelRatioF();
    auto job = std::make_shared<Job>();
    job->make = std::packaged_task<Made()>([source = std::move(m_pending), size, ratio] {
        Made made{source(), {}};
        if (WholeRatio(ratio))
            made.shown = ShownPicture(made.picture, size, ratio);
        return made;
    });
    job->made = job->make.get_future();
    m_pending = nullptr;
    m_shownSize = size;
    m_shownRatio = ratio;
    m_job = job;
    // The newest first: the window paints its pictures in the order they were
    // set and makes those no worker has begun, so the two meet in the middle.
    static int order = 0;
    order = (order + 1) % (1 << 30);
    PictureMakers().start(
        [job] {
            if (job->claim())
                job->make();
        },
        order);
}

const QImage& CardView::picture() const
{
    if (m_job) {
        // Waiting for a worker to begin it would take longer than making it.
        if (m_job->claim())
            m_job->make();
        Made made = m_job->made.get();
        m_picture = std::move(made.picture);
        m_shown = std::move(made.shown);
        m_job.reset();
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
