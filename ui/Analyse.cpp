// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Analyse.h"

namespace ui {

TAnalyseBox::TAnalyseBox(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("AnalyseBox"));
}

} // namespace ui
