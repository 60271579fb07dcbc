// SPDX-License-Identifier: GPL-3.0-or-later
#include "modal_answer.h"
#include "saved_fixture.h"

#include "saved/messages.h"
#include "saved/reading_rules.h"

#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include <sys/resource.h>

#include <csignal>
#include <utility>

// The editing and search buttons of the history window, and what they leave on disk.
class TestHistoryEditing : public QObject {
    Q_OBJECT

private:
    // What a question looked like while it was being asked. The window state has to be sampled
    // then, because the window is enabled again by the time the click returns.
    struct Confirmation {
        QString title, text;
        bool windowEnabled;
    };

    // Built in init and dropped in cleanup, so the helpers below work only between those two.
    std::unique_ptr<SavedFixture> s;
    // Filled by the callback that init installs. A test that puts ui::ConfirmBox in its place
    // leaves this empty.
    std::vector<Confirmation> confirmations;
    // Read at the moment a question is asked, so a test may still change it right up to the click.
    bool confirmAnswer = true;

    // Row 5 equals row 1; row 4 is a Lady Lorelei line listed as Kipper by the "[3]" in its remark.
    const QStringList lines{
        QStringLiteral("01.jan.24 (Ruiter,Klaver,Schip) [0] 01 02 03"),
        QStringLiteral("02.feb.24 (Kipper) [3] 16 17 18"),
        QStringLiteral("03.mrt.24 (vraag) [0] 05 12 33"),
        QStringLiteral("04.apr.24 (Kipper twee) [3] 04 05 06"),
        QStringLiteral("05.mei.24 (zie [3] hier) [5] 07 08 09"),
        QStringLiteral("02.feb.24 (Kipper) [3] 16 17 18"),
        QStringLiteral("07.jul.24 (ruiter klein) [6] 19 20 21"),
    };
    // The deck and the three boxes' items after reopening each of those lines.
    const QList<int> reopenedWindow[7] = {
        {0, 0, 1, 2}, {3, 15, 16, 17}, {0, 4, 11, 32}, {3, 3, 4, 5}, {5, 6, 7, 8}, {3, 15, 16, 17}, {6, 18, 19, 20},
    };
    static constexpr int Kipper = 3; // RadioDecks item; its view holds file rows 1, 3, 4, 5
    // The item that is checked once the window has opened, which is why the tests click a deck
    // item only when they want another one.
    static constexpr int All = 7;

    ui::TVerleden* h() const { return s->history(); }
    QListView* list() const { return s->historyList(); }
    QString caption() const { return s->child<QLabel>(h(), "lbAantal")->text(); }
    QPushButton* button(const char* name) const { return s->child<QPushButton>(h(), name); }
    QRadioButton* deckItem(int i) const { return s->deckItem(i); }
    QList<int> selectedRows() const { return s->selectedRows(); }
    int currentRow() const { return list()->currentIndex().row(); }
    void clickRow(int row, Qt::KeyboardModifiers modifiers = {}) { s->clickRow(row, modifiers); }
    // The first click alone, every later one with Ctrl; a row clicked twice is taken out again.
    void clickRows(const QList<int>& rows)
    {
        // The click without a modifier starts the selection afresh, and the last row clicked ends
        // up as the current one, even if that click deselected it. An empty list clicks nothing
        // and keeps what opening the window selected.
        for (int i = 0; i < rows.size(); ++i)
            clickRow(rows[i], i == 0 ? Qt::NoModifier : Qt::ControlModifier);
    }
    // Reads the deck box first and then the three card boxes, the order used in reopenedWindow.
    // The values are item indexes from 0, so the line "[3] 16 17 18" reads as 3, 15, 16, 17.
    QList<int> mainWindow() const
    {
        QList<int> out;
        for (const char* name : {"ComboBox4", "ComboBox1", "ComboBox2", "ComboBox3"})
            out << s->child<QComboBox>(s->form(), name)->currentIndex();
        return out;
    }
    // Keeps the order of the given rows, so pass them ascending to get file order. A row must lie
    // in 0 to 6.
    QStringList linesAt(const QList<int>& rows) const
    {
        QStringList out;
        for (int row : rows)
            out << lines[row];
        return out;
    }
    // Leaves lines out by row number, not by text. Without row 5 the equal line in row 1 is still
    // there, which is what the tests on duplicates depend on.
    QStringList linesWithout(const QList<int>& rows) const
    {
        QStringList out;
        for (int row = 0; row < lines.size(); ++row) {
            if (!rows.contains(row))
                out << lines[row];
        }
        return out;
    }
    // The files are compared as raw bytes, so a difference in line ends or encoding fails a test
    // as well as a wrong line does.
    QByteArray listBytes() const { return SavedFixture::bytes(s->listPath()); }
    QByteArray backupBytes() const { return SavedFixture::bytes(s->backupPath()); }
    bool backupExists() const { return QFileInfo::exists(s->backupPath()); }

