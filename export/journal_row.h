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

/// A saved date's parts: "05.mrt.24" is 2024, 3, 5; nothing when it is no
/// real date. Two-digit years read as POSIX strptime's %y does: 69..99 are
/// 1969..1999, 00..68 are 2000..2068.
struct SavedDate {
    int year = 0;
    int month = 0;
    int day = 0;
};
std::optional<SavedDate> savedDateOf(QStringView savedDate);

/// "05.mrt.24" as ISO 8601, "2024-03-05"; empty when it is no real date.
QString isoDateOfSaved(QStringView savedDate);

/// The deck's name as the journal's exports show it: "LeNormand kaarten".
QString journalDeckName(int deckIndex);

/// The card's name in the deck's list, without its number: "Vogels".
QString plainCardName(int deckIndex, int card);

} // namespace exporting
