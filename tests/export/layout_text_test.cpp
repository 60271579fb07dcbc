// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/layout_text.h"

#include "catalogue/data.h"
#include "layout/count.h"

#include <gtest/gtest.h>

using namespace exporting;

namespace {

// Checks the text made from a counted layout, character for character. Card numbers and a date go
// through inputFor, which counts the layout and looks up the deck's captions, and then through
// BuildLayoutTexts, which yields the ten, six and four card texts, each plain and numbered.
// Catalogue text is UTF-8 in a string_view, which promises no closing zero, so u8 passes the
// length along.
QString u8(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The captions a deck shows for a counted layout, as the main window would.
LayoutTextInput inputFor(int deck, int c1, int c2, int c3, int year, int month, int day, bool sixCards = false)
{
    // The blossom number is 0 here, so the fourth card is just the reduced sum of the three: 12 +
    // 5 + 33 = 50 gives 14.
    const auto counted = layout::CountCards(c1, c2, c3, 0);
    const catalogue::CardTable& captions = *catalogue::Decks[deck].captionTable;
    LayoutTextInput in;
    in.deckName = u8(catalogue::Decks[deck].name);
    in.year = year;
    in.month = month;
    in.day = day;
    // Positions count from 1, the captions array from 0.
    for (int p = 1; p <= layout::PositionCount; ++p)
        in.captions[p - 1] = u8(captions[counted.cards[p]]);
    // The Magic card is settled here, before any view is chosen, so sixCards has to match the view
    // a test asks for. Cards 12, 5 and 33 give 14 for ten cards but 16 for six.
    in.magicCaption = QStringLiteral("MC = ") + u8(captions[layout::ComputeMagicNumber(counted.terms, sixCards)]);
    in.cards = counted.cards;
    return in;
}

} // namespace

TEST(LayoutText, Examples)
{
    struct Row {
        const char* name;
        LayoutTextInput input;
        TextView view;
        bool numbered;
        const char16_t* expected;
    };
    // Plain rows print the captions as they are; deck 0's already contain a number. Numbered rows
    // put the card number in front, which deck 1's captions lack, but the MC line stays without
    // one. Day and month have no leading zero, and the heading keeps a blank before its line end.
    const Row rows[] = {
        {"four plain", inputFor(0, 12, 5, 33, 2024, 3, 5), TextView::Four, false,
         u"Mijn LeNormand kaarten voor 5-3-2024: \r12) Vogels + 05) Boom + 33) Sleutel = 14) Vosje\r"},
        {"four numbered", inputFor(1, 12, 5, 33, 2024, 3, 5), TextView::Four, true,
         u"Mijn Mystieke LeNormand voor 5-3-2024: \r12) PL Uranus + 05) ST Maagd + 33) PL Zon = 14) PL Pluto\r"},
        {"ten plain, two-digit day and month", inputFor(0, 12, 5, 33, 2023, 12, 14), TextView::Ten, false,
         u"Mijn LeNormand kaarten voor 14-12-2023: \r"
         u"12) Vogels + 05) Boom + 33) Sleutel = 14) Vosje\r"
         u"17) Ooievaar - 02) Klaverblad - 11) Roede\r"
         u"19) Toren - 13) Kindje\r"
         u"32) Maantje\r"
         u"\r"
         u"MC = 14) Vosje\r"},
        {"six plain", inputFor(0, 12, 5, 33, 2024, 3, 5, true), TextView::Six, false,
         u"Mijn LeNormand kaarten voor 5-3-2024: \r"
         u"12) Vogels - 05) Boom - 33) Sleutel\r"
         u"17) Ooievaar - 02) Klaverblad\r"
         u"19) Toren\r"
         u"\r"
         u"MC = 16) Ster\r"},
        {"ten numbered", inputFor(1, 1, 2, 3, 2024, 1, 9), TextView::Ten, true,
         u"Mijn Mystieke LeNormand voor 9-1-2024: \r"
         u"01) PL Mercurius + 02) ST Boogschutter + 03) 9e Gebied = 06) PL Neptunus\r"
         u"03) 9e Gebied - 05) ST Maagd - 09) PL Jupiter\r"
         u"08) 8e Gebied - 14) PL Pluto\r"
         u"22) ST Weegschaal\r"
         u"\r"
         u"MC = PL Mercurius\r"},
        {"six numbered", inputFor(1, 1, 2, 3, 2024, 1, 9, true), TextView::Six, true,
         u"Mijn Mystieke LeNormand voor 9-1-2024: \r"
         u"01) PL Mercurius - 02) ST Boogschutter - 03) 9e Gebied\r"
         u"03) 9e Gebied - 05) ST Maagd\r"
         u"08) 8e Gebied\r"
         u"\r"
         u"MC = ST Weegschaal\r"},
    };
    for (const Row& r : rows) {
        const LayoutTexts texts = BuildLayoutTexts(r.input);
        EXPECT_EQ(texts.text(r.view, r.numbered).toStdU16String(), std::u16string(r.expected)) << r.name;
    }
}

TEST(LayoutText, EveryLineEndsWithCrAndNoLf)
{
    const LayoutTexts t = BuildLayoutTexts(inputFor(4, 7, 8, 9, 2025, 10, 1));
    struct Row { const QString* text; int lines; };
    // Ten cards take a heading, four rows, an empty line and the MC line, which makes 7. Six cards
    // have one row fewer, and the four card text is a heading and one row.
    const Row rows[] = {{&t.tenPlain, 7}, {&t.tenNumbered, 7}, {&t.sixPlain, 6}, {&t.sixNumbered, 6},
                        {&t.fourPlain, 2}, {&t.fourNumbered, 2}};
    for (const Row& r : rows) {
        EXPECT_FALSE(r.text->contains(u'\n'));
        EXPECT_TRUE(r.text->endsWith(u'\r'));
        // Counting line ends equals counting lines only because the text also ends with one, as
        // checked above.
        EXPECT_EQ(r.text->count(u'\r'), r.lines) << r.text->toStdString();
    }
}

TEST(LayoutText, TakesTheCaptionsItIsGiven)
{
    // Keywords or tarot names shown at build time are what the text carries.
    LayoutTextInput in = inputFor(0, 12, 5, 33, 2024, 3, 5);
    // Only the captions change; in.cards still holds 12 and 14 at these positions, so a text that
    // looked names up by card would fail.
    in.captions[0] = QStringLiteral("Uitstapje");
    in.captions[3] = QStringLiteral("Maät");
    const LayoutTexts t = BuildLayoutTexts(in);
    // The leading line end ties the first caption to the start of its row, so no number may stand
    // before it.
    EXPECT_TRUE(t.fourPlain.endsWith(QStringLiteral("\rUitstapje + 05) Boom + 33) Sleutel = Maät\r")));
}
