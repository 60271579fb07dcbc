// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "saved/analysis.h"
#include "saved/list_file.h"
#include "saved/list_lines.h"
#include "saved/list_store.h"
#include "saved/text_codec.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <ostream>

#include <gtest/gtest.h>

// Readable failure output for the Qt types the tests compare.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& lines, std::ostream* os)
{
    *os << '{';
    for (const QString& line : lines)
        *os << " \"" << line.toStdString() << '"';
    *os << " }";
}

namespace saved {
inline void PrintTo(const CardCounts& counts, std::ostream* os)
{
    *os << counts.lines << " lines;";
    for (int card = 1; card <= 36; ++card) {
        if (counts[card] != 0)
            *os << " card " << card << ": " << counts[card] << ';';
    }
}
} // namespace saved

inline QString u16(const char16_t* text) { return QString::fromUtf16(text); }

// The bytes the program writes for these lines as a new list: Windows-1252,
// CR LF after every line, no byte-order mark.
inline saved::EncodedText newListBytes(const QStringList& lines)
{
    return saved::ListLines().written(saved::ListChange{{}, -1, {}, lines});
}

// The same lines in a UTF-8 list, which holds every character as it is.
inline saved::ListLines utf8Lines(const QStringList& lines)
{
    return saved::ListLines::fromFileBytes(QByteArray("\xEF\xBB\xBF") + saved::joinLines(lines).toUtf8());
}

// A file's lines as the program reads them; no file is no lines.
inline QStringList linesOfFile(const QString& path)
{
    const saved::Result<saved::ListLines> read = saved::readListLines(path);
    return read.ok() ? read->toStringList() : QStringList{QStringLiteral("<unreadable>")};
}

// The list files of a private folder, and what a test looks at in it.
class FolderStoreTest : public testing::Test {
protected:
    QTemporaryDir dir;
    saved::ListStore store{saved::ListFiles::in(QDir(dir.path()))};
    QString list() const { return store.files().listPath; }
    QString backup() const { return store.files().backupPath; }
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    QStringList names() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }
};
