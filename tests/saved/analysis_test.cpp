// SPDX-License-Identifier: GPL-3.0-or-later
#include "saved/analysis.h"
#include "saved/list_file.h"
#include "saved/messages.h"

#include <QDir>
#include <QTemporaryDir>

#include "tests/saved/test_support.h"

#include <gtest/gtest.h>

using namespace saved;

namespace {

// The first deck's names, as the window passes them from the card tables.
CardNames lenormandNames()
{
    // The array index is the card number less one: Ruiter at 0 is card 1, Anker at 34 is card 35.
    // The sorting tests fill perCard by the same index, so moving a name here changes what they
    // expect.
    static const char16_t* const plain[36] = {
        u"Ruiter", u"Klaverblad", u"Schip", u"Huis", u"Boom", u"Wolken", u"Slang", u"Lijkkist", u"Ruiker",
        u"Zeisen", u"Roede", u"Vogels", u"Kindje", u"Vosje", u"Beer", u"Ster", u"Ooievaar", u"Hond",
        u"Toren", u"Tuin", u"Berg", u"Wegen", u"Muizen", u"Hart", u"Ring", u"Boek", u"Brief",
        u"Heer", u"Vrouw", u"Lelie", u"Zonne", u"Maantje", u"Sleutel", u"Vissen", u"Anker", u"Kruis",
    };
    CardNames names;
    for (int i = 0; i < 36; ++i) {
        names.plain[i] = u16(plain[i]);
        // Two-digit padding makes the order of the text equal to the order of the numbers: i = 1
        // gives "02) Klaverblad", which sorts before "10) Beer". Without the zero, "10)" would
        // come before "2)".
        names.numbered[i] = QString::number(i + 1).rightJustified(2, u'0') + QStringLiteral(") ") + names.plain[i];
    }
    return names;
}

const QStringList Lines = {
    u16(u"05.mrt.24 (a) [0] 12 05 33"),
    u16(u"06.mrt.24 (b) [0] 05 05 01"),   // card 5 twice counts once
    u16(u"07.apr.23 (c) [0] 05 12 36"),
    u16(u"08.apr.23 (zie [0]) [1] 02 03 04"), // another deck, "[0]" in the remark: counted
    u16(u"09.mei.24 (d) [2] 05 06 07"),   // another deck: not counted
    u16(u"10.jun.24 (e [0] 30 31 32) [3] 01 02 03"), // counted, but only its own three cards
    u16(u"kort [0] 09"),                  // short line: no crash, card 9 in its last 9 characters
};

} // namespace

TEST(CardCounts, OnePassPerYearOrAllYears)
{
    // A year of std::nullopt takes all lines, the undated "kort" line too. That is why all years
    // gives 6 while 2024 gives 3 and 2023 gives 2: the undated line belongs to neither year.
    struct Row { const char* name; std::optional<QString> year; int lines; std::vector<std::pair<int, int>> cards; };
    const Row rows[] = {
        {"all years", std::nullopt, 6, {{1, 2}, {2, 2}, {3, 2}, {4, 1}, {5, 3}, {6, 0}, {9, 1}, {12, 2}, {30, 0}, {33, 1}, {36, 1}}},
        {"2024", u16(u"24"), 3, {{1, 2}, {2, 1}, {3, 1}, {5, 2}, {12, 1}, {33, 1}, {36, 0}}},
        {"2023", u16(u"23"), 2, {{2, 1}, {3, 1}, {4, 1}, {5, 1}, {12, 1}, {36, 1}}},
        {"a year no line has", u16(u"19"), 0, {}},
        {"one-character year matches nothing here", u16(u"2"), 0, {}},
    };
    // The same lines as UTF-8 and as the Windows-1252 bytes of a file.
    const ListLines utf8 = utf8Lines(Lines);
    const ListLines windows = ListLines::fromFileBytes(newListBytes(Lines).bytes);
    for (const Row& r : rows) {
        CardCounts expected;
        expected.lines = r.lines;
        // Cards that a row does not list stay at zero in expected. The comparison covers the whole
        // CardCounts, so a count that lands on an unlisted card fails as well.
        for (auto [card, count] : r.cards)
            expected.perCard[card - 1] = count;
        EXPECT_EQ(countFirstDeckLines(utf8, r.year), expected) << r.name;
        EXPECT_EQ(countFirstDeckLines(windows, r.year), expected) << r.name;
    }
}

