// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the saved layouts: saving and opening the list.
#include "ui/Velomira.h"

#include "saved/layout_line.h"
#include "saved/list_file.h"
#include "saved/list_protocol.h"
#include "ui/CardComboBox.h"
#include "ui/History.h"

#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>

namespace ui {

// Connects the window's buttons to saving a layout and to opening the history window. A save runs
// from btBewarenClick to SaveLayout, which proposes a remark from the first three captions, asks
// for the final text, writes the line and passes the resulting lines to the history window if
// there is one. AlreadySaved blocks a second save of the same layout, and history() makes the
// window on first demand.
std::optional<QString> AskText(const QString& caption, const QString& prompt, const QString& text)
{
    bool ok = false;
    QString answer = QInputDialog::getText(nullptr, caption, prompt, QLineEdit::Normal, text, &ok);
    // The flag tells a cancel from an empty answer, which is still returned as a value.
    if (!ok)
        return std::nullopt;
    return answer;
}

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

void TForm1::focusDeckBox()
{
    ComboBox4->setFocus();
}

// Returns null when there is no window and no factory to make one, so callers test the result
// before using it.
TVerleden* TForm1::history()
{
    if (!m_history && m_makeHistory)
        m_history = m_makeHistory();
    return m_history;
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
    // The file is checked before history() is called, so an absent list gives a message and
    // creates no window; btLstClick opens the window without this check.
    const QString listPath = saved::ListFiles::in(QDir(m_services.listFolder)).listPath;
    if (!QFileInfo::exists(listPath))
        m_services.showMessage(QStringLiteral("Er zijn nog geen vragen bewaard!"));
    else if (TVerleden* window = history())
        window->OpenHistory();
}

void TForm1::btLstClick()
{
    if (TVerleden* window = history())
        window->OpenHistory();
}

void TForm1::SaveLayout()
{
    const int deck = deckIndex();
    const QString proposed = saved::proposedRemark({label(1)->text(), label(2)->text(), label(3)->text()});
    const std::optional<QString> typed = m_services.askText(QStringLiteral("Bewaren in VelomiraLijst.txt?"),
                                                            QStringLiteral("Omschrijving: Max 80 tekens."), proposed);
    // A cancel skips the save, whereas an empty remark goes through, since only the presence of a
    // value is tested.
    if (typed && deck >= 0) {
        // The date is read only now: the dialog may have stood open past midnight.
        const QString line = saved::composeLayoutLine(m_services.now().date(), *typed, deck,
                                                      {LayoutCards[1], LayoutCards[2], LayoutCards[3]});
        const saved::SaveOutcome outcome = saved::saveLayoutLine(saved::ListFiles::in(QDir(m_services.listFolder)), line);
        // A line in the list counts as saved even when its backup failed, so a
        // second press does not put it there twice.
        if (outcome.lineSaved) {
            // Tests m_history rather than calling history(), so that saving does not create the
            // window.
            if (m_history)
                m_history->reloadList(outcome.lines);
            AlreadySaved = true;
        }
        // Tested apart from lineSaved, because a line can be stored and an error reported for the
        // same save.
        if (outcome.error)
            m_services.showMessage(outcome.error->message());
    }
    // Reached after a cancel or a failure too, so focus returns to the deck box however the dialog
    // ended.
    ComboBox4->setFocus();
    if (m_history && m_history->isVisible())
        m_history->OpenHistory();
}

} // namespace ui
