// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Buttons.h"

#include "ui/Theme.h"

#include <QPushButton>

namespace ui {

// Creates a push button owned by its parent. Focus and Enter behaviour are set explicitly from
// `kind`, because Qt would otherwise make a button in a QDialog auto-default.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const QString& hint, QRect place,
                        ButtonKind kind)
{
    auto* b = new QPushButton(caption, parent);
    PlaceControl(b, name, place.x(), place.y(), place.width(), place.height());
    b->setToolTip(hint);
    b->setFlat(kind.flat);
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoDefault(kind.autoDefault);
    b->setFocusPolicy(kind.focus);
    return b;
}

} // namespace ui
