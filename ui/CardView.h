// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>

class QThreadPool;

namespace ui {

/// Where a picture of `picture` size lands in a view of `view` size: centred,
/// shrunk with its proportions kept when it does not fit, never enlarged.
QRect FitPicture(QSize picture, QSize view);

/// The picture as a view of `view` size shows it on a screen of `ratio` device
/// pixels to a pixel: fitted, smoothly scaled and opaque, made once so that a
/// paint is a plain copy. Null when there is nothing to show.
QImage ShownPicture(const QImage& picture, QSize view, qreal ratio);

/// The threads that make pictures ahead: one fewer than the machine's cores,
/// so that the window's thread, which paints meanwhile, keeps one to itself.
QThreadPool& PictureMakers();

/// A picture position of the layout: shows one card picture, centred and
/// shrunk to fit, and owns it until the next one replaces it.
class CardView : public QWidget {
    Q_OBJECT
public:
    explicit CardView(QWidget* parent = nullptr);

    /// Makes a picture when it is first needed; an empty source shows nothing.
    using PictureSource = std::function<QImage()>;

    /// When a pending picture is made.
    enum class Decoding {
        WhenNeeded, ///< on this thread, when first painted or asked for
        /// On a worker thread, started at once, so the paint finds it ready;
        /// the source must be safe to call there. One no worker has begun
        /// when it is needed is made on this thread.
        Ahead,
    };

    /// A picture replaced before it is begun costs nothing.
    void setPicture(PictureSource source, Decoding decoding = Decoding::WhenNeeded);
    const QImage& picture() const;
    /// The rectangle the picture is drawn in; empty when there is none.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void makeAhead();

    /// A picture and how it is shown, made together on a worker thread.
    struct Made {
        QImage picture;
        QImage shown;
    };
    /// A picture to be made ahead, by a worker or by the view, whichever claims it first.
    struct Job;

    mutable QImage m_picture;
    mutable PictureSource m_pending;
    mutable std::shared_ptr<Job> m_job;
    // The picture as last shown, and the view size and pixel ratio it was made for.
    mutable QImage m_shown;
    mutable QSize m_shownSize;
    mutable qreal m_shownRatio = 0;
};

} // namespace ui
