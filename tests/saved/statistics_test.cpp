// SPDX-License-Identifier: GPL-3.0-or-later
#include "saved/statistics.h"

#include "tests/saved/test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace saved;

namespace {

// Turns the lines into the bytes of a new list and parses those again, so the tests feed their
// tables what a reading of the file would give. These bytes are Windows-1252; the one test that
// needs UTF-8 uses utf8Lines instead.
ListLines linesOf(const QStringList& lines)
{
    return ListLines::fromFileBytes(newListBytes(lines).bytes);
}

QDate d(int y, int m, int day)
{
    return QDate(y, m, day);
}

} // namespace

TEST(StatisticsDate, TheSavedFieldOrNone)
{
    struct Row {
        const char* line;
        QDate date;
    };
    // The date must stand at the very start in exactly nine characters: two digits, a Dutch month
    // abbreviation in either case, two digits. The two-digit year falls in this century, so "99"
    // gives 2099 and "00" gives 2000, a leap year. Nothing needs to follow the date, as the bare
    // "05.mrt.24" shows.
    const Row rows[] = {
        {"05.jan.24 (a) [0] 01 02 03", d(2024, 1, 5)},  {"28.feb.25 (a) [0] 01 02 03", d(2025, 2, 28)},
        {"31.mrt.24 (a) [0] 01 02 03", d(2024, 3, 31)}, {"30.apr.24 (a) [0] 01 02 03", d(2024, 4, 30)},
        {"31.mei.24 (a) [0] 01 02 03", d(2024, 5, 31)}, {"01.jun.24 (a) [0] 01 02 03", d(2024, 6, 1)},
        {"15.jul.24 (a) [0] 01 02 03", d(2024, 7, 15)}, {"31.aug.24 (a) [0] 01 02 03", d(2024, 8, 31)},
        {"30.sep.24 (a) [0] 01 02 03", d(2024, 9, 30)}, {"31.okt.24 (a) [0] 01 02 03", d(2024, 10, 31)},
        {"30.nov.24 (a) [0] 01 02 03", d(2024, 11, 30)}, {"31.dec.99 (a) [0] 01 02 03", d(2099, 12, 31)},
        {"01.jan.00 (a) [0] 01 02 03", d(2000, 1, 1)},  {"29.feb.24 (leap) [0] 01 02 03", d(2024, 2, 29)},
        {"29.feb.00 (2000 leap) [0] 01 02 03", d(2000, 2, 29)},
        {"05.MRT.24 (case) [0] 01 02 03", d(2024, 3, 5)}, {"05.mrt.24", d(2024, 3, 5)},
        // Not dates: no such day, no such month, wrong shape.
        {"29.feb.25 (common year) [0] 01 02 03", {}}, {"31.apr.24 (a) [0] 01 02 03", {}},
        {"00.jan.24 (a) [0] 01 02 03", {}}, {"32.jan.24 (a) [0] 01 02 03", {}},
        {"05.mar.24 (English) [0] 01 02 03", {}}, {"05.mei.2024 (a) [0] 01 02 03", {}},
        {"5.mei.24 (a) [0] 01 02 03", {}}, {"05-mei-24 (a) [0] 01 02 03", {}},
        {"a5.mei.24 (a) [0] 01 02 03", {}}, {"05.mei.2x (a) [0] 01 02 03", {}},
        {"05.mei.2", {}}, {"", {}}, {"(no date) [0] 01 02 03", {}},
    };
    for (const Row& row : rows) {
        const std::optional<QDate> date = saveDateOfLine(QByteArrayView(row.line));
        // A line without a date yields an empty optional, which value_or turns into the null QDate
        // that the `{}` rows hold, so one comparison serves both kinds of row.
        EXPECT_EQ(date.value_or(QDate()), row.date) << row.line;
        // Needed beside the comparison above: an optional that holds an invalid date would pass
        // there, yet callers would take it for a date.
        EXPECT_EQ(date.has_value(), row.date.isValid()) << row.line;
    }
}

