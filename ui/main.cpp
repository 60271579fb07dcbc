// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CommandLine.h"
#include "ui/Velomira36.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>

int main(int argc, char* argv[])
{
    // Past a file size limit a write must fail with an error the user sees, not end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // The options are read before the toolkit looks for a display, so --version
    // and --help work without one, and a missing display is said in one line.
    {
        const QCoreApplication options(argc, argv);
        if (const auto answer = ui::ReadCommandLine(QCoreApplication::arguments())) {
            std::fputs(answer->text.toLocal8Bit().constData(), answer->toStandardError ? stderr : stdout);
            return answer->exitCode;
        }
        if (const auto line = ui::MissingDisplayLine(qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"),
                                                     qEnvironmentVariable("QT_QPA_PLATFORM"))) {
            std::fputs(line->toLocal8Bit().constData(), stderr);
            return 1;
        }
    }
    return ui::RunProgram(argc, argv);
}
