// SPDX-License-Identifier: GPL-3.0-or-later
#include "saved/list_lines.h"

#include "saved/list_operations.h"
#include "saved/reading_rules.h"

#include <algorithm>

namespace saved {

ListLines ListLines::fromFileBytes(const QByteArray& bytes)
{
    ListLines out;
    out.m_bytes = bytes;
    const ListBytes text = listBytes(out.m_bytes);
    out.m_encoding = text.encoding;
    const char* const base = out.m_bytes.constData();
    const char* const end = base + out.m_bytes.size();
    // Written form: every line, the last one too, ends in CR LF.
    bool written = true;
    forEachLine(text.text, [&](QByteArrayView line) {
        out.m_spans.append(Span{line.data() - base, line.size()});
        const char* after = line.data() + line.size();
        written = written && end - after >= 2 && after[0] == '\r' && after[1] == '\n';
    });
    out.m_spans.squeeze();
    out.m_writtenForm = written;
    out.m_everyLine = true;
    return out;
}

QString ListLines::at(qsizetype row) const
{
    return decodeLine(m_encoding, bytesOf(m_spans.at(row)));
}

QString ListLines::head(qsizetype row, qsizetype maxCharacters) const
{
    // A character takes at most four bytes, or one in Windows-1252. The
    // encoding is told by the whole line, as at() tells it.
    const Span span = m_spans.at(row);
    const ListEncoding encoding = lineEncoding(m_encoding, bytesOf(span));
    const qsizetype bytesPerCharacter = encoding == ListEncoding::Utf8 ? 4 : 1;
    const qsizetype take = std::min(span.size, maxCharacters * bytesPerCharacter);
    QString text = decodeAs(encoding, bytesOf(Span{span.begin, take}));
    if (text.size() > maxCharacters)
        text.truncate(text[maxCharacters - 1].isHighSurrogate() ? maxCharacters - 1 : maxCharacters);
    return text;
}

QStringList ListLines::toStringList() const
{
    QStringList out;
    out.reserve(m_spans.size());
    for (const Span& span : m_spans)
        out.append(decodeLine(m_encoding, bytesOf(span)));
    return out;
}

qsizetype ListLines::lastRowWithBytes(QByteArrayView line) const
{
    for (qsizetype row = m_spans.size() - 1; row >= 0; --row) {
        if (bytesAt(row) == line)
            return row;
    }
    return -1;
}

EncodedText ListLines::written(const ListChange& change) const
{
    constexpr QByteArrayView Utf8Mark("\xEF\xBB\xBF");
    // A file already in written form that only loses lines keeps its bytes
    // between them: a long list is copied in a few runs, not line by line.
    if (keepsRuns(change))
        return keptRuns(change.removedRows);
    EncodedText out;
    out.bytes.reserve(m_bytes.size() + 2 * m_spans.size() + 3);
    if (m_encoding == ListEncoding::Utf8)
        out.bytes.append(Utf8Mark);
    const auto appendText = [&](const QString& text) {
        const EncodedText encoded = encodeAs(m_encoding, text);
        out.substituted = out.substituted || encoded.substituted;
        out.bytes.append(encoded.bytes);
    };
    qsizetype nextInserted = 0;
    const auto insertAfter = [&](qsizetype row) {
        for (; nextInserted < change.insertedLines.size() && change.insertedLines[nextInserted].afterRow <= row;
             ++nextInserted) {
            appendText(change.insertedLines[nextInserted].line);
            out.bytes.append("\r\n");
        }
    };
    insertAfter(-1);
    qsizetype nextRemoved = 0;
    for (qsizetype row = 0; row < m_spans.size(); ++row) {
        if (nextRemoved < change.removedRows.size() && change.removedRows[nextRemoved] == row) {
            ++nextRemoved;
            insertAfter(row);
            continue;
        }
        if (row == change.replacedRow)
            appendText(change.replacement);
        else
            out.bytes.append(bytesAt(row));
        out.bytes.append("\r\n");
        insertAfter(row);
    }
    insertAfter(m_spans.size()); // rows beyond the list go last
    for (const QString& line : change.addedLines) {
        appendText(line);
        out.bytes.append("\r\n");
    }
    // A Windows-1252 list whose first line came to start with the mark (a
    // UTF-8 file once appended to it) would be read as UTF-8 next time.
    if (m_encoding == ListEncoding::Windows1252) {
        qsizetype marks = 0;
        while (QByteArrayView(out.bytes).sliced(marks).startsWith(Utf8Mark))
            marks += Utf8Mark.size();
        out.bytes.remove(0, marks);
    }
    return out;
}

bool ListLines::keepsRuns(const ListChange& change) const
{
    // A Windows-1252 list whose first line goes may need its new first line mended (see written()).
    return m_writtenForm && change.replacedRow < 0 && change.addedLines.isEmpty() && change.insertedLines.isEmpty()
           && (m_encoding == ListEncoding::Utf8 || change.removedRows.isEmpty() || change.removedRows.first() > 0);
}

ListLines ListLines::linesAfter(const ListChange& change, const QByteArray& writtenBytes) const
{
    // The rows that stay, in order, as written(change) keeps them.
    QList<qsizetype> kept;
    kept.reserve(m_spans.size() - change.removedRows.size());
    for (qsizetype row = 0, next = 0; row < m_spans.size(); ++row) {
        if (next < change.removedRows.size() && change.removedRows[next] == row)
            ++next;
        else
            kept.append(row);
    }
    // Added lines, or a Windows-1252 list whose first line loses its mark, change more than one line's length.
    if (!m_everyLine || !change.addedLines.isEmpty() || !change.insertedLines.isEmpty()
        || (m_encoding == ListEncoding::Windows1252 && !kept.isEmpty() && kept.first() != change.replacedRow
            && bytesAt(kept.first()).startsWith("\xEF\xBB\xBF")))
        return fromFileBytes(writtenBytes);

    // Every kept line is its old bytes and CR LF; the one replaced line takes what is left.
    const qsizetype mark = m_encoding == ListEncoding::Utf8 ? 3 : 0;
    qsizetype keptBytes = 0;
    for (qsizetype row : kept)
        keptBytes += row == change.replacedRow ? 0 : m_spans[row].size;
    const qsizetype replacedSize = writtenBytes.size() - mark - keptBytes - 2 * kept.size();
    if (replacedSize < 0 || (change.replacedRow < 0 && replacedSize != 0))
        return fromFileBytes(writtenBytes);

    ListLines out;
    out.m_bytes = writtenBytes;
    out.m_encoding = m_encoding;
    out.m_writtenForm = true;
    out.m_everyLine = true;
    out.m_spans.reserve(kept.size());
    const QByteArrayView bytes(out.m_bytes);
    qsizetype at = mark;
    for (qsizetype row : kept) {
        const Span span{at, row == change.replacedRow ? replacedSize : m_spans[row].size};
        // A new text holding a line end would be two lines.
        if (bytes.sliced(span.begin + span.size, 2) != "\r\n"
            || (row == change.replacedRow && bytes.sliced(span.begin, span.size).contains('\n')))
            return fromFileBytes(writtenBytes);
        out.m_spans.append(span);
        at += span.size + 2;
    }
    return out;
}

EncodedText ListLines::keptRuns(const QList<qsizetype>& removedRows) const
{
    EncodedText out;
    const qsizetype textStart = m_spans.isEmpty() ? m_bytes.size() : m_spans.first().begin;
    out.bytes.reserve(m_bytes.size());
    out.bytes.append(QByteArrayView(m_bytes).first(textStart)); // the mark of a UTF-8 list
    qsizetype row = 0;
    for (qsizetype next = 0; next <= removedRows.size(); ++next) {
        const qsizetype stop = next < removedRows.size() ? removedRows[next] : m_spans.size();
        if (stop > row) {
            const qsizetype from = m_spans[row].begin;
            const qsizetype to = m_spans[stop - 1].begin + m_spans[stop - 1].size + 2; // through its CR LF
            out.bytes.append(QByteArrayView(m_bytes).sliced(from, to - from));
        }
        row = stop + 1;
    }
    return out;
}

ListLines ListLines::forDeckFilter(int deckFilter) const
{
    Q_ASSERT(deckFilter >= 1 && deckFilter <= AllLinesFilter);
    if (deckFilter == AllLinesFilter)
        return *this;
    ListLines out;
    out.m_bytes = m_bytes;
    out.m_encoding = m_encoding;
    for (const Span& span : m_spans) {
        if (deckOfLine(bytesOf(span)) == deckFilter - 1)
            out.m_spans.append(span);
    }
    return out;
}

ListLines ListLines::matching(QStringView text) const
{
    ListLines out;
    out.m_bytes = m_bytes;
    out.m_encoding = m_encoding;
    if (m_encoding == ListEncoding::Windows1252) {
        // In a line read as Windows-1252 every byte is one character and
        // every character one byte, so the text is in it exactly when its
        // bytes are; a character the encoding cannot hold is in no such line.
        // An ASCII text is in a line read as UTF-8 exactly when its bytes are
        // too, as no byte of a longer character is ASCII.
        const EncodedText needle = encodeWindows1252(text);
        const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
        for (const Span& span : m_spans) {
            const QByteArrayView line = bytesOf(span);
            const bool found = ascii ? line.contains(QByteArrayView(needle.bytes))
                               : readsAsUtf8(line) ? matchesSearch(decodeAs(ListEncoding::Utf8, line), text)
                                                   : !needle.substituted && line.contains(QByteArrayView(needle.bytes));
            if (found)
                out.m_spans.append(span);
        }
        return out;
    }
    // UTF-8 may hold broken sequences, which decode to replacement characters.
    for (const Span& span : m_spans) {
        if (matchesSearch(decodeAs(m_encoding, bytesOf(span)), text))
            out.m_spans.append(span);
    }
    return out;
}

} // namespace saved
