// SPDX-License-Identifier: GPL-3.0-or-later
#include "saved/kept_number.h"
#include "saved/analysis.h"
#include "saved/layout_line.h"
#include "saved/list_lines.h"
#include "saved/list_operations.h"
#include "saved/reading_rules.h"
#include "saved/text_codec.h"

#include "tests/saved/test_support.h"

#include <gtest/gtest.h>

using namespace saved;
using layout::BlossomRule;

// A remark saved with a rule and number reads back as the reader's text and
// that number, through the list file's bytes in either encoding.
TEST(KeptNumber, SavedRemarksReadBackThroughEitherEncoding)
{
    struct Row {
        const char* name;
        const char16_t* readers;
        BlossomRule rule;
        int number;
        const char16_t* stored;          // the remark as it stands in the line
        std::optional<KeptNumber> kept;  // what the line gives back
    };
    const Row rows[] = {
        {"future", u"Vogels,Boom,Sleutel", BlossomRule::Future, 30, u"Vogels,Boom,Sleutel \u2039Toekomst 30\u203A",
         KeptNumber{BlossomRule::Future, 30}},
        {"year card", u"...", BlossomRule::YearCard, 8, u"... \u2039Jaarkaart 8\u203A", KeptNumber{BlossomRule::YearCard, 8}},
        {"month card", u"x", BlossomRule::MonthCard, 19, u"x \u2039Maandkrt 19\u203A", KeptNumber{BlossomRule::MonthCard, 19}},
        {"day card", u"x", BlossomRule::DayCard, 45, u"x \u2039Velomira 45\u203A", KeptNumber{BlossomRule::DayCard, 45}},
        {"own number", u"x", BlossomRule::OwnNumber, 999, u"x \u2039Getal 999\u203A", KeptNumber{BlossomRule::OwnNumber, 999}},
        {"no rule: the line as it always was", u"Vogels", BlossomRule::None, 0, u"Vogels", std::nullopt},
        {"own number 0 is no number", u"Vogels", BlossomRule::OwnNumber, 0, u"Vogels", std::nullopt},
        {"a deck tag in the remark stays the reader's", u"zie [3]", BlossomRule::Future, 4, u"zie [3] \u2039Toekomst 4\u203A",
         KeptNumber{BlossomRule::Future, 4}},
        // The reader typed something that reads as a marker: the save closes it with
        // "‹Geen›", or with the real marker after it, so the reader's text stays theirs.
        {"typed marker, no number", u"a \u2039Getal 5\u203A", BlossomRule::None, 0, u"a \u2039Getal 5\u203A \u2039Geen\u203A",
         KeptNumber{}},
        {"typed marker, with a number", u"a \u2039Getal 5\u203A", BlossomRule::YearCard, 3,
         u"a \u2039Getal 5\u203A \u2039Jaarkaart 3\u203A", KeptNumber{BlossomRule::YearCard, 3}},
        {"typed Geen", u"a \u2039Geen\u203A", BlossomRule::None, 0, u"a \u2039Geen\u203A \u2039Geen\u203A", KeptNumber{}},
        {"a typed text that is no marker stays as it is", u"a \u2039Getal 05\u203A", BlossomRule::None, 0,
         u"a \u2039Getal 05\u203A", std::nullopt},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const QString remark = remarkWithKeptNumber(u16(r.readers), r.rule, r.number);
        EXPECT_EQ(remark, u16(r.stored));
        const QString line = QStringLiteral("05.mrt.24 (") + remark + QStringLiteral(") [0] 12 05 33");
        for (const ListEncoding encoding : {ListEncoding::Windows1252, ListEncoding::Utf8}) {
            const EncodedText bytes = encodeAs(encoding, line);
            ASSERT_FALSE(bytes.substituted);
            const QString back = decodeAs(encoding, bytes.bytes);
            EXPECT_EQ(keptNumberOfLine(back), r.kept);
            const SplitRemark split = splitKeptNumber(remark);
            EXPECT_EQ(split.readers, u16(r.readers));
            EXPECT_EQ(split.kept, r.kept);
        }
    }
}

