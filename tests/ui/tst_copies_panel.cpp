// SPDX-License-Identifier: GPL-3.0-or-later
// Readings that live only beside the list: the question after the start,
// and the list window's part that shows and merges them.
#include "form_fixture.h"

#include "saved/messages.h"
#include "ui/Velomira36.h"
#include "ui/history/CopiesPanel.h"
#include "ui/history/History.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <vector>

class TestCopiesPanel : public QObject {
    Q_OBJECT

private:
    // Four readings in ascending date order. Tests leave some out of the list or a copy, so the
    // place where a merged line ends up shows in the expected file.
    const QByteArray a = "01.jan.24 (een) [0] 01 02 03";
    const QByteArray b = "02.feb.24 (laptop) [3] 16 17 18";
    const QByteArray c = "03.mrt.24 (pc) [3] 05 12 33";
    const QByteArray d = "04.apr.24 (laptop) [0] 04 05 06";
    const char* copyName = "VelomiraLijst.sync-conflict-20261216-142233-ABCDEFG.txt";

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<FormFixture> fx;
    std::unique_ptr<ui::Velomira36> program;
    std::vector<QString> questions;
    std::vector<ui::Question> asked;
    // The answer given to a question: true takes the first choice, false the second. Set it before
    // start(), because the question can come as soon as events run.
    bool mergeNow = false;

