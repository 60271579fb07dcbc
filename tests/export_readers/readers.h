// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The real readers of the export formats, run as a user would run them.
struct ReaderRun {
    int exitCode = -1;
    QString out;
    QString err;
};

/// Runs `program` with `args` and waits for it; exit code -1 when it did not start.
ReaderRun runReader(const QString& program, const QStringList& args);

/// Whether `program` is on the PATH.
bool hasReader(const QString& program);
