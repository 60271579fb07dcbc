// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QWidget;

namespace ui {

/// The window's rectangle moved the least distance that puts it wholly on
/// the available area; a window larger than the area keeps its top-left
/// corner on it.
QRect KeepOnScreen(QRect window, const QRect& available);

/// Moves a window (its frame, as move() does) to `place`, or as near to it as
/// keeps it on the screen that holds `near` (the primary screen without one).
void PlaceOnScreen(QWidget* window, QPoint place, const QWidget* near = nullptr);

} // namespace ui
