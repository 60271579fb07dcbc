// SPDX-License-Identifier: GPL-3.0-or-later
#include "saved/layout_line.h"
#include "saved/text_codec.h"

#include <QLocale>

#include "tests/saved/test_support.h"

#include <gtest/gtest.h>

using namespace saved;

// Pins down the text of a saved line piece by piece: the date, the remark after limiting and
// cleaning, the remark proposed from three captions, and the composed line that joins them with
// deck and cards. The tables feed plain functions, so the tests can run in any order. The one
// state outside a test is Qt's default locale, which the date test changes and has to put back.
// The last test fixes how characters are counted, which the remark limit rests on.
TEST(SaveDate, DutchAbbreviationsWhateverTheLocale)
{
    struct Row { int y, m, d; const char16_t* text; };
    // The year keeps its last two digits, so 2000 and 2100 both end in "00" and the century cannot
    // be read back from the line.
    const Row rows[] = {
        {2024, 3, 5, u"05.mrt.24"}, {2023, 12, 14, u"14.dec.23"}, {2000, 1, 1, u"01.jan.00"},
        {2009, 2, 28, u"28.feb.09"}, {2024, 4, 30, u"30.apr.24"}, {2024, 5, 9, u"09.mei.24"},
        {2024, 6, 1, u"01.jun.24"}, {2024, 7, 1, u"01.jul.24"}, {2024, 8, 1, u"01.aug.24"},
        {2024, 9, 1, u"01.sep.24"}, {2024, 10, 31, u"31.okt.24"}, {2024, 11, 1, u"01.nov.24"},
        {2100, 6, 15, u"15.jun.00"},
    };
    // A locale with other month names must not leak into the line.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    for (const Row& r : rows)
        EXPECT_EQ(formatSaveDate(QDate(r.y, r.m, r.d)), u16(r.text)) << r.y << "-" << r.m << "-" << r.d;
    // The default locale belongs to the whole process, so later tests would run in French without
    // this. The loop uses EXPECT, which carries on after a failure; an ASSERT would return early
    // and skip the restore.
    QLocale::setDefault(before);
}

TEST(SavedRemark, LimitsEmptiesAndLineBreaks)
{
    const QString eighty(80, u'a');
    // 79 letters, then a character outside the 16-bit range: 80 characters, 81 code units.
    const QString emojiLast = QString(79, u'b') + u16(u"\U0001F600") + u16(u"cc");
    struct Row { const char* name; QString typed; QString stored; };
    // A line break or tab becomes one blank per code unit, so CR LF leaves two. An empty remark
    // turns into "...", but two blanks or a lone line break do not.
    const Row rows[] = {
        {"kept", u16(u"Vogels,Boom,Sleutel"), u16(u"Vogels,Boom,Sleutel")},
        {"exactly 80", eighty, eighty},
        {"81 cut to 80", eighty + u16(u"z"), eighty},
        {"counts characters not bytes", QString(85, QChar(0xE9)), QString(80, QChar(0xE9))},
        {"surrogate pair is one character and not cut", emojiLast, QString(79, u'b') + u16(u"\U0001F600")},
        {"emptied", QString(), u16(u"...")},
        {"blanks kept", u16(u"  "), u16(u"  ")},
        {"brackets kept", u16(u"()"), u16(u"()")},
        {"pasted CR LF", u16(u"eerste\r\ntweede"), u16(u"eerste  tweede")},
        {"lone LF and tab", u16(u"a\nb\tc"), u16(u"a b c")},
        {"unicode separators", u16(u"a\u2028b\u2029c\u0085d\u000Be"), u16(u"a b c d e")},
        {"only a line break", u16(u"\n"), u16(u" ")},
        // The list's encoding decides what it can hold, when the line is stored.
        {"outside Windows-1252 kept", u16(u"\u4E2D\u20AC\u00EB"), u16(u"\u4E2D\u20AC\u00EB")},
    };
    for (const Row& r : rows)
        EXPECT_EQ(savedRemark(r.typed), r.stored) << r.name;
}

