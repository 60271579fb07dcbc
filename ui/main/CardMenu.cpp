// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/CardMenu.h"

#include <QAction>

namespace ui {

// One menu serves the pictures; its action reports the position stored when it was last opened.
CardMenu::CardMenu(QWidget* parent)
    : QMenu(parent)
{
    setObjectName(QStringLiteral("CardMenu"));
    setAccessibleName(QStringLiteral("Kaart"));
    m_cardInfo = addAction(QStringLiteral("&Kaartinfo"));
    m_cardInfo->setObjectName(QStringLiteral("actKaartinfo"));
    m_cardInfo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I)); // shown beside it; the window holds the key
    connect(m_cardInfo, &QAction::triggered, this, [this] { emit cardInfoRequested(m_position); });
}

void CardMenu::openFor(int p, const QPoint& globalPos)
{
    // Stored before popup, which returns at once; the action reads it later, when triggered.
    m_position = p;
    popup(globalPos);
}

} // namespace ui
