// SPDX-License-Identifier: GPL-3.0-or-later
#include "saved/list_protocol.h"

#include "saved/text_codec.h"

namespace saved {

namespace {

// Writes lines and tells what the file now holds: a character that became
// "?" is "?" in the returned list too, so later comparisons with the file hold.
ListOutcome store(const QString& path, const QStringList& lines, const QStringList& before)
{
    ListOutcome out;
    const EncodedText encoded = encodeList(lines);
    if (WriteResult written = writeEncodedList(path, encoded); written.error) {
        // After a failed write the caller gets back the list it passed as before, together with
        // the error.
        out.lines = before;
        out.error = written.error;
        return out;
    }
    // Decoding the written bytes is needed only when a character was substituted; otherwise the
    // lines passed in already match the file.
    out.lines = encoded.substituted ? splitLines(decodeListBytes(encoded.bytes)) : lines;
    return out;
}

} // namespace

SaveOutcome saveLayoutLine(const ListFiles& files, const QString& line)
{
    SaveOutcome out;
    FileRead<QByteArray> read = readListBytes(files.listPath);
    // Stopping here keeps an unreadable list from being replaced by one that holds only the new
    // line.
    if (read.error) {
        out.error = read.error;
        return out;
    }
    // Both files get the same bytes, so they are encoded once.
    const EncodedText encoded = appendLine(read.content, line);
    // The list is written before the backup. If this fails, the backup is not touched and the
    // lines returned are those read above.
    if (WriteResult list = writeEncodedList(files.listPath, encoded); list.error) {
        out.lines = ListLines::fromFileBytes(read.content);
        out.error = list.error;
        return out;
    }
    // Set before the backup is written, so an error together with lineSaved true means that the
    // line is in the list and only the backup failed.
    out.lineSaved = true;
    out.lines = ListLines::fromFileBytes(encoded.bytes); // what the file holds, "?" included
    if (WriteResult backup = writeEncodedList(files.backupPath, encoded); backup.error)
        out.error = backup.error;
    return out;
}

ListOutcome deleteRows(const ListFiles& files, const DeletePlan& plan)
{
    // The backup must hold the whole list before any line goes; when it cannot be written, the
    // list file is left alone.
    if (WriteResult backup = writeListFile(files.backupPath, plan.lines); backup.error)
        return ListOutcome{plan.lines, backup.error};
    ListOutcome out = store(files.listPath, plan.remaining, plan.lines);
    if (!out.ok())
        return out;
    // The list is reloaded from the file, as the window would after writing it.
    ReadResult reread = readListFile(files.listPath);
    // The list has been written by now, so an error from here concerns the rereading, not the
    // deletion. The lines that store() reported are returned with it.
    if (reread.error)
        return ListOutcome{out.lines, reread.error};
    return ListOutcome{reread.content, std::nullopt};
}

ListOutcome clearList(const ListFiles& files, const QStringList& lines)
{
    if (WriteResult backup = writeListFile(files.backupPath, lines); backup.error)
        return ListOutcome{lines, backup.error};
    // The list file is written with no lines, not removed. The old lines are in the backup by
    // then.
    return store(files.listPath, QStringList(), lines);
}

std::optional<FileError> backUpBeforeEdit(const ListFiles& files, const QStringList& lines)
{
    return writeListFile(files.backupPath, lines).error;
}

ListOutcome storeEditedList(const ListFiles& files, const QStringList& lines)
{
    // No backup is made here; backUpBeforeEdit() has to run first, while the caller still has the
    // unedited lines.
    return store(files.listPath, lines, lines);
}

RestoreOutcome restoreFromBackup(const ListFiles& files, const QStringList& current)
{
    RestoreOutcome out;
    // Set first, so that each early return below hands the window its own list back.
    out.lines = current;
    ReadResult backup = readListFile(files.backupPath);
    out.backupFound = backup.exists;
    // A missing backup is reported through backupFound alone, without an error, and the list file
    // is not written.
    if (!backup.exists)
        return out;
    if (backup.error) {
        out.error = backup.error;
        return out;
    }
    ListOutcome list = store(files.listPath, backup.content, current);
    out.lines = list.lines;
    out.error = list.error;
    return out;
}

SearchOutcome searchListFile(const QString& listPath, QStringView text)
{
    SearchOutcome out;
    FileText file = readListText(listPath);
    out.listExists = file.exists;
    out.error = std::move(file.error);
    // The test is on out.error because file.error has been moved from.
    if (file.exists && !out.error)
        out.matches = searchText(file.content, text);
    return out;
}

LocateOutcome LocateInFile(const QString& listPath, QStringView line)
{
    LocateOutcome out;
    FileText file = readListText(listPath);
    out.error = std::move(file.error);
    if (!file.exists || out.error)
        return out;
    qsizetype number = 0;
    forEachLine(file.content, [&](QStringView candidate) {
        ++number;
        if (candidate == line)
            out.locatedLine = number;
    });
    return out;
}

} // namespace saved
