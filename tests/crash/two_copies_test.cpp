// SPDX-License-Identifier: GPL-3.0-or-later
// Two running copies of the program saving into one list: the helper is the
// other copy, the test process the first.
#include "saved/list_store.h"

#include "tests/file_bytes.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

namespace {

// Runs the list helper as a separate process against a temporary folder and judges the result by
// the bytes left in the list and its backup. One test lets two helpers race each other; the other
// two stop a helper between its reading and its writing and then save from the test process
// through the fixture's store. The helper's "reading" line is the signal that it has got that far,
// so it has to be awaited before the store saves.
const QString Helper = QStringLiteral(VELOMIRA_LIST_HELPER);

struct TwoCopies : testing::Test {
    QTemporaryDir dir;
    // Built from dir, so it has to stay declared after it; members are initialised in order of
    // declaration.
    saved::ListStore store{saved::ListFiles::in(QDir(dir.path()))};
    QString list() const { return store.files().listPath; }
    QString backup() const { return store.files().backupPath; }
};

} // namespace

TEST_F(TwoCopies, FiftySavesFromEachSideAtOnceKeepEveryLine)
{
    QProcess a;
    QProcess b;
    // The count makes the helper append 1 to 50 to the line, so each save leaves a line of its own
    // and a lost one can be named. Both helpers start before either is waited for, so that their
    // saves can overlap.
    a.start(Helper, {dir.path(), QStringLiteral("01.jan.24 (kopie A) [0] 01 02 03"), QStringLiteral("50")});
    b.start(Helper, {dir.path(), QStringLiteral("01.jan.24 (kopie B) [1] 04 05 06"), QStringLiteral("50")});
    ASSERT_TRUE(a.waitForFinished(120000));
    ASSERT_TRUE(b.waitForFinished(120000));
    ASSERT_EQ(a.exitCode(), 0) << a.readAllStandardError().toStdString();
    ASSERT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();

    const QByteArray bytes = readAll(list());
    // Text that ends in a line feed splits into one empty piece at the end, which is taken off
    // before counting.
    QList<QByteArray> lines = bytes.split('\n');
    ASSERT_TRUE(lines.takeLast().isEmpty()); // the last line ends too
    EXPECT_EQ(lines.size(), 100);
    QSet<QByteArray> seen;
    for (QByteArray line : lines) {
        ASSERT_TRUE(line.endsWith('\r'));
        line.chop(1);
        EXPECT_FALSE(seen.contains(line)) << line.toStdString() << " twice";
        seen.insert(line);
    }
    for (int n = 1; n <= 50; ++n) {
        EXPECT_TRUE(seen.contains("01.jan.24 (kopie A) [0] 01 02 03 " + QByteArray::number(n))) << "A " << n;
        EXPECT_TRUE(seen.contains("01.jan.24 (kopie B) [1] 04 05 06 " + QByteArray::number(n))) << "B " << n;
    }
    EXPECT_EQ(readAll(backup()), bytes); // the last save wrote both
}

TEST_F(TwoCopies, ASaveWaitsForTheOtherCopysStepAndKeepsItsLine)
{
    writeAll(list(), "01.jan.24 (oud) [0] 01 02 03\r\n");
    QProcess other;
    other.start(Helper, {dir.path(), QStringLiteral("02.jan.24 (ander) [1] 04 05 06"), QStringLiteral("hold"),
                         QStringLiteral("400")});
    // The other copy has read the list and not yet written it.
    ASSERT_TRUE(other.waitForReadyRead(30000));
    ASSERT_EQ(other.readLine(), QByteArray("reading\n"));

    // Has to read the list after the other copy wrote it. Had it read during the 400 ms hold, one
    // of the two new lines would be missing from the list.
    const saved::ListOutcome mine = store.save(QStringLiteral("03.jan.24 (eigen) [2] 07 08 09"));
    ASSERT_TRUE(other.waitForFinished(30000));
    ASSERT_EQ(other.exitCode(), 0) << other.readAllStandardError().toStdString();
    ASSERT_TRUE(mine.ok()) << mine.error()->message().toStdString();
    const QByteArray expected = "01.jan.24 (oud) [0] 01 02 03\r\n"
                                "02.jan.24 (ander) [1] 04 05 06\r\n"
                                "03.jan.24 (eigen) [2] 07 08 09\r\n";
    EXPECT_EQ(readAll(list()), expected);
    EXPECT_EQ(readAll(backup()), expected);
}

TEST_F(TwoCopies, ACopyKilledInTheMiddleOfAStepDoesNotBlockTheList)
{
    writeAll(list(), "01.jan.24 (oud) [0] 01 02 03\r\n");
    QProcess other;
    // The hold is far longer than the 30 seconds waited for its signal, so the kill falls before
    // the helper writes.
    other.start(Helper, {dir.path(), QStringLiteral("02.jan.24 (ander) [1] 04 05 06"), QStringLiteral("hold"),
                         QStringLiteral("60000")});
    ASSERT_TRUE(other.waitForReadyRead(30000));
    other.kill(); // its lock stays behind
    ASSERT_TRUE(other.waitForFinished(30000));

    const saved::ListOutcome mine = store.save(QStringLiteral("03.jan.24 (eigen) [2] 07 08 09"));
    ASSERT_TRUE(mine.ok()) << mine.error()->message().toStdString();
    // The killed copy had written nothing yet, so its line is absent and the old line is still
    // there.
    EXPECT_EQ(readAll(list()), QByteArray("01.jan.24 (oud) [0] 01 02 03\r\n03.jan.24 (eigen) [2] 07 08 09\r\n"));
    // Hidden files are listed too, so a leftover lock or temporary file would fail this. The names
    // come sorted, .bak before .txt.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("VelomiraLijst.bak"), QStringLiteral("VelomiraLijst.txt")}));
}
