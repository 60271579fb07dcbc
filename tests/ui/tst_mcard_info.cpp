// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_fixture.h"

#include "ui/Analyse.h"
#include "ui/Info.h"
#include "ui/MCard.h"
#include "ui/Placement.h"
#include "ui/Theme.h"
#include "ui/Velomira36.h"
#include "ui/history/History.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

// Runs the whole program and tests its two small windows, the Magic card and the help text,
// together with the function that keeps a window on the screen. Before each test init makes a new
// fixture and builds the program from its services; cleanup destroys the program, so no window or
// position outlives a test. The tests work as a user does, by clicks, typed card numbers and keys,
// and then read labels, pictures and geometry back from the widgets. A test that looks at screen
// positions or focus has to show the main window first, and the two label helpers work only while
// a program exists.
class TestSmallWindows : public QObject {
    Q_OBJECT

private:
    // Declared before program, so that it is destroyed after the windows built from its services.
    FormFixture fx;
    std::unique_ptr<ui::Velomira36> program;

    // Looked up by object name at every call, so no pointer is kept from one test's program to the
    // next; a renamed label gives null here.
    QLabel* magicLabel() const { return program->AboutBox->findChild<QLabel*>(QStringLiteral("lblMagic")); }
    QLabel* magicIcon() const { return program->AboutBox->findChild<QLabel*>(QStringLiteral("MagicIcon")); }

private slots:
    void initTestCase() { ui::LoadFonts(); }

    void init()
    {
        // The fixture is replaced while no program exists, since cleanup has already destroyed the
        // one that used the old services.
        fx = FormFixture{};
        program = std::make_unique<ui::Velomira36>(fx.services());
    }

    void cleanup() { program.reset(); }

    void startShowsOnlyTheMainWindowWithACountedLayout()
    {
        // Before show() the label has only its placeholder and no picture, so the card name found
        // further down must come from the layout that the start counted.
        QCOMPARE(magicLabel()->text(), QStringLiteral("Kaart"));
        QVERIFY(magicIcon()->pixmap().isNull());
        program->show();
        QVERIFY(program->Form1->isVisible());
        // The other windows are built when first opened, so a start does not wait for them.
        for (const char* name : {"Verleden", "AnalyseBox", "HelpInf"})
            QVERIFY2(!program->Form1->findChild<QWidget*>(QLatin1String(name)), name);
        // These calls come after the search by name because asking for a window may build it. Even
        // then it must be a top-level window of its own and stay hidden.
        for (QWidget* w : {static_cast<QWidget*>(program->AboutBox), static_cast<QWidget*>(program->help()),
                           static_cast<QWidget*>(program->history()), static_cast<QWidget*>(program->analysis())}) {
            QVERIFY(w->isWindow());
            QVERIFY(!w->isVisible());
        }
        // Seed 1 draws 1, 13 and 33: the layout 1 13 33 11 14 10 8 24 18 6, Magic card 30.
        const int expected[10] = {1, 13, 33, 11, 14, 10, 8, 24, 18, 6};
        // Places in the layout count from 1 and the array from 0, hence p - 1.
        for (int p = 1; p <= 10; ++p)
            QCOMPARE(program->Form1->reading().layoutCards()[p], expected[p - 1]);
        // The hidden Magic card window holds the first count: its name at once, its
        // picture from when it shows.
        QCOMPARE(magicLabel()->text(), QStringLiteral("30) Lelie"));
        QVERIFY(magicIcon()->pixmap().isNull());
        program->AboutBox->showWindow();
        // The red value of the picture's first pixel gives the card number, so 30 shows that the
        // picture belongs to the name 30) Lelie.
        QCOMPARE(magicIcon()->pixmap().toImage().pixelColor(0, 0).red(), 30);
    }

