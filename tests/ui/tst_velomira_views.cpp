// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's views, keys, closing and clipboard copies.
#include "form_fixture.h"

#include "saved/list_store.h"
#include "ui/CardView.h"
#include "ui/MCard.h"
#include "ui/Theme.h"
#include "ui/Velomira36.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Takes the length from the view, since a string_view need not end in a zero byte. The bytes are
// read as UTF-8, and the cast turns the unsigned size into Qt's signed one.
QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The worked example of the layout: chosen cards 5, 12 and 30 count to these ten cards,
// whose Magic card is 10 (ten-card view) or 21 (six-card view).
constexpr int ExampleCards[11] = {0, 5, 12, 30, 11, 17, 6, 5, 23, 11, 34};

// What the six-card view hides and the ten-card view shows again. Images and labels 4, 7, 9 and 10
// are the same four positions that the six-card text leaves out.
const char* const SwitchedControls[] = {"Shape1", "Shape2", "btPlus", "Image4", "Image7", "Image9",
                                        "Image10", "Label4", "Label7", "Label9", "Label10"};

// Looked up after a window picture has been copied, to see that each control is back in the state
// its own rule gives it. Being listed here does not mean being visible: windowPicture works out
// which ones stay hidden.
const char* const PictureControls[] = {"Shape1",      "Shape2",  "btPlus",  "cbDriehoek", "btOpenen", "btBewaren",
                                       "bt10xTxt",    "btHelp",  "btMagicCard", "btRnd",  "Panel1",   "cbIsis",
                                       "btTrefwoord", "btReset", "RadioGroup2", "edGetal", "btBitmap", "btSluit"};

} // namespace

// Drives the real main window with keys and clicks, then reads the results from the clipboard, the
// captions, the layout and the window's state. Each test function, and each data row of it, gets a
// fresh program from init and loses it in cleanup, so no row depends on an earlier one. Most tests
// start with showForm, because keys need an active window, and then chooseExample, which puts
// known cards in the layout.
class TestVelomiraViews : public QObject {
    Q_OBJECT

private:
    // Declared before the program so that it is destroyed after it: the program is built on
    // services taken from here.
    FormFixture fx;
    std::unique_ptr<ui::Velomira36> program;
    // Points at the main window inside the program, so it is valid only between init and cleanup.
    ui::TForm1* form = nullptr;

    // Finds a control by object name and type together. A missing name or a wrong type ends the
    // whole run through qFatal, so callers use the result without a null check.
    template <typename T = QWidget>
    T* child(const QString& name) const
    {
        T* w = form->findChild<T*>(name);
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }
    // Boxes 1 to 3 choose the cards, box 4 chooses the deck.
    QComboBox* box(int n) const { return child<QComboBox>(QStringLiteral("ComboBox%1").arg(n)); }
    QPushButton* button(const char* name) const { return child<QPushButton>(QLatin1String(name)); }
    QCheckBox* driehoek() const { return child<QCheckBox>(QStringLiteral("cbDriehoek")); }
    QLabel* lbmc() const { return child<QLabel>(QStringLiteral("lbmc")); }

    // Selecting everything first lets the typed text replace the current item instead of being
    // added to it. The keys go straight to the line edit inside the box, one press and release per
    // character.
    void type(int n, const QString& text)
    {
        QLineEdit* edit = box(n)->lineEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    // Types the three chosen cards and checks that the other seven positions follow from them. A
    // failing QCOMPARE returns from this helper only: the calling test is marked as failed but
    // carries on.
    void chooseExample()
    {
        type(1, QStringLiteral("05"));
        type(2, QStringLiteral("12"));
        type(3, QStringLiteral("30"));
        // Index 0 of the table is a filler, so position p reads element p. The numbers can be
        // checked by hand: 5 + 12 = 17, 17 + 6 = 23 and 23 + 11 = 34, while 5 + 12 + 30 = 47 is
        // above 36 and appears as 4 + 7 = 11.
        for (int p = 1; p <= 10; ++p)
            QCOMPARE(form->reading().layoutCards()[p], ExampleCards[p]);
    }
    // Decks count from 0 here, so deck 1 is the second one. The whole name is typed, which picks
    // the deck by the same road as a user's keys.
    void chooseDeck(int deck) { type(4, Text(catalogue::Decks[static_cast<size_t>(deck)].name)); }
    // Waits until the window is active, because QApplication has no focus widget to send keys to
    // before that.
    void showForm()
    {
        program->show();
        QApplication::setActiveWindow(form);
        QVERIFY(QTest::qWaitForWindowActive(form));
    }
    // The key goes where a real key goes: to the control with the focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Looked up anew at every press, since an earlier key may have moved the focus. Without
        // any focus the check fails here rather than sending the key to a null widget.
        QWidget* target = QApplication::focusWidget();
        QVERIFY(target);
        QTest::keyClick(target, key, modifiers);
    }
    QString clipboardText() const { return QGuiApplication::clipboard()->text(); }

private slots:
    void initTestCase()
    {
        ui::PrepareApplication(); // the style, the fonts and the accessibility of the card pictures
    }

