// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/StoreStep.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QList>
#include <QPointer>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace ui {

namespace {

// One thread: steps take the list's lock one after another anyway, and a
// step never waits behind a slow search for copies in the global pool.
QThreadPool& StepThread()
{
    static QPointer<QThreadPool> pool;
    if (!pool) {
        pool = new QThreadPool(QCoreApplication::instance());
        pool->setMaxThreadCount(1);
    }
    return *pool;
}

// A window closed while a step runs would end the program under it: it closes once the step is done.
class CloseAfterStep : public QObject {
public:
    CloseAfterStep() { QCoreApplication::instance()->installEventFilter(this); }
    ~CloseAfterStep() override
    {
        for (const QPointer<QWidget>& window : m_closed) {
            if (window)
                QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
        }
    }
    CloseAfterStep(const CloseAfterStep&) = delete;
    CloseAfterStep& operator=(const CloseAfterStep&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::Close || !widget || !widget->isWindow() || !event->spontaneous())
            return false;
        if (!m_closed.contains(widget))
            m_closed.append(widget);
        event->ignore();
        return true;
    }

private:
    QList<QPointer<QWidget>> m_closed;
};

// The override cursor, set only once the step has taken a moment.
class BusyCursorLater {
public:
    BusyCursorLater()
    {
        m_timer.setSingleShot(true);
        m_timer.setInterval(BusyCursorDelayMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QGuiApplication::setOverrideCursor(Qt::BusyCursor);
            m_shown = true;
        });
        m_timer.start();
    }
    ~BusyCursorLater()
    {
        if (m_shown)
            QGuiApplication::restoreOverrideCursor();
    }
    BusyCursorLater(const BusyCursorLater&) = delete;
    BusyCursorLater& operator=(const BusyCursorLater&) = delete;

private:
    QTimer m_timer;
    bool m_shown = false;
};

// On the application's thread only.
int RunningSteps = 0;
QList<std::pair<QPointer<QObject>, std::function<void()>>> AfterSteps;

} // namespace

bool StoreStepRunning()
{
    return RunningSteps > 0;
}

void AfterStoreSteps(QObject* context, std::function<void()> then)
{
    if (RunningSteps == 0)
        then();
    else
        AfterSteps.append({context, std::move(then)});
}

void WaitPainting(const std::function<void()>& work)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        work();
        return;
    }
    QEventLoop loop;
    QSemaphore finished;
    const CloseAfterStep closes;
    const BusyCursorLater cursor;
    ++RunningSteps;
    StepThread().start([&] {
        work();
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        finished.release(); // the last touch of this frame: it may end at once
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    finished.acquire(); // the loop also ends when the program quits: the step still ends first
    if (--RunningSteps == 0) {
        for (auto& [context, then] : std::exchange(AfterSteps, {})) {
            if (context)
                QMetaObject::invokeMethod(context, std::move(then), Qt::QueuedConnection);
        }
    }
}

} // namespace ui
