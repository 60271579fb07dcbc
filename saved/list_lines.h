// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "saved/text_codec.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A long list kept small: the lines stay the bytes of their file, with where
// each begins and ends, and a line becomes a string only when it is asked
// for. 100 000 lines take the size of their file and 16 bytes a line instead
// of a string each, about three times as much.
namespace saved {

class ListLines {
public:
    ListLines() = default;
    /// The lines of a list file's bytes, decoded and split as readListFile does.
    static ListLines fromFileBytes(const QByteArray& bytes);
    static ListLines fromLines(const QStringList& lines);

    qsizetype size() const { return m_spans.size(); }
    bool isEmpty() const { return m_spans.isEmpty(); }
    QString at(qsizetype row) const;
    /// The first characters of a line, at most maxCharacters of them, without
    /// decoding the rest: a list box row shows no more than a few hundred.
    QString head(qsizetype row, qsizetype maxCharacters) const;
    QStringList toStringList() const;

    /// The lines a DeckFilter of 1..8 shows, in order, sharing these bytes.
    ListLines forDeckFilter(int deckFilter) const;

private:
    struct Span {
        qsizetype begin;
        qsizetype size;
    };
    QByteArrayView bytesOf(Span span) const { return QByteArrayView(m_bytes).sliced(span.begin, span.size); }

    QByteArray m_bytes; // shared by the lists taken from this one
    ListEncoding m_encoding = ListEncoding::Windows1252;
    QList<Span> m_spans;
};

} // namespace saved
