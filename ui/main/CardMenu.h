// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenu>

class QAction;

namespace ui {

/// The one context menu of the main window's card pictures. It knows which
/// position it was opened on, so more actions (an own deck's) can be added
/// with addAction and read position() when triggered.
class CardMenu : public QMenu {
    Q_OBJECT
public:
    explicit CardMenu(QWidget* parent);

    /// Opens the menu for position p (1..10) at a point of the screen.
    void openFor(int p, const QPoint& globalPos);
    /// The position the menu was last opened for.
    int position() const { return m_position; }
    QAction* cardInfoAction() const { return m_cardInfo; }

signals:
    /// "Kaartinfo" was chosen for position p.
    void cardInfoRequested(int p);

private:
    QAction* m_cardInfo;
    int m_position = 1;
};

} // namespace ui
