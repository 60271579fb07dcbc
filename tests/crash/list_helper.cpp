// SPDX-License-Identifier: GPL-3.0-or-later
// A second copy of the program as far as the list files go: it saves lines
// into a folder through the same calls, so a test can run it beside its own
// saves, hold it in the middle of a step, kill it or starve it of disk.
//
//   list_helper FOLDER LINE            one save; the error, if any, on stderr, exit 1
//   list_helper FOLDER LINE COUNT      COUNT saves of "LINE n", n = 1..COUNT
//   list_helper FOLDER LINE hold MS    one save that writes "reading\n" on stdout once
//                                      it has read the list, then waits MS before writing
//   list_helper FOLDER LINE stages     one save that writes on stdout "read" once it has
//                                      read the list and "STAGE FILE" at each stage of
//                                      each file it writes, and after each waits for a
//                                      line on stdin (none at its end)
//   list_helper FOLDER merge COPY LINE stages
//                                      "Samenvoegen" of the file COPY in FOLDER with LINE
//                                      unticked, announced and held as a save's stages
#include "saved/list_file.h"
#include "saved/list_store.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Says where the save is and waits until told to go on, so the test decides
// exactly where a kill falls.
void announce(const QByteArray& where)
{
    std::fputs((where + '\n').constData(), stdout);
    std::fflush(stdout);
    char answer[16];
    if (!std::fgets(answer, sizeof answer, stdin))
        return; // no one to wait for: go on
}

void announceStage(saved::WriteStage stage, const QString& path)
{
    const char* name = "";
    switch (stage) {
    case saved::WriteStage::TemporaryOpened: name = "opened"; break;
    case saved::WriteStage::TemporarySynced: name = "synced"; break;
    case saved::WriteStage::Renamed: name = "renamed"; break;
    case saved::WriteStage::FolderSynced: name = "done"; break;
    }
    announce(QByteArray(name) + ' ' + QFileInfo(path).fileName().toLocal8Bit());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 6) {
        std::fprintf(stderr, "usage: list_helper FOLDER LINE [COUNT | hold MS | stages]\n"
                             "       list_helper FOLDER merge COPY LINE stages\n");
        return 2;
    }
    // As in the program: a file size limit is a write error, not a silent death.
    std::signal(SIGXFSZ, SIG_IGN);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    saved::ListStore store(saved::ListFiles::in(folder));
    if (argc == 6 && std::strcmp(argv[2], "merge") == 0 && std::strcmp(argv[5], "stages") == 0) {
        store.setStepHook([] { announce("read"); });
        saved::setWriteStageHook(announceStage);
        saved::MergeChoice choice;
        choice.unticked.insert(QString::fromLocal8Bit(argv[4]));
        const saved::ListOutcome outcome = store.mergeCopy(folder.filePath(QString::fromLocal8Bit(argv[3])), choice);
        if (outcome.error()) {
            std::fprintf(stderr, "%s\n", qPrintable(outcome.error()->message()));
            return 1;
        }
        return 0;
    }
    const QString line = QString::fromLocal8Bit(argv[2]);
    int count = 1;
    bool numbered = false;
    if (argc == 5 && std::strcmp(argv[3], "hold") == 0) {
        const unsigned long ms = std::strtoul(argv[4], nullptr, 10);
        store.setStepHook([ms] {
            std::fputs("reading\n", stdout);
            std::fflush(stdout);
            QThread::msleep(ms);
        });
    } else if (argc == 4 && std::strcmp(argv[3], "stages") == 0) {
        store.setStepHook([] { announce("read"); });
        saved::setWriteStageHook(announceStage);
    } else if (argc == 4) {
        count = std::atoi(argv[3]);
        numbered = true;
    }
    for (int n = 1; n <= count; ++n) {
        const saved::ListOutcome outcome = store.save(numbered ? line + QStringLiteral(" %1").arg(n) : line);
        if (outcome.error()) {
            std::fprintf(stderr, "%s\n", qPrintable(outcome.error()->message()));
            return 1;
        }
    }
    return 0;
}
