// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/History.h"

namespace ui {

TVerleden::TVerleden(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Verleden"));
}

} // namespace ui