    // The file must be written before the click, since the window is to show these lines. A backup
    // file is not touched here, so a test that needs one writes it itself.
    void open(const QStringList& fileLines)
    {
        SavedFixture::write(s->listPath(), SavedFixture::fileOf(fileLines));
        s->child<QPushButton>(s->form(), "btLst")->click();
        QVERIFY(QTest::qWaitForWindowExposed(h()));
    }
    // The answer must be in place before the click, because the question is asked and answered
    // within it. This overload is not a slot, so Qt Test runs only the search() without arguments
    // as a test.
    void search(const QString& text)
    {
        s->answer = text;
        button("btOpZoek")->click();
    }
    // A state the operations start from: "all", a deck view, a search result, or an empty list.
    void enter(const QString& state)
    {
        // "all" needs no step of its own, being the state after opening. "search" looks for "[0]",
        // which leaves rows 0 and 2 in view and one question recorded in the fixture.
        if (state == QLatin1String("empty")) {
            open({});
            return;
        }
        open(lines);
        if (state == QLatin1String("deck"))
            deckItem(Kipper)->click();
        else if (state == QLatin1String("search"))
            search(QStringLiteral("[0]"));
    }
    // Out of search mode as the user finds it: "Zoekop" asks for a text (cancelled here), where "Reset" asks nothing.
    void checkNotSearching()
    {
        // Taking the answer away makes the question count as cancelled, so the probe itself starts
        // no search.
        const std::optional<QString> answer = std::exchange(s->answer, std::nullopt);
        const size_t asked = s->asked.size();
        button("btOpZoek")->click();
        // In search mode the same click would mean "Reset" and ask nothing, so the count would
        // stay as it was and fail here.
        QCOMPARE(s->asked.size(), asked + 1);
        // The probe wipes its own traces, the recorded question and the changed answer, so that a
        // caller can still count its own questions afterwards.
        s->asked.pop_back();
        s->answer = answer;
    }
    // Callers check the selection and the current row after this, so the cancelled question at its
    // end must leave both as they were.
    void checkWholeListShown(const QStringList& expected)
    {
        QCOMPARE(s->historyLines(), expected);
        QVERIFY(deckItem(All)->isChecked());
        QCOMPARE(button("btOpZoek")->text(), QStringLiteral("Zoekop"));
        QVERIFY(h()->isEnabled());
        checkNotSearching();
    }

private slots:
    void init()
    {
        s = std::make_unique<SavedFixture>();
        s->start();
        // No line of the list has this layout, so a main window that was left alone can be told
        // from one that reopened a line.
        s->showLayout(2, 30, 31, 32);
        confirmations.clear();
        confirmAnswer = true;
        // Stands in for the message box and returns at once, so a click on a button runs to its
        // end without a modal loop.
        s->confirm = [this](const ui::Question& question) {
            confirmations.push_back({question.title, question.text, h()->isEnabled()});
            return confirmAnswer;
        };
    }
    // Qt Test calls this after a failed or skipped row too, so the next row starts with a fixture
    // of its own.
    void cleanup() { s.reset(); }

