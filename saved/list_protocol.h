// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "saved/list_file.h"
#include "saved/list_operations.h"

#include <QString>
#include <QStringList>

#include <optional>

// Which file is written when. Each change made in the history window writes
// LayoutBackupFile before LayoutListFile; a save writes the backup after the
// list; a restore only reads the backup. The first failure ends the
// operation; what was written before it stays written.
namespace saved {

struct ListOutcome {
    /// The list as LayoutListFile now holds it; on an error, the list as it
    /// was, since a failed write leaves its file untouched.
    QStringList lines;
    std::optional<FileError> error;
    bool ok() const { return !error.has_value(); }
};

struct SaveOutcome {
    /// The list as LayoutListFile now holds it, or as it was on an error.
    ListLines lines;
    std::optional<FileError> error;
    /// The line is in LayoutListFile, even when the backup then failed: the
    /// layout counts as saved, so a second press does not add it again.
    bool lineSaved = false;
    bool ok() const { return !error.has_value(); }
};

/// Reads the list, adds the line, writes the list and then the backup.
SaveOutcome saveLayoutLine(const ListFiles& files, const QString& line);

/// "Wis Selectie" after OK: the backup gets plan.lines, the list the rest.
ListOutcome deleteRows(const ListFiles& files, const DeletePlan& plan);

/// "Wis Lijst" after OK: the backup gets lines, the list becomes 0 bytes.
ListOutcome clearList(const ListFiles& files, const QStringList& lines);

/// "Bewerk Opm.", before its dialog: the backup gets the whole list.
std::optional<FileError> backUpBeforeEdit(const ListFiles& files, const QStringList& lines);

/// "Bewerk Opm." after OK: the edited list to LayoutListFile.
ListOutcome storeEditedList(const ListFiles& files, const QStringList& lines);

struct RestoreOutcome : ListOutcome {
    bool backupFound = false; // false: "Niets Hersteld - VelomiraLijst.bak niet gevonden!"
};

/// "Herstel" after OK: the backup's lines become the list; the backup stays.
/// current is what the window shows, returned as lines when nothing changes.
RestoreOutcome restoreFromBackup(const ListFiles& files, const QStringList& current);

struct SearchOutcome {
    bool listExists = false;
    QStringList matches;
    std::optional<FileError> error;
};

/// The lines of LayoutListFile holding the text, read in one go.
SearchOutcome searchListFile(const QString& listPath, QStringView text);

struct LocateOutcome {
    qsizetype locatedLine = 0; // LocatedLine, 0 for none (also when the file is missing)
    std::optional<FileError> error;
};

/// Finds the last line of LayoutListFile equal to the line.
LocateOutcome LocateInFile(const QString& listPath, QStringView line);

} // namespace saved
