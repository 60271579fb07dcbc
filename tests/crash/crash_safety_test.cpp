// SPDX-License-Identifier: GPL-3.0-or-later
// A save killed at any moment, or cut short by a full disk, leaves the list
// exactly as it was or exactly as it should become, never anything between.
#include "tests/file_bytes.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <limits>
#include <random>
#include <string>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char* const Helper = VELOMIRA_LIST_HELPER;
const QByteArray NewLine = "15.dec.26 (Ruiter,Klaverblad,Schip) [0] 01 02 03";

QByteArray largeList(int lines)
{
    QByteArray list;
    for (int i = 0; i < lines; ++i)
        list += QByteArray("05.mrt.24 (Vogels,Boom,Sleutel \xe9\x81 nr ") + QByteArray::number(i) + ") [0] 12 05 33\r\n";
    return list;
}

// Starts the helper; fileLimit > 0 sets RLIMIT_FSIZE in the child. With
// errorPipe its stderr goes into a pipe, which the file size limit does not cut.
// With readPipe it writes "reading" there once it has read the list, just
// before it writes.
pid_t startHelper(const QString& folder, rlim_t fileLimit = 0, const int* errorPipe = nullptr,
                  const int* readPipe = nullptr)
{
    const std::string dir = folder.toStdString();
    const pid_t pid = fork();
    if (pid == 0) {
        if (errorPipe) {
            dup2(errorPipe[1], STDERR_FILENO);
            close(errorPipe[0]);
            close(errorPipe[1]);
        }
        if (fileLimit > 0) {
            rlimit limit{fileLimit, fileLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (readPipe) {
            dup2(readPipe[1], STDOUT_FILENO);
            close(readPipe[0]);
            close(readPipe[1]);
            execl(Helper, Helper, dir.c_str(), NewLine.constData(), "hold", "0", static_cast<char*>(nullptr));
        }
        execl(Helper, Helper, dir.c_str(), NewLine.constData(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// Starts a save and returns once it has read the list: what follows is its writing.
pid_t startWritingSave(const QString& folder)
{
    int readPipe[2];
    if (pipe(readPipe) != 0)
        return -1;
    const pid_t pid = startHelper(folder, 0, nullptr, readPipe);
    close(readPipe[1]);
    char said[8] = {};
    const ssize_t got = read(readPipe[0], said, sizeof said - 1);
    close(readPipe[0]);
    return got == 8 - 1 && std::string(said) == "reading" ? pid : -1;
}

// Files other than the list and its backup that could be taken for either.
QStringList strayListFiles(const QDir& dir)
{
    QStringList stray;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (name != QLatin1String("VelomiraLijst.txt") && name != QLatin1String("VelomiraLijst.bak")
            && (name.endsWith(QLatin1String(".txt")) || name.endsWith(QLatin1String(".bak"))))
            stray << name;
    }
    return stray;
}

} // namespace

TEST(CrashSafety, KilledSavesLeaveTheOldOrTheNewList)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString list = tmp.filePath(QStringLiteral("VelomiraLijst.txt"));
    QByteArray current = largeList(20000);
    writeAll(list, current);

    // The kills fall within the time the writing of a save takes on this machine:
    // the quickest of five, so a disk busy during one of them does not stretch it.
    int writeMicros = std::numeric_limits<int>::max();
    for (int i = 0; i < 5; ++i) {
        const pid_t pid = startWritingSave(tmp.path());
        ASSERT_GT(pid, 0);
        const auto start = std::chrono::steady_clock::now();
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
        writeMicros = std::min(writeMicros, int(took.count()));
        current += NewLine + "\r\n";
    }
    ASSERT_EQ(readAll(list), current);

    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> delayMicros(0, writeMicros);
    int killedMidway = 0;
    for (int round = 0; round < 200; ++round) {
        const QByteArray next = current + NewLine + "\r\n";
        const pid_t pid = startWritingSave(tmp.path());
        ASSERT_GT(pid, 0);
        usleep(static_cast<useconds_t>(delayMicros(random)));
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        if (WIFSIGNALED(status))
            ++killedMidway;

        const QByteArray now = readAll(list);
        ASSERT_TRUE(now == current || now == next) << "round " << round << ": " << now.size() << " bytes";
        current = now;
        ASSERT_EQ(strayListFiles(QDir(tmp.path())), QStringList()) << "round " << round;
    }
    // Most rounds must really have been cut off while writing, or the test proves nothing.
    EXPECT_GT(killedMidway, 100);
}

TEST(CrashSafety, AFullDiskFailsTheSaveAndKeepsBothFiles)
{
    struct Row { const char* name; int oldLines; rlim_t limit; };
    const Row rows[] = {
        {"large list, tiny limit", 3000, 4096},
        {"large list, one line short", 3000, 0}, // 0: room for the old list but not the new line
        // Small writes sit in a buffer until commit; a short write there must not pass unnoticed.
        {"small list, tiny limit", 2, 16},
        {"small list, one line short", 2, 0},
    };
    for (const Row& row : rows) {
        QTemporaryDir tmp;
        ASSERT_TRUE(tmp.isValid());
        const QString list = tmp.filePath(QStringLiteral("VelomiraLijst.txt"));
        const QString backup = tmp.filePath(QStringLiteral("VelomiraLijst.bak"));
        const QByteArray oldList = largeList(row.oldLines);
        const QByteArray oldBackup = largeList(1);
        writeAll(list, oldList);
        writeAll(backup, oldBackup);

        const rlim_t limit = row.limit ? row.limit : static_cast<rlim_t>(oldList.size() + 10);
        int errorPipe[2];
        ASSERT_EQ(pipe(errorPipe), 0);
        const pid_t pid = startHelper(tmp.path(), limit, errorPipe);
        close(errorPipe[1]);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        char message[256] = {};
        const ssize_t got = read(errorPipe[0], message, sizeof message - 1);
        close(errorPipe[0]);
        ASSERT_TRUE(WIFEXITED(status)) << row.name;
        EXPECT_EQ(WEXITSTATUS(status), 1) << row.name << ": the error must be reported";
        EXPECT_EQ(std::string(message, got > 0 ? static_cast<size_t>(got) : 0), "VelomiraLijst.txt: File too large\n")
            << row.name;
        EXPECT_EQ(readAll(list), oldList) << row.name;
        EXPECT_EQ(readAll(backup), oldBackup) << row.name;
    }
}
