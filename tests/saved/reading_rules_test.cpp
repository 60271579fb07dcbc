// SPDX-License-Identifier: GPL-3.0-or-later
#include "saved/list_lines.h"
#include "saved/messages.h"
#include "saved/reading_rules.h"

#include "tests/saved/test_support.h"

#include <gtest/gtest.h>

using namespace saved;

namespace {

// A remark that imitates the end of a line, to show that the rules counting
// from the ends are not fooled by it.
const char16_t* const FakeTail = u"05.mrt.24 (x) [3] 01 02 03) [1] 24 09 26";

} // namespace

TEST(CardCodeRule, ReadsTheLastElevenCharacters)
{
    // code is the deck followed by the three cards. It has no meaning in rows that expect an
    // error.
    struct Row { const char16_t* line; std::optional<CardCodeError> error; CardCode code; };
    // Counting from the end, "[0] 12 05 33" leaves "0] 12 05 33": the deck is character 1 and the
    // cards are characters 4-5, 7-8 and 10-11. Deck 6 and cards 01 and 36 still pass, 7, 00 and 37
    // do not. A number has to consist of digits alone, so " 5" and "+3" are refused although
    // QString::toInt() would take them. In the row with deck 9 and card 00 the deck is reported,
    // so it is checked first.
    const Row rows[] = {
        {u"05.mrt.24 (Vogels,Boom,Sleutel) [0] 12 05 33", std::nullopt, {0, {12, 5, 33}}},
        {u"14.dec.23 (...) [1] 24 09 26", std::nullopt, {1, {24, 9, 26}}},
        {FakeTail, std::nullopt, {1, {24, 9, 26}}},
        {u"6xx01x36x01", std::nullopt, {6, {1, 36, 1}}}, // characters 2, 3, 6 and 9 are not looked at
        {u"1.jan.2024 (a) [0] 01 02 03", std::nullopt, {0, {1, 2, 3}}}, // any date width
        {u"0] 12 05 3", CardCodeError::TooShort, {}},
        {u"", CardCodeError::TooShort, {}},
        {u"(x) [0] 1a 05 33", CardCodeError::NotANumber, {}},
        {u"(x) [a] 12 05 33", CardCodeError::NotANumber, {}},
        {u"(x) [0]  5 05 33", CardCodeError::NotANumber, {}},
        {u"(x) [0] 12 05 +3", CardCodeError::NotANumber, {}},
        {u"(x) [0] 12 05 \uFF13\uFF13", CardCodeError::NotANumber, {}}, // full-width digits are not decimal here
        {u"(x) [7] 12 05 33", CardCodeError::DeckOutOfRange, {}},
        {u"(x) [9] 00 05 33", CardCodeError::DeckOutOfRange, {}},
        {u"(x) [0] 00 05 33", CardCodeError::CardOutOfRange, {}},
        {u"(x) [0] 12 37 33", CardCodeError::CardOutOfRange, {}},
        {u"(x) [0] 12 05 99", CardCodeError::CardOutOfRange, {}},
    };
    for (const Row& r : rows) {
        const auto result = parseCardCode(u16(r.line));
        EXPECT_EQ(result.error(), r.error) << QString::fromUtf16(r.line).toStdString();
        // There is a code to compare only if the line was accepted.
        if (!r.error) {
            EXPECT_EQ(*result, r.code) << QString::fromUtf16(r.line).toStdString();
        }
    }
}

TEST(CardCodeRule, RefusalIsDutchAndShowsTheLine)
{
    const QString line = u16(u"05.mrt.24 (x) [0] 12 05 4x");
    // The last eleven characters are "0] 12 05 4x", and "4x" is what makes the line fail.
    const QString message = cardCodeMessage(*parseCardCode(line).error(), line);
    EXPECT_TRUE(message.contains(line));
    EXPECT_TRUE(message.contains(u16(u"geen getal")));
    // The message follows the error passed in: the line is quoted, not parsed again, and here its
    // fault is a different one.
    EXPECT_TRUE(cardCodeMessage(CardCodeError::CardOutOfRange, line).contains(u16(u"01 tot en met 36")));
}

