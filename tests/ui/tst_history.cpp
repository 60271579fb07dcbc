// SPDX-License-Identifier: GPL-3.0-or-later
#include "saved_fixture.h"

#include "ui/Theme.h"

#include "saved/list_file.h"
#include "saved/messages.h"
#include "saved/reading_rules.h"
#include "ui/Analyse.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

// The history window: opening, the deck filter, reopening a line, closing.
class TestHistory : public QObject {
    Q_OBJECT

private:
    // Made anew in init() and released in cleanup(), which Qt Test runs around each test and each
    // data row, so no row sees the list or window state of another. The helpers below reach
    // through it and work only in between.
    std::unique_ptr<SavedFixture> s;

    // Tags in remarks on purpose: the first tag found in the line decides the deck.
    const QStringList lines{
        QStringLiteral("01.jan.24 (Ruiter,Klaver,Schip) [0] 01 02 03"),
        QStringLiteral("02.feb.24 (Lady) [5] 04 05 06"),
        QStringLiteral("03.mrt.24 (zie [2] hier) [5] 07 08 09"),
        QStringLiteral("04.apr.24 (zonder label) x3y 10 11 12"),
        QStringLiteral("05.mei.24 (oud [0] spel) [3] 13 14 15"),
        QStringLiteral("06.jun.24 (Kipper) [3] 16 17 18"),
        QStringLiteral("07.jul.24 (Petit) [6] 19 20 21"),
    };
    // The main window after reopening each of those lines: deck, the three boxes, LayoutCards 1..3.
    const QList<int> reopenedWindow[7] = {
        {0, 1, 2, 3, 1, 2, 3},       {5, 4, 5, 6, 4, 5, 6},       {5, 7, 8, 9, 7, 8, 9},
        {3, 10, 11, 12, 10, 11, 12}, {3, 13, 14, 15, 13, 14, 15}, {3, 16, 17, 18, 16, 17, 18},
        {6, 19, 20, 21, 19, 20, 21},
    };