    QString path(const char* name) const { return QDir(dir->path()).filePath(QLatin1String(name)); }
    static QByteArray crlf(std::initializer_list<QByteArray> lines)
    {
        QByteArray out;
        for (const QByteArray& line : lines)
            out += line + "\r\n";
        return out;
    }
    static void write(const QString& file, const QByteArray& bytes)
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    static QByteArray read(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    void start(bool asks = true)
    {
        ui::Services s = fx->services();
        s.listStore = ui::ListStoreIn(dir->path());
        if (asks) {
            s.confirm = [this](const ui::Question& question) {
                questions.push_back(question.text + QStringLiteral(" [") + question.first + QStringLiteral("/")
                                    + question.second + QStringLiteral("]"));
                asked.push_back(question);
                return mergeNow;
            };
        }
        program = std::make_unique<ui::Velomira36>(s);
        program->show();
        QVERIFY(QTest::qWaitForWindowExposed(program->Form1));
    }
    // The program looks beside the list once the main window has painted, off
    // its thread, and asks (OfferCopiesOnceShown); until then the main window has
    // a child "CopiesOffer". Once a paint has gone through now and that child is
    // gone, every question the start would bring has been asked.
    [[nodiscard]] bool pastTheQuestion()
    {
        program->Form1->repaint();
        return QTest::qWaitFor(
            [this] { return !program->Form1->findChild<QObject*>(QStringLiteral("CopiesOffer")); }, 10000);
    }
    // The list window open, and the panel showing what its look beside the list found.
    [[nodiscard]] bool openedAndLooked()
    {
        return history()->OpenHistory() && QTest::qWaitFor([this] { return !panel()->isLooking(); }, 10000);
    }
    ui::TVerleden* history() const { return program->history(); }
    int historyRows() const
    {
        return history()->findChild<QListView*>(QStringLiteral("lbxLijst"))->model()->rowCount();
    }
    ui::CopiesPanel* panel() const { return history()->findChild<ui::CopiesPanel*>(QStringLiteral("CopiesPanel")); }
    QStringList shownMissing() const
    {
        QStringList out;
        auto* list = history()->findChild<QListWidget*>(QStringLiteral("lbxKopie"));
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        fx = std::make_unique<FormFixture>();
        questions.clear();
        asked.clear();
        mergeNow = false;
    }
    void cleanup()
    {
        program.reset();
        fx.reset();
        dir.reset();
    }

    // Without a copy beside the list the window is exactly as it always was.
    void withoutACopyNothingChanges()
    {
        write(path("VelomiraLijst.txt"), crlf({a, b}));
        write(path("VelomiraLijst.txt.orig"), crlf({c})); // a person's copy: not the program's business
        start();
        QVERIFY(pastTheQuestion());
        QVERIFY(questions.empty());
        QVERIFY(openedAndLooked());
        QCOMPARE(history()->size(), QSize(424, 561));
        QVERIFY(!panel()->isVisible());
    }

    // The list window shows which readings of which file the list lacks, and
    // one click brings them home; the copy stays under another name.
    void theListWindowShowsAndMergesACopy()
    {
        write(path("VelomiraLijst.txt"), crlf({a, c}));
        write(path(copyName), crlf({a, b, c, d}));
        start(false);
        QVERIFY(openedAndLooked());
        QVERIFY(panel()->isVisible());
        QCOMPARE(history()->size(), QSize(424, 561 + ui::CopiesPanel::PanelHeight));
        QCOMPARE(history()->findChild<QLabel*>(QStringLiteral("lbKopie"))->text(),
                 QStringLiteral("2 leggingen in %1 staan niet in de lijst:").arg(QLatin1String(copyName)));
        QCOMPARE(shownMissing(), (QStringList{QString::fromLatin1(b), QString::fromLatin1(d)}));
        auto* merge = history()->findChild<QPushButton*>(QStringLiteral("btSamenvoegen"));
        QCOMPARE(merge->accessibleName(), QStringLiteral("Samenvoegen"));
        QCOMPARE(merge->focusPolicy(), Qt::StrongFocus);

        // Its key is its own in the window: a key two buttons share only moves the focus.
        QCOMPARE(merge->shortcut(), QKeySequence(Qt::ALT | Qt::Key_V));
        for (const QAbstractButton* other : history()->findChildren<QAbstractButton*>()) {
            if (other != merge)
                QVERIFY2(other->shortcut() != merge->shortcut(), qPrintable(other->objectName()));
        }
        merge->click();
        QCOMPARE(read(path("VelomiraLijst.txt")), crlf({a, b, c, d}));
        QCOMPARE(read(path("VelomiraLijst.bak")), crlf({a, c}));
        QCOMPARE(read(QString::fromLatin1("%1.samengevoegd").arg(path(copyName))), crlf({a, b, c, d}));
        QVERIFY(!QFile::exists(path(copyName)));
        QCOMPARE(historyRows(), 4);
        QVERIFY(!panel()->isVisible());
        QCOMPARE(history()->size(), QSize(424, 561));
        QVERIFY(fx->messages.empty());
    }

    // "Negeren" leaves the list alone and keeps the copy, offered no more.
    void anIgnoredCopyIsKeptAndNoLongerShown()
    {
        write(path("VelomiraLijst.txt"), crlf({a, c}));
        write(path(copyName), crlf({a, b}));
        start(false);
        QVERIFY(openedAndLooked());
        QVERIFY(panel()->isVisible());
        auto* ignore = history()->findChild<QPushButton*>(QStringLiteral("btNegeren"));
        QCOMPARE(ignore->focusPolicy(), Qt::StrongFocus);
        for (const QAbstractButton* other : history()->findChildren<QAbstractButton*>()) {
            if (other != ignore)
                QVERIFY2(other->shortcut() != ignore->shortcut(), qPrintable(other->objectName()));
        }
        ignore->click();
        QCOMPARE(read(path("VelomiraLijst.txt")), crlf({a, c}));
        QCOMPARE(read(QString::fromLatin1("%1.genegeerd").arg(path(copyName))), crlf({a, b}));
        QVERIFY(!QFile::exists(path(copyName)));
        QVERIFY(!panel()->isVisible());
        QCOMPARE(history()->size(), QSize(424, 561));
        QVERIFY(fx->messages.empty());
        program.reset();
        start();
        QVERIFY(pastTheQuestion());
        QVERIFY(questions.empty());
    }

    // A copy a sync tool drops while the window is open appears without a click.
    void aCopyThatArrivesLaterIsShown()
    {
        write(path("VelomiraLijst.txt"), crlf({a}));
        start(false);
        QVERIFY(openedAndLooked());
        QVERIFY(!panel()->isVisible());
        write(path("VelomiraLijst (conflicted copy 2026-12-16 142233).txt"), crlf({a, b}));
        QTRY_VERIFY_WITH_TIMEOUT(panel()->isVisible(), 5000);
        QCOMPARE(shownMissing(), QStringList{QString::fromLatin1(b)});
    }

    // Each line has its check box: lost readings ticked, an edit's old text not;
    // Space ticks, Tab reaches "Samenvoegen", which merges what is ticked.
    // A fragment is told apart and never merged.
    void theReaderTicksLinesByKeyboard()
    {
        const QByteArray aEdited = "01.jan.24 (een, bewerkt) [0] 01 02 03";
        write(path("VelomiraLijst.txt"), crlf({aEdited, c}));
        write(path(copyName), crlf({a, b, "13.jan.2", c}));
        start(false);
        QVERIFY(openedAndLooked());
        QVERIFY(panel()->isVisible());
        QCOMPARE(history()->findChild<QLabel*>(QStringLiteral("lbKopie"))->text(),
                 QStringLiteral("1 legging in %1 staat niet in de lijst:").arg(QLatin1String(copyName)));
        auto* lines = history()->findChild<QListWidget*>(QStringLiteral("lbxKopie"));
        QCOMPARE(shownMissing(), (QStringList{QStringLiteral("oudere versie: ") + QString::fromLatin1(a),
                                              QString::fromLatin1(b),
                                              QStringLiteral("1 beschadigde regel in %1, niet samengevoegd")
                                                  .arg(QLatin1String(copyName))}));
        QCOMPARE(lines->item(0)->checkState(), Qt::Unchecked);
        QCOMPARE(lines->item(1)->checkState(), Qt::Checked);
        QVERIFY(!(lines->item(2)->flags() & Qt::ItemIsUserCheckable));
        QVERIFY(!lines->accessibleName().isEmpty());
        QVERIFY(!lines->accessibleDescription().isEmpty());

        history()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(history()));
        lines->setFocus();
        QTest::keyClick(lines, Qt::Key_Home);
        QTest::keyClick(lines, Qt::Key_Space);
        QTest::keyClick(lines, Qt::Key_Down);
        QTest::keyClick(lines, Qt::Key_Space);
        QCOMPARE(lines->item(0)->checkState(), Qt::Checked);
        QCOMPARE(lines->item(1)->checkState(), Qt::Unchecked);
        QTest::keyClick(lines, Qt::Key_Tab);
        auto* merge = history()->findChild<QPushButton*>(QStringLiteral("btSamenvoegen"));
        QTRY_COMPARE(QApplication::focusWidget(), merge);
        QTest::keyClick(merge, Qt::Key_Space);
        QCOMPARE(read(path("VelomiraLijst.txt")), crlf({a, aEdited, c}));
        QVERIFY(QFile::exists(QString::fromLatin1("%1.samengevoegd").arg(path(copyName))));
        QVERIFY(fx->messages.empty());
    }

