// SPDX-License-Identifier: GPL-3.0-or-later
// The whole-file reader, the line-by-line reader and the compact lines split
// any file into the same lines; writing those lines reads back as the same
// lines, and a save's quick append gives the bytes of writing them all.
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

    const saved::Result<QStringList> whole = saved::readListFile(path);
    FUZZ_CHECK(whole.found() && whole.ok());
    const saved::Result<saved::ListLines> read = saved::readListLines(path);
    FUZZ_CHECK(read.found() && read.ok());
    FUZZ_CHECK(read->toStringList() == *whole);

    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const saved::ListLines compact = saved::ListLines::fromFileBytes(bytes);
    FUZZ_CHECK(compact.toStringList() == *whole);
    const QString added = QStringLiteral("01.jan.24 (\u00E9) [0] 01 02 03");
    FUZZ_CHECK(saved::appendLine(bytes, added).bytes == compact.written(saved::ListChange{{}, -1, {}, {added}}).bytes);

    const saved::Result<bool> substituted = saved::writeListFile(path, *whole);
    FUZZ_CHECK(substituted.ok());
    const saved::Result<QStringList> again = saved::readListFile(path);
    if (!*substituted)
        FUZZ_CHECK(*again == *whole);
    else
        FUZZ_CHECK(again->size() == whole->size());
    return 0;
}
