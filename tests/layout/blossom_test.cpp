// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/blossom.h"
#include "layout/count.h"

#include <gtest/gtest.h>

using namespace layout;

// Checks how a clock reading becomes the blossom number that CountCards adds to its sums. The
// first test covers the rules as a whole, the next three the parts taken from the hour, month and
// year, and the fifth the lower bound for early years. The last one covers the number a user types
// instead. Clock readings are fixed values, so the time of the run plays no part.
TEST(Blossom, WorkedExamplesForEveryRule)
{
    struct Row { const char* name; ClockReading clock; int future, year, month, day; };
    // The second row can be followed through the parts tested below: day 5, Chinese month 12, year
    // animal 6 and two-hour period 1 add up to 24.
    const Row rows[] = {
        {"15 March 2024, 14:45", {2024, 3, 15, 14, 45}, 31, 8, 11, 26},
        {"5 January 2025, 00:20", {2025, 1, 5, 0, 20}, 24, 9, 10, 15},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(ComputeBlossomNumber(BlossomRule::Future, r.clock, 7), r.future) << r.name;
        EXPECT_EQ(ComputeBlossomNumber(BlossomRule::YearCard, r.clock, 7), r.year) << r.name;
        EXPECT_EQ(ComputeBlossomNumber(BlossomRule::MonthCard, r.clock, 7), r.month) << r.name;
        EXPECT_EQ(ComputeBlossomNumber(BlossomRule::DayCard, r.clock, 7), r.day) << r.name;
        EXPECT_EQ(ComputeBlossomNumber(BlossomRule::None, r.clock, 7), 0) << r.name;
        // The last argument is the own number. It is 7 in each call, but only this rule may let it
        // through.
        EXPECT_EQ(ComputeBlossomNumber(BlossomRule::OwnNumber, r.clock, 7), 7) << r.name;
    }
    // With "Toekomst" at 15 March 2024, 14:45 the fourth card of 5, 12, 30 is 6.
    const int b = ComputeBlossomNumber(BlossomRule::Future, {2024, 3, 15, 14, 45}, 0);
    // 5 + 12 + 30 + 31 = 78, less 72, is 6.
    EXPECT_EQ(CountCards(5, 12, 30, b).cards[4], 6);
}

TEST(Blossom, TwoHourPeriodFollowsTheRoundedHour)
{
    struct Row { int hour, minute, period; };
    // Up to minute 30 the hour stays, from 31 it moves on: 14:30 counts as 14 and gives 8, 14:31
    // as 15 and gives 9. Hour 0 gives the same period as 24.
    const Row rows[] = {
        {0, 0, 1}, {0, 30, 1}, {0, 31, 2}, {1, 0, 2}, {14, 30, 8}, {14, 31, 9},
        {22, 0, 12}, {22, 31, 1}, {23, 0, 1}, {23, 30, 1}, {23, 31, 1},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ComputeBlossomParts({2024, 6, 1, r.hour, r.minute}).twoHourPeriod, r.period)
            << r.hour << ":" << r.minute;
}

TEST(Blossom, ChineseMonth)
{
    // The Chinese month runs one behind the calendar, so January wraps to 12.
    struct Row { int month, chinese; };
    for (const Row& r : {Row{1, 12}, Row{2, 1}, Row{7, 6}, Row{12, 11}})
        EXPECT_EQ(ComputeBlossomParts({2024, r.month, 1, 12, 0}).chineseMonth, r.chinese) << r.month;
}

TEST(Blossom, YearAnimalAndYearNumberStayInTheirCycles)
{
    struct Row { int year, animal, number; };
    // The animal repeats after 12 years and the number after 9; both start again at 1 in 2008.
    // 2024 is the 17th year from there: 17 - 12 = 5 and 17 - 9 = 8.
    const Row rows[] = {
        {2007, 12, 9}, {2008, 1, 1}, {2016, 9, 9}, {2019, 12, 3}, {2024, 5, 8},
        {2025, 6, 9}, {2031, 12, 6},
        // Before 2007 the cycles run on backwards instead of going below 1.
        {2006, 11, 8}, {1995, 12, 6}, {1970, 11, 8}, {1, 10, 1},
    };
    for (const Row& r : rows) {
        const BlossomParts p = ComputeBlossomParts({r.year, 5, 10, 12, 0});
        EXPECT_EQ(p.yearAnimal, r.animal) << r.year;
        EXPECT_EQ(p.yearNumber, r.number) << r.year;
    }
}

TEST(Blossom, EveryRuleKeepsEveryCardInTheDeckForOldClocks)
{
    for (int year : {1900, 1999, 2006}) {
        // None gives 0 and OwnNumber would return the 0 passed in, so the values 0 to 3 have to
        // stay the rules that use the clock.
        for (int rule = 0; rule <= 3; ++rule) {
            const int b = ComputeBlossomNumber(static_cast<BlossomRule>(rule), {year, 1, 1, 0, 0}, 0);
            EXPECT_GE(b, 1) << year << " rule " << rule;
        }
    }
}

TEST(OwnNumber, OnlyOneToThreeDigitsAreANumber)
{
    // An empty optional means no number, which keeps it apart from a typed 0.
    struct Row { const char* text; std::optional<int> value; };
    const Row rows[] = {
        {"0", 0}, {"7", 7}, {"007", 7}, {"999", 999}, {"12", 12},
        {"", std::nullopt}, {"-5", std::nullopt}, {"+5", std::nullopt}, {"abc", std::nullopt},
        {"1000", std::nullopt}, {" 5", std::nullopt}, {"5 ", std::nullopt}, {"1e2", std::nullopt},
        {"\xd9\xa5", std::nullopt}, // an Arabic-Indic five is not one of our digits
    };
    for (const Row& r : rows)
        EXPECT_EQ(ParseOwnNumber(r.text), r.value) << '"' << r.text << '"';
}
