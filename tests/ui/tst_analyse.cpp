// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Analyse.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

// The analysis window over a private folder, with the year dialog answered
// by the test and every message recorded.
struct AnalyseFixture {
    // One record of what the year dialog was opened with; yearDialog reads these to check the text
    // its field starts with.
    struct Asked {
        QString caption, prompt, text;
    };

    // Declared before the window because members are destroyed in reverse order: the window goes
    // first, then the lists its callbacks fill, and the folder last.
    QTemporaryDir dir;
    std::vector<QString> messages;
    std::vector<Asked> asked;
    // Taken from the front, one for each dialog that opens, so a test queues its answers in the
    // order of the dialogs.
    std::deque<std::optional<QString>> answers; // nullopt: the user cancels
    std::unique_ptr<ui::TAnalyseBox> box;

    // The callbacks capture this, so the fixture must keep its address while the window lives;
    // TestAnalyse therefore holds it by pointer. The window is built but not shown, and the folder
    // has no list until writeList makes one.
    AnalyseFixture()
    {
        ui::Services s;
        s.listStore = ui::ListStoreIn(dir.path());
        s.showMessage = [this](const QString& text) { messages.push_back(text); };
        s.askText = [this](const QString& caption, const QString& prompt, const QString& text) {
            asked.push_back({caption, prompt, text});
            // An unplanned dialog stops the whole run, because a made-up nullopt here would pass
            // for a real Cancel.
            if (answers.empty())
                qFatal("the year dialog was not expected");
            // Copied before the pop, since pop_front destroys the element and a reference to it
            // would dangle.
            std::optional<QString> answer = answers.front();
            answers.pop_front();
            return answer;
        };
        box = std::make_unique<ui::TAnalyseBox>(s);
    }

    QString listPath() const { return QDir(dir.path()).filePath(QStringLiteral("VelomiraLijst.txt")); }
    // Replaces the whole list, with CR LF after every line including the last. The file is closed
    // when f goes out of scope, so the content is on disk before the window reads it. Characters
    // outside Latin-1 would not survive the conversion.
    void writeList(const QStringList& lines) const
    {
        QFile f(listPath());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write the list");
        for (const QString& line : lines)
            f.write(line.toLatin1() + "\r\n");
    }

