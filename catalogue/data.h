// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/counts.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The fixed card tables. Every text is UTF-8 and read-only for the whole run.
namespace catalogue {

/// 36 texts read by card number: entry 1 is card 1.
struct CardTable {
    std::array<std::string_view, CardCount> entries;
    constexpr std::string_view operator[](int card) const { return entries[card - 1]; }
};

/// 13 keywords a LeNormand card, read by card number 1..36 and keyword number 1..13.
struct KeywordTable {
    std::array<std::array<std::string_view, KeywordCount>, CardCount> rows;
    constexpr std::string_view at(int card, int keyword) const { return rows[card - 1][keyword - 1]; }
};

/// Twelve two-hour periods, read by the rounded hour 1..24.
struct HourTable {
    std::array<int, 24> entries;
    constexpr int operator[](int hour) const { return entries[hour - 1]; }
};

// Numbered names: "05) Boom".
extern const CardTable LenormandNames;
extern const CardTable IsisNames;
extern const CardTable KipperNames;
extern const CardTable ZigeunerNames;
extern const CardTable LoreleiNames;
extern const CardTable PetitNames;

// Plain texts.
extern const CardTable LenormandPlainNames;
extern const CardTable MysticHints;
extern const CardTable IsisTarotNames;

extern const CardTable NumberPrefixes;                    // "01) " .. "36) "
extern const HourTable TwoHourTable;
extern const KeywordTable CardKeywords;

/// The playing card a LeNormand card carries in its corner; ranks are the
/// Dutch letters H (Heer, king), V (Vrouw, queen), B (Boer, jack), A (Aas, ace)
/// or the number.
struct PlayingCard {
    enum class Suit { Hearts, Diamonds, Spades, Clubs };
    Suit suit;
    std::string_view rank;
};
/// Of the two LeNormand decks, by card number 1..36.
extern const std::array<PlayingCard, CardCount> LenormandPlayingCards;

struct PictureSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PictureSize&, const PictureSize&) = default;
};

/// What a deck shows: the deck box item, the card box items, the captions
/// under the pictures, the picture hints (none for most decks), the pixel
/// size of its pictures, and what else it offers.
struct Deck {
    std::string_view name;
    const CardTable* listTable;
    const CardTable* captionTable;
    const CardTable* hintTable; // nullptr: the pictures have no hint
    PictureSize pictureSize;
    bool hasKeywords = false;   // "Rnd.Trefwoord" draws keywords for the captions
    bool hasTarotNames = false; // the captions can switch to tarot names
    bool numberedText = false;  // the layout text numbers its lines
};

extern const std::array<Deck, DeckCount> Decks;

/// The pixel size of picture imageId (1..252): its deck's, except Lady
/// Lorelei's "28) Zwaard", cut narrower to 85 × 147 as the deck's sword
/// card traditionally is.
PictureSize pictureSize(int id);

constexpr int deckOffset(int deckIndex) { return deckIndex * CardCount; }
constexpr int imageId(int deckIndex, int card) { return deckOffset(deckIndex) + card; }

/// The card box items of every deck, built once at start.
class DeckLists {
public:
    /// The items for a deck index 0..6, none for an index that is no deck;
    /// decks 0 and 1 share one list.
    const std::vector<std::string>& forDeck(int deckIndex) const;

private:
    friend DeckLists BuildDeckLists();
    std::array<std::vector<std::string>, DeckCount - 1> m_lists; // decks 0 and 1 share the first
};

DeckLists BuildDeckLists();

} // namespace catalogue