TEST(StatisticsPeriod, BoundariesAreInclusive)
{
    struct Row {
        const char* name;
        Period period;
        QDate first;
        QDate last;
    };
    // Both ends belong to the period, so 7 days up to 10 March start on 4 March, six days back.
    // The month choices start on the day after the same date that many months earlier: 31 May less
    // three months falls back to 28 February, which gives 1 March. A range given backwards is put
    // in order.
    const Row rows[] = {
        {"7 days", periodOf(PeriodChoice::Days7, d(2025, 3, 10)), d(2025, 3, 4), d(2025, 3, 10)},
        {"7 days over a year end", periodOf(PeriodChoice::Days7, d(2025, 1, 3)), d(2024, 12, 28), d(2025, 1, 3)},
        {"30 days over a leap day", periodOf(PeriodChoice::Days30, d(2024, 3, 15)), d(2024, 2, 15), d(2024, 3, 15)},
        {"3 months", periodOf(PeriodChoice::Months3, d(2025, 5, 31)), d(2025, 3, 1), d(2025, 5, 31)},
        {"3 months over a year end", periodOf(PeriodChoice::Months3, d(2025, 1, 15)), d(2024, 10, 16), d(2025, 1, 15)},
        {"12 months from a leap day", periodOf(PeriodChoice::Months12, d(2024, 2, 29)), d(2023, 3, 1), d(2024, 2, 29)},
        {"12 months", periodOf(PeriodChoice::Months12, d(2025, 6, 30)), d(2024, 7, 1), d(2025, 6, 30)},
        {"a year", periodOf(PeriodChoice::Year, d(2025, 6, 30), 2024), d(2024, 1, 1), d(2024, 12, 31)},
        {"a range", periodOf(PeriodChoice::Range, {}, 0, d(2024, 2, 1), d(2024, 2, 29)), d(2024, 2, 1), d(2024, 2, 29)},
        {"a range backwards", periodOf(PeriodChoice::Range, {}, 0, d(2024, 3, 1), d(2024, 2, 1)), d(2024, 2, 1),
         d(2024, 3, 1)},
    };
    for (const Row& row : rows) {
        EXPECT_FALSE(row.period.all) << row.name;
        EXPECT_EQ(row.period.first, row.first) << row.name;
        EXPECT_EQ(row.period.last, row.last) << row.name;
        EXPECT_TRUE(row.period.contains(row.first)) << row.name;
        EXPECT_TRUE(row.period.contains(row.last)) << row.name;
        // The days just outside each end catch a period that is one day too long, which the checks
        // on the ends themselves would let through.
        EXPECT_FALSE(row.period.contains(row.first.addDays(-1))) << row.name;
        EXPECT_FALSE(row.period.contains(row.last.addDays(1))) << row.name;
        // A null date lies outside every bounded period. Only the unbounded one, checked after the
        // loop, contains it, and that is how undated readings still count among all readings.
        EXPECT_FALSE(row.period.contains(QDate())) << row.name;
    }
    EXPECT_TRUE(periodOf(PeriodChoice::All, d(2025, 1, 1)).all);
    EXPECT_TRUE(periodOf(PeriodChoice::All, d(2025, 1, 1)).contains(QDate()));
}

namespace {

// Deck 3 gets five of these eight lines, two of them undated. Two lines carry two tags, and in
// both the lower deck number wins wherever it stands: [1] before [3], but also [0] after [3]. The
// counts expected below depend on this exact set, so a new line changes several rows.
const QStringList JournalLines = {
    QStringLiteral("31.dec.24 (a) [3] 01 02 03"),
    QStringLiteral("01.jan.25 (b) [3] 01 01 04"),        // card 1 twice counts once
    QStringLiteral("29.feb.24 (c) [3] 05 06 07"),        // leap day
    QStringLiteral("02.jan.25 (d) [2] 01 02 03"),        // another deck
    QStringLiteral("03.jan.25 (zie [1]) [3] 08 09 10"),  // "[1]" comes first: deck 1, as the deck filter says
    QStringLiteral("kapot (e) [3] 11 12 13"),            // no readable date: all readings only
    QStringLiteral("29.feb.25 (f) [3] 11 14 15"),        // no such day: all readings only
    QStringLiteral("04.jan.25 (g [3] 30 31 32) [0] 16 17 18"), // deck 0; only its own cards
};

} // namespace