    // Finds a control by its object name and by type T. A wrong name or type ends the run with
    // that name, so callers can use the result without a null check.
    template <typename T>
    T* child(const char* name) const
    {
        T* w = box->findChild<T*>(QLatin1String(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    QString caption() const { return child<QLabel>("lbAantal")->text(); }
    // Holds the two digits of the year in force, or "Filter Jaar" when there is none, so tests
    // read the filter's state from it.
    QString yearButton() const { return child<QToolButton>("btFilter")->text(); }
    // Presses a control by name, whatever kind of button it is. click() runs the connected slots
    // before it returns, so a test can compare the window's state on the next line.
    void click(const char* name) const
    {
        if (auto* tool = box->findChild<QToolButton*>(QLatin1String(name)))
            tool->click();
        else
            child<QAbstractButton>(name)->click();
    }
    // The answer is queued first because the dialog is asked during the click itself. If the click
    // opened no dialog, the answer would stay in the queue and go to the next one.
    void askYear(const std::optional<QString>& answer)
    {
        answers.push_back(answer);
        click("btFilter");
    }

    /// The counts as the window shows them in "Sorteer Kaartnummer": entry k-1 is card k.
    QList<int> counts() const
    {
        QList<int> out;
        // Takes the number after the last " x": "01) Ruiter x  3" gives 3. The other two options
        // put the count in front, so there the text after " x" is a name and toInt gives 0; tests
        // choose "rbSort" before they call this. The opening entries of x's also read as 0.
        for (const QString& entry : box->entries())
            out << entry.mid(entry.lastIndexOf(QLatin1String(" x")) + 2).trimmed().toInt();
        return out;
    }
};

using namespace Qt::Literals::StringLiterals;

namespace {

// One place per card, with card k at index k-1, the same layout AnalyseFixture::counts() returns.
QList<int> zeros()
{
    return QList<int>(36, 0);
}

// Builds an expected result from pairs of card number and count: {5, 1} sets index 4 to 1, and
// cards not named stay 0. Card numbers must lie in 1 to 36, as they index the list directly.
QList<int> withCounts(std::initializer_list<std::pair<int, int>> cardCounts)
{
    QList<int> out = zeros();
    for (const auto& [card, count] : cardCounts)
        out[card - 1] = count;
    return out;
}

// Years 24, 23, 10, 09, 99, 00; a card chosen twice; another deck with "[0]" in its remark.
const QStringList Lines{
    QStringLiteral("01.jan.24 (twee keer) [0] 05 05 12"),
    QStringLiteral("02.feb.24 (oud [0] spel) [3] 07 08 09"),
    QStringLiteral("03.mrt.23 (drie) [0] 01 02 03"),
    QStringLiteral("04.apr.10 (tien) [0] 01 36 20"),
    QStringLiteral("05.mei.09 (negen) [0] 01 04 06"),
    QStringLiteral("06.jun.24 (ander spel) [2] 01 02 03"),
    QStringLiteral("07.jul.99 (laat) [0] 33 34 35"),
    QStringLiteral("08.aug.00 (rond) [0] 33 11 10"),
};

} // namespace

// Qt Test runs the private slots as tests, and a slot named like another with _data added supplies
// its rows.
class TestAnalyse : public QObject {
    Q_OBJECT

private:
    // Made anew by init() before each test and each data row, and dropped by cleanup() afterwards,
    // so no list file, year or chosen option passes from one row to the next.
    std::unique_ptr<AnalyseFixture> f;

private slots:
    void init() { f = std::make_unique<AnalyseFixture>(); }
    void cleanup() { f.reset(); }

    // Checks the window as constructed, before any show and without a list file.
    void windowAndControls()
    {
        ui::TAnalyseBox* w = f->box.get();
        QVERIFY(!w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Analyse"));
        QCOMPARE(w->size(), QSize(330, 403));
        // Equal limits mean the user cannot resize the window, which the fixed places below rely
        // on.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QCOMPARE(w->pos(), QPoint(817, 312));
        QCOMPARE(f->child<QPushButton>("OKButton")->text(), QStringLiteral("Sluit"));
        QVERIFY(f->child<QPushButton>("OKButton")->isDefault());
        // The hints as their first lines; their keys follow on the second.
        QCOMPARE(f->child<QPushButton>("btKoppie")->toolTip().section(u'\n', 0, 0),
                 QStringLiteral("Kopieer lijst naar geheugen."));
        QCOMPARE(f->child<QToolButton>("btFilter")->toolTip().section(u'\n', 0, 0), QStringLiteral("Filter Jaartal"));
        QCOMPARE(f->child<QToolButton>("btLess")->focusPolicy(), Qt::NoFocus);
        QCOMPARE(f->child<QRadioButton>("rbToon")->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(f->child<QRadioButton>("rbDef")->isChecked());
        QVERIFY(f->child<QLabel>("lbAantal")->fontInfo().bold());
        const std::pair<const char*, QRect> places[] = {
            {"btKoppie", {243, 9, 75, 22}},  {"lbAnalyse", {13, 37, 305, 297}}, {"btFilter", {15, 348, 79, 22}},
            {"btLess", {15, 370, 40, 18}},   {"btMore", {54, 370, 40, 18}},     {"rbDef", {103, 342, 152, 17}},
            {"rbToon", {103, 360, 152, 17}}, {"rbSort", {103, 378, 152, 17}},   {"btReset", {265, 342, 53, 22}},
            {"OKButton", {264, 371, 54, 22}},
        };
        // The control's name is the failure text, so a misplaced control can be told from the
        // others in the table.
        for (const auto& [name, rect] : places)
            QVERIFY2(f->child<QWidget>(name)->geometry() == rect, name);
        // Until an analysis has read a list, the entries are numbers followed by x's instead of
        // names and counts.
        const QStringList entries = w->entries();
        QCOMPARE(entries.size(), 36);
        QCOMPARE(entries.first(), QStringLiteral("01) xxxxxxxxxxxxxxxx"));
        QCOMPARE(entries.last(), QStringLiteral("36) xxxxxxxxxxxxxxxx"));
    }

    // All 36 entries in view: 18 down the first column, the rest from the top of the second.
    void twoColumns()
    {
        // The places of the rows are known only after the list has been laid out, so the window
        // has to be on screen before visualRect is asked.
        f->box->show();
        QVERIFY(QTest::qWaitForWindowExposed(f->box.get()));
        auto* list = f->child<QListView>("lbAnalyse");
        auto rect = [list](int row) { return list->visualRect(list->model()->index(row, 0)); };
        const int half = list->viewport()->width() / 2;
        QCOMPARE(rect(0).left(), 0);
        QCOMPARE(rect(17).left(), 0);
        QVERIFY(rect(17).bottom() < list->viewport()->height());
        QCOMPARE(rect(18).top(), rect(0).top());
        // One pixel of play, because half of an odd viewport width is rounded down.
        QVERIFY(qAbs(rect(18).left() - half) <= 1);
        QVERIFY(rect(35).right() < list->viewport()->width());
        QVERIFY(rect(35).bottom() < list->viewport()->height());
    }

    void counts_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("year"); // empty: all years
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QList<int>>("counts");
        // The line holds 05 05 12, and card 5 is still expected once: a count is the number of
        // lines with the card, not the number of times it was drawn.
        QTest::newRow("a card chosen twice counts once")
            << QStringList{Lines[0]} << QString() << QStringLiteral("Aantal Lenormand Vragen: 5")
            << withCounts({{5, 1}, {12, 1}});
        // Lines[1] belongs to deck 3 but has "[0]" inside its remark, and its cards 7, 8 and 9 are
        // counted. Lines[5] has no "[0]" anywhere, so its 1, 2 and 3 stay at 0.
        QTest::newRow("another deck with [0] in its remark counts")
            << QStringList{Lines[1], Lines[5]} << QString() << QStringLiteral("Aantal Lenormand Vragen: 5")
            << withCounts({{7, 1}, {8, 1}, {9, 1}});
        // Card 1 comes from the lines of 23, 10 and 09, which makes 3; card 33 comes from those of
        // 99 and 00, which makes 2.
        QTest::newRow("all years") << Lines << QString() << QStringLiteral("Aantal Lenormand Vragen: 5")
                                   << withCounts({{1, 3}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1},
                                                  {9, 1}, {10, 1}, {11, 1}, {12, 1}, {20, 1}, {33, 2}, {34, 1},
                                                  {35, 1}, {36, 1}});
        // Three lines are of 24, but the one of deck 2 does not count, so the total is 2 and cards
        // 1, 2 and 3 stay at 0.
        QTest::newRow("one year, its total only") << Lines << QStringLiteral("2024")
                                                  << QStringLiteral("Aantal Lenormand Vragen: 2")
                                                  << withCounts({{5, 1}, {12, 1}, {7, 1}, {8, 1}, {9, 1}});
        QTest::newRow("a year no line has") << Lines << QStringLiteral("11") << QStringLiteral("Aantal Lenormand Vragen: 0")
                                            << zeros();
        // Year 00 must act as a real year and not as "no filter"; it finds the one line with 33,
        // 11 and 10.
        QTest::newRow("year 00") << Lines << QStringLiteral("2000") << QStringLiteral("Aantal Lenormand Vragen: 1")
                                 << withCounts({{33, 1}, {11, 1}, {10, 1}});
        // "9" has to be matched as "09", the way the list writes it; it finds the line with 01, 04
        // and 06.
        QTest::newRow("a one-digit year is that year") << Lines << QStringLiteral("9")
                                                       << QStringLiteral("Aantal Lenormand Vragen: 1")
                                                       << withCounts({{1, 1}, {4, 1}, {6, 1}});
    }
    void counts()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, year);
        QFETCH(QString, caption);
        QFETCH(QList<int>, counts);
        f->writeList(lines);
        // Chosen before the window opens, so the rows also show that showAnalysis keeps the
        // option.
        f->click("rbSort");
        // The caption for all years is what the history window listed, not recounted here.
        f->box->showAnalysis(5);
        // A row without a year skips the dialog altogether; an empty answer is a different case,
        // tested in years().
        if (!year.isEmpty())
            f->askYear(year);
        QCOMPARE(f->caption(), caption);
        QCOMPARE(f->counts(), counts);
        QVERIFY(f->messages.empty());
    }

    // With equal counts, the order shown comes from the tie-break of each option alone.
    void sortOrdersWithAllCountsZero_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("entries");
        const QStringList alphabetical{
            u"Anker"_s,   u"Beer"_s,   u"Berg"_s,   u"Boek"_s,   u"Boom"_s,  u"Brief"_s, u"Hart"_s,    u"Heer"_s,       u"Hond"_s,
            u"Huis"_s,    u"Kindje"_s, u"Klaverblad"_s, u"Kruis"_s, u"Lelie"_s, u"Lijkkist"_s, u"Maantje"_s, u"Muizen"_s, u"Ooievaar"_s,
            u"Ring"_s,    u"Roede"_s,  u"Ruiker"_s, u"Ruiter"_s, u"Schip"_s, u"Slang"_s, u"Sleutel"_s, u"Ster"_s,       u"Toren"_s,
            u"Tuin"_s,    u"Vissen"_s, u"Vogels"_s, u"Vosje"_s,  u"Vrouw"_s, u"Wegen"_s, u"Wolken"_s,  u"Zeisen"_s,     u"Zonne"_s};
        // The same count stands before each name, so the expected list is in plain name order.
        QStringList standard;
        for (const QString& name : alphabetical)
            standard << QStringLiteral("  0 x ") + name;
        QTest::newRow("Standaard: by name") << "rbDef" << standard;
        // Spot checks of the numbered names; the full order is by number for both.
        QTest::newRow("Toon Kaartnummers: by number")
            << "rbToon" << QStringList{QStringLiteral("  0 x 01) Ruiter"), QStringLiteral("  0 x 02) Klaverblad"),
                                       QStringLiteral("  0 x 35) Anker"), QStringLiteral("  0 x 36) Kruis")};
        // This option puts the count behind the name, the form AnalyseFixture::counts() parses.
        QTest::newRow("Sorteer Kaartnummer: by number")
            << "rbSort" << QStringList{QStringLiteral("01) Ruiter x  0"), QStringLiteral("02) Klaverblad x  0"),
                                       QStringLiteral("35) Anker x  0"), QStringLiteral("36) Kruis x  0")};
    }
    void sortOrdersWithAllCountsZero()
    {
        QFETCH(QString, option);
        QFETCH(QStringList, entries);
        f->writeList({Lines[5]}); // only another deck: every count 0
        f->box->showAnalysis(0);
        f->click(option.toLatin1().constData());
        const QStringList shown = f->box->entries();
        QCOMPARE(shown.size(), 36);
        // A row gives either the full list or four samples: the first two entries and the last
        // two. For the samples, the loop below checks the number of each entry between them as
        // well.
        if (entries.size() == 36) {
            QCOMPARE(shown, entries);
        } else {
            QCOMPARE(shown.mid(0, 2), entries.mid(0, 2));
            QCOMPARE(shown.mid(34, 2), entries.mid(2, 2));
            // Entry i must contain i+1 in two digits and ") ", so index 0 needs "01) " and index
            // 35 needs "36) ".
            for (int i = 0; i < 36; ++i)
                QVERIFY2(shown[i].contains(QStringLiteral("%1) ").arg(i + 1, 2, 10, QLatin1Char('0'))), qPrintable(shown[i]));
        }
    }

