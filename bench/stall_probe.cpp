// SPDX-License-Identifier: GPL-3.0-or-later
// The program started in a folder; from its main window's first paint on, a
// timer on the window's thread ticks every 5 ms, and after 5 s the probe
// prints "stall NANOSECONDS", the longest time between two ticks: how long
// the window did not answer. With "save", half a second after the paint it
// presses "Bewaren", accepts the remark dialog, and prints once the save has
// ended.
//
//   stall_probe FOLDER [save]
#include "ui/Velomira36.h"

#include "ui/main/Velomira.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include <unistd.h>

namespace {

class StallMeter : public QObject {
public:
    StallMeter(QWidget* window, bool save)
        : m_window(window)
        , m_save(save)
    {
        window->installEventFilter(this);
    }
    void report() const
    {
        std::printf("stall %lld\n", static_cast<long long>(std::max(m_longest, m_clock.nsecsElapsed() - m_last)));
        std::fflush(stdout);
        _exit(0); // a question box may be open: the measure is taken, the teardown is not the matter
    }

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
            if (!m_save && now >= 5'000'000'000LL)
                report();
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()); m_save && dialog)
                dialog->accept(); // the remark as proposed
        });
        tick->start();
        if (m_save) {
            QTimer::singleShot(500, this, [this] {
                QMetaObject::invokeMethod(m_window->findChild<QPushButton*>(QStringLiteral("btBewaren")),
                                          &QPushButton::click, Qt::QueuedConnection);
            });
        }
        return false;
    }

private:
    QWidget* m_window;
    bool m_save;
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
    const bool save = argc > 2 && std::strcmp(argv[2], "save") == 0;
    std::unique_ptr<StallMeter> meter;
    return ui::RunProgram(argc, argv, [&meter, save](ui::Velomira36& program) {
        meter = std::make_unique<StallMeter>(program.Form1, save);
        if (save)
            QObject::connect(program.Form1, &ui::TForm1::saveEnded, meter.get(), [&meter] { meter->report(); });
    });
}
