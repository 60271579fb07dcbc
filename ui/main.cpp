// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Velomira36.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>

#include <csignal>

int main(int argc, char* argv[])
{
    // Past a file size limit a write must fail with an error the user sees, not end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    ui::PrepareApplication();
    // Docks and task bars match the windows to the installed menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.velomira36.velomira36"));
    QIcon icon;
    for (QDirIterator it(QStringLiteral(":/icons")); it.hasNext();)
        icon.addFile(it.next());
    QApplication::setWindowIcon(icon);
    ui::Velomira36 program;
    program.show();
    return app.exec();
}
