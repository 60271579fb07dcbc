// SPDX-License-Identifier: GPL-3.0-or-later
// The blossom number a reading was read with, kept in its saved line: the
// save writes it, a reopening brings it back as the own number, "Bewerk Opm."
// keeps it, and the save's field takes no more than is kept.
#include "modal_answer.h"
#include "saved_fixture.h"
#include "saved/layout_line.h"
#include "saved/text_codec.h"
#include "ui/CharacterLimit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace {

using Rule = layout::BlossomRule;

const QByteArray Bom("\xEF\xBB\xBF");

// A list of these lines as the program would find it: Windows-1252 as a new
// list is written, or UTF-8 after a byte-order mark.
QByteArray listBytes(const QStringList& lines, bool utf8)
{
    QByteArray out = utf8 ? Bom : QByteArray();
    for (const QString& line : lines) {
        const saved::EncodedText bytes =
            saved::encodeAs(utf8 ? saved::ListEncoding::Utf8 : saved::ListEncoding::Windows1252, line);
        Q_ASSERT(!bytes.substituted);
        out += bytes.bytes + "\r\n";
    }
    return out;
}

QString marker(QStringView inside)
{
    return QStringLiteral(" \u2039") + inside.toString() + QStringLiteral("\u203A");
}

} // namespace

class TestKeptNumber : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SavedFixture> s;

    template <typename T>
    T* child(const char* name) const { return s->child<T>(s->form(), name); }
    void click(const char* button) { child<QPushButton>(button)->click(); }
    QRadioButton* blossomItem(int i) const
    {
        return child<QGroupBox>("RadioGroup2")->findChildren<QRadioButton*>().at(i);
    }
    QLineEdit* edGetal() const { return child<QLineEdit>("edGetal"); }
    QString title() const { return child<QGroupBox>("RadioGroup2")->title(); }

    // What the main window shows of the reading: the ten captions and the Magic card.
    QStringList shownReading() const
    {
        QStringList out;
        for (int p = 1; p <= 10; ++p)
            out << child<QLabel>(qPrintable(QStringLiteral("Label%1").arg(p)))->text();
        out << child<QLabel>("lbmc")->text();
        return out;
    }

    // Opens the list and reopens its last line, as Enter does.
    void reopenLastLine()
    {
        click("btOpenen");
        QVERIFY(s->history()->isVisible());
        QTest::keyClick(s->historyList(), Qt::Key_Return);
    }

    // The user chooses rule `item` of the blossom choice; "Getal:" by typing the number.
    void chooseBlossom(Rule rule, int own)
    {
        if (rule == Rule::OwnNumber) {
            QTest::mouseClick(edGetal(), Qt::LeftButton);
            edGetal()->selectAll();
            QTest::keyClicks(edGetal(), QString::number(own));
        } else {
            QTest::mouseClick(blossomItem(static_cast<int>(rule)), Qt::LeftButton);
        }
    }

