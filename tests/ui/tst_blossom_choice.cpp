// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Reading.h"
#include "ui/main/BlossomChoice.h"
#include "ui/main/OwnNumberEdit.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using layout::BlossomRule;
using namespace Qt::StringLiterals;

namespace {

// 15 March 2024, 14:45.
const layout::ClockReading Clock{2024, 3, 15, 14, 45};

} // namespace

// The blossom choice on a bare window, wired to a reading as the main window
// wires it: what it tells the window, and when.
class TestBlossomChoice : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the state to set up, one action as a short text, and then what must be seen
    // afterwards. Items are meant by their position in the group, which has to match the
    // BlossomRule values, because the same numbers are cast to that enum and compared with item
    // positions.
    void userActionsAndWhatTheWindowHears_data()
    {
        QTest::addColumn<QStringList>("before"); // texts the field held earlier, in order
        QTest::addColumn<int>("chosenBefore");
        // "click field", "click N" (item N), "set N" (item N by the program), "show N" (the
        // reading chooses N), "text T", "key down" or "key space" (on the chosen item)
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("heard");
        QTest::addColumn<int>("ownNumber");
        QTest::addColumn<QString>("fieldText");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<bool>("refused");

        const int none = static_cast<int>(BlossomRule::None);
        const int own = static_cast<int>(BlossomRule::OwnNumber);
        const QStringList nothing;
        // Fills the four columns of setup and action and hands back the row, so that the caller
        // streams the five expected values after it; their order must follow the addColumn calls
        // above.
        auto row = [](const char* name, const QStringList& before, int chosenBefore, const QString& action) -> QTestData& {
            return QTest::newRow(name) << before << chosenBefore << action;
        };
        // A number entered is one report: the reading chooses "Getal:", and the item shows it.
        row("number while another item is chosen", {}, none, u"text 7"_s)
            << QStringList{u"own 7"_s} << 7 << u"7"_s << own << false;
        row("number while Getal: is chosen", {}, own, u"text 42"_s)
            << QStringList{u"own 42"_s} << 42 << u"42"_s << own << false;
        // The number is reported without the zeros but the text stays as entered: 007 gives 7
        // while the field still reads 007.
        row("leading zeros", {}, none, u"text 007"_s) << QStringList{u"own 7"_s} << 7 << u"007"_s << own << false;
        // Emptying the field does not count as 0: the 12 held before is reported again, and the
        // choice moves from item 1 to "Getal:".
        row("emptied field keeps the number", {u"12"_s}, 1, u"text "_s)
            << QStringList{u"own 12"_s} << 12 << QString() << own << false;
        row("sign refused", {u"12"_s}, 1, u"text -5"_s) << nothing << 12 << u"12"_s << 1 << true;
        // The number held is 12 but the field was already empty, so a refusal restores the last
        // accepted text, not the number: the field ends empty and not as 12.
        row("letters refused, back to the emptied field", {u"12"_s, QString()}, 1, u"text abc"_s)
            << nothing << 12 << QString() << 1 << true;
        row("click on 0 empties the field", {}, none, u"click field"_s)
            << QStringList{u"own 0"_s} << 0 << QString() << own << false;
        row("click on a number changes nothing", {u"12"_s}, 1, u"click field"_s)
            << nothing << 12 << u"12"_s << 1 << false;
        row("another item clicked", {}, 1, u"click 3"_s) << QStringList{u"chosen 3"_s} << 0 << u"0"_s << 3 << false;
        row("the chosen item clicked again", {}, 1, u"click 1"_s) << nothing << 0 << u"0"_s << 1 << false;
        row("Getal: clicked takes the number held", {u"12"_s}, 1, u"click 5"_s)
            << QStringList{u"chosen 5"_s} << 12 << u"12"_s << own << false;
        row("an item set by the program", {}, 1, u"set 2"_s) << QStringList{u"chosen 2"_s} << 0 << u"0"_s << 2 << false;
        row("an item set by the program again", {}, 1, u"set 1"_s) << nothing << 0 << u"0"_s << 1 << false;
        // Here the choice comes from the reading, so the item moves to 3 without a report; a
        // report would send the reading its own choice back.
        row("the reading's choice shown", {}, 1, u"show 3"_s) << nothing << 0 << u"0"_s << 3 << false;
        // By a key the field is emptied as by a click, but the choice alone is reported.
        row("down arrow onto Getal:", {}, none, u"key down"_s)
            << QStringList{u"chosen 5"_s} << 0 << QString() << own << false;
        // The chosen item does not change, so there is no choice to report; the report is the
        // number 0, as for a click on the field.
        row("Space on Getal: chosen already", {}, own, u"key space"_s)
            << QStringList{u"own 0"_s} << 0 << QString() << own << false;
    }

    void userActionsAndWhatTheWindowHears()
    {
        QFETCH(QStringList, before);
        QFETCH(int, chosenBefore);
        QFETCH(QString, action);
        QFETCH(QStringList, heard);
        QFETCH(int, ownNumber);
        QFETCH(QString, fieldText);
        QFETCH(int, chosen);
        QFETCH(bool, refused);

        QWidget window;
        model::Reading reading;
        auto* tabBefore = new QPushButton(&window);
        auto* tabAfter = new QPushButton(&window);
        QStringList messages;
        auto* choice = new ui::BlossomChoice(&window, reading, tabBefore, tabAfter,
                                             [&messages](const QString& text) { messages << text; });
        connect(choice, &ui::BlossomChoice::itemChosen, &reading,
                [&reading](BlossomRule rule) { reading.chooseBlossom(rule, Clock); });
        connect(choice, &ui::BlossomChoice::ownNumberEntered, &reading, &model::Reading::enterOwnNumber);
        // Reports go into the reading, and its changes come back to the controls here. This way
        // back is how an entered number moves the choice to "Getal:" and renews the title.
        connect(&reading, &model::Reading::changed, choice, [choice] {
            choice->showRule();
            choice->showBlossomNumber();
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Entered one by one through the field, so that it also builds up the last accepted text a
        // refusal goes back to. Entering a number chooses "Getal:", which is why the starting
        // choice is set only after this loop.
        for (const QString& text : before)
            choice->ownNumberEdit()->setText(text);
        reading.chooseBlossom(static_cast<BlossomRule>(chosenBefore), Clock);
        const QList<QRadioButton*> items = choice->group()->findChildren<QRadioButton*>();

        QStringList log;
        // The log is connected after the setup, so the earlier texts leave no entries in it. It
        // also comes after the reading's own connections, and Qt calls slots in the order they
        // were connected.
        connect(choice, &ui::BlossomChoice::itemChosen, this,
                [&](BlossomRule rule) { log << QStringLiteral("chosen %1").arg(static_cast<int>(rule)); });
        connect(choice, &ui::BlossomChoice::ownNumberEntered, this,
                [&](int number) { log << QStringLiteral("own %1").arg(number); });
        const QString verb = action.section(u' ', 0, 0);
        // Takes everything after the first space, so "text -5" gives "-5" and "text " gives an
        // empty text.
        const QString what = action.section(u' ', 1);
        // Must be tested before the plain click: "field" turned into a number gives 0, and item 0
        // would be clicked instead.
        if (action == u"click field") {
            QTest::mouseClick(choice->ownNumberEdit(), Qt::LeftButton);
        } else if (verb == u"click") {
            // A radio button takes clicks on its indicator and caption, not on blank space beyond
            // them; a point near the left edge hits even when the item is much wider than its
            // caption.
            QTest::mouseClick(items.at(what.toInt()), Qt::LeftButton, {}, QPoint(6, items.at(what.toInt())->height() / 2));
        } else if (verb == u"set") {
            items.at(what.toInt())->setChecked(true);
        } else if (verb == u"show") {
            reading.chooseBlossom(static_cast<BlossomRule>(what.toInt()), Clock);
        } else if (verb == u"key") {
            choice->chosenItem()->setFocus();
            QTest::keyClick(choice->chosenItem(), what == u"down" ? Qt::Key_Down : Qt::Key_Space);
            // Once the key is done, the caret goes into the field.
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(choice->ownNumberEdit()));
        } else {
            choice->ownNumberEdit()->setText(what);
        }

        QCOMPARE(log, heard);
        QCOMPARE(reading.ownNumber(), ownNumber);
        QCOMPARE(choice->ownNumberEdit()->text(), fieldText);
        QCOMPARE(items.indexOf(qobject_cast<QRadioButton*>(choice->chosenItem())), chosen);
        // The chosen item must be reachable by Tab as well as by a click, whichever way it came to
        // be chosen.
        QCOMPARE(choice->chosenItem()->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(choice->group()->title(), QStringLiteral("Bloesem Get.: %1").arg(reading.blossomNumber()));
        // A screen reader speaks the focused control's description: each control of the choice says the number.
        const QString number = u"Bloesemgetal "_s + choice->group()->title().section(u": "_s, 1) + u'.';
        for (const QRadioButton* item : items)
            QCOMPARE(item->accessibleDescription(), number);
        QCOMPARE(choice->ownNumberEdit()->accessibleDescription(),
                 number + u" Eigen getal wordt extra aan de optelling toegevoegd."_s);
        // A refusal is told exactly once and names the refused text. The list also gathers
        // messages from the setup, so the earlier texts of a row must be ones the field accepts.
        if (refused) {
            QCOMPARE(messages.size(), qsizetype(1));
            QVERIFY(messages.front().contains(what));
        } else {
            QVERIFY(messages.isEmpty());
        }
    }

    // A hint given after the choice is built, as the window's keys give "Getal:" its key
    // line, follows the number in the description, also once the number changes; the
    // names stay the captions.
    void aHintGivenLaterFollowsTheNumber()
    {
        QWidget window;
        model::Reading reading;
        auto* choice = new ui::BlossomChoice(&window, reading, new QPushButton(&window), new QPushButton(&window),
                                             [](const QString&) {});
        QRadioButton* item = choice->group()->findChildren<QRadioButton*>().at(static_cast<int>(BlossomRule::DayCard));
        item->setToolTip(u"Dagkaart\nSneltoets: Alt+V"_s);
        QCOMPARE(item->accessibleDescription(), u"Bloesemgetal 0. Dagkaart\nSneltoets: Alt+V"_s);
        reading.chooseBlossom(BlossomRule::DayCard, Clock);
        // This test makes no connection to the reading's changed signal, so the new number is
        // shown by hand.
        choice->showBlossomNumber();
        const QString number = choice->group()->title().section(u": "_s, 1);
        QCOMPARE(number, QString::number(reading.blossomNumber()));
        // If the day card gave 0 here, the description check below could pass without the text
        // ever having been renewed.
        QVERIFY(number != u"0"_s);
        QCOMPARE(item->accessibleDescription(), u"Bloesemgetal "_s + number + u". Dagkaart\nSneltoets: Alt+V"_s);
        QCOMPARE(item->accessibleName(), QString());
        QCOMPARE(item->text(), u"Velomira "_s);
        QCOMPARE(choice->group()->accessibleName(), u"Bloesemgetal"_s);
        QCOMPARE(choice->ownNumberEdit()->accessibleName(), u"Eigen getal"_s);
    }
};

QTEST_MAIN(TestBlossomChoice)
#include "tst_blossom_choice.moc"
