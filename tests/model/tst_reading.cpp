// SPDX-License-Identifier: GPL-3.0-or-later
// The reading without a window: each change counts once and says what changed.
#include "model/Reading.h"

#include "saved/kept_number.h"
#include "saved/layout_line.h"
#include "saved/reading_rules.h"
#include "saved/text_codec.h"

#include <QtTest>

#include <array>
#include <functional>
#include <vector>

using model::Reading;

// The macro must stand outside any namespace, so the types are written out in full here; the
// shorter aliases follow only inside the unnamed namespace.
Q_DECLARE_METATYPE(std::function<void(model::Reading&)>)
Q_DECLARE_METATYPE(layout::ClockReading)

namespace {

using Step = std::function<void(Reading&)>;
using Rule = layout::BlossomRule;
using Cards = std::array<int, 10>;

// 15 March 2024, 14:45: "Jaarkaart" gives 8, "Toekomst" 31.
const layout::ClockReading Clock{2024, 3, 15, 14, 45};

// The layout 5 12 30 with own number 7 entered, then "Jaarkaart" chosen, saved, and
// relabelling closed, as after keywords.
void prepare(Reading& reading)
{
    // The order matters. Entering a number selects "Getal", so "Jaarkaart" has to be chosen after
    // it. Choosing a blossom opens relabelling, so closing that comes last.
    reading.setLayout({5, 12, 30}, 0, false, false);
    reading.enterOwnNumber(7);
    reading.chooseBlossom(layout::BlossomRule::YearCard, Clock);
    reading.setAlreadySaved(true);
    reading.setRelabelAllowed(false);
}

} // namespace

// The first test applies one step to a prepared reading and compares the signal and the whole
// state; the second sends readings through a saved line and back. The last two cover calls that
// change nothing and a layout that is not yet complete.
class TestReading : public QObject {
    Q_OBJECT

private slots:
    void eachChangeCountsOnceAndSaysWhatChanged_data()
    {
        // The rows below stream their values in exactly this order.
        QTest::addColumn<Step>("step");
        QTest::addColumn<unsigned>("changed");
        QTest::addColumn<Cards>("cards");
        QTest::addColumn<int>("magic");
        QTest::addColumn<int>("deck");
        QTest::addColumn<bool>("named"); // the last deck choice named a deck
        QTest::addColumn<Rule>("rule");
        QTest::addColumn<int>("own");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("relabel");
        // Choosing a deck reports all three cards as changed, although their numbers stay the
        // same.
        const unsigned allCards = unsigned(Reading::Card1 | Reading::Card2 | Reading::Card3);
        // The fourth card is the sum of the three cards and the blossom number, brought into 1 to
        // 36: 5 + 12 + 30 + 8 = 55, and 55 - 36 = 19.
        const Cards year{5, 12, 30, 19, 25, 14, 21, 11, 7, 26}; // counted with 8
        // A new card drops the blossom rule, so the fourth card is 5 + 13 + 30 = 48, less 36, or
        // 12. The reading no longer counts as saved, while the own number 7 stays stored.
        QTest::newRow("card: blossom back to none")
            << Step([](Reading& r) { r.chooseCard(2, 13); }) << unsigned(Reading::Card2 | Reading::Blossom)
            << Cards{5, 13, 30, 12, 18, 7, 6, 25, 13, 2} << 23 << 0 << true << Rule::None << 7 << false << true;
        QTest::newRow("deck: the same cards")
            << Step([](Reading& r) { r.chooseDeck(3); }) << unsigned(allCards | Reading::Deck) << year << 26 << 3
            << true << Rule::YearCard << 7 << false << true;
        // Deck -1 keeps deck 0 in use and only clears deckNamed. It is still signalled as a deck
        // change and still ends the saved state.
        QTest::newRow("no deck: the last one stays")
            << Step([](Reading& r) { r.chooseDeck(-1); }) << unsigned(allCards | Reading::Deck) << year << 26 << 0
            << false << Rule::YearCard << 7 << false << true;
        QTest::newRow("blossom item: from the clock, still saved")
            << Step([](Reading& r) { r.chooseBlossom(Rule::Future, Clock); }) << unsigned(Reading::Blossom)
            << Cards{5, 12, 30, 6, 12, 1, 31, 8, 27, 30} << 18 << 0 << true << Rule::Future << 7 << true << true;
        // Counted with the stored 7, although "Jaarkaart" was in force: 47 + 7 = 54, less 36,
        // gives 18.
        QTest::newRow("Getal: the own number held")
            << Step([](Reading& r) { r.chooseBlossom(Rule::OwnNumber, Clock); }) << unsigned(Reading::Blossom)
            << Cards{5, 12, 30, 18, 24, 13, 19, 8, 3, 18} << 6 << 0 << true << Rule::OwnNumber << 7 << true << true;
        // The same cards as with "Toekomst", because both count with 31: 47 + 31 = 78, less 72,
        // gives 6. Unlike a choice of blossom, entering a number leaves relabelling closed.
        QTest::newRow("own number: Getal: with it, relabelling stays closed")
            << Step([](Reading& r) { r.enterOwnNumber(31); }) << unsigned(Reading::Blossom)
            << Cards{5, 12, 30, 6, 12, 1, 31, 8, 27, 30} << 18 << 0 << true << Rule::OwnNumber << 31 << true << false;
        // Without a kept number the rule returns to none, but the own number 7 entered earlier
        // survives and OwnNumberSet is not reported.
        QTest::newRow("reopened line: saved, counted from blossom 0")
            << Step([](Reading& r) { r.setLayout({28, 21, 29}, 2, true, true); })
            << unsigned(allCards | Reading::Deck | Reading::Blossom) << Cards{28, 21, 29, 6, 13, 14, 35, 27, 13, 4}
            << 10 << 2 << true << Rule::None << 7 << true << true;
        // A line that kept its blossom number comes back with it as the own number.
        QTest::newRow("reopened line with a kept number: Getal: with it")
            << Step([](Reading& r) { r.setLayout({28, 21, 29}, 2, true, true, 31); })
            << unsigned(allCards | Reading::Deck | Reading::Blossom | Reading::OwnNumberSet)
            << Cards{28, 21, 29, 1, 8, 9, 25, 12, 29, 36} << 18 << 2 << true << Rule::OwnNumber << 31 << true << true;
        // The ten cards stay as they were; the Magic number alone goes from 26 to 25.
        QTest::newRow("six-card view: only the Magic card")
            << Step([](Reading& r) { r.setSixCardView(true); }) << unsigned(Reading::SixCards) << year << 25 << 0
            << true << Rule::YearCard << 7 << true << false;
    }

