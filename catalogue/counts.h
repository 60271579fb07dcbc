// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How many there are of each, for every folder: a header of constants only,
// so the libraries that count and read lines need not link the catalogue.
namespace catalogue {

inline constexpr int CardCount = 36;
inline constexpr int DeckCount = 7;
inline constexpr int KeywordCount = 13;
inline constexpr int ImageCount = CardCount * DeckCount;

} // namespace catalogue
