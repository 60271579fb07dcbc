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
#include <unistd.h>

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

const QByteArray Utf8Mark("\xEF\xBB\xBF");

QString deletedRecordPath(const QString& listPath)
{
    return QFileInfo(resolvedPath(listPath)).dir().filePath(DeletedRecordFile.toString());
}

// The rows of the copy that are lost readings against the list.
QList<qsizetype> lostRows(const ListLines& list, const ListLines& copy, const QSet<QString>& deleted)
{
    QList<qsizetype> rows;
    for (const CopyCandidate& c : copyCandidates(list, copy, deleted, CopySource::Own)) {
        if (c.kind == CandidateKind::Lost)
            rows.append(c.row);
    }
    return rows;
}

// Why a copy could not be read, in the words of "kan niet gelezen worden: ...".
QString unreadableReason(const QString& path, const FileError& error)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat link {};
    struct stat info {};
    const bool linked = ::lstat(name.constData(), &link) == 0 && S_ISLNK(link.st_mode);
    if (::stat(name.constData(), &info) != 0) {
        const int cause = errno;
        if (linked && cause == ENOENT)
            return QStringLiteral("een koppeling naar een bestand dat er niet is");
        if (cause == EACCES)
            return QStringLiteral("geen toegang");
        return QStringLiteral("leesfout (%1)").arg(qt_error_string(cause));
    }
    if (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode))
        return QStringLiteral("geen gewoon bestand, maar een FIFO of socket");
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        return QStringLiteral("geen gewoon bestand, maar een apparaat");
    if (!S_ISREG(info.st_mode))
        return QStringLiteral("geen gewoon bestand");
    if (info.st_size > MaxReadBytes)
        return QStringLiteral("te groot (meer dan %1 MB)").arg(MaxReadBytes / (1024 * 1024));
    if (::access(name.constData(), R_OK) != 0 && errno == EACCES)
        return QStringLiteral("geen toegang");
    return QStringLiteral("leesfout (%1)").arg(error.text);
}

// A backup, or a backup kept aside: this computer's own files.
bool isOwnFile(const ListFiles& files, const QString& path)
{
    const QFileInfo file(path);
    const QFileInfo backup(files.backupPath);
    return file.absoluteFilePath() == backup.absoluteFilePath()
           || (file.absolutePath() == backup.absolutePath() && isKeptBackupName(backup.fileName(), file.fileName()));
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
    const std::lock_guard own(m_ownMutex);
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
    const QSet<QString> deleted = deletedLines();
    QList<qsizetype> lost = lostRows(ListLines::fromFileBytes(replacement.toByteArray()), oldLines, deleted);
    if (listAfter && !lost.isEmpty()) {
        const QList<qsizetype> notInList = lostRows(*listAfter, oldLines, deleted);
        lost.removeIf([&](qsizetype row) { return !std::binary_search(notInList.begin(), notInList.end(), row); });
    }
    if (lost.isEmpty())
        return std::nullopt;
    return renameAside(m_files.backupPath, KeptBackupSuffix);
}

QSet<QString> ListStore::deletedLines() const
{
    return deletedLinesOf(m_files.listPath);
}

QSet<QString> deletedLinesOf(const QString& listPath)
{
    const QString record = deletedRecordPath(listPath);
    const QFileInfo info(record);
    QSet<QString> lines;
    const auto add = [&](const QString& path) {
        const Result<QByteArray> read = readListBytes(path);
        if (!read.ok())
            return; // an unreadable record only makes the program offer more
        const ListLines recorded = ListLines::fromFileBytes(*read);
        for (qsizetype row = 0; row < recorded.size(); ++row)
            lines.insert(recorded.at(row));
    };
    add(record);
    // Two computers that deleted between two syncs leave a conflict copy of the record too.
    for (const QString& name : info.dir().entryList(QDir::Files | QDir::Hidden)) {
        if (isConflictCopyName(DeletedRecordFile, name))
            add(info.dir().filePath(name));
    }
    return lines;
}

