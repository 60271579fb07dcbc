// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Theme.h"
#include "ui/Velomira36.h"

#include <QApplication>
#include <QStyleFactory>

#include <csignal>

int main(int argc, char* argv[])
{
    // Past a file size limit a write must fail with an error the user sees, not end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velomira36"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    ui::LoadFonts();
    ui::Velomira36 program;
    program.show();
    return app.exec();
}
