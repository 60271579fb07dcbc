// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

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

    void setPicture(QImage picture);
    const QImage& picture() const { return m_picture; }
    /// The rectangle the picture is drawn in; empty when there is none.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
};

} // namespace ui