    void eachChangeCountsOnceAndSaysWhatChanged()
    {
        QFETCH(Step, step);
        QFETCH(unsigned, changed);
        QFETCH(Cards, cards);
        QFETCH(int, magic);
        QFETCH(int, deck);
        QFETCH(bool, named);
        QFETCH(Rule, rule);
        QFETCH(int, own);
        QFETCH(bool, saved);
        QFETCH(bool, relabel);
        Reading reading;
        // Prepared before the connection is made, so the signals of the preparation are not
        // counted.
        prepare(reading);
        std::vector<Reading::Changes> signalled;
        connect(&reading, &Reading::changed, this, [&](Reading::Changes what) { signalled.push_back(what); });
        step(reading);
        // Exactly one signal for each step, even where a step changes cards, deck and blossom
        // together.
        QCOMPARE(signalled.size(), size_t(1));
        QCOMPARE(unsigned(signalled.front()), changed);
        // layoutCards is read by position, 1 to 10, while the expected array starts at 0.
        for (int p = 1; p <= 10; ++p)
            QCOMPARE(reading.layoutCards()[p], cards[static_cast<size_t>(p - 1)]);
        QCOMPARE(reading.magicNumber(), magic);
        QCOMPARE(reading.deck(), deck);
        // Each deck takes 36 places, so deck 3 starts at 108.
        QCOMPARE(reading.deckOffset(), deck * 36);
        QCOMPARE(reading.deckNamed(), named);
        QCOMPARE(reading.blossomRule(), rule);
        QCOMPARE(reading.ownNumber(), own);
        QCOMPARE(reading.alreadySaved(), saved);
        QCOMPARE(reading.relabelAllowed(), relabel);
    }

    // Every worked example of the count, read with each rule at the worked
    // clocks, saved as a line and reopened from it at another time, through
    // either encoding of the list: the same ten cards and the same Magic card.
    void aSavedReadingComesBackAsItWasRead_data()
    {
        QTest::addColumn<layout::ClockReading>("clock");
        QTest::addColumn<Rule>("rule");
        QTest::addColumn<int>("own");
        const std::pair<const char*, layout::ClockReading> clocks[] = {
            {"15 March 2024, 14:45", {2024, 3, 15, 14, 45}},
            {"15 March 2024, 14:30", {2024, 3, 15, 14, 30}}, // "Toekomst" 30
            {"5 January 2025, 00:20", {2025, 1, 5, 0, 20}},
        };
        const std::pair<const char*, Rule> rules[] = {{"Toekomst", Rule::Future},    {"Jaarkaart", Rule::YearCard},
                                                      {"Maandkrt", Rule::MonthCard}, {"Velomira", Rule::DayCard},
                                                      {"Getal", Rule::OwnNumber},    {"Geen", Rule::None}};
        // Three clocks times six rules make 18 rows, each entering own number 0. The two rows
        // after them try "Getal" with 999, far beyond the 36 cards, and with 5.
        for (const auto& [clockName, clock] : clocks) {
            for (const auto& [ruleName, rule] : rules)
                QTest::addRow("%s, %s", clockName, ruleName) << clock << rule << 0;
        }
        QTest::newRow("own number 999") << clocks[0].second << Rule::OwnNumber << 999;
        QTest::newRow("own number 5") << clocks[0].second << Rule::OwnNumber << 5;
    }

