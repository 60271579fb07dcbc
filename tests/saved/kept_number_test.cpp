// SPDX-License-Identifier: GPL-3.0-or-later
#include "saved/kept_number.h"
#include "saved/layout_line.h"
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