std::optional<FileError> ListStore::recordDeleted(const QStringList& lines)
{
    if (lines.isEmpty())
        return std::nullopt;
    const QString record = deletedRecordPath(m_files.listPath);
    const Result<QByteArray> old = readListBytes(record);
    // Added at the end while the record is not twice its bound: one sync,
    // where replacing it whole takes two beside the list's own writes.
    if (old.ok() && old->startsWith(Utf8Mark) && countLineFeeds(*old).total + lines.size() <= 2 * MaxDeletedLines
        && !QFileInfo(record).isSymLink()) {
        QByteArray more;
        if (!old->endsWith('\n') && old->size() > Utf8Mark.size())
            more += "\r\n"; // a line a kill cut short stays apart from the next
        for (const QString& line : lines)
            more += line.toUtf8() + "\r\n";
        return appendToFile(record, more, permissionBits(m_files.listPath));
    }
    QStringList all = old.ok() ? ListLines::fromFileBytes(*old).toStringList() : QStringList();
    all += lines;
    if (all.size() > MaxDeletedLines)
        all.remove(0, all.size() - MaxDeletedLines);
    // UTF-8, so a line of either encoding keeps every character.
    const QByteArray bytes = ListLines::fromFileBytes(Utf8Mark).written(ListChange{{}, -1, {}, all}).bytes;
    return replaceFile(record, bytes, LinkMode::Replace, permissionBits(m_files.listPath));
}