    ui::TVerleden* h() const { return s->history(); }
    QListView* list() const { return s->historyList(); }
    QString caption() const { return s->child<QLabel>(h(), "lbAantal")->text(); }
    QRadioButton* deckItem(int i) const { return s->deckItem(i); }
    QComboBox* box(int n) const
    {
        // n counts from 1, as the object names do. box(4) holds the deck, the other three hold the
        // cards.
        const char* names[] = {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4"};
        return s->child<QComboBox>(s->form(), names[n - 1]);
    }
    QList<int> selectedRows() const { return s->selectedRows(); }
    QPoint rowPoint(int row) const { return s->rowPoint(row); }
    void clickRow(int row, Qt::KeyboardModifiers modifiers = {}) { s->clickRow(row, modifiers); }
    // What the main window shows: the deck, the three boxes and the three chosen cards.
    QList<int> mainWindow() const
    {
        // A box index counts from 0 and a card from 1, hence the + 1; the deck is the index
        // itself. After "[0] 01 02 03" the result is 0, 1, 2, 3, 1, 2, 3.
        return {box(4)->currentIndex(), box(1)->currentIndex() + 1, box(2)->currentIndex() + 1, box(3)->currentIndex() + 1,
                s->form()->reading().layoutCards()[1], s->form()->reading().layoutCards()[2], s->form()->reading().layoutCards()[3]};
    }
    // The file is written before the click, because opening reads it. A failed QVERIFY in here
    // leaves only this helper, and the calling test goes on.
    void open(const QStringList& fileLines)
    {
        SavedFixture::write(s->listPath(), SavedFixture::fileOf(fileLines));
        s->child<QPushButton>(s->form(), "btOpenen")->click();
        QVERIFY(QTest::qWaitForWindowExposed(h()));
    }

private slots:
    void initTestCase() { ui::LoadFonts(); } // the fonts the program draws with
    void init()
    {
        s = std::make_unique<SavedFixture>();
        s->start();
        // The cards 30, 31 and 32 occur in none of the lines, so a reopening cannot match this
        // starting layout by accident.
        s->showLayout(2, 30, 31, 32);
    }
    void cleanup() { s.reset(); }

    void windowAndControls()
    {
        QCOMPARE(h()->windowTitle(), QStringLiteral("VelomiraLijst.txt"));
        QCOMPARE(h()->size(), QSize(424, 561));
        open(lines);
        // The designed place, unless the screen is too small to show the bottom buttons there.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(h()->geometry().left(), 300);
        // At top 249 the window ends at row 809, since the bottom of a QRect is top + height - 1.
        // On a screen ending at row 767 it must have moved up to end there, with its top at 207.
        // For a screen ending at 809 both branches ask for the same place.
        if (screen.bottom() >= 249 + 561)
            QCOMPARE(h()->geometry().top(), 249);
        else
            QCOMPARE(h()->geometry().bottom(), screen.bottom());
        QCOMPARE(list()->geometry(), QRect(9, 107, 410, 418));
        QCOMPARE(list()->selectionMode(), QAbstractItemView::ExtendedSelection);
        // Lets the view take one row's size for all rows instead of measuring each one, which
        // counts in a long list.
        QVERIFY(list()->uniformItemSizes());
        // The ampersand makes S the button's Alt key.
        QCOMPARE(s->child<QPushButton>(h(), "btTerug")->text(), QStringLiteral("&Sluit"));
        // The hint as the first line; its key follows on the second.
        QCOMPARE(s->child<QPushButton>(h(), "btWisSel")->toolTip().section(u'\n', 0, 0),
                 QStringLiteral("Selectie = Klik (+ Ctrl / Shift)"));
        QCOMPARE(s->child<QPushButton>(h(), "btAnaliese")->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(deckItem(5)->text(), QStringLiteral("Lady Lorelei"));
        // Item 7 stands for all decks.
        QVERIFY(deckItem(7)->isChecked());
        // Bold as drawn, not only as asked for: a face without a bold weight draws
        // bold text exactly as it draws plain text.
        for (const char* name : {"lbAantal", "lbZoek"}) {
            QFont font = s->child<QLabel>(h(), name)->font();
            QCOMPARE(QFontInfo(font).pixelSize(), 13);
            // The picture is two bands of 20 rows. Bold text goes on baseline 15 and plain text on
            // 35, which is 15 within the lower band, so the two bands can differ only through the
            // weight.
            QImage image(140, 40, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setFont(font);
            painter.drawText(2, 15, QStringLiteral("Aantal Vragen"));
            font.setBold(false);
            painter.setFont(font);
            painter.drawText(2, 35, QStringLiteral("Aantal Vragen"));
            painter.end();
            // Equal bands would mean that asking for bold changed nothing on the screen.
            QVERIFY2(image.copy(0, 0, 140, 20) != image.copy(0, 20, 140, 20), name);
        }
    }

    void openingShowsTheWholeFile_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("empty file") << 0;
        QTest::newRow("seven lines") << 7;
        // Enough rows that the last one can be in view only if opening scrolled to it.
        QTest::newRow("longer than the window") << 500;
    }
    void openingShowsTheWholeFile()
    {
        QFETCH(int, count);
        QStringList fileLines;
        // The seven lines repeat with the row number behind them, so no two rows are alike and a
        // lost or swapped row shows: row 7 is the first line followed by "7".
        for (int i = 0; i < count; ++i)
            fileLines << lines[i % lines.size()] + QString::number(i);
        deckItem(0)->click(); // a filter chosen before opening does not stay
        open(fileLines);

        QVERIFY(h()->isVisible());
        QCOMPARE(s->historyLines(), fileLines);
        QCOMPARE(caption(), QStringLiteral("Totaal aantal vragen: %1").arg(count));
        QCOMPARE(h()->listTotal(), count);
        QVERIFY(deckItem(7)->isChecked());
        // The last line becomes the current one. For an empty file this expects -1, the row of an
        // invalid index.
        QCOMPARE(list()->currentIndex().row(), count - 1);
        // Current is not selected: the keys can start from the last line while nothing is marked.
        QVERIFY(selectedRows().isEmpty());
        if (count > 0) {
            // visualRect is in viewport coordinates, so these bounds mean the row is wholly in
            // view from top to bottom.
            const QRect current = list()->visualRect(list()->currentIndex());
            QVERIFY(current.top() >= 0 && current.bottom() < list()->viewport()->height());
            QCOMPARE(list()->horizontalScrollBar()->value(), 0);
        }
    }

    void deckFilter_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QString>("caption");
        // The rows are indexes into lines. Row 4 ends in [3] but has [0] in its remark, and that
        // first tag puts it here and keeps it out of the Kipper row below.
        QTest::newRow("LeNormand, also by a tag in a remark") << 0 << QList<int>{0, 4} << QStringLiteral("Aantal Lenormand: 2");
        QTest::newRow("none of this deck") << 1 << QList<int>{} << QStringLiteral("Aantal Mystieke LN: 0");
        QTest::newRow("ISIS by the tag in a remark") << 2 << QList<int>{2} << QStringLiteral("Aantal Tarot v ISIS: 1");
        QTest::newRow("Kipper") << 3 << QList<int>{5} << QStringLiteral("Aantal Kipper Kaart: 1");
        QTest::newRow("Lady Lorelei") << 5 << QList<int>{1} << QStringLiteral("Aantal Gypsy: 1");
        QTest::newRow("Petit") << 6 << QList<int>{6} << QStringLiteral("Aantal Cartomancien: 1");
        // The line without a bracketed tag appears under this item only. The caption's capitals
        // differ from those after opening, and both spellings are checked exactly.
        QTest::newRow("all, untagged too") << 7 << QList<int>{0, 1, 2, 3, 4, 5, 6} << QStringLiteral("Totaal Aantal Vragen: 7");
    }
    void deckFilter()
    {
        QFETCH(int, item);
        QFETCH(QList<int>, rows);
        QFETCH(QString, caption);
        open(lines);
        // Opening has already checked item 7, so another item is clicked first to make the later
        // click a real change.
        if (item == 7)
            deckItem(0)->click();
        // Gives the filter a selection to clear; without it the last check would pass by itself.
        clickRow(0);
        deckItem(item)->click();

        QStringList expected;
        for (int row : rows)
            expected << lines[row];
        QCOMPARE(s->historyLines(), expected);
        // The fetched column hides the method of the same name, hence this->.
        QCOMPARE(this->caption(), caption);
        QCOMPARE(h()->listTotal(), rows.size());
        QVERIFY(deckItem(item)->isChecked());
        QCOMPARE(list()->currentIndex().row(), rows.size() - 1);
        QVERIFY(selectedRows().isEmpty());
    }

    void reopen_data()
    {
        // Before the action: rows clicked (the second with Ctrl), then a key or a double click.
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("reopened"); // -1: nothing
        QTest::addColumn<QList<int>>("selectedAfter");
        // Opening left row 6 current with nothing selected, and Enter goes by the current row.
        QTest::newRow("Enter right after opening") << QList<int>{} << "Enter" << 6 << QList<int>{};
        QTest::newRow("Enter on a clicked line") << QList<int>{1} << "Enter" << 1 << QList<int>{1};
        QTest::newRow("double click") << QList<int>{} << "double click 0" << 0 << QList<int>{0};
        QTest::newRow("Up, one line selected") << QList<int>{5} << "Up" << 4 << QList<int>{4};
        QTest::newRow("Down, one line selected") << QList<int>{3} << "Down" << 4 << QList<int>{4};
        // The current row cannot move, so nothing is reopened; an arrow key does not reopen the
        // line it already stands on.
        QTest::newRow("Up on the first line") << QList<int>{0} << "Up" << -1 << QList<int>{0};
        QTest::newRow("Down on the last line") << QList<int>{} << "Down" << -1 << QList<int>{};
        // The step is taken from the current row 6, so it lands on 5 and selects it.
        QTest::newRow("Up right after opening, none selected") << QList<int>{} << "Up" << 5 << QList<int>{5};
        // The Ctrl click made row 5 current, so Up goes to 4 and both earlier selections give way
        // to that one row.
        QTest::newRow("Up, two lines selected") << QList<int>{2, 5} << "Up" << 4 << QList<int>{4};
    }
    void reopen()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(QString, action);
        QFETCH(int, reopened);
        QFETCH(QList<int>, selectedAfter);
        open(lines);
        for (int i = 0; i < clicks.size(); ++i)
            clickRow(clicks[i], i == 0 ? Qt::NoModifier : Qt::ControlModifier);
        // Taken after the clicks, and the signal is connected only now, so what is compared below
        // comes from the action alone.
        const QList<int> before = mainWindow();
        QList<saved::CardCode> handedOver;
        connect(h(), &ui::TVerleden::layoutReopened, h(), [&](const saved::CardCode& code) { handedOver.append(code); });

        if (action == QLatin1String("Enter"))
            QTest::keyClick(list(), Qt::Key_Return);
        else if (action == QLatin1String("Up"))
            QTest::keyClick(list(), Qt::Key_Up);
        else if (action == QLatin1String("Down"))
            QTest::keyClick(list(), Qt::Key_Down);
        else
        {
            // What the mouse sends: a click, then the second press as a double click.
            const QPoint at = rowPoint(action.back().digitValue());
            QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, at);
        }