    // A copy that cannot be read is named with the reason at the start and in
    // the panel; it cannot be merged, but "Negeren" sets it aside.
    void aCopyThatCannotBeReadIsNamed()
    {
        write(path("VelomiraLijst.txt"), crlf({a}));
        QVERIFY(QFile::link(path("weg"), path(copyName)));
        start();
        QVERIFY(pastTheQuestion());
        QVERIFY(questions.empty());
        const QString told = QStringLiteral("%1 kan niet gelezen worden: een koppeling naar een bestand dat er niet is")
                                 .arg(QLatin1String(copyName));
        QCOMPARE(fx->messages.size(), size_t(1));
        QCOMPARE(fx->messages[0], saved::unreadableCopiesMessage({told}));
        QVERIFY(openedAndLooked());
        QVERIFY(panel()->isVisible());
        QCOMPARE(history()->findChild<QLabel*>(QStringLiteral("lbKopie"))->text(), told);
        QVERIFY(!history()->findChild<QPushButton*>(QStringLiteral("btSamenvoegen"))->isEnabled());
        history()->findChild<QPushButton*>(QStringLiteral("btNegeren"))->click();
        QVERIFY(QFileInfo(QString::fromLatin1("%1.genegeerd").arg(path(copyName))).isSymLink());
        QVERIFY(!panel()->isVisible());
        QCOMPARE(read(path("VelomiraLijst.txt")), crlf({a}));
    }

    void theStartAsksOnceAndMergesOnlyWhenTold_data()
    {
        QTest::addColumn<bool>("now");
        QTest::newRow("Later") << false;
        QTest::newRow("Nu samenvoegen") << true;
    }
    void theStartAsksOnceAndMergesOnlyWhenTold()
    {
        QFETCH(bool, now);
        mergeNow = now;
        write(path("VelomiraLijst.txt"), QByteArray());
        write(path("VelomiraLijst.txt..path1"), crlf({a, b}));
        write(path("VelomiraLijst.txt..path2"), crlf({a, c}));
        start();
        QTRY_COMPARE_WITH_TIMEOUT(questions.size(), size_t(1), 5000);
        QVERIFY(questions[0].contains(QStringLiteral("2 leggingen in VelomiraLijst.txt..path1")));
        QVERIFY(questions[0].contains(QStringLiteral("2 leggingen in VelomiraLijst.txt..path2")));
        QVERIFY(questions[0].endsWith(QStringLiteral("[Nu samenvoegen/Later]")));
        // It brings readings back: Enter and Esc answer "Later"; a reading in both copies comes once.
        QVERIFY(asked[0].safeDefault);
        QCOMPARE(asked[0].detail, QStringLiteral("3 leggingen samenvoegen?"));
        if (now) {
            QCOMPARE(read(path("VelomiraLijst.txt")), crlf({a, c, b}));
            QVERIFY(history()->isVisible());
            QCOMPARE(historyRows(), 3);
            QVERIFY(!panel()->isVisible());
        } else {
            QCOMPARE(read(path("VelomiraLijst.txt")), QByteArray());
            QVERIFY(!QFile::exists(path("VelomiraLijst.bak")));
            QVERIFY(openedAndLooked());
            QCOMPARE(panel()->offered().size(), 2);
        }
        QVERIFY(pastTheQuestion());
        QCOMPARE(questions.size(), size_t(1));
    }

