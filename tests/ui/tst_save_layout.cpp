// SPDX-License-Identifier: GPL-3.0-or-later
#include "saved_fixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSemaphore>
#include <QTimer>

#include <atomic>

// Saving a layout from the main window, and its two buttons that open the list.
class TestSaveLayout : public QObject {
    Q_OBJECT

private:
    // Made by init() and dropped by cleanup() around each test row, so no row works on the windows
    // of another.
    std::unique_ptr<SavedFixture> s;

    // Presses a button of the main window by its object name. The tests check files and messages
    // right after it, so the save must be finished when click() returns.
    void click(const char* button) { s->child<QPushButton>(s->form(), button)->click(); }
    // Byte 0x81 has no character in Windows-1252 and is not valid UTF-8 by itself. A save that
    // decoded and encoded the earlier lines again could change it, and the byte comparisons would
    // show that.
    const QByteArray oldLine = QByteArray("01.jan.24 (oud\x81) [1] 01 02 03\r\n");
    static const QString refused() { return QStringLiteral("   Legging is al Bewaard!"); }

private slots:
    void init()
    {
        s = std::make_unique<SavedFixture>();
        s->start();
        // Deck 0 with cards 12, 5 and 33, which a saved line ends with as "[0] 12 05 33".
        s->showLayout(0, 12, 5, 33);
    }
    void cleanup() { s.reset(); }

