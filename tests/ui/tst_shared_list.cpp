// SPDX-License-Identifier: GPL-3.0-or-later
// The list shared with another copy of the program, a sync tool or an
// editor: what the history window and a save do when the file changed under
// them, and the dialogs' texts.
#include "modal_answer.h"
#include "saved_fixture.h"

#include "saved/list_store.h"
#include "saved/messages.h"

#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

#include <cstdio>

class TestSharedList : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SavedFixture> s;
    std::function<void()> duringConfirm; // runs while a confirmation is open

    const QStringList lines{
        QStringLiteral("01.jan.24 (een) [0] 01 02 03"),
        QStringLiteral("02.feb.24 (Kipper) [3] 16 17 18"),
        QStringLiteral("03.mrt.24 (vraag) [3] 05 12 33"), // the line the user chooses
        QStringLiteral("04.apr.24 (vier) [0] 04 05 06"),
    };
    static constexpr int Chosen = 2;
    static constexpr int Kipper = 3; // RadioDecks item; its view holds rows 1 and 2
    const QString other = QStringLiteral("05.mei.24 (van elders) [1] 07 08 09");

    ui::TVerleden* h() const { return s->history(); }
    QPushButton* button(const char* name) const { return s->child<QPushButton>(h(), name); }
    QByteArray listBytes() const { return SavedFixture::bytes(s->listPath()); }
    QByteArray backupBytes() const { return SavedFixture::bytes(s->backupPath()); }
    QStringList with(QStringList base, int row, const QString& line) const
    {
        base[row] = line;
        return base;
    }
    QStringList without(QStringList base, int row) const
    {
        base.removeAt(row);
        return base;
    }
    QString edited(const QString& line, const QString& remark) const { return line.first(11) + remark + line.last(14); }

    // What happens to the file outside the window.
    void change(const QString& how)
    {
        if (how == QLatin1String("line added")) {
            // Another copy saves, which also writes the backup.
            saved::ListStore copy(saved::ListFiles::in(QDir(s->dir->path())));
            QVERIFY(copy.save(other).ok());
        } else if (how == QLatin1String("line deleted above")) {
            SavedFixture::write(s->listPath(), SavedFixture::fileOf(without(lines, 0)));
        } else if (how == QLatin1String("remark edited")) {
            SavedFixture::write(s->listPath(), SavedFixture::fileOf(with(lines, 3, edited(lines[3], QStringLiteral("elders")))));
        } else if (how == QLatin1String("replaced atomically")) {
            const QString temporary = s->path("sync-tool.tmp");
            SavedFixture::write(temporary, SavedFixture::fileOf(QStringList{other} + without(lines, 1)));
            QVERIFY(std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(s->listPath()).constData()) == 0);
        }
    }
    // The file as the change left it.
    QStringList changedLines(const QString& how) const
    {
        if (how == QLatin1String("line added"))
            return lines + QStringList{other};
        if (how == QLatin1String("line deleted above"))
            return without(lines, 0);
        if (how == QLatin1String("remark edited"))
            return with(lines, 3, edited(lines[3], QStringLiteral("elders")));
        return QStringList{other} + without(lines, 1);
    }

    void open()
    {
        SavedFixture::write(s->listPath(), SavedFixture::fileOf(lines));
        SavedFixture::write(s->backupPath(), "oude kopie\r\n");
        s->child<QPushButton>(s->form(), "btLst")->click();
        QVERIFY(QTest::qWaitForWindowExposed(h()));
    }
    // Chooses the line in the view of all lines, or in the Kipper view.
    void choose(bool deckView)
    {
        if (deckView)
            s->deckItem(Kipper)->click();
        s->clickRow(deckView ? 1 : Chosen);
    }
    void act(const QString& operation)
    {
        s->answer = QStringLiteral("nieuw");
        if (operation == QLatin1String("delete"))
            button("btWisSel")->click();
        else if (operation == QLatin1String("clear"))
            button("btWisLst")->click();
        else
            button("btBewerk")->click();
    }