        QCOMPARE(selectedRows(), selectedAfter);
        QVERIFY(s->fx.messages.empty());
        if (reopened < 0) {
            QCOMPARE(mainWindow(), before);
            QVERIFY(!s->form()->reading().alreadySaved());
            QVERIFY(handedOver.isEmpty());
            return;
        }
        QCOMPARE(mainWindow(), reopenedWindow[reopened]);
        // Exactly one hand-over, also for the double click, which sends a single click first.
        QCOMPARE(handedOver, QList<saved::CardCode>{*saved::parseCardCode(lines[reopened])});
        QCOMPARE(list()->currentIndex().row(), reopened);
        QVERIFY(s->form()->reading().alreadySaved());
        QVERIFY(h()->isVisible());
        // The focus stays in the list, so the next arrow key goes on from here.
        QCOMPARE(h()->focusWidget(), list());
    }

    void badCardCodeIsRefused_data()
    {
        QTest::addColumn<QString>("line");
        // The error travels as an int in the table and is cast back when the message is built.
        QTest::addColumn<int>("error");
        using E = saved::CardCodeError;
        QTest::newRow("deck not a number") << QStringLiteral("01.jan.24 (x) [a] 01 02 03") << int(E::NotANumber);
        QTest::newRow("card not a number") << QStringLiteral("01.jan.24 (x) [0] 01 0x 03") << int(E::NotANumber);
        // An ordinary number conversion such as toInt would accept "+2", so this row holds the
        // parser to digits.
        QTest::newRow("card with a sign") << QStringLiteral("01.jan.24 (x) [0] 01 +2 03") << int(E::NotANumber);
        QTest::newRow("deck 7") << QStringLiteral("01.jan.24 (x) [7] 01 02 03") << int(E::DeckOutOfRange);
        // This row and the next lie just outside both ends of the card range, 1 to 36.
        QTest::newRow("card 00") << QStringLiteral("01.jan.24 (x) [0] 00 02 03") << int(E::CardOutOfRange);
        QTest::newRow("card 37") << QStringLiteral("01.jan.24 (x) [0] 01 37 03") << int(E::CardOutOfRange);
        // A whole code such as "[0] 01 02 03" takes 12 characters; this line has 9.
        QTest::newRow("too short") << QStringLiteral("[0] 1 2 3") << int(E::TooShort);
    }
    void badCardCodeIsRefused()
    {
        QFETCH(QString, line);
        QFETCH(int, error);
        s->pickItem("ComboBox4", 0);
        // The only line is also the last one, so it is current and Enter reaches it without a
        // click.
        open({line});
        const QList<int> before = mainWindow();
        // Keywords under the pictures: a reopening gives the names back first, even of a line it then refuses.
        QStringList names;
        for (int p = 1; p <= 10; ++p)
            names << s->form()->findChild<QLabel*>(QStringLiteral("Label%1").arg(p))->text();
        s->form()->findChild<QPushButton*>(QStringLiteral("btTrefwoord"))->click();
        // Proves that the names were really replaced; otherwise finding them again after Enter
        // would say nothing.
        QVERIFY(s->form()->findChild<QLabel*>(QStringLiteral("Label1"))->text() != names[0]);

        QTest::keyClick(list(), Qt::Key_Return);

        for (int p = 1; p <= 10; ++p)
            QCOMPARE(s->form()->findChild<QLabel*>(QStringLiteral("Label%1").arg(p))->text(), names[p - 1]);
        QCOMPARE(s->fx.messages, std::vector<QString>{saved::cardCodeMessage(saved::CardCodeError(error), line)});
        QVERIFY(s->fx.messages[0].contains(line));
        // A refusal is complete: with "[0] 01 37 03" the valid cards 01 and 03 are not set either.
        QCOMPARE(mainWindow(), before);
        QVERIFY(!s->form()->reading().alreadySaved());
        QVERIFY(h()->isVisible());
    }

    // A file no program of ours wrote: every line is shown as the readers split
    // it, the deck items and reopening work on it, and reading leaves it as it was.
    void strangeFileIsShownAndLeftAsItWas()
    {
        QByteArray file;
        file += "\r\n";                                                     // empty line
        // The length is given because a QByteArray made from a plain C string would end at the
        // NUL.
        file += QByteArray("01.jan.24 (nul\0byte) [1] 01 02 03\r\n", 36);     // a NUL in the remark
        file += "02.jan.24 (" + QByteArray(1000000, 'x') + ") [2] 04 05 06\n"; // a million characters, bare LF
        for (int b = 0x80; b <= 0xFF; ++b)                                  // every high byte
            file += char(b);
        file += " [3] 07 08 09\r\n";
        file += "03.jan.24 (lone\rCR) [0] 10 11 12\r\n";
        // The literal is split after the mark because a hex escape takes in every hex digit that
        // follows: joined, the 0 and 4 of the date would become part of \xBF.
        file += "\xEF\xBB\xBF" "04.jan.24 (mark) [0] 13 14 99\r\n";        // a mark in the middle, card 99
        file += "05.jan.24 (laatste) [0] 14 15 16";                          // no line end
        SavedFixture::write(s->listPath(), file);
        const QStringList expected = saved::readListLines(s->listPath())->toStringList();
        // The empty line and the last one without a line end both count, and a bare LF ends a
        // line. The NUL and the lone CR do not split theirs, or there would be more than seven.
        QCOMPARE(expected.size(), 7);

        s->child<QPushButton>(s->form(), "btOpenen")->click();
        QVERIFY(QTest::qWaitForWindowExposed(h()));
        QCOMPARE(s->historyLines(), expected);
        QCOMPARE(h()->listTotal(), 7);
        // The row shows the head of the long line only: laying out all of it took a second at every paint.
        const QString shown = list()->model()->index(2, 0).data().toString();
        QVERIFY(shown.size() < 1000 && expected[2].startsWith(shown));
        QVERIFY(!h()->grab().isNull());

        // Items 4, 5 and 6 carry the tag [0]. The one with the mark is listed too, because the
        // filter does not look at the card numbers.
        deckItem(0)->click();
        QCOMPARE(s->historyLines(), (QStringList{expected[4], expected[5], expected[6]}));
        deckItem(2)->click();
        QCOMPARE(s->historyLines(), QStringList{expected[2]});
        // The code stands at the end of the line, past the head that the row shows, so reopening
        // has to work from the whole line and not from the row's text.
        QTest::keyClick(list(), Qt::Key_Return); // the long line reopens
        QCOMPARE(mainWindow(), (QList<int>{2, 4, 5, 6, 4, 5, 6}));
        QVERIFY(s->fx.messages.empty());

        deckItem(0)->click();
        // Row 1 of the filtered list is expected[5], the line with card 99.
        list()->setCurrentIndex(list()->model()->index(1, 0));
        QTest::keyClick(list(), Qt::Key_Return); // card 99
        QCOMPARE(s->fx.messages,
                 std::vector<QString>{saved::cardCodeMessage(saved::CardCodeError::CardOutOfRange, expected[5])});
        // Byte for byte: showing, filtering, reopening and refusing wrote nothing back.
        QCOMPARE(SavedFixture::bytes(s->listPath()), file);
    }

    void savingAReopenedLayoutIsRefusedUntilTheDeckChanges()
    {
        open(lines);
        // Reopens the last line, deck 6, which also marks the layout as saved.
        QTest::keyClick(list(), Qt::Key_Return);
        s->child<QPushButton>(s->form(), "btBewaren")->click();
        QCOMPARE(s->fx.messages, std::vector<QString>{QStringLiteral("   Legging is al Bewaard!")});
        // The refusal comes before any question is put to the user.
        QVERIFY(s->asked.empty());

        // Another deck makes it a different layout, so saving is allowed again: one question, and
        // the list grows from 7 lines to 8.
        s->pickItem("ComboBox4", 1);
        s->child<QPushButton>(s->form(), "btBewaren")->click();
        QCOMPARE(s->asked.size(), size_t(1));
        QCOMPARE(s->historyLines().size(), lines.size() + 1);
    }

    void analyseListsTheLenormandLines_data()
    {
        QTest::addColumn<int>("chosenBefore");
        QTest::newRow("from all lines") << 7;
        // Here the item is already checked when the button is pressed, so the result must not
        // depend on the filter changing.
        QTest::newRow("LeNormand chosen already") << 0;
    }
    void analyseListsTheLenormandLines()
    {
        QFETCH(int, chosenBefore);
        open(lines);
        deckItem(chosenBefore)->click();

        s->child<QPushButton>(h(), "btAnaliese")->click();

        QCOMPARE(s->historyLines(), (QStringList{lines[0], lines[4]}));
        QCOMPARE(caption(), QStringLiteral("Aantal Lenormand: 2"));
        QCOMPARE(h()->listTotal(), 2);
        QVERIFY(deckItem(0)->isChecked());
        // The two windows change places: the list window hides as the analysis appears.
        QVERIFY(!h()->isVisible());
        QVERIFY(s->program->analysis()->isVisible());
    }

    void closingGivesTheFocusToTheDeckBox_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Sluit") << QStringLiteral("Sluit");
        QTest::newRow("Escape in the list") << QStringLiteral("Escape");
        QTest::newRow("close box") << QStringLiteral("close");
    }
    void closingGivesTheFocusToTheDeckBox()
    {
        QFETCH(QString, how);
        open(lines);
        // A filter other than the one opening sets, so that the checks at the end can tell a kept
        // filter from a reset one.
        deckItem(3)->click();
        if (how == QLatin1String("Sluit"))
            QTest::mouseClick(s->child<QPushButton>(h(), "btTerug"), Qt::LeftButton);
        else if (how == QLatin1String("Escape"))
            QTest::keyClick(list(), Qt::Key_Escape);
        else
            h()->close();

        QVERIFY(!h()->isVisible());
        // focusWidget() of the window names the child that holds its focus even when the window is
        // not the active one, so the check does not hang on window activation.
        QCOMPARE(s->form()->focusWidget(), box(4));
        // Closing keeps the list and the filter.
        QCOMPARE(s->historyLines(), (QStringList{lines[5]}));
        // Going back to item 7 belongs to opening, not to closing.
        QVERIFY(deckItem(3)->isChecked());
        QCOMPARE(caption(), QStringLiteral("Aantal Kipper Kaart: 1"));
    }
};

QTEST_MAIN(TestHistory)
#include "tst_history.moc"
