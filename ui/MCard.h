// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/CardView.h"

#include <QWidget>

class QLabel;

namespace ui {

/// The Magic card window: the picture and name of the eleventh card. It only
/// shows what the main window tells it; closing it hides it.
class TAboutBox : public QWidget {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    /// Shows the window, or brings it to the front when it is open already.
    void showWindow();
    /// The picture is decoded when the window shows, or at once when it is on show.
    void showMagicCard(const CardView::PictureSource& picture, const QString& name);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void showPicture();

    // The picture not yet shown; a missing picture is a source of a null image.
    CardView::PictureSource m_pendingPicture;
    QLabel* MagicIcon;
    QLabel* lblMagic;
    bool m_placed = false;
};

} // namespace ui