TEST(DeckTagRule, FirstTagInDeckOrderDecides)
{
    // deck is -1 when none of the tags "[0]" to "[6]" occurs in the line.
    struct Row { const char16_t* line; int deck; bool firstDeck; };
    // The tags are tried from "[0]" upwards anywhere in the line, so the lowest deck wins and not
    // the first in the text: "[3] [1]" gives 1. This can differ from the card code, which counts
    // from the end: for "(zie [0]) [1] 24 09 26" that one gives deck 1 and this rule deck 0.
    const Row rows[] = {
        {u"05.mrt.24 (a) [0] 12 05 33", 0, true},
        {u"05.mrt.24 (a) [6] 12 05 33", 6, false},
        {u"05.mrt.24 (zie [0]) [1] 24 09 26", 0, true},   // another deck with "[0]" in its remark
        {u"05.mrt.24 (zie [2]) [5] 24 09 26", 2, false},  // "[2]" is tried before "[5]"
        {u"05.mrt.24 (zie [2]) [0] 24 09 26", 0, true},
        {u"05.mrt.24 (geen tag) 24 09 26", -1, false},
        {u"05.mrt.24 (a) [7] 12 05 33", -1, false},
        {u"[[0]", 0, true},
        {u"[0", -1, false},
        {u"[", -1, false},
        {u"", -1, false},
        {u"[3] [1]", 1, false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(deckOfLine(u16(r.line)), r.deck) << QString::fromUtf16(r.line).toStdString();
        EXPECT_EQ(isFirstDeckLine(u16(r.line)), r.firstDeck) << QString::fromUtf16(r.line).toStdString();
    }
}

TEST(CardOccurrenceRule, OnlyTheThreeChosenCardsCountOnce)
{
    // Card n is bit n, so a card that occurs twice sets the same bit and counts once. The 1 has to
    // be a CardSet before it is shifted: bit 33 does not fit in a 32-bit int.
    auto set = [](std::initializer_list<int> cards) {
        CardSet s = 0;
        for (int c : cards)
            s |= CardSet(1) << c;
        return s;
    };
    struct Row { const char16_t* line; CardSet cards; };
    // Unlike the card code, this rule has no errors: cards outside 1 to 36 are left out, and a
    // short line gives what it holds. A card needs the space before it, so " 05" gives card 5 and
    // "05" nothing. The 07 and 08 in a remark do not count.
    const Row rows[] = {
        {u"05.mrt.24 (a) [0] 12 05 33", set({12, 5, 33})},
        {u"05.mrt.24 (a) [0] 05 05 05", set({5})},
        {u"05.mrt.24 (kaart 07 08) [0] 01 36 02", set({1, 36, 2})},
        {FakeTail, set({24, 9, 26})},
        {u"(a) [0] 00 37 99", set({})},
        {u" 05", set({5})},
        {u"05", set({})},
        {u"", set({})},
    };
    for (const Row& r : rows)
        EXPECT_EQ(cardsInLine(u16(r.line)), r.cards) << QString::fromUtf16(r.line).toStdString();
}

TEST(YearRule, CharactersEightAndNine)
{
    struct Row { const char16_t* line; const char16_t* year; };
    // Counted from 1, "05.mrt.24" has its year at characters 8 and 9. A line that ends sooner
    // gives what is left: "2" for eight characters and nothing for seven.
    const Row rows[] = {
        {u"05.mrt.24 (a) [0] 12 05 33", u"24"}, {u"01.jan.00 (a) [0] 12 05 33", u"00"},
        {u"05.mrt.2", u"2"}, {u"05.mrt.", u""}, {u"", u""},
    };
    for (const Row& r : rows)
        EXPECT_EQ(yearOfLine(u16(r.line)), QStringView(r.year)) << QString::fromUtf16(r.line).toStdString();
}

TEST(RemarkRule, GetAndReplaceBetweenHeadAndTail)
{
    struct Row { const char* name; const char16_t* line; const char16_t* remark; QString answer; const char16_t* edited; };
    // The head "12.mrt.24 (" takes 11 characters and the tail ") [0] 05 12 33" takes 14; the
    // remark is what lies between, so 25 characters is the shortest line that can be edited.
    // Counting from both ends keeps a remark with brackets whole. An empty answer becomes "...",
    // and every line break or tab becomes one space, which is why "\r\n" gives two.
    const Row rows[] = {
        {"plain", u"12.mrt.24 (vraag) [0] 05 12 33", u"vraag", u16(u"nieuw"), u"12.mrt.24 (nieuw) [0] 05 12 33"},
        {"emptied", u"12.mrt.24 (vraag) [0] 05 12 33", u"vraag", QString(), u"12.mrt.24 (...) [0] 05 12 33"},
        {"line breaks", u"12.mrt.24 (vraag) [0] 05 12 33", u"vraag", u16(u"a\r\nb\tc"), u"12.mrt.24 (a  b c) [0] 05 12 33"},
        {"remark ending like a tail", FakeTail, u"x) [3] 01 02 03", u16(u"y"), u"05.mrt.24 (y) [1] 24 09 26"},
        {"empty remark, 25 characters", u"12.mrt.24 () [0] 05 12 33", u"", u16(u"z"), u"12.mrt.24 (z) [0] 05 12 33"},
        {"no length limit", u"12.mrt.24 (v) [0] 05 12 33", u"v", QString(120, u'q'), nullptr},
    };
    for (const Row& r : rows) {
        const auto got = remarkOfLine(u16(r.line));
        EXPECT_TRUE(got.ok()) << r.name;
        EXPECT_EQ(*got, u16(r.remark)) << r.name;
        const auto edited = replaceRemark(u16(r.line), r.answer);
        EXPECT_TRUE(edited.ok()) << r.name;
        if (r.edited) {
            EXPECT_EQ(*edited, u16(r.edited)) << r.name;
        } else {
            // The row without an expected text checks only the length: 25 characters around a
            // remark of 120 make 145, so nothing was cut off.
            EXPECT_EQ(edited->size(), 25 + 120) << r.name;
        }
    }
}

TEST(RemarkRule, ShortLinesCannotBeEdited)
{
    // The last of these has 24 characters, one short of the head and tail together.
    for (const char16_t* line : {u"", u"05.mrt.24", u"12.mrt.24 () [0] 05 12 3"}) {
        EXPECT_EQ(remarkOfLine(u16(line)).error(), RemarkError::TooShort);
        const auto edited = replaceRemark(u16(line), u16(u"nieuw"));
        EXPECT_EQ(edited.error(), RemarkError::TooShort);
        // A refused edit still returns the line unchanged, so a caller that stores the result
        // loses nothing.
        EXPECT_EQ(*edited, u16(line));
    }
    EXPECT_TRUE(remarkTooShortMessage(u16(u"kort")).contains(u16(u"kort")));
}

TEST(LocateRule, ExactWholeLineLastEqualWins)
{
    const ListLines lines = ListLines::fromFileBytes("a [0] 01 02 03\r\nb [1] 01 02 03\r\na [0] 01 02 03\r\nA [0] 01 02 03\r\n");
    // Rows count from 0 here, and rows 0 and 2 are equal, so the later one is given. -1 means no
    // such line, unlike locatedLine, which counts from 1 and uses 0 for that.
    EXPECT_EQ(lines.lastRowWithBytes("a [0] 01 02 03"), 2);
    EXPECT_EQ(lines.lastRowWithBytes("b [1] 01 02 03"), 1);
    // Row 3 differs from rows 0 and 2 only in its capital, so the comparison minds case.
    EXPECT_EQ(lines.lastRowWithBytes("A [0] 01 02 03"), 3);
    EXPECT_EQ(lines.lastRowWithBytes("a [0] 01 02"), -1); // a part is not the line
    // A single space at the end already makes it another line.
    EXPECT_EQ(lines.lastRowWithBytes("a [0] 01 02 03 "), -1);
    EXPECT_EQ(ListLines().lastRowWithBytes("a"), -1);
}

TEST(SearchRule, CaseSensitiveAnywhere)
{
    const QString line = u16(u"05.mrt.24 (Ruiter [3]) [0] 01 02 03");
    EXPECT_TRUE(matchesSearch(line, u16(u"Ruiter")));
    EXPECT_FALSE(matchesSearch(line, u16(u"ruiter")));
    EXPECT_TRUE(matchesSearch(line, u16(u"[3]")));
    EXPECT_TRUE(matchesSearch(line, u16(u"mrt.24")));
    // The search covers the whole line, so the date, the tag and the cards can be found as well as
    // the remark.
    EXPECT_TRUE(matchesSearch(line, u16(u"02 03")));
    // The line has to contain the text, not the other way round: "kort" is part of "kort en lang"
    // but does not match it.
    EXPECT_FALSE(matchesSearch(u16(u"kort"), u16(u"kort en lang")));
}
