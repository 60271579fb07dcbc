// SPDX-License-Identifier: GPL-3.0-or-later
// Every caption and card box text of the 252 cards shows whole; one that fits keeps its face.
#include "form_fixture.h"

#include "catalogue/data.h"
#include "ui/CatalogueText.h"
#include "ui/Theme.h"
#include "ui/Velomira36.h"
#include "ui/main/CardBoard.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <memory>

// Feeds the catalogue's texts into controls of the main window and measures each against the space
// it gets. Captions go into a bare card board, grouped by deck or by kind of text; card names are
// picked in the three card boxes of a running program. Both tests follow one rule: the control
// keeps the whole text, the font it ends up with must let the text fit, and a text that already
// fits in the requested Arial must leave that font unchanged.
class TestCaptions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::PrepareApplication(); }

    // The captions of every kind a deck shows: names, tarot names, keywords, the mystic hints.
    void everyCaptionFitsItsLabel_data()
    {
        QTest::addColumn<QStringList>("texts");
        // One row holds all the names of a deck, so the board is built once per row and a failure
        // names the deck.
        for (const catalogue::Deck& deck : catalogue::Decks) {
            QStringList names;
            for (int card = 1; card <= catalogue::CardCount; ++card)
                names << ui::CardText(*deck.captionTable, card);
            QTest::newRow(deck.name.data()) << names;
        }
        QStringList tarot, keywords;
        for (int card = 1; card <= catalogue::CardCount; ++card) {
            tarot << ui::CardText(catalogue::IsisTarotNames, card);
            for (int k = 1; k <= catalogue::KeywordCount; ++k)
                keywords << ui::CatalogueText(catalogue::CardKeywords.at(card, k));
        }
        QTest::newRow("ISIS tarot names") << tarot;
        QTest::newRow("LeNormand keywords") << keywords;
    }
    void everyCaptionFitsItsLabel()
    {
        QFETCH(QStringList, texts);
        QWidget window;
        window.resize(464, 671);
        ui::CardBoard board(&window);
        const QFont asked = ui::PixelFont(QStringLiteral("Arial"), 12);
        // The six- and four-card views show the same labels in the same places and sizes.
        for (bool six : {false, true}) {
            board.setSixCardView(six);
            for (const QString& text : texts) {
                for (int p = 1; p <= 10; ++p) {
                    board.setCaption(p, text);
                    const QLabel* label = board.caption(p);
                    QCOMPARE(label->text(), text); // whole: the layout texts and the remark read it
                    // Measured inside the label's frame and margins, since that is where the text
                    // is drawn.
                    const int room = label->contentsRect().width();
                    QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(text) <= room,
                             qPrintable(QStringLiteral("position %1: %2").arg(p).arg(text)));
                    // Equal width counts as fitting: a text of 80 pixels in a room of 80 must keep
                    // the requested font.
                    if (QFontMetrics(asked).horizontalAdvance(text) <= room)
                        QCOMPARE(label->font(), asked); // a caption that fitted looks as before
                }
            }
        }
    }

    void everyCardNameFitsItsBox_data()
    {
        QTest::addColumn<int>("deck");
        for (int deck = 0; deck < catalogue::DeckCount; ++deck)
            QTest::newRow(catalogue::Decks[static_cast<size_t>(deck)].name.data()) << deck;
    }
    void everyCardNameFitsItsBox()
    {
        QFETCH(int, deck);
        FormFixture fx;
        ui::Velomira36 program(fx.services());
        program.show();
        // The boxes need their real widths before a name can be measured against them.
        QVERIFY(QTest::qWaitForWindowExposed(program.Form1));
        program.Form1->reading().chooseDeck(deck);
        const QFont asked = ui::PixelFont(QStringLiteral("Arial"), 11);
        for (int n = 1; n <= 3; ++n) {
            auto* box = program.Form1->findChild<QComboBox*>(QStringLiteral("ComboBox%1").arg(n));
            // Guards the loop below, which would check nothing if the box were empty.
            QCOMPARE(box->count(), catalogue::CardCount);
            for (int i = 0; i < box->count(); ++i) {
                box->setCurrentIndex(i);
                const QLineEdit* edit = box->lineEdit();
                const QString text = edit->text();
                QCOMPARE(text, box->itemText(i));
                // Four pixels of the field's width are not counted as room: in a field 100 wide a
                // name may take at most 96.
                const int room = edit->width() - 4;
                QVERIFY2(QFontMetrics(edit->font()).horizontalAdvance(text) <= room, qPrintable(text));
                if (QFontMetrics(asked).horizontalAdvance(text) <= room)
                    QCOMPARE(edit->font(), asked);
            }
        }
    }
};

QTEST_MAIN(TestCaptions)
#include "tst_captions.moc"
