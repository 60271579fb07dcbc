// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/file_write.h"

#include <QFileInfo>
#include <QSaveFile>

namespace exporting {

// Runs the caller's writer on a QSaveFile and turns what happens into one outcome: false from the
// writer is Cancelled without a message, while a folder at the path or an error in opening,
// flushing or committing is Failed with one.
QString writeFailedMessage(const QString& path, const QString& reason)
{
    // Both places are filled in one pass, so a file name that itself holds "%2" is not filled with
    // the reason.
    return QStringLiteral("%1 kon niet worden opgeslagen:\n%2\nEr is niets veranderd.")
        .arg(QFileInfo(path).fileName(), reason);
}

WriteOutcome writeThroughTemporary(const QString& path, const std::function<bool(QIODevice& file)>& write)
{
    if (QFileInfo(path).isDir())
        return {WriteOutcome::Kind::Failed, writeFailedMessage(path, QStringLiteral("Dit is een map."))};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {WriteOutcome::Kind::Failed, writeFailedMessage(path, file.errorString())};
    if (!write(file)) {
        file.cancelWriting();
        return {WriteOutcome::Kind::Cancelled, {}};
    }
    // A buffered write's failure shows only in its flush, which commit does not report.
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        // Read before cancelWriting, which sets an error text of its own.
        const QString reason = file.errorString();
        file.cancelWriting();
        return {WriteOutcome::Kind::Failed, writeFailedMessage(path, reason)};
    }
    if (!file.commit())
        return {WriteOutcome::Kind::Failed, writeFailedMessage(path, file.errorString())};
    return {};
}

} // namespace exporting
