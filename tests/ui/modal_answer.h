// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>

#include <functional>

// Runs open(), which shows modal boxes and waits in them, and answers each
// modal Box it shows with answer(box), which must close it. The box is looked
// for again and again while open() runs, so one shown late is answered all
// the same. Returns how many boxes were answered; the caller compares that.
// A modal widget of another kind, or a box its answer left open, is closed
// with a warning and not counted, so the test fails instead of hanging.
template <class Box>
[[nodiscard]] int AnswerModals(const std::function<void()>& open, const std::function<void(Box*)>& answer)
{
    const auto closeStray = [](QWidget* modal, const char* why) {
        qWarning("closed a modal %s \"%s\" that %s", modal->metaObject()->className(),
                 qPrintable(modal->windowTitle()), why);
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    };
    int answered = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        QPointer<Box> box = qobject_cast<Box*>(modal);
        if (!box)
            return closeStray(modal, "was not the box looked for");
        answer(box);
        if (box && box->isVisible())
            return closeStray(box, "its answer left open");
        ++answered;
    });
    poll.start(10);
    open();
    return answered;
}
