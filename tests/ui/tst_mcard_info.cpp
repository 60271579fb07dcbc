// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_fixture.h"

#include "layout/count.h"
#include "ui/Analyse.h"
#include "ui/History.h"
#include "ui/Info.h"
#include "ui/MCard.h"
#include "ui/Theme.h"
#include "ui/Velomira36.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

class TestSmallWindows : public QObject {
    Q_OBJECT

private:
    FormFixture fx;
    std::unique_ptr<ui::Velomira36> program;

    QLabel* magicLabel() const { return program->AboutBox->findChild<QLabel*>(QStringLiteral("lblMagic")); }
    QLabel* magicIcon() const { return program->AboutBox->findChild<QLabel*>(QStringLiteral("MagicIcon")); }

private slots:
    void initTestCase() { ui::LoadFonts(); }

    void init()
    {
        fx = FormFixture{};
        program = std::make_unique<ui::Velomira36>(fx.services());
    }

    void cleanup() { program.reset(); }

    void startShowsOnlyTheMainWindowWithACountedLayout()
    {
        QCOMPARE(magicLabel()->text(), QStringLiteral("Kaart"));
        QVERIFY(magicIcon()->pixmap().isNull());
        program->show();
        QVERIFY(program->Form1->isVisible());
        // The other windows are built when first opened, so a start does not wait for them.
        for (const char* name : {"Verleden", "AnalyseBox", "HelpInf"})
            QVERIFY2(!program->Form1->findChild<QWidget*>(QLatin1String(name)), name);
        for (QWidget* w : {static_cast<QWidget*>(program->AboutBox), static_cast<QWidget*>(program->help()),
                           static_cast<QWidget*>(program->history()), static_cast<QWidget*>(program->analysis())}) {
            QVERIFY(w->isWindow());
            QVERIFY(!w->isVisible());
        }
        QVERIFY(program->Form1->firstLayoutShown());
        for (int p = 1; p <= 10; ++p)
            QVERIFY(program->Form1->layoutCards()[p] >= 1);
        // The hidden Magic card window was filled by the first count.
        const int magic = layout::ComputeMagicNumber(program->Form1->magicTerms(), false);
        QCOMPARE(magicLabel()->text(), QString::fromUtf8(catalogue::LenormandNames[magic].data()).left(
                                           static_cast<int>(catalogue::LenormandNames[magic].size())));
        QCOMPARE(magicIcon()->pixmap().toImage().pixelColor(0, 0).red(), magic);
    }

    void magicCardWindowOpensOnceAndHidesOnEscape()
    {
        program->show();
        QTest::mouseClick(program->Form1->findChild<QPushButton*>(QStringLiteral("btMagicCard")), Qt::LeftButton);
        ui::TAboutBox* box = program->AboutBox;
        QVERIFY(box->isVisible());
        QCOMPARE(box->pos(), QPoint(920, 436));
        QCOMPARE(box->size(), QSize(139, 194));
        QCOMPARE(box->windowTitle(), QStringLiteral("Magic Card"));
        box->move(700, 300);
        QTest::mouseClick(program->Form1->findChild<QPushButton*>(QStringLiteral("btMagicCard")), Qt::LeftButton);
        QCOMPARE(program->Form1->findChildren<ui::TAboutBox*>().size(), 1);
        QCOMPARE(box->pos(), QPoint(700, 300)); // it keeps its last place
        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(!box->isVisible());
        QVERIFY(program->Form1->isVisible());
    }

    void openMagicCardWindowFollowsACardChange()
    {
        program->show();
        program->AboutBox->showWindow();
        auto* box1 = program->Form1->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        auto* box2 = program->Form1->findChild<QComboBox*>(QStringLiteral("ComboBox2"));
        auto* box3 = program->Form1->findChild<QComboBox*>(QStringLiteral("ComboBox3"));
        for (auto [box, text] : {std::pair{box1, "05"}, std::pair{box2, "12"}, std::pair{box3, "30"}}) {
            box->lineEdit()->selectAll();
            QTest::keyClicks(box->lineEdit(), QLatin1String(text));
        }
        QCOMPARE(magicLabel()->text(), QStringLiteral("10) Zeisen"));
        QCOMPARE(magicIcon()->pixmap().toImage().pixelColor(0, 0).red(), 10);
        QCOMPARE(magicIcon()->size(), QSize(92, 148));
    }

    void helpWindowHoldsEverySectionAndCloses()
    {
        program->show();
        QTest::mouseClick(program->Form1->findChild<QPushButton*>(QStringLiteral("btHelp")), Qt::LeftButton);
        ui::THelpInf* help = program->help();
        QVERIFY(help->isVisible());
        QCOMPARE(help->windowTitle(), QStringLiteral("Help Info"));
        const QPoint offCentre = help->frameGeometry().center() - program->Form1->frameGeometry().center();
        QVERIFY2(std::abs(offCentre.x()) <= 2 && std::abs(offCentre.y()) <= 2, "centred on the main window");
        auto* memo = help->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        QVERIFY(memo->isReadOnly());
        const QString text = memo->toPlainText();
        QCOMPARE(text, ui::HelpText().join(QLatin1Char('\n')));
        // The headings in their order; the first line carries the version.
        QVERIFY(ui::HelpText().first().contains(QStringLiteral("18.0")));
        qsizetype at = 0;
        for (const char* heading : {" -- START -- Kies een kaart:", "Bewaren", "Bewaren / Openen:", "Geschiedenis Lijst:",
                                    "Telling:", "Methode van optellen:", "Pruimenbloesem", "Afbeelding maken:",
                                    "Sneltoetsen Hoofdvenster:", "Sneltoetsen Geschiedenislijst:", "< Bronnen: >",
                                    "-----", "History"}) {
            const qsizetype found = text.indexOf(QLatin1String(heading), at);
            QVERIFY2(found >= 0, heading);
            at = found + 1;
        }
        QTest::mouseClick(help->findChild<QPushButton*>(QStringLiteral("BitBtn1")), Qt::LeftButton);
        QVERIFY(!help->isVisible());
    }
};

QTEST_MAIN(TestSmallWindows)
#include "tst_mcard_info.moc"
