// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Settings.h"

#include <QCoreApplication>

namespace ui {

QSettings ProgramSettings()
{
    const QString name = QCoreApplication::applicationName();
    // Organisation and application share this name, so it must be set before the call.
    return QSettings(name, name);
}

} // namespace ui
