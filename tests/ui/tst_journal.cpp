// SPDX-License-Identifier: GPL-3.0-or-later
// The journal "Dagboek" over a small list: its columns, combined filters,
// sort and count; the reopening; edits and deletions through the store, which
// the list window follows, refused when the file changed meanwhile; the one
// watch on the list, the list window's, which the journal follows.
#include "saved/messages.h"
#include "saved/text_codec.h"
#include "saved_fixture.h"
#include "ui/Settings.h"
#include "ui/journal/JournalModel.h"
#include "ui/journal/JournalWindow.h"
#include "ui/statistics/Statistics.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QDateEdit>
#include <QFileSystemWatcher>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>

namespace {

// Every remark differs, so a row is told by its remark.
const QStringList Lines = {
    QStringLiteral("05.mrt.24 (Vogels,Boom,Sleutel) [0] 12 05 33"),
    QStringLiteral("19.mrt.25 (Nieuwe baan? \u2039Toekomst 30\u203A) [0] 13 19 12"),
    QStringLiteral("02.apr.25 (Verhuizing naar Utrecht) [3] 17 04 22"),
    QStringLiteral("28.mrt.25 (Caf\u00E9 met Ans) [0] 01 09 26"),  // LeNormand's card 1 is the Ruiter
    QStringLiteral("14.jun.24 (Relatie met Kees) [2] 24 25 29"),
    QStringLiteral("zomaar een regel"),                            // no date, no cards
    QStringLiteral("31.dec.24 (CAFE overnemen?) [4] 34 15 09"),
    QStringLiteral("03.mrt.25 (Gezondheid \u2039Getal 7\u203A) [5] 12 35 14"), // Lady Lorelei's 12 is the Ruiter
    QStringLiteral("10.mrt.25 (Ruiterpad) [1] 02 03 04"),
    QStringLiteral("12.mrt.25 (Werk) [6] 01 02 03"), // Petit Cartomancien's card 1 is the Rentenier
};
const QStringList Remarks = {QStringLiteral("Vogels,Boom,Sleutel"), QStringLiteral("Nieuwe baan?"),
                             QStringLiteral("Verhuizing naar Utrecht"), QStringLiteral("Caf\u00E9 met Ans"),
                             QStringLiteral("Relatie met Kees"), QStringLiteral("zomaar een regel"),
                             QStringLiteral("CAFE overnemen?"), QStringLiteral("Gezondheid"),
                             QStringLiteral("Ruiterpad"), QStringLiteral("Werk")};

// Builds the whole file as bytes, CR LF after the last line too. The tests write the list with it
// and also compare the saved file to it byte for byte, so encoding and line ends are checked along
// with the text: "é" is the one byte E9, not the two of UTF-8.
QByteArray windows1252(const QStringList& lines)
{
    QByteArray out;
    for (const QString& line : lines)
        out += saved::encodeAs(saved::ListEncoding::Windows1252, line).bytes + "\r\n";
    return out;
}

using Rows = QList<int>;
// The model's index() takes plain ints, hence the cast of the enum.
constexpr int Remark = int(model::JournalColumn::Remark);

} // namespace

// Each test starts in init() with a new program and the ten lines on disk, the journal open over
// them. Expected rows are written as indexes into Lines, whatever the table's sort or filter.
class TestJournal : public QObject {
    Q_OBJECT

    SavedFixture s;

