// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu of its card pictures, and showing a deck's pictures
// again once they changed.
#include "ui/main/Velomira.h"

#include "ui/CardView.h"
#include "ui/main/CardBoard.h"
#include "ui/main/CardComboBox.h"
#include "ui/owndeck/OwnDeckMenu.h"
#include "ui/owndeck/OwnDecks.h"

#include <QMenu>
#include <QShortcut>

namespace ui {

void TForm1::buildPictureMenu()
{
    m_pictureMenu = new QMenu(this);
    m_pictureMenu->setObjectName(QStringLiteral("mnuAfbeelding"));
    m_pictureMenu->setAccessibleName(QStringLiteral("Kaartafbeelding"));
    m_ownDeckActions = new OwnDeckActions(m_pictureMenu);
    connect(m_ownDeckActions, &OwnDeckActions::ownChosen, this, [this] { emit ownPicturesRequested(deckIndex()); });
    connect(m_ownDeckActions, &OwnDeckActions::builtInChosen, this,
            [this] { emit builtInPicturesRequested(deckIndex()); });
    for (int p = 1; p <= layout::PositionCount; ++p) {
        CardView* view = image(p);
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QWidget::customContextMenuRequested, this,
                [this, view](QPoint at) { openPictureMenu(view->mapToGlobal(at)); });
    }
    // The keyboard's way: the menu opens on the first picture.
    auto* key = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_E), this);
    key->setObjectName(QStringLiteral("scEigenAfbeeldingen"));
    connect(key, &QShortcut::activated, this, [this] {
        const CardView* first = image(1);
        openPictureMenu(first->mapToGlobal(first->rect().center()));
        // Opened by a key, the menu takes the keys at its first entry.
        if (m_pictureMenu->isVisible())
            m_pictureMenu->setActiveAction(m_ownDeckActions->ownAction());
    });
}

void TForm1::openPictureMenu(const QPoint& globalPos)
{
    const int deck = deckIndex();
    if (deck < 0 || !m_services.ownDecks)
        return;
    m_ownDeckActions->showFor(ComboBox4->itemText(deck), m_services.ownDecks->hasOwnPictures(deck));
    m_pictureMenu->popup(globalPos, m_ownDeckActions->ownAction());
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
