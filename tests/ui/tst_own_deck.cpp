// SPDX-License-Identifier: GPL-3.0-or-later
// A reader's own pictures for a deck, through the main window: the card
// pictures' menu, the import it starts, the pictures every window shows after
// it and after a return to the built-in ones, and a picture that later broke.
#include "catalogue/card_image.h"
#include "catalogue/data.h"
#include "catalogue/own_deck_import.h"
#include "form_fixture.h"
#include "ui/MCard.h"
#include "ui/Velomira36.h"
#include "ui/main/CardMenu.h"
#include "ui/owndeck/OwnDecks.h"
#include "ui/owndeck/OwnPicturesChooser.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The colour of the reader's "photo" of a card: each card its own.
QColor photoColour(int card)
{
    return QColor(230, card * 6, 40);
}

bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12
        && std::abs(a.blue() - b.blue()) < 12;
}

QColor centre(const QImage& image)
{
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

class TestOwnDeck : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    FormFixture m_fixture;
    std::shared_ptr<ui::OwnDecks> m_decks;
    std::unique_ptr<ui::Velomira36> m_program;
    QString m_photos;

    ui::TForm1* form() const { return m_program->Form1; }
    QMenu* menu() const { return form()->findChild<ui::CardMenu*>(); }
    QAction* action(const char* name) const { return form()->findChild<QAction*>(QLatin1String(name)); }
    QImage picture(int p) const
    {
        return form()->findChild<ui::CardView*>(QStringLiteral("Image%1").arg(p))->picture();
    }

    std::shared_ptr<ui::OwnDecks> decksFromDisk() const
    {
        return std::make_shared<ui::OwnDecks>(m_home.filePath(QStringLiteral("Velomira36.conf")),
                                              m_home.filePath(QStringLiteral("data")));
    }

    void openMenuByKey()
    {
        // A closed menu leaves no window active offscreen.
        form()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form()));
        QTest::keyClick(form(), Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(menu()->isVisible());
    }

    void chooseInMenu(QAction* chosen)
    {
        openMenuByKey();
        QVERIFY(chosen->isVisible());
        // Opened by the key, the menu stands on its first entry.
        QCOMPARE(menu()->activeAction(), action("actEigenAfbeeldingen"));
        if (chosen != menu()->activeAction())
            QTest::keyClick(menu(), Qt::Key_Down);
        QCOMPARE(menu()->activeAction(), chosen);
        QTest::keyClick(menu(), Qt::Key_Return);
    }