    // Runs before every data row. The old program is already gone by then, so the fixture can be
    // replaced without pulling services from under a live window.
    void init()
    {
        fx = FormFixture{};
        // A fixed clock makes the date in the copied text predictable. Day and month below 10 show
        // that no leading zero is written: the header reads 5-3-2024.
        fx.now = QDateTime(QDate(2024, 3, 5), QTime(9, 7));
        program = std::make_unique<ui::Velomira36>(fx.services());
        form = program->Form1;
        // Text left by an earlier row could otherwise make a copy that did nothing look right.
        QGuiApplication::clipboard()->clear();
    }

    // Runs after a failed test too, so a window left open by one row never reaches the next.
    void cleanup()
    {
        program.reset();
        form = nullptr;
    }

    // The expected texts are put together from the catalogue and the example cards. The lambdas
    // ten, six and four hold the line layouts, and the entry passed to them decides how one card
    // is written, so both decks share the same layouts.
    void copiedTextFollowsViewAndDeck_data()
    {
        QTest::addColumn<int>("deck");
        QTest::addColumn<bool>("six");
        QTest::addColumn<bool>("fourButton");
        QTest::addColumn<QString>("expected");

        auto name = [](int p) { return Text(catalogue::LenormandNames[ExampleCards[p]]); };
        // An entry of the second deck is a number prefix followed by the hint for that card. The
        // Magic card line of that deck takes the hint alone, without the prefix.
        auto numbered = [](int p) {
            return Text(catalogue::NumberPrefixes[ExampleCards[p]]) + Text(catalogue::MysticHints[ExampleCards[p]]);
        };
        // Lines end in a lone carriage return, with no line feed. A comparison against "\n" or
        // "\r\n" would fail.
        const QString cr = QStringLiteral("\r");
        const QString plus = QStringLiteral(" + ");
        const QString is = QStringLiteral(" = ");
        const QString dash = QStringLiteral(" - ");
        const QString header0 = QStringLiteral("Mijn LeNormand kaarten voor 5-3-2024: ") + cr;
        const QString header1 = QStringLiteral("Mijn Mystieke LeNormand voor 5-3-2024: ") + cr;
        // Positions 1 + 2 + 3 = 4 on the first line, then 5 - 6 - 7, then 8 - 9, then 10, an empty
        // line and the Magic card.
        auto ten = [&](auto entry, const QString& magic) {
            return entry(1) + plus + entry(2) + plus + entry(3) + is + entry(4) + cr + entry(5) + dash + entry(6) + dash +
                   entry(7) + cr + entry(8) + dash + entry(9) + cr + entry(10) + cr + cr + magic + cr;
        };
        // Positions 4, 7, 9 and 10 drop out. With no fourth card there is no sum to write, so
        // dashes join the first line instead of the plus and equals signs.
        auto six = [&](auto entry, const QString& magic) {
            return entry(1) + dash + entry(2) + dash + entry(3) + cr + entry(5) + dash + entry(6) + cr + entry(8) + cr + cr +
                   magic + cr;
        };
        // Just the first line of the ten-card text, with neither the empty line nor the Magic
        // card.
        auto four = [&](auto entry) { return entry(1) + plus + entry(2) + plus + entry(3) + is + entry(4) + cr; };

        QTest::newRow("ten cards") << 0 << false << false
                                   << header0 + ten(name, QStringLiteral("MC = 10) Zeisen"));
        QTest::newRow("six cards") << 0 << true << false << header0 + six(name, QStringLiteral("MC = 21) Berg"));
        QTest::newRow("four cards") << 0 << false << true << header0 + four(name);
        QTest::newRow("ten cards, second deck numbered")
            << 1 << false << false << header1 + ten(numbered, QStringLiteral("MC = ") + Text(catalogue::MysticHints[10]));
        QTest::newRow("six cards, second deck numbered")
            << 1 << true << false << header1 + six(numbered, QStringLiteral("MC = ") + Text(catalogue::MysticHints[21]));
        QTest::newRow("four cards, second deck numbered") << 1 << false << true << header1 + four(numbered);
        // The four-card text keeps position 4 even though the six-card view hides its picture, so
        // the expected text is the same as without the six-card switch.
        QTest::newRow("four cards with six checked") << 0 << true << true << header0 + four(name);
    }

    // Order matters here: cards first, then the deck, then the views, so that the copied text has
    // to follow each later change.
    void copiedTextFollowsViewAndDeck()
    {
        QFETCH(int, deck);
        QFETCH(bool, six);
        QFETCH(bool, fourButton);
        QFETCH(QString, expected);
        showForm();
        chooseExample();
        if (deck != 0)
            chooseDeck(deck);
        if (six)
            driehoek()->click();
        if (fourButton) {
            if (six) // btPlus is hidden, but the key still switches the size
                press(Qt::Key_Plus, Qt::KeypadModifier);
            else
                button("btPlus")->click();
            QVERIFY(form->reading().fourCardView());
            // Copying must not leave the four-card view, hence the same check before and after the
            // click, and the height of the small window.
            button("btVier")->click();
            QVERIFY(form->reading().fourCardView());
            QCOMPARE(form->height(), 192);
        } else {
            button("bt10xTxt")->click();
        }
        QCOMPARE(clipboardText(), expected);
    }

