// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

using namespace layout;

// Seeds pinned to what they draw: a change of generator, distribution or
// order of the draws shows here, not as a different layout after a release.
TEST(DrawThreeCards, FixedSeedsGiveFixedCards)
{
    struct Row { const char* name; std::uint64_t seed; DrawnCards cards; };
    const Row rows[] = {
        // Seed 1 first draws 5, 5, 17: the whole draw is thrown away, not only the second 5.
        {"a repeated card draws all three again", 1, {1, 13, 33}},
        {"seed 7", 7, {28, 35, 5}},
        {"seed 42", 42, {5, 33, 4}},
        {"a date as seed", 20241216, {17, 11, 25}},
    };
    for (const Row& r : rows) {
        DrawGenerator generator(r.seed);
        const DrawnCards drawn = DrawThreeCards(generator);
        EXPECT_EQ(drawn.a, r.cards.a) << r.name;
        EXPECT_EQ(drawn.b, r.cards.b) << r.name;
        EXPECT_EQ(drawn.c, r.cards.c) << r.name;
    }
}

TEST(DrawThreeCards, ThreeDifferentCardsOfTheDeckAndEachSeedItsOwn)
{
    std::set<std::array<int, 3>> seen;
    for (std::uint64_t seed = 0; seed < 3000; ++seed) {
        DrawGenerator generator(seed);
        const DrawnCards d = DrawThreeCards(generator);
        for (int card : {d.a, d.b, d.c}) {
            EXPECT_GE(card, 1);
            EXPECT_LE(card, 36);
        }
        EXPECT_TRUE(d.a != d.b && d.b != d.c && d.a != d.c) << d.a << " " << d.b << " " << d.c;
        seen.insert({d.a, d.b, d.c});
    }
    EXPECT_GT(seen.size(), 2500U); // seeds that differ give draws that differ
}

TEST(DrawKeywordNumbers, FixedSeedsGiveFixedKeywords)
{
    struct Row { std::uint64_t seed; std::array<int, 36> numbers; };
    const Row rows[] = {
        {1, {2, 2, 6, 1, 5, 12, 7, 1, 8, 9, 2, 8, 11, 3, 6, 4, 4, 11, 7, 4, 4, 10, 6, 4, 5, 2, 2, 1, 10, 9, 11, 6, 7, 6, 3, 8}},
        {42, {10, 9, 10, 2, 12, 2, 8, 5, 4, 6, 1, 7, 9, 9, 11, 13, 10, 6, 1, 1, 10, 2, 6, 2, 2, 2, 7, 6, 11, 2, 10, 5, 10, 11, 1, 13}},
    };
    for (const Row& r : rows) {
        DrawGenerator generator(r.seed);
        EXPECT_EQ(DrawKeywordNumbers(generator), r.numbers) << "seed " << r.seed;
    }
}
