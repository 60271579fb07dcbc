// SPDX-License-Identifier: GPL-3.0-or-later
#include "saved/list_store.h"

#include "saved/text_codec.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <numeric>

#include <sys/stat.h>

namespace saved {

namespace {

FileError listError(const QString& listPath, const QString& text)
{
    return FileError{QFileInfo(listPath).fileName(), text};
}

// Beside the file the list really is, so two folders that link to one list
// share one lock.
QString lockPath(const QString& listPath)
{
    return resolvedPath(listPath) + QStringLiteral(".lock");
}

// QLockFile's own waiting sleeps 100 ms and then doubles; another copy's
// step takes milliseconds, so this waits in short steps instead.
std::optional<FileError> lockList(QLockFile& lock, const QString& listPath)
{
    const QDeadlineTimer deadline(ListStore::LockWait);
    int pause = 1;
    for (;;) {
        errno = 0;
        if (lock.tryLock(0))
            return std::nullopt;
        const int error = errno;
        if (lock.error() != QLockFile::LockFailedError)
            return listError(listPath, qt_error_string(error != 0 ? error : EACCES));
        if (deadline.hasExpired())
            return listError(listPath, QStringLiteral("de lijst wordt al te lang door een ander programma gewijzigd. "
                                                      "Er is niets gewijzigd; probeer het zo opnieuw."));
        QThread::msleep(unsigned(pause));
        pause = std::min(pause * 2, 50);
    }
}

// The lines of the file just read: those the window read already when they
// are of the very same bytes, else read anew.
ListLines linesOf(const FileRead<QByteArray>& fresh, const ListStamp& stamp, const ListLines* known)
{
    if (known && known->holdsEveryLine() && fresh.exists && ListStamp::of(true, known->sourceBytes()) == stamp)
        return *known;
    return ListLines::fromFileBytes(fresh.content);
}

// The list as it stands, in written form: the file's own bytes when it is already.
QByteArray backupBytes(const QByteArray& file, const ListLines& lines)
{
    return lines.isWrittenForm() ? file : lines.written().bytes;
}

void setWritten(ListOutcome& out, const QByteArray& bytes)
{
    out.lines = ListLines::fromFileBytes(bytes);
    out.stamp = ListStamp::of(true, bytes);
}

QList<qsizetype> allRows(const ListLines& lines)
{
    QList<qsizetype> rows(lines.size());
    std::iota(rows.begin(), rows.end(), qsizetype(0));
    return rows;
}

} // namespace

ListStore::ListStore(ListFiles files)
    : m_files(std::move(files))
{
}

ListStore::Loaded ListStore::load() const
{
    FileRead<QByteArray> bytes = readListBytes(m_files.listPath);
    Loaded out;
    out.stamp = ListStamp::of(bytes.exists, bytes.content);
    out.read = FileRead<ListLines>{ListLines::fromFileBytes(bytes.content), bytes.exists, std::move(bytes.error)};
    return out;
}

template <typename Outcome, typename Change>
Outcome ListStore::guarded(const ListStamp* shown, Change change)
{
    Outcome out;
    QLockFile lock(lockPath(m_files.listPath));
    if (auto error = lockList(lock, m_files.listPath)) {
        out.error = error;
        return out;
    }
    const FileRead<QByteArray> fresh = readListBytes(m_files.listPath);
    if (fresh.error) {
        out.error = fresh.error;
        return out;
    }
    out.stamp = ListStamp::of(fresh.exists, fresh.content);
    if (shown && *shown != out.stamp) {
        out.lines = ListLines::fromFileBytes(fresh.content);
        out.changedOutside = true;
        return out;
    }
    if (m_stepHook)
        m_stepHook();
    change(fresh, out);
    return out; // the lock goes with it
}

std::optional<FileError> ListStore::writeBackup(QByteArrayView bytes)
{
    // The backup holds the same readings as the list, so it is no more readable than the list.
    const std::optional<unsigned> permissions = permissionBits(m_files.listPath);
    if (auto error = replaceFile(m_files.backupPath, bytes, LinkMode::Replace, permissions))
        return error;
    m_ownBackup = ListStamp::of(true, bytes);
    return std::nullopt;
}

SaveOutcome ListStore::save(const QString& line)
{
    return guarded<SaveOutcome>(nullptr, [&](const FileRead<QByteArray>& fresh, SaveOutcome& out) {
        sweepTemporaries();
        const EncodedText encoded = appendLine(fresh.content, line);
        if (encoded.substituted)
            out.unstorable = unstorableCharacters(listBytes(fresh.content).encoding, line);
        if (auto error = replaceFile(m_files.listPath, encoded.bytes, LinkMode::Follow)) {
            out.lines = ListLines::fromFileBytes(fresh.content);
            out.error = error;
            return;
        }
        out.lineSaved = true;
        setWritten(out, encoded.bytes);
        out.error = writeBackup(encoded.bytes);
    });
}

void ListStore::backUpAndWrite(const FileRead<QByteArray>& fresh, const ListLines& before, ListOutcome& out,
                               const ListChange& change)
{
    out.lines = before;
    if (auto error = writeBackup(backupBytes(fresh.content, before))) {
        out.error = error;
        return;
    }
    writeChangedList(before, change, out);
}

void ListStore::writeChangedList(const ListLines& before, const ListChange& change, ListOutcome& out)
{
    const EncodedText after = before.written(change);
    if (after.substituted)
        out.unstorable = unstorableCharacters(before.encoding(), change.replacement);
    if (auto error = replaceFile(m_files.listPath, after.bytes, LinkMode::Follow)) {
        out.error = error;
        return;
    }
    if (before.keepsRuns(change)) {
        out.lines = before.withoutRows(change.removedRows, after.bytes);
        out.stamp = ListStamp::of(true, after.bytes);
    } else {
        setWritten(out, after.bytes);
    }
}

ListOutcome ListStore::deleteRows(const ListStamp& shown, const QList<qsizetype>& sortedRows, const ListLines* known)
{
    return guarded<ListOutcome>(&shown, [&](const FileRead<QByteArray>& fresh, ListOutcome& out) {
        backUpAndWrite(fresh, linesOf(fresh, out.stamp, known), out, ListChange{sortedRows, -1, {}, {}});
    });
}

ListOutcome ListStore::clear(const ListStamp& shown)
{
    return guarded<ListOutcome>(&shown, [&](const FileRead<QByteArray>& fresh, ListOutcome& out) {
        const ListLines before = ListLines::fromFileBytes(fresh.content);
        backUpAndWrite(fresh, before, out, ListChange{allRows(before), -1, {}, {}});
    });
}

ListOutcome ListStore::backUp(const ListStamp& shown, const ListLines* known)
{
    return guarded<ListOutcome>(&shown, [&](const FileRead<QByteArray>& fresh, ListOutcome& out) {
        out.lines = linesOf(fresh, out.stamp, known);
        out.error = writeBackup(backupBytes(fresh.content, out.lines));
    });
}

ListOutcome ListStore::replaceRow(const ListStamp& shown, qsizetype row, const QString& line, const ListLines* known)
{
    return guarded<ListOutcome>(&shown, [&](const FileRead<QByteArray>& fresh, ListOutcome& out) {
        const ListLines before = linesOf(fresh, out.stamp, known);
        out.lines = before;
        if (row < 0 || row >= before.size())
            return; // the stamp matched, so the row is there; nothing else to change
        writeChangedList(before, ListChange{{}, row, line, {}}, out);
    });
}

RestoreOutcome ListStore::restore()
{
    return guarded<RestoreOutcome>(nullptr, [&](const FileRead<QByteArray>& fresh, RestoreOutcome& out) {
        out.lines = ListLines::fromFileBytes(fresh.content);
        const FileRead<QByteArray> backup = readListBytes(m_files.backupPath);
        out.backupFound = backup.exists;
        if (!backup.exists)
            return;
        if (backup.error) {
            out.error = backup.error;
            return;
        }
        const QByteArray bytes = ListLines::fromFileBytes(backup.content).written().bytes;
        if (auto error = replaceFile(m_files.listPath, bytes, LinkMode::Follow)) {
            out.error = error;
            return;
        }
        setWritten(out, bytes);
    });
}

std::optional<FileError> ListStore::removeOwnBackup()
{
    if (!m_ownBackup)
        return std::nullopt;
    QLockFile lock(lockPath(m_files.listPath));
    if (auto error = lockList(lock, m_files.listPath))
        return error;
    struct stat info {};
    if (::lstat(QFile::encodeName(m_files.backupPath).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt; // gone, or replaced by something this copy did not write
    const FileRead<QByteArray> backup = readListBytes(m_files.backupPath);
    if (backup.error || ListStamp::of(backup.exists, backup.content) != *m_ownBackup)
        return std::nullopt;
    m_ownBackup.reset();
    return removeListFile(m_files.backupPath);
}

void ListStore::removeStaleTemporaries()
{
    // Skipped while another copy holds the lock: that copy sweeps as it saves.
    QLockFile lock(lockPath(m_files.listPath));
    if (lock.tryLock(0))
        sweepTemporaries();
}

void ListStore::sweepTemporaries() const
{
    // A minute: a copy of the program that takes no lock may still be writing a younger one.
    saved::removeStaleTemporaries(resolvedPath(m_files.listPath), std::chrono::seconds(60));
    saved::removeStaleTemporaries(m_files.backupPath, std::chrono::seconds(60));
}

} // namespace saved
