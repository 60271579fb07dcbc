// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/owndeck/OwnDeckMenu.h"

#include <QAction>
#include <QMenu>

namespace ui {

// Adds two entries to the given menu, which also becomes the owner of this object, and passes a
// click on either on as a signal; their texts stay empty until showFor() fills in the deck's name.
OwnDeckActions::OwnDeckActions(QMenu* menu)
    : QObject(menu)
    , m_own(menu->addAction(QString()))
    , m_builtIn(menu->addAction(QString()))
{
    m_own->setObjectName(QStringLiteral("actEigenAfbeeldingen"));
    m_builtIn->setObjectName(QStringLiteral("actIngebouwdeAfbeeldingen"));
    connect(m_own, &QAction::triggered, this, &OwnDeckActions::ownChosen);
    connect(m_builtIn, &QAction::triggered, this, &OwnDeckActions::builtInChosen);
}

void OwnDeckActions::showFor(const QString& deckName, bool hasOwnPictures)
{
    m_own->setText(QStringLiteral("Eigen afbeeldingen voor %1…").arg(deckName));
    m_builtIn->setText(QStringLiteral("Ingebouwde afbeeldingen voor %1").arg(deckName));
    // Set on each call, because the same action serves deck after deck.
    m_builtIn->setVisible(hasOwnPictures);
}

} // namespace ui
