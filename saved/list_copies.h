// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "saved/list_lines.h"

#include <QByteArrayView>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringView>

#include <optional>

// Readings that live in other files beside the list: the copies sync tools
// make when two computers changed the list between two syncs, and a backup
// left behind. Nothing here touches a file.
namespace saved {

/// True when fileName is what Syncthing, Nextcloud/ownCloud, Dropbox,
/// rclone bisync or unison names a conflict copy of the file listName, and
/// of no other file.
bool isConflictCopyName(QStringView listName, QStringView fileName);

/// What a file beside the list is renamed to, never deleted: a backup kept
/// aside because it held readings the new one would lose, and a copy whose
/// readings the user chose not to merge ("Negeren").
inline constexpr QStringView KeptBackupSuffix = u".bewaard";
inline constexpr QStringView IgnoredSuffix = u".genegeerd";

/// True when fileName is a backup that a step kept aside rather than replace
/// it with readings lost (backupName + ".bewaard", then a number from 2 on).
bool isKeptBackupName(QStringView backupName, QStringView fileName);

/// The rows of `copy` whose lines `list` lacks, in order. Lines are
/// compared as text, whatever the two encodings, and counted: a line twice
/// in the copy and once in the list is missing once. Empty lines are no
/// readings and never missing.
QList<qsizetype> missingRows(const ListLines& list, const ListLines& copy);

/// A line a reading may take: longer ones are no reading, whatever they end in.
inline constexpr qsizetype MaxReadingLength = 1024;

/// True when the line is a reading the list window can reopen: its CardCode
/// parses (parseCardCode), it is no longer than MaxReadingLength and holds
/// no control character. A fragment of a half-written file or binary is not.
bool isReadingLine(QStringView line);

/// True when two readings are versions of one: the same date, deck and cards.
bool sameReading(QStringView a, QStringView b);

/// What a line of a copy the list lacks is to the reader.
enum class CandidateKind {
    Lost,         // a reading the list lacks: merged unless the reader unticks it
    OlderVersion, // another text of a reading the list holds (an edit's old text): "oudere versie"
    Deleted,      // a line deleted on purpose, from another computer's copy: "eerder verwijderd"
    Damaged,      // no reading (a fragment, binary, an over-long line): never merged
};

/// Whose file the copy is: this computer's (the backup, one kept aside) or a
/// sync tool's copy of another computer's list.
enum class CopySource { Own, Conflict };

struct CopyCandidate {
    qsizetype row; // of the copy
    CandidateKind kind;
};

/// The copy's lines the list lacks, in order, each text once: a line the list
/// holds (compared as text, whatever the two encodings) is none, nor is an
/// empty line. `deleted` are the lines deleted on purpose: from an own file
/// they are left out, from a conflict copy they are Deleted.
QList<CopyCandidate> copyCandidates(const ListLines& list, const ListLines& copy, const QSet<QString>& deleted,
                                    CopySource source);

/// True when the copy holds a reading the list lacks that was not deleted on purpose.
bool holdsLostReadings(const ListLines& list, const ListLines& copy, const QSet<QString>& deleted);

/// What the reader chose apart from the defaults (every lost reading, nothing else).
struct MergeChoice {
    QSet<QString> ticked;   // older versions and deleted lines to take as well
    QSet<QString> unticked; // lost readings to leave out
};

/// The rows of the copy a merge takes: by default the lost readings, with the reader's choice.
QList<qsizetype> chosenRows(const ListLines& copy, const QList<CopyCandidate>& candidates, const MergeChoice& choice);

/// The change that adds those rows of the copy to the list: each after the
/// list's row that holds the nearest line before it that both files share,
/// at the top when none does, so the order of both files is kept.
ListChange mergeChange(const ListLines& list, const ListLines& copy, const QList<qsizetype>& rows);

/// What a write would make of a list: whether it crosses MaxListBytes or
/// MaxListLines where the list did not already stand beyond them. A list
/// over a limit may still shrink; it may not grow.
enum class ListLimit { Within, Lines, Bytes };
ListLimit limitCrossed(QByteArrayView before, QByteArrayView after);

/// The Dutch refusal of a write that would cross the limit, saying what to do.
QString limitMessage(ListLimit limit);

} // namespace saved
