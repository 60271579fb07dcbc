// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QAction;
class QMenu;

namespace ui {

/// The own deck's two entries of the card pictures' context menu, added to
/// any menu: "Eigen afbeeldingen voor <deck>…" and, when the deck has them,
/// "Ingebouwde afbeeldingen voor <deck>".
class OwnDeckActions : public QObject {
    Q_OBJECT
public:
    explicit OwnDeckActions(QMenu* menu);

    /// Names the deck in both entries; the second shows only when it has own pictures.
    void showFor(const QString& deckName, bool hasOwnPictures);
    QAction* ownAction() const { return m_own; }
    QAction* builtInAction() const { return m_builtIn; }

signals:
    void ownChosen();
    void builtInChosen();

private:
    QAction* m_own;
    QAction* m_builtIn;
};

} // namespace ui
