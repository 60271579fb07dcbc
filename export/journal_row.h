// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// A saved line taken apart for the journal's exports (CSV, PDF, paper).
namespace exporting {

/// What an export shows of one line. A line that does not parse keeps its
/// text and its saved date; the fields it lacks are empty (cards 0).
struct JournalRow {
    QString isoDate;   // "2024-03-05"; empty when the date does not parse
    QString savedDate; // the date as saved: the line's first nine characters
    int deckIndex = -1;
    QString deckName;
    QString remark;    // the reader's part, without a kept blossom number
    std::array<int, 3> cards{};
    std::array<QString, 3> cardNames; // "Vogels", without the number
    QString line;
};

JournalRow journalRow(const QString& line);

/// "05.mrt.24" as ISO 8601, "2024-03-05"; empty when it is no real date.
QString isoDateOfSaved(QStringView savedDate);

/// The deck's name as the journal's exports show it: "LeNormand kaarten".
QString journalDeckName(int deckIndex);

/// The card's name in the deck's list, without its number: "Vogels".
QString plainCardName(int deckIndex, int card);

} // namespace exporting