TEST(StatisticsCounts, PerDeckAndPeriod)
{
    const JournalTable table = JournalTable::of(linesOf(JournalLines));
    struct Row {
        const char* name;
        int deck;
        Period period;
        int readings;
        // Lines of the deck without a readable date, whatever the period: deck 3 has 2 in every
        // row, also where those lines are not among the readings.
        int undated;
        std::vector<std::pair<int, int>> cards; // card, count; the others 0
    };
    // For the seven days up to 1 January 2025 the period starts on 26 December, so the lines of 31
    // December and 1 January count. Card 1 is in both and gets 2, although the second line names
    // it twice; cards 2, 3 and 4 get 1 each.
    const Row rows[] = {
        {"Kipper, all", 3, Period{}, 5, 2, {{1, 2}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {11, 2}, {12, 1},
                                         {13, 1}, {14, 1}, {15, 1}}},
        {"Kipper, 2025", 3, periodOf(PeriodChoice::Year, {}, 2025), 1, 2, {{1, 1}, {4, 1}}},
        {"Kipper, 2024", 3, periodOf(PeriodChoice::Year, {}, 2024), 2, 2, {{1, 1}, {2, 1}, {3, 1}, {5, 1}, {6, 1}, {7, 1}}},
        {"Kipper, 7 days over the year end", 3, periodOf(PeriodChoice::Days7, d(2025, 1, 1)), 2, 2,
         {{1, 2}, {2, 1}, {3, 1}, {4, 1}}},
        {"Kipper, the leap day alone", 3, periodOf(PeriodChoice::Range, {}, 0, d(2024, 2, 29), d(2024, 2, 29)), 1, 2,
         {{5, 1}, {6, 1}, {7, 1}}},
        {"Mystic: a remark's tag decides", 1, Period{}, 1, 0, {{8, 1}, {9, 1}, {10, 1}}},
        {"LeNormand", 0, Period{}, 1, 0, {{16, 1}, {17, 1}, {18, 1}}},
        {"ISIS, another year", 2, periodOf(PeriodChoice::Year, {}, 2024), 0, 0, {}},
        {"no lines of the deck", 6, Period{}, 0, 0, {}},
    };
    for (const Row& row : rows) {
        PeriodCounts expected;
        expected.readings = row.readings;
        expected.undated = row.undated;
        // perCard is indexed from 0, so card 1 goes into element 0.
        for (auto [card, count] : row.cards)
            expected.perCard[std::size_t(card - 1)] = count;
        // Compares the whole struct, so a stray count for a card the row does not list fails as
        // well.
        EXPECT_EQ(countPeriod(table, row.deck, row.period), expected) << row.name;
    }
}

TEST(StatisticsCounts, UnicodeListCountsTheSameCards)
{
    // A UTF-8 list whose remark ends in characters of two bytes, right before the cards.
    const ListLines lines = utf8Lines({u16(u"05.mrt.24 (caf\u00e9\u00e9) [4] 01 02 03"), u16(u"06.mrt.24 (\u00e9) [4] 04 05 06")});
    const PeriodCounts counts = countPeriod(JournalTable::of(lines), 4, Period{});
    EXPECT_EQ(counts.readings, 2);
    // The index operator takes the card number itself, from 1, unlike perCard.
    for (int card = 1; card <= 6; ++card)
        EXPECT_EQ(counts[card], 1) << card;
}

// The expected values were computed independently with Python's exact
// fractions (fractions.Fraction, math.comb), p = 1/12: the sum of
// C(n,i) p^i (1-p)^(n-i) over every i no more likely than k, written out here
// as literals. (0, 11) has a tie: P(0) = P(1) exactly.
TEST(StatisticsChance, ExactTwoSidedBinomial)
{
    struct Row {
        int k;
        int n;
        double p;
    };
    // Some rows can be checked by hand. For 1 of 1 only the outcome 1 is as unlikely, giving 1/12;
    // 3 of 3 gives 1/1728. For 5 of 60 the count is the most likely one, so every outcome is
    // included and the sum is 1. In the tie at 11, a comparison of rounded masses without any
    // slack could drop one of the two equal terms and give about 0.616 instead of 1.
    const Row rows[] = {
        {0, 1, 1.0},
        {1, 1, 0.08333333333333333},
        {0, 11, 1.0},
        {1, 11, 1.0},
        {2, 11, 0.23200953887824632},
        {3, 3, 0.0005787037037037037},
        {5, 12, 0.0019297519719358351},
        {0, 60, 0.008960234778969125},
        {5, 60, 1.0},
        {10, 60, 0.03115789396725221},
        {15, 60, 9.166504777930896e-05},
        {0, 100, 0.0003663343729227806},
        {8, 100, 1.0},
        {30, 100, 3.514275524729031e-10},
        {200, 667, 1.1530827926772228e-58},
        {40, 667, 0.029533120931400834},
        {25, 667, 3.210324009164789e-06},
    };
    for (const Row& row : rows) {
        const double got = binomialTwoSided(row.k, row.n, CardChance);
        // The tolerance is relative because the values go down to 1e-58; with a fixed one, a
        // result of plain 0 would pass for the smallest rows.
        EXPECT_NEAR(got, row.p, row.p * 1e-9) << row.k << " of " << row.n;
    }
    // The many-counts form gives the same values from one set of masses.
    std::array<int, catalogue::CardCount> counts{};
    // The counts are deliberately not in ascending order, so the results must come back at the
    // positions of their counts.
    counts[0] = 40;
    counts[1] = 25;
    counts[2] = 200;
    const auto many = binomialTwoSided(counts, 667, CardChance);
    EXPECT_NEAR(many[0], 0.029533120931400834, 0.029533120931400834 * 1e-9);
    EXPECT_NEAR(many[1], 3.210324009164789e-06, 3.210324009164789e-06 * 1e-9);
    EXPECT_NEAR(many[2], 1.1530827926772228e-58, 1.1530827926772228e-58 * 1e-9);
    // With no readings the only possible outcome is 0, which has probability 1.
    EXPECT_EQ(binomialTwoSided(0, 0, CardChance), 1.0);
}

