// SPDX-License-Identifier: GPL-3.0-or-later
// Saves one layout line into the list files of a folder, as the program does,
// so a test can kill it or starve it of disk at any moment.
#include "saved/list_protocol.h"

#include <QDir>

#include <csignal>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: save_helper FOLDER LINE\n");
        return 2;
    }
    // As in the program: a file size limit is a write error, not a silent death.
    std::signal(SIGXFSZ, SIG_IGN);
    const auto files = saved::ListFiles::in(QDir(QString::fromLocal8Bit(argv[1])));
    const saved::SaveOutcome outcome = saved::saveLayoutLine(files, QString::fromLocal8Bit(argv[2]));
    if (outcome.error) {
        std::fprintf(stderr, "%s\n", qPrintable(outcome.error->message()));
        return 1;
    }
    return 0;
}
