// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_fixture.h"
#include "modal_answer.h"

#include "saved/reading_rules.h"
#include "ui/CardView.h"
#include "ui/Theme.h"
#include "ui/main/CardComboBox.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <memory>

using ui::TForm1;

using Action = std::function<void()>;
// A data column of Qt Test keeps its values in a QVariant, so the type must be known to Qt's
// meta-type system before addColumn<Action> uses it. The macro specialises a Qt template and
// therefore stands at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(Action)

namespace {

// The catalogue's names are string views, which need not end in a zero byte, so the length is
// passed along. They are read as UTF-8, which keeps accented letters whole.
QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Layouts worked out once, as the draw tests hold theirs: the three chosen
// cards and the blossom number give all ten cards and the Magic card of the
// ten-card view.
struct KnownLayout {
    // The first three are the lookup key together with the blossom number. Two rows may share the
    // cards and differ in the number, as 5, 12, 30 does with 0, 7, 8 and 31.
    int a, b, c, blossom;
    // Position p of the layout is element p - 1 here, while the reading's own layoutCards() is
    // indexed from 1.
    std::array<int, 10> cards;
    // The total of the ten cards, brought back to 1 to 36: for 5, 12, 30 without a number the
    // total is 154, and 154 - 4 * 36 = 10. A total that is a multiple of 36 gives 36, not 0.
    int magic;
};
// With n as the blossom number the rows obey p4 = a+b+c+n, p5 = a+b+n, p6 = b+c+n, p7 = p4+c+n, p8
// = p5+p6+n, p9 = p6+p7+n and p10 = p8+p9+n, each brought back to 1 to 36. For 5, 12, 30 and 7: p4
// = 54 - 36 = 18, p5 = 24, p6 = 49 - 36 = 13 and p7 = 55 - 36 = 19. A test that ends in a new
// combination of cards and number needs a row of its own here before it can call verifyCounted().
const KnownLayout KnownLayouts[] = {
    {1, 1, 33, 0, {1, 1, 33, 35, 2, 34, 32, 36, 30, 30}, 18},
    {1, 3, 33, 0, {1, 3, 33, 1, 4, 36, 34, 4, 34, 2}, 8},
    {1, 5, 33, 0, {1, 5, 33, 3, 6, 2, 36, 8, 2, 10}, 34},
    {1, 9, 33, 0, {1, 9, 33, 7, 10, 6, 4, 16, 10, 26}, 14},
    {1, 12, 33, 0, {1, 12, 33, 10, 13, 9, 7, 22, 16, 2}, 17},
    {1, 13, 33, 0, {1, 13, 33, 11, 14, 10, 8, 24, 18, 6}, 30},
    {1, 13, 33, 999, {1, 13, 33, 2, 5, 1, 26, 33, 18, 6}, 30},
    {1, 20, 33, 0, {1, 20, 33, 18, 21, 17, 15, 2, 32, 34}, 13},
    {1, 24, 33, 0, {1, 24, 33, 22, 25, 21, 19, 10, 4, 14}, 29},
    {1, 30, 33, 0, {1, 30, 33, 28, 31, 27, 25, 22, 16, 2}, 35},
    {1, 36, 33, 0, {1, 36, 33, 34, 1, 33, 31, 34, 28, 26}, 5},
    {5, 12, 30, 0, {5, 12, 30, 11, 17, 6, 5, 23, 11, 34}, 10},
    {5, 12, 30, 7, {5, 12, 30, 18, 24, 13, 19, 8, 3, 18}, 6},
    {5, 12, 30, 8, {5, 12, 30, 19, 25, 14, 21, 11, 7, 26}, 26},
    {5, 12, 30, 31, {5, 12, 30, 6, 12, 1, 31, 8, 27, 30}, 18},
    {5, 13, 30, 0, {5, 13, 30, 12, 18, 7, 6, 25, 13, 2}, 23},
    {5, 13, 33, 0, {5, 13, 33, 15, 18, 10, 12, 28, 22, 14}, 26},
    {8, 13, 33, 0, {8, 13, 33, 18, 21, 10, 15, 31, 25, 20}, 14},
    {9, 18, 7, 0, {9, 18, 7, 34, 27, 25, 5, 16, 30, 10}, 1},
    {28, 21, 29, 0, {28, 21, 29, 6, 13, 14, 35, 27, 13, 4}, 10},
};

// The form marks keywords and the Isis tarot names by the colour in the label's palette, so the
// tests compare this colour with ui::Blue or with the form's normal text colour.
QColor LabelColour(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

} // namespace

// Drives the main form through its real controls and compares what the reading holds with what the
// widgets show. Qt Test runs init() and cleanup() around each test and around each data row, so no
// row sees the cards, the deck or the counters of another. Most checks end in verifyCounted(),
// which looks the layout up in KnownLayouts instead of calculating it again.
class TestVelomira : public QObject {
    Q_OBJECT

private:
    // Holds the seed, the clock, the missing pictures and the records of loads, messages and clock
    // readings. The form works with them through the services and sees later changes, so a test
    // can set fx.seed or fx.missing after the form exists.
    FormFixture fx;
    // Declared after fx, so it is destroyed first: the form never outlives the fixture its
    // services come from.
    std::unique_ptr<TForm1> form;

    template <typename T>
    T* child(const char* name) const
    {
        // Searches by object name and type together, so a control that exists with another class
        // counts as absent.
        T* w = form->findChild<T*>(QLatin1String(name));
        if (!w)
            qFatal("no control %s", name);
        // Never null, since qFatal() ends the run; callers use the result without a check.
        return w;
    }
    // Numbers 1 to 3 are the boxes of the chosen cards and 4 is the deck box. A number outside 1
    // to 4 ends up at ComboBox3.
    QComboBox* box(int n) const { return child<QComboBox>(n == 4 ? "ComboBox4" : n == 1 ? "ComboBox1" : n == 2 ? "ComboBox2" : "ComboBox3"); }
    // The Latin-1 bytes are a temporary that lives to the end of the full expression, which is
    // long enough because child() uses the name only during the call.
    QLabel* label(int p) const { return child<QLabel>(QStringLiteral("Label%1").arg(p).toLatin1().constData()); }
    ui::CardView* image(int p) const { return child<ui::CardView>(QStringLiteral("Image%1").arg(p).toLatin1().constData()); }
    // The index is the button's place among the group box's children. The tests use 0 for
    // "Toekomst", 1 for "Jaarkaart", 4 for no blossom number and 5 for "Getal:", so a changed
    // order of creation would shift them.
    QRadioButton* blossomItem(int i) const { return child<QGroupBox>("RadioGroup2")->findChildren<QRadioButton*>().at(i); }
    QLineEdit* edGetal() const { return child<QLineEdit>("edGetal"); }

