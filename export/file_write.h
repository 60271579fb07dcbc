// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QIODevice;

// Every export file is written to a temporary file beside it and renamed
// only when complete: a cancel or a failure leaves no half-written file and
// keeps a file of that name as it was.
namespace exporting {

struct WriteOutcome {
    enum class Kind { Written, Cancelled, Failed };
    Kind kind = Kind::Written;
    QString message; // Failed: the Dutch message for the user, with the system's reason
    bool written() const { return kind == Kind::Written; }
};

/// Runs `write` on the temporary file; false from it cancels. The file is
/// renamed to `path` when `write` finished and every byte reached the disk.
WriteOutcome writeThroughTemporary(const QString& path, const std::function<bool(QIODevice& file)>& write);

/// The message of a failed write of `path`.
QString writeFailedMessage(const QString& path, const QString& reason);

} // namespace exporting
