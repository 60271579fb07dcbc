// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "saved/layout_line.h"
#include "saved/result.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>

// How the readers take a LayoutLine apart. Every rule accepts any line,
// however short, and never reads outside it.
namespace saved {

inline constexpr int CardCodeLength = 11;
inline constexpr int LineFrameLength = 25; // date, blanks, brackets, DeckTag and cards around the Remark

/// The deck and the three cards at the end of a line.
struct CardCode {
    int deckIndex = 0;   // 0..6
    ChosenCards cards{}; // 1..36 each
    friend bool operator==(const CardCode&, const CardCode&) = default;
};

enum class CardCodeError {
    TooShort,       // fewer than 11 characters
    NotANumber,     // the deck digit or a card field is not all decimal digits
    DeckOutOfRange, // deck 7..9
    CardOutOfRange, // card 00 or above 36
};

/// The CardCode: the last 11 characters, character 1 the deck, 4-5, 7-8 and
/// 10-11 the cards; characters 2, 3, 6 and 9 are not looked at. A field that
/// is not a number, or out of range, is an error, never a partial code.
Result<CardCode, CardCodeError> parseCardCode(QStringView line);

/// The deck a line belongs to: the smallest n whose DeckTag "[n]" occurs
/// anywhere in the line (remark included), or -1 when none does.
int deckOfLine(QStringView line);
/// The same for a line's bytes as a list file holds them, in either encoding.
int deckOfLine(QByteArrayView line);

/// A line counts for the first deck when "[0]" occurs anywhere in it.
bool isFirstDeckLine(QStringView line);

/// Bit k (1..36) is set when " kk" occurs within the last 9 characters.
using CardSet = std::uint64_t;
CardSet cardsInLine(QStringView line);
/// The same for a line's bytes whose last nine are its last nine characters
/// (a Windows-1252 line, or a UTF-8 one that ends in ASCII).
CardSet cardsInLine(QByteArrayView line);

/// The year of a line: its characters 8 and 9, fewer when the line is shorter.
QStringView yearOfLine(QStringView line);

enum class RemarkError {
    TooShort, // fewer than 25 characters: no head, remark and tail
};

/// The Remark: the line without its first 11 and last 14 characters.
Result<QString, RemarkError> remarkOfLine(QStringView line);
/// The same, as a part of `line`, for readers of many lines that keep no copy.
Result<QStringView, RemarkError> remarkViewOfLine(QStringView line);

/// The line with its Remark replaced: on one line, "..." when empty, no
/// limit of length. A line too short has no remark to replace, and keeps
/// the line unchanged as its value.
Result<QString, RemarkError> replaceRemark(QStringView line, const QString& newRemark);

/// A line matches a search when it contains the text, case-sensitively.
inline bool matchesSearch(QStringView line, QStringView text) { return line.contains(text, Qt::CaseSensitive); }

} // namespace saved
