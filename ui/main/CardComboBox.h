// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

namespace ui {

/// An editable list box that completes what is typed to the first item it
/// begins: a card's number with or without its leading zero ("5", "05"), the
/// start of the item or of the card's name after its number ("hart" for
/// "24) Hart"), case and accents not counting. `userChanged` tells of every choice the user makes, by the
/// list, the arrow keys or typing; a selection made by the program is silent.
/// A typed text that begins no item leaves the box without a valid item (index
/// -1) for the handler to put right. While the box shows a whole item, the
/// first typed character starts a new prefix, however the box got its item
/// and the focus.
class CardComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit CardComboBox(QWidget* parent = nullptr);

    /// Replaces the items; afterwards no item is selected. Boxes given one
    /// model (setModel) share their items, and the first of them replaces them.
    void replaceItems(const QStringList& items);

signals:
    void userChanged();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TypedMatch {
        int index = -1;
        qsizetype typedLength = 0; // how much of the item the typed text stands for
    };
    TypedMatch findTyped(const QString& text) const;
    void onTextEdited(const QString& text);
    void startNewPrefixIfWhole(const QKeyEvent& key);
    bool hasItems(const QStringList& items) const;

    QString m_lastTyped;
};

} // namespace ui
