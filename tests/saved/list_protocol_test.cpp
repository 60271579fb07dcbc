// SPDX-License-Identifier: GPL-3.0-or-later
#include "saved/list_protocol.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "tests/saved/test_support.h"

#include <gtest/gtest.h>

using namespace saved;

namespace {

// A file that cannot be opened yields the marker "<missing>", so it differs from an empty one. Two
// absent files would compare equal, which is why the first test checks the list's bytes before it
// compares the backup with the list.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A and C carry "[0]" and B carries "[1]", which the search test relies on. All three are plain
// ASCII, so toLatin1() gives the same bytes the file holds.
const QString A = QString::fromUtf16(u"01.jan.24 (een) [0] 01 02 03");
const QString B = QString::fromUtf16(u"02.jan.24 (twee) [1] 04 05 06");
const QString C = QString::fromUtf16(u"03.jan.24 (drie) [0] 07 08 09");

// GoogleTest builds a new fixture for every test, so each one starts in an empty folder of its own
// that is removed afterwards. The tests call a list function, then compare what it returned with
// what both files hold.
class ProtocolTest : public testing::Test {
protected:
    QTemporaryDir dir;
    // Must stay below dir: members are initialised in order of declaration, and this one needs the
    // folder's path.
    ListFiles files = ListFiles::in(QDir(dir.path()));

    // ASSERT_FALSE only leaves this helper when a write fails. The test that called it goes on and
    // fails at its own checks.
    void put(const QString& path, const QStringList& lines) { ASSERT_FALSE(writeListFile(path, lines).error); }
    // Passes on the content alone, so a failed read shows up only as lines that differ.
    QStringList linesOf(const QString& path) { return readListFile(path).content; }
};

} // namespace

TEST_F(ProtocolTest, SaveCreatesListAndEqualBackupThenAppends)
{
    // The names are spelled out here instead of taken from the constants, so a changed constant
    // fails the test.
    EXPECT_EQ(QFileInfo(files.listPath).fileName(), u16(u"VelomiraLijst.txt"));
    EXPECT_EQ(QFileInfo(files.backupPath).fileName(), u16(u"VelomiraLijst.bak"));

    const SaveOutcome first = saveLayoutLine(files, A);
    ASSERT_TRUE(first.ok());
    EXPECT_TRUE(first.lineSaved);
    EXPECT_EQ(first.lines.toStringList(), QStringList{A});
    // The last line has a CRLF too, so a later save can append without joining two lines.
    EXPECT_EQ(bytesOf(files.listPath), A.toLatin1() + "\r\n");
    EXPECT_EQ(bytesOf(files.backupPath), bytesOf(files.listPath));

    put(files.backupPath, {C}); // a backup from an earlier change is replaced by the save
    const SaveOutcome second = saveLayoutLine(files, B);
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(second.lines.toStringList(), (QStringList{A, B}));
    EXPECT_EQ(linesOf(files.listPath), (QStringList{A, B}));
    // Equal bytes also prove that C is gone: a save leaves the backup equal to the new list, not
    // to the list before it.
    EXPECT_EQ(bytesOf(files.backupPath), bytesOf(files.listPath));
}

TEST_F(ProtocolTest, SaveReplacesBothFilesKeepingTheirPermissions)
{
    // Both files are replaced through a temporary file: they keep their
    // permissions and leave no temporary file beside them.
    put(files.listPath, {A});
    // The backup starts with other content and, below, with another mode than the list. Equal
    // content can then come only from the save, while each file must keep its own mode.
    put(files.backupPath, {C});
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(files.listPath, mode));
    ASSERT_TRUE(QFile::setPermissions(files.backupPath, mode | QFileDevice::ReadOther));

    ASSERT_TRUE(saveLayoutLine(files, B).ok());
    EXPECT_EQ(linesOf(files.listPath), (QStringList{A, B}));
    EXPECT_EQ(bytesOf(files.backupPath), bytesOf(files.listPath));
    // The list's mode is 0x6040 and the backup's 0x6044. QFileInfo also fills in the 0x0700 bits
    // for the current user, so without the mask the list would give 0x6640 and differ from what
    // was set.
    const auto modeOf = [](const QString& path) { return QFileInfo(path).permissions() & 0x7077; }; // no "user" bits
    EXPECT_EQ(modeOf(files.listPath), mode);
    EXPECT_EQ(modeOf(files.backupPath), mode | QFileDevice::ReadOther);
    // QDir::Hidden is needed to see a leftover whose name starts with a dot. The default sort by
    // name puts .bak before .txt.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{LayoutBackupFile.toString(), LayoutListFile.toString()}));
}

