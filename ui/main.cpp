// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Velomira36.h"

#include <QApplication>

#include <csignal>

int main(int argc, char* argv[])
{
    // Past a file size limit a write must fail with an error the user sees, not end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    ui::PrepareApplication();
    ui::Velomira36 program;
    program.show();
    return app.exec();
}