    // Within a count, "Standaard" goes by name and "Toon Kaartnummers" by number.
    void sortOrdersWithCounts()
    {
        // Cards 35 and 1 are in both lines and cards 2 and 3 in one each. That gives a tie at 2 in
        // which name order and number order differ.
        f->writeList({QStringLiteral("01.jan.24 (a) [0] 35 01 02"), QStringLiteral("02.jan.24 (b) [0] 35 01 03")});
        f->box->showAnalysis(2);
        // Higher counts come last, so the last three entries are one card with count 1 and the two
        // with count 2. Anker precedes Ruiter by name, although its number is 35.
        QCOMPARE(f->box->entries().mid(33),
                 (QStringList{QStringLiteral("  1 x Schip"), QStringLiteral("  2 x Anker"), QStringLiteral("  2 x Ruiter")}));
        f->click("rbToon");
        // The same counts with the tie turned round: 01 now precedes 35.
        QCOMPARE(f->box->entries().mid(33), (QStringList{QStringLiteral("  1 x 03) Schip"),
                                                          QStringLiteral("  2 x 01) Ruiter"),
                                                          QStringLiteral("  2 x 35) Anker")}));
    }

    // Each row: the actions in turn, then the year button, the count caption and card 1's count.
    void years_data()
    {
        // "ask T" answers the year dialog with T, "cancel" cancels it, and anything else is the
        // name of a control to click.
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("card1");
        // Neither counted line of 24 has card 1, hence 0 beside a total of 2.
        QTest::newRow("typed 2024") << QStringList{u"ask 2024"_s} << "24" << "Aantal Lenormand Vragen: 2" << 0;
        // The step down has to keep the leading zero: "9" on the button would not match the two
        // digits in the list.
        QTest::newRow("<<< from 10 gives 09") << QStringList{u"ask 10"_s, u"btLess"_s} << "09" << "Aantal Lenormand Vragen: 1"
                                            << 1;
        QTest::newRow(">>> from 09 gives 10") << QStringList{u"ask 09"_s, u"btMore"_s} << "10" << "Aantal Lenormand Vragen: 1"
                                            << 1;
        // The year is two digits that run in a circle: 99 + 1 gives 00, and the next row goes back
        // from 00 to 99.
        QTest::newRow(">>> from 99 wraps to 00") << QStringList{u"ask 99"_s, u"btMore"_s} << "00"
                                                << "Aantal Lenormand Vragen: 1" << 0;
        QTest::newRow("<<< from 00 wraps to 99") << QStringList{u"ask 00"_s, u"btLess"_s} << "99"
                                                << "Aantal Lenormand Vragen: 1" << 0;
        // Without a year there is nothing to step from, so the button keeps its text and the
        // counts still cover all years: total 7, card 1 in three lines.
        QTest::newRow("<<< and >>> without a year do nothing")
            << QStringList{u"btLess"_s, u"btMore"_s} << "Filter Jaar" << "Aantal Lenormand Vragen: 7" << 3;
        QTest::newRow("Cancel ends the year") << QStringList{u"ask 23"_s, u"cancel"_s} << "Filter Jaar"
                                              << "Aantal Lenormand Vragen: 7" << 3;
        // "ask " with nothing after it gives an empty answer, which is not the nullopt of Cancel
        // but has the same result.
        QTest::newRow("an empty answer ends the year")
            << QStringList{u"ask 23"_s, u"ask "_s} << "Filter Jaar" << "Aantal Lenormand Vragen: 7" << 3;
        QTest::newRow("Reset ends the year") << QStringList{u"ask 23"_s, u"btReset"_s} << "Filter Jaar"
                                             << "Aantal Lenormand Vragen: 7" << 3;
        // Ends on "rbSort" because the count of card 1 is read in that form.
        QTest::newRow("another option keeps the year")
            << QStringList{u"ask 23"_s, u"rbToon"_s, u"rbSort"_s} << "23" << "Aantal Lenormand Vragen: 1" << 1;
        // Only the last two characters of the answer count.
        QTest::newRow("'23") << QStringList{u"ask '23"_s} << "23" << "Aantal Lenormand Vragen: 1" << 1;
        // "jaar 2023" is reduced to "23", so words before the year do no harm.
        QTest::newRow("jaar 2023") << QStringList{u"ask jaar 2023"_s} << "23" << "Aantal Lenormand Vragen: 1" << 1;
        QTest::newRow("a year after a reset") << QStringList{u"ask 10"_s, u"btReset"_s, u"ask 23"_s} << "23"
                                              << "Aantal Lenormand Vragen: 1" << 1;
    }
    void years()
    {
        QFETCH(QStringList, actions);
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(int, card1);
        f->writeList(Lines);
        f->click("rbSort");
        // Seven of the eight lines count, so the total handed over here agrees with the list; it
        // is the caption expected wherever no year is in force.
        f->box->showAnalysis(7);
        for (const QString& action : actions) {
            if (action.startsWith(QLatin1String("ask ")))
                f->askYear(action.mid(4));
            else if (action == QLatin1String("cancel"))
                f->askYear(std::nullopt);
            else
                f->click(action.toLatin1().constData());
        }
        QCOMPARE(f->yearButton(), button);
        QCOMPARE(f->caption(), caption);
        QCOMPARE(f->counts().at(0), card1);
        QVERIFY(f->messages.empty());
    }