TEST(CardCounts, FileAndListGiveTheSameCounts)
{
    QTemporaryDir dir;
    const ListFiles files = ListFiles::in(QDir(dir.path()));
    // No list has been written yet. A missing file is reported as not found but still ok, so
    // callers can tell "no list" from a read that failed.
    const Result<CardCounts> missing = analyseListFile(files.listPath);
    EXPECT_FALSE(missing.found());
    EXPECT_TRUE(missing.ok());

    // replaceFile's result is true in a condition when the write failed, hence ASSERT_FALSE. The
    // assert stops the test here because the loop below dereferences results that need the file.
    ASSERT_FALSE(replaceFile(files.listPath, newListBytes(Lines).bytes, LinkMode::Follow));
    for (const std::optional<QString>& year : {std::optional<QString>(), std::optional<QString>(u16(u"24"))}) {
        const Result<CardCounts> out = analyseListFile(files.listPath, year);
        EXPECT_TRUE(out.found() && out.ok());
        EXPECT_EQ(*out, countFirstDeckLines(utf8Lines(Lines), year));
    }
}

TEST(AnalysisEntries, ThreeFormatsInListOrder)
{
    const CardNames names = lenormandNames();
    // Four cards get a count and 32 stay at zero, so in the two formats sorted by count the zeros
    // fill positions 0 to 31 and the first counted card stands at 32.
    CardCounts counts;
    counts.perCard[0] = 12;  // Ruiter
    counts.perCard[34] = 3;  // Anker
    counts.perCard[4] = 3;   // Boom
    counts.perCard[35] = 100; // Kruis

    const QStringList standard = analysisEntries(counts, AnalysisFormat::Standard, names);
    ASSERT_EQ(standard.size(), 36);
    EXPECT_EQ(standard[0], u16(u"  0 x Beer"));   // zero counts first, by name
    EXPECT_EQ(standard[32], u16(u"  3 x Anker")); // equal counts by name
    EXPECT_EQ(standard[33], u16(u"  3 x Boom"));
    EXPECT_EQ(standard[34], u16(u" 12 x Ruiter"));
    EXPECT_EQ(standard[35], u16(u"100 x Kruis"));

    // The sort is still by count first, but the tie is now broken by the number in front of the
    // name. Boom (05) and Anker (35), both at 3, therefore change places compared with the
    // standard format.
    const QStringList numbers = analysisEntries(counts, AnalysisFormat::ShowNumbers, names);
    EXPECT_EQ(numbers[0], u16(u"  0 x 02) Klaverblad"));
    EXPECT_EQ(numbers[32], u16(u"  3 x 05) Boom"));  // equal counts by number
    EXPECT_EQ(numbers[33], u16(u"  3 x 35) Anker"));
    EXPECT_EQ(numbers[35], u16(u"100 x 36) Kruis"));

    // Here the count has no say in the order and moves behind the name, right-aligned in three
    // places: " 12", "  0", "100". That is why "x100" has no blank.
    const QStringList byNumber = analysisEntries(counts, AnalysisFormat::SortByNumber, names);
    EXPECT_EQ(byNumber[0], u16(u"01) Ruiter x 12"));
    EXPECT_EQ(byNumber[1], u16(u"02) Klaverblad x  0"));
    EXPECT_EQ(byNumber[35], u16(u"36) Kruis x100"));
}

TEST(AnalysisEntries, AllCountsZero)
{
    const CardNames names = lenormandNames();
    const CardCounts zero;
    const QStringList standard = analysisEntries(zero, AnalysisFormat::Standard, names);
    QStringList sortedNames(names.plain.begin(), names.plain.end());
    // std::sort compares QString by code unit, which matches the list's own order only because
    // these names are plain letters with one leading capital. A name with an accent or a small
    // first letter would need compareListText here.
    std::sort(sortedNames.begin(), sortedNames.end());
    for (qsizetype i = 0; i < 36; ++i)
        EXPECT_EQ(standard[i], u16(u"  0 x ") + sortedNames[i]);
    EXPECT_EQ(standard[0], u16(u"  0 x Anker"));
    // With all counts equal the number alone decides, so in both numbered formats card n stands at
    // index n - 1.
    for (int card = 1; card <= 36; ++card) {
        EXPECT_EQ(analysisEntries(zero, AnalysisFormat::ShowNumbers, names)[card - 1], u16(u"  0 x ") + names.numbered[card - 1]);
        EXPECT_EQ(analysisEntries(zero, AnalysisFormat::SortByNumber, names)[card - 1], names.numbered[card - 1] + u16(u" x  0"));
    }
}

TEST(AnalysisEntries, LargeCountsSortByValue)
{
    const CardNames names = lenormandNames();
    // The 33 other cards are zero and take positions 0 to 32. Compared as text, "10000" would sort
    // before "2000" and "2000" before "999"; the expected order shows that the value is compared.
    // Counts over three digits widen the field and are not cut.
    CardCounts counts;
    counts.perCard[0] = 10000;
    counts.perCard[1] = 2000;
    counts.perCard[2] = 999;
    const QStringList standard = analysisEntries(counts, AnalysisFormat::Standard, names);
    EXPECT_EQ(standard[33], u16(u"999 x Schip"));
    EXPECT_EQ(standard[34], u16(u"2000 x Klaverblad"));
    EXPECT_EQ(standard[35], u16(u"10000 x Ruiter"));
}

