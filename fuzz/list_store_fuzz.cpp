// SPDX-License-Identifier: GPL-3.0-or-later
// A guarded step of the list store, on any list and backup: the lines it did
// not choose keep their bytes and order, its own lines are what it was asked
// for, the encoding the next read sees stays, the backup holds the list as
// before, the outcome is what the file holds, and a stale stamp writes nothing.
//
// Input: op, flags, rows, text length, backup length, then the text, the
// backup and the list bytes.
#include "fuzz/check.h"
#include "saved/list_copies.h"
#include "saved/list_file.h"
#include "saved/list_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

enum class Op { Save, Delete, Clear, BackUp, Replace, Restore };
constexpr int OpCount = 6;

enum Flags : unsigned {
    ListExists = 1u << 0,
    BackupExists = 1u << 1,
    StaleStamp = 1u << 2,
    StaleByExistence = 1u << 3, // else by one byte more
    TextAsUtf8 = 1u << 4,
    TextAsUtf16 = 1u << 5, // lone surrogates included
    RowOutOfRange = 1u << 6,
};

constexpr QByteArrayView Mark("\xEF\xBB\xBF");

struct File {
    bool exists = false;
    QByteArray bytes;
    friend bool operator==(const File&, const File&) = default;
};

File readFile(const QString& path)
{
    const saved::Result<QByteArray> read = saved::readListBytes(path);
    FUZZ_CHECK(read.ok());
    return File{read.found(), *read};
}

