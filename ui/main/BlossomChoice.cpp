// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/BlossomChoice.h"

#include "model/Reading.h"
#include "ui/Theme.h"
#include "ui/main/OwnNumberEdit.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <utility>

namespace ui {

BlossomChoice::BlossomChoice(QWidget* window, const model::Reading& reading, QWidget* tabBefore, QWidget* tabAfter,
                             ShowMessage showMessage)
    : QObject(window)
    , m_reading(reading)
    , m_showMessage(std::move(showMessage))
{
    RadioGroup2 = new QGroupBox(window);
    RadioGroup2->setAccessibleName(QStringLiteral("Bloesemgetal"));
    PlaceControl(RadioGroup2, "RadioGroup2", 333, 442, 114, 130);
    RadioGroup2->setAutoFillBackground(true);
    SetColour(RadioGroup2, QPalette::Window, LightLilac);
    buildItems(tabBefore, tabAfter);
    buildOwnNumberEdit(window);
    showBlossomNumber();
}

void BlossomChoice::buildItems(QWidget* tabBefore, QWidget* tabAfter)
{
    m_items = new QButtonGroup(this);
    const QString items[6] = {QStringLiteral("Toekomst"),   QStringLiteral("Jaarkaart"),  QStringLiteral("Maandkrt "),
                              QStringLiteral("Velomira "),  QStringLiteral("-- Geen --"), QStringLiteral("Getal:")};
    const int itemTops[6] = {18, 36, 54, 72, 90, 108};
    const int none = static_cast<int>(layout::BlossomRule::None);
    const int own = static_cast<int>(layout::BlossomRule::OwnNumber);
    for (int i = 0; i < 6; ++i) {
        auto* item = new QRadioButton(items[i], RadioGroup2);
        // The last item stops short of the own-number field beside it.
        item->setGeometry(8, itemTops[i], i == own ? 52 : 100, 17);
        item->setFocusPolicy(i == none ? Qt::StrongFocus : Qt::ClickFocus);
        item->installEventFilter(this);
        m_items->addButton(item, i);
    }
    m_items->button(own)->setObjectName(QStringLiteral("rbGetal"));
    m_items->button(none)->setChecked(true);
    connect(m_items, &QButtonGroup::idToggled, this, [this, tabBefore, tabAfter, own](int id, bool checked) {
        // The group is one tab stop, in its place, and Tab gives the focus to its chosen item.
        QAbstractButton* item = m_items->button(id);
        item->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
        if (!checked)
            return;
        QWidget::setTabOrder(tabBefore, item);
        QWidget::setTabOrder(item, tabAfter);
        m_ownJustChosen = false;
        if (m_showing)
            return;
        emit itemChosen(static_cast<layout::BlossomRule>(id));
        m_ownJustChosen = id == own;
    });
    // Every way the user chooses "Getal:" clicks it: the mouse, Space, Enter, an
    // arrow key and its shortcut; each leads into the field, also when it was chosen already.
    connect(m_items, &QButtonGroup::idClicked, this, [this, own](int id) {
        if (id == own)
            enterOwnNumber(std::exchange(m_ownJustChosen, false));
    });
    m_tabAfter = tabAfter;
}

bool BlossomChoice::eventFilter(QObject* watched, QEvent* event)
{
    // A hint given later (ui::AssignMainWindowKeys adds the key line) goes into the description too.
    if (event->type() == QEvent::ToolTipChange) {
        describe(*static_cast<QWidget*>(watched));
        return QObject::eventFilter(watched, event);
    }
    if (watched == edGetal) {
        // The field is no tab stop, so Tab would go on from wherever it lies in the
        // focus chain; from the field it goes on as from the group it belongs to.
        if (event->type() == QEvent::KeyPress) {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            if (!(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                if (key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier)) {
                    m_tabAfter->setFocus(Qt::TabFocusReason);
                    return true;
                }
                if (key.key() == Qt::Key_Backtab || key.key() == Qt::Key_Tab) {
                    chosenItem()->setFocus(Qt::BacktabFocusReason);
                    return true;
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }
    // Its shortcut clicks "Getal:" at once (ui::AssignMainWindowKeys), so digits typed next reach the field.
    auto* item = qobject_cast<QAbstractButton*>(watched);
    // Qt's down arrow gives the next item the focus after clicking it, which would
    // take the caret back out of the field: onto "Getal:" the step is made here.
    const int own = static_cast<int>(layout::BlossomRule::OwnNumber);
    if (event->type() == QEvent::KeyPress && item && m_items->id(item) == own - 1) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() == Qt::Key_Down && key.modifiers() == Qt::NoModifier) {
            m_items->button(own)->setFocus(Qt::TabFocusReason);
            m_items->button(own)->click();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void BlossomChoice::enterOwnNumber(bool justChosen)
{
    // The caret goes into the field at once, so the digits typed next land
    // there, with its number selected for typing over.
    edGetal->setFocus(Qt::ShortcutFocusReason);
    edGetal->selectAll();
    if (!justChosen) {
        edGetalClick();
        return;
    }
    // Choosing the item entered the own number already: the emptied field enters it no second time.
    const QSignalBlocker blocker(edGetal);
    edGetalClick();
    m_acceptedText = edGetal->text();
}

void BlossomChoice::buildOwnNumberEdit(QWidget* window)
{
    edGetal = new OwnNumberEdit(window);
    PlaceControl(edGetal, "edGetal", 393, 548, 30, 18);
    edGetal->setText(QStringLiteral("0"));
    m_acceptedText = edGetal->text();
    edGetal->setToolTip(QStringLiteral("Eigen getal wordt extra aan de optelling toegevoegd."));
    edGetal->setAccessibleName(QStringLiteral("Eigen getal"));
    edGetal->setFocusPolicy(Qt::ClickFocus);
    edGetal->setTextMargins(0, 0, 0, 0);
    connect(edGetal, &QLineEdit::textChanged, this, &BlossomChoice::edGetalChange);
    connect(edGetal, &OwnNumberEdit::clicked, this, &BlossomChoice::edGetalClick);
    edGetal->installEventFilter(this);
}

QAbstractButton* BlossomChoice::chosenItem() const
{
    return m_items->checkedButton();
}

void BlossomChoice::showRule()
{
    const QScopedValueRollback showing(m_showing, true);
    m_items->button(static_cast<int>(m_reading.blossomRule()))->setChecked(true);
}

void BlossomChoice::showBlossomNumber()
{
    const QString number = QString::number(m_reading.blossomNumber());
    RadioGroup2->setTitle(QStringLiteral("Bloesem Get.: ") + number);
    // The name stays "Bloesemgetal"; a screen reader hears what a rule adds from the description.
    RadioGroup2->setAccessibleDescription(
        QStringLiteral("Bloesemgetal %1: een getal uit de tijd (pruimenbloesem) of een eigen getal, opgeteld bij elke som")
            .arg(number));
    for (QAbstractButton* item : m_items->buttons())
        describe(*item);
    describe(*edGetal);
}

void BlossomChoice::describe(QWidget& control) const
{
    // A screen reader speaks only the focused control's description, not its group's:
    // each control of the choice says the number first, then its hint.
    const QString number = QStringLiteral("Bloesemgetal %1.").arg(m_reading.blossomNumber());
    const QString hint = control.toolTip();
    control.setAccessibleDescription(hint.isEmpty() ? number : number + u' ' + hint);
}

void BlossomChoice::showOwnNumber()
{
    const QSignalBlocker blocker(edGetal);
    edGetal->setText(QString::number(m_reading.ownNumber()));
    m_acceptedText = edGetal->text();
}

void BlossomChoice::edGetalChange(const QString& text)
{
    int entered = m_reading.ownNumber(); // an emptied field keeps the number
    if (!text.isEmpty()) {
        const std::optional<int> number = layout::ParseOwnNumber(text.toStdString());
        if (!number) {
            {
                const QSignalBlocker blocker(edGetal);
                edGetal->setText(m_acceptedText);
            }
            m_showMessage(QStringLiteral("\"%1\" is geen geldig getal. Vul een heel getal van 0 tot en met 999 in.")
                              .arg(text));
            return;
        }
        entered = *number;
    }
    m_acceptedText = text;
    emit ownNumberEntered(entered);
}

void BlossomChoice::edGetalClick()
{
    if (m_reading.ownNumber() == 0)
        edGetal->setText(QString());
}

} // namespace ui
