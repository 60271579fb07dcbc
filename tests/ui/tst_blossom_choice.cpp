// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/BlossomChoice.h"
#include "ui/main/OwnNumberEdit.h"

#include <QPushButton>
#include <QtTest>

using layout::BlossomRule;
using namespace Qt::StringLiterals;

// The blossom choice on a bare window: what it tells the window, and when.
class TestBlossomChoice : public QObject {
    Q_OBJECT

private slots:
    void userActionsAndWhatTheWindowHears_data()
    {
        QTest::addColumn<QStringList>("before"); // texts the field held earlier, in order
        QTest::addColumn<int>("chosenBefore");
        QTest::addColumn<QString>("action");     // "click", "choose N" or "text T"
        QTest::addColumn<QStringList>("heard");
        QTest::addColumn<int>("ownNumber");
        QTest::addColumn<QString>("fieldText");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<bool>("refused");

        const int none = static_cast<int>(BlossomRule::None);
        const int own = static_cast<int>(BlossomRule::OwnNumber);
        const QStringList nothing;
        auto row = [](const char* name, const QStringList& before, int chosenBefore, const QString& action) -> QTestData& {
            return QTest::newRow(name) << before << chosenBefore << action;
        };
        row("number while another item is chosen", {}, none, u"text 7"_s)
            << QStringList{u"chosen 5"_s, u"own 7"_s} << 7 << u"7"_s << own << false;
        row("number while Getal: is chosen", {}, own, u"text 42"_s)
            << QStringList{u"own 42"_s} << 42 << u"42"_s << own << false;
        row("leading zeros", {}, none, u"text 007"_s)
            << QStringList{u"chosen 5"_s, u"own 7"_s} << 7 << u"007"_s << own << false;
        row("emptied field keeps the number", {u"12"_s}, 1, u"text "_s)
            << QStringList{u"chosen 5"_s, u"own 12"_s} << 12 << QString() << own << false;
        row("sign refused", {u"12"_s}, 1, u"text -5"_s) << nothing << 12 << u"12"_s << 1 << true;
        row("letters refused, back to the emptied field", {u"12"_s, QString()}, 1, u"text abc"_s)
            << nothing << 12 << QString() << 1 << true;
        row("click on 0 empties the field", {}, none, u"click"_s)
            << QStringList{u"chosen 5"_s, u"own 0"_s} << 0 << QString() << own << false;
        row("click on a number changes nothing", {u"12"_s}, 1, u"click"_s) << nothing << 12 << u"12"_s << 1 << false;
        row("another item chosen", {}, 1, u"choose 3"_s) << QStringList{u"chosen 3"_s} << 0 << u"0"_s << 3 << false;
        row("the chosen item again", {}, 1, u"choose 1"_s) << nothing << 0 << u"0"_s << 1 << false;
    }

    void userActionsAndWhatTheWindowHears()
    {
        QFETCH(QStringList, before);
        QFETCH(int, chosenBefore);
        QFETCH(QString, action);
        QFETCH(QStringList, heard);
        QFETCH(int, ownNumber);
        QFETCH(QString, fieldText);
        QFETCH(int, chosen);
        QFETCH(bool, refused);

        QWidget window;
        auto* tabBefore = new QPushButton(&window);
        auto* tabAfter = new QPushButton(&window);
        QStringList messages;
        auto* choice = new ui::BlossomChoice(&window, tabBefore, tabAfter,
                                             [&messages](const QString& text) { messages << text; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (const QString& text : before)
            choice->ownNumberEdit()->setText(text);
        choice->choose(static_cast<BlossomRule>(chosenBefore));

        QStringList log;
        connect(choice, &ui::BlossomChoice::itemChosen, this,
                [&] { log << QStringLiteral("chosen %1").arg(static_cast<int>(*choice->chosenRule())); });
        connect(choice, &ui::BlossomChoice::ownNumberEntered, this,
                [&](int number) { log << QStringLiteral("own %1").arg(number); });
        if (action == u"click")
            QTest::mouseClick(choice->ownNumberEdit(), Qt::LeftButton);
        else if (action.startsWith(u"choose "))
            choice->choose(static_cast<BlossomRule>(action.mid(7).toInt()));
        else
            choice->ownNumberEdit()->setText(action.mid(5));

        QCOMPARE(log, heard);
        QCOMPARE(choice->ownNumber(), ownNumber);
        QCOMPARE(choice->ownNumberEdit()->text(), fieldText);
        QCOMPARE(static_cast<int>(*choice->chosenRule()), chosen);
        QCOMPARE(choice->chosenItem()->focusPolicy(), Qt::StrongFocus);
        if (refused) {
            QCOMPARE(messages.size(), qsizetype(1));
            QVERIFY(messages.front().contains(action.mid(5)));
        } else {
            QVERIFY(messages.isEmpty());
        }
    }
};

QTEST_MAIN(TestBlossomChoice)
#include "tst_blossom_choice.moc"