    void magicCardWindowOpensOnceAndHidesOnEscape()
    {
        program->show();
        QTest::mouseClick(program->Form1->findChild<QPushButton*>(QStringLiteral("btMagicCard")), Qt::LeftButton);
        ui::TAboutBox* box = program->AboutBox;
        QVERIFY(box->isVisible());
        // At 920, 436, or as near to it as keeps the window on a smaller screen (800 wide here).
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(box->pos().y(), 436);
        // QRect::right() is the last column inside the rectangle, so right() + 1 is the screen's
        // edge. On a screen from 0 to 799 a frame 139 wide goes to 800 - 139 = 661, which is less
        // than 920.
        QCOMPARE(box->pos().x(), std::min(920, screen.right() + 1 - box->frameGeometry().width()));
        QVERIFY(screen.contains(box->frameGeometry()));
        QCOMPARE(box->size(), QSize(139, 194));
        QCOMPARE(box->windowTitle(), QStringLiteral("Magic Card"));
        // A place other than the opening one, so that the second click would show up if it put the
        // window back.
        box->move(700, 300);
        QTest::mouseClick(program->Form1->findChild<QPushButton*>(QStringLiteral("btMagicCard")), Qt::LeftButton);
        // The window is a child of Form1, so a second one built by the second click would be
        // counted here.
        QCOMPARE(program->Form1->findChildren<ui::TAboutBox*>().size(), 1);
        QCOMPARE(box->pos(), QPoint(700, 300)); // it keeps its last place
        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(!box->isVisible());
        QVERIFY(program->Form1->isVisible());
    }

    void openMagicCardWindowFollowsACardChange()
    {
        program->show();
        program->AboutBox->showWindow();
        auto* box1 = program->Form1->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        auto* box2 = program->Form1->findChild<QComboBox*>(QStringLiteral("ComboBox2"));
        auto* box3 = program->Form1->findChild<QComboBox*>(QStringLiteral("ComboBox3"));
        for (auto [box, text] : {std::pair{box1, "05"}, std::pair{box2, "12"}, std::pair{box3, "30"}}) {
            // With the old text selected the typed digits replace it; otherwise they would be
            // added to the number already there.
            box->lineEdit()->selectAll();
            QTest::keyClicks(box->lineEdit(), QLatin1String(text));
        }
        // Unlike at the start, the window is already open, so the new layout has to change both
        // name and picture without another showWindow().
        QCOMPARE(magicLabel()->text(), QStringLiteral("10) Zeisen"));
        QCOMPARE(magicIcon()->pixmap().toImage().pixelColor(0, 0).red(), 10);
        QCOMPARE(magicIcon()->size(), QSize(92, 148));
    }

    // Every deck's Magic card stands at 23, 11 in its own size, above the name.
    void magicCardPictureAtItsPlaceForEveryDeck()
    {
        program->show();
        auto* deckBox = program->Form1->findChild<QComboBox*>(QStringLiteral("ComboBox4"));
        for (int deck = 0; deck < 7; ++deck) {
            // The deck is chosen by typing its full name. The check on currentIndex() makes sure
            // that the box and catalogue::Decks use the same order, as the size is looked up by
            // that index.
            deckBox->lineEdit()->selectAll();
            QTest::keyClicks(deckBox->lineEdit(), deckBox->itemText(deck));
            QCOMPARE(deckBox->currentIndex(), deck);
            const catalogue::PictureSize size = catalogue::Decks[static_cast<size_t>(deck)].pictureSize;
            // The Magic card window is never opened in this test, so the label must take its new
            // size while hidden.
            QCOMPARE(magicIcon()->geometry(), QRect(23, 11, size.width, size.height));
            QVERIFY(program->AboutBox->rect().contains(magicIcon()->geometry()));
            // bottom() is the last row of the picture: one 148 high at y 11 ends at 11 + 148 - 1 =
            // 158, and the name may start at 159 without touching it.
            QVERIFY(magicIcon()->geometry().bottom() < magicLabel()->geometry().top());
        }
    }

