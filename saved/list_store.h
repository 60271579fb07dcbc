// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "saved/list_copies.h"
#include "saved/list_file.h"
#include "saved/list_lines.h"

#include <QList>
#include <QString>

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>

// Every change of the list files, each one guarded step: take the lock that
// all running copies of the program respect, read the list fresh, check that
// it is still what the window showed, change it, write the files, let go.
// Dialogs come before a step, never during one.
//
// Which file is written when: each change made in the history window writes
// LayoutBackupFile before LayoutListFile; a save writes the backup after the
// list; a restore only reads the backup. The first failure ends the
// operation; what was written before it stays written.
namespace saved {

/// Which state of the file some lines were read from: the stamp a change is
/// checked against, and the identity that tells cheaply whether to read again.
struct ListVersion {
    ListStamp stamp;
    std::optional<FileIdentity> identity;
};

/// The list as a read or a guarded step left it.
struct ListState {
    /// The list as LayoutListFile now holds it: as written, or as found when
    /// nothing was written.
    ListLines lines;
    ListStamp stamp;
    /// The file as the step left it: a cheap look tells whether it changed since.
    std::optional<FileIdentity> identity;
    /// This step replaced LayoutListFile. A save whose backup then failed
    /// still counts as saved, so a second press does not add the line again.
    bool written = false;
    /// The list was not what the window showed: nothing was written, and
    /// lines is what the file holds instead.
    bool changedOutside = false;
    /// Characters of new text that the list's encoding cannot hold and that
    /// were stored as "?".
    QString unstorable;
    ListVersion version() const { return {stamp, identity}; }
    /// The lines of one version of the file, with nothing written.
    static ListState asRead(ListLines lines, const ListVersion& version)
    {
        ListState state;
        state.lines = std::move(lines);
        state.stamp = version.stamp;
        state.identity = version.identity;
        return state;
    }
};

/// What a guarded step gives: the list's state, or the error that ended the
/// step with the state as it then was.
using ListOutcome = Result<ListState>;

/// The record of lines deleted or edited on purpose, beside the list (where a
/// link to the list leads), so a sync tool carries it to the other computers.
/// UTF-8, one a line; a deletion adds to its end, and one that would take it
/// past twice MaxDeletedLines writes it anew with the newest MaxDeletedLines.
inline constexpr QStringView DeletedRecordFile = u"VelomiraLijst.verwijderd";
inline constexpr qsizetype MaxDeletedLines = 10000;

/// The lines deleted on purpose beside this list: the record and its conflict copies.
QSet<QString> deletedLinesOf(const QString& listPath);

/// A line of a copy that the reader may merge, as the list window shows it.
struct CopyLine {
    QString line;
    CandidateKind kind; // Lost, OlderVersion or Deleted
};

/// A file beside the list that holds readings the list lacks: a sync tool's
/// conflict copy, or a backup no step of this run wrote; or one that cannot
/// be read, and so may.
struct OfferedCopy {
    QString path;
    /// The first MaxShownLines of its lines that may be merged, in order.
    QList<CopyLine> lines;
    qsizetype lost = 0;    // lost readings, all of them
    qsizetype older = 0;   // old versions of readings the list holds
    qsizetype deleted = 0; // lines deleted on purpose (only in a conflict copy)
    qsizetype damaged = 0; // lines that are no reading, never merged
    /// Why it cannot be read ("geen toegang"); empty when it was read.
    QString unreadable;
    static constexpr qsizetype MaxShownLines = 100;
    QString fileName() const;
    /// The lost readings among the lines shown.
    QStringList missing() const;
    qsizetype choices() const { return lost + older + deleted; }
};

/// What looking for copies needs of a store: taken on the window's thread,
/// run on any, as a folder on a slow disk may keep it waiting.
struct CopiesSearch {
    ListFiles files;
    std::optional<ListStamp> ownBackup;
    std::optional<FileIdentity> ownBackupIdentity;
    /// At the start, a copy whose lines the list holds in full (a merge cut
    /// short) is set aside as a merge would have: renamed with MergedSuffix.
    enum class SetAside { No, Merged };
    QList<OfferedCopy> find(SetAside setAside = SetAside::No) const;
};

/// The list files of one folder, and what this copy of the program last
/// wrote to the backup.
class ListStore {
public:
    explicit ListStore(ListFiles files);

    const ListFiles& files() const { return m_files; }

    /// Reads the list, with the stamp that a later change is checked against;
    /// not found when there is no list.
    ListOutcome load() const;