    // Asked of the program at each call and not kept, since init() and placeRemembered() replace
    // the program and its windows.
    ui::JournalWindow* journal() const { return s.program->journal(); }
    template <typename T>
    T* control(const char* name) const
    {
        return s.child<T>(journal(), name);
    }
    QTableView* table() const { return control<QTableView>("tvLeggingen"); }
    // The fixture's lines the table shows, in its order.
    Rows shown() const
    {
        Rows rows;
        const QAbstractItemModel* m = table()->model();
        // A remark that isn't in Remarks comes out as -1, so an unexpected row fails the
        // comparison instead of dropping out. Tests that add lines from outside compare the count
        // label or the whole lines instead.
        for (int r = 0; r < m->rowCount(); ++r)
            rows << int(Remarks.indexOf(m->index(r, Remark).data().toString()));
        return rows;
    }
    // Finds the row by its remark, so it works under any sort or filter that still shows the line.
    QString cell(int line, model::JournalColumn column) const
    {
        const QAbstractItemModel* m = table()->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            if (m->index(r, Remark).data().toString() == Remarks[line])
                return m->index(r, int(column)).data().toString();
        }
        return QStringLiteral("<not shown>");
    }
    // Makes the line's cell in column 0 current, the date column, which editThroughTheStore()
    // reads back from the current index. In a Qt item view this selects as well, and the delete
    // tests build on that selection.
    void makeCurrent(int line) const
    {
        const QAbstractItemModel* m = table()->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            if (m->index(r, Remark).data().toString() == Remarks[line]) {
                table()->setCurrentIndex(m->index(r, 0));
                return;
            }
        }
        // QFAIL records the failure and returns from this helper alone; the calling test goes on
        // with the row that was current before.
        QFAIL("the line is not shown");
    }
    // Keys that are a button's shortcut reach it only in the active window.
    static void activate(QWidget* window)
    {
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    // What the main window shows of its reading: the ten captions, the Magic card, the blossom choice.
    QStringList mainWindowReading() const
    {
        // The order matters to the callers: entries 0 to 9 are Label1 to Label10, so the fourth
        // card is entry 3. The choice is added just for a checked button, so what follows the
        // group's title is found by content and not by position.
        QStringList out;
        for (int p = 1; p <= 10; ++p)
            out << s.child<QLabel>(s.form(), qPrintable(QStringLiteral("Label%1").arg(p)))->text();
        out << s.child<QLabel>(s.form(), "lbmc")->text();
        const auto* blossom = s.child<QGroupBox>(s.form(), "RadioGroup2");
        out << blossom->title();
        for (const QRadioButton* item : blossom->findChildren<QRadioButton*>()) {
            if (item->isChecked())
                out << item->text();
        }
        out << s.child<QLineEdit>(s.form(), "edGetal")->text();
        return out;
    }
    // Puts back the search, the deck (item 0 is every deck) and the period's check box. The two
    // dates and the sort stay as they are.
    void clearFilters() const
    {
        control<QLineEdit>("edZoek")->clear();
        control<QComboBox>("cbKaartspel")->setCurrentIndex(0);
        control<QCheckBox>("cbPeriode")->setChecked(false);
    }

private slots:
    void initTestCase()
    {
        // Has to come before the settings are first used in the next line, which empties them.
        // This runs once for the whole test program and not before each test.
        QStandardPaths::setTestModeEnabled(true); // the window's place goes to a test folder
        ui::ProgramSettings().clear();
    }

    void init()
    {
        // A new fixture also drops the answer, confirm and askHook of the test before. Several of
        // those are lambdas holding references to that test's local variables, which are gone by
        // now.
        s = SavedFixture();
        s.start();
        // The file is written before the journal opens, so the first reading already has the ten
        // lines.
        s.write(s.listPath(), windows1252(Lines));
        QVERIFY(journal()->OpenJournal());
        QTRY_VERIFY(journal()->isVisible());
        activate(journal());
    }

    void cleanup()
    {
        // Ends the program while the fixture around it is still whole, instead of leaving that to
        // the assignment in init().
        s.program.reset();
    }

    void columnsAndCount()
    {
        QCOMPARE(shown(), Rows({0, 1, 2, 3, 4, 5, 6, 7, 8, 9})); // the file's order
        QCOMPARE(control<QLabel>("lbTelling")->text(), QStringLiteral("10 van 10 leggingen"));
        // AT-SPI gives a named label's name alone: the count is its description too.
        QCOMPARE(control<QLabel>("lbTelling")->accessibleDescription(), QStringLiteral("10 van 10 leggingen"));
        using C = model::JournalColumn;
        // The saved "19.mrt.25" is shown with the month as a number and the year in full.
        QCOMPARE(cell(1, C::Date), QStringLiteral("19-03-2025"));
        QCOMPARE(cell(1, C::Deck), QStringLiteral("LeNormand kaarten"));
        QCOMPARE(cell(1, C::Card1), QStringLiteral("13) Kindje"));
        QCOMPARE(cell(1, C::Card3), QStringLiteral("12) Vogels"));
        QCOMPARE(cell(1, C::Kept), QStringLiteral("Toekomst 30"));
        QCOMPARE(cell(7, C::Kept), QStringLiteral("Getal 7"));
        QCOMPARE(cell(7, C::Card1), QStringLiteral("12) Ruiter"));
        QCOMPARE(cell(0, C::Kept), QString());
        // The first nine characters of the line, as many as "05.mrt.24" has.
        QCOMPARE(cell(5, C::Date), QStringLiteral("zomaar ee")); // the saved form where no date parses
        QCOMPARE(cell(5, C::Deck), QString());
    }

    void filtersCombine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("deckItem"); // 0: every deck, 1..7 the decks
        QTest::addColumn<QDate>("from");   // invalid: no period
        QTest::addColumn<QDate>("to");
        QTest::addColumn<Rows>("expected");
        const QDate none;
        QTest::newRow("card name, any case") << QStringLiteral("RUITER") << 0 << none << none << Rows{3, 7, 8};
        QTest::newRow("card name in March 2025")
            << QStringLiteral("ruiter") << 0 << QDate(2025, 3, 1) << QDate(2025, 3, 31) << Rows{3, 7, 8};
        QTest::newRow("card name and deck") << QStringLiteral("ruiter") << 1 << none << none << Rows{3};
        QTest::newRow("accents ignored") << QStringLiteral("cafe") << 0 << none << none << Rows{3, 6};
        QTest::newRow("accent typed") << QStringLiteral("Caf\u00C9") << 0 << none << none << Rows{3, 6};
        QTest::newRow("a number is a card, not a date") << QStringLiteral("24") << 0 << none << none << Rows{4};
        QTest::newRow("every word") << QStringLiteral("werk rentenier") << 0 << none << none << Rows{9};
        QTest::newRow("words not all found") << QStringLiteral("werk ruiter") << 0 << none << none << Rows{};
        QTest::newRow("the marker is no remark") << QStringLiteral("toekomst") << 0 << none << none << Rows{};
        QTest::newRow("a line without a layout") << QStringLiteral("zomaar") << 0 << none << none << Rows{5};
        QTest::newRow("deck alone") << QString() << 4 << none << none << Rows{2};
        QTest::newRow("period 2024, undated left out")
            << QString() << 0 << QDate(2024, 1, 1) << QDate(2024, 12, 31) << Rows{0, 4, 6};
        QTest::newRow("period and deck") << QString() << 1 << QDate(2025, 1, 1) << QDate(2025, 12, 31) << Rows{1, 3};
    }

    void filtersCombine()
    {
        QFETCH(QString, text);
        QFETCH(int, deckItem);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(Rows, expected);
        control<QComboBox>("cbKaartspel")->setCurrentIndex(deckItem);
        // Both dates are set before the box is checked, so the period takes effect with its two
        // ends already right.
        if (from.isValid()) {
            control<QDateEdit>("deVan")->setDate(from);
            control<QDateEdit>("deTot")->setDate(to);
            control<QCheckBox>("cbPeriode")->setChecked(true);
        }
        QTest::keyClicks(control<QLineEdit>("edZoek"), text); // as typed, letter by letter
        QCOMPARE(shown(), expected);
        // The first number follows the filter, the second stays the size of the whole list.
        QCOMPARE(control<QLabel>("lbTelling")->text(), QStringLiteral("%1 van 10 leggingen").arg(expected.size()));
        clearFilters();
        QCOMPARE(shown().size(), 10);
    }

    void quickPeriods()
    {
        // The fixture's clock says 15 March 2024.
        QTest::mouseClick(control<QPushButton>("btDezeMaand"), Qt::LeftButton);
        QVERIFY(control<QCheckBox>("cbPeriode")->isChecked());
        QCOMPARE(shown(), Rows{0});
        QTest::mouseClick(control<QPushButton>("btDitJaar"), Qt::LeftButton);
        QCOMPARE(control<QDateEdit>("deTot")->date(), QDate(2024, 12, 31));
        QCOMPARE(shown(), Rows({0, 4, 6}));
    }

    void sortByColumn()
    {
        QHeaderView* header = table()->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
        QCOMPARE(shown(), Rows({5, 0, 4, 6, 7, 8, 9, 1, 3, 2})); // by real date, not by text
        table()->sortByColumn(0, Qt::DescendingOrder);
        QCOMPARE(shown(), Rows({2, 3, 1, 9, 8, 7, 6, 4, 0, 5}));
        // The sort holds under a filter, and the current reading stays current.
        makeCurrent(3);
        QTest::keyClicks(control<QLineEdit>("edZoek"), QStringLiteral("ruiter"));
        // The dates still run down: 28, 10 and 3 March 2025.
        QCOMPARE(shown(), Rows({3, 8, 7}));
        QCOMPARE(table()->currentIndex().row(), 0);
        table()->sortByColumn(int(model::JournalColumn::Kept), Qt::AscendingOrder);
        QCOMPARE(shown(), Rows({3, 8, 7}));
        QCOMPARE(table()->currentIndex().row(), 0);
    }

    void reopen()
    {
        makeCurrent(3);
        QTest::keyClick(table(), Qt::Key_Return);
        QCOMPARE(s.child<QComboBox>(s.form(), "ComboBox1")->currentText(), QStringLiteral("01) Ruiter"));
        QCOMPARE(s.child<QComboBox>(s.form(), "ComboBox2")->currentText(), QStringLiteral("09) Ruiker"));
        QCOMPARE(s.child<QComboBox>(s.form(), "ComboBox3")->currentText(), QStringLiteral("26) Boek"));
        makeCurrent(2);
        const QPoint cell = table()->visualRect(table()->currentIndex()).center();
        // A Qt view takes a double click for the cell that was pressed just before, so a plain
        // click on the same spot goes first.
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, cell);
        QCOMPARE(s.child<QComboBox>(s.form(), "ComboBox4")->currentText(), QStringLiteral("Kipperkaarten"));
        QVERIFY(s.fx.messages.empty());
        makeCurrent(5);
        QTest::keyClick(table(), Qt::Key_Enter);
        QCOMPARE(s.fx.messages.size(), size_t(1)); // the list window's message of a line without a layout
    }

    // Enter in the journal shows what "Openen" in the list window shows: a kept
    // number comes back as the own number, a line without one reopens as always.
    void reopenWithTheKeptNumber_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("fourth"); // the fourth card in the main window
        QTest::addColumn<QString>("own");    // edGetal; empty: "Getal:" is not chosen
        // 13 + 19 + 12 + 30 = 74, reduced 2, where without the number it is 8, Lijkkist.
        QTest::newRow("Toekomst 30") << 1 << QStringLiteral("02) Klaverblad") << QStringLiteral("30");
        // 12 + 35 + 14 + 7 = 68, reduced 32, in Lady Lorelei's names.
        QTest::newRow("own number 7") << 7 << QStringLiteral("32) Bliksem") << QStringLiteral("7");
        // The expected cards fit taking 36 off the sum until 36 or less is left: 74 - 72 = 2, 68 -
        // 36 = 32, and here 12 + 5 + 33 = 50 gives 14.
        QTest::newRow("no marker") << 0 << QStringLiteral("14) Vosje") << QString();
    }
    void reopenWithTheKeptNumber()
    {
        QFETCH(int, line);
        QFETCH(QString, fourth);
        QFETCH(QString, own);
        // Another reading with another own number first, so nothing is left as it happened to be.
        s.showLayout(2, 3, 4, 5);
        // 11 differs from 30, from 7 and from having no number, so a number left over from this
        // reading shows up in each of the three cases.
        s.form()->reading().enterOwnNumber(11);
        makeCurrent(line);
        QTest::keyClick(table(), Qt::Key_Return);
        const QStringList fromJournal = mainWindowReading();
        QCOMPARE(fromJournal[3], fourth);
        // A line without a marker must clear the 11 entered above, and 0 is how the reading says
        // there is no own number.
        QCOMPARE(s.form()->reading().blossomNumber(), own.isEmpty() ? 0 : own.toInt());
        if (!own.isEmpty()) {
            QCOMPARE(s.child<QLineEdit>(s.form(), "edGetal")->text(), own);
            QCOMPARE(s.child<QGroupBox>(s.form(), "RadioGroup2")->title(), QStringLiteral("Bloesem Get.: ") + own);
            QVERIFY(fromJournal.contains(QStringLiteral("Getal:")));
        }

        // The other reading is put back before the second way in. Without it the main window would
        // still show what the journal reopened, and the comparison at the end would pass even if
        // the list window did nothing.
        s.showLayout(2, 3, 4, 5);
        s.form()->reading().enterOwnNumber(11);
        s.history()->OpenHistory();
        // The list window shows the lines in the file's order here, so the index into Lines is the
        // row to click.
        s.clickRow(line);
        QTest::keyClick(s.historyList(), Qt::Key_Return);
        QCOMPARE(mainWindowReading(), fromJournal);
    }

    void detailsCountWithTheKeptNumber()
    {
        makeCurrent(1);
        // 13 19 12 with 30: the fourth card is 13 + 19 + 12 + 30 = 74, reduced 2, Klaverblad.
        const auto counted = layout::CountCards(13, 19, 12, 30);
        // Ties the expected tooltip to the program's own counting: the fourth card is at index 4
        // of the result.
        QCOMPARE(counted.cards[4], 2);
        QCOMPARE(control<QLabel>("lbDetail4")->toolTip(), QStringLiteral("02) Klaverblad"));
        QCOMPARE(control<QWidget>("imgDetail1")->accessibleName(), QStringLiteral("Positie 1: 13) Kindje"));
        QCOMPARE(control<QLabel>("lbOpmerking")->text(), QStringLiteral("Nieuwe baan?"));
        QCOMPARE(control<QLabel>("lbOpmerking")->accessibleDescription(), QStringLiteral("Nieuwe baan?"));
        QCOMPARE(control<QLabel>("lbBloesem")->accessibleDescription(), QStringLiteral("Bloesem Get.: Toekomst 30"));
        QCOMPARE(control<QLabel>("lbDatum")->text(), QStringLiteral("19-03-2025"));
        // Going to a line without a marker must count again without the 30 of the line before.
        makeCurrent(0);
        QCOMPARE(control<QLabel>("lbDetail4")->toolTip(),
                 QStringLiteral("14) Vosje")); // 12 + 5 + 33 = 50, reduced 14, without a number
    }

    void editThroughTheStore_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("edited");
        QTest::addColumn<QString>("kept"); // the journal's column after the edit
        QTest::newRow("a plain line") << 2 << QStringLiteral("Verhuisd naar Utrecht")
                                      << QStringLiteral("02.apr.25 (Verhuisd naar Utrecht) [3] 17 04 22") << QString();
        // Only the reader's part is asked for; the marker stays at the end.
        QTest::newRow("a line with a kept number")
            << 1
            << QStringLiteral("Andere baan, langer dan de tachtig tekens die een bewaring neemt, zonder dat iets valt")
            << QStringLiteral("19.mrt.25 (Andere baan, langer dan de tachtig tekens die een bewaring neemt, zonder dat "
                              "iets valt \u2039Toekomst 30\u203A) [0] 13 19 12")
            << QStringLiteral("Toekomst 30");
    }
    void editThroughTheStore()
    {
        QFETCH(int, line);
        QFETCH(QString, answer);
        QFETCH(QString, edited);
        QFETCH(QString, kept);
        s.history()->OpenHistory();
        // Opening the list window takes the focus away, and F2 reaches the journal's button only
        // while the journal is the active window.
        activate(journal());
        makeCurrent(line);
        // The date is the part of the line the edit leaves alone. Read before the edit and
        // compared after it, it shows that the same reading is still current.
        const QString date = table()->currentIndex().data().toString();
        s.answer = answer;
        QTest::keyClick(table(), Qt::Key_F2); // a button's key clicks it a moment later
        QTRY_COMPARE(s.asked.size(), size_t(1));
        QCOMPARE(s.asked[0].text, Remarks[line]);
        QCOMPARE(s.asked[0].limit, 0); // as the list window's edit, any length
        QStringList after = Lines;
        after[line] = edited;
        // One line differs and the other nine are unchanged to the byte.
        QCOMPARE(s.bytes(s.listPath()), windows1252(after));
        // The backup holds the list as it was just before the edit.
        QCOMPARE(s.bytes(s.backupPath()), windows1252(Lines));
        QCOMPARE(table()->currentIndex().data().toString(), date);
        const QModelIndex current = table()->currentIndex();
        QCOMPARE(current.siblingAtColumn(Remark).data().toString(), answer);
        QCOMPARE(current.siblingAtColumn(int(model::JournalColumn::Kept)).data().toString(), kept);
        QTRY_COMPARE(s.historyLines(), after); // the list window follows
    }

    void deleteThroughTheStore()
    {
        s.history()->OpenHistory();
        activate(journal());
        QStringList questions;
        s.confirm = [&](const ui::Question& q) {
            // It deletes readings: Cancel is the default, and it says how many.
            questions << q.text + QLatin1Char('|') + q.detail + (q.safeDefault ? QStringLiteral("|Cancel first") : QString());
            return true;
        };
        makeCurrent(4);
        table()->selectionModel()->select(table()->model()->index(6, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QTest::keyClick(table(), Qt::Key_Delete);
        QTRY_COMPARE(questions.size(), 1);
        QCOMPARE(questions.front(), QStringLiteral("Selectie wordt verwijderd!|2 leggingen wissen?|Cancel first"));
        QStringList after = Lines;
        after.removeAt(6);
        after.removeAt(4);
        QCOMPARE(s.bytes(s.listPath()), windows1252(after));
        QCOMPARE(control<QLabel>("lbTelling")->text(), QStringLiteral("8 van 8 leggingen"));
        QTRY_COMPARE(s.historyLines(), after);

        // And back: a deletion in the list window reaches the journal.
        s.clickRow(0);
        QTest::mouseClick(s.child<QPushButton>(s.history(), "btWisSel"), Qt::LeftButton);
        after.removeAt(0);
        QCOMPARE(s.bytes(s.listPath()), windows1252(after));
        // Nobody tells the journal directly in this test, so its count is waited for: 10 less 2
        // less 1.
        QTRY_COMPARE(shown().size(), 7);
        QCOMPARE(s.fx.messages.size(), size_t(0));
    }

    void cancelledDeleteKeepsTheList()
    {
        int asked = 0;
        // Counts the question and answers no.
        s.confirm = [&](const ui::Question&) { return ++asked, false; };
        makeCurrent(4);
        QTest::keyClick(table(), Qt::Key_Delete);
        // Waits until the question has been put; before that, an unchanged file would prove
        // nothing.
        QTRY_COMPARE(asked, 1);
        QCOMPARE(s.bytes(s.listPath()), windows1252(Lines));
        QCOMPARE(shown().size(), 10);
    }

    void refusedWhenTheFileChangedMeanwhile_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::newRow("delete") << false;
        QTest::newRow("edit, changed while the dialog is open") << true;
    }

    void refusedWhenTheFileChangedMeanwhile()
    {
        QFETCH(bool, edit);
        s.confirm = [](const ui::Question&) { return true; };
        QStringList outside = Lines;
        outside << QStringLiteral("01.jan.26 (Van de andere computer) [0] 07 08 09");
        makeCurrent(2);
        if (edit) {
            // The hook runs while the dialog is open, so the file changes after the journal has
            // chosen its line and before the edit is stored.
            s.askHook = [&] { s.write(s.listPath(), windows1252(outside)); };
            QTest::keyClick(table(), Qt::Key_F2);
            QTRY_COMPARE(s.asked.size(), size_t(1));
        } else {
            s.write(s.listPath(), windows1252(outside)); // before the watch has looked
            // Clicked directly and not by its key, which clicks a moment later: no events are
            // handled between the write and the click, so the watcher can't have reported the
            // change yet.
            control<QPushButton>("btWissen")->click();
        }
        QTRY_COMPARE(s.fx.messages.size(), size_t(1));
        QCOMPARE(s.fx.messages.front(), saved::listChangedMessage());
        // The refusal leaves the other writer's file whole, its eleventh line included.
        QCOMPARE(s.bytes(s.listPath()), windows1252(outside));
        // After refusing, the journal has taken over the file's lines, so a next try starts from
        // the current list.
        QCOMPARE(control<QLabel>("lbTelling")->text(), QStringLiteral("11 van 11 leggingen"));
    }

    // One watch on the list for every window: the journal and the statistics
    // follow the list window's, shown or not.
    void oneWatchForTheProgram()
    {
        QVERIFY(s.history()->OpenHistory());
        s.program->statistics()->showStatistics(0);
        QTRY_VERIFY(s.program->statistics()->isVisible());
        // A set, because a window that is a child of another window is searched twice: once as a
        // top-level window and once below its parent. The same watcher must count once.
        QSet<QFileSystemWatcher*> watchers;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            for (QFileSystemWatcher* watcher : window->findChildren<QFileSystemWatcher*>())
                watchers.insert(watcher);
        }
        QCOMPARE(watchers.size(), 1);
        QVERIFY((*watchers.begin())->files().contains(s.listPath()));
    }

    void followsTheFileWithTheListWindowHidden_data()
    {
        QTest::addColumn<bool>("listShownBefore");
        QTest::newRow("list window never shown") << false;
        QTest::newRow("list window closed") << true;
    }
    void followsTheFileWithTheListWindowHidden()
    {
        QFETCH(bool, listShownBefore);
        if (listShownBefore) {
            QVERIFY(s.history()->OpenHistory());
            s.history()->close();
        }
        QTest::keyClicks(control<QLineEdit>("edZoek"), QStringLiteral("kees"));
        QCOMPARE(control<QLabel>("lbTelling")->text(), QStringLiteral("1 van 10 leggingen"));
        QStringList outside = Lines;
        // The new line has the searched name too, so both numbers of the count must rise, from 1
        // of 10 to 2 of 11.
        outside << QStringLiteral("01.jan.26 (Kees belt terug) [0] 07 08 09");
        s.write(s.listPath(), windows1252(outside));
        // The search stays as typed over the new lines.
        QTRY_COMPARE(control<QLabel>("lbTelling")->text(), QStringLiteral("2 van 11 leggingen"));
        QCOMPARE(control<QLineEdit>("edZoek")->text(), QStringLiteral("kees"));
        QVERIFY(!s.history()->isVisible());
        QCOMPARE(s.fx.messages.size(), size_t(0));

        // Changed while the journal was hidden: it reads it when shown again.
        journal()->close();
        outside.removeLast();
        s.write(s.listPath(), windows1252(outside));
        // Shown directly and not through OpenJournal(), so the showing itself must bring in the
        // change.
        journal()->show();
        QTRY_COMPARE(control<QLabel>("lbTelling")->text(), QStringLiteral("1 van 10 leggingen"));
    }

    // Under its own dialog the journal keeps the lines the user chose from, and takes the file's after.
    void notRefreshedUnderItsDialog()
    {
        QVERIFY(s.history()->OpenHistory());
        activate(journal());
        QStringList outside = Lines;
        outside << QStringLiteral("01.jan.26 (Van de andere computer) [0] 07 08 09");
        makeCurrent(2);
        // No answer means the dialog is cancelled, so whatever changes in the journal comes from
        // the file and not from an edit.
        s.answer = std::nullopt;
        s.askHook = [&] {
            s.write(s.listPath(), windows1252(outside));
            // The waiting handles events while the dialog is still open. The list window having
            // the new lines proves that the change was reported, and just then does the old count
            // in the journal mean that it held back.
            QTRY_COMPARE(s.historyLines(), outside); // the watch has looked
            QCOMPARE(control<QLabel>("lbTelling")->text(), QStringLiteral("10 van 10 leggingen"));
        };
        QTest::keyClick(table(), Qt::Key_F2);
        QTRY_COMPARE(s.asked.size(), size_t(1));
        QTRY_COMPARE(control<QLabel>("lbTelling")->text(), QStringLiteral("11 van 11 leggingen"));
        // The cancelled edit wrote nothing over the outside change.
        QCOMPARE(s.bytes(s.listPath()), windows1252(outside));
        QCOMPARE(s.fx.messages.size(), size_t(0));
    }

    // A line belongs to the deck of its smallest tag, remark included, in the
    // journal as in the list window's deck items; the deck column shows the card code's.
    void deckFilterAsTheListWindow()
    {
        const QStringList lines = {
            QStringLiteral("01.mrt.25 (zie [2] van gisteren) [4] 05 06 07"),
            QStringLiteral("02.mrt.25 (gewoon) [4] 01 02 03"),
            QStringLiteral("03.mrt.25 (twee tags [5] en [3]) [6] 01 02 03"),
            QStringLiteral("04.mrt.25 (met [1]) [0] 01 02 03"),
            QStringLiteral("zomaar een regel [2]"),
            QStringLiteral("05.mrt.25 (geen tag [7] of [x]) [1] 01 02 03"),
        };
        s.write(s.listPath(), windows1252(lines));
        QVERIFY(journal()->OpenJournal());
        QTRY_COMPARE(control<QLabel>("lbTelling")->text(), QStringLiteral("6 van 6 leggingen"));
        const auto* journalModel = qobject_cast<const ui::JournalModel*>(table()->model());
        QVERIFY(journalModel);
        // These lines aren't in Remarks, so shown() would give -1 for them. The rows are led back
        // to the model's own lines instead, which compare directly with the list window's.
        const auto journalLines = [&] {
            QStringList out;
            for (int r = 0; r < journalModel->rowCount(); ++r)
                out << journalModel->lines().at(journalModel->lineOfRow(r));
            return out;
        };
        const QList<Rows> expected = {{3}, {5}, {0, 4}, {2}, {1}, {}, {}};
        s.history()->OpenHistory();
        for (int deck = 0; deck < int(expected.size()); ++deck) {
            control<QComboBox>("cbKaartspel")->setCurrentIndex(deck + 1);
            QStringList wanted;
            for (int line : expected[deck])
                wanted << lines[line];
            QCOMPARE(journalLines(), wanted);
            s.deckItem(deck)->click();
            QCOMPARE(s.historyLines(), wanted);
        }
        control<QComboBox>("cbKaartspel")->setCurrentIndex(0);
        QCOMPARE(journalModel->index(0, int(model::JournalColumn::Deck)).data().toString(),
                 QStringLiteral("Zigeunerkaarten"));
    }

    void placeRemembered()
    {
        journal()->setGeometry(QRect(120, 90, 900, 500));
        journal()->close();
        // A new program has no window left to take the geometry from, so the place must come from
        // what was stored on closing.
        s.program.reset();
        s.start();
        QVERIFY(journal()->OpenJournal());
        QCOMPARE(journal()->geometry(), QRect(120, 90, 900, 500));
    }

    void openedFromBothWindows()
    {
        journal()->close();
        activate(s.form());
        QTest::keyClick(s.form(), Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY(journal()->isVisible());
        // Closed again first, so that being visible below can be due to the second window's key
        // alone.
        journal()->close();
        s.history()->OpenHistory();
        activate(s.history());
        QTest::keyClick(s.history(), Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY(journal()->isVisible());
        QVERIFY(!journal()->isModal());
    }
};

// The class with Q_OBJECT is defined in this .cpp file, so the moc output has to be included after
// it.
QTEST_MAIN(TestJournal)
#include "tst_journal.moc"