    void aSavedReadingComesBackAsItWasRead()
    {
        QFETCH(layout::ClockReading, clock);
        QFETCH(Rule, rule);
        QFETCH(int, own);
        // The worked examples of the count, and the one the reader met: 13 19 12.
        const std::array<int, 3> examples[] = {{1, 2, 3},    {30, 20, 10}, {12, 12, 12}, {36, 36, 36},
                                               {1, 1, 1},    {5, 12, 30},  {13, 19, 12}};
        // Seven examples, two decks and two encodings make 28 round trips for each row.
        for (const std::array<int, 3>& cards : examples) {
            for (int deck : {0, 6}) {
                Reading read;
                read.setLayout(cards, deck, false, true);
                // Entered before the rule is chosen, because entering a number selects "Getal" and
                // would replace the rule under test.
                read.enterOwnNumber(own);
                read.chooseBlossom(rule, clock);
                const QString line = saved::composeLayoutLine(QDate(clock.year, clock.month, clock.day),
                                                              QStringLiteral("vraag"), deck, cards,
                                                              {read.blossomRule(), read.blossomNumber()});
                for (const saved::ListEncoding encoding : {saved::ListEncoding::Windows1252, saved::ListEncoding::Utf8}) {
                    const QString stored = saved::decodeAs(encoding, saved::encodeAs(encoding, line).bytes);
                    // Checked before parsing, so that text damaged by the encoding is not mistaken
                    // for a parsing fault.
                    QCOMPARE(stored, line);
                    const auto code = saved::parseCardCode(stored);
                    QVERIFY(code.ok());
                    Reading reopened;
                    // The 3 has to give way to a number kept in the line, and has to stay when the
                    // line keeps none.
                    reopened.enterOwnNumber(3); // a number the reader had typed since
                    // A line without a kept number passes the number of a default KeptNumber.
                    reopened.setLayout(code->cards, code->deckIndex, true, true,
                                       saved::keptNumberOfLine(stored).value_or(saved::KeptNumber{}).number);
                    QCOMPARE(reopened.layoutCards(), read.layoutCards());
                    QCOMPARE(reopened.magicNumber(), read.magicNumber());
                    QCOMPARE(reopened.blossomNumber(), read.blossomNumber());
                    const bool kept = read.blossomNumber() != 0;
                    // The rule's name does not come back, only its number. A reading with
                    // "Jaarkaart" in 2024 reopens as "Getal" with 8 and still gives the same
                    // cards.
                    QCOMPARE(reopened.blossomRule(), kept ? Rule::OwnNumber : Rule::None);
                    QCOMPARE(reopened.ownNumber(), kept ? read.blossomNumber() : 3);
                }
            }
        }
    }

    void aViewSwitchToTheSameViewSaysNothing()
    {
        Reading reading;
        prepare(reading);
        int signalled = 0;
        connect(&reading, &Reading::changed, this, [&] { ++signalled; });
        // Only this first call changes the view. The second repeats it, and switching off a
        // six-card view that is not on must neither signal nor end the four-card view.
        reading.setFourCardView(true);
        reading.setFourCardView(true);
        reading.setSixCardView(false);
        QCOMPARE(signalled, 1);
        QVERIFY(reading.fourCardView());
    }

    void nothingIsCountedUntilAllThreeCardsAreChosen()
    {
        Reading reading;
        QVERIFY(!reading.complete());
        // Before any choice the deck is -1. That differs from choosing -1 later, which keeps the
        // deck already in use.
        QCOMPARE(reading.deck(), -1);
        QVERIFY(!reading.deckNamed());
        reading.chooseCard(1, 5);
        QVERIFY(!reading.complete());
        // Position 4 is counted from all three cards, so it reads 0 while two are missing, as does
        // the Magic number.
        QCOMPARE(reading.layoutCards()[4], 0);
        QCOMPARE(reading.magicNumber(), 0);
    }
};

// Runs with a QCoreApplication only, so no display or platform plugin is needed.
QTEST_GUILESS_MAIN(TestReading)
#include "tst_reading.moc"
