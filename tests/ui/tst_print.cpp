// SPDX-License-Identifier: GPL-3.0-or-later
#include "saved_fixture.h"

#include "modal_answer.h"
#include "ui/main/CardMenu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QPushButton>
#include <QPrintDialog>
#include <QProcess>

// A reading printed or saved as PDF from the main window, the journal as PDF
// and CSV from the list window: what the windows hand to the exports.
class TestPrint : public QObject {
    Q_OBJECT

private:
    // Made anew for each test, so an answer, savePath or replaceFile set in one test does not
    // reach the next.
    std::unique_ptr<SavedFixture> s;

    // Needs the pdftotext program; the last argument "-" sends the text to standard output. If the
    // program cannot start or does not finish in time the result is empty, so a check that some
    // text is absent means something only after one that finds text.
    static QString pdfText(const QString& pdf)
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        return p.waitForFinished() ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
    }
    void key(QWidget* window, Qt::KeyboardModifiers modifiers, Qt::Key k)
    {
        // A window's shortcut works in the active window, wherever its focus is.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QWidget* focus = QApplication::focusWidget();
        // The key goes to the focus widget only if that is in the wanted window; otherwise the
        // window itself gets it.
        QTest::keyClick(focus && focus->window() == window ? focus : window, k, modifiers);
    }
    QStringList csvRecords(const QString& path) const
    {
        QString text = QString::fromUtf8(SavedFixture::bytes(path));
        // Every record ends in CR LF, so the empty piece after the last one is skipped. The
        // heading row counts as a record.
        return text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    // One line for each case of the CSV: a remark with a comma and quotes, a remark that begins
    // with an equals sign, and a line whose first card, 1x, is no number.
    const QStringList lines{
        QStringLiteral("01.jan.24 (Ruiter, \"Klaver\") [0] 01 02 03"),
        QStringLiteral("02.feb.24 (=Lady) [5] 04 05 06"),
        QStringLiteral("03.mrt.24 (kapot) [0] 1x 02 03"),
    };

private slots:
    void init()
    {
        s = std::make_unique<SavedFixture>();
        s->start();
        s->showLayout(0, 12, 5, 33);
    }
    void cleanup() { s.reset(); }

    void contextMenusOfferTheExports()
    {
        const std::pair<QWidget*, QStringList> windows[] = {
            {s->form(), {QStringLiteral("Afdrukken…\tCtrl+P"), QStringLiteral("Opslaan als PDF…\tCtrl+Shift+P")}},
            {s->history(),
             {QStringLiteral("Lijst afdrukken…\tCtrl+P"), QStringLiteral("Lijst opslaan als PDF…\tCtrl+Shift+P"),
              QStringLiteral("Lijst opslaan als CSV…\tCtrl+E")}}};
        for (const auto& [window, expected] : windows) {
            // With this policy Qt builds the context menu from the window's actions, so their list
            // is the menu, in its order.
            QCOMPARE(window->contextMenuPolicy(), Qt::ActionsContextMenu);
            QStringList shown;
            for (const QAction* a : window->actions())
                shown << a->text() + u'\t' + a->shortcut().toString();
            QCOMPARE(shown, expected);
        }
    }

    void cardPicturesMenuOffersTheWindowsPrintingToo()
    {
        // A right-click anywhere on the window offers printing, on a picture too.
        QWidget* view = s->child<QWidget>(s->form(), "Image4");
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(10, 10), view->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(view, &click);
        auto* menu = s->form()->findChild<ui::CardMenu*>();
        QTRY_VERIFY(menu->isVisible());
        const QList<QAction*> window = s->form()->actions();
        const QList<QAction*> items = menu->actions();
        // At least one entry for the card, a separator and the window's actions. With 2 actions
        // that makes 4 entries or more; of 4, the separator has index 4 - 2 - 1 = 1 and the
        // printing 2 and 3.
        QVERIFY(items.size() > window.size() + 1);
        QCOMPARE(items.mid(items.size() - window.size()), window); // the same actions, with their keys
        QVERIFY(items[items.size() - window.size() - 1]->isSeparator());
        QVERIFY(items.first() == menu->cardInfoAction());

        // Set before the trigger, as the export asks for its path while it runs. The last entry is
        // the window's PDF export.
        s->savePath = s->path("kaart.pdf");
        items.last()->trigger();
        menu->close();
        QVERIFY(s->fx.messages.empty());
        QVERIFY(SavedFixture::bytes(s->savePath).startsWith("%PDF"));
    }

    void readingAsPdfHoldsWhatTheWindowShows()
    {
        // The remark is asked for during the click on btBewaren, so the answer has to be ready
        // before it.
        s->answer = QStringLiteral("Werk, collega's");
        s->child<QPushButton>(s->form(), "btBewaren")->click();
        s->savePath = s->path("legging"); // the suffix comes by itself
        key(s->form(), Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_P);
        QVERIFY(s->fx.messages.empty());
        const QString text = pdfText(s->path("legging.pdf"));
        QVERIFY2(text.contains(QStringLiteral("Opmerking: Werk, collega's")), qPrintable(text));
        for (int p = 1; p <= 10; ++p) {
            const QString caption = s->child<QLabel>(s->form(), qPrintable(QStringLiteral("Label%1").arg(p)))->text();
            QVERIFY2(text.contains(caption), qPrintable(caption));
        }
        QVERIFY(text.contains(s->child<QLabel>(s->form(), "lbmc")->text()));
        // A fixed moment, so the page must take its time from the fixture and not from the system
        // clock.
        QVERIFY(text.contains(QStringLiteral("15 maart 2024 14:45")));
    }

    void pageFollowsTheViewAndTheRemark()
    {
        // Not saved: no remark. Reopened: the reader's part of the line's remark, until a card changes.
        QCOMPARE(s->form()->readingPage().remark, QString());
        // The ten cards of the layout and the Magic card. The smaller views count likewise: 6 + 1
        // = 7 and 4 + 1 = 5.
        QCOMPARE(s->form()->readingPage().cards.size(), size_t(11));
        // The part between the angle marks is not the reader's own, so of this remark only
        // "Vogels" goes on the page.
        s->form()->NoteReopenedLine(QStringLiteral("05.mrt.24 (Vogels \u2039Toekomst 30\u203A) [0] 12 05 33"));
        s->form()->ShowSavedLayout(saved::CardCode{0, {12, 5, 33}});
        QCOMPARE(s->form()->readingPage().remark, QStringLiteral("Vogels"));
        s->form()->reading().setSixCardView(true);
        QCOMPARE(s->form()->readingPage().cards.size(), size_t(7));
        s->form()->reading().setSixCardView(false);
        s->form()->reading().setFourCardView(true);
        QCOMPARE(s->form()->readingPage().cards.size(), size_t(5));
        // A change of view leaves the layout as it was, but card 7 in the place of 12 makes it
        // another layout than the reopened line's, so the remark goes.
        s->form()->reading().chooseCard(1, 7);
        QCOMPARE(s->form()->readingPage().remark, QString());
    }

    void aFileThatExistsIsReplacedOnlyWhenTheUserSays()
    {
        s->savePath = s->path("legging.pdf");
        SavedFixture::write(s->savePath, "oud");
        key(s->form(), Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_P);
        // replaceFile is not yet set, so the question about the existing file is answered with no
        // and the old bytes stay.
        QCOMPARE(SavedFixture::bytes(s->savePath), QByteArray("oud"));
        s->replaceFile = true;
        key(s->form(), Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_P);
        QVERIFY(SavedFixture::bytes(s->savePath).startsWith("%PDF"));
    }

    void aFailedWriteSaysWhyAndWritesNothing()
    {
        // The folder "weg" does not exist, which makes the write fail; the last check sees that
        // the export did not create it either.
        s->savePath = s->path("weg/legging.pdf");
        key(s->form(), Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_P);
        QCOMPARE(s->fx.messages.size(), size_t(1));
        QVERIFY2(s->fx.messages[0].startsWith(QStringLiteral("legging.pdf kon niet worden opgeslagen:\n")),
                 qPrintable(s->fx.messages[0]));
        QVERIFY(!QFileInfo::exists(s->path("weg")));
    }

    void printDialogCancelledPrintsNothing()
    {
        // The dialog is modal and holds up the key press until it is answered, so the answer is
        // given from within that call. The count of 1 proves that a dialog came; without it an
        // empty message list would say nothing.
        const int answered = AnswerModals<QPrintDialog>([&] { key(s->form(), Qt::ControlModifier, Qt::Key_P); },
                                                        [](QPrintDialog* dialog) { dialog->reject(); });
        QCOMPARE(answered, 1);
        QVERIFY(s->fx.messages.empty());
    }

    void journalAsCsvOfTheLinesShownOrSelected()
    {
        // The file has to be there before OpenHistory() reads it.
        SavedFixture::write(s->listPath(), SavedFixture::fileOf(lines));
        QVERIFY(s->history()->OpenHistory());
        s->savePath = s->path("lijst.csv");
        key(s->history(), Qt::ControlModifier, Qt::Key_E);
        QStringList records = csvRecords(s->savePath);
        QCOMPARE(records.size(), 4);
        // The literal is split because a hex escape takes all hex digits that follow: joined, the
        // d and a of "datum" would become part of \xBF.
        QVERIFY(SavedFixture::bytes(s->savePath).startsWith("\xEF\xBB\xBF" "datum,"));
        // The apostrophe before =Lady keeps a spreadsheet from taking the remark for a formula.
        // The last field repeats the line unchanged.
        QCOMPARE(records[2], QStringLiteral("2024-02-02,02.feb.24,Lady Lorelei,'=Lady,4,Sleutels,5,Zieke,6,Bloemen,"
                                            "02.feb.24 (=Lady) [5] 04 05 06"));
        // As 1x is no card, the deck and all six card fields stay empty, while date, remark and
        // the line itself are kept.
        QCOMPARE(records[3], QStringLiteral("2024-03-03,03.mrt.24,,kapot,,,,,,,03.mrt.24 (kapot) [0] 1x 02 03"));

        // Rows 0 and 2 are selected, so the export holds the heading and those two lines, 3
        // records in all.
        s->clickRow(0);
        s->clickRow(2, Qt::ControlModifier);
        s->replaceFile = true;
        key(s->history(), Qt::ControlModifier, Qt::Key_E);
        records = csvRecords(s->savePath);
        QCOMPARE(records.size(), 3);
        // The line has a comma and quotes, so its field stands in quotes with each inner quote
        // doubled: "Klaver" becomes ""Klaver"". The other line has neither and stays bare.
        QVERIFY(records[1].endsWith(QString(lines[0]).replace(u'"', QStringLiteral("\"\"")) + u'"'));
        QVERIFY(records[2].endsWith(lines[2]));
        QVERIFY(s->fx.messages.empty());
    }

    void journalAsPdfSaysWhatItShows()
    {
        SavedFixture::write(s->listPath(), SavedFixture::fileOf(lines));
        QVERIFY(s->history()->OpenHistory());
        // Only the second line has deck [5], so the page must count 1 reading and leave out
        // Ruiter, which is in a line of deck 0.
        s->deckItem(5)->click(); // Lady Lorelei
        s->savePath = s->path("lijst.pdf");
        key(s->history(), Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_P);
        const QString text = pdfText(s->savePath);
        QVERIFY2(text.contains(QStringLiteral("Lady Lorelei, 1 legging")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("pagina 1 van 1")));
        QVERIFY(text.contains(QStringLiteral("=Lady")));
        QVERIFY(!text.contains(QStringLiteral("Ruiter")));
    }
};

QTEST_MAIN(TestPrint)
#include "tst_print.moc"
