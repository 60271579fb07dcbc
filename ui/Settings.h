// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>

namespace ui {

/// The program's settings, one file for every window that keeps any:
/// ~/.config/Velomira36/Velomira36.conf (named after the application, so a
/// test program keeps its own).
QSettings ProgramSettings();

} // namespace ui
