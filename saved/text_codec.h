// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstring>
#include <type_traits>
#include <utility>

// The bytes of the list files and the lines in them.
namespace saved {

/// Decodes a whole list file: Windows-1252, or UTF-8 when it begins with the
/// UTF-8 byte-order mark. Every Windows-1252 byte, even the five without a
/// character (0x81, 0x8D, 0x8F, 0x90, 0x9D), decodes to one character that
/// encodes back to the same byte. In a Windows-1252 file each line that
/// readsAsUtf8 is decoded as UTF-8 (decodeLine).
QString decodeListBytes(QByteArrayView bytes);

/// How a list file's text is encoded, told by its first bytes.
enum class ListEncoding { Windows1252, Utf8 };
struct ListBytes {
    ListEncoding encoding = ListEncoding::Windows1252;
    QByteArrayView text; // the bytes after a byte-order mark
};
ListBytes listBytes(QByteArrayView bytes);

/// Decodes a piece of a file's text in one encoding, whatever its lines hold.
QString decodeAs(ListEncoding encoding, QByteArrayView bytes);

/// A line of a Windows-1252 list that a UTF-8 editor wrote: its bytes are
/// valid UTF-8 and hold a non-ASCII letter. Real Windows-1252 text almost
/// never is valid UTF-8 (an accented letter would have to be followed by
/// one to three of the bytes 0x80..0xBF), and a line of only ASCII reads
/// the same either way; a line without a letter (only "\u00C2" and a
/// control or a sign) stays Windows-1252.
bool readsAsUtf8(QByteArrayView line);

/// The encoding one line (without its line end) is read in: a UTF-8 list's
/// own, and in a Windows-1252 list UTF-8 for a line that readsAsUtf8.
inline ListEncoding lineEncoding(ListEncoding listEncoding, QByteArrayView line)
{
    return listEncoding == ListEncoding::Utf8 || readsAsUtf8(line) ? ListEncoding::Utf8 : ListEncoding::Windows1252;
}

/// Decodes one line of a list in the encoding it is read in (lineEncoding).
inline QString decodeLine(ListEncoding listEncoding, QByteArrayView line)
{
    return decodeAs(lineEncoding(listEncoding, line), line);
}

struct EncodedText {
    QByteArray bytes;
    bool substituted = false; // the text does not read back as it was: mostly a character with no byte became "?"
};

/// Windows-1252 bytes of a text, one byte a character; a character that
/// Windows-1252 cannot hold (a surrogate pair counts as one) becomes "?".
EncodedText encodeWindows1252(QStringView text);

/// A line as it reads after a save and a load in a Windows-1252 list: what
/// Windows-1252 cannot hold is "?".
QString storableText(const QString& line);

/// The bytes of one new or edited line in a list file's encoding (no
/// byte-order mark). In a Windows-1252 list a line whose Windows-1252 bytes
/// would read as UTF-8 (a text such as "\u00C3\u00A9") is written in UTF-8
/// when that reads back as the same text, so it does not come back changed.
EncodedText encodeAs(ListEncoding encoding, QStringView line);

/// The characters of a text that the encoding cannot hold, each once, in
/// order: what became "?" when the text was stored.
QString unstorableCharacters(ListEncoding encoding, QStringView text);

/// The line feeds of some bytes, and how many of them have no CR before them.
struct LineFeeds {
    qsizetype total = 0;
    qsizetype bare = 0;
};
/// Sixteen or 32 bytes at a time: every change of a long list counts them in the
/// whole file, and a search for each line end would take several times longer.
LineFeeds countLineFeeds(QByteArrayView bytes);

/// Where a character first occurs from a position on, -1 when it does not.
/// For bytes this is memchr: QByteArrayView's own search makes a one-byte
/// pattern of the character, ten times slower over a long list.
inline qsizetype findChar(QStringView text, char16_t c, qsizetype from)
{
    return text.indexOf(QChar(c), from);
}
inline qsizetype findChar(QByteArrayView text, char16_t c, qsizetype from)
{
    if (from >= text.size())
        return -1;
    const void* hit = std::memchr(text.data() + from, char(c), size_t(text.size() - from));
    return hit ? static_cast<const char*>(hit) - text.data() : -1;
}

/// Calls f(line) for each line of a decoded file, in order; the line is a
/// view of the same kind as the text. A line ends at LF, and a CR right
/// before that LF belongs to the line end, so both CR LF and a bare LF end a
/// line. A CR anywhere else stays in the line, so that every byte survives a
/// load and a save; only a CR that is the very last character of the file is
/// taken as a cut-off line end. Text after the last line end is a last line;
/// an empty file has no lines. The bytes of a file split the same way in
/// either of its encodings, since CR and LF are never part of another
/// character there.
template <typename View, typename F>
void forEachLine(View text, F&& f)
{
    using Char = std::remove_cvref_t<decltype(text[0])>;
    qsizetype start = 0;
    const qsizetype size = text.size();
    while (start < size) {
        qsizetype lf = findChar(text, u'\n', start);
        qsizetype end = lf < 0 ? size : lf;
        qsizetype next = lf < 0 ? size : lf + 1;
        if (end > start && text[end - 1] == Char(u'\r'))
            --end;
        f(text.sliced(start, end - start));
        start = next;
    }
}

/// A whole string is walked as a view, so no line is copied.
template <typename F>
void forEachLine(const QString& text, F&& f)
{
    forEachLine(QStringView(text), std::forward<F>(f));
}

/// The lines of a decoded file, as forEachLine gives them.
QStringList splitLines(QStringView text);

/// Every line followed by CR LF; no lines gives an empty text.
QString joinLines(const QStringList& lines);

} // namespace saved