TEST(KeptNumber, AMarkerThatDoesNotParseIsRemarkText)
{
    const char16_t* const remarks[] = {
        u"x \u2039Toekomst\u203A",          // no number
        u"x \u2039Toekomst 0\u203A",        // 0 is never kept
        u"x \u2039Toekomst 030\u203A",      // no leading zero
        u"x \u2039Toekomst 1000\u203A",     // past the own number's range
        u"x \u2039Toekomst -3\u203A",
        u"x \u2039Toekomst 3 \u203A",
        u"x \u2039toekomst 3\u203A",        // the names as the choice writes them
        u"x \u2039Bloesem 3\u203A",
        u"x \u2039Geen 3\u203A",
        u"x\u2039Toekomst 3\u203A",         // no blank before it
        u"\u2039Toekomst 3\u203A",          // nothing before it
        u"x \u2039Toekomst 3\u203A.",       // not at the very end
        u"x <Toekomst 3>",
        u"x \u00ABToekomst 3\u00BB",        // double guillemets
        u"",
    };
    for (const char16_t* remark : remarks) {
        SCOPED_TRACE(QString::fromUtf16(remark).toStdString());
        const SplitRemark split = splitKeptNumber(u16(remark));
        EXPECT_EQ(split.kept, std::nullopt);
        EXPECT_EQ(split.readers, u16(remark));
    }
    // A line too short for a remark has no number either.
    EXPECT_EQ(keptNumberOfLine(u"\u2039Getal 5\u203A) [0] 01 02 03"), std::nullopt);
}

// A save keeps the reader's 80 characters; the marker comes on top and the
// card code still ends the line.
TEST(KeptNumber, TheMarkerComesOnTopOfTheRemarkLimit)
{
    const QString typed(RemarkLimit + 5, u'a');
    const QString remark = remarkWithKeptNumber(savedRemark(typed), BlossomRule::Future, 67);
    const QString line = QStringLiteral("05.mrt.24 (") + remark + QStringLiteral(") [0] 12 05 33");
    EXPECT_EQ(splitKeptNumber(remark).readers.size(), RemarkLimit);
    EXPECT_EQ(keptNumberOfLine(line), (KeptNumber{BlossomRule::Future, 67}));
    EXPECT_TRUE(line.endsWith(QStringLiteral(") [0] 12 05 33")));
}