TEST_F(ProtocolTest, SaveKeepsTheListAsItIsOnDisk)
{
    // A list once written as UTF-8: after the save the list in memory is what the file holds.
    QFile file(files.listPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The literal is split after the byte order mark because a hex escape takes every hex digit
    // that follows: "\xBF01" would be read as one escape. The bytes E4 B8 AD are the single
    // character U+4E2D, which Windows-1252 lacks.
    file.write("\xEF\xBB\xBF" "01.jan.24 (\xE4\xB8\xAD) [0] 01 02 03\r\n");
    file.close();
    const SaveOutcome saved = saveLayoutLine(files, B);
    ASSERT_TRUE(saved.ok());
    // The three bytes come back as one "?", and the mark is not part of the first line.
    EXPECT_EQ(saved.lines.toStringList(), (QStringList{u16(u"01.jan.24 (?) [0] 01 02 03"), B}));
    EXPECT_EQ(saved.lines.toStringList(), linesOf(files.listPath));
}

TEST_F(ProtocolTest, ErrorsNameTheFileAndLoseNothing)
{
    // The list path is a directory: the save fails before writing anything.
    ASSERT_TRUE(QDir(dir.path()).mkdir(LayoutListFile.toString()));
    put(files.backupPath, {A, B});
    const QByteArray backupBefore = bytesOf(files.backupPath);

    const SaveOutcome saved = saveLayoutLine(files, C);
    ASSERT_FALSE(saved.ok());
    EXPECT_FALSE(saved.lineSaved);
    EXPECT_EQ(saved.error->message(), u16(u"VelomiraLijst.txt: Is a directory"));
    EXPECT_TRUE(QFileInfo(files.listPath).isDir());
    EXPECT_EQ(bytesOf(files.backupPath), backupBefore);

    const RestoreOutcome restored = restoreFromBackup(files, {C});
    // The backup was read; it is writing the list that fails. The outcome reports the two facts
    // apart.
    EXPECT_TRUE(restored.backupFound);
    ASSERT_FALSE(restored.ok());
    EXPECT_EQ(restored.error->fileName, u16(u"VelomiraLijst.txt"));
    EXPECT_EQ(restored.lines, QStringList{C}); // the window keeps what it showed
    EXPECT_EQ(bytesOf(files.backupPath), backupBefore);
}

TEST_F(ProtocolTest, BackupFailingAfterTheListStillCountsAsSaved)
{
    put(files.listPath, {A});
    // A directory in the backup's place blocks only the second of the two writes.
    ASSERT_TRUE(QDir(dir.path()).mkdir(LayoutBackupFile.toString()));
    const SaveOutcome saved = saveLayoutLine(files, B);
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error->message(), u16(u"VelomiraLijst.bak: Is a directory"));
    // The list is written before the backup, so an error does not mean that the line was lost. A
    // caller has to look at lineSaved: saving again after this error would append B a second time.
    EXPECT_TRUE(saved.lineSaved);
    EXPECT_EQ(saved.lines.toStringList(), (QStringList{A, B}));
    EXPECT_EQ(linesOf(files.listPath), (QStringList{A, B}));
}

TEST_F(ProtocolTest, DeleteWritesBackupFirstThenTheRest)
{
    put(files.listPath, {A, B, C, B});
    // B stands in rows 1 and 3. The plan takes A from row 0 and the copy of B from row 3, so the B
    // before C stays and {A, B, C, B} becomes {B, C}.
    const DeletePlan plan = planDeleteSelection({{A, B, C, B}, {0}, 1, true}, linesOf(files.listPath));
    const ListOutcome out = deleteRows(files, plan);
    ASSERT_TRUE(out.ok());
    // After a delete the backup holds the list from before it, so a restore can bring the rows
    // back.
    EXPECT_EQ(linesOf(files.backupPath), (QStringList{A, B, C, B}));
    EXPECT_EQ(linesOf(files.listPath), (QStringList{B, C})); // the later copy of B went
    EXPECT_EQ(out.lines, (QStringList{B, C}));
}

