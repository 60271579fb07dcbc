// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "saved/list_lines.h"

#include <QByteArrayView>
#include <QList>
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

/// The change that adds the copy's missing lines to the list: each after the
/// list's row that holds the nearest line before it that both files share,
/// at the top when none does, so the order of both files is kept.
ListChange mergeChange(const ListLines& list, const ListLines& copy);

/// What a write would make of a list: whether it crosses MaxListBytes or
/// MaxListLines where the list did not already stand beyond them. A list
/// over a limit may still shrink; it may not grow.
enum class ListLimit { Within, Lines, Bytes };
ListLimit limitCrossed(QByteArrayView before, QByteArrayView after);

/// The Dutch refusal of a write that would cross the limit, saying what to do.
QString limitMessage(ListLimit limit);

} // namespace saved