    void deleteSelection_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QList<int>>("clicks"); // rows of the view before the button
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QList<int>>("offered"); // file rows selected when the box asks
        // The view holds file rows 1, 3, 4 and 5. The last click is on view row 2, which makes
        // file row 4 the current line, and that one alone is offered.
        QTest::newRow("deck view, three selected: only the current one") << Kipper << QList<int>{0, 1, 2} << true
                                                                        << QList<int>{4};
        // View row 0 is file row 1. Its text also stands in row 5, and the later copy is the one
        // picked.
        QTest::newRow("deck view, earlier copy of a duplicate: the later copy") << Kipper << QList<int>{0} << true
                                                                               << QList<int>{5};
        // Without a click the current line is the one that opening the window chose, the last of
        // the seven.
        QTest::newRow("all lines, right after opening: the last line") << All << QList<int>{} << true << QList<int>{6};
        // The second click on row 3 deselects it but leaves it current, and the current line is
        // deleted along with the selected rows 0 and 2.
        QTest::newRow("all lines, Ctrl+click taken out is deleted too") << All << QList<int>{0, 2, 3, 3} << true
                                                                        << QList<int>{0, 2, 3};
        // Row 1 goes because it is selected, row 5 because the current line is taken to be the
        // later copy of its text.
        QTest::newRow("all lines, earlier copy of a duplicate: both copies") << All << QList<int>{1} << true
                                                                            << QList<int>{1, 5};
        // View row 1 is current, which is file row 3.
        QTest::newRow("cancel") << Kipper << QList<int>{0, 1} << false << QList<int>{3};
    }
    void deleteSelection()
    {
        QFETCH(int, item);
        QFETCH(QList<int>, clicks);
        QFETCH(bool, ok);
        QFETCH(QList<int>, offered);
        open(lines);
        if (item != All)
            deckItem(item)->click();
        clickRows(clicks);
        confirmAnswer = ok;

        button("btWisSel")->click();

        QCOMPARE(confirmations.size(), size_t(1));
        QCOMPARE(confirmations[0].title, QStringLiteral("Lijst"));
        QCOMPARE(confirmations[0].text, QStringLiteral("Selectie wordt verwijderd!"));
        // The window is disabled for as long as the question is open. That it is enabled again
        // afterwards is checked by checkWholeListShown.
        QVERIFY(!confirmations[0].windowEnabled);
        QVERIFY(s->fx.messages.empty());
        // The whole list is shown and the offered rows are selected before the question, so Cancel
        // leaves them that way even when the start was a deck view.
        if (!ok) {
            checkWholeListShown(lines);
            QCOMPARE(selectedRows(), offered);
            QCOMPARE(listBytes(), SavedFixture::fileOf(lines));
            QVERIFY(!backupExists());
            return;
        }
        const QStringList remaining = linesWithout(offered);
        checkWholeListShown(remaining);
        QCOMPARE(listBytes(), SavedFixture::fileOf(remaining));
        // The backup holds the list from before the deletion, which is what "Herstel" brings back.
        QCOMPARE(backupBytes(), SavedFixture::fileOf(lines));
        QCOMPARE(caption(), QStringLiteral("Aantal vragen: %1").arg(remaining.size()));
        QCOMPARE(h()->listTotal(), remaining.size());
        // The last remaining line becomes current but is not selected. With rows 0, 2 and 3
        // deleted, four lines remain and the current row is 3.
        QCOMPARE(currentRow(), remaining.size() - 1);
        QVERIFY(selectedRows().isEmpty());
    }

    // In both rows the file is replaced behind the open window, so what the window shows and what
    // the file holds no longer agree.
    void deleteAsksNothingWithoutALine_data()
    {
        QTest::addColumn<bool>("emptyList");
        QTest::newRow("empty list") << true;
        QTest::newRow("current line gone from the file, nothing selected") << false;
    }
    void deleteAsksNothingWithoutALine()
    {
        QFETCH(bool, emptyList);
        open(emptyList ? QStringList() : lines);
        // Opening made row 6 current, and that line is not among these first three. In the row
        // with the empty list the window has no current line to look for, although the file now
        // has lines.
        const QByteArray changedOutside = SavedFixture::fileOf(lines.first(3));
        SavedFixture::write(s->listPath(), changedOutside);

        button("btWisSel")->click();

        QVERIFY(confirmations.empty());
        // The file keeps the bytes written from outside: a delete that finds no line must not
        // write back the list the window still holds.
        QCOMPARE(listBytes(), changedOutside);
        QVERIFY(!backupExists());
        QVERIFY(h()->isEnabled());
    }

    // The starting view must make no difference: even with two matches shown, all seven lines are
    // cleared and backed up.
    void clearList_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("ok");
        QTest::newRow("all lines") << "all" << true;
        QTest::newRow("deck view: the whole file") << "deck" << true;
        QTest::newRow("during a search: the whole file, not only the matches") << "search" << true;
        QTest::newRow("cancel during a search") << "search" << false;
        QTest::newRow("empty list: nothing asked") << "empty" << true;
    }
    void clearList()
    {
        QFETCH(QString, state);
        QFETCH(bool, ok);
        enter(state);
        confirmAnswer = ok;

        button("btWisLst")->click();

        QVERIFY(s->fx.messages.empty());
        // With nothing to clear there is no question, and no backup either, which would otherwise
        // replace an older one with an empty file.
        if (state == QLatin1String("empty")) {
            QVERIFY(confirmations.empty());
            QVERIFY(!backupExists());
            return;
        }
        QCOMPARE(confirmations.size(), size_t(1));
        QCOMPARE(confirmations[0].title, QStringLiteral("Lijst"));
        QCOMPARE(confirmations[0].text, QStringLiteral("Alle Leggingen Wissen?!"));
        QVERIFY(!confirmations[0].windowEnabled);
        // Cancel keeps the lines but not the search: the window comes back with the whole list and
        // out of search mode.
        if (!ok) {
            checkWholeListShown(lines);
            QCOMPARE(listBytes(), SavedFixture::fileOf(lines));
            QVERIFY(!backupExists());
            return;
        }
        checkWholeListShown({});
        // Clearing empties the file and does not remove it, so it must still exist with a length
        // of 0.
        QVERIFY(QFileInfo::exists(s->listPath()));
        QCOMPARE(listBytes(), QByteArray());
        QCOMPARE(backupBytes(), SavedFixture::fileOf(lines));
        QCOMPARE(caption(), QStringLiteral("Aantal vragen: 0"));
        QCOMPARE(h()->listTotal(), 0);
    }

    // The real box, answered as a person would.
    void confirmationIsAWarningWithOkAndCancel()
    {
        // Replaces the callback from init, so this test reads the box itself and confirmations
        // stays empty.
        s->confirm = ui::ConfirmBox;
        open(lines);
        // Read while the box is open, checked once it is answered.
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        // The starting values are the opposite of what is expected below, so a box that was never
        // seen cannot pass.
        bool owned = true, windowEnabled = true;
        // The click does not return until the box is closed. The second function runs while the
        // box is open, so it has to read everything first and press a button last.
        const int answered = AnswerModals<QMessageBox>([&] { button("btWisLst")->click(); }, [&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->standardButtons();
            owned = box->parentWidget() != nullptr;
            windowEnabled = h()->isEnabled();
            box->button(QMessageBox::Cancel)->click();
        });

        QCOMPARE(answered, 1);
        QCOMPARE(title, QStringLiteral("Lijst"));
        QCOMPARE(text, QStringLiteral("Alle Leggingen Wissen?!"));
        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(buttons, QMessageBox::Ok | QMessageBox::Cancel);
        QVERIFY(!owned);
        QVERIFY(!windowEnabled);
        QVERIFY(h()->isEnabled());
        QCOMPARE(listBytes(), SavedFixture::fileOf(lines));
    }

    // One key must not wipe a journal: Enter and Esc both answer Cancel, and the
    // box says how many readings the answer OK would delete or bring back.
    void destructiveQuestionsDefaultToCancel_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("detail");
        // The numbers in these texts follow from the test below: seven lines in the list, rows 1
        // and 4 selected, and three lines in the backup.
        const QString clear = QStringLiteral("Alle 7 leggingen wissen?");
        const QString selection = QStringLiteral("2 leggingen wissen?");
        const QString restore =
            QStringLiteral("3 leggingen uit VelomiraLijst.bak terugzetten? Nu staan er 7 leggingen in de lijst.");
        // Three buttons with two keys each give six rows. The key travels as an int because that
        // is the type of its column.
        for (const auto& [key, keyName] :
             {std::pair{int(Qt::Key_Return), "Enter"}, std::pair{int(Qt::Key_Escape), "Esc"}}) {
            QTest::addRow("Wis Lijst, %s", keyName) << QStringLiteral("btWisLst") << key << clear;
            QTest::addRow("Wis Selectie, %s", keyName) << QStringLiteral("btWisSel") << key << selection;
            QTest::addRow("Herstel, %s", keyName) << QStringLiteral("btHerstel") << key << restore;
        }
    }
    void destructiveQuestionsDefaultToCancel()
    {
        QFETCH(QString, name);
        QFETCH(int, key);
        QFETCH(QString, detail);
        s->confirm = ui::ConfirmBox;
        // Written for all the rows, though only "Herstel" reads its count from it. It must be
        // there before the click for the question to name three readings.
        SavedFixture::write(s->backupPath(), SavedFixture::fileOf(lines.mid(0, 3)));
        open(lines);
        // Row 4 is current and also selected, so it counts once and the question speaks of 2
        // readings.
        clickRows({1, 4});
        bool cancelIsDefault = false, escapeIsCancel = false;
        QString shownDetail;
        const auto ask = [&] { button(name.toLatin1().constData())->click(); };
        const int answered = AnswerModals<QMessageBox>(ask, [&](QMessageBox* box) {
            // The two buttons are checked apart from the key press, so that a box which closes for
            // some other reason does not pass. They must be read before the key, which ends the
            // box.
            cancelIsDefault = box->defaultButton() == box->button(QMessageBox::Cancel);
            escapeIsCancel = box->escapeButton() == box->button(QMessageBox::Cancel);
            shownDetail = box->informativeText();
            QTest::keyClick(box, Qt::Key(key));
        });
        QCOMPARE(answered, 1);
        QVERIFY(cancelIsDefault);
        QVERIFY(escapeIsCancel);
        QCOMPARE(shownDetail, detail);
        QCOMPARE(listBytes(), SavedFixture::fileOf(lines)); // Cancel: nothing deleted, nothing restored
        QCOMPARE(h()->listTotal(), lines.size());
    }

    void thousandsAreGroupedInTheQuestions()
    {
        // Groups of three digits are set apart from 1 000 upwards, while 999 below stays whole. A
        // count of 1 has its own wording.
        QCOMPARE(saved::clearListDetail(5000), QStringLiteral("Alle 5 000 leggingen wissen?"));
        QCOMPARE(saved::clearListDetail(1), QStringLiteral("De enige legging wissen?"));
        QCOMPARE(saved::deleteSelectionDetail(1), QStringLiteral("1 legging wissen?"));
        QCOMPARE(saved::deleteSelectionDetail(1234567), QStringLiteral("1 234 567 leggingen wissen?"));
        // The first number is the backup, the second the list as it is now, and each picks its own
        // singular or plural.
        QCOMPARE(saved::restoreDetail(999, 1),
                 QStringLiteral("999 leggingen uit VelomiraLijst.bak terugzetten? Nu staat er 1 legging in de lijst."));
    }

    void restoreTwiceGivesTheSameList()
    {
        open(lines);
        // Clearing is what creates the backup that both rounds restore from.
        button("btWisLst")->click();
        QCOMPARE(listBytes(), QByteArray());

        // The first round starts from an empty list, the second from one equal to the backup. If a
        // restore saved the current list as the backup first, the empty list would replace the
        // seven lines.
        for (int round = 0; round < 2; ++round) {
            button("btHerstel")->click();
            checkWholeListShown(lines);
            QCOMPARE(listBytes(), SavedFixture::fileOf(lines));
            QCOMPARE(backupBytes(), SavedFixture::fileOf(lines));
            QCOMPARE(caption(), QStringLiteral("Totaal aantal vragen: 7"));
            QCOMPARE(h()->listTotal(), lines.size());
            QCOMPARE(currentRow(), lines.size() - 1);
        }
        // One question for clearing and one for each of the two restores, so index 2 is the second
        // restore.
        QCOMPARE(confirmations.size(), size_t(3));
        QCOMPARE(confirmations[2].text, QStringLiteral("Lijst Herstellen naar laatst bewerkte versie?"));
        QVERIFY(confirmations[2].windowEnabled); // only deleting and clearing disable the window
    }

    void restore_data()
    {
        QTest::addColumn<bool>("backup");
        QTest::addColumn<bool>("ok");
        // The question comes before the look for a backup, so this row also counts one
        // confirmation and then gets the message.
        QTest::newRow("no backup") << false << true;
        QTest::newRow("cancel") << true << false;
        QTest::newRow("a deck chosen stays chosen") << true << true;
    }
    void restore()
    {
        QFETCH(bool, backup);
        QFETCH(bool, ok);
        const QStringList older = lines.first(2);
        if (backup)
            SavedFixture::write(s->backupPath(), SavedFixture::fileOf(older));
        open(lines);
        deckItem(Kipper)->click();
        // Taken before the click, to show that a refused or cancelled restore leaves the deck view
        // alone.
        const QStringList kipperLines = s->historyLines();
        confirmAnswer = ok;

        button("btHerstel")->click();

        QCOMPARE(confirmations.size(), size_t(1));
        QVERIFY(deckItem(Kipper)->isChecked());
        if (!backup || !ok) {
            QCOMPARE(s->fx.messages, backup ? std::vector<QString>{} : std::vector<QString>{saved::noBackupMessage()});
            QCOMPARE(s->historyLines(), kipperLines);
            QCOMPARE(listBytes(), SavedFixture::fileOf(lines));
            return;
        }
        QVERIFY(s->fx.messages.empty());
        // Both older lines are shown although the first belongs to another deck: the restored list
        // is not filtered by the item that is still checked.
        QCOMPARE(s->historyLines(), older);
        QCOMPARE(listBytes(), SavedFixture::fileOf(older));
        QCOMPARE(backupBytes(), SavedFixture::fileOf(older));
        QCOMPARE(caption(), QStringLiteral("Totaal aantal vragen: 2"));

        // The list now holds the whole file under a deck item: deleting
        // still takes only the current line, found in the file.
        clickRows({0, 1});
        button("btWisSel")->click();
        QCOMPARE(listBytes(), SavedFixture::fileOf(older.first(1)));
    }

    void editRemark_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("click");      // row of the view
        QTest::addColumn<QString>("answer"); // null: Cancel
        QTest::addColumn<int>("edited");     // file row
        QTest::addColumn<QString>("result");
        QTest::newRow("vraag to nieuw") << All << 2 << "nieuw" << 2 << "03.mrt.24 (nieuw) [0] 05 12 33";
        // An empty answer is not the same as Cancel: the remark becomes three dots, so the
        // brackets are never empty.
        QTest::newRow("empty answer") << All << 2 << "" << 2 << "03.mrt.24 (...) [0] 05 12 33";
        // Each character is replaced on its own, so the pair \r\n leaves two blanks before "vier".
        QTest::newRow("line breaks and tabs become blanks")
            << All << 2 << "een\ntwee\tdrie\r\nvier" << 2 << "03.mrt.24 (een twee drie  vier) [0] 05 12 33";
        // View row 2 is file row 4. Its old remark holds a "[3]" of its own, so the remark has to
        // be found by its parentheses.
        QTest::newRow("from a deck view") << Kipper << 2 << "nieuw" << 4 << "05.mei.24 (nieuw) [5] 07 08 09";
        // As with deleting, a current line that occurs twice is taken to be the later copy, so row
        // 5 changes and row 1 keeps its remark.
        QTest::newRow("earlier copy of a duplicate: the later copy") << All << 1 << "nieuw" << 5
                                                                     << "02.feb.24 (nieuw) [3] 16 17 18";
        // A null answer means Cancel and a null result means an unchanged list. View row 1 is file
        // row 3.
        QTest::newRow("cancel") << Kipper << 1 << QString() << 3 << QString();
    }
    void editRemark()
    {
        QFETCH(int, item);
        QFETCH(int, click);
        QFETCH(QString, answer);
        QFETCH(int, edited);
        QFETCH(QString, result);
        open(lines);
        if (item != All)
            deckItem(item)->click();
        clickRow(click);
        // The difference between null and empty matters here: only null becomes a cancelled
        // dialog, while "" is passed on as a real answer.
        s->answer = answer.isNull() ? std::nullopt : std::optional<QString>(answer);

        button("btBewerk")->click();

        QCOMPARE(s->asked.size(), size_t(1));
        QCOMPARE(s->asked[0].caption, QStringLiteral("Bewerk Selectie:"));
        QCOMPARE(s->asked[0].prompt, QStringLiteral("Max. Ongeveer 80 tekens."));
        QCOMPARE(s->asked[0].text, *saved::remarkOfLine(lines[edited]));
        QVERIFY(s->fx.messages.empty());
        // The backup is written before the dialog, so also when it is cancelled.
        QCOMPARE(backupBytes(), SavedFixture::fileOf(lines));
        QStringList expected = lines;
        if (!result.isNull())
            expected[edited] = result;
        // An edit started from a deck view also ends in the whole list, so the row checked below
        // is a file row and not a view row.
        checkWholeListShown(expected);
        QCOMPARE(listBytes(), SavedFixture::fileOf(expected));
        QCOMPARE(selectedRows(), QList<int>{edited});
        QCOMPARE(currentRow(), edited);
        QCOMPARE(h()->listTotal(), lines.size());
    }

    void editIsRefused_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("goneFromFile");
        // This line has 19 characters. It holds a remark and three cards like the others, so its
        // length alone is what gets it refused.
        QTest::newRow("line shorter than 25 characters") << "24 (x) [0] 01 02 03" << false;
        QTest::newRow("line gone from the file") << "03.mrt.24 (vraag) [0] 05 12 33" << true;
    }
    void editIsRefused()
    {
        QFETCH(QString, line);
        QFETCH(bool, goneFromFile);
        // The line to be refused comes last, which makes it the current one right after opening,
        // without a click.
        const QStringList fileLines{lines[0], line};
        open(fileLines);
        QByteArray file = SavedFixture::fileOf(fileLines);
        if (goneFromFile) {
            // Only the first line is left in the file, while the window still shows two and has
            // the missing one as current.
            file = SavedFixture::fileOf(lines.first(1));
            SavedFixture::write(s->listPath(), file);
        }

        button("btBewerk")->click();

        QVERIFY(s->asked.empty());
        QVERIFY(!backupExists());
        QCOMPARE(listBytes(), file);
        QVERIFY(h()->isEnabled());
        // A line that is gone is passed over without a message and leaves nothing selected. A line
        // that is too short is named in a message.
        if (goneFromFile) {
            QVERIFY(s->fx.messages.empty());
            QVERIFY(selectedRows().isEmpty());
        } else {
            QCOMPARE(s->fx.messages, std::vector<QString>{saved::remarkTooShortMessage(line)});
            QVERIFY(s->fx.messages[0].contains(QStringLiteral("te kort")));
        }
    }

    void copyList_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("all lines") << "all" << QList<int>{0, 1, 2, 3, 4, 5, 6};
        QTest::newRow("a deck's lines") << "deck" << QList<int>{1, 3, 4, 5};
        QTest::newRow("the matches of a search") << "search" << QList<int>{0, 2};
        QTest::newRow("empty list") << "empty" << QList<int>{};
    }
    void copyList()
    {
        QFETCH(QString, state);
        QFETCH(QList<int>, rows);
        enter(state);
        // Old text is put there first, so the empty list has to replace it with an empty text and
        // cannot pass by copying nothing.
        QGuiApplication::clipboard()->setText(QStringLiteral("oud"));

        button("btKopieLst")->click();

        QString expected;
        // The last line ends in \r\n too, so one copied line gives one complete line of text.
        for (int row : rows)
            expected += lines[row] + QStringLiteral("\r\n");
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    }

    void search_data()
    {
        QTest::addColumn<int>("item"); // chosen before the search
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QString>("count");
        QTest::newRow("[3]: the Kipper lines and a remark holding it") << All << "[3]" << QList<int>{1, 3, 4, 5}
                                                                     << "Aantal Matches: 4";
        // "Ruiter" with a capital in row 0 does not match, "ruiter" in row 6 does.
        QTest::newRow("case-sensitive") << All << "ruiter" << QList<int>{6} << "Aantal Matches: 1";
        // This line is not in the Kipper view, so it is found only if the search goes through the
        // whole file.
        QTest::newRow("a date, from a deck view") << Kipper << "mrt.24" << QList<int>{2} << "Aantal Matches: 1";
        // The blank at the end counts: it matches the cards in rows 2 and 3 but not the date
        // "05.mei" in row 4.
        QTest::newRow("card numbers") << All << "05 " << QList<int>{2, 3} << "Aantal Matches: 2";
        // The text is looked for as one piece. Row 0 holds both words, but with "Klaver" between
        // them.
        QTest::newRow("no match") << All << "Ruiter,Schip" << QList<int>{} << "<< No Matches >>";
        // Pasted text: a line never holds a line break, and a file never a character Windows-1252 lacks.
        QTest::newRow("pasted line break") << All << "[3]\r\n" << QList<int>{} << "<< No Matches >>";
        QTest::newRow("10 000 characters") << All << QString(10000, u'[') << QList<int>{} << "<< No Matches >>";
        QTest::newRow("outside Windows-1252") << All << QStringLiteral("\u4E2D") << QList<int>{} << "<< No Matches >>";
    }
    void search()
    {
        QFETCH(int, item);
        QFETCH(QString, text);
        QFETCH(QList<int>, rows);
        QFETCH(QString, count);
        open(lines);
        if (item != All)
            deckItem(item)->click();
        const int total = h()->listTotal();
        const QList<int> before = mainWindow();
        QList<saved::CardCode> handedOver;
        // Connected after the list is open and the deck chosen, so only the layouts handed over by
        // the search and its reset are collected.
        connect(h(), &ui::TVerleden::layoutReopened, h(), [&](const saved::CardCode& code) { handedOver.append(code); });

        search(text);

        QCOMPARE(s->asked.size(), size_t(1));
        QCOMPARE(s->asked[0].caption, QStringLiteral("Zoek woorden of getallen = Hoofdletter gevoelig:"));
        QCOMPARE(s->asked[0].prompt, QStringLiteral("Tekst: "));
        QCOMPARE(s->asked[0].text, QString());
        QCOMPARE(s->historyLines(), linesAt(rows));
        QCOMPARE(caption(), count);
        QCOMPARE(s->child<QLabel>(h(), "lbZoek")->text(), QStringLiteral("Zoekop: ") + text);
        // The total counts the lines of the whole file, not the matches, and for a search from a
        // deck view not that deck's lines either.
        QCOMPARE(h()->listTotal(), item == All ? total : lines.size());
        QVERIFY(deckItem(All)->isChecked());
        QCOMPARE(button("btOpZoek")->text(), QStringLiteral("Reset"));
        // These work on the whole list or on a line of it and are off while the list holds
        // matches. Clearing, copying, "Reset" and going back stay available.
        for (const char* name : {"btWisSel", "btHerstel", "btBewerk", "btAnaliese"})
            QVERIFY2(!button(name)->isEnabled(), name);
        QVERIFY(!s->child<QGroupBox>(h(), "RadioDecks")->isEnabled());
        for (const char* name : {"btWisLst", "btKopieLst", "btOpZoek", "btTerug"})
            QVERIFY2(button(name)->isEnabled(), name);
        // Without a match the main window keeps its layout. Otherwise the first match is selected
        // and reopened there once: "[3]" finds row 1 first, which gives 3, 15, 16, 17.
        if (rows.isEmpty()) {
            QCOMPARE(mainWindow(), before);
            QVERIFY(handedOver.isEmpty());
        } else {
            QCOMPARE(selectedRows(), QList<int>{0});
            QCOMPARE(currentRow(), 0);
            QCOMPARE(mainWindow(), reopenedWindow[rows[0]]);
            QCOMPARE(handedOver, QList<saved::CardCode>{*saved::parseCardCode(lines[rows[0]])});
        }

        button("btOpZoek")->click(); // "Reset"

        // Still one question, the one from the search itself, because leaving search mode asks
        // nothing.
        QCOMPARE(s->asked.size(), size_t(1));
        checkWholeListShown(lines);
        QCOMPARE(caption(), QStringLiteral("Totaal aantal vragen: 7"));
        QCOMPARE(s->child<QLabel>(h(), "lbZoek")->text(), QStringLiteral("Zoekop: "));
        for (const char* name : {"btWisSel", "btHerstel", "btBewerk", "btAnaliese"})
            QVERIFY2(button(name)->isEnabled(), name);
        QVERIFY(s->child<QGroupBox>(h(), "RadioDecks")->isEnabled());
    }

    void searchWithoutATextOrAFile_data()
    {
        QTest::addColumn<QString>("answer"); // null: Cancel
        QTest::addColumn<bool>("fileGone");
        QTest::addColumn<bool>("searchMode");
        QTest::newRow("cancel") << QString() << false << false;
        QTest::newRow("empty text") << "" << false << false;
        // A missing file is not reported as an error: search mode starts, the old lines stay in
        // view and the caption is a single blank.
        QTest::newRow("no list file") << "[0]" << true << true;
    }
    void searchWithoutATextOrAFile()
    {
        QFETCH(QString, answer);
        QFETCH(bool, fileGone);
        QFETCH(bool, searchMode);
        open(lines);
        if (fileGone)
            QVERIFY(QFile::remove(s->listPath()));
        s->answer = answer.isNull() ? std::nullopt : std::optional<QString>(answer);

        button("btOpZoek")->click();

        QCOMPARE(s->historyLines(), lines);
        QCOMPARE(caption(), searchMode ? QStringLiteral(" ") : QStringLiteral("Totaal aantal vragen: 7"));
        QCOMPARE(button("btOpZoek")->text(), searchMode ? QStringLiteral("Reset") : QStringLiteral("Zoekop"));
        QVERIFY(s->fx.messages.empty());
        // "Reset" leaves search mode without a question; "Zoekop" asks again.
        s->answer = std::nullopt;
        button("btOpZoek")->click();
        // After a real search the click was a "Reset" and the count stays 1. After Cancel or an
        // empty text it asked a second time.
        QCOMPARE(s->asked.size(), size_t(searchMode ? 1 : 2));
    }

    // "<< Alles >>" chosen while the file could not be read: the list still
    // holds one deck, which must not be written back as the whole list.
    void failedReloadIsNotTakenForTheWholeList_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("delete") << "btWisSel";
        QTest::newRow("clear") << "btWisLst";
    }
    void failedReloadIsNotTakenForTheWholeList()
    {
        QFETCH(QString, action);
        open(lines);
        deckItem(Kipper)->click();
        QVERIFY(QFile::remove(s->listPath()));
        // A directory under the name of the list makes reading fail with a fixed error, also for a
        // user whom file permissions do not stop.
        QVERIFY(QDir(s->dir->path()).mkdir(QStringLiteral("VelomiraLijst.txt")));
        deckItem(All)->click();
        QCOMPARE(s->fx.messages, std::vector<QString>{QStringLiteral("VelomiraLijst.txt: Is a directory")});
        QCOMPARE(s->historyLines(), linesAt({1, 3, 4, 5}));
        // The file must be back and readable before the action, so that what is tested is the
        // stale view and not another file error.
        QVERIFY(QDir(s->dir->path()).rmdir(QStringLiteral("VelomiraLijst.txt")));
        SavedFixture::write(s->listPath(), SavedFixture::fileOf(lines));
        clickRows({0, 1});

        button(action.toLatin1().constData())->click();

        QCOMPARE(backupBytes(), SavedFixture::fileOf(lines));
        // View rows 0 and 1 are file rows 1 and 3. Row 3 is current and the only one deleted, as
        // in a deck view, although "<< Alles >>" is checked. The other decks' lines must survive
        // in the file.
        QCOMPARE(listBytes(), action == QLatin1String("btWisSel") ? SavedFixture::fileOf(linesWithout({3}))
                                                                  : QByteArray());
    }

    // A file that cannot be read or written: one message naming the file and
    // the error, the window enabled, its list as it was, nothing on disk lost.
    void fileError_data()
    {
        QTest::addColumn<QString>("broken"); // what is made unusable after opening
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("message");
        const QString listDir = QStringLiteral("VelomiraLijst.txt: Is a directory");
        const QString backupDir = QStringLiteral("VelomiraLijst.bak: Is a directory");
        QTest::newRow("delete, list a directory") << "list dir" << "btWisSel" << listDir;
        QTest::newRow("clear, list a directory") << "list dir" << "btWisLst" << listDir;
        QTest::newRow("edit, list a directory") << "list dir" << "btBewerk" << listDir;
        QTest::newRow("search, list a directory") << "list dir" << "btOpZoek" << listDir;
        QTest::newRow("restore, list a directory") << "list dir" << "btHerstel" << listDir;
        QTest::newRow("delete, backup a directory") << "backup dir" << "btWisSel" << backupDir;
        QTest::newRow("clear, backup a directory") << "backup dir" << "btWisLst" << backupDir;
        QTest::newRow("edit, backup a directory") << "backup dir" << "btBewerk" << backupDir;
        QTest::newRow("restore, backup a directory") << "backup dir" << "btHerstel" << backupDir;
        // The lock beside the list is the first thing a change writes.
        QTest::newRow("delete, read-only folder") << "read-only" << "btWisSel" << "VelomiraLijst.txt: Permission denied";
        // Not even the lock beside the list can be written.
        QTest::newRow("clear, disk limit reached") << "size limit" << "btWisLst" << "VelomiraLijst.txt: File too large";
    }
    void fileError()
    {
        QFETCH(QString, broken);
        QFETCH(QString, action);
        QFETCH(QString, message);
        // The backup gets other content than the list, one line against seven, so that an
        // overwritten backup would show. It also gives "Herstel" something to restore.
        if (broken == QLatin1String("list dir"))
            SavedFixture::write(s->backupPath(), SavedFixture::fileOf(lines.first(1)));
        open(lines);
        const QStringList shown = s->historyLines();
        if (broken == QLatin1String("list dir")) {
            QVERIFY(QFile::remove(s->listPath()));
            QVERIFY(QDir(s->dir->path()).mkdir(QStringLiteral("VelomiraLijst.txt")));
        } else if (broken == QLatin1String("backup dir")) {
            QVERIFY(QDir(s->dir->path()).mkdir(QStringLiteral("VelomiraLijst.bak")));
        } else if (broken == QLatin1String("read-only")) {
            // Without write permission on the folder no file can be created in it, while the files
            // already there can still be read.
            QVERIFY(QFile::setPermissions(s->dir->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            // Permissions do not hold root back, and then there is no error to test. The folder is
            // made writable again before the skip, which leaves the function at once.
            QFile probe(s->path("probe"));
            if (probe.open(QIODevice::WriteOnly)) {
                QFile::setPermissions(s->dir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
                QSKIP("the folder stays writable for this user (root)");
            }
        }
        // Serves the search action. Editing has an answer ready as well, yet must not come as far
        // as asking.
        s->answer = QStringLiteral("[0]");

        rlimit oldLimit{};
        if (broken == QLatin1String("size limit")) {
            // By default this signal ends the process when a write passes the limit. Ignored, it
            // lets the write fail with an error that the program can report.
            std::signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &oldLimit);
            rlimit limit = oldLimit;
            // Sixteen bytes are fewer than a single line of the list. Only the soft limit is
            // lowered, so it can be raised again afterwards without special rights.
            limit.rlim_cur = 16;
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        button(action.toLatin1().constData())->click();
        // The limit and the permissions are put back before the first check, because a failing
        // check leaves the function and later tests would inherit them.
        if (broken == QLatin1String("size limit"))
            setrlimit(RLIMIT_FSIZE, &oldLimit);
        else if (broken == QLatin1String("read-only"))
            QFile::setPermissions(s->dir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        QCOMPARE(s->fx.messages.size(), size_t(1));
        // Compared by its beginning, so that the message may go on after the error text.
        QVERIFY2(s->fx.messages[0].startsWith(message), qPrintable(s->fx.messages[0]));
        // Both file names are equally long, so for either one this proves that some error text
        // follows the name.
        QVERIFY(s->fx.messages[0].size() > QStringLiteral("VelomiraLijst.bak: ").size());
        QVERIFY(h()->isEnabled());
        QVERIFY(h()->isVisible());
        QCOMPARE(s->historyLines(), shown);
        // Left out when the list is a directory, since there is no file to read then.
        if (broken != QLatin1String("list dir"))
            QCOMPARE(listBytes(), SavedFixture::fileOf(lines));
        if (action == QLatin1String("btBewerk"))
            QVERIFY(s->asked.empty()); // the dialog never opens without its backup
        if (broken == QLatin1String("list dir"))
            QCOMPARE(backupBytes(), SavedFixture::fileOf(lines.first(1))); // a list that cannot be read is not backed up
    }
};

// The class is declared in a .cpp file, so the moc output has to be included after it, or its
// meta-object would not be defined.
QTEST_MAIN(TestHistoryEditing)
#include "tst_history_editing.moc"
