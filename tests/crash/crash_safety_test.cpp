// SPDX-License-Identifier: GPL-3.0-or-later
// A save killed at any stage, or cut short by a full disk, leaves the list
// exactly as it was or exactly as it should become, never anything between.
#include "saved/list_store.h"
#include "tests/crash/staged_process.h"
#include "tests/file_bytes.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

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
pid_t startHelper(const QString& folder, rlim_t fileLimit = 0, const int* errorPipe = nullptr)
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
        execl(Helper, Helper, dir.c_str(), NewLine.constData(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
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

TEST(CrashSafety, AKillAtAnyStageOfASaveLeavesTheOldOrTheNewList)
{
    // Every stage of a save in order, and which of the two files has its new
    // bytes once a kill falls there.
    struct Stage { const char* name; bool listNew; bool backupNew; };
    const Stage stages[] = {
        {"read", false, false},
        {"opened VelomiraLijst.txt", false, false},
        {"synced VelomiraLijst.txt", false, false},
        {"renamed VelomiraLijst.txt", true, false},
        {"done VelomiraLijst.txt", true, false},
        {"opened VelomiraLijst.bak", true, false},
        {"synced VelomiraLijst.bak", true, false},
        {"renamed VelomiraLijst.bak", true, true},
        {"done VelomiraLijst.bak", true, true},
    };
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString list = tmp.filePath(QStringLiteral("VelomiraLijst.txt"));
    const QString backup = tmp.filePath(QStringLiteral("VelomiraLijst.bak"));
    // Large enough that the write is no single step of the disk.
    QByteArray listBefore = largeList(20000);
    QByteArray backupBefore = largeList(1);
    writeAll(list, listBefore);
    writeAll(backup, backupBefore);

    const std::size_t count = std::size(stages);
    for (std::size_t killAt = 0; killAt <= count; ++killAt) {
        const std::string round = killAt < count ? stages[killAt].name : "no kill";
        const QByteArray listAfter = listBefore + NewLine + "\r\n";
        StagedProcess save(Helper, {tmp.path().toStdString(), NewLine.toStdString(), "stages"});
        ASSERT_TRUE(save.started());
        for (std::size_t at = 0; at < killAt; ++at) {
            ASSERT_EQ(save.next(), stages[at].name) << round;
            save.goOn();
        }
        if (killAt < count) {
            ASSERT_EQ(save.next(), stages[killAt].name) << round;
            const int status = save.kill();
            ASSERT_TRUE(WIFSIGNALED(status)) << round;
            EXPECT_EQ(readAll(list), stages[killAt].listNew ? listAfter : listBefore) << round;
            EXPECT_EQ(readAll(backup), stages[killAt].backupNew ? listAfter : backupBefore) << round;
        } else {
            EXPECT_EQ(save.next(), "") << "a stage nobody expected";
            const int status = save.wait();
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            EXPECT_EQ(readAll(list), listAfter);
            EXPECT_EQ(readAll(backup), listAfter);
        }
        ASSERT_EQ(strayListFiles(QDir(tmp.path())), QStringList()) << round;
        listBefore = readAll(list);
        backupBefore = readAll(backup);
    }
}

// A merge of chosen lines killed at any stage leaves the old list or the
// merged one; the copy goes aside only after; the next start offers exactly
// what the list still lacks, and a copy the list then holds in full is set aside.
TEST(CrashSafety, AKillAtAnyStageOfAPerLineMergeLeavesTheOldOrTheMergedList)
{
    const QByteArray A = "01.jan.24 (een) [0] 01 02 03";
    const QByteArray AOld = "01.jan.24 (een, oud) [0] 01 02 03";
    const QByteArray B = "02.jan.24 (twee) [1] 04 05 06";
    const QByteArray C = "03.jan.24 (drie) [0] 07 08 09";
    const QByteArray D = "04.jan.24 (vier) [2] 10 11 12";
    const auto crlf = [](std::initializer_list<QByteArray> lines) {
        QByteArray out;
        for (const QByteArray& line : lines)
            out += line + "\r\n";
        return out;
    };
    const QByteArray listBefore = crlf({A, C});
    const QByteArray listMerged = crlf({A, B, C});
    const QByteArray copyBytes = crlf({A, B, AOld, "13.jan.2", C, D});
    const std::string copyName = "VelomiraLijst.sync-conflict-20261216-142233-ABCDEFG.txt";
    struct Stage { const char* name; bool listNew; };
    const Stage stages[] = {
        {"read", false},
        {"opened VelomiraLijst.bak", false},
        {"synced VelomiraLijst.bak", false},
        {"renamed VelomiraLijst.bak", false},
        {"done VelomiraLijst.bak", false},
        {"opened VelomiraLijst.txt", false},
        {"synced VelomiraLijst.txt", false},
        {"renamed VelomiraLijst.txt", true},
        {"done VelomiraLijst.txt", true},
    };
    const std::size_t count = std::size(stages);
    for (std::size_t killAt = 0; killAt <= count; ++killAt) {
        const std::string round = killAt < count ? stages[killAt].name : "no kill";
        QTemporaryDir tmp;
        ASSERT_TRUE(tmp.isValid());
        const QDir dir(tmp.path());
        const QString list = dir.filePath(QStringLiteral("VelomiraLijst.txt"));
        const QString copy = dir.filePath(QString::fromStdString(copyName));
        writeAll(list, listBefore);
        writeAll(copy, copyBytes);
        StagedProcess merge(Helper, {tmp.path().toStdString(), "merge", copyName, D.toStdString(), "stages"});
        ASSERT_TRUE(merge.started());
        for (std::size_t at = 0; at < killAt; ++at) {
            ASSERT_EQ(merge.next(), stages[at].name) << round;
            merge.goOn();
        }
        bool listNew = true;
        if (killAt < count) {
            ASSERT_EQ(merge.next(), stages[killAt].name) << round;
            ASSERT_TRUE(WIFSIGNALED(merge.kill())) << round;
            listNew = stages[killAt].listNew;
            EXPECT_EQ(readAll(copy), copyBytes) << round; // set aside only after the list
        } else {
            EXPECT_EQ(merge.next(), "") << "a stage nobody expected";
            const int status = merge.wait();
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            EXPECT_FALSE(QFile::exists(copy));
            EXPECT_EQ(readAll(copy + QStringLiteral(".samengevoegd")), copyBytes);
        }
        EXPECT_EQ(readAll(list), listNew ? listMerged : listBefore) << round;
        // Only the two files, the copy under its name or set aside, and what a killed step leaves for the
        // next one (its lock, a temporary the sweep removes): nothing that could be taken for a list.
        QStringList left = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
        left.removeIf([&](const QString& name) {
            return name == QLatin1String("VelomiraLijst.txt") || name == QLatin1String("VelomiraLijst.bak")
                   || name == QLatin1String("VelomiraLijst.txt.lock") || saved::isTemporaryOf(list, name)
                   || saved::isTemporaryOf(dir.filePath(QStringLiteral("VelomiraLijst.bak")), name) || name.startsWith(QString::fromStdString(copyName));
        });
        ASSERT_EQ(left, QStringList()) << round;

        // The next start: what is still lost is offered, the unticked line among it.
        saved::ListStore next(saved::ListFiles::in(dir));
        const QList<saved::OfferedCopy> offered = next.copiesSearch().find(saved::CopiesSearch::SetAside::Merged);
        if (killAt < count) {
            ASSERT_EQ(offered.size(), 1) << round;
            EXPECT_EQ(offered[0].lost, listNew ? 1 : 2) << round;
            EXPECT_EQ(offered[0].older, 1) << round;
            EXPECT_EQ(offered[0].damaged, 1) << round;
        } else {
            EXPECT_TRUE(offered.isEmpty());
        }
    }

    // A default merge killed once the list has its lines: the copy is set aside at the next start.
    QTemporaryDir tmp;
    const QDir dir(tmp.path());
    writeAll(dir.filePath(QStringLiteral("VelomiraLijst.txt")), listBefore);
    const QString copy = dir.filePath(QString::fromStdString(copyName));
    writeAll(copy, crlf({A, B, C}));
    StagedProcess merge(Helper, {tmp.path().toStdString(), "merge", copyName, "none", "stages"});
    for (std::string stage; (stage = merge.next()) != "done VelomiraLijst.txt";) {
        ASSERT_FALSE(stage.empty());
        merge.goOn();
    }
    ASSERT_TRUE(WIFSIGNALED(merge.kill()));
    saved::ListStore next(saved::ListFiles::in(dir));
    EXPECT_TRUE(next.copiesSearch().find(saved::CopiesSearch::SetAside::Merged).isEmpty());
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_EQ(readAll(copy + QStringLiteral(".samengevoegd")), crlf({A, B, C}));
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
