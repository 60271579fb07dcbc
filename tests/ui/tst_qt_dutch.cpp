// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts (a text field's menu, its dialogs' buttons) in Dutch, as the rest of the program.
#include "ui/Velomira36.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The texts of a line edit's context menu, without their "&" and shortcuts.
QStringList MenuTexts()
{
    QLineEdit edit(QStringLiteral("tekst"));
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
    }
    return texts;
}

} // namespace

class TestQtDutch : public QObject {
    Q_OBJECT

private slots:
    // First, while nothing is installed: a missing file leaves Qt in English, and the program goes on.
    void withoutTheFileQtStaysEnglish()
    {
        const QTemporaryDir empty;
        QVERIFY(!ui::LoadQtTranslation(empty.path()));
        QVERIFY(MenuTexts().contains(QStringLiteral("Paste")));
    }

    void qtSpeaksDutch()
    {
        QVERIFY(ui::LoadQtTranslation(QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        const QStringList texts = MenuTexts();
        for (const char* text : {"Ongedaan maken", "Opnieuw", "Knippen", "Kopiëren", "Plakken", "Verwijderen"})
            QVERIFY2(texts.contains(QString::fromUtf8(text)), qPrintable(texts.join(QStringLiteral(", "))));
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Annuleren"));
    }
};

QTEST_MAIN(TestQtDutch)
#include "tst_qt_dutch.moc"
