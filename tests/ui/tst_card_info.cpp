// SPDX-License-Identifier: GPL-3.0-or-later
// "Kaartinfo": what the program holds about a card, reached by a right-click on
// a card picture or by Ctrl+I, and stepped through by keys.
#include "form_fixture.h"

#include "catalogue/data.h"
#include "ui/CardInfo.h"
#include "ui/Velomira36.h"
#include "ui/main/CardMenu.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QtTest>

#include <memory>

// Checks the card information at three levels: the text made for a card, its window opened from a
// picture's context menu, and the same window driven by keys. The text rows call CardInfoText
// directly with a deck and a card. The other tests act on the running program and compare the
// window with the reading, whose layout tells which card lies at a position.
class TestCardInfo : public QObject {
    Q_OBJECT

private:
    // Declared before the program so that it is destroyed after it; the program runs on services
    // taken from this fixture.
    FormFixture fx;
    std::unique_ptr<ui::Velomira36> program;

    // Gives null while the form has no such window, so a test must wait for it before calling
    // shownText or asking for its card.
    ui::CardInfoWindow* window() const { return program->Form1->findChild<ui::CardInfoWindow*>(); }
    QString shownText() const { return window()->findChild<QLabel*>(QStringLiteral("lbKaartinfo"))->text(); }

private slots:
    void initTestCase() { ui::PrepareApplication(); }
    // Runs before each data row, so a deck chosen or a window opened in one row does not reach the
    // next.
    void init()
    {
        ui::Services s = fx.services();
        // Doubles the fixture's picture, so a test can tell from the size that the 2x picture was
        // used: 88 x 147 becomes 176 x 294.
        s.loadImage2x = [](int id) { return FormFixture::picture(id).scaled(FormFixture::picture(id).size() * 2); };
        program = std::make_unique<ui::Velomira36>(s);
        program->show();
        QApplication::setActiveWindow(program->Form1);
        QVERIFY(QTest::qWaitForWindowActive(program->Form1));
    }
    void cleanup() { program.reset(); }

    void whatACardMeans_data()
    {
        QTest::addColumn<int>("deck");
        QTest::addColumn<int>("card");
        QTest::addColumn<QStringList>("lines");
        const QString noKeywords = QStringLiteral("Dit deck heeft geen trefwoorden.");
        const QString noPlayingCard = QStringLiteral("De kaarten van dit deck dragen geen speelkaart.");
        QTest::newRow("LeNormand: all 13 keywords")
            << 0 << 12
            << QStringList{QStringLiteral("Kaart 12 van 36 in LeNormand kaarten"), QStringLiteral("Speelkaart: Ruiten 7"),
                           QStringLiteral("Trefwoorden: Uitstapje, Misverstand, Inspiratie, Narigheid, Geruchten, "
                                          "Stress, Praten, Teleurstelling, Schrik, Roddels, Discussie, Vrijpostig, "
                                          "Therapeut.")};
        QTest::newRow("Mystieke LeNormand: a planet")
            << 1 << 28
            << QStringList{QStringLiteral("Kaart 28 van 36 in Mystieke LeNormand"),
                           QStringLiteral("Opschrift: PL Mars (PL: planeet)"), QStringLiteral("Speelkaart: Harten Aas"),
                           noKeywords};
        QTest::newRow("Mystieke LeNormand: a sign")
            << 1 << 32 << QStringList{QStringLiteral("Opschrift: ST Kreeft (ST: sterrenbeeld)")};
        QTest::newRow("Mystieke LeNormand: a house")
            << 1 << 24 << QStringList{QStringLiteral("Opschrift: 7e Gebied (een van de 12 gebieden)")};
        QTest::newRow("ISIS: its tarot name")
            << 2 << 1
            << QStringList{QStringLiteral("Kaart 1 van 36 in Tarot van ISIS"), QStringLiteral("Tarotnaam: De Magiër"),
                           noPlayingCard, noKeywords};
        // The remaining decks are checked on card 36 for these two lines alone.
        for (int deck = 3; deck < catalogue::DeckCount; ++deck)
            QTest::addRow("%s: no keywords", catalogue::Decks[static_cast<size_t>(deck)].name.data())
                << deck << 36 << QStringList{noPlayingCard, noKeywords};
    }
    void whatACardMeans()
    {
        QFETCH(int, deck);
        QFETCH(int, card);
        QFETCH(QStringList, lines);
        // Whole lines are compared, so an expected text that is only part of a line fails; the
        // order of the lines is not checked.
        const QStringList text = ui::CardInfoText(deck, card).split(QLatin1Char('\n'));
        for (const QString& line : lines)
            QVERIFY2(text.contains(line), qPrintable(text.join(QLatin1Char('|'))));
    }

    void rightClickOnAnyPictureShowsItsCard_data()
    {
        QTest::addColumn<int>("position");
        for (int p : {1, 3, 7, 10})
            QTest::addRow("position %d", p) << p;
    }
    void rightClickOnAnyPictureShowsItsCard()
    {
        QFETCH(int, position);
        program->Form1->reading().chooseDeck(3);
        auto* view = program->Form1->findChild<QWidget*>(QStringLiteral("Image%1").arg(position));
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(10, 10), view->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(view, &click);
        auto* menu = program->Form1->findChild<ui::CardMenu*>();
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->position(), position);
        QCOMPARE(menu->cardInfoAction()->text(), QStringLiteral("&Kaartinfo"));
        // Triggering the action from code does not close the menu, as a click on it would, so it
        // is closed by hand.
        menu->cardInfoAction()->trigger();
        menu->close();
        QTRY_VERIFY(window() && window()->isVisible());
        QCOMPARE(window()->deck(), 3);
        QCOMPARE(window()->card(), program->Form1->reading().layoutCards()[position]);
        auto* picture = window()->findChild<QLabel*>(QStringLiteral("CardInfoPicture"));
        QCOMPARE(picture->pixmap().size(), QSize(176, 294)); // the Kipper pictures, 88 x 147, at 2x
    }

    void byKeysAlone()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::ControlModifier);
        QTRY_VERIFY(window() && window()->isVisible());
        const int first = program->Form1->reading().layoutCards()[1];
        QCOMPARE(window()->card(), first);
        // The next keys go to whatever has the focus, so this window must be active before they
        // are sent.
        QTRY_VERIFY(window()->isActiveWindow());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
        // Cards count from 1 to 36 and wrap: 12 goes to 13, and 36 % 36 + 1 gives 1.
        QCOMPARE(window()->card(), first % 36 + 1);
        QVERIFY(shownText().startsWith(QStringLiteral("Kaart %1 van 36").arg(first % 36 + 1)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
        // One page down and two up make one step back from the first card: 12 gives 46 % 36 + 1 =
        // 11, and 1 gives 35 % 36 + 1 = 36.
        QCOMPARE(window()->card(), (first + 34) % 36 + 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!window()->isVisible());
        QVERIFY(program->Form1->isVisible());
    }
};

QTEST_MAIN(TestCardInfo)
#include "tst_card_info.moc"