    // The copied text is stored when it is built and not read from the captions at the moment of
    // copying. So a switch to keywords changes the captions at once but the clipboard text only
    // after the next build.
    void keywordsReachTheTextOnlyAtTheNextBuild()
    {
        showForm();
        chooseExample();
        button("bt10xTxt")->click();
        const QString names = clipboardText();
        button("btTrefwoord")->click();
        const QString keyword = child<QLabel>(QStringLiteral("Label1"))->text();
        // If keyword and name were equal, the comparisons below would pass whatever the program
        // did.
        QVERIFY(keyword != Text(catalogue::LenormandNames[5]));
        button("bt10xTxt")->click();
        QCOMPARE(clipboardText(), names);
        // Toggling the six-card view rebuilds the texts from the captions now shown, twice over.
        driehoek()->click();
        driehoek()->click();
        button("bt10xTxt")->click();
        // Card 1 opens the line after the header, so its keyword stands between a carriage return
        // and the first plus sign. The plus sign also shows that this is the ten-card text again,
        // since the six-card one uses dashes.
        QVERIFY(clipboardText().contains(QStringLiteral("\r") + keyword + QStringLiteral(" + ")));
        QCOMPARE(form->reading().layoutCards()[1], 5); // no count ran: a count would have put the names back
    }

