// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class QKeyEvent;

namespace ui {

/// Shows a window every key press before its focused control does, once per
/// press: a key the control ignores travels on to its parents, and the window
/// must not handle it twice. Keys pressed in another window (a combo box's
/// popup list) go to the popup handler.
class KeyPreview : public QObject {
public:
    /// true from a handler: the key is used up, the control never sees it.
    using Handler = std::function<bool(QWidget* target, const QKeyEvent& key)>;

    KeyPreview(QWidget* window, Handler windowKey, Handler popupKey);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    Handler m_windowKey;
    Handler m_popupKey;
    const QEvent* m_lastKeyPress = nullptr;
    QPointer<QWidget> m_lastKeyTarget;
};

} // namespace ui