    // The user types into a box, replacing what it shows.
    void type(int n, const QString& text)
    {
        // The keys go to the line edit inside the box, with its whole text selected, so the first
        // key replaces the old item. Each key is handled on its own: typing 05 first chooses card
        // 1 by the 0 and then card 5, with a count for each.
        QLineEdit* edit = box(n)->lineEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    // Numbers are padded to two digits, as the items begin: 5 is typed as 05. Choosing a card sets
    // the blossom choice back to none, so a test that needs a blossom number must choose it after
    // this call.
    void chooseCards(int a, int b, int c)
    {
        type(1, QStringLiteral("%1").arg(a, 2, 10, QLatin1Char('0')));
        type(2, QStringLiteral("%1").arg(b, 2, 10, QLatin1Char('0')));
        type(3, QStringLiteral("%1").arg(c, 2, 10, QLatin1Char('0')));
    }
    // Types the full name, and each letter is a deck choice of its own. Counters such as fx.loads
    // must therefore be cleared after this call, not before it. The blossom choice stays as it
    // was.
    void chooseDeck(int deck)
    {
        type(4, Text(catalogue::Decks[static_cast<size_t>(deck)].name));
    }
    // Checks the ten cards, the Magic card and the group box title against the row for the three
    // cards now chosen. The blossom number is passed in rather than read from the reading, so a
    // wrong number there cannot select a matching row. A failed check returns from this helper
    // only and the calling test goes on, though it is marked as failed.
    void verifyCounted(int blossom)
    {
        // Holds the positions from 1, so the index p below can be used directly.
        const auto& cards = form->reading().layoutCards();
        const auto known = std::find_if(std::begin(KnownLayouts), std::end(KnownLayouts), [&](const KnownLayout& k) {
            return k.a == cards[1] && k.b == cards[2] && k.c == cards[3] && k.blossom == blossom;
        });
        QVERIFY2(known != std::end(KnownLayouts), qPrintable(QStringLiteral("no known layout %1 %2 %3 + %4")
                                                                  .arg(cards[1]).arg(cards[2]).arg(cards[3]).arg(blossom)));
        // All ten are compared, the chosen three among them, although those already matched in the
        // search.
        for (int p = 1; p <= 10; ++p)
            QCOMPARE(cards[p], known->cards[static_cast<size_t>(p - 1)]);
        QCOMPARE(form->reading().magicNumber(), known->magic);
        QCOMPARE(child<QGroupBox>("RadioGroup2")->title(), QStringLiteral("Bloesem Get.: %1").arg(blossom));
    }

private slots:
    // Runs once, before the first form exists. The style and the fonts must be in place by then,
    // because later tests compare rectangles, colours and font families. QApplication takes
    // ownership of the style.
    void initTestCase()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        ui::LoadFonts();
    }

    // The fixture is renewed before the form is built on its services. By then cleanup() has
    // destroyed the previous form, so no living form sees the fixture replaced.
    void init()
    {
        fx = FormFixture{};
        form = std::make_unique<TForm1>(fx.services());
    }

    void cleanup() { form.reset(); }

    // Building the form must not draw cards or load a picture; that waits for show(). Until then
    // the positions hold 0, which is no card, and the deck box shows a name while no item is
    // selected.
    void beforeTheFirstShowingNothingIsDrawn()
    {
        for (int p = 1; p <= 10; ++p) {
            QCOMPARE(form->reading().layoutCards()[p], 0);
            QVERIFY(label(p)->text().isEmpty());
        }
        QCOMPARE(box(1)->currentText(), QStringLiteral("01) Ruiter"));
        QCOMPARE(box(4)->currentIndex(), -1);
        QCOMPARE(box(4)->currentText(), QStringLiteral("LeNormand kaarten"));
        QVERIFY(fx.loads.empty());
    }

    // Follows the first draw to every place that shows it: the reading, the card boxes, the
    // captions, the pictures and the Magic card. With 9, 18 and 7 the ten cards add up to 181, and
    // 181 - 5 * 36 = 1, hence "01) Ruiter" in lbmc.
    void firstShowingDrawsAndCountsACompleteLayout()
    {
        fx.seed = 77; // draws 9, 18 and 7
        form->show();
        const auto& cards = form->reading().layoutCards();
        QCOMPARE(cards[1], 9);
        QCOMPARE(cards[2], 18);
        QCOMPARE(cards[3], 7);
        verifyCounted(0);
        QVERIFY(form->reading().complete());
        QVERIFY(!form->reading().relabelAllowed()); // the start-up draw does not open relabelling
        QCOMPARE(box(4)->currentIndex(), 0);
        for (int n = 1; n <= 3; ++n)
            QCOMPARE(box(n)->currentText(), Text(catalogue::LenormandNames[cards[n]]));
        for (int p = 1; p <= 10; ++p) {
            QCOMPARE(label(p)->text(), Text(catalogue::LenormandNames[cards[p]]));
            // The fixture paints the picture's id into the red channel. The id is the deck's
            // offset plus the card, so for deck 0 it equals the card number; the highest, 6 * 36 +
            // 36 = 252, still fits one channel.
            QCOMPARE(image(p)->picture().pixelColor(0, 0).red(), cards[p]);
        }
        QCOMPARE(child<QLabel>("lbmc")->text(), QStringLiteral("MC = 01) Ruiter"));
        QVERIFY(child<QWidget>("Shape1")->isVisible());
        QVERIFY(!child<QWidget>("btVier")->isVisible());
        QVERIFY(fx.messages.empty());
    }

    // A saved mark and a blossom choice are set first, so that the test can see the button clear
    // both. The cards depend on the seed alone, so they can be written down here.
    void rndDrawsThreeDifferentCardsFromItsSeed()
    {
        form->show();
        form->reading().setAlreadySaved(true);
        QTest::mouseClick(blossomItem(1), Qt::LeftButton);
        struct Draw { std::uint64_t seed; int a, b, c; };
        for (const Draw& d : {Draw{5, 25, 2, 9}, Draw{6, 28, 21, 29}}) {
            fx.seed = d.seed;
            QTest::mouseClick(child<QPushButton>("btRnd"), Qt::LeftButton);
            QCOMPARE(form->reading().layoutCards()[1], d.a);
            QCOMPARE(form->reading().layoutCards()[2], d.b);
            QCOMPARE(form->reading().layoutCards()[3], d.c);
        }
        QVERIFY(form->reading().relabelAllowed());
        QVERIFY(!form->reading().alreadySaved());
        QVERIFY(blossomItem(4)->isChecked());
        // Counts the layout of the last draw, 28, 21 and 29; the first one, 25, 2 and 9, has no
        // row in KnownLayouts.
        verifyCounted(0);
    }

