// SPDX-License-Identifier: GPL-3.0-or-later
// The program at rest, or with its history window showing the list of a
// folder; prints its peak resident memory in kB and ends.
#include "ui/Velomira36.h"
#include "ui/history/History.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>

namespace {

long peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ui::PrepareApplication();
    ui::Services services = ui::DefaultServices();
    const bool withHistory = argc > 1;
    if (withHistory)
        services.listStore = ui::ListStoreIn(QString::fromLocal8Bit(argv[1]));
    ui::Velomira36 program(services);
    program.show();
    QTimer::singleShot(0, &app, [&] {
        program.Form1->repaint();
        if (withHistory) {
            program.history()->OpenHistory();
            program.history()->repaint();
        }
        QTimer::singleShot(0, &app, [] { QApplication::quit(); });
    });
    const int status = QApplication::exec();
    std::printf("%ld\n", peakResidentKb());
    return status;
}
