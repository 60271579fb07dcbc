// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "saved/kept_number.h"
#include "saved/save_date.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <array>

// Building a LayoutLine: "05.mrt.24 (Vogels,Boom,Sleutel) [0] 12 05 33".
namespace saved {

inline constexpr int RemarkLimit = 80;

/// The three chosen cards, 1..36 each, in the order of the card boxes.
using ChosenCards = std::array<int, 3>;

/// "dd.mmm.yy" with the Dutch month abbreviations whatever the locale, so
/// the year and the remark always stand at the same place in a line.
QString formatSaveDate(QDate date);


/// A text on one line: CR, LF, TAB, the other control characters and the
/// Unicode line and paragraph separators become blanks.
QString oneLineText(QString text);

/// How many characters a text holds, a surrogate pair counting as one, as
/// the remark's limit counts them.
qsizetype characterCount(QStringView text);

/// The UTF-16 length of the first `characters` characters of a text: a
/// surrogate pair is never cut in half.
qsizetype lengthOfFirstCharacters(QStringView text, qsizetype characters);

/// The Remark as a save stores it: on one line, cut to its first 80
/// characters (a character outside the 16-bit range counts as one and is
/// never cut in half), "..." when empty. What the list's encoding cannot
/// hold becomes "?" when the line is stored.
QString savedRemark(const QString& typed);

/// The remark proposed in the save dialog: the three captions under the
/// chosen cards, a numbered name ("05) Boom") without its first four
/// characters, joined with ",".
QString proposedRemark(const std::array<QString, 3>& captions);

/// The LayoutLine of a save: date, "(" + savedRemark(typed) + ")", DeckTag
/// and the three cards. The deck index is 0..6 and every card 1..36. A
/// blossom number other than 0 is kept at the end of the remark
/// (remarkWithKeptNumber); without one the line is as it always was.
QString composeLayoutLine(QDate date, const QString& typedRemark, int deckIndex, const ChosenCards& cards,
                          const KeptNumber& kept = {});

} // namespace saved
