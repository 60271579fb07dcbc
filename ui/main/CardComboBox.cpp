// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/CardComboBox.h"

#include <QKeyEvent>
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
    lineEdit()->installEventFilter(this);
    // A name longer than the box would otherwise show its end and hide the card number.
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (!lineEdit()->hasFocus())
            lineEdit()->setCursorPosition(0);
    });
}

void CardComboBox::replaceItems(const QStringList& items)
{
    const QSignalBlocker blocker(this);
    // Two decks share their card list, and boxes may share their items: then
    // the items stay as they are and only the choice is cleared.
    if (!hasItems(items)) {
        // Decks of one size rename the items in place: far less work than 36 taken out and put in.
        if (count() == items.size()) {
            for (int i = 0; i < count(); ++i)
                setItemText(i, items[i]);
        } else {
            clear();
            addItems(items);
        }
    }
    setCurrentIndex(-1);
}

bool CardComboBox::hasItems(const QStringList& items) const
{
    if (count() != items.size())
        return false;
    for (int i = 0; i < count(); ++i) {
        if (itemText(i) != items[i])
            return false;
    }
    return true;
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
    // What the user sees while typing: the typed text, completed to the item with the rest selected.
    const auto showTyped = [&] {
        const QSignalBlocker blocker(this);
        setCurrentIndex(found);
        if (found < 0)
            return;
        if (deleting) {
            lineEdit()->setText(text);
        } else {
            const QString item = itemText(found);
            lineEdit()->setText(item);
            lineEdit()->setSelection(static_cast<int>(item.size()), -static_cast<int>(item.size() - text.size()));
        }
    };
    showTyped();
    emit userChanged();
    // The handler may select the item again, which puts its whole name in the
    // box; the user is still typing and the next letter must extend the prefix.
    if (found >= 0 && currentIndex() == found)
        showTyped();
}

void CardComboBox::startNewPrefixIfWhole(const QKeyEvent& key)
{
    // Typing after a pick from the list, an arrow key or a focus the program
    // gave would otherwise append to the whole name and match nothing.
    const bool typesText = !key.text().isEmpty() && key.text().front().isPrint()
                           && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (typesText && currentIndex() >= 0 && lineEdit()->text() == itemText(currentIndex())
        && !lineEdit()->hasSelectedText()) {
        lineEdit()->selectAll();
        m_lastTyped.clear(); // a new prefix, not a shortened one
    }
}

void CardComboBox::keyPressEvent(QKeyEvent* event)
{
    startNewPrefixIfWhole(*event);
    QComboBox::keyPressEvent(event);
}

bool CardComboBox::eventFilter(QObject* watched, QEvent* event)
{
    // Keys reach the line edit itself too, when it has the focus of its own.
    if (watched == lineEdit() && event->type() == QEvent::KeyPress)
        startNewPrefixIfWhole(*static_cast<const QKeyEvent*>(event));
    return QComboBox::eventFilter(watched, event);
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