TEST(ProposedRemark, NumberedNamesLoseTheirNumber)
{
    struct Row { std::array<QString, 3> captions; const char16_t* remark; };
    // "05)" on its own becomes empty, while "1)x" and "9e Gebied" stay whole. An empty caption
    // still takes its place, so three captions always give two commas.
    const Row rows[] = {
        {{u16(u"12) Vogels"), u16(u"05) Boom"), u16(u"33) Sleutel")}, u"Vogels,Boom,Sleutel"},
        {{u16(u"PL Uranus"), u16(u"ST Maagd"), u16(u"PL Zon")}, u"PL Uranus,ST Maagd,PL Zon"},
        {{u16(u"9e Gebied"), u16(u"De Magi\u00EBr"), u16(u"01) Ruiter")}, u"9e Gebied,De Magi\u00EBr,Ruiter"},
        {{u16(u"05)"), QString(), u16(u"1)x")}, u",,1)x"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(proposedRemark(r.captions), u16(r.remark));
}

TEST(ComposeLayoutLine, FieldsInPlace)
{
    EXPECT_EQ(composeLayoutLine(QDate(2024, 3, 5), u16(u"Vogels,Boom,Sleutel"), 0, {12, 5, 33}),
              u16(u"05.mrt.24 (Vogels,Boom,Sleutel) [0] 12 05 33"));
    EXPECT_EQ(composeLayoutLine(QDate(2023, 12, 14), QString(), 1, {24, 9, 26}), u16(u"14.dec.23 (...) [1] 24 09 26"));
    EXPECT_EQ(composeLayoutLine(QDate(2024, 1, 2), u16(u"()"), 6, {1, 36, 1}), u16(u"02.jan.24 (()) [6] 01 36 01"));
    // 11 characters up to and including "(", the 80 that are left of 200, and 14 from ")" to the
    // last card: 105.
    const QString longest = composeLayoutLine(QDate(2024, 1, 2), QString(200, u'r'), 2, {3, 3, 3});
    EXPECT_EQ(longest.size(), 105);
    EXPECT_TRUE(longest.endsWith(u16(u"r) [2] 03 03 03")));
    const QString odd = composeLayoutLine(QDate(2024, 1, 2), u16(u"\u4E2D\r\n"), 0, {1, 2, 3});
    EXPECT_EQ(odd, u16(u"02.jan.24 (\u4E2D  ) [0] 01 02 03"));
}

// The save's limit and the save field count characters alike: a pair of
// surrogates is one character and never cut in half; a lone one counts alone.
TEST(RemarkCharacters, APairOfSurrogatesIsOneCharacter)
{
    struct Row { const char* name; const char16_t* text; qsizetype characters; qsizetype firstTwo; };
    // The lone surrogates are split off from "a" because a hex escape would otherwise take the "a"
    // as one more digit.
    const Row rows[] = {
        {"plain", u"abc", 3, 2},
        {"empty", u"", 0, 0},
        {"a pair", u"\U0001F600b", 2, 3},
        {"two pairs", u"\U0001F600\U0001F601", 2, 4},
        {"a lone high surrogate", u"\xD83D" u"a", 2, 2},
        {"a lone low surrogate", u"\xDE00" u"a", 2, 2},
        {"reversed pair", u"\xDE00\xD83D", 2, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const QString text = u16(r.text);
        EXPECT_EQ(characterCount(text), r.characters);
        EXPECT_EQ(lengthOfFirstCharacters(text, 2), r.firstTwo);
    }
    // Each face is two code units: 81 faces are cut to 80 characters, which are 160 units. A limit
    // counted in units would keep 40.
    const QString faces = QString(RemarkLimit + 1, u'x').replace(u16(u"x"), u16(u"\U0001F600"));
    EXPECT_EQ(characterCount(savedRemark(faces)), RemarkLimit);
    EXPECT_EQ(savedRemark(faces).size(), 2 * RemarkLimit);
}
