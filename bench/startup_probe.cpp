// SPDX-License-Identifier: GPL-3.0-or-later
// The program as it starts, ending once its first complete layout is on the window.
#include "ui/Velomira36.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ui::PrepareApplication();
    ui::Velomira36 program;
    program.show();
    QTimer::singleShot(0, &app, [&] {
        program.Form1->repaint();
        QApplication::quit();
    });
    return QApplication::exec();
}
