// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layout/blossom.h"

#include <QObject>
#include <QString>

#include <functional>

class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class QWidget;

namespace model {
class Reading;
}

namespace ui {

class OwnNumberEdit;

/// The blossom choice of the main window: a group of six items, one for each
/// layout::BlossomRule in its order, and the own-number field beside the last.
/// It shows the reading's blossom rule, number and own number, and reports what
/// the user chose or entered; the window hands that to the reading.
/// "Getal:" chosen by the mouse or a key (an arrow, Space, Enter, its shortcut)
/// puts the caret in the own-number field, its text selected.
class BlossomChoice : public QObject {
    Q_OBJECT
public:
    using ShowMessage = std::function<void(const QString& text)>;

    /// Makes the group and the field as children of `window`, "-- Geen --" chosen, for
    /// `reading`. The chosen item is the group's one tab stop, between `tabBefore` and
    /// `tabAfter`. A refused own number is reported through `showMessage`.
    BlossomChoice(QWidget* window, const model::Reading& reading, QWidget* tabBefore, QWidget* tabAfter,
                  ShowMessage showMessage);

    QGroupBox* group() const { return RadioGroup2; }
    OwnNumberEdit* ownNumberEdit() const { return edGetal; }
    /// The chosen item, the group's tab stop.
    QAbstractButton* chosenItem() const;
    /// Chooses the item of the reading's blossom rule; a choice shown is reported as none.
    void showRule();
    /// The group's title shows the reading's blossom number, and the accessible
    /// descriptions of the group, its items and the field begin with it.
    void showBlossomNumber();
    /// The field shows the reading's own number, set other than by typing it.
    void showOwnNumber();

signals:
    /// An item became the chosen one, by the user or by the program setting the item itself.
    void itemChosen(layout::BlossomRule rule);
    /// An own number was entered; an emptied field enters the number the reading holds.
    void ownNumberEntered(int number);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enterOwnNumber(bool justChosen);
    void buildItems(QWidget* tabBefore, QWidget* tabAfter);
    void buildOwnNumberEdit(QWidget* window);
    void edGetalChange(const QString& text);
    void edGetalClick();
    // The description of an item or the field: the blossom number, then the control's hint.
    void describe(QWidget& control) const;

    const model::Reading& m_reading;
    ShowMessage m_showMessage;
    QGroupBox* RadioGroup2 = nullptr;
    QButtonGroup* m_items = nullptr;
    OwnNumberEdit* edGetal = nullptr;
    // What the field showed last when it held a number or nothing: a refused text goes back to it.
    QString m_acceptedText;
    QWidget* m_tabAfter = nullptr;
    bool m_ownJustChosen = false; // "Getal:" became the chosen item by the click under way
    bool m_showing = false;       // the item being chosen shows the reading
};

} // namespace ui
