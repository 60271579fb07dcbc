// SPDX-License-Identifier: GPL-3.0-or-later
// The program started in a folder; from its main window's first paint on, a
// timer on the window's thread ticks every 5 ms, and after 5 s the probe
// prints "stall NANOSECONDS", the longest time between two ticks: how long
// the window did not answer.
//
//   stall_probe FOLDER
#include "ui/Velomira36.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <memory>

#include <unistd.h>

namespace {

class StallMeter : public QObject {
public:
    explicit StallMeter(QWidget* window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        watched->removeEventFilter(this);
        m_clock.start();
        m_last = 0;
        auto* tick = new QTimer(this);
        tick->setTimerType(Qt::PreciseTimer);
        tick->setInterval(5);
        connect(tick, &QTimer::timeout, this, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
            if (now >= 5'000'000'000LL) {
                std::printf("stall %lld\n", static_cast<long long>(m_longest));
                std::fflush(stdout);
                _exit(0); // a question box may be open: the measure is taken, the teardown is not the matter
            }
        });
        tick->start();
        return false;
    }

private:
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2 || chdir(argv[1]) != 0) {
        std::fprintf(stderr, "usage: stall_probe FOLDER\n");
        return 2;
    }
    std::unique_ptr<StallMeter> meter;
    return ui::RunProgram(argc, argv, [&meter](ui::Velomira36& program) {
        meter = std::make_unique<StallMeter>(program.Form1);
    });
}
