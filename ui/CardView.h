// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

#include <functional>
#include <future>

namespace ui {

/// Where a picture of `picture` size lands in a view of `view` size: centred,
/// shrunk with its proportions kept when it does not fit, never enlarged.
QRect FitPicture(QSize picture, QSize view);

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
        /// On a worker thread, started once the event that set it is handled,
        /// so the paint finds it ready; the source must be safe to call there.
        Ahead,
    };

    /// A picture replaced before it is made costs nothing.
    void setPicture(PictureSource source, Decoding decoding = Decoding::WhenNeeded);
    const QImage& picture() const;
    /// The rectangle the picture is drawn in; empty when there is none.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void decodeAhead();

    mutable QImage m_picture;
    mutable PictureSource m_pending;
    mutable std::future<QImage> m_decoding;
    bool m_decodeAhead = false;
    bool m_decodeAheadPosted = false;
};

} // namespace ui