TEST_F(ProtocolTest, ClearLeavesAnEmptyFileAndRestoreTwiceGivesTheSameList)
{
    put(files.listPath, {A, B});
    ASSERT_TRUE(clearList(files, {A, B}).ok());
    EXPECT_TRUE(QFileInfo::exists(files.listPath));
    // Clearing empties the file but does not remove it, so a cleared list still differs from one
    // that was never made.
    EXPECT_EQ(QFileInfo(files.listPath).size(), 0);
    EXPECT_EQ(linesOf(files.backupPath), (QStringList{A, B}));

    const RestoreOutcome once = restoreFromBackup(files, {});
    ASSERT_TRUE(once.ok());
    EXPECT_TRUE(once.backupFound);
    EXPECT_EQ(once.lines, (QStringList{A, B}));
    const QByteArray listAfterOnce = bytesOf(files.listPath);
    // The second restore starts from the restored list and must change nothing. Comparing bytes
    // would also reveal a changed line end.
    const RestoreOutcome twice = restoreFromBackup(files, once.lines);
    EXPECT_EQ(twice.lines, once.lines);
    EXPECT_EQ(bytesOf(files.listPath), listAfterOnce);
    EXPECT_EQ(linesOf(files.backupPath), (QStringList{A, B})); // a restore only reads the backup
}

TEST_F(ProtocolTest, RestoreWithoutBackupChangesNothing)
{
    put(files.listPath, {A});
    const RestoreOutcome out = restoreFromBackup(files, {A});
    EXPECT_FALSE(out.backupFound);
    // A missing backup is not an error, so ok() alone does not tell whether anything was restored;
    // backupFound does.
    EXPECT_TRUE(out.ok());
    EXPECT_EQ(out.lines, QStringList{A});
    EXPECT_EQ(linesOf(files.listPath), QStringList{A});
    EXPECT_FALSE(QFileInfo::exists(files.backupPath));
}

TEST_F(ProtocolTest, EditBacksUpBeforeTheDialogAndStoresAfterIt)
{
    put(files.listPath, {A, B});
    const EditPlan plan = planEditRemark({{A, B}, {}, 0, true}, linesOf(files.listPath), true);
    // False is the good outcome here: the backup is there afterwards.
    ASSERT_FALSE(backUpBeforeEdit(files, plan.lines));
    EXPECT_EQ(linesOf(files.backupPath), (QStringList{A, B})); // also when the dialog is then cancelled
    // U+4E2D does not fit the file's encoding and is stored as "?". The returned lines show that
    // "?" too, so they match the file and not what was typed.
    const ListOutcome out = storeEditedList(files, applyRemarkEdit(plan, u16(u"nieuw\u4E2D")));
    ASSERT_TRUE(out.ok());
    const QString edited = u16(u"01.jan.24 (nieuw?) [0] 01 02 03");
    EXPECT_EQ(out.lines, (QStringList{edited, B}));
    EXPECT_EQ(linesOf(files.listPath), (QStringList{edited, B}));
}

TEST_F(ProtocolTest, SearchAndLocateReadTheFile)
{
    const SearchOutcome none = searchListFile(files.listPath, u"[0]");
    EXPECT_FALSE(none.listExists);
    EXPECT_TRUE(none.matches.isEmpty());
    // 0 stands for "not found", both for a missing file and, further down, for a text that no line
    // equals. Found lines count from 1.
    EXPECT_EQ(LocateInFile(files.listPath, A).locatedLine, 0);

    put(files.listPath, {A, B, C, A});
    const SearchOutcome found = searchListFile(files.listPath, u"[0]");
    EXPECT_TRUE(found.listExists);
    // Matches keep the file's order and its duplicates; B is left out because its tag is "[1]".
    EXPECT_EQ(found.matches, (QStringList{A, C, A}));
    EXPECT_EQ(LocateInFile(files.listPath, A).locatedLine, 4);
    EXPECT_EQ(LocateInFile(files.listPath, B).locatedLine, 2);
    EXPECT_EQ(LocateInFile(files.listPath, u"nergens").locatedLine, 0);
}