// The line a save composes: the reader's remark, then the number in force.
// Without one it is byte for byte the line it always was.
TEST(KeptNumber, TheSavedLineEndsItsRemarkWithTheNumber)
{
    struct Row {
        const char* name;
        const char16_t* typed;
        KeptNumber inForce;
        const char16_t* line;
    };
    const Row rows[] = {
        {"no number", u"Vogels,Boom,Sleutel", {}, u"05.mrt.24 (Vogels,Boom,Sleutel) [0] 12 05 33"},
        {"own number 0", u"Vogels", {BlossomRule::OwnNumber, 0}, u"05.mrt.24 (Vogels) [0] 12 05 33"},
        {"emptied, no number", u"", {}, u"05.mrt.24 (...) [0] 12 05 33"},
        {"future", u"Vogels,Boom,Sleutel", {BlossomRule::Future, 30},
         u"05.mrt.24 (Vogels,Boom,Sleutel \u2039Toekomst 30\u203A) [0] 12 05 33"},
        {"own number", u"x", {BlossomRule::OwnNumber, 17}, u"05.mrt.24 (x \u2039Getal 17\u203A) [0] 12 05 33"},
        {"emptied, with a number", u"", {BlossomRule::DayCard, 26}, u"05.mrt.24 (... \u2039Velomira 26\u203A) [0] 12 05 33"},
        {"a line break typed before the number", u"a\r\n", {BlossomRule::YearCard, 8},
         u"05.mrt.24 (a   \u2039Jaarkaart 8\u203A) [0] 12 05 33"},
        {"a typed marker, no number", u"a \u2039Getal 5\u203A", {},
         u"05.mrt.24 (a \u2039Getal 5\u203A \u2039Geen\u203A) [0] 12 05 33"},
        {"a typed deck tag", u"zie [3]", {BlossomRule::MonthCard, 11},
         u"05.mrt.24 (zie [3] \u2039Maandkrt 11\u203A) [0] 12 05 33"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(composeLayoutLine(QDate(2024, 3, 5), u16(r.typed), 0, {12, 5, 33}, r.inForce), u16(r.line));
    }
}

// Every reader of the list reads a line with a marker as it read the line
// without one: its deck, its cards, its year, its place in the analysis, the
// search and the copy, through either encoding.
TEST(KeptNumber, EveryReaderOfTheListReadsAMarkedLineAsBefore)
{
    struct Row {
        const char* name;
        const char16_t* line;
        const char16_t* plain; // the same reading without the marker
    };
    const Row rows[] = {
        {"marker", u"05.mrt.24 (Vogels \u2039Toekomst 30\u203A) [0] 12 05 33", u"05.mrt.24 (Vogels) [0] 12 05 33"},
        {"own number", u"06.mrt.25 (x \u2039Getal 999\u203A) [0] 01 36 05", u"06.mrt.25 (x) [0] 01 36 05"},
        {"other deck", u"07.apr.24 (y \u2039Jaarkaart 8\u203A) [4] 02 03 04", u"07.apr.24 (y) [4] 02 03 04"},
        {"Geen", u"08.mei.24 (a \u2039Getal 5\u203A \u2039Geen\u203A) [0] 09 10 11",
         u"08.mei.24 (a \u2039Getal 5\u203A) [0] 09 10 11"},
        {"a marker that does not parse", u"09.jun.24 (b \u2039Toekomst 0\u203A) [2] 12 13 14",
         u"09.jun.24 (b \u2039Toekomst 0\u203A) [2] 12 13 14"},
        {"no marker", u"10.jul.24 (c) [0] 24 05 33", u"10.jul.24 (c) [0] 24 05 33"},
    };
    QStringList marked, plain;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const QString line = u16(r.line);
        const QString before = u16(r.plain);
        marked << line;
        plain << before;
        EXPECT_EQ(parseCardCode(line).value(), parseCardCode(before).value());
        EXPECT_EQ(deckOfLine(line), deckOfLine(before));
        EXPECT_EQ(isFirstDeckLine(line), isFirstDeckLine(before));
        EXPECT_EQ(cardsInLine(line), cardsInLine(before));
        EXPECT_EQ(yearOfLine(line), yearOfLine(before));
    }
    for (const ListLines& lines : {ListLines::fromFileBytes(newListBytes(marked).bytes), utf8Lines(marked)}) {
        ASSERT_EQ(lines.toStringList(), marked);
        const ListLines before = utf8Lines(plain);
        EXPECT_EQ(countFirstDeckLines(lines), countFirstDeckLines(before));
        EXPECT_EQ(countFirstDeckLines(lines, u16(u"24")), countFirstDeckLines(before, u16(u"24")));
        for (int filter = 1; filter <= AllLinesFilter; ++filter)
            EXPECT_EQ(lines.forDeckFilter(filter).size(), before.forDeckFilter(filter).size()) << filter;
        // A search reads the whole line, the marker too; the copy gives the lines as they stand.
        EXPECT_EQ(lines.matching(u16(u"Vogels")).toStringList(), QStringList{marked[0]});
        EXPECT_EQ(lines.matching(u16(u"\u2039Getal")).size(), 2);
        EXPECT_EQ(lines.matching(u16(u"toekomst")).size(), 0);
        EXPECT_EQ(clipboardText(lines.toStringList()), marked.join(u16(u"\r\n")) + u16(u"\r\n"));
    }
}
