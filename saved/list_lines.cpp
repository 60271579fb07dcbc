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
    forEachLine(text.text, [&](QByteArrayView line) { out.m_spans.append(Span{line.data() - base, line.size()}); });
    out.m_spans.squeeze();
    return out;
}

ListLines ListLines::fromLines(const QStringList& lines)
{
    // UTF-8 holds every line as it is, whatever Windows-1252 could hold.
    ListLines out;
    out.m_encoding = ListEncoding::Utf8;
    out.m_spans.reserve(lines.size());
    for (const QString& line : lines) {
        const QByteArray utf8 = line.toUtf8();
        out.m_spans.append(Span{out.m_bytes.size(), utf8.size()});
        out.m_bytes += utf8;
    }
    out.m_bytes.squeeze();
    return out;
}

QString ListLines::at(qsizetype row) const
{
    return decodeAs(m_encoding, bytesOf(m_spans.at(row)));
}

QString ListLines::head(qsizetype row, qsizetype maxCharacters) const
{
    // A character takes at most four bytes, or one in Windows-1252.
    const Span span = m_spans.at(row);
    const qsizetype bytesPerCharacter = m_encoding == ListEncoding::Utf8 ? 4 : 1;
    const qsizetype take = std::min(span.size, maxCharacters * bytesPerCharacter);
    QString text = decodeAs(m_encoding, bytesOf(Span{span.begin, take}));
    if (text.size() > maxCharacters)
        text.truncate(text[maxCharacters - 1].isHighSurrogate() ? maxCharacters - 1 : maxCharacters);
    return text;
}

QStringList ListLines::toStringList() const
{
    QStringList out;
    out.reserve(m_spans.size());
    for (const Span& span : m_spans)
        out.append(decodeAs(m_encoding, bytesOf(span)));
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

} // namespace saved
