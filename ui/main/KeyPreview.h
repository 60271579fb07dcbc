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
///
/// A press travelling up is told from a new one by its receiver, the parent of
/// the one before: two presses without a release between them (a key still
/// held) often share one address.
class KeyPreview : public QObject {
public:
    /// true from a handler: the key is used up, the control never sees it.
    using Handler = std::function<bool(QWidget* target, const QKeyEvent& key)>;

    KeyPreview(QWidget* window, Handler windowKey, Handler popupKey);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keepEscape(const QWidget* target, QKeyEvent* key) const;

    QWidget* m_window;
    Handler m_windowKey;
    Handler m_popupKey;
    // The widget the press seen last went to, at its latest step up; nothing after a release.
    QPointer<QWidget> m_lastReceiver;
    int m_lastKey = 0;
};

} // namespace ui
