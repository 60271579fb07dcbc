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

// The lines of the file just read. `known` are the lines of the read that
// gave the stamp the window showed; the fresh stamp equals it, so they are
// the same bytes and need not be split again.
ListLines linesOf(const FileRead<QByteArray>& fresh, const ListLines* known)
{
    if (known && known->holdsEveryLine() && fresh.exists && known->sourceBytes().size() == fresh.content.size())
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

// What a step that wrote no list gives: the list as it was read.
void setRead(ListOutcome& out, const FileRead<QByteArray>& fresh)
{
    out.lines = ListLines::fromFileBytes(fresh.content);
    out.stamp = ListStamp::of(fresh.exists, fresh.content);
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
    // Looked at before the read: a change during it makes the two differ, never agree wrongly.
    const std::optional<FileIdentity> identity = fileIdentity(m_files.listPath);
    FileRead<QByteArray> bytes = readListBytes(m_files.listPath);
    Loaded out;
    out.stamp = ListStamp::of(bytes.exists, bytes.content);
    out.read = FileRead<ListLines>{ListLines::fromFileBytes(bytes.content), bytes.exists, std::move(bytes.error)};
    out.identity = identity;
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
    out.identity = fileIdentity(m_files.listPath);
    const FileRead<QByteArray> fresh = readListBytes(m_files.listPath);
    if (fresh.error) {
        out.error = fresh.error;
        return out;
    }
    // A save takes the file as it is, so its stamp is only needed of what it writes.
    if (shown) {
        out.stamp = ListStamp::of(fresh.exists, fresh.content);
        if (*shown != out.stamp) {
            out.lines = ListLines::fromFileBytes(fresh.content);
            out.changedOutside = true;
            return out;
        }
    }
    if (m_stepHook)
        m_stepHook();
    change(fresh, out);
    out.identity = fileIdentity(m_files.listPath); // still under the lock: what out.lines are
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

SaveOutcome ListStore::save(const QString& line, Lines wanted)
{
    return guarded<SaveOutcome>(nullptr, [&](const FileRead<QByteArray>& fresh, SaveOutcome& out) {
        sweepTemporaries();
        const EncodedText encoded = appendLine(fresh.content, line);
        if (encoded.substituted)
            out.unstorable = unstorableCharacters(listBytes(fresh.content).encoding, line);
        if (auto error = replaceFile(m_files.listPath, encoded.bytes, LinkMode::Follow)) {
            setRead(out, fresh);
            out.error = error;
            return;
        }
        out.lineSaved = true;
        if (wanted == Lines::Wanted)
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
    out.lines = before.linesAfter(change, after.bytes);
    out.stamp = ListStamp::of(true, after.bytes);
}

ListOutcome ListStore::deleteRows(const ListStamp& shown, const QList<qsizetype>& sortedRows, const ListLines* known)
{
    return guarded<ListOutcome>(&shown, [&](const FileRead<QByteArray>& fresh, ListOutcome& out) {
        backUpAndWrite(fresh, linesOf(fresh, known), out, ListChange{sortedRows, -1, {}, {}});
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
        out.lines = linesOf(fresh, known);
        out.error = writeBackup(backupBytes(fresh.content, out.lines));
    });
}

ListOutcome ListStore::replaceRow(const ListStamp& shown, qsizetype row, const QString& line, const ListLines* known)
{
    return guarded<ListOutcome>(&shown, [&](const FileRead<QByteArray>& fresh, ListOutcome& out) {
        const ListLines before = linesOf(fresh, known);
        out.lines = before;
        if (row < 0 || row >= before.size())
            return; // the stamp matched, so the row is there; nothing else to change
        writeChangedList(before, ListChange{{}, row, line, {}}, out);
    });
}

RestoreOutcome ListStore::restore()
{
    return guarded<RestoreOutcome>(nullptr, [&](const FileRead<QByteArray>& fresh, RestoreOutcome& out) {
        setRead(out, fresh);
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
