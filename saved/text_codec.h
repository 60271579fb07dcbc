// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

// The bytes of the list files and the lines in them.
namespace saved {

/// Decodes a whole list file: Windows-1252, or UTF-8 when it begins with the
/// UTF-8 byte-order mark. Every Windows-1252 byte, even the five without a
/// character (0x81, 0x8D, 0x8F, 0x90, 0x9D), decodes to one character that
/// encodes back to the same byte.
QString decodeListBytes(QByteArrayView bytes);

struct EncodedText {
    QByteArray bytes;
    bool substituted = false; // some character had no byte and became "?"
};

/// Windows-1252 bytes of a text, one byte a character; a character that
/// Windows-1252 cannot hold (a surrogate pair counts as one) becomes "?".
EncodedText encodeWindows1252(QStringView text);

/// The text as it reads after a save and a load: what Windows-1252 cannot hold is "?".
QString storableText(const QString& text);

/// Calls f(QStringView line) for each line of a decoded file, in order.
/// A line ends at LF, and a CR right before that LF belongs to the line end,
/// so both CR LF and a bare LF end a line. A CR anywhere else stays in the
/// line, so that every byte survives a load and a save; only a CR that is
/// the very last character of the file is taken as a cut-off line end.
/// Text after the last line end is a last line; an empty file has no lines.
template <typename F>
void forEachLine(QStringView text, F&& f)
{
    qsizetype start = 0;
    const qsizetype size = text.size();
    while (start < size) {
        qsizetype lf = text.indexOf(u'\n', start);
        qsizetype end = lf < 0 ? size : lf;
        qsizetype next = lf < 0 ? size : lf + 1;
        if (end > start && text[end - 1] == u'\r')
            --end;
        f(text.sliced(start, end - start));
        start = next;
    }
}

/// The lines of a decoded file, as forEachLine gives them.
QStringList splitLines(QStringView text);

/// Every line followed by CR LF; no lines gives an empty text.
QString joinLines(const QStringList& lines);

} // namespace saved
