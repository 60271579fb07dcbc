// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace ui {

QRect KeepOnScreen(QRect window, const QRect& available)
{
    window.moveRight(std::min(window.right(), available.right()));
    window.moveBottom(std::min(window.bottom(), available.bottom()));
    window.moveLeft(std::max(window.left(), available.left()));
    window.moveTop(std::max(window.top(), available.top()));
    return window;
}

void PlaceOnScreen(QWidget* window, QPoint place, const QWidget* near)
{
    const QScreen* screen = near && near->screen() ? near->screen() : QGuiApplication::primaryScreen();
    // As move() does: the place of the frame, whose size counts once a window manager has added it.
    QRect wanted(place, window->frameGeometry().size());
    if (screen)
        wanted = KeepOnScreen(wanted, screen->availableGeometry());
    window->move(wanted.topLeft());
}

} // namespace ui
