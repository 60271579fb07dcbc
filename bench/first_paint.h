// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace bench {

// Ends the program once the window has had its first paint: on a real X
// server after the window was mapped and exposed, offscreen once the platform
// exposes it (a repaint before that paints nothing). Once the painted frame
// has gone to the screen it prints "painted NANOSECONDS" on the steady clock,
// so the benchmark times the start up to there and not the teardown.
class QuitAfterFirstPaint : public QObject {
public:
    explicit QuitAfterFirstPaint(QWidget* window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            // Runs after this paint and the flush of the whole window to the screen.
            QTimer::singleShot(0, qApp, [] {
                const auto painted = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("painted %lld\n",
                            static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(painted).count()));
                std::fflush(stdout);
                QApplication::quit();
            });
        }
        return false;
    }

private:
    bool m_done = false;
};

} // namespace bench