    void savesTheAnsweredRemark_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("kept") << QStringLiteral("Vogels,Boom,Sleutel") << QByteArray("(Vogels,Boom,Sleutel)");
        QTest::newRow("emptied") << QString() << QByteArray("(...)");
        // One character over the limit: the last is dropped, and the 80 that stay take one byte
        // each, 0xE9 for "é".
        QTest::newRow("81 characters") << QString(81, u'\u00e9') << "(" + QByteArray(80, '\xe9') + ")";
        QTest::newRow("blanks only") << QStringLiteral("  ") << QByteArray("(  )");
        QTest::newRow("parentheses") << QStringLiteral("()") << QByteArray("(())");
        // Each control character becomes one space, so "\r\n" leaves two and the tab one. A line
        // break kept in the remark would split the saved line in two.
        QTest::newRow("pasted line break") << QStringLiteral("een\r\ntwee\tdrie") << QByteArray("(een  twee drie)");
    }
    void savesTheAnsweredRemark()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, stored);
        SavedFixture::write(s->listPath(), oldLine);
        s->answer = typed;
        // One minute past midnight, set for when the dialog has closed: a date taken before the
        // question would not be the 16th expected below.
        s->clockAfterDialog = QDateTime(QDate(2024, 3, 16), QTime(0, 1));
        QVERIFY(s->history()); // built, as by an earlier opening, and hidden

        click("btBewaren");

        QCOMPARE(s->asked.size(), size_t(1));
        QCOMPARE(s->asked[0].caption, QStringLiteral("Bewaren in VelomiraLijst.txt?"));
        QCOMPARE(s->asked[0].prompt, QStringLiteral("Omschrijving: Max 80 tekens."));
        QCOMPARE(s->asked[0].text, QStringLiteral("Vogels,Boom,Sleutel"));
        // The date is the one after the dialog; earlier lines keep every byte.
        const QByteArray list = oldLine + "16.mrt.24 " + stored + " [0] 12 05 33\r\n";
        QCOMPARE(SavedFixture::bytes(s->listPath()), list);
        QCOMPARE(SavedFixture::bytes(s->backupPath()), list);
        QVERIFY(s->form()->reading().alreadySaved());
        QVERIFY(s->fx.messages.empty());
        QVERIFY(!s->history()->isVisible());
        QCOMPARE(s->form()->focusWidget(), s->child<QComboBox>(s->form(), "ComboBox4"));
        // Saving leaves the history window hidden; shown by any path, not only
        // by opening the list, it holds the new line.
        s->history()->show();
        QCOMPARE(s->historyLines().size(), 2);
        // Cuts off the old line at the front and the two bytes "\r\n" at the end, which leaves the
        // new line as the window shows it.
        QCOMPARE(s->historyLines().at(1), QString::fromLatin1(list.sliced(oldLine.size()).chopped(2)));
    }

    void proposedRemarkFollowsTheCaptions()
    {
        s->showLayout(1, 12, 5, 33);
        // No answer stands for a cancelled dialog. The fixture still records the question, and the
        // proposed text in it is all this test needs.
        s->answer.reset();
        click("btBewaren");
        QCOMPARE(s->asked.at(0).text, QStringLiteral("PL Uranus,ST Maagd,PL Zon"));
    }

    void secondSaveIsRefusedUntilACardOrTheDeckChanges_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::newRow("Bewaren") << QByteArray("btBewaren");
        QTest::newRow("Bew") << QByteArray("btBewr2");
    }
    // Saves twice, then changes things one by one. The count of questions shows whether a click
    // got as far as the dialog, the count of messages whether it was refused.
    void secondSaveIsRefusedUntilACardOrTheDeckChanges()
    {
        QFETCH(QByteArray, button);
        click(button.constData());
        click(button.constData());
        QCOMPARE(s->asked.size(), size_t(1));
        QCOMPARE(s->fx.messages, std::vector<QString>{refused()});

        // A blossom choice is no new layout.
        s->form()->findChild<QGroupBox*>(QStringLiteral("RadioGroup2"))->findChildren<QRadioButton*>().at(0)->click();
        click(button.constData());
        QCOMPARE(s->asked.size(), size_t(1));
        QCOMPARE(s->fx.messages.size(), size_t(2));

        // Another card makes it a new layout, so the next click asks again and the file ends with
        // two lines.
        s->pickItem("ComboBox2", 6);
        click(button.constData());
        QCOMPARE(s->asked.size(), size_t(2));
        QCOMPARE(SavedFixture::bytes(s->listPath()).count("\r\n"), 2);
    }

    void cancelSavesNothingAndRefreshesAVisibleHistory()
    {
        const QStringList lines{QStringLiteral("01.jan.24 (a) [0] 01 02 03"), QStringLiteral("02.jan.24 (b) [5] 04 05 06")};
        SavedFixture::write(s->listPath(), SavedFixture::fileOf(lines));
        click("btOpenen");
        // Item 5 shows the lines marked [5], here only the second. This puts the window in a
        // filtered view, so the return to all lines after the cancel can be seen.
        auto* lady = s->history()->findChild<QGroupBox*>(QStringLiteral("RadioDecks"))->findChildren<QRadioButton*>().at(5);
        lady->click();
        QCOMPARE(s->historyLines(), QStringList{lines[1]});

        s->answer.reset();
        click("btBewaren");

        QCOMPARE(SavedFixture::bytes(s->listPath()), SavedFixture::fileOf(lines));
        QVERIFY(!QFileInfo::exists(s->backupPath()));
        QVERIFY(!s->form()->reading().alreadySaved());
        QCOMPARE(s->historyLines(), lines);
        // Item 7 is the choice for all decks; it must be checked again along with the full list,
        // or the buttons would contradict the rows shown.
        QVERIFY(s->history()->findChild<QGroupBox*>(QStringLiteral("RadioDecks"))->findChildren<QRadioButton*>().at(7)->isChecked());
        QCOMPARE(s->history()->findChild<QLabel*>(QStringLiteral("lbAantal"))->text(), QStringLiteral("Totaal aantal vragen: 2"));
        QCOMPARE(s->form()->focusWidget(), s->child<QComboBox>(s->form(), "ComboBox4"));
    }

    void openButtons_data()
    {
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<bool>("opens");
        QTest::newRow("no file, Open Lijst") << false << QByteArray("btOpenen") << false;
        QTest::newRow("no file, LST") << false << QByteArray("btLst") << true;
        QTest::newRow("empty file, Open Lijst") << true << QByteArray("btOpenen") << true;
        QTest::newRow("empty file, LST") << true << QByteArray("btLst") << true;
    }
    // The two buttons differ only when there is no file: btOpenen gives a message and leaves the
    // window hidden, btLst opens it with a total of 0. An empty file counts as a file for both.
    void openButtons()
    {
        QFETCH(bool, fileExists);
        QFETCH(QByteArray, button);
        QFETCH(bool, opens);
        if (fileExists)
            SavedFixture::write(s->listPath(), QByteArray());
        click(button.constData());
        QCOMPARE(s->history()->isVisible(), opens);
        QCOMPARE(s->fx.messages, opens ? std::vector<QString>{} : std::vector<QString>{QStringLiteral("Er zijn nog geen vragen bewaard!")});
        if (opens)
            QCOMPARE(s->history()->findChild<QLabel*>(QStringLiteral("lbAantal"))->text(), QStringLiteral("Totaal aantal vragen: 0"));
    }

    void fileErrorIsShownAndLosesNothing()
    {
        // A folder under the list's name makes the file operations fail without relying on
        // permissions, which would not stop a test run as root.
        QVERIFY(QDir(s->dir->path()).mkdir(QStringLiteral("VelomiraLijst.txt")));
        click("btBewaren");
        QCOMPARE(s->fx.messages.size(), size_t(1));
        const QString message = s->fx.messages[0];
        // The prefix is 19 characters long, so more than 20 asks for at least two characters of
        // error text after it.
        QVERIFY2(message.startsWith(QStringLiteral("VelomiraLijst.txt: ")) && message.size() > 20, qPrintable(message));
        QVERIFY(!s->form()->reading().alreadySaved());
        QVERIFY(QFileInfo(s->listPath()).isDir());
        QVERIFY(!QFileInfo::exists(s->backupPath()));
        // Hidden entries are listed too, so a temporary file left behind by the failed save would
        // show up here.
        QCOMPARE(QDir(s->dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("VelomiraLijst.txt")});
        // The program goes on: once the folder is out of the way, the same layout saves.
        QVERIFY(QDir(s->dir->path()).rmdir(QStringLiteral("VelomiraLijst.txt")));
        // The failed attempt must not have marked the layout as saved, or this click would be
        // refused.
        click("btBewaren");
        QVERIFY(s->form()->reading().alreadySaved());
        QCOMPARE(SavedFixture::bytes(s->listPath()).count("\r\n"), 1);
    }

    // The list is written and only its backup fails. The layout must then count as saved despite
    // the error message, because a second attempt would add the same line twice.
    void failedBackupKeepsTheSavedLineSavedOnce()
    {
        SavedFixture::write(s->listPath(), oldLine);
        QVERIFY(QDir(s->dir->path()).mkdir(QStringLiteral("VelomiraLijst.bak")));
        // Builds the window before the save, so the two rows checked later show that it took in
        // the new line although the backup failed.
        QVERIFY(s->history());
        click("btBewaren");
        QCOMPARE(s->fx.messages.size(), size_t(1));
        QVERIFY2(s->fx.messages[0].startsWith(QStringLiteral("VelomiraLijst.bak: ")), qPrintable(s->fx.messages[0]));
        QCOMPARE(SavedFixture::bytes(s->listPath()).count("\r\n"), 2);
        QVERIFY(SavedFixture::bytes(s->listPath()).startsWith(oldLine));
        QVERIFY(QFileInfo(s->backupPath()).isDir());
        s->history()->show();
        QCOMPARE(s->historyLines().size(), 2);
        click("btBewaren");
        QCOMPARE(s->fx.messages.back(), refused());
        QCOMPARE(SavedFixture::bytes(s->listPath()).count("\r\n"), 2);
    }

    // A step held in the disk's sync (here by the step hook, on the step's thread) leaves the
    // window painting, shows a busy cursor after a moment and gives the pointer back after it.
    void aStepHeldByTheDiskKeepsTheWindowPainting_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("Bewaren") << QStringLiteral("btBewaren");
        QTest::newRow("Wis Selectie") << QStringLiteral("btWisSel");
    }
    // The hook blocks the step on its own thread while a timer on the window's thread looks for a
    // paint, then for the busy cursor, and only then lets the step go on. The three flags record
    // how far it came; they are checked after the click has returned.
    void aStepHeldByTheDiskKeepsTheWindowPainting()
    {
        QFETCH(QString, step);
        SavedFixture::write(s->listPath(), oldLine);
        QWidget* window = s->form();
        if (step == QLatin1String("btWisSel")) {
            click("btLst");
            window = s->history();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            s->clickRow(0);
            s->confirm = [](const ui::Question&) { return true; };
        }
        // Starts with no permits, so the hook waits until the probe releases one.
        QSemaphore go;
        // Written on the step's thread and read on the window's, hence atomic.
        std::atomic<bool> held{false};
        s->form()->services().listStore->setStepHook([&] {
            held = true;
            go.tryAcquire(1, 10000); // on the window's thread this would stop the test for 10 s, and fail it
        });
        PaintCount paints(window);
        bool painted = false, busyCursor = false, fileUntouched = false;
        QTimer probe; // answers only while the window's thread does
        probe.setInterval(5);
        connect(&probe, &QTimer::timeout, this, [&] {
            if (!held)
                return;
            // No paint since counting began: ask for one and look again at the next tick. A paint
            // that arrives while the step is held proves that the window's thread is free.
            if (paints.count == 0) {
                window->update();
                return;
            }
            painted = true;
            const QCursor* cursor = QGuiApplication::overrideCursor();
            // The cursor comes only after a delay, so its absence is no failure yet; the timer
            // keeps asking until the hook's wait runs out.
            if (!cursor || cursor->shape() != Qt::BusyCursor)
                return;
            busyCursor = true;
            // Read before the release, while the step is certainly still held: the list must have
            // its old bytes until the step goes on.
            fileUntouched = SavedFixture::bytes(s->listPath()) == oldLine;
            probe.stop();
            go.release();
        });
        // Started before the click, since click() does not return until the step is over.
        probe.start();
        s->child<QPushButton>(window, step.toLatin1().constData())->click();
        QVERIFY(painted);
        QVERIFY(busyCursor);
        QVERIFY(fileUntouched);
        // An override cursor left on the stack would keep the whole program looking busy.
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(s->fx.messages.empty());
        // The save adds a line to the old one, making 2; the deletion removes the only line,
        // leaving 0.
        QCOMPARE(SavedFixture::bytes(s->listPath()).count("\r\n"), step == QLatin1String("btBewaren") ? 2 : 0);
    }

private:
    struct PaintCount : QObject {
        // Filters the window's own events only; paints of its child widgets are not counted. That
        // is why the probe calls update() on this same window.
        explicit PaintCount(QWidget* window) { window->installEventFilter(this); }
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::Paint;
            return false;
        }
        int count = 0;
    };
};

QTEST_MAIN(TestSaveLayout)
#include "tst_save_layout.moc"
