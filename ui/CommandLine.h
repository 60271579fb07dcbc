// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace ui {

/// What the arguments ask for before any window: nothing (start the
/// program), or a text to print and the exit code to end with.
struct CommandLineAnswer {
    QString text;
    bool toStandardError = false;
    int exitCode = 0;
};

/// --version, --help, or an option the program does not know (exit 2).
std::optional<CommandLineAnswer> ReadCommandLine(const QStringList& arguments);

/// The one line said instead of starting without a display; none when a
/// display (or a platform chosen by QT_QPA_PLATFORM) is there to start on.
std::optional<QString> MissingDisplayLine(const QString& display, const QString& waylandDisplay,
                                          const QString& platform);

} // namespace ui
