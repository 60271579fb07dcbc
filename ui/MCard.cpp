// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MCard.h"

#include "ui/Placement.h"
#include "ui/Theme.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>

#include <utility>

namespace ui {

// Shows one card picture above its name in a small fixed-size tool window. The picture arrives as
// a function and is kept unrun until the window is visible, so cards that change while it is
// hidden cost no decoding. Both showMagicCard and showEvent end in showPicture, which runs the
// waiting function once.
TAboutBox::TAboutBox(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Magic Card"));
    setFixedSize(139, 194);
    setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Teal);
    setPalette(palette);

    MagicIcon = new QLabel(this);
    MagicIcon->setObjectName(QStringLiteral("MagicIcon"));
    MagicIcon->setGeometry(23, 11, 92, 153);
    MagicIcon->setAccessibleName(QStringLiteral("Magic Card"));

    lblMagic = new QLabel(QStringLiteral("Kaart"), this);
    lblMagic->setObjectName(QStringLiteral("lblMagic"));
    lblMagic->setGeometry(9, 168, 120, 16);
    lblMagic->setAlignment(Qt::AlignCenter);
    lblMagic->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 13));
    QPalette yellow = lblMagic->palette();
    yellow.setColor(QPalette::WindowText, Yellow);
    lblMagic->setPalette(yellow);
}

void TAboutBox::showWindow()
{
    const bool first = !m_placed;
    // Only the first showing picks a place; later ones leave the window where it was.
    if (first) {
        m_placed = true;
        PlaceOnScreen(this, QPoint(920, 436), parentWidget());
    }
    show();
    if (first)
        PlaceOnScreen(this, pos(), parentWidget()); // again, with the frame the window now has
    raise();
    activateWindow();
}

void TAboutBox::showMagicCard(const CardView::PictureSource& picture, const QString& name)
{
    // An empty member means nothing new to show, so a missing source becomes one that gives a null
    // image; otherwise the previous card's picture would stay.
    m_pendingPicture = picture ? picture : [] { return QImage(); };
    if (isVisible())
        showPicture();
    lblMagic->setText(name);
    MagicIcon->setAccessibleName(QStringLiteral("Magic Card: ") + name);
}

void TAboutBox::showEvent(QShowEvent* event)
{
    showPicture();
    QWidget::showEvent(event);
}

void TAboutBox::showPicture()
{
    if (!m_pendingPicture)
        return;
    // The member is emptied before the call, so hiding and showing again keeps the pixmap without
    // decoding it twice.
    const QImage picture = std::exchange(m_pendingPicture, nullptr)();
    if (picture.isNull()) {
        MagicIcon->clear();
    } else {
        // The label is sized in device-independent pixels: an image of 184 by 306 at ratio 2 takes
        // 92 by 153.
        MagicIcon->setPixmap(QPixmap::fromImage(picture));
        // The picture view takes the picture's size at its designed corner; the widest deck still fits.
        MagicIcon->setGeometry(QRect(QPoint(23, 11), picture.deviceIndependentSize().toSize()));
    }
}

void TAboutBox::keyPressEvent(QKeyEvent* event)
{
    // The event stays accepted, so Esc goes no further than this window.
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace ui