private slots:
    void initTestCase()
    {
        ui::PrepareApplication();
        // Photos of cards 1 to 30 in many sizes; 31 to 36 are missing.
        m_photos = m_home.filePath(QStringLiteral("foto's"));
        QVERIFY(QDir().mkpath(m_photos));
        for (int card = 1; card <= 30; ++card) {
            QImage photo(300 + card * 7, 480 - card * 3, QImage::Format_RGB32);
            photo.fill(photoColour(card));
            QVERIFY(photo.save(QDir(m_photos).filePath(QStringLiteral("IMG %1.jpg").arg(card)), "jpeg", 95));
        }
    }

    void init()
    {
        m_fixture = FormFixture();
        m_decks = decksFromDisk();
        ui::Services services = m_fixture.services();
        // The fixture's pictures where the deck has none of its own, as the real loaders do.
        const auto builtIn = services.loadImage;
        services.loadImage = [decks = m_decks, builtIn](int id) {
            thread_local catalogue::PictureDecoder decoder;
            const QImage own = decks->load(decoder, id, false);
            return own.isNull() ? builtIn(id) : own;
        };
        services.ownDecks = m_decks;
        m_program = std::make_unique<ui::Velomira36>(services);
        m_program->ownPictures->askFolder = [this](QWidget*, const QString& caption) {
            m_fixture.messages.push_back(QStringLiteral("asked: ") + caption);
            return m_photos;
        };
        m_program->show();
        QVERIFY(QTest::qWaitForWindowActive(form()));
        form()->reading().setLayout({3, 31, 30}, 3, false, false);
        m_fixture.messages.clear();
    }

    void cleanup()
    {
        m_program.reset();
        m_decks.reset();
        QDir(m_home.filePath(QStringLiteral("data"))).removeRecursively();
        QFile::remove(m_home.filePath(QStringLiteral("Velomira36.conf")));
    }

    // The key opens the menu on the pictures, named by the deck as its box shows it;
    // the way back to the built-in pictures only once the deck has pictures of its own.
    void menuNamesTheDeck()
    {
        openMenuByKey();
        QCOMPARE(action("actEigenAfbeeldingen")->text(), QStringLiteral("Eigen afbeeldingen voor Kipperkaarten…"));
        QVERIFY(!action("actIngebouwdeAfbeeldingen")->isVisible());
        menu()->close();

        form()->reading().chooseDeck(5);
        QWidget* second = form()->findChild<QWidget*>(QStringLiteral("Image2"));
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(10, 10), second->mapToGlobal(QPoint(10, 10)));
        QCoreApplication::sendEvent(second, &click);
        QTRY_VERIFY(menu()->isVisible());
        QCOMPARE(action("actEigenAfbeeldingen")->text(), QStringLiteral("Eigen afbeeldingen voor Lady Lorelei…"));
        menu()->close();

        QVERIFY(!m_decks->record(5, m_home.filePath(QStringLiteral("data/x-1")), {1}));
        openMenuByKey();
        QVERIFY(action("actIngebouwdeAfbeeldingen")->isVisible());
        QCOMPARE(action("actIngebouwdeAfbeeldingen")->text(), QStringLiteral("Ingebouwde afbeeldingen voor Lady Lorelei"));
        menu()->close();
    }

    // The import shows the own pictures at once where the deck has them, the
    // built-in ones where it has none, tells what is missing, and outlasts a
    // restart; the built-in ones come back by the menu, and the folder goes.
    void importShowsAtOnceAndLasts()
    {
        const QImage builtIn31 = picture(2);
        chooseInMenu(action("actEigenAfbeeldingen"));
        QTRY_VERIFY(m_decks->hasOwnPictures(3));
        QTRY_VERIFY(near(centre(picture(1)), photoColour(3)));
        QVERIFY(near(centre(picture(3)), photoColour(30)));
        QCOMPARE(picture(2), builtIn31); // no photo of 31
        QCOMPARE(picture(1).size(), QSize(88, 147)); // the deck's card size, so the view shows it unscaled
        QTRY_COMPARE(m_fixture.messages.size(), size_t(2));
        QCOMPARE(m_fixture.messages[0], QStringLiteral("asked: Eigen afbeeldingen voor Kipperkaarten"));
        QCOMPARE(m_fixture.messages[1], QStringLiteral("30 van de 36 eigen afbeeldingen ingelezen voor Kipperkaarten.\n"
                                                       "Geen afbeelding voor nummer 31, 32, 33, 34, 35, 36: "
                                                       "daar blijft de ingebouwde afbeelding."));
        // The Magic card window shows the deck's own picture of its card too.
        const int magic = form()->reading().magicNumber();
        m_program->AboutBox->showWindow();
        const QPixmap icon =
            m_program->AboutBox->findChild<QLabel*>(QStringLiteral("MagicIcon"))->pixmap();
        QVERIFY2(magic <= 30, "the layout's Magic card has a photo");
        QVERIFY(near(centre(icon.toImage()), photoColour(magic)));

        const QString folder = m_decks->folder(3);
        const std::shared_ptr<ui::OwnDecks> restarted = decksFromDisk();
        QCOMPARE(restarted->folder(3), folder);
        catalogue::PictureDecoder decoder;
        QVERIFY(near(centre(restarted->load(decoder, catalogue::imageId(3, 7), true)), photoColour(7)));
        QVERIFY(restarted->load(decoder, catalogue::imageId(3, 33), false).isNull());

        // A second import replaces the first, whose folder goes once the new one is recorded.
        chooseInMenu(action("actEigenAfbeeldingen"));
        QTRY_VERIFY(m_decks->folder(3) != folder);
        QVERIFY(!QFileInfo::exists(folder));

        chooseInMenu(action("actIngebouwdeAfbeeldingen"));
        QTRY_VERIFY(!m_decks->hasOwnPictures(3));
        QTRY_COMPARE(centre(picture(1)), centre(FormFixture::picture(catalogue::imageId(3, 3))));
        QVERIFY(!decksFromDisk()->hasOwnPictures(3));
        QCOMPARE(QDir(m_home.filePath(QStringLiteral("data"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // Imported pictures that later vanish or break: the built-in picture, and one message for the deck.
    void vanishedPicturesShowBuiltInWithOneMessage()
    {
        chooseInMenu(action("actEigenAfbeeldingen"));
        QTRY_VERIFY(m_decks->hasOwnPictures(3));
        QTRY_COMPARE(m_fixture.messages.size(), size_t(2));
        QDir folder(m_decks->folder(3));
        QVERIFY(folder.remove(catalogue::ownPictureFileName(3, false)));
        QFile broken(folder.filePath(catalogue::ownPictureFileName(30, false)));
        QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate) && broken.write("kapot") == 5);
        broken.close();

        form()->reading().setLayout({30, 3, 1}, 3, false, false);
        QCOMPARE(centre(picture(1)), centre(FormFixture::picture(catalogue::imageId(3, 30))));
        QCOMPARE(centre(picture(2)), centre(FormFixture::picture(catalogue::imageId(3, 3))));
        QVERIFY(near(centre(picture(3)), photoColour(1)));
        QTRY_COMPARE(m_fixture.messages.size(), size_t(3));
        QVERIFY2(m_fixture.messages[2].startsWith(QStringLiteral("Een eigen afbeelding ontbreekt of is beschadigd:")),
                 qPrintable(m_fixture.messages[2]));
        // Shown again: still the built-in ones, and no second message.
        form()->reading().setLayout({3, 30, 1}, 3, false, false);
        QCOMPARE(centre(picture(1)), centre(FormFixture::picture(catalogue::imageId(3, 3))));
        QCoreApplication::processEvents();
        QCOMPARE(m_fixture.messages.size(), size_t(3));
    }

    // A data folder that cannot be written: a message, and nothing changed.
    void unwritableDataFolderChangesNothing()
    {
        QFile blocker(m_home.filePath(QStringLiteral("data")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        chooseInMenu(action("actEigenAfbeeldingen"));
        QTRY_COMPARE(m_fixture.messages.size(), size_t(2));
        QVERIFY2(m_fixture.messages[1].endsWith(QStringLiteral("Er is niets veranderd.")),
                 qPrintable(m_fixture.messages[1]));
        QVERIFY(!m_decks->hasOwnPictures(3));
        QVERIFY(!decksFromDisk()->hasOwnPictures(3));
        QFile::remove(blocker.fileName());
    }

    // The message names every kind of file the import could not use.
    void messageNamesEveryProblem()
    {
        catalogue::OwnDeckImport result;
        result.missing = {4, 9};
        result.doubles = {QStringLiteral("05.jpg"), QStringLiteral("5 Boom.png")};
        result.skipped = {{QStringLiteral("notities.txt"), QStringLiteral("geen kaartnummer in de naam")},
                          {QStringLiteral("12.jpg"), QStringLiteral("beschadigde afbeelding")}};
        QCOMPARE(ui::OwnImportMessage(QStringLiteral("Kipperkaarten"), result),
                 QStringLiteral("Geen eigen afbeeldingen ingelezen voor Kipperkaarten; er is niets veranderd.\n"
                                "Geen afbeelding voor nummer 4, 9: daar blijft de ingebouwde afbeelding.\n"
                                "Meer dan één bestand voor hetzelfde nummer, geen ervan gebruikt: 05.jpg, 5 Boom.png.\n"
                                "Overgeslagen:\n"
                                "  notities.txt: geen kaartnummer in de naam\n"
                                "  12.jpg: beschadigde afbeelding"));
    }
};

QTEST_MAIN(TestOwnDeck)
#include "tst_own_deck.moc"