std::optional<FileError> ListStore::ignoreCopy(const QString& copyPath)
{
    QLockFile lock(lockPath(m_files.listPath));
    if (auto error = lockList(lock, m_files.listPath))
        return error;
    struct stat info {};
    if (::lstat(QFile::encodeName(copyPath).constData(), &info) != 0)
        return std::nullopt; // merged or set aside by another copy meanwhile; a link to nothing is still there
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
    // Before the list: a kill between the two leaves a line recorded that the list still holds, which is harmless.
    QStringList gone;
    for (qsizetype row : change.removedRows)
        gone.append(before.at(row));
    if (auto error = recordDeleted(gone)) {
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
        // The old text of an edited line is deleted on purpose too.
        if (before.at(row) != line) {
            if (auto error = recordDeleted({before.at(row)})) {
                out.setError(*error);
                return;
            }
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

QStringList OfferedCopy::missing() const
{
    QStringList out;
    for (const CopyLine& l : lines) {
        if (l.kind == CandidateKind::Lost)
            out.append(l.line);
    }
    return out;
}

CopiesSearch ListStore::copiesSearch() const
{
    const std::lock_guard own(m_ownMutex);
    return CopiesSearch{m_files, m_ownBackup, m_ownBackupIdentity};
}

namespace {

// What a copy holds against the list, its candidates counted and the first ones kept.
OfferedCopy offeredCopy(const QString& path, const ListLines& list, const ListLines& copy, const QSet<QString>& deleted,
                        CopySource source)
{
    OfferedCopy offered;
    offered.path = path;
    for (const CopyCandidate& c : copyCandidates(list, copy, deleted, source)) {
        switch (c.kind) {
        case CandidateKind::Lost: ++offered.lost; break;
        case CandidateKind::OlderVersion: ++offered.older; break;
        case CandidateKind::Deleted: ++offered.deleted; break;
        case CandidateKind::Damaged: ++offered.damaged; continue;
        }
        if (offered.lines.size() < OfferedCopy::MaxShownLines)
            offered.lines.append({copy.at(c.row), c.kind});
    }
    return offered;
}

} // namespace

QList<OfferedCopy> CopiesSearch::find(SetAside setAside) const
{
    // The sync tool put its copies beside the file it synced, which a link may lead to.
    const QFileInfo real(resolvedPath(files.listPath));
    const QFileInfo backupInfo(files.backupPath);
    const QDir folder(real.absolutePath());
    const QDir backupFolder = backupInfo.absoluteDir();
    QStringList candidates;
    const auto look = [&](const QDir& in, bool copies, bool keptBackups) {
        // System: a link to nothing, a FIFO or a device under a copy's name is named too.
        for (const QString& name : in.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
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
    const std::optional<FileIdentity> backupIdentity = fileIdentity(files.backupPath);
    if (backupIdentity && backupIdentity != ownBackupIdentity)
        candidates.append(files.backupPath);
    QList<OfferedCopy> out;
    if (candidates.isEmpty())
        return out; // the usual case: the list need not be read
    const Result<QByteArray> list = readListBytes(files.listPath);
    if (list.error())
        return out;
    const ListLines lines = ListLines::fromFileBytes(*list);
    const QSet<QString> deleted = deletedLinesOf(files.listPath);
    QStringList inFull;
    for (const QString& path : candidates) {
        const Result<QByteArray> copy = readListBytes(path);
        if (copy.error()) {
            OfferedCopy unreadable;
            unreadable.path = path;
            unreadable.unreadable = unreadableReason(path, *copy.error());
            out.append(unreadable);
            continue;
        }
        if (!copy.found())
            continue;
        if (path == files.backupPath && ownBackup && ListStamp::of(true, *copy) == *ownBackup)
            continue;
        const CopySource source = isOwnFile(files, path) ? CopySource::Own : CopySource::Conflict;
        OfferedCopy offered = offeredCopy(path, lines, ListLines::fromFileBytes(*copy), deleted, source);
        if (offered.choices() > 0 || offered.damaged > 0)
            out.append(std::move(offered));
        else if (path != files.backupPath)
            inFull.append(path);
    }
    if (setAside == SetAside::Merged && !inFull.isEmpty()) {
        QLockFile lock(lockPath(files.listPath));
        if (!lockList(lock, files.listPath)) {
            // Looked at again under the lock: the list or the copy may have changed since.
            const Result<QByteArray> fresh = readListBytes(files.listPath);
            const ListLines freshLines = fresh.ok() ? ListLines::fromFileBytes(*fresh) : ListLines();
            for (const QString& path : inFull) {
                const Result<QByteArray> copy = readListBytes(path);
                if (fresh.ok() && copy.ok() && copy.found()
                    && copyCandidates(freshLines, ListLines::fromFileBytes(*copy), deleted,
                                      isOwnFile(files, path) ? CopySource::Own : CopySource::Conflict)
                           .isEmpty())
                    renameAside(path, ListStore::MergedSuffix);
            }
        }
    }
    return out;
}

ListOutcome ListStore::mergeCopy(const QString& copyPath, const MergeChoice& choice)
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
            before = ListLines::fromFileBytes(Utf8Mark);
        const CopySource source = isOwnFile(m_files, copyPath) ? CopySource::Own : CopySource::Conflict;
        const QList<CopyCandidate> candidates = copyCandidates(before, copyLines, deletedLines(), source);
        const ListChange change = mergeChange(before, copyLines, chosenRows(copyLines, candidates, choice));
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
    std::optional<ListStamp> own;
    {
        const std::lock_guard guard(m_ownMutex);
        own = m_ownBackup;
    }
    if (!own)
        return std::nullopt;
    QLockFile lock(lockPath(m_files.listPath));
    if (auto error = lockList(lock, m_files.listPath))
        return error;
    struct stat info {};
    if (::lstat(QFile::encodeName(m_files.backupPath).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt; // gone, or replaced by something this copy did not write
    const Result<QByteArray> backup = readListBytes(m_files.backupPath);
    if (backup.error() || ListStamp::of(backup.found(), *backup) != *own)
        return std::nullopt;
    // A reading the list lost since (an editor saved an older list over it) lives only here now;
    // a line deleted or edited on purpose does not keep it.
    const Result<QByteArray> list = readListBytes(m_files.listPath);
    if (list.error()
        || holdsLostReadings(ListLines::fromFileBytes(*list), ListLines::fromFileBytes(*backup), deletedLines()))
        return std::nullopt;
    {
        const std::lock_guard guard(m_ownMutex);
        m_ownBackup.reset();
    }
    return removeListFile(m_files.backupPath);
}

void ListStore::removeStaleTemporaries()
{
    // Looked for first without the lock: taking it syncs the lock file, which a slow disk makes wait.
    const auto age = std::chrono::seconds(60);
    if (staleTemporaries(resolvedPath(m_files.listPath), age).isEmpty()
        && staleTemporaries(m_files.backupPath, age).isEmpty()
        && staleTemporaries(deletedRecordPath(m_files.listPath), age).isEmpty())
        return;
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
    saved::removeStaleTemporaries(deletedRecordPath(m_files.listPath), std::chrono::seconds(60));
}

} // namespace saved
