// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/data.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace catalogue;

namespace {

// Pins the catalogue's fixed card and deck tables to text written out by hand. An Entry couples a
// table with a card number and the exact text expected there; the table's name goes along as a
// string, because a pointer would say nothing in a failure message. The tests go from single
// samples to rules that hold over a whole table, then to the decks that point at those tables and
// the lists built from them. Card numbers count from 1, list items from 0.
struct Entry {
    const char* table;
    const CardTable* values;
    int card;
    const char* text;
};

const Entry entries[] = {
    {"LenormandNames", &LenormandNames, 1, "01) Ruiter"},
    {"LenormandNames", &LenormandNames, 5, "05) Boom"},
    {"LenormandNames", &LenormandNames, 36, "36) Kruis"},
    {"IsisNames", &IsisNames, 11, "11) Maät"},
    {"IsisNames", &IsisNames, 36, "36) H.v.Overvloed"},
    {"KipperNames", &KipperNames, 3, "03) Relatie+Huw."},
    {"KipperNames", &KipperNames, 12, "12) Rijk Meisje"},
    {"KipperNames", &KipperNames, 15, "15) Voortuitgang"},
    {"ZigeunerNames", &ZigeunerNames, 36, "36) Stabiliteit"},
    {"LoreleiNames", &LoreleiNames, 1, "01) Zon"},
    {"PetitNames", &PetitNames, 19, "19) Verdriet+Tranen"},
    {"PetitNames", &PetitNames, 35, "35) Wisselvalligheid"},
    {"LenormandPlainNames", &LenormandPlainNames, 5, "Boom"},
    {"LenormandPlainNames", &LenormandPlainNames, 31, "Zonne"},
    {"MysticHints", &MysticHints, 1, "PL Mercurius"},
    {"MysticHints", &MysticHints, 3, "9e Gebied"},
    {"MysticHints", &MysticHints, 2, "ST Boogschutter"},
    {"MysticHints", &MysticHints, 36, "12e Gebied"},
    {"IsisTarotNames", &IsisTarotNames, 1, "De Magiër"},
    {"IsisTarotNames", &IsisTarotNames, 22, "De Dwaas"},
    {"IsisTarotNames", &IsisTarotNames, 25, "Oorzaak en Gevolg"},
    {"NumberPrefixes", &NumberPrefixes, 1, "01) "},
    {"NumberPrefixes", &NumberPrefixes, 36, "36) "},
};

} // namespace

TEST(CardTables, SampleEntriesAreExact)
{
    for (const Entry& e : entries)
        EXPECT_EQ((*e.values)[e.card], e.text) << e.table << " card " << e.card;
}

TEST(CardTables, NumberedNamesCarryTheirOwnNumberAndThePlainName)
{
    // These six tables carry the number inside the name. For card 5 the first four characters have
    // to be "05) ", the same text that NumberPrefixes holds.
    for (const CardTable* table : {&LenormandNames, &IsisNames, &KipperNames, &ZigeunerNames, &LoreleiNames, &PetitNames}) {
        for (int card = 1; card <= CardCount; ++card) {
            const std::string_view name = (*table)[card];
            // A failed ASSERT leaves the test, so neither name[4] below nor substr(4) in the
            // second loop can reach past the end of a name.
            ASSERT_GT(name.size(), 4u);
            EXPECT_EQ(name.substr(0, 4), NumberPrefixes[card]) << name;
            EXPECT_NE(name[4], ' ') << "one blank only: " << name;
        }
    }
    for (int card = 1; card <= CardCount; ++card)
        EXPECT_EQ(LenormandNames[card].substr(4), LenormandPlainNames[card]);
}