// Expected: Holm's adjustment worked out in Python's exact fractions.
TEST(StatisticsChance, HolmCorrection)
{
    const QList<double> raw = {0.01, 0.04, 0.03, 0.005, 0.5, 0.002};
    // Holm multiplies the smallest value by 6, the next by 5 and so on, and never lets a later
    // result drop below an earlier one. So 0.002 becomes 0.012, 0.005 becomes 0.025, 0.01 becomes
    // 0.04 and 0.03 becomes 0.09; 0.04 times 2 would be 0.08 and is raised to 0.09. The results
    // keep the order of the input.
    const QList<double> expected = {0.04, 0.09, 0.09, 0.025, 0.5, 0.012};
    const QList<double> got = holmAdjusted(raw);
    // Stops the test here on a wrong size, since the loop indexes both lists.
    ASSERT_EQ(got.size(), expected.size());
    for (qsizetype i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], expected[i], 1e-12) << i;
    // Adjusted values are capped at 1: 0.8 times 2 would be 1.6.
    EXPECT_EQ(holmAdjusted({0.9, 0.8}), (QList<double>{1.0, 1.0}));
}

TEST(StatisticsChance, MarksOnlyWhatChanceDoesNotExplain)
{
    struct Row {
        const char* name;
        int readings;
        std::vector<std::pair<int, int>> cards; // the others at the expected share
        std::vector<std::pair<int, Deviation>> marks;
    };
    // With 600 readings the expected count is 50. Counts of 62 and 40 stay within chance once all
    // the cards are taken into account, while 150 and 20 do not. In the last row the card is in
    // all 20 readings, yet no mark may appear because there are too few of them.
    const Row rows[] = {
        {"a stalker card", 600, {{7, 150}}, {{7, Deviation::More}}},
        {"a card that stays away", 600, {{9, 20}}, {{9, Deviation::Less}}},
        {"just chance", 600, {{7, 62}, {9, 40}}, {}},
        {"every reading, but too few readings", 20, {{7, 20}}, {}},
    };
    for (const Row& row : rows) {
        PeriodCounts counts;
        counts.readings = row.readings;
        // Whole division: 600 readings give 50, but 20 give 1, while the expected share checked
        // below is the unrounded 20 / 12.0.
        counts.perCard.fill(row.readings / 12);
        for (auto [card, count] : row.cards)
            counts.perCard[std::size_t(card - 1)] = count;
        const DeckStatistics s = statisticsOf(counts);
        EXPECT_EQ(s.enoughReadings, row.readings >= MinimumReadings) << row.name;
        for (const CardStatistic& card : s.cards) {
            // A card the row does not list must have no mark, so a false mark on any other card
            // fails too.
            Deviation expected = Deviation::None;
            for (auto [c, mark] : row.marks)
                if (c == card.card)
                    expected = mark;
            EXPECT_EQ(card.mark, expected) << row.name << ", card " << card.card;
            EXPECT_DOUBLE_EQ(card.expected, row.readings / 12.0) << row.name;
        }
    }
}

