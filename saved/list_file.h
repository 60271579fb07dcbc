// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "saved/list_lines.h"
#include "saved/text_codec.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// Reading and writing the list files whole.
namespace saved {

inline constexpr QStringView LayoutListFile = u"VelomiraLijst.txt";
inline constexpr QStringView LayoutBackupFile = u"VelomiraLijst.bak";

/// The two files of one folder; the program uses the current working directory.
struct ListFiles {
    QString listPath;
    QString backupPath;
    static ListFiles in(const QDir& folder);
};

/// A file that could not be read or written: "VelomiraLijst.txt: Is a directory".
struct FileError {
    QString fileName; // the name without its folder
    QString text;
    QString message() const { return fileName + QStringLiteral(": ") + text; }
};

/// What a reader gives: a missing file is no lines, and not an error.
template <typename Content>
struct FileRead {
    Content content{};
    bool exists = false;
    std::optional<FileError> error;
};

/// The file's bytes as they are on disk.
FileRead<QByteArray> readListBytes(const QString& path);

/// The whole-file reader.
using ReadResult = FileRead<QStringList>;
ReadResult readListFile(const QString& path);

/// The same lines, kept compact for a long list on show.
FileRead<ListLines> readListLines(const QString& path);

/// The decoded file; split it with forEachLine.
using FileText = FileRead<QString>;

/// The line-by-line reader's source: the decoded file, so a caller walks its
/// lines with forEachLine without a string for each line. It splits into
/// exactly the lines readListFile gives.
FileText readListText(const QString& path);

struct WriteResult {
    std::optional<FileError> error;
    bool substituted = false; // some character became "?": re-read to see the file's lines
};

/// Replaces the file whole and atomically: Windows-1252, CR LF after every
/// line, no byte-order mark, 0 bytes for no lines. On an error the file as it
/// was stays untouched.
WriteResult writeListFile(const QString& path, const QStringList& lines);

/// The bytes writeListFile writes, to write the same list to two files
/// without encoding it twice.
EncodedText encodeList(const QStringList& lines);
WriteResult writeEncodedList(const QString& path, const EncodedText& encoded);

/// The bytes of a file with a line added, as encodeList gives the file's
/// lines and the line. A file already in that form is only extended, so a
/// save onto a long list does not decode and encode every line.
EncodedText appendLine(const QByteArray& fileBytes, const QString& line);

/// Deletes a file if it exists.
std::optional<FileError> removeListFile(const QString& path);

} // namespace saved
