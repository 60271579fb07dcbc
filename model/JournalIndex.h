// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "saved/kept_number.h"
#include "saved/list_lines.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The journal's readings taken apart once, so that 100 000 lines are shown,
// sorted and filtered without decoding each line again.
namespace model {

/// A text for a search that ignores case and accents: "Éénhoorn" and "eenhoorn" fold alike.
QString foldedForSearch(QStringView text);

/// "312 van 5 000 leggingen": the shown count of the total, thousands set apart by a blank.
QString journalCountCaption(qsizetype shown, qsizetype total);

/// One reading as its line says it.
struct JournalEntry {
    std::int32_t day = 0;     // the date as a Julian day; 0: the date does not parse
    std::int8_t deck = -1;    // 0..6 from the card code; -1: the line has no card code
    std::array<std::int8_t, 3> cards{}; // 1..36 each; 0 without a card code
    saved::KeptNumber kept{}; // rule None and 0: no number kept
    bool hasCode() const { return deck >= 0; }
    /// The blossom number the reading was counted with: the kept number, else 0.
    int blossomNumber() const { return kept.rule == layout::BlossomRule::None ? 0 : kept.number; }
};

/// The columns of the journal, in their order.
enum class JournalColumn { Date, Deck, Card1, Card2, Card3, Kept, Remark, Count };

/// What the journal window shows of its readings; every part combines with the others.
struct JournalFilter {
    /// 0..6; -1: every deck. A line's deck here is the list window's (saved::deckOfLine,
    /// the smallest "[n]" anywhere in it), so both windows show the same lines of a deck.
    int deck = -1;
    QDate from;    // invalid: no first day
    QDate to;      // invalid: no last day
    /// Words, each found in the remark or the name of one of the three cards
    /// (of the line's deck); a word that is a card number 1..36 is that card.
    QString text;
    bool operator==(const JournalFilter&) const = default;
};

class JournalIndex {
public:
    JournalIndex() = default;
    explicit JournalIndex(saved::ListLines lines);

    const saved::ListLines& lines() const { return m_lines; }
    qsizetype size() const { return qsizetype(m_entries.size()); }
    const JournalEntry& entry(qsizetype row) const { return m_entries[size_t(row)]; }
    /// The date as the line holds it, for a line whose date does not parse.
    QString savedDate(qsizetype row) const;
    /// The reader's remark, without the kept number's marker; a line too short
    /// for a remark is its own remark.
    QString remark(qsizetype row) const;

    /// Every row, ordered by the column (stable: equal rows keep the file's order).
    std::vector<int> sortedRows(JournalColumn column, bool descending) const;
    /// The rows of `order` that pass the filter, in that order.
    std::vector<int> matching(const JournalFilter& filter, const std::vector<int>& order) const;

private:
    /// The folded remarks, one after another with a line feed after each, made
    /// by the first search: opening the journal does not pay for it.
    void foldRemarks() const;
    /// Marks the rows whose folded remark holds `word`.
    void markRemarks(const QString& word, std::vector<char>& rows) const;
    /// Each row's deck by its tags (saved::deckOfLine), made by the first deck filter.
    const std::vector<std::int8_t>& tagDecks() const;

    saved::ListLines m_lines;
    std::vector<JournalEntry> m_entries;
    mutable QString m_folded;
    mutable std::vector<qsizetype> m_foldedStart; // where each row's remark begins in m_folded
    mutable std::vector<std::int8_t> m_tagDecks;
};

} // namespace model
