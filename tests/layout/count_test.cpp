// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/count.h"

#include <gtest/gtest.h>

using namespace layout;

// Checks the arithmetic of a layout, from reducing one sum to a card, through the ten positions,
// to the Magic card. CountCards returns two sets of values: cards holds what is shown, always 1 to
// 36, and terms holds the sums before reduction, except that the fourth is already reduced.
// ComputeMagicNumber accepts either set and has to give the same card.
TEST(ReduceCard, BringsEverySumIntoTheDeck)
{
    struct Row { int sum, card; };
    // Whole decks of 36 are taken off or added until the sum fits, so a multiple of 36 gives 36
    // and not 0: 1002 - 27 * 36 = 30, and -37 + 72 = 35.
    const Row rows[] = {
        {1, 1}, {35, 35}, {36, 36}, {37, 1}, {72, 36}, {73, 1}, {1002, 30}, {1071, 27},
        {0, 36}, {-1, 35}, {-35, 1}, {-36, 36}, {-37, 35},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ReduceCard(r.sum), r.card) << "sum " << r.sum;
}

struct CountRow {
    const char* name;
    int c1, c2, c3, blossom;
    PositionValues cards;
    PositionValues terms;
};

// GoogleTest finds this through the type's own namespace, so it has to stay beside CountRow;
// failures then show the row's name.
void PrintTo(const CountRow& row, std::ostream* os) { *os << row.name; }

class CountCardsTest : public testing::TestWithParam<CountRow> {};

TEST_P(CountCardsTest, PositionsAndMagicTerms)
{
    const CountRow& r = GetParam();
    const CountedLayout l = CountCards(r.c1, r.c2, r.c3, r.blossom);
    EXPECT_EQ(l.cards.values, r.cards.values);
    EXPECT_EQ(l.terms.values, r.terms.values);
}

// From position 5 on, a term is two earlier cards plus the blossom number. In "blossom five"
// position 5 is 30 + 20 + 5 = 55, shown as 19, and position 8 adds the shown cards 19 and 35 plus
// 5 to make 59.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, CountCardsTest,
    testing::Values(
        CountRow{"plain", 1, 2, 3, 0, {{1, 2, 3, 6, 3, 5, 9, 8, 14, 22}}, {{1, 2, 3, 6, 3, 5, 9, 8, 14, 22}}},
        // Position 7 adds the reduced fourth card (29), not its sum 65.
        CountRow{"blossom five", 30, 20, 10, 5, {{30, 20, 10, 29, 19, 35, 8, 23, 12, 4}},
                 {{30, 20, 10, 29, 55, 35, 44, 59, 48, 40}}},
        CountRow{"multiples of 36", 12, 12, 12, 0, {{12, 12, 12, 36, 24, 24, 12, 12, 36, 12}},
                 {{12, 12, 12, 36, 24, 24, 48, 48, 36, 48}}},
        CountRow{"all 36", 36, 36, 36, 0, {{36, 36, 36, 36, 36, 36, 36, 36, 36, 36}},
                 {{36, 36, 36, 36, 72, 72, 72, 72, 72, 72}}},
        CountRow{"own number 999", 1, 1, 1, 999, {{1, 1, 1, 30, 29, 29, 22, 13, 6, 10}},
                 {{1, 1, 1, 30, 1001, 1001, 1030, 1057, 1050, 1018}}},
        CountRow{"magic example", 5, 12, 30, 0, {{5, 12, 30, 11, 17, 6, 5, 23, 11, 34}},
                 {{5, 12, 30, 11, 17, 42, 41, 23, 11, 34}}},
        CountRow{"blossom example", 5, 12, 30, 31, {{5, 12, 30, 6, 12, 1, 31, 8, 27, 30}},
                 {{5, 12, 30, 6, 48, 73, 67, 44, 63, 66}}},
        // Only a negative blossom number can take a sum below 1; every card still lands in the deck.
        CountRow{"sum below zero", 1, 1, 1, -10, {{1, 1, 1, 29, 28, 28, 20, 10, 2, 2}},
                 {{1, 1, 1, 29, -8, -8, 20, 46, 38, 2}}}),
    [](const testing::TestParamInfo<CountRow>& row) {
        // Test names may hold only letters, digits and underscores, so a row name must use nothing
        // else but blanks.
        std::string name = row.param.name;
        for (char& ch : name)
            if (ch == ' ')
                ch = '_';
        return name;
    });

TEST(MagicNumber, TenAndSixCardTotals)
{
    struct Row { const char* name; int c1, c2, c3, blossom; bool sixCards; int magic; };
    const Row rows[] = {
        {"ten cards, total 226", 5, 12, 30, 0, false, 10},
        {"six cards, total 129", 5, 12, 30, 0, true, 21},
        {"all 36 gives 36, not 0", 36, 36, 36, 0, false, 36},
        {"all 36, six cards", 36, 36, 36, 0, true, 36},
        {"first example", 1, 2, 3, 0, false, 1}, // 73
    };
    for (const Row& r : rows) {
        const CountedLayout l = CountCards(r.c1, r.c2, r.c3, r.blossom);
        // Reducing changes a term by whole multiples of 36, which cannot alter the reduced total:
        // terms 5, 12, 30 and so on add up to 226, their cards to 154, and both give 10.
        EXPECT_EQ(ComputeMagicNumber(l.terms, r.sixCards), r.magic) << r.name;
        // The Magic card is also the reduced total of the shown cards.
        EXPECT_EQ(ComputeMagicNumber(l.cards, r.sixCards), r.magic) << r.name;
    }
}

TEST(MagicNumber, TotalsOf36And37AndTheSixCardSelection)
{
    PositionValues terms{{1, 1, 1, 1, 1, 1, 1, 1, 1, 27}};
    EXPECT_EQ(ComputeMagicNumber(terms, false), 36);
    // Index 10 is the last position, as PositionValues counts from 1. The total rises from 36 to
    // 37 and starts again at 1.
    terms[10] = 28;
    EXPECT_EQ(ComputeMagicNumber(terms, false), 1);
    // The six-card total ignores positions 4, 7, 9 and 10.
    const PositionValues sixOnly{{1, 2, 3, 100, 5, 6, 100, 8, 100, 100}};
    // 1 + 2 + 3 + 5 + 6 + 8 = 25. With the four hundreds the total would be 425, which reduces to
    // 29.
    EXPECT_EQ(ComputeMagicNumber(sixOnly, true), 25);
}