    void keepOnScreenMovesTheLeastDistance_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("expected");
        const QRect screen(0, 0, 1366, 768);
        QTest::newRow("on the screen") << QRect(300, 100, 424, 561) << QRect(300, 100, 424, 561);
        // Only the direction that sticks out is corrected: y goes from -108 to 0 and x stays 17.
        QTest::newRow("above") << QRect(17, -108, 433, 464) << QRect(17, 0, 433, 464);
        // Both far edges are over: 1300 + 139 is past 1366 and 700 + 194 past 768, so the corner
        // becomes 1366 - 139 = 1227 and 768 - 194 = 574.
        QTest::newRow("below and right") << QRect(1300, 700, 139, 194) << QRect(1227, 574, 139, 194);
        QTest::newRow("left") << QRect(-50, 100, 100, 100) << QRect(0, 100, 100, 100);
        // 900 cannot fit in 768. The top edge wins, so that the title bar stays in reach, and the
        // size is left alone.
        QTest::newRow("higher than the screen") << QRect(10, 50, 100, 900) << QRect(10, 0, 100, 900);
    }
    void keepOnScreenMovesTheLeastDistance()
    {
        QFETCH(QRect, window);
        QFETCH(QRect, expected);
        QCOMPARE(ui::KeepOnScreen(window, QRect(0, 0, 1366, 768)), expected);
        // The same rows on a second screen to the right, to show that the edges are the screen's
        // own and not 0. The row "left" then starts at 1316 and must stop at 1366.
        QCOMPARE(ui::KeepOnScreen(window.translated(1366, 0), QRect(1366, 0, 1366, 768)), expected.translated(1366, 0));
    }

    // Opened from the four-card view, the help window is centred on a low main window and
    // then moved down just far enough to be wholly on the screen.
    void helpWindowStaysOnTheScreen()
    {
        program->show();
        QTest::keyClick(program->Form1, Qt::Key_Plus, Qt::KeypadModifier);
        QVERIFY(program->Form1->reading().fourCardView());
        QTest::mouseClick(program->Form1->findChild<QPushButton*>(QStringLiteral("btHelp1")), Qt::LeftButton);
        ui::THelpInf* help = program->help();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(screen.contains(help->frameGeometry()));
        // Two pixels of play for the rounding of centre points.
        QVERIFY(std::abs(help->frameGeometry().center().x() - program->Form1->frameGeometry().center().x()) <= 2);
        // Centring puts the top of the taller help window above the screen; the least move down
        // ends exactly at the screen's top.
        QCOMPARE(help->frameGeometry().top(), screen.top());
    }

    // The help text is the window's first tab stop: the keys scroll it from
    // the start, a screen reader follows its caret line by line, Ctrl+C copies
    // and Esc closes the window.
    void helpTextIsReadByKeys()
    {
        program->show();
        program->help()->showCentredOn(program->Form1);
        auto* memo = program->help()->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        QCOMPARE(memo->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(memo->accessibleName(), QStringLiteral("Helptekst"));
        // focusWidget() is null while no window of the program is active, and activation may take
        // a moment, hence the retrying comparison after it.
        QApplication::setActiveWindow(program->help());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(memo));
        QScrollBar* bar = memo->verticalScrollBar();
        QCOMPARE(bar->value(), 0);
        // Gives how far one key moved the text: above 0 towards the end, below 0 towards the
        // start.
        const auto scrolled = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            const int before = bar->value();
            QTest::keyClick(memo, key, modifiers);
            return bar->value() - before;
        };
        QVERIFY(scrolled(Qt::Key_PageDown) > 0);
        QVERIFY(scrolled(Qt::Key_PageUp) < 0);
        QVERIFY(scrolled(Qt::Key_End, Qt::ControlModifier) > 0);
        // The end, the key tables before it, in sight.
        QVERIFY(memo->textCursor().atEnd());
        // cursorRect() is in viewport coordinates, so it is compared with the viewport's rectangle
        // and not the memo's.
        QVERIFY(memo->viewport()->rect().contains(memo->cursorRect()));
        QVERIFY(scrolled(Qt::Key_Home, Qt::ControlModifier) < 0);
        // Down moves the caret first, and the text scrolls only when the caret leaves the last
        // visible line. The limit of 60 ends the loop if it never scrolls, and the check after it
        // then fails.
        for (int line = 0; line < 60 && bar->value() == 0; ++line)
            QTest::keyClick(memo, Qt::Key_Down);
        QVERIFY(bar->value() > 0);
        // A screen reader reads the line the caret is on.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(memo);
        QVERIFY(accessible && accessible->textInterface());
        int start = 0;
        int end = 0;
        // The offset is the caret's own, and start and end receive the bounds of the line found.
        const QString line = accessible->textInterface()->textAtOffset(accessible->textInterface()->cursorPosition(),
                                                                       QAccessible::LineBoundary, &start, &end);
        QVERIFY(!line.trimmed().isEmpty());
        QVERIFY(memo->toPlainText().contains(line.trimmed()));
        QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), ui::HelpText().join(QLatin1Char('\n')));
        // Tab must leave the text for the button. Escape is then pressed there, so closing is
        // tested from a widget other than the text.
        QTest::keyClick(memo, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("BitBtn1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!program->help()->isVisible());
        QVERIFY(program->Form1->isVisible());
    }

    // The heading gives this version and the date of its release, the one the AppStream metadata gives.
    void helpHeadingAgreesWithTheReleaseMetadata()
    {
        QFile metainfo(QStringLiteral(VELOMIRA_METAINFO));
        QVERIFY(metainfo.open(QIODevice::ReadOnly));
        // Takes the first release element in the file, so the newest release has to stand at the
        // top, with version directly before date.
        const QRegularExpressionMatch release =
            QRegularExpression(QStringLiteral("<release version=\"([^\"]+)\" date=\"([^\"]+)\""))
                .match(QString::fromUtf8(metainfo.readAll()));
        QVERIFY(release.hasMatch());
        // The metadata has the date as 2024-03-15 and the heading as 15.03.2024, so it is parsed
        // and written anew.
        const QDate date = QDate::fromString(release.captured(2), Qt::ISODate);
        QVERIFY(date.isValid());
        QCOMPARE(ui::HelpText().first(),
                 QStringLiteral("Velomira36  -  versie %1 voor de Linux-desktop  (%2)")
                     .arg(release.captured(1), date.toString(QStringLiteral("dd.MM.yyyy"))));
    }

    void helpWindowHoldsEverySectionAndCloses()
    {
        program->show();
        QTest::mouseClick(program->Form1->findChild<QPushButton*>(QStringLiteral("btHelp")), Qt::LeftButton);
        ui::THelpInf* help = program->help();
        QVERIFY(help->isVisible());
        QCOMPARE(help->windowTitle(), QStringLiteral("Help Info"));
        const QPoint offCentre = help->frameGeometry().center() - program->Form1->frameGeometry().center();
        QVERIFY2(std::abs(offCentre.x()) <= 2 && std::abs(offCentre.y()) <= 2, "centred on the main window");
        auto* memo = help->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        QVERIFY(memo->isReadOnly());
        const QString text = memo->toPlainText();
        QCOMPARE(text, ui::HelpText().join(QLatin1Char('\n')));
        // The headings in their order.
        qsizetype at = 0;
        // Each search starts one character past the last hit, which tests the order as well. The
        // plain "Bewaren" therefore needs a place of its own before "Bewaren / Openen:", as one
        // hit cannot serve for both.
        for (const char* heading : {" -- START -- Kies een kaart:", "Bewaren", "Bewaren / Openen:", "Geschiedenis Lijst:",
                                    "Telling:", "Methode van optellen:", "Pruimenbloesem", "Afbeelding maken:",
                                    "Sneltoetsen Hoofdvenster:", "Sneltoetsen Geschiedenislijst:", "< Bronnen: >",
                                    "-----", "History"}) {
            const qsizetype found = text.indexOf(QLatin1String(heading), at);
            QVERIFY2(found >= 0, heading);
            at = found + 1;
        }
        QTest::mouseClick(help->findChild<QPushButton*>(QStringLiteral("BitBtn1")), Qt::LeftButton);
        QVERIFY(!help->isVisible());
    }
};

QTEST_MAIN(TestSmallWindows)
#include "tst_mcard_info.moc"