    // Every user action is one change of the reading, shown once: one count,
    // each picture it shows anew loaded once (the Magic card's among them),
    // one clock reading for the texts' date (and the blossom number).
    void eachUserActionIsOneChange_data()
    {
        // Run after the common start and before the counters are cleared, so whatever it causes is
        // not counted.
        QTest::addColumn<Action>("prepare");
        QTest::addColumn<Action>("act");
        // The pictures placed by the action: the chosen cards that change, the seven counted
        // positions and the Magic card.
        QTest::addColumn<int>("loads");
        QTest::addColumn<int>("deck");
        QTest::addColumn<int>("item"); // the blossom item chosen afterwards
        QTest::addColumn<int>("blossom");
        QTest::addColumn<bool>("saved");
        const Action nothing = [] {};
        // The keys go to the field without a click, so its "0" is not emptied first. The digit
        // alone must move the choice to "Getal:".
        const auto typeOwnNumber = [this] { QTest::keyClicks(edGetal(), QStringLiteral("7")); }; // "0" becomes "07"
        // Three chosen cards, seven counted and the Magic card.
        QTest::newRow("Rnd") << nothing << Action([this] {
            fx.seed = 6; // draws 28, 21 and 29
            QTest::mouseClick(child<QPushButton>("btRnd"), Qt::LeftButton);
        }) << 11 << 0 << 4 << 0 << false;
        QTest::newRow("reopened line of another deck")
            << nothing << Action([this] { form->ShowSavedLayout(saved::CardCode{2, {28, 21, 29}}); }) << 11 << 2 << 4
            << 0 << true;
        // A line that kept its blossom number: "Getal:" with it, in the same one change.
        QTest::newRow("reopened line with a kept number")
            << nothing << Action([this] {
                   form->ShowSavedLayout(saved::CardCode{2, {5, 12, 30}}, saved::KeptNumber{layout::BlossomRule::Future, 31});
               }) << 11 << 2 << 5 << 31 << true;
        // The chosen card, seven counted and the Magic card; the blossom choice goes back to none.
        QTest::newRow("card chosen") << nothing << Action([this] { QTest::keyClick(box(2), Qt::Key_Down); }) << 9 << 0
                                     << 4 << 0 << false;
        QTest::newRow("deck chosen") << nothing << Action([this] { type(4, QStringLiteral("T")); }) << 11 << 2 << 1
                                     << 8 << false;
        // Seven counted and the Magic card, the three chosen cards stay.
        QTest::newRow("blossom item clicked")
            << nothing << Action([this] { QTest::mouseClick(blossomItem(0), Qt::LeftButton); }) << 8 << 0 << 0 << 31
            << false;
        QTest::newRow("digit typed while Jaarkaart is chosen") << nothing << Action(typeOwnNumber) << 8 << 0 << 5 << 7
                                                               << false;
        QTest::newRow("digit typed while Getal: is chosen")
            << Action([this] { QTest::mouseClick(blossomItem(5), Qt::LeftButton); }) << Action(typeOwnNumber) << 8 << 0
            << 5 << 7 << false;
        QTest::newRow("own-number field showing 0 clicked while Jaarkaart is chosen")
            << nothing << Action([this] { QTest::mouseClick(edGetal(), Qt::LeftButton); }) << 8 << 0 << 5 << 0
            << false;
    }

    // Starts from 5, 12, 30 with "Jaarkaart", number 8, so an action that resets or changes the
    // blossom number shows a difference. Each row then states the whole result: loads, deck,
    // blossom item, number and saved mark.
    void eachUserActionIsOneChange()
    {
        QFETCH(Action, prepare);
        QFETCH(Action, act);
        QFETCH(int, loads);
        QFETCH(int, deck);
        QFETCH(int, item);
        QFETCH(int, blossom);
        QFETCH(bool, saved);
        form->show();
        chooseCards(5, 12, 30);
        QTest::mouseClick(blossomItem(1), Qt::LeftButton); // "Jaarkaart": 8
        prepare();
        std::vector<model::Reading::Changes> changes;
        // Connected only after prepare(), so the list holds the changes of act() alone.
        connect(&form->reading(), &model::Reading::changed, this, [&](model::Reading::Changes what) { changes.push_back(what); });
        fx.loads.clear();
        fx.clockReads = 0;
        act();
        // One signal, not one per card or per widget. If an action set the cards, the deck and the
        // blossom number one by one, the loads and clock readings below would grow with it.
        QCOMPARE(changes.size(), size_t(1));
        QCOMPARE(fx.loads.size(), size_t(loads));
        QCOMPARE(fx.clockReads, 1);
        QCOMPARE(form->reading().deck(), deck);
        QCOMPARE(form->reading().alreadySaved(), saved);
        QVERIFY(blossomItem(item)->isChecked());
        verifyCounted(blossom);
        // The captions must follow the deck the action ended on, so the table is taken from the
        // expected deck and not from the start.
        for (int p = 1; p <= 10; ++p)
            QCOMPARE(label(p)->text(), Text((*catalogue::Decks[static_cast<size_t>(deck)].captionTable)[form->reading().layoutCards()[p]]));
    }

    // The box always ends on a whole item. A digit that begins a card with a leading zero is
    // completed to it, so 3 gives card 3 and not one of 30 to 36; a text that begins no item
    // leaves the last accepted card, 20 here or 5 after "05x".
    void typingIntoACardBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("card");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shown");
        QTest::newRow("0 then 5") << QStringLiteral("05") << 5 << QStringLiteral("05) Boom") << true;
        QTest::newRow("0 alone") << QStringLiteral("0") << 1 << QStringLiteral("01) Ruiter") << true;
        QTest::newRow("1 then 2") << QStringLiteral("12") << 12 << QStringLiteral("12) Vogels") << true;
        QTest::newRow("3 alone, without its zero") << QStringLiteral("3") << 3 << QStringLiteral("03) Schip") << true;
        QTest::newRow("5 alone, without its zero") << QStringLiteral("5") << 5 << QStringLiteral("05) Boom") << true;
        QTest::newRow("9 alone, without its zero") << QStringLiteral("9") << 9 << QStringLiteral("09) Ruiker") << true;
        QTest::newRow("3 then 6") << QStringLiteral("36") << 36 << QStringLiteral("36) Kruis") << true;
        QTest::newRow("two zeros") << QStringLiteral("005") << 5 << QStringLiteral("05) Boom") << true;
        QTest::newRow("begins no item") << QStringLiteral("x") << 20 << QStringLiteral("20) Tuin") << false;
        QTest::newRow("good then bad") << QStringLiteral("05x") << 5 << QStringLiteral("05) Boom") << true;
        QTest::newRow("name, small letters") << QStringLiteral("hart") << 24 << QStringLiteral("24) Hart") << true;
        QTest::newRow("name, capital") << QStringLiteral("Hart") << 24 << QStringLiteral("24) Hart") << true;
        QTest::newRow("name, capitals") << QStringLiteral("VOG") << 12 << QStringLiteral("12) Vogels") << true;
        QTest::newRow("name begun") << QStringLiteral("bo") << 5 << QStringLiteral("05) Boom") << true;
        QTest::newRow("name that is no card") << QStringLiteral("qq") << 20 << QStringLiteral("20) Tuin") << false;
        QTest::newRow("whole item") << QStringLiteral("24) h") << 24 << QStringLiteral("24) Hart") << true;
    }