private slots:
    void init()
    {
        s = std::make_unique<SavedFixture>();
        s->start();
        duringConfirm = nullptr;
        s->confirm = [this](const ui::Question&) {
            if (duringConfirm)
                duringConfirm();
            return true;
        };
    }
    void cleanup() { s.reset(); }

    // The file changed after the window read it, before the user's click.
    void changedBeforeTheClick_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("deckView");
        for (const char* how : {"line added", "line deleted above", "remark edited", "replaced atomically"}) {
            // The rows the user chose belong to a list that is gone: the window says so and writes nothing.
            QTest::addRow("%s, delete from all lines", how) << how << "delete" << false;
            QTest::addRow("%s, clear", how) << how << "clear" << false;
            // The chosen line is found by its text in the file as it is now; the outside change stays.
            QTest::addRow("%s, delete from a deck", how) << how << "delete" << true;
            QTest::addRow("%s, edit", how) << how << "edit" << false;
        }
    }
    void changedBeforeTheClick()
    {
        QFETCH(QString, how);
        QFETCH(QString, operation);
        QFETCH(bool, deckView);
        open();
        choose(deckView);
        change(how);
        const QByteArray backupBefore = backupBytes();
        const QStringList now = changedLines(how);
        const int row = int(now.indexOf(lines[Chosen]));

        act(operation);

        const bool refuses = !deckView && operation != QLatin1String("edit");
        if (refuses) {
            const QString message = operation == QLatin1String("clear") ? saved::listChangedNothingClearedMessage()
                                                                        : saved::listChangedMessage();
            QCOMPARE(s->fx.messages, std::vector<QString>{message});
            QCOMPARE(listBytes(), SavedFixture::fileOf(now));
            QCOMPARE(backupBytes(), backupBefore);
            QCOMPARE(s->historyLines(), now); // shown anew
        } else {
            QVERIFY2(s->fx.messages.empty(), s->fx.messages.empty() ? "" : qPrintable(s->fx.messages[0]));
            const QStringList expected = operation == QLatin1String("edit")
                                             ? with(now, row, edited(lines[Chosen], QStringLiteral("nieuw")))
                                             : without(now, row);
            QCOMPARE(listBytes(), SavedFixture::fileOf(expected));
            QCOMPARE(backupBytes(), SavedFixture::fileOf(now));
            QCOMPARE(s->historyLines(), expected);
        }
        QVERIFY(h()->isEnabled());
    }

    // Another copy saves while this window's dialog is open.
    void changedWhileADialogIsOpen_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("delete") << "delete";
        QTest::newRow("clear") << "clear";
        QTest::newRow("edit") << "edit";
    }
    void changedWhileADialogIsOpen()
    {
        QFETCH(QString, operation);
        open();
        choose(false);
        duringConfirm = [this] { change(QStringLiteral("line added")); };
        s->askHook = duringConfirm;

        act(operation);

        const QString message = operation == QLatin1String("clear") ? saved::listChangedNothingClearedMessage()
                                                                    : saved::listChangedMessage();
        QCOMPARE(s->fx.messages, std::vector<QString>{message});
        QCOMPARE(listBytes(), SavedFixture::fileOf(lines + QStringList{other})); // nothing lost
        // The other copy's save wrote the backup last; the edit wrote it before its dialog.
        QCOMPARE(backupBytes(), SavedFixture::fileOf(lines + QStringList{other}));
        QCOMPARE(s->historyLines(), lines + QStringList{other});
    }

    void aSaveWhileItsDialogIsOpenKeepsTheOtherCopysLine()
    {
        SavedFixture::write(s->listPath(), SavedFixture::fileOf(lines));
        s->askHook = [this] { change(QStringLiteral("line added")); };
        s->showLayout(0, 1, 2, 3);
        s->child<QPushButton>(s->form(), "btBewaren")->click();
        QVERIFY(s->fx.messages.empty());
        const QStringList saved = saved::readListLines(s->listPath())->toStringList();
        QCOMPARE(saved.size(), lines.size() + 2);
        QCOMPARE(saved.first(lines.size() + 1), lines + QStringList{other});
        QVERIFY(saved.last().endsWith(QStringLiteral("(opmerking) [0] 01 02 03")));
    }

    // An idle window follows the file, and keeps the line the user is on.
    void anIdleWindowReloadsAndKeepsTheCurrentLine_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("deckView");
        for (const char* how : {"line added", "line deleted above", "replaced atomically"}) {
            QTest::addRow("%s, all lines", how) << how << false;
            QTest::addRow("%s, deck", how) << how << true;
        }
    }
    void anIdleWindowReloadsAndKeepsTheCurrentLine()
    {
        QFETCH(QString, how);
        QFETCH(bool, deckView);
        open();
        choose(deckView);
        change(how);
        const QStringList now = changedLines(how);
        const QStringList shown =
            deckView ? saved::ListLines::fromFileBytes(SavedFixture::fileOf(now)).forDeckFilter(Kipper + 1).toStringList() : now;
        QTRY_COMPARE_WITH_TIMEOUT(s->historyLines(), shown, 5000);
        QCOMPARE(s->historyList()->currentIndex().row(), int(shown.indexOf(lines[Chosen])));
        QCOMPARE(s->selectedRows(), QList<int>{int(shown.indexOf(lines[Chosen]))});
        QVERIFY(s->fx.messages.empty());
        QCOMPARE(h()->listTotal(), int(shown.size()));
    }

    // What a write killed in an earlier run left beside the list goes soon after the
    // start, without a word; a younger one may be another copy's write in progress.
    // Files a person made stay, however old and whatever their name.
    void aStartSweepsStaleTemporariesSoonAfter()
    {
        const QString stale = s->path(".VelomiraLijst.txt.velomira-a1B2c3");
        const QString young = s->path(".VelomiraLijst.txt.velomira-d4E5f6");
        const QString handMade[] = {s->path("VelomiraLijst.txt.backup"), s->path("VelomiraLijst.txt.a1B2c3")};
        for (const QString& name : {stale, young, handMade[0], handMade[1]})
            SavedFixture::write(name, QByteArray("half a list"));
        for (const QString& name : {stale, handMade[0], handMade[1]}) {
            QFile old(name);
            QVERIFY(old.open(QIODevice::ReadWrite));
            QVERIFY(old.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-120), QFileDevice::FileModificationTime));
        }
        QVERIFY(QFile::exists(stale)); // not at once: the start has its first paint to do
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(stale), 10000);
        QVERIFY(QFile::exists(young));
        for (const QString& name : handMade)
            QCOMPARE(SavedFixture::bytes(name), QByteArray("half a list"));
        QVERIFY(s->fx.messages.empty());
    }

    void unstorableCharactersAreNamed()
    {
        open();
        choose(false);
        s->answer = QStringLiteral("\u0416 en \u20AC");
        button("btBewerk")->click();
        QCOMPARE(s->fx.messages, std::vector<QString>{QStringLiteral("Let op: VelomiraLijst.txt kan deze tekens niet bewaren; ze staan er als \"?\" in: \u0416")});
        QCOMPARE(listBytes(), SavedFixture::fileOf(lines).replace("(vraag)", "(? en \x80)")); // the euro sign is 0x80
    }

    // The real input dialog gives back a remark of any length untouched.
    void theInputDialogDoesNotCutALongRemark()
    {
        const QString remark = QString(40000, u'r') + QStringLiteral("einde");
        QString shown;
        std::optional<QString> answer;
        const auto ask = [&] {
            answer = ui::AskText(QStringLiteral("Bewerk Selectie:"), QStringLiteral("Max. Ongeveer 80 tekens."), remark);
        };
        const int answered = AnswerModals<QInputDialog>(ask, [&](QInputDialog* dialog) {
            shown = dialog->textValue();
            dialog->accept();
        });
        QCOMPARE(answered, 1);
        QCOMPARE(shown.size(), remark.size());
        QVERIFY(answer);
        QCOMPARE(*answer, remark);
    }
};

QTEST_MAIN(TestSharedList)
#include "tst_shared_list.moc"
