// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layout/blossom.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class QWidget;

namespace ui {

class OwnNumberEdit;

/// The blossom choice of the main window: a group of six items, one for each
/// layout::BlossomRule in its order, and the own-number field beside the last.
/// It keeps the own number last entered; the window computes the blossom number.
/// "Getal:" chosen by a key (an arrow, Space, its shortcut) puts the caret in the
/// own-number field; chosen by the mouse, it leaves the focus where it is.
class BlossomChoice : public QObject {
    Q_OBJECT
public:
    using ShowMessage = std::function<void(const QString& text)>;

    /// Makes the group and the field as children of `window`, "-- Geen --" chosen. The chosen
    /// item is the group's one tab stop, between `tabBefore` and `tabAfter`. A refused own
    /// number is reported through `showMessage`.
    BlossomChoice(QWidget* window, QWidget* tabBefore, QWidget* tabAfter, ShowMessage showMessage);

    QGroupBox* group() const { return RadioGroup2; }
    OwnNumberEdit* ownNumberEdit() const { return edGetal; }
    /// The chosen item, the group's tab stop.
    QAbstractButton* chosenItem() const;
    /// Nothing while no item is chosen.
    std::optional<layout::BlossomRule> chosenRule() const;
    /// Chooses the item of `rule`; itemChosen follows only when the choice really changes.
    void choose(layout::BlossomRule rule);
    int ownNumber() const { return OwnNumber; }
    /// The group's title shows the blossom number in use.
    void showBlossomNumber(int number);

signals:
    /// An item became the chosen one, by a click or by choose().
    void itemChosen();
    /// An own number was entered and "Getal:" is chosen; itemChosen came first when it was not.
    void ownNumberEntered(int number);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enterOwnNumberByKey();
    void buildItems(QWidget* tabBefore, QWidget* tabAfter);
    void buildOwnNumberEdit(QWidget* window);
    void edGetalChange(const QString& text);
    void edGetalClick();

    ShowMessage m_showMessage;
    QGroupBox* RadioGroup2 = nullptr;
    QButtonGroup* m_items = nullptr;
    OwnNumberEdit* edGetal = nullptr;
    // What the field showed last when it held a number or nothing: a refused text goes back to it.
    QString m_acceptedText;
    int OwnNumber = 0;
    QWidget* m_tabAfter = nullptr;
    bool m_byKey = false; // the item being chosen is chosen by a key
};

} // namespace ui
