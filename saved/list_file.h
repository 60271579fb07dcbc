// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "saved/list_lines.h"
#include "saved/result.h"
#include "saved/text_codec.h"

#include <QByteArrayView>
#include <QDir>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <chrono>
#include <optional>

// Reading and replacing the list files whole. The list folder is shared with
// other copies of the program, sync tools and editors, so every read checks
// what it opens and every write replaces its file in one step.
namespace saved {

inline constexpr QStringView LayoutListFile = u"VelomiraLijst.txt";
inline constexpr QStringView LayoutBackupFile = u"VelomiraLijst.bak";

/// A list of 100 000 saved readings takes about 6 MB. The program writes
/// no list beyond ten times that: it would cost seconds and gigabytes at
/// every change.
inline constexpr qint64 MaxListBytes = 64 * 1024 * 1024;
/// 64 MB of empty lines would be 32 million lines of bookkeeping.
inline constexpr qsizetype MaxListLines = 1'000'000;
/// A list that another program took past the limits above can still be
/// read and made smaller; a file beyond these is no list and stays unread.
inline constexpr qint64 MaxReadBytes = 2 * MaxListBytes;
inline constexpr qsizetype MaxReadLines = 2 * MaxListLines;

/// The two files of one folder; the program uses the current working directory.
struct ListFiles {
    QString listPath;
    QString backupPath;
    static ListFiles in(const QDir& folder);
};

/// What a file held when it was read: enough to tell that it changed since.
struct ListStamp {
    bool exists = false;
    qsizetype size = 0;
    size_t digest = 0;
    static ListStamp of(bool exists, QByteArrayView bytes);
    friend bool operator==(const ListStamp&, const ListStamp&) = default;
};

/// Which file a path names, and when it last changed: a cheap look before
/// reading it again.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};
/// None when the path names nothing.
std::optional<FileIdentity> fileIdentity(const QString& path);

/// The file's bytes as they are on disk; a missing file is no bytes, and
/// not an error. Only a regular file is read: a FIFO
/// or a device is refused before it can block or feed the program for ever,
/// and so is a file over MaxReadBytes or MaxReadLines.
Result<QByteArray> readListBytes(const QString& path);

/// The file's lines, kept compact for a long list on show.
Result<ListLines> readListLines(const QString& path);

/// What replaceFile does with a symbolic link in the file's place.
enum class LinkMode {
    Follow,  // the list: users keep it in a synced folder through a link
    Replace, // the backup: the link itself is replaced, its target never written
};

/// Replaces the file whole and atomically: the bytes go to a temporary file
/// beside it, reach the disk, and are renamed over the old file; the folder
/// is synced after the rename. On an error the old file stays untouched.
/// permissions: the new file's mode bits; none keeps the old file's, or
/// takes the usual ones for a new file.
std::optional<FileError> replaceFile(const QString& path, QByteArrayView bytes, LinkMode links,
                                     std::optional<unsigned> permissions = std::nullopt);

/// Adds bytes at the end of a regular file (made when missing), and lets
/// them reach the disk: one sync where a replace takes two. A kill meanwhile
/// may leave part of the bytes; for a record of whole lines, whose reader
/// skips what it does not know, that is harmless. Refuses a symbolic link.
std::optional<FileError> appendToFile(const QString& path, QByteArrayView bytes, std::optional<unsigned> permissions);

/// The moments of replaceFile, in order: a test stops a writer at each of
/// them to see that a kill anywhere leaves the old file or the new one.
enum class WriteStage {
    TemporaryOpened, // the temporary exists, empty
    TemporarySynced, // the new bytes are on disk under the temporary's name
    Renamed,         // the file has its new bytes; the folder is not synced yet
    FolderSynced,    // the write is done
};
using WriteStageHook = void (*)(WriteStage stage, const QString& path);
/// Called at each stage of every replaceFile in the process; none by default.
void setWriteStageHook(WriteStageHook hook);

/// The mode bits of a file (links followed), none when it cannot be seen.
std::optional<unsigned> permissionBits(const QString& path);

/// Where a write to the path really goes: its link target, followed to the end.
QString resolvedPath(const QString& path);

/// The bytes of a file with a line added, in the file's own encoding. A file
/// already in written form is only extended, so a save onto a long list does
/// not touch every line.
EncodedText appendLine(const QByteArray& fileBytes, const QString& line);

/// Deletes a file (a link itself, not its target) if it exists.
std::optional<FileError> removeListFile(const QString& path);

/// The temporary file replaceFile writes before its rename: hidden, beside
/// the file, ".NAME.velomira-" and six letters or digits, a name no person
/// chooses.
QString temporaryPattern(const QString& path);
/// True for a name temporaryPattern(path) gives.
bool isTemporaryOf(const QString& path, QStringView fileName);

/// Removes what a killed replaceFile of this path left: a temporary of its
/// name, a regular file untouched for longer than age. Files of any other
/// name are never touched. Call it while no other copy can be writing
/// (under the list lock).
void removeStaleTemporaries(const QString& path, std::chrono::seconds age);
/// The temporaries removeStaleTemporaries would remove, found without a change.
QStringList staleTemporaries(const QString& path, std::chrono::seconds age);

} // namespace saved
