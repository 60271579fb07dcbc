// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeyPreview.h"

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
        m_lastKeyPress = nullptr;
        return false;
    }
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* target = static_cast<QWidget*>(watched);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (target->window() != m_window)
        return m_popupKey(target, key);
    if (event == m_lastKeyPress && m_lastKeyTarget && target->isAncestorOf(m_lastKeyTarget))
        return false;
    m_lastKeyPress = event;
    m_lastKeyTarget = target;
    return m_windowKey(target, key);
}

} // namespace ui
