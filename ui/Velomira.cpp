// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Velomira.h"

namespace ui {

TForm1::TForm1(QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("36 Velomirajes vs 18.0"));
    resize(700, 640);
}

} // namespace ui