TEST(CardTables, MysticHintsHoldTwelvePlanetsSignsAndHousesOnceEach)
{
    // Views compare by their characters, so two cards with the same hint would fall together and
    // leave fewer than 36.
    std::set<std::string_view> seen;
    int planets = 0, signs = 0, houses = 0;
    for (int card = 1; card <= CardCount; ++card) {
        const std::string_view hint = MysticHints[card];
        seen.insert(hint);
        // A hint that fits none of the three forms is not counted; it shows up below as a count
        // short of 12.
        if (hint.starts_with("PL "))
            ++planets;
        else if (hint.starts_with("ST "))
            ++signs;
        else if (hint.ends_with("e Gebied"))
            ++houses;
    }
    EXPECT_EQ(seen.size(), 36u);
    EXPECT_EQ(planets, 12);
    EXPECT_EQ(signs, 12);
    EXPECT_EQ(houses, 12);
}

TEST(CardTables, TwoHourTable)
{
    // The period for an hour stands at index hour - 1: hours 1 and 2 give 2, hours 21 and 22 give
    // 12, and 23 and 24 wrap round to 1.
    const int expected[24] = {2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 1, 1};
    for (int hour = 1; hour <= 24; ++hour)
        EXPECT_EQ(TwoHourTable[hour], expected[hour - 1]) << "hour " << hour;
}

TEST(CardTables, KeywordSamples)
{
    struct Row { int card, keyword; const char* text; };
    const Row rows[] = {
        {1, 1, "Nieuws"}, {1, 13, "Postbode"}, {4, 6, "Privéleven"}, {13, 8, "Naïviteit"},
        {18, 13, "Vriend(in)"}, {28, 4, "Partner(M)"}, {34, 5, "Financiën"}, {34, 7, "Happy-End"},
        {36, 1, "Lot"}, {36, 13, "Geestelijke"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(CardKeywords.at(r.card, r.keyword), r.text) << r.card << "/" << r.keyword;
    for (int card = 1; card <= CardCount; ++card)
        for (int k = 1; k <= KeywordCount; ++k)
            EXPECT_FALSE(CardKeywords.at(card, k).empty()) << card << "/" << k;
}

TEST(Decks, NamesOffsetsAndTables)
{
    // The loop below runs to DeckCount and reads this array by deck number, so a new deck needs
    // its name here too.
    const char* names[] = {"LeNormand kaarten", "Mystieke LeNormand", "Tarot van ISIS", "Kipperkaarten",
                           "Zigeunerkaarten", "Lady Lorelei", "Petit Cartomancien"};
    for (int d = 0; d < DeckCount; ++d)
        EXPECT_EQ(Decks[d].name, names[d]);
    EXPECT_EQ(imageId(0, 1), 1);
    // Image numbers run on from deck to deck: 6 * 36 + 36 = 252.
    EXPECT_EQ(imageId(6, 36), 252);
    EXPECT_EQ(Decks[1].listTable, &LenormandNames);
    EXPECT_EQ(Decks[1].captionTable, &MysticHints);
    EXPECT_EQ(Decks[1].hintTable, &LenormandNames);
    EXPECT_EQ(Decks[2].hintTable, &IsisTarotNames);
    // A null hintTable is a normal value, which code reading it has to allow for.
    for (int d : {0, 3, 4, 5, 6})
        EXPECT_EQ(Decks[d].hintTable, nullptr) << d;
}

TEST(DeckLists, EachDeckListsItsThirtySixNamesInOrder)
{
    const DeckLists lists = BuildDeckLists();
    for (int d = 0; d < DeckCount; ++d) {
        const auto& items = lists.forDeck(d);
        ASSERT_EQ(items.size(), 36u) << "deck " << d;
        for (int i = 0; i < 36; ++i)
            EXPECT_EQ(items[i], (*Decks[d].listTable)[i + 1]) << "deck " << d << " item " << i;
    }
    // Equal contents would also pass with two copies; only equal addresses show that it is one
    // list.
    EXPECT_EQ(&lists.forDeck(0), &lists.forDeck(1)) << "decks 0 and 1 share one list";
    EXPECT_EQ(lists.forDeck(2)[10], "11) Maät");
    // A deck number outside 0 to 6 gets an empty list.
    EXPECT_TRUE(lists.forDeck(7).empty());
    EXPECT_TRUE(lists.forDeck(-1).empty());
}