    void sizeSwitch_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("button 4 K / 10K") << false;
        QTest::newRow("numpad plus") << true;
    }

    // Goes to the four-card view and back by button or by key, and expects the same sizes,
    // captions and focus each time.
    void sizeSwitch()
    {
        QFETCH(bool, byKey);
        showForm();
        chooseExample();
        QPushButton* plus = button("btPlus");
        // Buttons that show in the small window and are hidden in the full one.
        const char* const small[] = {"btHelp1", "btLst", "btBewr2", "btVier"};
        // Starts with the focus away from box 1, so the focus checks below prove that the switch
        // moved it there.
        button("bt10xTxt")->setFocus();
        // The second round catches sizes that drift: a window that grew or shrank a little on the
        // way back would miss the exact numbers next time.
        for (int round = 0; round < 2; ++round) {
            byKey ? press(Qt::Key_Plus, Qt::KeypadModifier) : plus->click();
            QVERIFY(form->reading().fourCardView());
            QCOMPARE(form->height(), 192);
            QCOMPARE(form->width(), 464);
            QCOMPARE(plus->text(), QStringLiteral("10K"));
            QCOMPARE(plus->toolTip(), QStringLiteral("10 Kaarten+\nSneltoets: Alt+4"));
            for (const char* name : small)
                QVERIFY2(child(QLatin1String(name))->isVisible(), name);
            QVERIFY(box(1)->hasFocus());

            byKey ? press(Qt::Key_Plus, Qt::KeypadModifier) : plus->click();
            QVERIFY(!form->reading().fourCardView());
            // Back to the start size exactly, with no empty band below the pictures.
            QCOMPARE(form->size(), QSize(464, 671));
            QCOMPARE(plus->text(), QStringLiteral("4 K"));
            QCOMPARE(plus->toolTip(), QStringLiteral("4 Kaarten\nSneltoets: Alt+4"));
            for (const char* name : small)
                QVERIFY2(!child(QLatin1String(name))->isVisible(), name);
            QVERIFY(box(1)->hasFocus());
        }
        // Switching the size must not draw or count cards again.
        for (int p = 1; p <= 10; ++p)
            QCOMPARE(form->reading().layoutCards()[p], ExampleCards[p]);
    }

    // The six-card switch changes the Magic card and the visible positions but leaves all ten
    // cards of the layout in place, so switching back needs no new count.
    void sixCardViewFollowsWithoutACount()
    {
        showForm();
        chooseExample();
        QCOMPARE(lbmc()->text(), QStringLiteral("MC = 10) Zeisen"));
        // The spy starts and the list of loaded pictures is cleared only after the example is
        // chosen. What they record afterwards comes from the switch alone.
        QSignalSpy magic(form, &ui::TForm1::magicCardChanged);
        fx.loads.clear();
        driehoek()->click();
        for (const char* name : SwitchedControls)
            QVERIFY2(child(QLatin1String(name))->isHidden(), name);
        QCOMPARE(lbmc()->text(), QStringLiteral("MC = 21) Berg"));
        QCOMPARE(magic.size(), 1);
        // The signal's second argument is the card's name without the "MC = " that the label puts
        // before it.
        QCOMPARE(magic.at(0).at(1).toString(), QStringLiteral("21) Berg"));
        QCOMPARE(fx.loads, std::vector<int>{21}); // only the Magic card's picture: no count
        button("bt10xTxt")->click(); // the six-card text now
        // Card 34 stands at position 10, which the six-card text leaves out.
        QVERIFY(!clipboardText().contains(Text(catalogue::LenormandNames[34])));

        driehoek()->click();
        for (const char* name : SwitchedControls)
            QVERIFY2(child(QLatin1String(name))->isVisible(), name);
        QCOMPARE(lbmc()->text(), QStringLiteral("MC = 10) Zeisen"));
        for (int p = 1; p <= 10; ++p)
            QCOMPARE(form->reading().layoutCards()[p], ExampleCards[p]);
    }

    // Six cards on or off and four cards on or off are separate states. The test walks through
    // their combinations and checks that neither switch resets the other.
    void theTwoSwitchesAreIndependent()
    {
        showForm();
        chooseExample();
        driehoek()->click();
        // The key is used because the six-card view has just hidden btPlus.
        press(Qt::Key_Plus, Qt::KeypadModifier);
        QVERIFY(form->reading().fourCardView());
        QVERIFY(driehoek()->isChecked());
        QVERIFY(button("btPlus")->isHidden());
        QVERIFY(child(QStringLiteral("Image4"))->isHidden());
        QVERIFY(child(QStringLiteral("Image3"))->isVisible());
        // The six-card switch lies outside the small window but may still change; the size stays.
        driehoek()->click();
        QVERIFY(form->reading().fourCardView());
        QCOMPARE(form->height(), 192);
        QVERIFY(button("btPlus")->isVisible());
        // The button's caption was changed while it was hidden, so it must already offer the way
        // back when it reappears.
        QCOMPARE(button("btPlus")->text(), QStringLiteral("10K"));
        driehoek()->click();
        press(Qt::Key_Plus, Qt::KeypadModifier);
        QVERIFY(!form->reading().fourCardView());
        QVERIFY(driehoek()->isChecked());
        // Leaving the four-card view returns to the six-card layout that was set meanwhile, not to
        // all ten pictures.
        QVERIFY(child(QStringLiteral("Image10"))->isHidden());
    }

    void keysReachTheWindowWhateverHasTheFocus_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("card box") << QStringLiteral("ComboBox2");
        QTest::newRow("deck box") << QStringLiteral("ComboBox4");
        QTest::newRow("own number field") << QStringLiteral("edGetal");
        QTest::newRow("button") << QStringLiteral("btTrefwoord");
        QTest::newRow("check box") << QStringLiteral("cbDriehoek");
        QTest::newRow("picture") << QStringLiteral("Image5");
    }

    // For each kind of control with the focus, Space, numpad plus and Esc must still reach the
    // window, and must not end up as text in a box or field. The texts and the check mark are
    // noted first, to compare with afterwards.
    void keysReachTheWindowWhateverHasTheFocus()
    {
        QFETCH(QString, focus);
        showForm();
        chooseExample();
        QWidget* target = child(focus);
        const QString boxText = box(2)->currentText();
        const QString deckText = box(4)->currentText();
        const QString own = child<QLineEdit>(QStringLiteral("edGetal"))->text();
        const bool checked = driehoek()->isChecked();

        // A button or a check box takes Space for itself; on any other control it shows the Magic card.
        const bool pressable = qobject_cast<QAbstractButton*>(target) != nullptr;
        target->setFocus(); // a picture takes no focus: the window keeps it where it was
        press(Qt::Key_Space);
        QCOMPARE(program->AboutBox->isVisible(), !pressable);
        QVERIFY(form->isVisible());
        // The check mark flips only when the check box itself had the focus. From false, the row
        // for cbDriehoek expects false != true, which is true; every other row compares with false
        // and so expects no change.
        QCOMPARE(driehoek()->isChecked(), checked != (focus == QLatin1String("cbDriehoek")));
        // Hidden again so that the later Space check starts from a closed window.
        program->AboutBox->hide();

        // The focus is set anew because the Space press may have moved it.
        target->setFocus();
        press(Qt::Key_Plus, Qt::KeypadModifier);
        QVERIFY(form->reading().fourCardView());
        // All of these take typed text, so a plus sign that got through to one of them would show
        // up here.
        QCOMPARE(box(2)->currentText(), boxText);
        QCOMPARE(box(4)->currentText(), deckText);
        QCOMPARE(child<QLineEdit>(QStringLiteral("edGetal"))->text(), own);
        for (int p = 1; p <= 10; ++p)
            QCOMPARE(form->reading().layoutCards()[p], ExampleCards[p]);

        // Space also shows the Magic card window in the four-card view.
        press(Qt::Key_Space);
        // This Space does not go to the row's control: changing the size has put the focus on box
        // 1. That is why the Magic card window is expected here even in the rows for a button and
        // a check box.
        QVERIFY(program->AboutBox->isVisible());
        program->AboutBox->hide();

        target->setFocus();
        press(Qt::Key_Escape);
        QVERIFY(!form->isVisible());
    }

    // Typed fast, a key comes down while a card number is still held: no release between the presses.
    void keysReachTheWindowWhileAnotherKeyIsHeld_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("key still held, then Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("key still held, then Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
        QTest::newRow("key still held, then numpad plus") << int(Qt::Key_Plus) << int(Qt::KeypadModifier);
        QTest::newRow("key still held, then right") << int(Qt::Key_Right) << int(Qt::NoModifier);
    }

    // Uses keyPress for both keys, so the second arrives with no release of the 0 before it. The
    // target is kept in a variable because Esc hides the window and the right arrow moves the
    // focus, yet the 0 must be released on the control that got it.
    void keysReachTheWindowWhileAnotherKeyIsHeld()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        showForm();
        box(1)->setFocus();
        QWidget* target = QApplication::focusWidget();
        QTest::keyPress(target, Qt::Key_0);
        QTest::keyPress(target, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
        switch (key) {
        case Qt::Key_Escape:
            QVERIFY(!form->isVisible());
            break;
        case Qt::Key_Space:
            QVERIFY(program->AboutBox->isVisible());
            break;
        case Qt::Key_Plus:
            // btVier shows only in the small window, so it proves the switch. The box must still
            // hold a whole entry starting with the typed 0, which shows the plus sign was not
            // typed into it.
            QVERIFY(button("btVier")->isVisible());
            QCOMPARE(box(1)->currentText(), QStringLiteral("01) Ruiter"));
            break;
        default:
            QVERIFY(box(2)->hasFocus());
        }
        QTest::keyRelease(target, Qt::Key_0);
    }

    // Space and Enter press whichever button, check box or radio item has the
    // focus, once, and leave the Magic card window closed.
    void spaceAndEnterPressTheFocusedControl_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        // "Bewaren" asks for a remark in a real dialog here; tst_keys and the keyboard test press it.
        const char* const controls[] = {"bt10xTxt", "btOpenen", "btTrefwoord", "btBitmap", "cbDriehoek",
                                        "btRnd",    "rbGetal",  "btSluit"};
        // Every control gets two rows, one per key.
        for (const char* control : controls) {
            QTest::newRow((QByteArray("Space on ") + control).constData()) << QString::fromLatin1(control) << int(Qt::Key_Space);
            QTest::newRow((QByteArray("Enter on ") + control).constData()) << QString::fromLatin1(control) << int(Qt::Key_Return);
        }
        // This radio item is looked up by its visible text, as the loop in the test below does
        // when no object has the given name.
        QTest::newRow("keypad Enter on -- Geen --") << QStringLiteral("-- Geen --") << int(Qt::Key_Enter);
    }
    void spaceAndEnterPressTheFocusedControl()
    {
        QFETCH(QString, control);
        QFETCH(int, key);
        showForm();
        chooseExample();
        QAbstractButton* target = form->findChild<QAbstractButton*>(control);
        // Used when the name search found nothing; the first button with that text wins.
        for (QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
            if (!target && b->text() == control)
                target = b;
        }
        QVERIFY(target);
        QSignalSpy clicked(target, &QAbstractButton::clicked);
        target->setFocus();
        // Keys go to whatever has the focus, so without this check a refused focus would test some
        // other control.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(target));
        // A real Enter on the keypad carries the keypad modifier, the main Return key does not.
        const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        press(static_cast<Qt::Key>(key), modifiers);
        // Exactly one click: the control and the window both see keys, and the press must not
        // count twice.
        QCOMPARE(clicked.count(), 1);
        QVERIFY(!program->AboutBox->isVisible());
        if (control == QLatin1String("bt10xTxt"))
            QVERIFY(clipboardText().startsWith(QStringLiteral("Mijn LeNormand kaarten voor 5-3-2024: \r")));
    }

    void arrowsRingThroughTheBoxes_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("left from box 1 to the deck box") << 1 << int(Qt::Key_Left) << 4;
        QTest::newRow("left from box 3") << 3 << int(Qt::Key_Left) << 2;
        QTest::newRow("right from box 2") << 2 << int(Qt::Key_Right) << 3;
        QTest::newRow("right from the deck box to box 1") << 4 << int(Qt::Key_Right) << 1;
    }

    // Left and right move the focus round the four boxes, with 4 next to 1 at the ends. The box
    // that is left must keep its text, so the arrow may not change its choice.
    void arrowsRingThroughTheBoxes()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        showForm();
        const QString text = box(from)->currentText();
        box(from)->setFocus();
        press(static_cast<Qt::Key>(key));
        QVERIFY(box(to)->hasFocus());
        QCOMPARE(box(from)->currentText(), text);
    }

    // Sends Esc straight to the Magic card window, unlike the other tests, which let the focus
    // decide. The main window has to stay open, though Esc would close it if it got there.
    void escapeInTheMagicCardWindowHidesOnlyIt()
    {
        showForm();
        form->setFocus();
        press(Qt::Key_Space);
        QVERIFY(program->AboutBox->isVisible());
        QTest::keyClick(program->AboutBox, Qt::Key_Escape);
        QVERIFY(!program->AboutBox->isVisible());
        QVERIFY(form->isVisible());
    }

    void clickOnTheBareBackgroundHidesTheMagicCardWindow_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("hides");
        // An empty control name stands for the window itself; the point then counts from the
        // window's corner, in the other rows from the control's own corner.
        QTest::newRow("background") << QString() << QPoint(440, 300) << true;
        QTest::newRow("background beside the buttons") << QString() << QPoint(300, 600) << true;
        QTest::newRow("picture") << QStringLiteral("Image5") << QPoint(40, 70) << false;
        QTest::newRow("caption") << QStringLiteral("Label8") << QPoint(10, 7) << false;
        QTest::newRow("Magic card label") << QStringLiteral("lbmc") << QPoint(5, 7) << false;
    }

    void clickOnTheBareBackgroundHidesTheMagicCardWindow()
    {
        QFETCH(QString, control);
        QFETCH(QPoint, at);
        QFETCH(bool, hides);
        showForm();
        program->AboutBox->showWindow();
        QWidget* target = control.isEmpty() ? static_cast<QWidget*>(form) : child(control);
        // Proves that the point is bare background. If a control were moved there, the row fails
        // here instead of giving a misleading result below.
        if (control.isEmpty())
            QVERIFY(!form->childAt(at));
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
        QCOMPARE(program->AboutBox->isVisible(), !hides);
    }

    // Digits choose a card however the box got its focus and its item.
    void typedNumbersStartANewPrefix_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("the start draw") << "";
        QTest::newRow("right arrow, then left") << "right left";
        QTest::newRow("left arrow, then right") << "left right";
        QTest::newRow("numpad plus") << "plus";
        QTest::newRow("down arrow") << "down";
        QTest::newRow("up arrow") << "up";
        QTest::newRow("a pick from the list") << "pick";
    }
    // Each row prepares box 1 in another way and then types 05. The steps are words separated by
    // spaces, and the empty row takes none because empty parts are skipped.
    void typedNumbersStartANewPrefix()
    {
        QFETCH(QString, before);
        showForm();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box(1)));
        for (const QString& step : before.split(u' ', Qt::SkipEmptyParts)) {
            if (step == QLatin1String("right"))
                press(Qt::Key_Right);
            else if (step == QLatin1String("left"))
                press(Qt::Key_Left);
            else if (step == QLatin1String("plus"))
                press(Qt::Key_Plus, Qt::KeypadModifier);
            else if (step == QLatin1String("down"))
                press(Qt::Key_Down);
            else if (step == QLatin1String("up"))
                press(Qt::Key_Up);
            else if (step == QLatin1String("pick")) {
                // Keys for an open list go to its view and not to the box. Closing may take a few
                // turns of the event loop, so the test waits for it.
                box(1)->showPopup();
                QTest::keyClick(box(1)->view(), Qt::Key_Down);
                QTest::keyClick(box(1)->view(), Qt::Key_Return);
                QTRY_VERIFY(!box(1)->view()->isVisible());
            }
        }
        // Every row must end where it began, in box 1; "right left" goes to box 2 and back.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box(1)));
        // Typed without selecting the text first, unlike the helper type, because the box itself
        // has to start a new number here.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("05"));
        // The list counts from 0 and the cards from 1, so card 5 is item 4.
        QCOMPARE(box(1)->currentIndex(), 4);
        QCOMPARE(box(1)->currentText(), QStringLiteral("05) Boom"));
        QCOMPARE(form->reading().layoutCards()[1], 5);
    }

    // The blossom group is one tab stop after the deck box, and Tab goes to its chosen item.
    void tabReachesTheChosenBlossomItem_data()
    {
        QTest::addColumn<int>("clicked"); // -1: none
        QTest::newRow("no item clicked") << -1;
        QTest::newRow("Toekomst clicked") << 0;
        QTest::newRow("Getal clicked") << 5;
        // The value 10 is item 0 plus a mark: clicked % 10 gives the item to click, and the 10
        // itself asks for a card choice after it.
        QTest::newRow("Toekomst clicked, then a card chosen") << 10;
    }
    void tabReachesTheChosenBlossomItem()
    {
        QFETCH(int, clicked);
        showForm();
        // The test relies on the items coming in the order in which the group holds them: 0 is
        // Toekomst, 4 is "-- Geen --" and 5 is Getal.
        const QList<QAbstractButton*> items = child<QGroupBox>(QStringLiteral("RadioGroup2"))->findChildren<QAbstractButton*>();
        if (clicked >= 0) {
            QAbstractButton* item = items.at(clicked % 10);
            // Clicks near the left edge at half height, where a radio item has its round mark, so
            // the hit does not depend on the length of the text.
            QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, item->height() / 2));
            QVERIFY(item->isChecked());
        }
        if (clicked == 10)
            type(1, QStringLiteral("07")); // a card choice selects "-- Geen --" again
        // Without a click, or after the card choice, the chosen item is 4; otherwise it is the one
        // clicked, so 0 gives 0 and 5 gives 5.
        const int chosen = clicked < 0 || clicked == 10 ? 4 : clicked;
        box(4)->setFocus();
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), items.at(chosen));
        // One more Tab has to leave the group altogether instead of stepping to its next item.
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(button("btOpenen")));
    }

    // The line edit inside a box is a widget with a cursor of its own, so both are checked;
    // setting only the box would leave the text area different.
    void cursorsOverTheControls()
    {
        showForm();
        for (int n = 1; n <= 3; ++n) {
            QCOMPARE(box(n)->cursor().shape(), Qt::PointingHandCursor);
            QCOMPARE(box(n)->lineEdit()->cursor().shape(), Qt::PointingHandCursor);
        }
        QCOMPARE(driehoek()->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(child(QStringLiteral("cbIsis"))->cursor().shape(), Qt::PointingHandCursor);
    }

    // Space with a box's list dropped down closes the list and shows the Magic card, as anywhere else.
    void spaceWithAListDroppedDown_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("card box") << 2;
        QTest::newRow("deck box") << 4;
    }
    void spaceWithAListDroppedDown()
    {
        QFETCH(int, n);
        showForm();
        // Remembered because Space in an open list must not choose an item on its way to the
        // window.
        const int before = box(n)->currentIndex();
        box(n)->showPopup();
        QVERIFY(box(n)->view()->isVisible());
        QTest::keyClick(box(n)->view(), Qt::Key_Space);
        QTRY_VERIFY(!box(n)->view()->isVisible());
        QVERIFY(program->AboutBox->isVisible());
        QCOMPARE(box(n)->currentIndex(), before);
    }

    // Esc with a list dropped down closes only the list.
    void escapeWithAListDroppedDown()
    {
        showForm();
        box(2)->showPopup();
        QVERIFY(box(2)->view()->isVisible());
        QTest::keyClick(box(2)->view(), Qt::Key_Escape);
        // The main window is checked after the list has gone, so an Esc that was passed on to it
        // would show.
        QTRY_VERIFY(!box(2)->view()->isVisible());
        QVERIFY(form->isVisible());
    }

    // A screen reader names each picture by its position and the caption under it.
    void picturesAreNamedByTheirCaptions()
    {
        showForm();
        chooseExample();
        // Positions 1 and 7 both hold card 5, and 4 and 9 both hold card 11, so the caption alone
        // would not tell these pictures apart.
        const QStringList expected{u"Positie 1: 05) Boom"_s,     u"Positie 2: 12) Vogels"_s,  u"Positie 3: 30) Lelie"_s,
                                   u"Positie 4: 11) Roede"_s,    u"Positie 5: 17) Ooievaar"_s, u"Positie 6: 06) Wolken"_s,
                                   u"Positie 7: 05) Boom"_s,     u"Positie 8: 23) Muizen"_s,  u"Positie 9: 11) Roede"_s,
                                   u"Positie 10: 34) Vissen"_s};
        for (int p = 1; p <= 10; ++p) {
            QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(child(QStringLiteral("Image%1").arg(p)));
            QVERIFY(picture);
            QCOMPARE(picture->role(), QAccessible::Graphic);
            QCOMPARE(picture->text(QAccessible::Name), expected[p - 1]);
        }
        button("btTrefwoord")->click(); // keywords under the pictures: the names follow
        for (int p = 1; p <= 10; ++p) {
            const QString caption = child<QLabel>(QStringLiteral("Label%1").arg(p))->text();
            // Compared with the caption as it is now, so the name must be worked out from the
            // label and not kept from the first count.
            QCOMPARE(QAccessible::queryAccessibleInterface(child(QStringLiteral("Image%1").arg(p)))->text(QAccessible::Name),
                     QStringLiteral("Positie %1: %2").arg(p).arg(caption));
        }
    }

    void closingDeletesOnlyItsOwnBackup_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("backup"); // "own": this copy saved; "other": another copy's; "none"
        QTest::newRow("Esc") << QStringLiteral("esc") << QStringLiteral("own");
        QTest::newRow("Sluit") << QStringLiteral("sluit") << QStringLiteral("own");
        QTest::newRow("close box") << QStringLiteral("close") << QStringLiteral("own");
        QTest::newRow("another copy's backup stays") << QStringLiteral("sluit") << QStringLiteral("other");
        QTest::newRow("no backup") << QStringLiteral("sluit") << QStringLiteral("none");
    }

    // Works in a temporary current directory with real files, closes the window by one of three
    // routes and compares what is left. A backup is removed if this program made it by saving, and
    // stays if it was there from another copy.
    void closingDeletesOnlyItsOwnBackup()
    {
        QFETCH(QString, route);
        QFETCH(QString, backup);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString old = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        auto write = [&](const QString& name) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x\r\n");
        };
        write(QStringLiteral("VelomiraLijst.txt"));
        // A name that merely begins like the backup's; it must survive every route, so the removal
        // has to match the whole name.
        write(QStringLiteral("VelomiraLijst.bak.old"));
        if (backup == QLatin1String("other"))
            write(QStringLiteral("VelomiraLijst.bak"));

        showForm();
        // Saving is what makes the backup this program's own. In the other rows nothing is saved,
        // so closing has nothing of its own to remove.
        if (backup == QLatin1String("own"))
            QVERIFY(form->services().listStore->save(QStringLiteral("01.jan.24 (...) [0] 01 02 03")).ok());
        // Opened so that the check below can see it close along with the main window.
        program->AboutBox->showWindow();
        if (route == QLatin1String("esc"))
            press(Qt::Key_Escape);
        else if (route == QLatin1String("sluit"))
            button("btSluit")->click();
        else
            form->close();
        QVERIFY(!form->isVisible());
        QVERIFY(!program->AboutBox->isVisible()); // the other windows go with the main window
        // Put back before the last comparisons, so that a failure in them cannot leave later tests
        // in a directory that is about to be deleted.
        QDir::setCurrent(old);
        // Already in name order, as entryList returns it. The backup sorts before both others,
        // which is why it is put in front.
        QStringList expected{QStringLiteral("VelomiraLijst.bak.old"), QStringLiteral("VelomiraLijst.txt")};
        if (backup == QLatin1String("other"))
            expected.prepend(QStringLiteral("VelomiraLijst.bak"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name), expected);
        QVERIFY(fx.messages.empty());
    }

    void windowPicture_data()
    {
        QTest::addColumn<bool>("six");
        QTest::addColumn<bool>("toggledBack");
        QTest::addColumn<QSize>("size");
        // The copied picture leaves out the 29 rows with the boxes at the top: 671 - 29 = 642. The
        // six-card picture is also 130 narrower and 130 lower, which makes it 334 by 512.
        QTest::newRow("ten cards at the design size") << false << false << QSize(464, 671 - 29);
        QTest::newRow("ten cards after the four-card view") << false << true << QSize(464, 671 - 29);
        QTest::newRow("six cards") << true << false << QSize(464 - 130, 671 - 29 - 130);
    }

    // Copies the window as a picture and checks its size, one card's place, the areas that must be
    // empty, and that the controls left out of it are back in the window afterwards.
    void windowPicture()
    {
        QFETCH(bool, six);
        QFETCH(bool, toggledBack);
        QFETCH(QSize, size);
        showForm();
        chooseExample();
        // Going to the four-card view and back first shows that the picture does not depend on a
        // window that was never resized.
        if (toggledBack) {
            button("btPlus")->click();
            button("btPlus")->click();
        }
        if (six)
            driehoek()->click();
        button("btBitmap")->click();
        const QImage picture = QGuiApplication::clipboard()->image();
        QCOMPARE(picture.size(), size);
        QCOMPARE(fx.messages, std::vector<QString>{QStringLiteral("Afbeelding is gekopieerd naar Klembord.")});

        // A card picture is there, moved up by the 29 rows of the boxes.
        auto* view = child<ui::CardView>(QStringLiteral("Image1"));
        // Goes from the card's own coordinates to the window's, then up 29 rows to the picture's.
        const QPoint centre = view->geometry().topLeft() + view->pictureRect().center() - QPoint(0, 29);
        QCOMPARE(picture.pixelColor(centre), FormFixture::picture(ExampleCards[1]).pixelColor(0, 0));
        // Where the hidden controls stand, the picture shows the bare background only.
        auto bare = [&](QRect window) {
            // For btRnd, rows 440 to 469 of the window become rows 411 to 440 of the picture.
            // Cutting to the picture's edge keeps pixelColor within range.
            const QRect r = window.translated(0, -29).intersected(picture.rect());
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (picture.pixelColor(x, y) != ui::Lilac)
                        return false;
            // An area wholly outside the picture has no pixels to differ, so it counts as a
            // failure and not as bare.
            return !r.isEmpty();
        };
        QVERIFY(bare(QRect(12, 440, 84, 30)));   // btRnd
        QVERIFY(bare(QRect(12, 517, 84, 80)));   // btOpenen, btBewaren, bt10xTxt
        // The six-card picture is 334 wide, so an area starting at column 380 would lie outside it
        // and fail for that reason alone.
        if (!six) {
            QVERIFY(bare(QRect(325, 441, 130, 135))); // the blossom choice and the own number
            QVERIFY(bare(QRect(380, 639, 84, 25)));   // btBitmap, btSluit
            QVERIFY(bare(QRect(325, 141, 30, 36)));   // the equals bars and btPlus
        }
        for (const char* name : PictureControls) {
            // The six-card view keeps the shapes and btPlus hidden, and Panel1 and cbIsis do not
            // belong to the first deck, which is in use here. All other listed controls must be
            // visible again.
            const bool hiddenByRule = (six && (QByteArray(name).startsWith("Shape") || QByteArray(name) == "btPlus")) ||
                                      QByteArray(name) == "Panel1" || QByteArray(name) == "cbIsis";
            QCOMPARE(child(QLatin1String(name))->isVisible(), !hiddenByRule);
        }
    }

    void controlsAfterThePictureFollowTheDeck_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("deck");
        QTest::addColumn<bool>("keywords");
        QTest::addColumn<bool>("isis");
        QTest::newRow("first deck") << 0 << 0 << true << false;
        QTest::newRow("third deck, coming from the first") << 0 << 2 << false << true;
        QTest::newRow("fourth deck") << 0 << 3 << false << false;
        QTest::newRow("second deck") << 3 << 1 << false << false;
    }

    // Taking a picture must restore the controls that belong to the deck in use and not simply
    // show everything. Of the four decks only the first has the keyword and reset buttons, and
    // only the third has the panel with cbIsis.
    void controlsAfterThePictureFollowTheDeck()
    {
        QFETCH(int, from);
        QFETCH(int, deck);
        QFETCH(bool, keywords);
        QFETCH(bool, isis);
        showForm();
        // The starting deck is chosen explicitly, so the row "second deck" really arrives from the
        // fourth and has to undo what that one set.
        chooseDeck(from);
        chooseDeck(deck);
        button("btBitmap")->click();
        QCOMPARE(button("btTrefwoord")->isVisible(), keywords);
        QCOMPARE(button("btReset")->isVisible(), keywords);
        QCOMPARE(child(QStringLiteral("Panel1"))->isVisible(), isis);
        QCOMPARE(child(QStringLiteral("cbIsis"))->isVisible(), isis);
    }
};

// Supplies main with a QApplication, which widgets, focus and clipboard need. The moc include
// after it is required because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestVelomiraViews)
#include "tst_velomira_views.moc"
