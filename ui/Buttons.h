// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>
#include <Qt>

class QPushButton;
class QWidget;

namespace ui {

/// What sets one window's push buttons apart from another's.
struct ButtonKind {
    Qt::FocusPolicy focus = Qt::ClickFocus;
    bool flat = false;
    /// Enter clicks the button while it has the focus.
    bool autoDefault = false;
};

/// A named push button in its place in `parent`, with `hint` as its tooltip
/// and the hand cursor.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const QString& hint, QRect place,
                        ButtonKind kind = {});

} // namespace ui
