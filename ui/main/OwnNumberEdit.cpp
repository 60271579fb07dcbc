// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/OwnNumberEdit.h"

#include <QKeyEvent>

namespace ui {

// A line edit of at most three characters that turns away typed non-digits and reports mouse
// presses.
OwnNumberEdit::OwnNumberEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setMaxLength(3);
}

void OwnNumberEdit::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    const bool printable = !text.isEmpty() && text.at(0).isPrint();
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Backspace and Ctrl+V are not printable text or are commands, so they reach QLineEdit.
    if (printable && !command) {
        for (QChar ch : text) {
            if (ch < u'0' || ch > u'9') {
                event->ignore();
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(event);
}

void OwnNumberEdit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    // Emitted last, so a handler's selection is not undone by the press.
    emit clicked();
}

} // namespace ui
