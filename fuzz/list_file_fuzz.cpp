// SPDX-License-Identifier: GPL-3.0-or-later
// The whole text split at once, the file read as compact lines and those
// lines made from the bytes split any file alike; writing those lines as a
// new list reads back as the same lines, and a save's quick append gives
// the bytes of writing them all.
#include "fuzz/check.h"
#include "saved/list_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    FUZZ_CHECK(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("VelomiraLijst.txt"));
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) == static_cast<qint64>(size));
    }

    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList whole = saved::splitLines(saved::decodeListBytes(bytes));
    const saved::Result<saved::ListLines> read = saved::readListLines(path);
    FUZZ_CHECK(read.found() && read.ok());
    FUZZ_CHECK(read->toStringList() == whole);

    const saved::ListLines compact = saved::ListLines::fromFileBytes(bytes);
    FUZZ_CHECK(compact.toStringList() == whole);
    const QString added = QStringLiteral("01.jan.24 (\u00E9) [0] 01 02 03");
    FUZZ_CHECK(saved::appendLine(bytes, added).bytes == compact.written(saved::ListChange{{}, -1, {}, {added}}).bytes);

    const saved::EncodedText fresh = saved::ListLines().written(saved::ListChange{{}, -1, {}, whole});
    FUZZ_CHECK(!saved::replaceFile(path, fresh.bytes, saved::LinkMode::Follow));
    const saved::Result<saved::ListLines> again = saved::readListLines(path);
    FUZZ_CHECK(again.ok());
    if (!fresh.substituted)
        FUZZ_CHECK(again->toStringList() == whole);
    else
        FUZZ_CHECK(again->size() == whole.size());
    return 0;
}
