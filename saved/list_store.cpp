// SPDX-License-Identifier: GPL-3.0-or-later
#include "saved/list_store.h"

#include "saved/list_copies.h"
#include "saved/text_codec.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <numeric>

#include <cstdio>

#include <fcntl.h>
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
ListLines linesOf(const Result<QByteArray>& fresh, const ListLines* known)
{
    if (known && known->holdsEveryLine() && fresh.found() && known->sourceBytes().size() == fresh->size())
        return *known;
    return ListLines::fromFileBytes(*fresh);
}

// The list as it stands, in written form: the file's own bytes when it is already.
QByteArray backupBytes(const QByteArray& file, const ListLines& lines)
{
    return lines.isWrittenForm() ? file : lines.written().bytes;
}

void setWritten(ListOutcome& out, const QByteArray& bytes)
{
    out->lines = ListLines::fromFileBytes(bytes);
    out->stamp = ListStamp::of(true, bytes);
    out->written = true;
}

// What a step that wrote no list gives: the list as it was read.
void setRead(ListOutcome& out, const Result<QByteArray>& fresh)
{
    out->lines = ListLines::fromFileBytes(*fresh);
    out->stamp = ListStamp::of(fresh.found(), *fresh);
}

// A write that would take the list past a limit it kept until now.
std::optional<FileError> refuseGrowth(const QString& listPath, QByteArrayView before, QByteArrayView after)
{
    const ListLimit limit = limitCrossed(before, after);
    if (limit == ListLimit::Within)
        return std::nullopt;
    return listError(listPath, limitMessage(limit));
}

// The characters of the new text that the list holds as "?".
QString unstorableOf(const ListLines& before, const ListChange& change)
{
    QString text = change.replacement;
    for (const InsertedLine& inserted : change.insertedLines)
        text += inserted.line;
    return unstorableCharacters(before.encoding(), text);
}

