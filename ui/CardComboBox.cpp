// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CardComboBox.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace ui {

CardComboBox::CardComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Qt's own completer only completes the text; the choice must follow every keystroke.
    setCompleter(nullptr);
    connect(this, &QComboBox::activated, this, [this] {
        m_lastTyped.clear();
        emit userChanged();
    });
    connect(lineEdit(), &QLineEdit::textEdited, this, &CardComboBox::onTextEdited);
    // A name longer than the box would otherwise show its end and hide the card number.
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (!lineEdit()->hasFocus())
            lineEdit()->setCursorPosition(0);
    });
}

void CardComboBox::replaceItems(const QStringList& items)
{
    const QSignalBlocker blocker(this);
    clear();
    addItems(items);
    setCurrentIndex(-1);
}

void CardComboBox::onTextEdited(const QString& text)
{
    // A deletion must not be completed again at once, or Backspace could never remove a letter.
    const bool deleting = text.size() < m_lastTyped.size() && m_lastTyped.startsWith(text);
    m_lastTyped = text;
    if (text.isEmpty())
        return; // nothing chosen yet; the box gets its item back when it loses the focus
    int found = -1;
    for (int i = 0; i < count(); ++i) {
        if (itemText(i).startsWith(text, Qt::CaseInsensitive)) {
            found = i;
            break;
        }
    }
    {
        const QSignalBlocker blocker(this);
        setCurrentIndex(found);
        if (found >= 0) {
            if (deleting) {
                lineEdit()->setText(text);
            } else {
                const QString item = itemText(found);
                lineEdit()->setText(item);
                lineEdit()->setSelection(static_cast<int>(item.size()), -static_cast<int>(item.size() - text.size()));
            }
        }
    }
    emit userChanged();
}

void CardComboBox::focusOutEvent(QFocusEvent* event)
{
    m_lastTyped.clear();
    if (currentIndex() >= 0 && currentText() != itemText(currentIndex())) {
        const QSignalBlocker blocker(this);
        setEditText(itemText(currentIndex()));
    }
    QComboBox::focusOutEvent(event);
    lineEdit()->setCursorPosition(0);
}

} // namespace ui