    // The backup holds a reading the list lost: it stays at close and comes back at the next start.
    void aBackupThatHoldsTheLastCopyOfAReadingStaysAndIsOffered()
    {
        write(path("VelomiraLijst.txt"), crlf({a}));
        start(false);
        QVERIFY(program->Form1->services().listStore->save(QString::fromLatin1(b)).ok());
        write(path("VelomiraLijst.txt"), crlf({a})); // an editor saved the old list over it
        program->Form1->close();
        // At this point the backup is the one file that still holds b, so closing must not remove
        // it.
        QCOMPARE(read(path("VelomiraLijst.bak")), crlf({a, b}));
        program.reset();
        mergeNow = true;
        start();
        QTRY_COMPARE_WITH_TIMEOUT(questions.size(), size_t(1), 5000);
        QVERIFY(questions[0].contains(QStringLiteral("1 legging in VelomiraLijst.bak")));
        QCOMPARE(read(path("VelomiraLijst.txt")), crlf({a, b}));
    }

    // Only lost readings are counted in the start's question: an edit's old text is no reading to bring back.
    void theStartCountsOnlyLostReadings()
    {
        write(path("VelomiraLijst.txt"), crlf({a}));
        write(path(copyName), crlf({"01.jan.24 (oud) [0] 01 02 03", b, c}));
        start();
        QTRY_COMPARE_WITH_TIMEOUT(asked.size(), size_t(1), 5000);
        QVERIFY(asked[0].text.contains(QStringLiteral("2 leggingen in ") + QString::fromLatin1(copyName)));
        QCOMPARE(asked[0].detail, QStringLiteral("2 leggingen samenvoegen?"));
        QVERIFY(pastTheQuestion());
        QCOMPARE(read(path("VelomiraLijst.txt")), crlf({a}));
    }

    // The running program asks in a question box of its own, the answers named;
    // Escape is "Later".
    void theStartAsksInABoxWhereEscapeIsLater()
    {
        write(path("VelomiraLijst.txt"), crlf({a}));
        write(path(copyName), crlf({a, b}));
        // Read while the box is open, checked once it is answered.
        QString title, text, detail, defaultAnswer, escapeAnswer;
        QStringList answers;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool owned = true, seen = false;
        QTimer probe; // the box opens after the main window's first paint
        probe.setInterval(10);
        connect(&probe, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            probe.stop();
            seen = true;
            title = box->windowTitle();
            text = box->text();
            detail = box->informativeText();
            icon = box->icon();
            for (const QAbstractButton* button : box->buttons())
                answers << button->text();
            defaultAnswer = box->defaultButton() ? box->defaultButton()->text() : QString();
            escapeAnswer = box->escapeButton() ? box->escapeButton()->text() : QString();
            owned = box->parentWidget() != nullptr;
            QTest::keyClick(box, Qt::Key_Escape);
        });
        probe.start();
        ui::Services s = fx->services();
        s.listStore = ui::ListStoreIn(dir->path());
        s.confirm = ui::ConfirmBox;
        program = std::make_unique<ui::Velomira36>(s);
        program->show();

        QTRY_VERIFY_WITH_TIMEOUT(seen, 5000);
        QCOMPARE(title, QStringLiteral("Velomira36"));
        QCOMPARE(text, saved::copiesOfferMessage({{QString::fromLatin1(copyName), 1}}));
        QCOMPARE(detail, QStringLiteral("1 legging samenvoegen?"));
        QCOMPARE(icon, QMessageBox::Question);
        answers.sort();
        QCOMPARE(answers, (QStringList{QStringLiteral("Later"), QStringLiteral("Nu samenvoegen")}));
        QCOMPARE(defaultAnswer, QStringLiteral("Later")); // a merge brings readings back: Enter does not
        QCOMPARE(escapeAnswer, QStringLiteral("Later"));
        QVERIFY(!owned);
        QCOMPARE(read(path("VelomiraLijst.txt")), crlf({a}));
        QCOMPARE(read(path(copyName)), crlf({a, b}));
        QVERIFY(!history()->isVisible());
    }
};

// The tests create widgets, so the generated main needs a QApplication. The moc file is included
// below because the Q_OBJECT class lives in this source file.
QTEST_MAIN(TestCopiesPanel)
#include "tst_copies_panel.moc"