TEST(StatisticsText, TabSeparatedWithHeader)
{
    PeriodCounts counts;
    counts.readings = 600;
    counts.perCard.fill(50);
    // Element 6 is card 7, which therefore leads when the order is by count.
    counts.perCard[6] = 150;
    const DeckStatistics s = statisticsOf(counts);
    std::array<QString, catalogue::CardCount> names;
    for (int i = 0; i < catalogue::CardCount; ++i)
        names[std::size_t(i)] = QStringLiteral("Kaart%1").arg(i + 1);
    const QList<int> order = cardOrder(s, true);
    EXPECT_EQ(order.front(), 7);
    EXPECT_EQ(order[1], 1); // equal counts by number
    const QStringList lines = statisticsText(s, order, names).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), catalogue::CardCount + 2); // header, 36 cards, the empty rest after the last CR LF
    EXPECT_EQ(lines[0], QStringLiteral("Kaart\tNaam\tAantal\tAandeel\tVerwacht\tp (Holm)\tOordeel"));
    // 150 of 600 is 25,0%, with a decimal comma. The p value is far too small for four decimals
    // and shows as 0,0000.
    EXPECT_EQ(lines[1], QStringLiteral("7\tKaart7\t150\t25,0%\t50,0\t0,0000\tkomt vaker voor dan toeval"));
    // 50 of 600 is the most likely count, so its p value is exactly 1.
    EXPECT_EQ(lines[2], QStringLiteral("1\tKaart1\t50\t8,3%\t50,0\t1,0000\tpast bij toeval"));
    EXPECT_TRUE(lines.last().isEmpty());
    EXPECT_EQ(cardOrder(s, false).front(), 1);
    // The chance is put as one in so many: 1 / 0.004 = 250. Below one in 10.000 the text gives
    // only that bound, as the next check shows.
    EXPECT_EQ(chanceInWords(0.004), QStringLiteral("1 op 250 bij toeval"));
    EXPECT_EQ(chanceInWords(1e-9), QStringLiteral("minder dan 1 op 10.000 bij toeval"));
    EXPECT_EQ(undatedCaption(3), QStringLiteral("3 leggingen zonder leesbare datum"));
}

