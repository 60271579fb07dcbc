// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/counts.h"
#include "saved/list_file.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

// Counting how often each card of the first deck was chosen, and the list
// of 36 entries that shows it.
namespace saved {

struct CardCounts {
    std::array<int, catalogue::CardCount> perCard{}; // entry 0 is card 1
    int lines = 0;                 // first-deck lines counted (of the year, with a year)
    int operator[](int card) const { return perCard[card - 1]; }
    friend bool operator==(const CardCounts&, const CardCounts&) = default;
};

/// All 36 cards counted in one pass. A line counts when it holds "[0]"
/// anywhere and, with a year, has that year at characters 8 and 9; it adds 1
/// to each card among its three, however often chosen.
CardCounts countFirstDeckLines(const ListLines& lines, const std::optional<QString>& year = std::nullopt);


/// CountAllYears (no year) and CountYear over LayoutListFile, read in one go.
/// A missing file (not found) counts nothing, and the window keeps its entries.
Result<CardCounts> analyseListFile(const QString& listPath, const std::optional<QString>& year = std::nullopt);

enum class AnalysisFormat {
    Standard,     // "Standaard":           " 12 x Ruiter"
    ShowNumbers,  // "Toon Kaartnummers":   " 12 x 01) Ruiter"
    SortByNumber, // "Sorteer Kaartnummer": "01) Ruiter x 12"
};

/// The first deck's names: LenormandPlainNames and LenormandNames, card 1 first.
struct CardNames {
    std::array<QString, catalogue::CardCount> plain;
    std::array<QString, catalogue::CardCount> numbered;
};

/// A count right-aligned with blanks to three characters; more digits, no blank.
QString countField(int count);

/// The 36 entries in the order the list shows them: by count, then by the
/// entry's text (Standard, ShowNumbers), or by the text alone (SortByNumber).
/// Counts of four and more digits still sort by their value.
QStringList analysisEntries(const CardCounts& counts, AnalysisFormat format, const CardNames& names);

/// The list's order of texts: a blank before other signs, those before a
/// digit, a digit before a letter, letters without regard to case or accent;
/// equal texts so far are told apart by case and then by code.
int compareListText(QStringView a, QStringView b);

/// "01) xxxxxxxxxxxxxxxx" .. "36) xxxxxxxxxxxxxxxx", shown before the first count.
QStringList placeholderEntries();

/// "Aantal Lenormand Vragen: " followed by the count.
QString analysisCountCaption(qsizetype count);

/// The caption of the year button when no year is in force.
inline constexpr QStringView NoYearCaption = u"Filter Jaar";

enum class YearError {
    NotANumber,
};

/// The answer of the year dialog: two digits, or none for all years. An
/// empty or blank answer means all years; otherwise the year is the last
/// two characters of the answer, a single digit with a leading zero (2024,
/// "'24" and "jaar 2024" give "24", 5 gives "05"); when those are not digits
/// the answer is not a year.
Result<std::optional<QString>, YearError> parseYearAnswer(const QString& answer);

/// "<<<" (-1) and ">>>" (+1): the next year within 00..99, two digits,
/// wrapping round (00 "<<<" gives 99, 99 ">>>" gives 00) as two-digit years do.
Result<QString, YearError> stepYear(QStringView caption, int delta);

} // namespace saved
