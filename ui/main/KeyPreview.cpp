// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/KeyPreview.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <utility>

namespace ui {

KeyPreview::KeyPreview(QWidget* window, Handler windowKey, Handler popupKey)
    : QObject(window)
    , m_window(window)
    , m_windowKey(std::move(windowKey))
    , m_popupKey(std::move(popupKey))
{
    // The application's filter sees each key before the focused control, which may be a line edit or a button.
    QCoreApplication::instance()->installEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease) {
        m_lastReceiver = nullptr;
        return false;
    }
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType()) {
        keepEscape(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event));
        return false;
    }
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* target = static_cast<QWidget*>(watched);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (target->window() != m_window)
        return m_popupKey(target, key);
    // Qt passes an ignored key to the receiver's parent, one step at a time.
    const bool travelling = m_lastReceiver && target == m_lastReceiver->parentWidget() && key.key() == m_lastKey;
    m_lastReceiver = target;
    m_lastKey = key.key();
    if (travelling)
        return false;
    return m_windowKey(target, key);
}

void KeyPreview::keepEscape(const QWidget* target, QKeyEvent* key) const
{
    // A dropped-down list or the window's tool window closes itself on Esc; the
    // window's own Esc shortcut must not take the key from it.
    if (key->key() != Qt::Key_Escape || target->window() == m_window)
        return;
    const Qt::WindowType type = target->window()->windowType();
    if (type != Qt::Popup && type != Qt::Tool)
        return;
    for (const QWidget* w = target->window()->parentWidget(); w; w = w->parentWidget()) {
        if (w == m_window) {
            key->accept();
            return;
        }
    }
}

} // namespace ui