private slots:
    void init()
    {
        s = std::make_unique<SavedFixture>();
        s->start();
    }
    void cleanup() { s.reset(); }

    // Each rule at the worked clocks: saved, then reopened at another time
    // after other choices, the window shows the reading as it was read.
    void aSavedReadingReopensAsItWasRead_data()
    {
        QTest::addColumn<QDateTime>("clock");
        QTest::addColumn<int>("deck");
        QTest::addColumn<QList<int>>("cards");
        QTest::addColumn<Rule>("rule");
        QTest::addColumn<int>("own");
        QTest::addColumn<QString>("kept"); // the marker's inside; empty: none
        const QDateTime first(QDate(2024, 3, 15), QTime(14, 45));
        const QDateTime second(QDate(2025, 1, 5), QTime(0, 20));
        const QDateTime thirty(QDate(2024, 3, 15), QTime(14, 30));
        QTest::newRow("Toekomst at 14:45") << first << 0 << QList<int>{5, 12, 30} << Rule::Future << 0 << "Toekomst 31";
        QTest::newRow("Jaarkaart") << first << 3 << QList<int>{1, 2, 3} << Rule::YearCard << 0 << "Jaarkaart 8";
        QTest::newRow("Maandkrt") << second << 0 << QList<int>{30, 20, 10} << Rule::MonthCard << 0 << "Maandkrt 10";
        QTest::newRow("Velomira") << second << 6 << QList<int>{36, 36, 36} << Rule::DayCard << 0 << "Velomira 15";
        QTest::newRow("Toekomst at 00:20") << second << 1 << QList<int>{12, 12, 12} << Rule::Future << 0
                                           << "Toekomst 24";
        QTest::newRow("own number") << first << 2 << QList<int>{1, 1, 1} << Rule::OwnNumber << 999 << "Getal 999";
        QTest::newRow("own number 0") << first << 0 << QList<int>{5, 12, 30} << Rule::OwnNumber << 0 << "";
        QTest::newRow("Geen") << first << 0 << QList<int>{5, 12, 30} << Rule::None << 0 << "";
        // The reading of the report: Klaverblad and Brief, not Lijkkist and Schip.
        QTest::newRow("13 19 12 with Toekomst 30") << thirty << 0 << QList<int>{13, 19, 12} << Rule::Future << 0
                                                   << "Toekomst 30";
    }
    void aSavedReadingReopensAsItWasRead()
    {
        QFETCH(QDateTime, clock);
        QFETCH(int, deck);
        QFETCH(QList<int>, cards);
        QFETCH(Rule, rule);
        QFETCH(int, own);
        QFETCH(QString, kept);
        s->fx.now = clock;
        s->showLayout(deck, cards[0], cards[1], cards[2]);
        if (rule != Rule::None)
            chooseBlossom(rule, own);
        const QStringList read = shownReading();
        const QString readTitle = title();
        if (QTest::currentDataTag() == QByteArray("13 19 12 with Toekomst 30")) {
            QCOMPARE(read[3], QStringLiteral("02) Klaverblad"));
            QCOMPARE(read[10], QStringLiteral("MC = 27) Brief"));
        }
        s->answer = QStringLiteral("vraag");
        click("btBewaren");
        const QString line = saved::decodeAs(saved::ListEncoding::Windows1252, SavedFixture::bytes(s->listPath()).chopped(2));
        QCOMPARE(line.sliced(9), QStringLiteral(" (vraag%1) [%2] %3 %4 %5")
                                     .arg(kept.isEmpty() ? QString() : marker(kept))
                                     .arg(deck)
                                     .arg(cards[0], 2, 10, QChar(u'0'))
                                     .arg(cards[1], 2, 10, QChar(u'0'))
                                     .arg(cards[2], 2, 10, QChar(u'0')));

        // Later, another reading on show and another own number typed.
        s->fx.now = clock.addDays(40).addSecs(3 * 3600);
        s->pickItem("ComboBox2", 6);
        chooseBlossom(Rule::OwnNumber, 4);
        chooseBlossom(Rule::Future, 0);
        reopenLastLine();

        QCOMPARE(shownReading(), read);
        QCOMPARE(title(), readTitle);
        QVERIFY(s->form()->reading().alreadySaved());
        if (kept.isEmpty()) {
            QVERIFY(blossomItem(static_cast<int>(Rule::None))->isChecked()); // as a line always reopened
            QCOMPARE(edGetal()->text(), QStringLiteral("4"));
        } else {
            QVERIFY(blossomItem(static_cast<int>(Rule::OwnNumber))->isChecked());
            QCOMPARE(edGetal()->text(), kept.section(u' ', 1));
        }
        QVERIFY(s->fx.messages.empty());
    }

    // Lines as they may stand in a list, in either encoding, reopened from the
    // list window: a marker gives "Getal:" with its number, anything else
    // reopens as a line always did and leaves the own number as it was.
    void aLineReopensWithTheNumberItKept_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<int>("number"); // 0: no number kept
        const QString head = QStringLiteral("05.mrt.24 (Vogels,Boom,Sleutel");
        const QString tail = QStringLiteral(") [0] 12 05 33");
        for (const bool utf8 : {false, true}) {
            const char* encoding = utf8 ? "UTF-8" : "Windows-1252";
            QTest::addRow("%s: marker", encoding) << head + marker(u"Toekomst 31") + tail << utf8 << 31;
            QTest::addRow("%s: own number", encoding) << head + marker(u"Getal 7") + tail << utf8 << 7;
            QTest::addRow("%s: no marker", encoding) << head + tail << utf8 << 0;
            QTest::addRow("%s: typed marker closed by Geen", encoding)
                << head + marker(u"Getal 8") + marker(u"Geen") + tail << utf8 << 0;
            QTest::addRow("%s: typed marker before the real one", encoding)
                << head + marker(u"Getal 8") + marker(u"Jaarkaart 8") + tail << utf8 << 8;
            QTest::addRow("%s: marker that does not parse", encoding)
                << head + marker(u"Toekomst 031") + tail << utf8 << 0;
            QTest::addRow("%s: marker not at the end", encoding) << head + marker(u"Getal 7") + u'.' + tail << utf8 << 0;
            QTest::addRow("%s: edited remark", encoding)
                << QStringLiteral("05.mrt.24 (een veel langere opmerking dan de tachtig tekens die een bewaring "
                                  "neemt, met [3] erin") + marker(u"Velomira 26") + tail << utf8 << 26;
        }
    }
    void aLineReopensWithTheNumberItKept()
    {
        QFETCH(QString, line);
        QFETCH(bool, utf8);
        QFETCH(int, number);
        SavedFixture::write(s->listPath(), listBytes({QStringLiteral("01.jan.24 (ander) [1] 01 02 03"), line}, utf8));
        s->showLayout(0, 1, 2, 3);
        chooseBlossom(Rule::OwnNumber, 4);
        chooseBlossom(Rule::YearCard, 0);
        reopenLastLine();
        QCOMPARE(s->form()->reading().deck(), 0);
        QCOMPARE(s->form()->reading().layoutCards()[1], 12);
        QCOMPARE(s->form()->reading().blossomNumber(), number);
        QCOMPARE(title(), QStringLiteral("Bloesem Get.: %1").arg(number));
        QVERIFY(blossomItem(static_cast<int>(number ? Rule::OwnNumber : Rule::None))->isChecked());
        QCOMPARE(edGetal()->text(), number ? QString::number(number) : QStringLiteral("4"));
        // The window counts the kept number as the own number from now on.
        QCOMPARE(s->form()->reading().ownNumber(), number ? number : 4);
    }

    // "Bewerk Opm." shows the reader's part and keeps the marker, in the
    // list's own encoding; search, copy and a reopening read the line as it stands.
    void anEditKeepsTheNumber_data()
    {
        QTest::addColumn<bool>("utf8");
        QTest::newRow("Windows-1252") << false;
        QTest::newRow("UTF-8") << true;
    }
    void anEditKeepsTheNumber()
    {
        QFETCH(bool, utf8);
        const QString other = QStringLiteral("01.jan.24 (ander) [1] 01 02 03");
        const QString line = QStringLiteral("05.mrt.24 (vraag") + marker(u"Toekomst 31") + QStringLiteral(") [0] 05 12 30");
        SavedFixture::write(s->listPath(), listBytes({line, other}, utf8));
        click("btOpenen");
        s->clickRow(0);
        s->answer = QStringLiteral("een nieuwe vraag over het werk, veel langer dan de tachtig tekens van een bewaring");
        s->asked.clear();
        s->child<QPushButton>(s->history(), "btBewerk")->click();

        QCOMPARE(s->asked.size(), size_t(1));
        QCOMPARE(s->asked[0].text, QStringLiteral("vraag"));
        QCOMPARE(s->asked[0].limit, 0); // the edit keeps any length
        const QString edited = QStringLiteral("05.mrt.24 (") + *s->answer + marker(u"Toekomst 31") +
                               QStringLiteral(") [0] 05 12 30");
        QCOMPARE(SavedFixture::bytes(s->listPath()), listBytes({edited, other}, utf8));
        QCOMPARE(s->historyLines(), (QStringList{edited, other}));

        s->child<QPushButton>(s->history(), "btKopieLst")->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), edited + QStringLiteral("\r\n") + other + QStringLiteral("\r\n"));

        // The search finds the reader's words and reopens the match with its number.
        s->answer = QStringLiteral("werk");
        s->child<QPushButton>(s->history(), "btOpZoek")->click();
        QCOMPARE(s->historyLines(), QStringList{edited});
        QCOMPARE(s->form()->reading().blossomNumber(), 31);
        QCOMPARE(edGetal()->text(), QStringLiteral("31"));
        QCOMPARE(s->form()->reading().layoutCards()[4], 6); // 5 + 12 + 30 + 31
    }

    void theSaveAsksForNoMoreThanIsKept()
    {
        s->showLayout(0, 12, 5, 33);
        s->answer = QString(saved::RemarkLimit + 20, u'a');
        click("btBewaren");
        QCOMPARE(s->asked.size(), size_t(1));
        QCOMPARE(s->asked[0].limit, saved::RemarkLimit);
    }

    // The field's limit counts as the save does: what is typed, pasted or
    // dropped past 80 characters is cut, never the text that stood there.
    void theFieldTakesAtMostTheLimit_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        const QString face = QStringLiteral("\U0001F600");
        const QString a79(79, u'a');
        QTest::newRow("paste past the end") << QString() << 0 << QString(100, u'x') << QString(80, u'x');
        QTest::newRow("paste into the middle") << a79 << 10 << QStringLiteral("XYZ")
                                               << a79.first(10) + u'X' + a79.sliced(10);
        QTest::newRow("pairs count as one") << QString() << 0 << face.repeated(100) << face.repeated(80);
        QTest::newRow("a pair is not cut in half") << a79 << 79 << face + face << a79 + face;
        QTest::newRow("a pair before the cursor") << face.repeated(78) << 156 << QStringLiteral("bcd")
                                                  << face.repeated(78) + QStringLiteral("bc");
        QTest::newRow("replacing a selection") << a79 << -1 << QString(90, u'y') << QString(80, u'y');
        QTest::newRow("within the limit") << QStringLiteral("ab") << 1 << QStringLiteral("XY") << QStringLiteral("aXYb");
    }
    void theFieldTakesAtMostTheLimit()
    {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        QLineEdit edit;
        edit.setMaxLength(std::numeric_limits<int>::max());
        edit.setValidator(new ui::CharacterLimit(saved::RemarkLimit, &edit));
        edit.setText(before);
        if (cursor < 0)
            edit.selectAll();
        else
            edit.setCursorPosition(cursor);
        QGuiApplication::clipboard()->setText(pasted);
        edit.paste();
        QCOMPARE(edit.text(), after);
        QCOMPARE(saved::savedRemark(edit.text()), after.isEmpty() ? QStringLiteral("...") : after);
    }

    // The real dialog: typed past the limit, the field stops at 80.
    void theSaveDialogStopsTypingAtTheLimit()
    {
        QString shown;
        std::optional<QString> answer;
        const int answered = AnswerModals<QInputDialog>(
            [&] {
                answer = ui::AskText(QStringLiteral("Bewaren in VelomiraLijst.txt?"),
                                     QStringLiteral("Omschrijving: Max 80 tekens."), QStringLiteral("Vogels"),
                                     saved::RemarkLimit);
            },
            [&](QInputDialog* dialog) {
                auto* edit = dialog->findChild<QLineEdit*>();
                QTest::keyClick(edit, Qt::Key_End); // the dialog opens with its text selected
                QTest::keyClicks(edit, QString(100, u'r'));
                shown = edit->text();
                dialog->accept();
            });
        QCOMPARE(answered, 1);
        QCOMPARE(shown, QStringLiteral("Vogels") + QString(74, u'r'));
        QCOMPARE(answer, std::optional<QString>(shown));
    }
};

QTEST_MAIN(TestKeptNumber)
#include "tst_kept_number.moc"
