// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the saved layouts: saving and opening the list.
#include "ui/Velomira.h"

#include "saved/layout_line.h"
#include "saved/list_file.h"
#include "saved/list_store.h"
#include "saved/messages.h"
#include "saved/reading_rules.h"
#include "ui/CardComboBox.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>


namespace ui {

void TForm1::connectSavedLayouts()
{
    connect(btBewaren, &QPushButton::clicked, this, &TForm1::btBewarenClick);
    connect(btBewr2, &QPushButton::clicked, this, &TForm1::btBewr2Click);
    connect(btOpenen, &QPushButton::clicked, this, &TForm1::btOpenenClick);
    connect(btLst, &QPushButton::clicked, this, &TForm1::btLstClick);
}

void TForm1::selectBoxItem(int n, int index)
{
    (n == 4 ? ComboBox4 : cardBox(n))->setCurrentIndex(index);
}

void TForm1::PrepareReopen()
{
    RelabelAllowed = true;
    ShowCardNameLabels();
}

void TForm1::ShowSavedLayout(const saved::CardCode& code)
{
    for (int n = 1; n <= 3; ++n)
        selectBoxItem(n, code.cards[static_cast<size_t>(n - 1)] - 1);
    selectBoxItem(4, code.deckIndex);
    ApplyCardChoice(1);
    ApplyCardChoice(2);
    ApplyCardChoice(3);
    ApplyDeckChoice();
    AlreadySaved = true;
}

void TForm1::ReturnFromHistory()
{
    activateWindow();
    ComboBox4->setFocus();
}

void TForm1::btBewarenClick()
{
    if (AlreadySaved)
        m_services.showMessage(QStringLiteral("   Legging is al Bewaard!"));
    else
        SaveLayout();
}

void TForm1::btBewr2Click()
{
    btBewarenClick();
}

void TForm1::btOpenenClick()
{
    if (!QFileInfo::exists(m_services.listStore->files().listPath))
        m_services.showMessage(QStringLiteral("Er zijn nog geen vragen bewaard!"));
    else
        emit historyRequested();
}

void TForm1::btLstClick()
{
    emit historyRequested();
}

void TForm1::SaveLayout()
{
    const int deck = deckIndex();
    const QString proposed = saved::proposedRemark({label(1)->text(), label(2)->text(), label(3)->text()});
    const std::optional<QString> typed = m_services.askText(QStringLiteral("Bewaren in VelomiraLijst.txt?"),
                                                            QStringLiteral("Omschrijving: Max 80 tekens."), proposed);
    if (typed && deck >= 0) {
        // The date is read only now: the dialog may have stood open past midnight.
        const QString line = saved::composeLayoutLine(m_services.now().date(), *typed, deck,
                                                      {LayoutCards[1], LayoutCards[2], LayoutCards[3]});
        // The history window reads the list anew when it shows, or at once
        // when it is on show (saveEnded): the lines are not needed here.
        const saved::ListOutcome outcome =
            m_services.listStore->save(line, saved::ListStore::Lines::NotWanted);
        // A line in the list counts as saved even when its backup failed, so a
        // second press does not put it there twice.
        if (outcome->written)
            AlreadySaved = true;
        if (outcome.error())
            m_services.showMessage(outcome.error()->message());
        else if (!outcome->unstorable.isEmpty())
            m_services.showMessage(saved::unstorableMessage(outcome->unstorable));
    }
    ComboBox4->setFocus();
    emit saveEnded();
}

} // namespace ui
