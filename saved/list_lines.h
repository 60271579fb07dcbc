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

/// A line put into a list after one of its rows (-1: before the first).
struct InsertedLine {
    qsizetype afterRow = -1;
    QString line;
};

/// A change of a list, as ListLines::written applies it.
struct ListChange {
    QList<qsizetype> removedRows; // sorted
    qsizetype replacedRow = -1;   // -1: none
    QString replacement;          // the new text of replacedRow
    QStringList addedLines;       // at the end
    QList<InsertedLine> insertedLines{}; // sorted by afterRow; lines of one row in order
};

class ListLines {
public:
    ListLines() = default;
    /// The lines of a list file's bytes, split as forEachLine splits them.
    static ListLines fromFileBytes(const QByteArray& bytes);

    qsizetype size() const { return m_spans.size(); }
    bool isEmpty() const { return m_spans.isEmpty(); }
    QString at(qsizetype row) const;
    /// The first characters of a line, at most maxCharacters of them, without
    /// decoding the rest: a list box row shows no more than a few hundred.
    QString head(qsizetype row, qsizetype maxCharacters) const;
    QStringList toStringList() const;

    ListEncoding encoding() const { return m_encoding; }
    /// A line's bytes in the file, without its line end.
    QByteArrayView bytesAt(qsizetype row) const { return bytesOf(m_spans.at(row)); }
    /// The bytes the lines were made from (for lines of a file, the whole file).
    const QByteArray& sourceBytes() const { return m_bytes; }
    /// The lines of a file that is already what written() gives without a change.
    bool isWrittenForm() const { return m_writtenForm; }
    /// Every line of sourceBytes(), as read from a file (not a deck's share of them).
    bool holdsEveryLine() const { return m_everyLine; }
    /// The last row whose bytes are these, -1 for none.
    qsizetype lastRowWithBytes(QByteArrayView line) const;

    /// The file in written form, with the change: every line that stays
    /// keeps its bytes and gets CR LF, new text is encoded in the list's own
    /// encoding (a UTF-8 list keeps its byte-order mark, also with no lines),
    /// so an operation never loses a character of a line it did not touch.
    EncodedText written(const ListChange& change = {}) const;
    /// True when written(change) only leaves out lines of a file in written
    /// form, so it copies the bytes between them in a few runs.
    bool keepsRuns(const ListChange& change) const;
    /// The lines of writtenBytes, which are written(change).bytes: told by
    /// these lines' lengths where the change allows, else read anew.
    ListLines linesAfter(const ListChange& change, const QByteArray& writtenBytes) const;

    /// The lines a DeckFilter of 1..8 shows, in order, sharing these bytes.
    ListLines forDeckFilter(int deckFilter) const;
    /// The lines that hold `text`, case-sensitively, in order, sharing these bytes.
    ListLines matching(QStringView text) const;

private:
    struct Span {
        qsizetype begin;
        qsizetype size;
    };
    QByteArrayView bytesOf(Span span) const { return QByteArrayView(m_bytes).sliced(span.begin, span.size); }

    QByteArray m_bytes; // shared by the lists taken from this one
    ListEncoding m_encoding = ListEncoding::Windows1252;
    QList<Span> m_spans;
    bool m_writtenForm = false; // every line of m_bytes ends in CR LF
    bool m_everyLine = false;   // the lines are all the lines of m_bytes, not a deck's

    EncodedText keptRuns(const QList<qsizetype>& removedRows) const;
};

} // namespace saved
