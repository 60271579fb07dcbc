// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace bench {

// Ends the program once the window has had its first paint. On a real X
// server that is after the window was mapped and exposed; offscreen nothing
// is mapped, so the window is painted at once, as the offscreen figure always was.
class QuitAfterFirstPaint : public QObject {
public:
    explicit QuitAfterFirstPaint(QWidget* window)
    {
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            QTimer::singleShot(0, qApp, [window] {
                window->repaint();
                QApplication::quit();
            });
        } else {
            window->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            // After this paint the backing store is flushed to the screen, then the program ends.
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
        return false;
    }

private:
    bool m_done = false;
};

} // namespace bench