    // The dialog starts with FilterYear: empty after a typed year, the year after a step or a reset.
    void yearDialog()
    {
        // Two typed years, a step from 24 down to 23 and a reset come before the third dialog,
        // which is cancelled; a fourth follows.
        f->writeList(Lines);
        f->box->showAnalysis(7);
        f->askYear(QStringLiteral("2024"));
        f->askYear(QStringLiteral("24"));
        f->click("btLess");
        f->click("btReset");
        f->askYear(std::nullopt);
        f->askYear(QStringLiteral("10"));
        QCOMPARE(f->asked.size(), 4U);
        QCOMPARE(f->asked[0].caption, QStringLiteral("Analyseer Jaar:"));
        QCOMPARE(f->asked[0].prompt, QStringLiteral("Jaar: "));
        const QStringList texts{f->asked[0].text, f->asked[1].text, f->asked[2].text, f->asked[3].text};
        // The second text is empty though 2024 was in force. The third is "23", left by the step
        // and kept through the reset. The fourth is empty again, as the cancelled dialog cleared
        // it.
        QCOMPARE(texts, (QStringList{QString(), QString(), QStringLiteral("23"), QString()}));
    }

    void yearThatIsNotANumber_data()
    {
        QTest::addColumn<QString>("before"); // empty: all years
        QTest::newRow("with a year in force") << "23";
        QTest::newRow("without a year") << QString();
    }
    void yearThatIsNotANumber()
    {
        QFETCH(QString, before);
        f->writeList(Lines);
        f->box->showAnalysis(7);
        if (!before.isEmpty())
            f->askYear(before);
        // The state before the bad answer, compared afterwards: unlike Cancel or an empty answer,
        // a refused one must leave the year and the counts alone.
        const QString button = f->yearButton();
        const QString caption = f->caption();
        const QStringList entries = f->box->entries();

        f->askYear(QStringLiteral("ab"));
        QCOMPARE(f->messages.size(), 1U);
        QVERIFY2(f->messages[0].contains(QLatin1String("\"ab\"")) &&
                     f->messages[0].contains(QLatin1String("geen geldig jaartal")),
                 qPrintable(f->messages[0]));
        QCOMPARE(f->yearButton(), button);
        QCOMPARE(f->caption(), caption);
        QCOMPARE(f->box->entries(), entries);
        // The steps go on from the year that stayed.
        f->click("btMore");
        // From 23 the step gives 24, which shows that the year itself was kept and not just the
        // text on the button. With no year, the step still does nothing.
        QCOMPARE(f->yearButton(), before.isEmpty() ? QStringLiteral("Filter Jaar") : QStringLiteral("24"));
    }