    /// Whether a save's outcome carries the list's lines: a window that is
    /// not on show reads them when it is shown.
    enum class Lines { Wanted, NotWanted };
    /// "Bewaren": the line added to the list as it is now; list, then backup.
    /// With NotWanted, the outcome's lines and stamp stay empty.
    ListOutcome save(const QString& line, Lines wanted = Lines::Wanted);
    // `known`, where a step takes it: the lines the window read for `shown`,
    // which spare reading them again when the file is still the same.

    /// "Wis Selectie" after OK: the backup gets the list, the list loses rows.
    ListOutcome deleteRows(const ListStamp& shown, const QList<qsizetype>& sortedRows, const ListLines* known = nullptr);
    /// "Wis Lijst" after OK: the backup gets the list, the list no lines.
    ListOutcome clear(const ListStamp& shown);
    /// "Bewerk Opm.", before its dialog: the backup gets the whole list.
    ListOutcome backUp(const ListStamp& shown, const ListLines* known = nullptr);
    /// "Bewerk Opm." after OK: one row gets the new text.
    ListOutcome replaceRow(const ListStamp& shown, qsizetype row, const QString& line, const ListLines* known = nullptr);
    /// "Herstel" after OK: the backup's lines become the list; the backup
    /// stays. Not found: there is no backup, and nothing was written
    /// ("Niets Hersteld - VelomiraLijst.bak niet gevonden!").
    ListOutcome restore();

    /// The conflict copies beside the list and a backup this copy did not
    /// write, each with the lines the list lacks; copies that hold nothing
    /// new are left out, copies that cannot be read are named with the reason.
    QList<OfferedCopy> copiesToOffer() const { return copiesSearch().find(); }
    CopiesSearch copiesSearch() const;
    /// "Samenvoegen": the copy's lost readings, with the reader's choice, go
    /// into the list, each after the nearest line before it that both share;
    /// a line the list holds never. The backup gets the list first, so
    /// "Herstel" undoes it; then the copy is renamed with MergedSuffix, never
    /// deleted. A backup offered as a copy is not renamed: it gets the list
    /// as it was, once the list holds its lines. Not found: the copy is gone,
    /// and nothing was written.
    ListOutcome mergeCopy(const QString& copyPath, const MergeChoice& choice = {});
    static constexpr QStringView MergedSuffix = u".samengevoegd";
    /// "Negeren": the copy is renamed with IgnoredSuffix and offered no more;
    /// its readings stay in it. The list and the backup are not touched.
    std::optional<FileError> ignoreCopy(const QString& copyPath);

    /// At the end of a run: the backup goes, but only while it still holds
    /// what this copy wrote there and every line of it is also in the list;
    /// another copy's backup, or the last copy of a reading, stays.
    std::optional<FileError> removeOwnBackup();
    /// Removes what killed writes left beside the files, older than a minute.
    /// Takes the lock only when it finds one: the lock file is synced to disk.
    void removeStaleTemporaries();
    /// The lines deleted on purpose, from the record and its conflict copies.
    QSet<QString> deletedLines() const;

    /// Called in every guarded step between the fresh read and the first
    /// write: lets a test hold a step at its most delicate moment.
    void setStepHook(std::function<void()> hook) { m_stepHook = std::move(hook); }

    /// How long a step waits for another copy's step before giving up.
    static constexpr std::chrono::milliseconds LockWait{10000};

private:
    template <typename Change>
    ListOutcome guarded(const ListStamp* shown, Change change);
    /// listAfter: the list as the step leaves it, where it may hold lines the new backup lacks.
    std::optional<FileError> writeBackup(QByteArrayView bytes, const ListLines* listAfter = nullptr);
    /// Before the backup is replaced: a backup this copy did not write that
    /// holds lines neither the replacement nor listAfter holds is renamed
    /// with KeptBackupSuffix.
    std::optional<FileError> keepForeignBackup(QByteArrayView replacement, const ListLines* listAfter);
    void backUpAndWrite(const Result<QByteArray>& fresh, const ListLines& before, ListOutcome& out,
                        const ListChange& change);
    /// The list file gets `after`, which is `before` with the change; `out` what it now holds.
    void writeChangedList(const ListLines& before, const ListChange& change, const EncodedText& after, ListOutcome& out);
    void sweepTemporaries() const;
    /// Adds lines to the end of the record of deleted lines (one sync); past
    /// twice the bound it is written anew with the newest MaxDeletedLines.
    std::optional<FileError> recordDeleted(const QStringList& lines);

    ListFiles m_files;
    mutable std::mutex m_ownMutex; // the two below are read by a search on another thread
    std::optional<ListStamp> m_ownBackup;
    std::optional<FileIdentity> m_ownBackupIdentity;
    std::function<void()> m_stepHook;
};

} // namespace saved