    void typingIntoACardBox()
    {
        QFETCH(QString, typed);
        QFETCH(int, card);
        QFETCH(QString, text);
        QFETCH(bool, shown);
        form->show();
        // Gives the box a known card to fall back on; the rows with rejected text expect it to
        // return.
        type(2, QStringLiteral("20"));
        QCOMPARE(form->reading().layoutCards()[2], 20);
        // Marked as saved, and the loads cleared, only after the start card is in, because typing
        // that card touches both.
        form->reading().setAlreadySaved(true);
        fx.loads.clear();
        type(2, typed);
        QCOMPARE(box(2)->currentIndex(), card - 1);
        QCOMPARE(box(2)->currentText(), text);
        QCOMPARE(form->reading().layoutCards()[2], card);
        QCOMPARE(label(2)->text(), text);
        QCOMPARE(image(2)->picture().pixelColor(0, 0).red(), card);
        QCOMPARE(!fx.loads.empty(), shown); // a rejected text shows nothing anew
        QVERIFY(!form->reading().alreadySaved());    // ... but still clears the saved mark
        QCOMPARE(box(2)->count(), 36); // typed text never becomes an item
        verifyCounted(0);
    }

    // What a reader types finds a card in a box of names with accents and capitals.
    void typedTextFindsItsItem_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("item");
        QTest::newRow("accent not typed") << QStringLiteral("maat") << 1;
        QTest::newRow("accent typed") << QStringLiteral("Ma\u00e4") << 1;
        QTest::newRow("capital with an accent, small letter typed") << QStringLiteral("eik") << 2;
        QTest::newRow("number without its zero") << QStringLiteral("1") << 0;
        QTest::newRow("two-digit number") << QStringLiteral("11") << 1;
        QTest::newRow("an item without a number") << QStringLiteral("kipp") << 3;
        QTest::newRow("nothing") << QStringLiteral("z") << -1;
    }
    // Tests the box on its own, without the form, with items that differ in case and accents. The
    // search ignores both and also finds the text after the number, so "eik" reaches the item
    // whose name starts with a capital and a diaeresis. Without a match nothing is selected, and
    // the index is -1.
    void typedTextFindsItsItem()
    {
        QFETCH(QString, typed);
        QFETCH(int, item);
        ui::CardComboBox box;
        box.replaceItems({QStringLiteral("01) Ruiter"), QStringLiteral("11) Ma\u00e4t"), QStringLiteral("12) \u00cbik"),
                          QStringLiteral("Kipperkaarten")});
        box.show();
        box.lineEdit()->setFocus();
        // Typed as an input method commits it: the text may hold any letter.
        for (QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, box.lineEdit(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCOMPARE(box.currentIndex(), item);
        if (item >= 0)
            QCOMPARE(box.currentText(), box.itemText(item));
    }

    // Backspace takes away the completed rest first, then one typed letter at a time.
    void backspaceAfterTyping_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("afterOne");
        QTest::addColumn<QString>("afterTwo");
        QTest::newRow("number without its zero") << QStringLiteral("5") << QStringLiteral("05") << QStringLiteral("0");
        QTest::newRow("name") << QStringLiteral("har") << QStringLiteral("24) Har") << QStringLiteral("24) Ha");
    }
    // After a key the box shows the whole item with the part that was not typed selected. For 5
    // that is "05) Boom" with ") Boom" selected: the first Backspace removes the selection and
    // leaves "05", the second removes the 5. The text must not be completed again on Backspace, or
    // deleting would never get further.
    void backspaceAfterTyping()
    {
        QFETCH(QString, typed);
        QFETCH(QString, afterOne);
        QFETCH(QString, afterTwo);
        form->show();
        type(2, typed);
        QTest::keyClick(box(2)->lineEdit(), Qt::Key_Backspace);
        QCOMPARE(box(2)->lineEdit()->text(), afterOne);
        QTest::keyClick(box(2)->lineEdit(), Qt::Key_Backspace);
        QCOMPARE(box(2)->lineEdit()->text(), afterTwo);
    }

    // A step with the arrow key has to run the same path as typing: the reading, the caption and
    // the counted cards all follow from 7 to 8.
    void arrowKeyStepsThroughTheCards()
    {
        form->show();
        type(1, QStringLiteral("07"));
        QTest::keyClick(box(1), Qt::Key_Down);
        QCOMPARE(form->reading().layoutCards()[1], 8);
        QCOMPARE(label(1)->text(), QStringLiteral("08) Lijkkist"));
        verifyCounted(0);
    }

    void typingIntoTheDeckBox_data()
    {
        QTest::addColumn<int>("startDeck");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("deck");
        QTest::addColumn<int>("cursor");
        QTest::newRow("T") << 0 << QStringLiteral("T") << 2 << int(Qt::WhatsThisCursor);
        QTest::newRow("k, any case") << 0 << QStringLiteral("k") << 3 << int(Qt::ArrowCursor);
        QTest::newRow("My") << 0 << QStringLiteral("My") << 1 << int(Qt::WhatsThisCursor);
        QTest::newRow("begins no deck") << 4 << QStringLiteral("q") << 4 << int(Qt::ArrowCursor);
        // The restored deck keeps the cursor of "no deck" until the next switch.
        QTest::newRow("restored hint deck") << 1 << QStringLiteral("q") << 1 << int(Qt::ArrowCursor);
    }

    // A deck is found by the start of its name, in any case. Decks 1 and 2 have a hint table, and
    // choosing one gives the pictures the question-mark cursor; the others have the arrow.
    void typingIntoTheDeckBox()
    {
        QFETCH(int, startDeck);
        QFETCH(QString, typed);
        QFETCH(int, deck);
        QFETCH(int, cursor);
        form->show();
        chooseCards(5, 12, 30);
        chooseDeck(startDeck);
        form->reading().setAlreadySaved(true);
        fx.loads.clear();
        type(4, typed);
        QCOMPARE(box(4)->currentIndex(), deck);
        QCOMPARE(box(4)->currentText(), Text(catalogue::Decks[static_cast<size_t>(deck)].name));
        // Decks lie 36 ids apart, so the offset is 0 for deck 0 and 72 for deck 2, and position 3
        // with card 30 then shows picture 102.
        QCOMPARE(form->reading().deckOffset(), deck * 36);
        QCOMPARE(int(image(1)->cursor().shape()), cursor);
        QVERIFY(!form->reading().alreadySaved());
        // Every keystroke is one deck choice, a name or none: the three chosen cards, seven counted, the Magic card.
        QCOMPARE(fx.loads.size(), size_t(11 * typed.size()));
        QCOMPARE(image(3)->picture().pixelColor(0, 0).red(), deck * 36 + 30);
    }

    // setCurrentIndex() changes only what the box shows. The reading, the pictures and the saved
    // mark stay as they are, so the form can update its boxes from the reading without starting a
    // new count.
    void comboSelectionByTheProgramRunsNoHandler()
    {
        form->show();
        chooseCards(5, 12, 30);
        const layout::PositionValues before = form->reading().layoutCards();
        form->reading().setAlreadySaved(true);
        fx.loads.clear();
        box(1)->setCurrentIndex(20);
        box(4)->setCurrentIndex(3);
        QVERIFY(fx.loads.empty());
        QCOMPARE(form->reading().layoutCards(), before);
        QCOMPARE(form->reading().deckOffset(), 0);
        QVERIFY(form->reading().alreadySaved());
        QCOMPARE(label(1)->text(), QStringLiteral("05) Boom"));
    }

    // Unlike the boxes, a radio item selected by code does run its choice, but only when its
    // checked state changes. Selecting it a second time reads no clock: the number stays 8
    // although the date has moved to the next year.
    void radioItemSetByTheProgramRunsItsClickOnlyOnARealChange()
    {
        form->show();
        chooseCards(5, 12, 30);
        form->reading().setRelabelAllowed(false);
        blossomItem(1)->setChecked(true); // "Jaarkaart": year number 8 in 2024
        QCOMPARE(form->reading().blossomNumber(), 8);
        QVERIFY(form->reading().relabelAllowed());
        verifyCounted(8);
        fx.now = QDateTime(QDate(2025, 1, 1), QTime(0, 0)); // would give 9
        fx.loads.clear();
        blossomItem(1)->setChecked(true);
        QVERIFY(fx.loads.empty());
        QCOMPARE(form->reading().blossomNumber(), 8);
    }

    // setChecked() on the Isis box relabels the cards just as a click does, in both directions,
    // and the blue colour goes with the tarot names.
    void checkBoxSetByTheProgramRunsItsClick()
    {
        form->show();
        chooseCards(1, 2, 3);
        chooseDeck(2);
        auto* isis = child<QCheckBox>("cbIsis");
        isis->setChecked(true);
        QCOMPARE(label(1)->text(), Text(catalogue::IsisTarotNames[1]));
        QCOMPARE(LabelColour(label(10)), ui::Blue);
        isis->setChecked(false);
        QCOMPARE(label(1)->text(), QStringLiteral("01) Mercurius"));
        QCOMPARE(LabelColour(label(1)), form->palette().color(QPalette::WindowText));
    }

    // A blossom number belongs to the cards it was chosen with, so another card drops it. With 31
    // position 4 is 5 + 12 + 30 + 31 = 78, less 72 = 6; after the change to 13 the layout is
    // counted with 0.
    void cardChoiceReturnsTheBlossomChoiceToNone()
    {
        form->show();
        chooseCards(5, 12, 30);
        QTest::mouseClick(blossomItem(0), Qt::LeftButton); // "Toekomst" at 15 March 2024 14:45 gives 31
        QCOMPARE(form->reading().blossomNumber(), 31);
        QCOMPARE(form->reading().layoutCards()[4], 6);
        verifyCounted(31);
        type(2, QStringLiteral("13"));
        QVERIFY(blossomItem(4)->isChecked());
        QCOMPARE(form->reading().blossomNumber(), 0);
        verifyCounted(0);
    }

    // The date parts must come from one reading of the clock, or a computation around midnight
    // could mix two days. For 15 March 2024 the sum is the year number 8 (2 + 0 + 2 + 4), the
    // month 3 and the day 15, so 26.
    void clockIsReadOncePerComputation()
    {
        form->show();
        fx.clockReads = 0;
        QTest::mouseClick(blossomItem(3), Qt::LeftButton);
        QCOMPARE(fx.clockReads, 1);
        QCOMPARE(form->reading().blossomNumber(), 8 + 3 + 15);
    }

    // Switching the deck changes names, hints and pictures but no card, and unlike a card choice
    // it keeps "Jaarkaart". The loaded ids must lie in 73 to 108, the range of deck 2, which shows
    // that no picture of another deck was loaded on the way.
    void deckSwitchKeepsTheCardsAndTheBlossomChoice()
    {
        form->show();
        chooseCards(5, 12, 30);
        QTest::mouseClick(blossomItem(1), Qt::LeftButton);
        fx.loads.clear();
        chooseDeck(2);
        QCOMPARE(box(1)->currentText(), QStringLiteral("05) Ogen"));
        QCOMPARE(form->reading().layoutCards()[1], 5);
        QCOMPARE(form->reading().layoutCards()[2], 12);
        QCOMPARE(form->reading().layoutCards()[3], 30);
        QVERIFY(blossomItem(1)->isChecked());
        QCOMPARE(form->reading().blossomNumber(), 8);
        verifyCounted(8);
        for (int id : fx.loads)
            QVERIFY2(id > 72 && id <= 108, qPrintable(QString::number(id)));
        QCOMPARE(image(1)->toolTip(), QStringLiteral("De Hogepriester"));
        QVERIFY(child<QWidget>("cbIsis")->isVisible());
        QVERIFY(!child<QCheckBox>("cbIsis")->isChecked());
        QVERIFY(child<QWidget>("Panel1")->isVisible());
        QCOMPARE(child<QLabel>("lbmc")->text(), QStringLiteral("MC = ") + Text(catalogue::IsisNames[26]));
    }

    void magicCardFollowsTheLayout_data()
    {
        QTest::addColumn<int>("deck");
        QTest::addColumn<QString>("caption");
        QTest::newRow("LeNormand") << 0 << QStringLiteral("MC = 10) Zeisen");
        QTest::newRow("mystic names the hint") << 1 << QStringLiteral("MC = ") + Text(catalogue::MysticHints[10]);
        QTest::newRow("Petit") << 6 << QStringLiteral("MC = ") + Text(catalogue::PetitNames[10]);
    }

    // The Magic card must be the same in three places: the reading, the label and the signal to
    // its own window. For 5, 12, 30 it is 10, and its picture has the deck's offset added, so deck
    // 6 gives 226.
    void magicCardFollowsTheLayout()
    {
        QFETCH(int, deck);
        QFETCH(QString, caption);
        form->show();
        chooseCards(5, 12, 30);
        if (deck != 0)
            chooseDeck(deck);
        QString signalled;
        QImage picture;
        // The signal carries a function that supplies the picture, not the picture itself, and it
        // may be empty; hence the test before the call. Typing 30 below gives a signal for each
        // key, and the last one counts.
        connect(form.get(), &TForm1::magicCardChanged, this,
                [&](const ui::CardView::PictureSource& p, const QString& name) {
                    picture = p ? p() : QImage();
                    signalled = name;
                });
        type(3, QStringLiteral("30")); // the same card again: a full count
        QCOMPARE(form->reading().magicNumber(), 10);
        QCOMPARE(child<QLabel>("lbmc")->text(), caption);
        QCOMPARE(QStringLiteral("MC = ") + signalled, caption);
        QCOMPARE(picture.pixelColor(0, 0).red(), deck * 36 + 10);
    }

    void captionsAndHintsFollowTheDeck_data()
    {
        QTest::addColumn<int>("deck");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::newRow("LeNormand") << 0 << QStringLiteral("05) Boom") << QString();
        QTest::newRow("Mystiek") << 1 << Text(catalogue::MysticHints[5]) << QStringLiteral("05) Boom");
        QTest::newRow("ISIS") << 2 << QStringLiteral("05) Ogen") << QStringLiteral("De Hogepriester");
        QTest::newRow("Kipper") << 3 << QStringLiteral("05) Goede Man") << QString();
        QTest::newRow("Zigeuner") << 4 << Text(catalogue::ZigeunerNames[5]) << QString();
        QTest::newRow("Lorelei") << 5 << Text(catalogue::LoreleiNames[5]) << QString();
        QTest::newRow("Petit") << 6 << Text(catalogue::PetitNames[5]) << QString();
    }

    // The deck chooses both the caption table and the hint table. A deck without a hint table must
    // clear the tooltip, or the hints of the deck before would stay on the pictures. Deck 1 shows
    // its hint texts as captions and the card names as tooltips.
    void captionsAndHintsFollowTheDeck()
    {
        QFETCH(int, deck);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        form->show();
        chooseCards(5, 1, 36); // position 6 is 1 + 36 = card 1, position 5 is 5 + 1 = 6
        chooseDeck(deck);
        QCOMPARE(label(1)->text(), caption);
        QCOMPARE(image(1)->toolTip(), hint);
        const catalogue::Deck& d = catalogue::Decks[static_cast<size_t>(deck)];
        for (int p = 4; p <= 10; ++p) {
            const int card = form->reading().layoutCards()[p];
            QCOMPARE(label(p)->text(), Text((*d.captionTable)[card]));
            QCOMPARE(image(p)->toolTip(), d.hintTable ? Text((*d.hintTable)[card]) : QString());
        }
    }

    void keywordButtonsShowOnlyWhereTheyServe_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("visible");
        QTest::newRow("0 to 2 keeps them") << 0 << 2 << true;
        QTest::newRow("3 to 2 keeps them hidden") << 3 << 2 << false;
        QTest::newRow("0 to 1 hides") << 0 << 1 << false;
        QTest::newRow("0 to 6 hides") << 0 << 6 << false;
        QTest::newRow("5 to 0 shows") << 5 << 0 << true;
    }

    // Switching to deck 2 leaves the keyword buttons as they were, so their state depends on where
    // the user came from: visible from deck 0, hidden from deck 3. The Isis box and its panel
    // depend on the new deck alone.
    void keywordButtonsShowOnlyWhereTheyServe()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, visible);
        form->show();
        chooseDeck(from);
        chooseDeck(to);
        QCOMPARE(child<QWidget>("btTrefwoord")->isVisible(), visible);
        QCOMPARE(child<QWidget>("btReset")->isVisible(), visible);
        QCOMPARE(child<QWidget>("cbIsis")->isVisible(), to == 2);
        QCOMPARE(child<QWidget>("Panel1")->isVisible(), to == 2);
    }

    // Relabelling is off while keywords are shown. Typing a digit under an item already selected
    // counts again without turning it on, so the chosen three keep their keywords, the seven
    // counted cards get names, and all stay blue.
    void keywordModeSurvivesACountNoChoiceStarted()
    {
        form->show();
        chooseCards(7, 7, 20);
        QTest::mouseClick(blossomItem(5), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>("btTrefwoord"), Qt::LeftButton);
        QVERIFY(!form->reading().relabelAllowed());
        QStringList keywords;
        for (int p = 1; p <= 10; ++p) {
            const int card = form->reading().layoutCards()[p];
            QStringList allowed;
            for (int k = 1; k <= catalogue::KeywordCount; ++k)
                allowed << Text(catalogue::CardKeywords.at(card, k));
            // The keyword is one of several for the card, so the test checks that it belongs to
            // the card rather than expecting a fixed one.
            QVERIFY2(allowed.contains(label(p)->text()), qPrintable(label(p)->text()));
            QCOMPARE(LabelColour(label(p)), ui::Blue);
            keywords << label(p)->text();
        }
        QTest::keyClicks(edGetal(), QStringLiteral("7")); // "Getal:" is selected already
        QCOMPARE(form->reading().blossomNumber(), 7);
        for (int p = 1; p <= 3; ++p)
            QCOMPARE(label(p)->text(), keywords[p - 1]);
        for (int p = 4; p <= 10; ++p)
            QCOMPARE(label(p)->text(), Text(catalogue::LenormandNames[form->reading().layoutCards()[p]]));
        for (int p = 1; p <= 10; ++p)
            QCOMPARE(LabelColour(label(p)), ui::Blue);
        // Another blossom item opens relabelling: names in the normal colour everywhere.
        QTest::mouseClick(blossomItem(1), Qt::LeftButton);
        for (int p = 1; p <= 10; ++p) {
            QCOMPARE(label(p)->text(), Text(catalogue::LenormandNames[form->reading().layoutCards()[p]]));
            QCOMPARE(LabelColour(label(p)), form->palette().color(QPalette::WindowText));
        }
    }

    // The reset brings back names and the normal colour but leaves relabelling off; only the
    // display has changed, not the layout.
    void namesResetEndsKeywordMode()
    {
        form->show();
        chooseCards(1, 2, 3);
        QTest::mouseClick(child<QPushButton>("btTrefwoord"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>("btReset"), Qt::LeftButton);
        QVERIFY(!form->reading().relabelAllowed());
        for (int p = 1; p <= 10; ++p) {
            QCOMPARE(label(p)->text(), Text(catalogue::LenormandNames[form->reading().layoutCards()[p]]));
            QCOMPARE(LabelColour(label(p)), form->palette().color(QPalette::WindowText));
        }
    }

    // The keyword table is for deck 0 only. The refusal gives exactly one message and leaves the
    // captions of the current deck as they were.
    void keywordsOnAnotherDeckAreRefused()
    {
        form->show();
        chooseCards(1, 2, 3);
        chooseDeck(2); // the button stays visible after a switch from deck 0
        fx.messages.clear();
        QTest::mouseClick(child<QPushButton>("btTrefwoord"), Qt::LeftButton);
        QCOMPARE(fx.messages, std::vector<QString>{QStringLiteral("Alleen voor Lenormand kaartjes")});
        QCOMPARE(label(1)->text(), QStringLiteral("01) Mercurius"));
    }

    // A new count writes the captions from the deck's own table, so the Isis box must be unchecked
    // with it; otherwise it would claim tarot names that are no longer shown.
    void isisToggleIsResetByACount()
    {
        form->show();
        chooseCards(1, 2, 3);
        chooseDeck(2);
        QTest::mouseClick(child<QCheckBox>("cbIsis"), Qt::LeftButton);
        QVERIFY(child<QCheckBox>("cbIsis")->isChecked());
        QCOMPARE(label(1)->text(), Text(catalogue::IsisTarotNames[1]));
        type(1, QStringLiteral("04"));
        QVERIFY(!child<QCheckBox>("cbIsis")->isChecked());
        for (int p = 1; p <= 10; ++p) {
            QCOMPARE(label(p)->text(), Text(catalogue::IsisNames[form->reading().layoutCards()[p]]));
            QCOMPARE(LabelColour(label(p)), form->palette().color(QPalette::WindowText));
        }
    }

    // The text of the field and the number in the reading are kept apart. An emptied field leaves
    // the last number in force, and the field takes three characters at most, so of 0079x- only
    // 007 remains, which is still 7.
    void ownNumberIsTypedAndKept()
    {
        form->show();
        chooseCards(5, 12, 30);
        QTest::mouseClick(edGetal(), Qt::LeftButton); // shows "0": emptied, "Getal:" with 0
        QVERIFY(edGetal()->text().isEmpty());
        QVERIFY(blossomItem(5)->isChecked());
        QCOMPARE(form->reading().blossomNumber(), 0);
        QTest::mouseClick(blossomItem(0), Qt::LeftButton);
        QTest::keyClicks(edGetal(), QStringLiteral("7"));
        QVERIFY(blossomItem(5)->isChecked());
        QCOMPARE(form->reading().blossomNumber(), 7);
        verifyCounted(7);
        QTest::keyClick(edGetal(), Qt::Key_Backspace); // an empty field keeps the number
        QCOMPARE(form->reading().ownNumber(), 7);
        QCOMPARE(form->reading().blossomNumber(), 7);
        QTest::keyClicks(edGetal(), QStringLiteral("0079x-"));
        QCOMPARE(edGetal()->text(), QStringLiteral("007"));
        QCOMPARE(form->reading().ownNumber(), 7);
        QTest::mouseClick(edGetal(), Qt::LeftButton); // not 0: the click changes nothing
        QCOMPARE(edGetal()->text(), QStringLiteral("007"));
    }

    void pastedTextThatIsNoNumberIsRefused_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::newRow("minus sign") << QStringLiteral("-5");
        QTest::newRow("letters") << QStringLiteral("abc");
        QTest::newRow("digits and a letter") << QStringLiteral("1a");
        QTest::newRow("blank") << QStringLiteral(" 4");
    }

    // Puts 12 in the field and then goes back to "Jaarkaart", so that a refused paste can be seen
    // to change neither the own number nor the number in use. The whole text is selected before
    // pasting; without the refusal the 12 would be replaced.
    void pastedTextThatIsNoNumberIsRefused()
    {
        QFETCH(QString, pasted);
        form->show();
        chooseCards(5, 12, 30);
        edGetal()->selectAll();
        QTest::keyClicks(edGetal(), QStringLiteral("12"));
        QTest::mouseClick(blossomItem(1), Qt::LeftButton);
        const layout::PositionValues before = form->reading().layoutCards();
        fx.loads.clear();
        fx.messages.clear();
        QApplication::clipboard()->setText(pasted);
        edGetal()->selectAll();
        QTest::keyClick(edGetal(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(fx.messages.size(), size_t(1));
        QVERIFY(fx.messages.front().contains(pasted));
        QVERIFY(fx.messages.front().contains(QStringLiteral("0 tot en met 999")));
        QCOMPARE(edGetal()->text(), QStringLiteral("12"));
        QCOMPARE(form->reading().ownNumber(), 12);
        QVERIFY(blossomItem(1)->isChecked());
        QCOMPARE(form->reading().blossomNumber(), 8);
        QCOMPARE(form->reading().layoutCards(), before);
        QVERIFY(fx.loads.empty());
    }

    // The upper limit is accepted and goes straight into the count. 999 is 27 * 36 + 27, so it
    // moves the cards as 27 would. The only row with 999 has the cards 1, 13 and 33, so the test
    // also relies on the fixture's default first draw.
    void pastedNumberIsTaken()
    {
        form->show();
        QApplication::clipboard()->setText(QStringLiteral("999"));
        edGetal()->selectAll();
        QTest::keyClick(edGetal(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form->reading().blossomNumber(), 999);
        verifyCounted(999);
    }

    // As the running program does: pictures are checked at once and decoded when first needed.
    void useDeferredPictures(std::function<bool(int)> hasImage)
    {
        form.reset();
        ui::Services services = fx.services();
        services.hasImage = std::move(hasImage);
        form = std::make_unique<TForm1>(services);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // Lets pending paint events run, since a picture is decoded when it is first painted or
        // asked for.
        QCoreApplication::processEvents();
    }

    // Separates the two costs of a picture: the check that it exists, made when it is placed, and
    // the decoding, made when it is seen. Accepted ids run from 1 to 252, seven decks of 36.
    void deferredPicturesDecodeOnlyWhatIsShown()
    {
        int probes = 0;
        useDeferredPictures([&](int id) {
            ++probes;
            return id >= 1 && id <= 252;
        });
        // The first draw is one change: it checks each picture it places once, the
        // three chosen, the seven counted and the Magic card.
        QCOMPARE(probes, 11);
        for (int p = 1; p <= 10; ++p)
            QCOMPARE(image(p)->picture().pixelColor(0, 0).red(), form->reading().layoutCards()[p]);
        // Only the ten on show are decoded, each once; the Magic card waits for its window.
        QCOMPARE(fx.loads.size(), size_t(10));
    }

    // With loadsOnAnyThread set the form may decode in other threads. Whether a picture is ready
    // or still on its way, picture() must give the one for the current layout, also after a card
    // has just changed.
    void picturesDecodedBesideTheWindowShowTheLayout()
    {
        form.reset();
        ui::Services services = fx.services();
        // Shared with the loader, which may still run after a failed check returns.
        const auto decodedAside = std::make_shared<std::atomic<int>>(0);
        // Calls the static picture() instead of the fixture's own loader, which records ids in
        // fx.loads and would then do so from several threads. The counter is atomic for the same
        // reason.
        services.loadImage = [decodedAside](int id) {
            if (QThread::currentThread() != qApp->thread())
                ++*decodedAside;
            return FormFixture::picture(id);
        };
        services.hasImage = [](int id) { return id >= 1 && id <= 252; };
        services.loadsOnAnyThread = true;
        form = std::make_unique<TForm1>(services);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTRY_VERIFY(*decodedAside > 0);
        for (int p = 1; p <= 10; ++p)
            QCOMPARE(image(p)->picture().pixelColor(0, 0).red(), form->reading().layoutCards()[p]);
        type(1, QStringLiteral("20"));
        QCoreApplication::processEvents();
        for (int p = 1; p <= 10; ++p)
            QCOMPARE(image(p)->picture().pixelColor(0, 0).red(), form->reading().layoutCards()[p]);
    }

    void deferredPicturesMissingOrUndecodable_data()
    {
        QTest::addColumn<bool>("listed");
        QTest::addColumn<int>("messages");
        QTest::newRow("missing: reported at once") << false << 1;
        QTest::newRow("listed but undecodable: an empty view only") << true << 0;
    }

    // A failed existence check is reported when the picture is placed. A picture that passes the
    // check and then fails to decode leaves its view empty without a message, since that comes to
    // light only while showing it.
    void deferredPicturesMissingOrUndecodable()
    {
        QFETCH(bool, listed);
        QFETCH(int, messages);
        useDeferredPictures([&](int id) { return listed || !fx.missing.count(id); });
        fx.missing = {5};
        fx.messages.clear();
        // Of the layout 5, 20, 30 only position 1 shows card 5, and the Magic card is 6.
        type(2, QStringLiteral("20"));
        type(3, QStringLiteral("30"));
        fx.messages.clear();
        // The first key, 0, passes through card 1, and the layout of 1, 20 and 30 contains no 5
        // either. So exactly one check of card 5 fails, at the second key.
        type(1, QStringLiteral("05"));
        QVERIFY(image(1)->picture().isNull());
        QCOMPARE(int(fx.messages.size()), messages);
        QCOMPARE(label(1)->text(), QStringLiteral("05) Boom"));
        QCOMPARE(image(2)->picture().pixelColor(0, 0).red(), 20);
    }

    // Here pictures are loaded at once, so a failed load is the report itself: the number of
    // messages must equal the number of attempts for card 5. The caption and the count do not
    // depend on the picture.
    void missingPictureIsReportedOncePerLoad()
    {
        fx.missing = {5};
        form->show();
        type(1, QStringLiteral("07"));
        fx.loads.clear();
        fx.messages.clear();
        type(1, QStringLiteral("05"));
        const auto failed = std::count(fx.loads.begin(), fx.loads.end(), 5);
        QVERIFY(failed >= 1);
        QCOMPARE(fx.messages.size(), size_t(failed));
        for (const QString& m : fx.messages)
            QCOMPARE(m, QStringLiteral("Deze Kaart Bestaat Niet!"));
        QVERIFY(image(1)->picture().isNull());
        QCOMPARE(label(1)->text(), QStringLiteral("05) Boom"));
        verifyCounted(0); // the program goes on
    }

    // Uses the program's real message function, while the pictures still come from the fixture.
    // Typing does not return until each box is closed, so the answers have to be given while the
    // key is being handled.
    void missingPictureShowsAModalMessage()
    {
        form.reset();
        fx = FormFixture{};
        ui::Services services = fx.services();
        services.showMessage = ui::DefaultServices().showMessage;
        form = std::make_unique<TForm1>(services);
        form->show();
        type(1, QStringLiteral("07"));
        // Set only after card 7 has been shown once, so that one successful load comes before the
        // failures; it is taken off the count below.
        fx.missing = {7};
        QStringList seen;
        // Positions 1 and 2 show card 7: two failed loads at least.
        const int answered = AnswerModals<QMessageBox>([&] { type(2, QStringLiteral("07")); }, [&](QMessageBox* box) {
            seen << box->windowTitle() + QLatin1Char('|') + box->text();
            box->button(QMessageBox::Ok)->click();
        });
        const auto failed = std::count(fx.loads.begin(), fx.loads.end(), 7) - 1; // less the one before
        QCOMPARE(answered, int(failed));
        QVERIFY(seen.size() >= 1);
        QCOMPARE(seen.front(), QStringLiteral("Velomira36|Deze Kaart Bestaat Niet!"));
        QVERIFY(image(2)->picture().isNull());
    }

    void picturesAreCentredAndShrunk_data()
    {
        QTest::addColumn<int>("deck");
        QTest::addColumn<QRect>("shown");
        QTest::newRow("92x148 fits the height") << 0 << QRect(4, 0, 90, 144);
        QTest::newRow("102x144 fits the width") << 4 << QRect(0, 3, 98, 138);
        QTest::newRow("96x144 at its own size") << 2 << QRect(1, 0, 96, 144);
    }

    // The view is 98 by 144. A picture of 92 by 148 is too high and becomes 144 high and 92 * 144
    // / 148, rounded to 90, wide, which leaves 4 pixels at each side. The grabbed image shows that
    // the painting follows pictureRect().
    void picturesAreCentredAndShrunk()
    {
        QFETCH(int, deck);
        QFETCH(QRect, shown);
        form->show();
        chooseDeck(deck);
        QCOMPARE(image(1)->size(), QSize(98, 144));
        QCOMPARE(image(1)->pictureRect(), shown);
        const QImage grabbed = image(1)->grab().toImage();
        const QColor inside = grabbed.pixelColor(shown.center());
        QCOMPARE(inside.green(), 40); // the picture's own colour
        // A picture that fills the full width has no margin to look at; only with one is the left
        // edge checked for background.
        if (shown.left() > 0)
            QVERIFY(grabbed.pixelColor(0, 72).green() != 40);
    }

    void fitPictureRule_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("smaller stays its size") << QSize(50, 60) << QRect(24, 42, 50, 60);
        QTest::newRow("too high") << QSize(92, 148) << QRect(4, 0, 90, 144);
        QTest::newRow("too wide") << QSize(196, 100) << QRect(0, 47, 98, 50);
        QTest::newRow("exact") << QSize(98, 144) << QRect(0, 0, 98, 144);
        QTest::newRow("empty") << QSize(0, 0) << QRect();
    }

    // The rule keeps the proportions, never enlarges and centres what is left: 50 by 60 keeps its
    // size at (98 - 50) / 2 = 24 and (144 - 60) / 2 = 42, while 196 by 100 is halved to 98 by 50.
    // An empty picture gives a null rectangle, not one of size zero in the middle.
    void fitPictureRule()
    {
        QFETCH(QSize, picture);
        QFETCH(QRect, expected);
        QCOMPARE(ui::FitPicture(picture, QSize(98, 144)), expected);
    }

    void windowPlacement_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("1366x768") << QSize(1366, 768) << QPoint(450, 29);
        QTest::newRow("709 high") << QSize(1366, 709) << QPoint(0, 0);
        QTest::newRow("exactly 710 high") << QSize(800, 710) << QPoint(167, 0);
        QTest::newRow("odd sizes round down") << QSize(1921, 1081) << QPoint(727, 185);
    }

    // The expected places centre a window of 466 by 710: (1366 - 466) / 2 = 450 and (768 - 710) /
    // 2 = 29. On a screen lower than 710 both coordinates become 0, the horizontal one too, so the
    // title bar stays within reach.
    void windowPlacement()
    {
        QFETCH(QSize, screen);
        QFETCH(QPoint, place);
        QCOMPARE(ui::MainWindowPlace(screen), place);
    }

    // QFontInfo tells which font was really matched, whereas QFont would repeat the name that was
    // asked for even if no such font were loaded. The test therefore depends on LoadFonts() in
    // initTestCase().
    void windowFontsAreTheWindowsLookAlikes()
    {
        QCOMPARE(QFontInfo(ui::PixelFont(QStringLiteral("Tahoma"), 13)).family(), QStringLiteral("Tahoma"));
        QCOMPARE(QFontInfo(ui::PixelFont(QStringLiteral("Tahoma"), 12, true)).bold(), true);
        QCOMPARE(QFontInfo(ui::PixelFont(QStringLiteral("MS Sans Serif"), 11)).family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(QFontInfo(form->font()).pixelSize(), 13);
    }
};

// Supplies main() with a QApplication, which must exist before initTestCase() sets the style and
// the form creates widgets. The class with Q_OBJECT is declared in a source file, so its generated
// moc code has to be included after it.
QTEST_MAIN(TestVelomira)
#include "tst_velomira.moc"
