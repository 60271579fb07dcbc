// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

#include <functional>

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

    void setPicture(QImage picture);
    /// Decodes only when first painted or asked for, so a picture that is
    /// replaced before it is ever seen costs nothing.
    void setPicture(PictureSource source);
    const QImage& picture() const;
    /// The rectangle the picture is drawn in; empty when there is none.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    mutable QImage m_picture;
    mutable PictureSource m_pending;
};

} // namespace ui