// Renames without ever replacing a file: "NAME.samengevoegd", or with a number when that is taken.
std::optional<FileError> renameAside(const QString& path, QStringView mark)
{
    const QByteArray from = QFile::encodeName(path);
    for (int n = 1; n < 1000; ++n) {
        const QString suffix = mark.toString() + (n == 1 ? QString() : QString::number(n));
        const QByteArray to = QFile::encodeName(path + suffix);
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
            return std::nullopt;
        int error = errno;
        if (error == EINVAL) {
            // A file system without the flag: looking first is as good while the lock is held.
            if (QFileInfo::exists(path + suffix))
                continue;
            if (::rename(from.constData(), to.constData()) == 0)
                return std::nullopt;
            error = errno;
        }
        if (error != EEXIST)
            return listError(path, qt_error_string(error));
    }
    return listError(path, qt_error_string(EEXIST));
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

ListOutcome ListStore::load() const
{
    // Looked at before the read: a change during it makes the two differ, never agree wrongly.
    const std::optional<FileIdentity> identity = fileIdentity(m_files.listPath);
    Result<QByteArray> read = readListBytes(m_files.listPath);
    const bool found = read.found();
    return std::move(read).map([&](QByteArray&& bytes) {
        return ListState::asRead(ListLines::fromFileBytes(bytes), {ListStamp::of(found, bytes), identity});
    });
}

template <typename Change>
ListOutcome ListStore::guarded(const ListStamp* shown, Change change)
{
    ListOutcome out;
    QLockFile lock(lockPath(m_files.listPath));
    if (auto error = lockList(lock, m_files.listPath))
        return ListOutcome::failed(*error);
    out->identity = fileIdentity(m_files.listPath);
    const Result<QByteArray> fresh = readListBytes(m_files.listPath);
    if (fresh.error())
        return ListOutcome::failed(*fresh.error(), std::move(*out));
    // A save takes the file as it is, so its stamp is only needed of what it writes.
    if (shown) {
        out->stamp = ListStamp::of(fresh.found(), *fresh);
        if (*shown != out->stamp) {
            out->lines = ListLines::fromFileBytes(*fresh);
            out->changedOutside = true;
            return out;
        }
    }
    if (m_stepHook)
        m_stepHook();
    change(fresh, out);
    out->identity = fileIdentity(m_files.listPath); // still under the lock: what out->lines are
    return out; // the lock goes with it
}

std::optional<FileError> ListStore::writeBackup(QByteArrayView bytes, const ListLines* listAfter)
{
    if (auto error = keepForeignBackup(bytes, listAfter))
        return error;
    // The backup holds the same readings as the list, so it is no more readable than the list.
    const std::optional<unsigned> permissions = permissionBits(m_files.listPath);
    if (auto error = replaceFile(m_files.backupPath, bytes, LinkMode::Replace, permissions))
        return error;
    m_ownBackup = ListStamp::of(true, bytes);
    m_ownBackupIdentity = fileIdentity(m_files.backupPath);
    return std::nullopt;
}

std::optional<FileError> ListStore::keepForeignBackup(QByteArrayView replacement, const ListLines* listAfter)
{
    // The usual case, this copy's own backup untouched since, needs no read.
    const std::optional<FileIdentity> identity = fileIdentity(m_files.backupPath);
    if (!identity || identity == m_ownBackupIdentity)
        return std::nullopt;
    const Result<QByteArray> old = readListBytes(m_files.backupPath);
    if (!old.found() || old.error() || (m_ownBackup && ListStamp::of(true, *old) == *m_ownBackup))
        return std::nullopt;
    // A backup left by an earlier run, another copy or a sync tool may hold the
    // last copy of a reading: it is kept under a name of its own and offered.
    const ListLines oldLines = ListLines::fromFileBytes(*old);
    QList<qsizetype> lost = missingRows(ListLines::fromFileBytes(replacement.toByteArray()), oldLines);
    if (listAfter && !lost.isEmpty()) {
        const QList<qsizetype> notInList = missingRows(*listAfter, oldLines);
        lost.removeIf([&](qsizetype row) { return !std::binary_search(notInList.begin(), notInList.end(), row); });
    }
    if (lost.isEmpty())
        return std::nullopt;
    return renameAside(m_files.backupPath, KeptBackupSuffix);
}

std::optional<FileError> ListStore::ignoreCopy(const QString& copyPath)
{
    QLockFile lock(lockPath(m_files.listPath));
    if (auto error = lockList(lock, m_files.listPath))
        return error;
    if (!QFileInfo::exists(copyPath))
        return std::nullopt; // merged or set aside by another copy meanwhile
    return renameAside(copyPath, IgnoredSuffix);
}

ListOutcome ListStore::save(const QString& line, Lines wanted)
{
    return guarded(nullptr, [&](const Result<QByteArray>& fresh, ListOutcome& out) {
        sweepTemporaries();
        const EncodedText encoded = appendLine(*fresh, line);
        if (auto error = refuseGrowth(m_files.listPath, *fresh, encoded.bytes)) {
            setRead(out, fresh);
            out.setError(*error);
            return;
        }
        if (encoded.substituted)
            out->unstorable = unstorableCharacters(listBytes(*fresh).encoding, line);
        if (auto error = replaceFile(m_files.listPath, encoded.bytes, LinkMode::Follow)) {
            setRead(out, fresh);
            out.setError(*error);
            return;
        }
        out->written = true;
        if (wanted == Lines::Wanted)
            setWritten(out, encoded.bytes);
        if (auto error = writeBackup(encoded.bytes))
            out.setError(*error);
    });
}

void ListStore::backUpAndWrite(const Result<QByteArray>& fresh, const ListLines& before, ListOutcome& out,
                               const ListChange& change)
{
    out->lines = before;
    const EncodedText after = before.written(change);
    if (auto error = refuseGrowth(m_files.listPath, *fresh, after.bytes)) {
        out.setError(*error);
        return;
    }
    if (auto error = writeBackup(backupBytes(*fresh, before))) {
        out.setError(*error);
        return;
    }
    writeChangedList(before, change, after, out);
}

void ListStore::writeChangedList(const ListLines& before, const ListChange& change, const EncodedText& after,
                                 ListOutcome& out)
{
    if (after.substituted)
        out->unstorable = unstorableOf(before, change);
    if (auto error = replaceFile(m_files.listPath, after.bytes, LinkMode::Follow)) {
        out.setError(*error);
        return;
    }
    out->lines = before.linesAfter(change, after.bytes);
    out->stamp = ListStamp::of(true, after.bytes);
    out->written = true;
}

ListOutcome ListStore::deleteRows(const ListStamp& shown, const QList<qsizetype>& sortedRows, const ListLines* known)
{
    return guarded(&shown, [&](const Result<QByteArray>& fresh, ListOutcome& out) {
        backUpAndWrite(fresh, linesOf(fresh, known), out, ListChange{sortedRows, -1, {}, {}});
    });
}

ListOutcome ListStore::clear(const ListStamp& shown)
{
    return guarded(&shown, [&](const Result<QByteArray>& fresh, ListOutcome& out) {
        const ListLines before = ListLines::fromFileBytes(*fresh);
        backUpAndWrite(fresh, before, out, ListChange{allRows(before), -1, {}, {}});
    });
}

ListOutcome ListStore::backUp(const ListStamp& shown, const ListLines* known)
{
    return guarded(&shown, [&](const Result<QByteArray>& fresh, ListOutcome& out) {
        out->lines = linesOf(fresh, known);
        if (auto error = writeBackup(backupBytes(*fresh, out->lines)))
            out.setError(*error);
    });
}

ListOutcome ListStore::replaceRow(const ListStamp& shown, qsizetype row, const QString& line, const ListLines* known)
{
    return guarded(&shown, [&](const Result<QByteArray>& fresh, ListOutcome& out) {
        const ListLines before = linesOf(fresh, known);
        out->lines = before;
        if (row < 0 || row >= before.size())
            return; // the stamp matched, so the row is there; nothing else to change
        const ListChange change{{}, row, line, {}};
        const EncodedText after = before.written(change);
        if (auto error = refuseGrowth(m_files.listPath, *fresh, after.bytes)) {
            out.setError(*error);
            return;
        }
        writeChangedList(before, change, after, out);
    });
}

ListOutcome ListStore::restore()
{
    return guarded(nullptr, [&](const Result<QByteArray>& fresh, ListOutcome& out) {
        setRead(out, fresh);
        const Result<QByteArray> backup = readListBytes(m_files.backupPath);
        if (!backup.found()) {
            out = ListOutcome::missing(std::move(*out));
            return;
        }
        if (backup.error()) {
            out.setError(*backup.error());
            return;
        }
        const QByteArray bytes = ListLines::fromFileBytes(*backup).written().bytes;
        if (auto error = replaceFile(m_files.listPath, bytes, LinkMode::Follow)) {
            out.setError(*error);
            return;
        }
        setWritten(out, bytes);
    });
}

QString OfferedCopy::fileName() const
{
    return QFileInfo(path).fileName();
}

QList<OfferedCopy> ListStore::copiesToOffer() const
{
    // The sync tool put its copies beside the file it synced, which a link may lead to.
    const QFileInfo real(resolvedPath(m_files.listPath));
    const QFileInfo backupInfo(m_files.backupPath);
    const QDir folder(real.absolutePath());
    const QDir backupFolder = backupInfo.absoluteDir();
    QStringList candidates;
    const auto look = [&](const QDir& in, bool copies, bool keptBackups) {
        for (const QString& name : in.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
            if ((copies && isConflictCopyName(real.fileName(), name))
                || (keptBackups && isKeptBackupName(backupInfo.fileName(), name)))
                candidates.append(in.filePath(name));
        }
    };
    const bool oneFolder = folder == backupFolder;
    look(folder, true, oneFolder);
    if (!oneFolder)
        look(backupFolder, false, true);
    // This copy's own backup, untouched since, holds nothing to offer.
    const std::optional<FileIdentity> backupIdentity = fileIdentity(m_files.backupPath);
    if (backupIdentity && backupIdentity != m_ownBackupIdentity)
        candidates.append(m_files.backupPath);
    QList<OfferedCopy> out;
    if (candidates.isEmpty())
        return out; // the usual case: the list need not be read
    const Result<QByteArray> list = readListBytes(m_files.listPath);
    if (list.error())
        return out;
    const ListLines lines = ListLines::fromFileBytes(*list);
    for (const QString& path : candidates) {
        const Result<QByteArray> copy = readListBytes(path);
        if (!copy.found() || copy.error())
            continue;
        if (path == m_files.backupPath && m_ownBackup && ListStamp::of(true, *copy) == *m_ownBackup)
            continue;
        const ListLines copyLines = ListLines::fromFileBytes(*copy);
        OfferedCopy offered{path, {}};
        for (qsizetype row : missingRows(lines, copyLines))
            offered.missing.append(copyLines.at(row));
        if (!offered.missing.isEmpty())
            out.append(offered);
    }
    return out;
}

ListOutcome ListStore::mergeCopy(const QString& copyPath)
{
    return guarded(nullptr, [&](const Result<QByteArray>& fresh, ListOutcome& out) {
        setRead(out, fresh);
        const Result<QByteArray> copy = readListBytes(copyPath);
        if (!copy.found()) {
            out = ListOutcome::missing(std::move(*out));
            return;
        }
        if (copy.error()) {
            out.setError(*copy.error());
            return;
        }
        ListLines before = out->lines;
        const ListLines copyLines = ListLines::fromFileBytes(*copy);
        // An empty list takes the copy's encoding, so a UTF-8 copy keeps every character.
        if (before.isEmpty() && copyLines.encoding() == ListEncoding::Utf8)
            before = ListLines::fromFileBytes(QByteArray("\xEF\xBB\xBF"));
        const ListChange change = mergeChange(before, copyLines);
        const bool isBackup = QFileInfo(copyPath).absoluteFilePath() == QFileInfo(m_files.backupPath).absoluteFilePath();
        if (!change.insertedLines.isEmpty() && !isBackup) {
            backUpAndWrite(fresh, before, out, change);
            if (out.error())
                return;
        } else if (!change.insertedLines.isEmpty()) {
            // The backup holds the only copy of its lines until the list has them, so the list goes first.
            const EncodedText after = before.written(change);
            if (auto error = refuseGrowth(m_files.listPath, *fresh, after.bytes)) {
                out.setError(*error);
                return;
            }
            writeChangedList(before, change, after, out);
            if (out.error())
                return;
            if (auto error = writeBackup(backupBytes(*fresh, before), &out->lines))
                out.setError(*error);
        }
        if (!isBackup) {
            if (auto error = renameAside(copyPath, MergedSuffix))
                out.setError(*error);
        }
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
    const Result<QByteArray> backup = readListBytes(m_files.backupPath);
    if (backup.error() || ListStamp::of(backup.found(), *backup) != *m_ownBackup)
        return std::nullopt;
    // A reading the list lost since (an editor saved an older list over it) lives only here now.
    const Result<QByteArray> list = readListBytes(m_files.listPath);
    if (list.error()
        || !missingRows(ListLines::fromFileBytes(*list), ListLines::fromFileBytes(*backup)).isEmpty())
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