    void missingList()
    {
        // No list was written, and that is not an error: the total handed over is shown, the
        // entries keep their x's and no message appears. Asking for a year then gives a total of
        // 0.
        f->box->showAnalysis(4);
        QCOMPARE(f->caption(), QStringLiteral("Aantal Lenormand Vragen: 4"));
        QCOMPARE(f->box->entries().first(), QStringLiteral("01) xxxxxxxxxxxxxxxx"));
        f->askYear(QStringLiteral("24"));
        QCOMPARE(f->caption(), QStringLiteral("Aantal Lenormand Vragen: 0"));
        QCOMPARE(f->box->entries().first(), QStringLiteral("01) xxxxxxxxxxxxxxxx"));
        QVERIFY(f->messages.empty());
    }

    // A list that cannot be read: a message with the file's name and the error, and the window as it was.
    void fileError_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("opening") << "open";
        QTest::newRow("a year") << "ask 24";
        QTest::newRow("<<<") << "btLess";
        QTest::newRow("another option") << "rbToon";
    }
    void fileError()
    {
        QFETCH(QString, action);
        f->writeList(Lines);
        f->box->showAnalysis(7);
        // A step without a year does nothing and so would not show the error; this row needs a
        // year in force first.
        if (action == QLatin1String("btLess"))
            f->askYear(QStringLiteral("24"));
        // Taken after the preparation above, so for "<<<" the state to keep is that of year 24.
        const QStringList entries = f->box->entries();
        const QString caption = f->caption();
        const QString button = f->yearButton();
        // A folder with the list's name takes its place: the path exists but cannot be read as a
        // file. Removing the file alone would give the quiet case of missingList.
        QVERIFY(QFile::remove(f->listPath()));
        QVERIFY(QDir(f->dir.path()).mkdir(QStringLiteral("VelomiraLijst.txt")));

        if (action == QLatin1String("open"))
            f->box->showAnalysis(7);
        else if (action.startsWith(QLatin1String("ask ")))
            f->askYear(action.mid(4));
        else
            f->click(action.toLatin1().constData());

        QCOMPARE(f->messages.size(), 1U);
        // The expected start is 19 characters long, so a longer message must also carry the text
        // of the error.
        QVERIFY2(f->messages[0].startsWith(QLatin1String("VelomiraLijst.txt: ")) && f->messages[0].size() > 19,
                 qPrintable(f->messages[0]));
        QCOMPARE(f->box->entries(), entries);
        QCOMPARE(f->caption(), caption);
        // A year or step that fails must not reach the button: it stays "Filter Jaar" after "ask
        // 24", and "24" after "<<<".
        QCOMPARE(f->yearButton(), button);
        QVERIFY(f->box->isVisible());
    }

    void kopieer()
    {
        f->writeList(Lines);
        f->box->showAnalysis(7);
        f->click("rbToon");
        // An old text on the clipboard makes a copy that did nothing fail the checks below.
        QApplication::clipboard()->setText(QStringLiteral("oud"));
        f->click("btKoppie");
        const QString text = QApplication::clipboard()->text();
        QVERIFY(text.endsWith(QLatin1String("\r\n")));
        // The last CR LF is cut off first; otherwise split would give an empty 37th entry.
        const QStringList lines = text.chopped(2).split(QStringLiteral("\r\n"));
        QCOMPARE(lines, f->box->entries());
        QCOMPARE(lines.size(), 36);
        // The lowest card without a line is 13, since 1 to 12 all occur, so it leads the zeros;
        // card 1 with its three lines comes last.
        QCOMPARE(lines.first(), QStringLiteral("  0 x 13) Kindje"));
        QCOMPARE(lines.last(), QStringLiteral("  3 x 01) Ruiter"));
        // Counting both characters rules out a stray CR or LF beside the 36 pairs.
        QCOMPARE(text.count(u'\n'), 36);
        QCOMPARE(text.count(u'\r'), 36);
    }

    // Closing by "Sluit", Enter or the close box ends the year and asks for the history window;
    // the next opening counts all years in the option last chosen.
    void closing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Sluit") << "OKButton";
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("close box") << "close";
    }
    void closing()
    {
        QFETCH(QString, how);
        f->writeList(Lines);
        f->box->showAnalysis(7);
        QVERIFY(QTest::qWaitForWindowExposed(f->box.get()));
        f->click("rbSort");
        f->askYear(QStringLiteral("23"));
        // Made after the window was opened and filtered, so it records just what the closing
        // sends.
        QSignalSpy closed(f->box.get(), &ui::TAnalyseBox::closed);

        // Enter is sent to a radio button and not to "Sluit" itself, so the key has to find its
        // way to the default button.
        if (how == QLatin1String("Enter"))
            QTest::keyClick(f->child<QRadioButton>("rbSort"), Qt::Key_Return);
        else if (how == QLatin1String("close"))
            f->box->close();
        else
            f->click(how.toLatin1().constData());

        QVERIFY(!f->box->isVisible());
        QCOMPARE(closed.count(), 1);
        QCOMPARE(f->yearButton(), QStringLiteral("Filter Jaar"));
        QVERIFY(f->box->filterYear().isEmpty());

        // A shorter list and another total, so the next opening cannot pass with what was left on
        // screen.
        f->writeList(Lines.mid(0, 3));
        f->box->showAnalysis(2);
        QVERIFY(f->box->isVisible());
        QVERIFY(f->child<QRadioButton>("rbSort")->isChecked());
        // Closed while hidden, as with the program: no history window.
        f->box->hide();
        // Closing a window that is already hidden must not send the signal again, so the count
        // stays at 1.
        f->box->close();
        QCOMPARE(closed.count(), 1);
        f->box->showAnalysis(2);
        // Three lines count but 2 is handed over and 2 is shown: the caption is not recounted.
        // With year 23 still in force it would be 1.
        QCOMPARE(f->caption(), QStringLiteral("Aantal Lenormand Vragen: 2"));
        QCOMPARE(f->counts(), withCounts({{1, 1}, {2, 1}, {3, 1}, {5, 1}, {7, 1}, {8, 1}, {9, 1}, {12, 1}}));
    }

    // Enter on a focused button clicks that button, not "Sluit".
    void enterOnFocusedButton()
    {
        f->writeList(Lines);
        f->box->showAnalysis(7);
        QVERIFY(QTest::qWaitForWindowExposed(f->box.get()));
        // Emptied first, so the 36 line ends below can come only from this key press.
        QApplication::clipboard()->clear();
        auto* kopieer = f->child<QPushButton>("btKoppie");
        kopieer->setFocus();
        QTest::keyClick(kopieer, Qt::Key_Return);
        QVERIFY(f->box->isVisible());
        QCOMPARE(QApplication::clipboard()->text().count(u'\n'), 36);
    }

    // Shown again while open (a second "Analyse"): the new total and the file as it is now.
    void showAgainWhileOpen()
    {
        // The first list has cards 5 and 12 only; the later one adds a line with card 1, so a
        // count of 1 proves the file was read again.
        f->writeList(Lines.mid(0, 1));
        f->box->showAnalysis(1);
        f->click("rbSort");
        f->writeList(Lines.mid(0, 3));
        f->box->showAnalysis(3);
        QCOMPARE(f->caption(), QStringLiteral("Aantal Lenormand Vragen: 3"));
        QCOMPARE(f->counts().at(0), 1);
    }
};

// Supplies main() with a QApplication, which the widgets and the clipboard need.
QTEST_MAIN(TestAnalyse)
#include "tst_analyse.moc"