// The brief form of the marked cards: counts always, names while room is left,
// the table named whenever a card is left out, one card in the singular.
TEST(StatisticsText, MarkedCardsInBrief)
{
    const QStringList more{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    const QStringList one{QStringLiteral("D")};
    const QString rest = QStringLiteral(" De kolom Oordeel noemt ze alle.");
    const struct {
        const char* name;
        QStringList more;
        QStringList less;
        // The most names to write over both groups together, the more frequent cards first. With
        // 3, the names A, B and C use up the room and D is left out; with 2, the first group is
        // cut with an ellipsis. A group that gets no names at all has neither colon nor ellipsis.
        // A number above the count of cards, such as 9, does no harm.
        qsizetype named;
        QString expected;
    } cases[] = {
        {"all named", more, one, 4, QStringLiteral("3 kaarten komen vaker voor dan toeval: A, B, C; 1 minder vaak: D.")},
        {"the less left out", more, one, 3,
         QStringLiteral("3 kaarten komen vaker voor dan toeval: A, B, C; 1 minder vaak.") + rest},
        {"cut in the first group", more, one, 2,
         QStringLiteral("3 kaarten komen vaker voor dan toeval: A, B, \u2026; 1 minder vaak.") + rest},
        {"none named", more, one, 0, QStringLiteral("3 kaarten komen vaker voor dan toeval; 1 minder vaak.") + rest},
        {"only less, one", {}, one, 1, QStringLiteral("1 kaart komt minder vaak voor dan toeval: D.")},
        {"only less, several", {}, more, 1,
         QStringLiteral("3 kaarten komen minder vaak voor dan toeval: A, \u2026.") + rest},
        {"only more, one", one, {}, 9, QStringLiteral("1 kaart komt vaker voor dan toeval: D.")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(markedSummary(c.more, c.less, c.named), c.expected) << c.name;
}

// Round steps from 0 up to at least the highest value, never a step below 1
// (the labels are whole numbers).
TEST(StatisticsText, NiceScales)
{
    // The expected scale holds the top value and the number of ticks, with 0 as one of them: {150,
    // 4} means 0, 50, 100 and 150. A highest value exactly on a step stays there, while 150.01
    // moves up to {200, 5}. For 0 the scale still runs to 1, so it never has zero height.
    const struct {
        double highest;
        AxisScale expected;
    } cases[] = {
        {0, {1, 2}},       {0.4, {1, 2}},       {1, {1, 2}},          {3.3, {4, 5}},     {9.9, {10, 6}},
        {145.2, {150, 4}}, {150, {150, 4}},     {150.01, {200, 5}},   {95, {100, 6}},    {100, {100, 6}},
        {33.3, {40, 5}},   {3055, {4000, 5}},   {12345, {15000, 4}},
    };
    for (const auto& c : cases) {
        const AxisScale got = niceScale(c.highest);
        EXPECT_EQ(got, c.expected) << c.highest << " gave " << got.top << " in " << got.ticks;
        // A top below the highest value would let the chart's data run past its scale.
        EXPECT_GE(got.top, c.highest);
    }
}

TEST(StatisticsTrend, StepsFollowThePeriodsLength)
{
    QStringList lines;
    // Card 5 in every reading of 2024's March, in none of April; one reading in 2026.
    lines << QStringLiteral("01.mrt.24 (a) [3] 05 06 07") << QStringLiteral("31.mrt.24 (a) [3] 05 08 09")
          << QStringLiteral("15.apr.24 (a) [3] 01 02 03") << QStringLiteral("31.dec.25 (a) [3] 05 02 03")
          << QStringLiteral("01.jan.26 (a) [3] 01 02 03") << QStringLiteral("kapot [3] 05 06 07");
    const JournalTable table = JournalTable::of(linesOf(lines));

    // A set period gives a point for every month in it, also for those without readings, so a year
    // always has 12.
    const Trend year = cardTrend(table, 3, periodOf(PeriodChoice::Year, {}, 2024), 5);
    EXPECT_EQ(year.step, TrendStep::Month);
    ASSERT_EQ(year.points.size(), 12);
    // A point holds its first and last day, the readings between them and how many of those
    // contain the card. March has two readings, both with card 5; April has one, without it.
    EXPECT_EQ(year.points[2], (TrendPoint{d(2024, 3, 1), d(2024, 3, 31), 2, 2}));
    EXPECT_EQ(year.points[3], (TrendPoint{d(2024, 4, 1), d(2024, 4, 30), 1, 0}));
    EXPECT_EQ(year.points[0].readings, 0);
    EXPECT_EQ(trendStepLabel(year.points[2], year.step), QStringLiteral("mrt 2024"));

    // All readings: from the first dated reading to the last, 23 months: still months.
    const Trend all = cardTrend(table, 3, Period{}, 5);
    EXPECT_EQ(all.step, TrendStep::Month);
    // March to December 2024 gives 10 months, 2025 gives 12 and January 2026 one more. The undated
    // line does not affect the span.
    EXPECT_EQ(all.points.size(), 23);
    EXPECT_EQ(all.points.front().first, d(2024, 3, 1));
    // The last step ends on the day of the last reading, not at the end of January.
    EXPECT_EQ(all.points.back().last, d(2026, 1, 1));

    // Three years: quarters, the first and last cut to the period.
    const Trend three = cardTrend(table, 3, periodOf(PeriodChoice::Range, {}, 0, d(2024, 2, 10), d(2026, 11, 5)), 5);
    EXPECT_EQ(three.step, TrendStep::Quarter);
    ASSERT_EQ(three.points.size(), 12);
    EXPECT_EQ(three.points[0], (TrendPoint{d(2024, 2, 10), d(2024, 3, 31), 2, 2}));
    // Index 7 is the eighth quarter counted from the first of 2024, so the last of 2025; its one
    // reading is that of 31 December.
    EXPECT_EQ(three.points[7], (TrendPoint{d(2025, 10, 1), d(2025, 12, 31), 1, 1}));
    EXPECT_EQ(three.points.back().last, d(2026, 11, 5));
    EXPECT_EQ(trendStepLabel(three.points[7], three.step), QStringLiteral("K4 2025"));

    // Twelve calendar years, long enough for steps of a year.
    const Trend long_ = cardTrend(table, 3, periodOf(PeriodChoice::Range, {}, 0, d(2015, 1, 1), d(2026, 12, 31)), 5);
    EXPECT_EQ(long_.step, TrendStep::Year);
    EXPECT_EQ(long_.points.size(), 12);
    EXPECT_EQ(trendStepLabel(long_.points.back(), long_.step), QStringLiteral("2026"));

    // Without a set period the span comes from the deck's own dated readings. Deck 6 has none, so
    // there are no points at all, rather than points with zero readings.
    EXPECT_TRUE(cardTrend(table, 6, Period{}, 5).points.isEmpty());
}
