// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "saved/list_file.h"
#include "saved/list_lines.h"

#include <QList>
#include <QString>

#include <chrono>
#include <functional>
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

/// A file beside the list that holds readings the list lacks: a sync tool's
/// conflict copy, or a backup no step of this run wrote.
struct OfferedCopy {
    QString path;
    QStringList missing; // its lines that are not in the list, as they are
    QString fileName() const;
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
    /// new are left out. Files that cannot be read are left out too.
    QList<OfferedCopy> copiesToOffer() const;
    /// "Samenvoegen": the copy's missing lines go into the list, each after
    /// the nearest line before it that both share. The backup gets the list
    /// first, so "Herstel" undoes it; then the copy is renamed with
    /// MergedSuffix, never deleted. A backup offered as a copy is not
    /// renamed: it gets the list as it was, once the list holds its lines.
    /// Not found: the copy is gone, and nothing was written.
    ListOutcome mergeCopy(const QString& copyPath);
    static constexpr QStringView MergedSuffix = u".samengevoegd";
    /// "Negeren": the copy is renamed with IgnoredSuffix and offered no more;
    /// its readings stay in it. The list and the backup are not touched.
    std::optional<FileError> ignoreCopy(const QString& copyPath);

    /// At the end of a run: the backup goes, but only while it still holds
    /// what this copy wrote there and every line of it is also in the list;
    /// another copy's backup, or the last copy of a reading, stays.
    std::optional<FileError> removeOwnBackup();
    /// Removes what killed writes left beside the files, older than a minute.
    void removeStaleTemporaries();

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

    ListFiles m_files;
    std::optional<ListStamp> m_ownBackup;
    std::optional<FileIdentity> m_ownBackupIdentity;
    std::function<void()> m_stepHook;
};

} // namespace saved
