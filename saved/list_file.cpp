// SPDX-License-Identifier: GPL-3.0-or-later
#include "saved/list_file.h"

#include "saved/text_codec.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace saved {

namespace {

FileError errorFor(const QString& path, const QString& text)
{
    return FileError{QFileInfo(path).fileName(), text};
}

// Qt words a directory differently for reading and writing; the system's own
// text reads the same in both.
std::optional<FileError> directoryError(const QString& path)
{
    if (QFileInfo(path).isDir())
        return errorFor(path, qt_error_string(EISDIR));
    return std::nullopt;
}

} // namespace

ListFiles ListFiles::in(const QDir& folder)
{
    return ListFiles{folder.filePath(LayoutListFile.toString()), folder.filePath(LayoutBackupFile.toString())};
}

FileRead<QByteArray> readListBytes(const QString& path)
{
    FileRead<QByteArray> out;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return out;
    out.exists = true;
    if (auto error = directoryError(path)) {
        out.error = error;
        return out;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        out.error = errorFor(path, file.errorString());
        return out;
    }
    out.content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        out.content.clear();
        out.error = errorFor(path, file.errorString());
    }
    return out;
}

namespace {

// Every reader is the bytes, turned into what it gives.
template <typename Convert>
auto readConverted(const QString& path, Convert convert) -> FileRead<decltype(convert(QByteArray()))>
{
    FileRead<QByteArray> read = readListBytes(path);
    return {convert(read.content), read.exists, std::move(read.error)};
}

} // namespace

FileText readListText(const QString& path)
{
    return readConverted(path, [](const QByteArray& bytes) { return decodeListBytes(bytes); });
}

FileRead<ListLines> readListLines(const QString& path)
{
    return readConverted(path, [](const QByteArray& bytes) { return ListLines::fromFileBytes(bytes); });
}

ReadResult readListFile(const QString& path)
{
    return readConverted(path, [](const QByteArray& bytes) { return splitLines(decodeListBytes(bytes)); });
}

EncodedText encodeList(const QStringList& lines)
{
    return encodeWindows1252(joinLines(lines));
}

namespace {

// True when encodeList would give these bytes back: Windows-1252 (no
// byte-order mark) and every line, the last included, ending in CR LF.
bool isWrittenForm(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return true;
    if (listBytes(bytes).encoding != ListEncoding::Windows1252 || !bytes.endsWith('\n'))
        return false;
    for (qsizetype lf = findChar(bytes, u'\n', 0); lf >= 0; lf = findChar(bytes, u'\n', lf + 1)) {
        if (lf == 0 || bytes[lf - 1] != '\r')
            return false;
    }
    return true;
}

} // namespace

EncodedText appendLine(const QByteArray& fileBytes, const QString& line)
{
    if (!isWrittenForm(fileBytes)) {
        QStringList lines = splitLines(decodeListBytes(fileBytes));
        lines.append(line);
        return encodeList(lines);
    }
    const EncodedText added = encodeWindows1252(line);
    EncodedText out;
    out.substituted = added.substituted;
    out.bytes.reserve(fileBytes.size() + added.bytes.size() + 2);
    out.bytes.append(fileBytes).append(added.bytes).append("\r\n");
    return out;
}

WriteResult writeListFile(const QString& path, const QStringList& lines)
{
    return writeEncodedList(path, encodeList(lines));
}

WriteResult writeEncodedList(const QString& path, const EncodedText& encoded)
{
    WriteResult out;
    out.substituted = encoded.substituted;
    if (auto error = directoryError(path)) {
        out.error = error;
        return out;
    }
    QSaveFile file(path);
    // Unbuffered, so a short write (a full disk, a file size limit) fails here
    // instead of being lost in a flush that commit() does not report.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        out.error = errorFor(path, file.errorString());
        return out;
    }
    // An unfinished QSaveFile is discarded when it goes out of scope, so the old file stays.
    errno = 0;
    if (file.write(encoded.bytes) != encoded.bytes.size() || !file.commit()) {
        // Qt has no words for some failures (a full disk, a file size limit); the system has.
        const int systemError = errno;
        QString text = file.errorString();
        if (systemError != 0 && (text.isEmpty() || text == QLatin1String("Unknown error")))
            text = qt_error_string(systemError);
        out.error = errorFor(path, text);
    }
    return out;
}

std::optional<FileError> removeListFile(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    if (!file.remove())
        return errorFor(path, file.errorString());
    return std::nullopt;
}

} // namespace saved
