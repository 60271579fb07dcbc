// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/CardComboBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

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

namespace {

// Case and accents do not count: "hart" finds "24) Hart", "e" an "é".
QString folded(const QString& text)
{
    QString plain;
    for (QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            plain += c;
    }
    return plain.toCaseFolded();
}

// A numbered item, "05) Boom": its number, how many digits, and where its name begins.
struct NumberedItem {
    int number = -1;
    qsizetype digits = 0;
    qsizetype nameStart = 0;
};

NumberedItem numberedItem(const QString& item)
{
    qsizetype digits = 0;
    while (digits < item.size() && item.at(digits).isDigit())
        ++digits;
    if (digits == 0 || digits >= item.size() || item.at(digits) != u')')
        return {};
    qsizetype nameStart = digits + 1;
    while (nameStart < item.size() && item.at(nameStart) == u' ')
        ++nameStart;
    return {item.left(digits).toInt(), digits, nameStart};
}

bool isNumber(const QString& text)
{
    return !text.isEmpty() && text.size() <= 3
           && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

CardComboBox::TypedMatch CardComboBox::findTyped(const QString& text) const
{
    // A number finds its card with or without the leading zero: "5" and "05" both "05) Boom".
    if (isNumber(text)) {
        const int number = text.toInt();
        for (int i = 0; i < count(); ++i) {
            const NumberedItem item = numberedItem(itemText(i));
            if (item.digits > 0 && item.number == number)
                return {i, item.digits};
        }
    }
    const QString typed = folded(text);
    for (int i = 0; i < count(); ++i) {
        if (folded(itemText(i)).startsWith(typed))
            return {i, text.size()};
    }
    // The start of a card's name, after its number; once a name is completed
    // the box shows its number, and the letters typed next extend the name.
    const NumberedItem shown = numberedItem(text);
    const QString name = folded(text.mid(shown.nameStart));
    for (int i = 0; i < count(); ++i) {
        const QString item = itemText(i);
        const NumberedItem numbered = numberedItem(item);
        if (numbered.digits > 0 && folded(item.mid(numbered.nameStart)).startsWith(name))
            return {i, numbered.nameStart + text.size() - shown.nameStart};
    }
    return {};
}

void CardComboBox::onTextEdited(const QString& text)
{
    // A deletion must not be completed again at once, or Backspace could never remove
    // a letter; the first Backspace takes away only the completed rest.
    const bool deleting = text.size() <= m_lastTyped.size() && m_lastTyped.startsWith(text, Qt::CaseInsensitive);
    m_lastTyped = text;
    if (text.isEmpty())
        return; // nothing chosen yet; the box gets its item back when it loses the focus
    const TypedMatch match = findTyped(text);
    const int found = match.index;
    // What the user sees while typing: the item completed, the rest after what was typed selected.
    const auto showTyped = [&] {
        const QSignalBlocker blocker(this);
        setCurrentIndex(found);
        if (found < 0)
            return;
        if (deleting) {
            lineEdit()->setText(text);
        } else {
            const QString item = itemText(found);
            const qsizetype typed = std::min(match.typedLength, item.size());
            lineEdit()->setText(item);
            lineEdit()->setSelection(static_cast<int>(item.size()), -static_cast<int>(item.size() - typed));
            m_lastTyped = item.left(typed);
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