void putFile(const QString& path, const File& file)
{
    QFile::remove(path);
    if (!file.exists)
        return;
    QFile out(path);
    FUZZ_CHECK(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(out.write(file.bytes) == file.bytes.size());
}

QList<QByteArray> lineBytes(const saved::ListLines& lines)
{
    QList<QByteArray> out;
    for (qsizetype row = 0; row < lines.size(); ++row)
        out.append(lines.bytesAt(row).toByteArray());
    return out;
}

// The line a caller hands over never holds a line end.
QString textOf(QByteArrayView bytes, unsigned flags)
{
    QString text;
    if (flags & TextAsUtf16) {
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
            text.append(QChar(char16_t(quint8(bytes[i]) | quint8(bytes[i + 1]) << 8)));
    } else if (flags & TextAsUtf8) {
        text = saved::decodeAs(saved::ListEncoding::Utf8, bytes);
    } else {
        text = saved::decodeAs(saved::ListEncoding::Windows1252, bytes);
    }
    text.replace(u'\n', u' ');
    return text;
}

void checkOutcome(const saved::ListOutcome& out, const QString& listPath, const File& list)
{
    FUZZ_CHECK(out.ok());
    const saved::Result<saved::ListLines> read = saved::readListLines(listPath);
    FUZZ_CHECK(read.ok());
    FUZZ_CHECK(out->lines.encoding() == read->encoding());
    FUZZ_CHECK(lineBytes(out->lines) == lineBytes(*read));
    FUZZ_CHECK(out->stamp == saved::ListStamp::of(list.exists, list.bytes));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    FUZZ_CHECK(dir.isValid());
    if (size < 5)
        return 0;
    const Op op = Op(data[0] % OpCount);
    const unsigned flags = data[1];
    const quint8 rowByte = data[2];
    const QByteArrayView rest(reinterpret_cast<const char*>(data) + 5, static_cast<qsizetype>(size - 5));
    const qsizetype textSize = std::min<qsizetype>(data[3], rest.size());
    const qsizetype backupSize = std::min<qsizetype>(data[4], rest.size() - textSize);
    const QString text = textOf(rest.first(textSize), flags);
    // A missing file's bytes would be lines the step never sees.
    const auto fileOf = [](bool exists, QByteArrayView bytes) {
        return File{exists, exists ? bytes.toByteArray() : QByteArray()};
    };
    const File backupBefore = fileOf(flags & BackupExists, rest.sliced(textSize, backupSize));
    const File listBefore = fileOf(flags & ListExists, rest.sliced(textSize + backupSize));

    const saved::ListFiles files = saved::ListFiles::in(QDir(dir.path()));
    putFile(files.listPath, listBefore);
    putFile(files.backupPath, backupBefore);
    // The folder serves every input: what an earlier one kept aside goes.
    const QString keptName = saved::LayoutBackupFile.toString() + saved::KeptBackupSuffix.toString();
    QFile::remove(dir.filePath(keptName));
    QFile::remove(dir.filePath(saved::DeletedRecordFile.toString()));

    const saved::ListLines before = saved::ListLines::fromFileBytes(listBefore.bytes);
    const saved::ListEncoding encoding = saved::listBytes(listBefore.bytes).encoding;
    const QList<QByteArray> beforeLines = lineBytes(before);
    const saved::ListStamp actual = saved::ListStamp::of(listBefore.exists, listBefore.bytes);
    saved::ListStamp shown = actual;
    if (flags & StaleStamp)
        shown = flags & StaleByExistence ? saved::ListStamp::of(!listBefore.exists, listBefore.bytes)
                                         : saved::ListStamp::of(listBefore.exists, listBefore.bytes + 'x');
    const bool stale = shown != actual;

    saved::ListStore store(files);
    // The lines the list should hold afterwards; none when it must stay byte for byte.
    std::optional<QList<QByteArray>> expected;
    saved::ListEncoding expectedEncoding = encoding;
    bool backupTakesList = false; // after delete, clear and backUp
    bool backupEqualsList = false; // after a save
    saved::ListOutcome outcome;
    switch (op) {
    case Op::Save: {
        outcome = store.save(text);
        FUZZ_CHECK(outcome->written);
        expected = beforeLines;
        expected->append(saved::encodeAs(encoding, text).bytes);
        backupEqualsList = true;
        break;
    }
    case Op::Delete: {
        // Row r is chosen when bit r % 8 of the row byte is set.
        QList<qsizetype> rows;
        QList<QByteArray> kept;
        for (qsizetype row = 0; row < before.size(); ++row) {
            if (rowByte >> (row % 8) & 1)
                rows.append(row);
            else
                kept.append(beforeLines[row]);
        }
        outcome = store.deleteRows(shown, rows);
        expected = kept;
        backupTakesList = true;
        break;
    }
    case Op::Clear:
        outcome = store.clear(shown);
        expected = QList<QByteArray>();
        backupTakesList = true;
        break;
    case Op::BackUp:
        outcome = store.backUp(shown);
        backupTakesList = true;
        break;
    case Op::Replace: {
        qsizetype row = before.size() + rowByte % 2;
        if (!(flags & RowOutOfRange) && !before.isEmpty())
            row = rowByte % before.size();
        outcome = store.replaceRow(shown, row, text);
        if (row < before.size()) {
            expected = beforeLines;
            (*expected)[row] = saved::encodeAs(encoding, text).bytes;
        }
        break;
    }
    case Op::Restore: {
        outcome = store.restore();
        FUZZ_CHECK(outcome.found() == backupBefore.exists);
        FUZZ_CHECK(outcome->written == backupBefore.exists);
        if (backupBefore.exists) {
            const saved::ListLines backup = saved::ListLines::fromFileBytes(backupBefore.bytes);
            expected = lineBytes(backup);
            expectedEncoding = backup.encoding();
        }
        break;
    }
    }

    const File listAfter = readFile(files.listPath);
    const File backupAfter = readFile(files.backupPath);
    checkOutcome(outcome, files.listPath, listAfter);
    // Nothing is left beside the two files and the record, no lock, no temporary; only a
    // backup that held readings neither new file holds is kept aside, whole.
    for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name == keptName) {
            const File kept = readFile(dir.filePath(name));
            FUZZ_CHECK(kept == backupBefore);
            const saved::ListLines keptLines = saved::ListLines::fromFileBytes(kept.bytes);
            const QList<qsizetype> lostFromBackup
                = saved::missingRows(saved::ListLines::fromFileBytes(backupAfter.bytes), keptLines);
            const QList<qsizetype> lostFromList
                = saved::missingRows(saved::ListLines::fromFileBytes(listAfter.bytes), keptLines);
            FUZZ_CHECK(std::any_of(lostFromBackup.begin(), lostFromBackup.end(),
                                   [&](qsizetype row) { return lostFromList.contains(row); }));
            continue;
        }
        // The record of lines deleted on purpose goes with a delete, a clear or an edit.
        if (name == saved::DeletedRecordFile) {
            FUZZ_CHECK(op == Op::Delete || op == Op::Clear || op == Op::Replace);
            continue;
        }
        FUZZ_CHECK(name == saved::LayoutListFile || name == saved::LayoutBackupFile);
    }

    const bool stamped = op != Op::Save && op != Op::Restore;
    FUZZ_CHECK(outcome->changedOutside == (stamped && stale));
    if (outcome->changedOutside) {
        FUZZ_CHECK(listAfter == listBefore);
        FUZZ_CHECK(backupAfter == backupBefore);
        return 0;
    }

    if (!expected) {
        FUZZ_CHECK(listAfter == listBefore);
    } else {
        // A Windows-1252 list must not come to begin with the mark, or the next
        // read would take it for UTF-8: such leading marks go.
        if (expectedEncoding == saved::ListEncoding::Windows1252 && !expected->isEmpty()) {
            QByteArray& first = expected->first();
            while (first.startsWith(Mark))
                first.remove(0, Mark.size());
        }
        FUZZ_CHECK(listAfter.exists);
        const saved::ListLines after = saved::ListLines::fromFileBytes(listAfter.bytes);
        FUZZ_CHECK(lineBytes(after) == *expected);
    }
    FUZZ_CHECK(saved::listBytes(listAfter.bytes).encoding == expectedEncoding);

    if (backupTakesList) {
        FUZZ_CHECK(backupAfter.exists);
        const saved::ListLines backup = saved::ListLines::fromFileBytes(backupAfter.bytes);
        FUZZ_CHECK(backup.encoding() == encoding);
        FUZZ_CHECK(lineBytes(backup) == beforeLines);
    } else if (backupEqualsList) {
        FUZZ_CHECK(backupAfter == listAfter);
    } else {
        FUZZ_CHECK(backupAfter == backupBefore);
    }
    return 0;
}
