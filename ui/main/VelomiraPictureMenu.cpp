// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu of its card pictures (Kaartinfo, own pictures), and showing a deck's pictures
// again once they changed.
#include "ui/main/Velomira.h"

#include "ui/CardView.h"
#include "ui/main/CardBoard.h"
#include "ui/main/CardComboBox.h"
#include "ui/main/CardMenu.h"
#include "ui/owndeck/OwnDeckMenu.h"
#include "ui/owndeck/OwnDecks.h"

#include <QMenu>
#include <QShortcut>

namespace ui {

void TForm1::buildPictureMenu()
{
    m_cardMenu = new CardMenu(this);
    m_cardMenu->addSeparator();
    m_ownDeckActions = new OwnDeckActions(m_cardMenu);
    connect(m_ownDeckActions, &OwnDeckActions::ownChosen, this, [this] { emit ownPicturesRequested(deckIndex()); });
    connect(m_ownDeckActions, &OwnDeckActions::builtInChosen, this,
            [this] { emit builtInPicturesRequested(deckIndex()); });
    for (int p = 1; p <= layout::PositionCount; ++p) {
        CardView* view = image(p);
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QWidget::customContextMenuRequested, this,
                [this, view, p](QPoint at) { openPictureMenu(p, view->mapToGlobal(at)); });
    }
    const auto showCardInfo = [this](int p) {
        if (deckIndex() >= 0)
            emit cardInfoRequested(deckIndex(), m_reading->layoutCards()[p]);
    };
    connect(m_cardMenu, &CardMenu::cardInfoRequested, this, showCardInfo);
    auto* cardInfoKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_I), this);
    connect(cardInfoKey, &QShortcut::activated, this, [showCardInfo] { showCardInfo(1); });
    // The keyboard's way to the own pictures: the menu opens on the first picture, at their entry.
    auto* key = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_E), this);
    key->setObjectName(QStringLiteral("scEigenAfbeeldingen"));
    connect(key, &QShortcut::activated, this, [this] {
        const CardView* first = image(1);
        openPictureMenu(1, first->mapToGlobal(first->rect().center()));
        if (m_cardMenu->isVisible() && m_ownDeckActions->ownAction()->isVisible())
            m_cardMenu->setActiveAction(m_ownDeckActions->ownAction());
    });
}

void TForm1::openPictureMenu(int p, const QPoint& globalPos)
{
    const int deck = deckIndex();
    if (deck < 0)
        return;
    if (m_services.ownDecks) {
        m_ownDeckActions->showFor(ComboBox4->itemText(deck), m_services.ownDecks->hasOwnPictures(deck));
    } else {
        m_ownDeckActions->ownAction()->setVisible(false);
        m_ownDeckActions->builtInAction()->setVisible(false);
    }
    m_cardMenu->openFor(p, globalPos);
}

void TForm1::ShowDeckPicturesAgain(int deck)
{
    if (deck != deckIndex())
        return;
    // Only the cards on show: a box without a card shows no picture to replace.
    for (int n = 1; n <= 3; ++n) {
        if (m_reading->card(n) > 0)
            showPicture(n, m_reading->card(n));
    }
    if (!m_reading->complete())
        return;
    const layout::PositionValues& cards = m_reading->layoutCards();
    for (int p = 4; p <= layout::PositionCount; ++p)
        showPicture(p, cards[p]);
    showMagicCard();
}

} // namespace ui