TEST(ListOrder, BlankDigitLetterWithoutCase)
{
    struct Row { const char16_t* less; const char16_t* more; };
    const Row rows[] = {
        {u" 9", u"10"},          // blank before digit
        {u"9", u"a"},            // digit before letter
        {u"  3 x a", u" 12 x a"},
        {u"anker", u"Boom"},     // letters without regard to case
        {u"Anker", u"anker"},    // equal but for case: still a fixed order
        {u"ab", u"abc"},
        {u"ea", u"\u00E9b"},     // an accented letter sorts with its base letter
        {u"\u00E9a", u"eb"},
        {u"01) Ruiter", u"02) Klaverblad"},
        {u"a)", u"a0"},          // a sign before a digit
    };
    // Both directions are checked, because a comparison used for sorting has to be antisymmetric:
    // if less < more gives a negative result, the swapped call must give a positive one.
    for (const Row& r : rows) {
        EXPECT_LT(compareListText(r.less, r.more), 0) << QString::fromUtf16(r.less).toStdString();
        EXPECT_GT(compareListText(r.more, r.less), 0) << QString::fromUtf16(r.more).toStdString();
    }
    EXPECT_EQ(compareListText(u"Boom", u"Boom"), 0);
}

TEST(AnalysisTexts, CaptionPlaceholdersAndClipboard)
{
    EXPECT_EQ(analysisCountCaption(4), u16(u"Aantal Lenormand Vragen: 4"));
    const QStringList placeholders = placeholderEntries();
    ASSERT_EQ(placeholders.size(), 36);
    EXPECT_EQ(placeholders.front(), u16(u"01) xxxxxxxxxxxxxxxx"));
    EXPECT_EQ(placeholders.back(), u16(u"36) xxxxxxxxxxxxxxxx"));
    EXPECT_EQ(countField(7), u16(u"  7"));
    // Three places are a minimum width: 7 gets two blanks in front, while 1234 is kept whole.
    EXPECT_EQ(countField(1234), u16(u"1234"));
}

TEST(YearFilter, TypedYears)
{
    // year: the two digits; "" all years; nullptr not a year.
    struct Row { const char16_t* answer; const char16_t* year; };
    const Row rows[] = {
        {u"2024", u"24"}, {u"24", u"24"}, {u"5", u"05"}, {u"2000", u"00"}, {u" 23 ", u"23"}, {u"", u""},
        {u"   ", u""}, {u"ab", nullptr}, {u"x24", u"24"}, {u"'24", u"24"}, {u"jaar 2024", u"24"},
        {u"2024a", nullptr}, {u"-5", nullptr}, {u"2\u00B2", nullptr}, {u"x", nullptr},
    };
    for (const Row& r : rows) {
        const auto a = parseYearAnswer(u16(r.answer));
        const std::string name = QString::fromUtf16(r.answer).toStdString();
        EXPECT_EQ(a.ok(), r.year != nullptr) << name;
        if (!a.ok())
            continue;
        // An empty answer succeeds with no year in it, which means all years. That differs from a
        // failed parse, which has already left the loop body above.
        if (*r.year == u'\0')
            EXPECT_EQ(*a, std::nullopt) << name;
        else
            EXPECT_EQ(*a, std::optional<QString>(u16(r.year))) << name;
    }
    EXPECT_TRUE(yearNotANumberMessage(u"ab").contains(u16(u"\"ab\"")));
}

TEST(YearFilter, SteppingStaysWithinTwoDigits)
{
    struct Row { const char16_t* caption; int delta; const char16_t* year; };
    // The step wraps within 00 to 99: 00 - 1 gives 99 and 99 + 1 gives 00. Results keep two
    // digits, so "5" - 1 becomes "04". A caption without a number cannot be stepped.
    const Row rows[] = {
        {u"24", -1, u"23"}, {u"24", +1, u"25"}, {u"10", -1, u"09"}, {u"09", +1, u"10"},
        {u"00", -1, u"99"}, {u"99", +1, u"00"}, {u"5", -1, u"04"},
        {u"Filter Jaar", -1, u""}, {u"ab", +1, u""}, {u"", +1, u""},
    };
    for (const Row& r : rows) {
        const auto step = stepYear(r.caption, r.delta);
        // The value is read before ok() is looked at: a failed step still carries a text, and that
        // text must be empty.
        EXPECT_EQ(*step, u16(r.year)) << QString::fromUtf16(r.caption).toStdString() << " " << r.delta;
        EXPECT_EQ(step.ok(), !QStringView(r.year).isEmpty());
    }
    EXPECT_EQ(NoYearCaption, u"Filter Jaar");
}
