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
    const QByteArray a = "01.jan.24 (een) [0] 01 02 03";
    const QByteArray b = "02.feb.24 (laptop) [3] 16 17 18";
    const QByteArray c = "03.mrt.24 (pc) [3] 05 12 33";
    const QByteArray d = "04.apr.24 (laptop) [0] 04 05 06";
    const char* copyName = "VelomiraLijst.sync-conflict-20261216-142233-ABCDEFG.txt";

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<FormFixture> fx;
    std::unique_ptr<ui::Velomira36> program;
    std::vector<QString> questions;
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
                return mergeNow;
            };
        }
        program = std::make_unique<ui::Velomira36>(s);
        program->show();
        QVERIFY(QTest::qWaitForWindowExposed(program->Form1));
    }
    // The program asks from a call it queues when the main window paints
    // (OfferCopiesOnceShown). Once a paint has gone through now and a call queued
    // behind it has run, every question a paint so far would bring has been asked.
    [[nodiscard]] bool pastTheQuestion()
    {
        program->Form1->repaint();
        QObject marker; // posted events run in the order posted, whatever their receiver
        bool past = false;
        QTimer::singleShot(0, &marker, [&past] { past = true; });
        return QTest::qWaitFor([&past] { return past; });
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
        QVERIFY(history()->OpenHistory());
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
        QVERIFY(history()->OpenHistory());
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
        QVERIFY(history()->OpenHistory());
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
        QVERIFY(history()->OpenHistory());
        QVERIFY(!panel()->isVisible());
        write(path("VelomiraLijst (conflicted copy 2026-12-16 142233).txt"), crlf({a, b}));
        QTRY_VERIFY_WITH_TIMEOUT(panel()->isVisible(), 5000);
        QCOMPARE(shownMissing(), QStringList{QString::fromLatin1(b)});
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
        if (now) {
            QCOMPARE(read(path("VelomiraLijst.txt")), crlf({a, c, b}));
            QVERIFY(history()->isVisible());
            QCOMPARE(historyRows(), 3);
            QVERIFY(!panel()->isVisible());
        } else {
            QCOMPARE(read(path("VelomiraLijst.txt")), QByteArray());
            QVERIFY(!QFile::exists(path("VelomiraLijst.bak")));
            QVERIFY(history()->OpenHistory());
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
        QCOMPARE(read(path("VelomiraLijst.bak")), crlf({a, b}));
        program.reset();
        mergeNow = true;
        start();
        QTRY_COMPARE_WITH_TIMEOUT(questions.size(), size_t(1), 5000);
        QVERIFY(questions[0].contains(QStringLiteral("1 legging in VelomiraLijst.bak")));
        QCOMPARE(read(path("VelomiraLijst.txt")), crlf({a, b}));
    }

    // The running program asks in a question box of its own, the answers named;
    // Escape is "Later".
    void theStartAsksInABoxWhereEscapeIsLater()
    {
        write(path("VelomiraLijst.txt"), crlf({a}));
        write(path(copyName), crlf({a, b}));
        // Read while the box is open, checked once it is answered.
        QString title, text, defaultAnswer, escapeAnswer;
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
        QCOMPARE(icon, QMessageBox::Question);
        answers.sort();
        QCOMPARE(answers, (QStringList{QStringLiteral("Later"), QStringLiteral("Nu samenvoegen")}));
        QCOMPARE(defaultAnswer, QStringLiteral("Nu samenvoegen"));
        QCOMPARE(escapeAnswer, QStringLiteral("Later"));
        QVERIFY(!owned);
        QCOMPARE(read(path("VelomiraLijst.txt")), crlf({a}));
        QCOMPARE(read(path(copyName)), crlf({a, b}));
        QVERIFY(!history()->isVisible());
    }
};

QTEST_MAIN(TestCopiesPanel)
#include "tst_copies_panel.moc"
