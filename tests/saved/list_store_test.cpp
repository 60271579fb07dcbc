// SPDX-License-Identifier: GPL-3.0-or-later
#include "saved/list_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "tests/file_bytes.h"
#include "tests/saved/test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/time.h>
#include <unistd.h>

using namespace saved;

namespace {

// The UTF-8 byte order mark. A list that starts with it is read as UTF-8, one without it as
// Windows-1252.
const QByteArray Mark = "\xEF\xBB\xBF";
// A and C are plain ASCII: their bytes are the same in both encodings, and fromLatin1() gives
// their exact text.
const QByteArray A = "01.jan.24 (een) [0] 01 02 03";
// Byte 81 has no character in Windows-1252, so it shows whether untouched lines are copied as
// bytes or go through text and back.
const QByteArray B = "02.jan.24 (twee \x80\xE9\x81) [1] 04 05 06"; // euro sign, e-acute, a byte without a character
const QByteArray C = "03.jan.24 (drie) [0] 07 08 09";
// UTF-8: Cyrillic, Hebrew and an emoji, then "een euro cafe" with accents.
const QByteArray Cyrillic = "04.jan.24 (\xD0\x96\xD0\xB8\xD0\xB7\xD0\xBD\xD1\x8C \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xF0\x9F\x98\x80) [2] 10 11 12";
// The euro sign and the accented e exist in Windows-1252 as well, but as one byte each. Here they
// take three and two, so a list written in the wrong encoding gives other bytes.
const QByteArray Cafe = "05.jan.24 (\xC3\xA9\xC3\xA9n \xE2\x82\xAC caf\xC3\xA9) [3] 13 14 15";

// A step that changed the list as asked: no error, and the list was as shown.
bool done(const ListOutcome& out)
{
    // ok() is not enough, because a step refused over an outside change reports no error either.
    return out.ok() && !out->changedOutside;
}

// The tests play the part of the window. They take the stamp of the list as it was shown, hand it
// to a change, and compare the outcome with the raw bytes of both files. Saving and restoring take
// no stamp, as they do not depend on which rows were shown.
class StoreTest : public FolderStoreTest {
protected:
    // Loads the list anew on every call, so the stamp describes the file at that moment. A test
    // that needs an outdated stamp has to keep one from before the file changed.
    ListStamp shown() const { return store.load()->stamp; }
};

} // namespace

TEST_F(StoreTest, SaveCreatesListAndEqualBackupThenAppends)
{
    EXPECT_EQ(QFileInfo(list()).fileName(), u16(u"VelomiraLijst.txt"));
    EXPECT_EQ(QFileInfo(backup()).fileName(), u16(u"VelomiraLijst.bak"));

    const ListOutcome first = store.save(QString::fromLatin1(A));
    ASSERT_TRUE(first.ok());
    EXPECT_TRUE(first->written);
    EXPECT_EQ(first->lines.toStringList(), QStringList{QString::fromLatin1(A)});
    EXPECT_EQ(readAll(list()), crlf({A}));
    EXPECT_EQ(readAll(backup()), crlf({A}));
    // The outcome carries the stamp of the list just written, so the next change can use it
    // without another load.
    EXPECT_EQ(first->stamp, shown());

    writeAll(backup(), crlf({C})); // a backup from an earlier change is replaced by the save
    ASSERT_TRUE(store.save(QString::fromLatin1(C)).ok());
    EXPECT_EQ(readAll(list()), crlf({A, C}));
    EXPECT_EQ(readAll(backup()), crlf({A, C}));
    EXPECT_EQ(names(), (QStringList{u16(u"VelomiraLijst.bak"), u16(u"VelomiraLijst.txt")})); // no lock, no temporary
}

// Every change, on lists in either encoding: the exact bytes of both files
// afterwards. A line the change did not touch keeps its bytes.
TEST_F(StoreTest, ChangesKeepEveryOtherLineAndTheEncoding)
{
    using Step = std::function<ListOutcome(ListStore&, const ListStamp&)>;
    // One row is a whole case: the list's bytes, a single step, and the bytes of both files after
    // it.
    struct Row {
        const char* name;
        QByteArray list;
        Step step;
        QByteArray listAfter;
        QByteArray backupAfter;
        // The characters that were stored as "?" because the list's encoding lacks them; empty
        // when everything fitted.
        QString unstorable;
    };
    // The stamp goes unused and is there only to fit Step. The inner lambda keeps a bare pointer,
    // which stays valid because the rows pass string literals.
    const auto save = [](const char16_t* line) {
        return [line](ListStore& s, const ListStamp&) -> ListOutcome { return s.save(u16(line)); };
    };
    // The rows are captured by value: the step runs in the loop below, long after this parameter
    // is gone.
    const auto remove = [](QList<qsizetype> rows) {
        return [rows](ListStore& s, const ListStamp& stamp) { return s.deleteRows(stamp, rows); };
    };
    // As the window edits: the backup before the dialog, the line after it.
    const auto replace = [](qsizetype row, const char16_t* line) {
        // One stamp serves both calls, since making the backup leaves the list as it was. If the
        // backup does not succeed, its outcome is returned and the row is not replaced.
        return [row, line](ListStore& s, const ListStamp& stamp) {
            const ListOutcome backedUp = s.backUp(stamp);
            return done(backedUp) ? s.replaceRow(stamp, row, u16(line)) : backedUp;
        };
    };
    const Step clear = [](ListStore& s, const ListStamp& stamp) { return s.clear(stamp); };
    // The same text is saved in the first two rows of the table. In Windows-1252 the Cyrillic
    // letter becomes "?" and the euro sign the byte 80; in UTF-8 they are D0 96 and E2 82 AC.
    const QByteArray added = "06.jan.24 (\xD0\x96 \xE2\x82\xAC) [0] 01 01 01"; // "Ж €" in UTF-8
    // After a save the backup equals the new list; after a delete, edit or clear it holds the old
    // one, so a restore can undo those. Line ends are not kept as they were: bare LF and a missing
    // last end both become CRLF. In the stray mark row, deleting A would put the mark of the next
    // line at the start of the file, and B would then be read as UTF-8; that mark is dropped.
    const Row rows[] = {
        {"save, Windows-1252: what it cannot hold is named", crlf({A, B}), save(u"06.jan.24 (\u0416 \u20AC) [0] 01 01 01"),
         crlf({A, B, "06.jan.24 (? \x80) [0] 01 01 01"}), crlf({A, B, "06.jan.24 (? \x80) [0] 01 01 01"}), u16(u"\u0416")},
        {"save, UTF-8 list stays UTF-8", Mark + crlf({Cyrillic, Cafe}), save(u"06.jan.24 (\u0416 \u20AC) [0] 01 01 01"),
         Mark + crlf({Cyrillic, Cafe, added}), Mark + crlf({Cyrillic, Cafe, added}), QString()},
        {"save onto bare LF and no last line end", A + "\n" + B, save(u"03.jan.24 (drie) [0] 07 08 09"),
         crlf({A, B, C}), crlf({A, B, C}), QString()},
        {"delete, Windows-1252", crlf({A, B, C}), remove({0, 2}), crlf({B}), crlf({A, B, C}), QString()},
        {"delete, UTF-8", Mark + crlf({A, Cyrillic, Cafe}), remove({0}), Mark + crlf({Cyrillic, Cafe}),
         Mark + crlf({A, Cyrillic, Cafe}), QString()},
        {"delete keeps bytes that are no UTF-8", Mark + crlf({A, "bad \xC3 \xFF end", C}), remove({2}),
         Mark + crlf({A, "bad \xC3 \xFF end"}), Mark + crlf({A, "bad \xC3 \xFF end", C}), QString()},
        // "cat a.txt >> VelomiraLijst.txt" with a UTF-8 a.txt: a mark inside a Windows-1252 list.
        {"a stray mark moved to the top does not turn the list into UTF-8", crlf({A, Mark + C, B}), remove({0}),
         crlf({C, B}), crlf({A, Mark + C, B}), QString()},
        {"edit, Windows-1252", crlf({A, B}), replace(1, u"02.jan.24 (\u0416 caf\u00E9) [1] 04 05 06"),
         crlf({A, "02.jan.24 (? caf\xE9) [1] 04 05 06"}), crlf({A, B}), u16(u"\u0416")},
        {"edit, UTF-8", Mark + crlf({Cyrillic, Cafe}), replace(0, u"04.jan.24 (\u0416) [2] 10 11 12"),
         Mark + crlf({"04.jan.24 (\xD0\x96) [2] 10 11 12", Cafe}), Mark + crlf({Cyrillic, Cafe}), QString()},
        {"clear, Windows-1252: 0 bytes", crlf({A, B}), clear, QByteArray(), crlf({A, B}), QString()},
        {"clear, UTF-8: the mark stays", Mark + crlf({Cyrillic}), clear, Mark, Mark + crlf({Cyrillic}), QString()},
    };
    for (const Row& r : rows) {
        // Without this, a backup left by the previous row could pass for one written by this step.
        QFile::remove(backup());
        writeAll(list(), r.list);
        // shown() is evaluated before the step runs, so the stamp fits the list just written.
        const ListOutcome out = r.step(store, shown());
        ASSERT_TRUE(done(out)) << r.name;
        EXPECT_EQ(readAll(list()), r.listAfter) << r.name;
        EXPECT_EQ(readAll(backup()), r.backupAfter) << r.name;
        EXPECT_EQ(out->unstorable, r.unstorable) << r.name;
        // What the window is given is what the file holds.
        EXPECT_EQ(out->lines.toStringList(), linesOfFile(list())) << r.name;
        // A stamp that differed here would make the window's next change look like an outside one.
        EXPECT_EQ(out->stamp, shown()) << r.name;
        // This holds for a cleared list too: 0 bytes still count as Windows-1252, and the mark
        // alone as UTF-8.
        EXPECT_EQ(listBytes(readAll(list())).encoding, listBytes(r.list).encoding) << r.name;
    }
}

TEST_F(StoreTest, AListChangedSinceTheWindowReadItIsNotWritten)
{
    writeAll(list(), crlf({A, B, C}));
    // The backup differs from every version of the list used below, so any write to it would show.
    writeAll(backup(), crlf({A}));
    // Taken once, before the outside changes, and used for all of them.
    const ListStamp seen = shown();
    // Another copy saved a line, or a sync tool brought one, or an editor changed one.
    for (const QByteArray& now : {crlf({A, B, C, "07.jan.24 (elders) [4] 01 02 03"}), crlf({A, C}), crlf({A, "x", C})}) {
        // The versions add a line, drop one, and change one while the count stays at three. A
        // stamp built on the number of lines alone would miss the last.
        writeAll(list(), now);
        // These are the four steps that take a stamp. Each runs against the same changed list,
        // which works because none of them may write.
        for (const auto& step : std::initializer_list<std::function<ListOutcome()>>{
                 [&] { return store.deleteRows(seen, {1}); }, [&] { return store.clear(seen); },
                 [&] { return store.backUp(seen); }, [&] { return store.replaceRow(seen, 1, u16(u"y")); }}) {
            const ListOutcome out = step();
            EXPECT_TRUE(out->changedOutside);
            // A refusal is not an error. The caller tells it by changedOutside and gets the
            // present lines with it, ready to be shown.
            EXPECT_TRUE(out.ok());
            EXPECT_FALSE(out->written);
            EXPECT_EQ(out->lines.toStringList(), linesOfFile(list()));
            EXPECT_EQ(readAll(list()), now);
            // backUp() is refused as well; otherwise the earlier backup would give way to a list
            // the window has not shown.
            EXPECT_EQ(readAll(backup()), crlf({A}));
        }
    }
}

TEST_F(StoreTest, RestoreReplacesTheListByTheBackupAndKeepsIt)
{
    const ListOutcome none = store.restore();
    // No backup is a normal outcome: found() is false, there is no error, and no list is created.
    EXPECT_FALSE(none.found());
    EXPECT_TRUE(none.ok());
    EXPECT_FALSE(none->written);
    EXPECT_FALSE(QFileInfo::exists(list()));

    writeAll(list(), crlf({C}));
    // The backup is UTF-8 and has no line end after A, while the list is Windows-1252. The restore
    // has to take over the encoding along with the lines.
    writeAll(backup(), Mark + crlf({Cyrillic}) + A); // the backup keeps its own encoding
    // The second round shows that a restore does not swap the two files: the backup can be used
    // again with the same result.
    for (int twice = 0; twice < 2; ++twice) {
        const ListOutcome out = store.restore();
        ASSERT_TRUE(done(out));
        EXPECT_TRUE(out.found());
        // The list gains a CRLF after A, while the backup keeps its bytes, including the missing
        // line end.
        EXPECT_EQ(readAll(list()), Mark + crlf({Cyrillic, A}));
        EXPECT_EQ(readAll(backup()), Mark + crlf({Cyrillic}) + A);
    }
}

TEST_F(StoreTest, PermissionsOfTheListReachTheBackup)
{
    writeAll(list(), crlf({A}));
    writeAll(backup(), crlf({C}));
    ASSERT_EQ(::chmod(QFile::encodeName(list()).constData(), 0600), 0);
    // The backup starts out readable by everyone. If it kept this mode, the lines of a private
    // list could be read there.
    ASSERT_EQ(::chmod(QFile::encodeName(backup()).constData(), 0644), 0);
    ASSERT_TRUE(store.save(QString::fromLatin1(B)).ok());
    EXPECT_EQ(permissionBits(list()), 0600u);
    EXPECT_EQ(permissionBits(backup()), 0600u);

    // A delete backs up the old list where a save copies the new one, so the passing on of the
    // mode is checked for it too.
    ASSERT_EQ(::chmod(QFile::encodeName(list()).constData(), 0640), 0);
    ASSERT_TRUE(done(store.deleteRows(shown(), {0})));
    EXPECT_EQ(permissionBits(list()), 0640u);
    EXPECT_EQ(permissionBits(backup()), 0640u);
}

TEST_F(StoreTest, ErrorsNameTheFileAndLoseNothing)
{
    // The list path is a directory: the save fails before writing anything.
    ASSERT_TRUE(QDir(dir.path()).mkdir(LayoutListFile.toString()));
    writeAll(backup(), crlf({A, B}));
    const ListOutcome saved = store.save(QString::fromLatin1(C));
    ASSERT_FALSE(saved.ok());
    EXPECT_FALSE(saved->written);
    EXPECT_EQ(saved.error()->message(), u16(u"VelomiraLijst.txt: Is a directory"));
    EXPECT_TRUE(QFileInfo(list()).isDir());
    EXPECT_EQ(readAll(backup()), crlf({A, B}));

    const ListOutcome restored = store.restore();
    ASSERT_FALSE(restored.ok());
    // The backup can be read, so the error names the list, the file that could not be written.
    EXPECT_EQ(restored.error()->fileName, u16(u"VelomiraLijst.txt"));
    EXPECT_EQ(readAll(backup()), crlf({A, B}));
}

TEST_F(StoreTest, BackupFailingAfterTheListStillCountsAsSaved)
{
    writeAll(list(), crlf({A}));
    ASSERT_TRUE(QDir(dir.path()).mkdir(LayoutBackupFile.toString()));
    const ListOutcome saved = store.save(QString::fromLatin1(C));
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error()->message(), u16(u"VelomiraLijst.bak: Is a directory"));
    // The append had succeeded before the backup failed. written reports what happened to the
    // list, ok() whether the whole step went well.
    EXPECT_TRUE(saved->written);
    EXPECT_EQ(readAll(list()), crlf({A, C}));
    // The returned lines include C in spite of the error, so what is shown still matches the file.
    EXPECT_EQ(saved->lines.toStringList(), linesOfFile(list()));
}

// Files that are not lists: refused with a message that names them, and left as they are.
TEST_F(StoreTest, OnlyRegularFilesAreReadOrReplaced)
{
    struct Row {
        const char* name;
        std::function<bool(const QString&)> make; // false: cannot be made here
        const char* fileName;
        const char16_t* says;
    };
    // A plain open of a FIFO for reading waits until someone writes to it, so code that opened it
    // that way would hang here instead of failing.
    const auto fifo = [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; };
    // Making a device node takes privileges that an ordinary user lacks; the call then fails and
    // the row is skipped.
    const auto device = [](const QString& p) {
        return ::mknod(QFile::encodeName(p).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0; // like /dev/null
    };
    const auto huge = [](const QString& p) {
        QFile f(p);
        // 2 x 1024 x 1024 x 1024 bytes is the 2048 MB in the expected message. The LL suffix
        // matters: the product is 2^31, one more than a 32-bit int can hold.
        return f.open(QIODevice::WriteOnly) && f.resize(2LL * 1024 * 1024 * 1024); // sparse: takes no disk
    };
    const auto emptyLines = [](const QString& p) {
        QFile f(p);
        // With a limit of 2000000 lines this makes 4000002 LF bytes, and each pair becomes one
        // CRLF: 2000001 empty lines, one too many. At some 4 MB the file is refused for its lines
        // and not for its size.
        return f.open(QIODevice::WriteOnly) && f.write(QByteArray(2 * (MaxReadLines + 1), '\n').replace("\n\n", "\r\n")) > 0;
    };
    const Row rows[] = {
        {"FIFO as list", fifo, "VelomiraLijst.txt", u"VelomiraLijst.txt: dit is geen gewoon bestand maar een FIFO"},
        {"device as list", device, "VelomiraLijst.txt", u"VelomiraLijst.txt: dit is geen gewoon bestand maar een apparaat"},
        {"2 GB list", huge, "VelomiraLijst.txt", u"VelomiraLijst.txt: het bestand is te groot (2048 MB)"},
        {"two million and one empty lines", emptyLines, "VelomiraLijst.txt", u"VelomiraLijst.txt: het bestand heeft meer dan 2000000 regels"},
        {"FIFO as backup", fifo, "VelomiraLijst.bak", u"VelomiraLijst.bak: dit is geen gewoon bestand maar een FIFO"},
    };
    for (const Row& r : rows) {
        QTemporaryDir folder; // private, so a device node there harms nothing
        // Each row has its own store and folder, so nothing a former row left behind can play a
        // part.
        ListStore s(ListFiles::in(QDir(folder.path())));
        const QString strange = folder.filePath(QString::fromUtf8(r.fileName));
        if (!r.make(strange)) {
            std::cout << "skipped: " << r.name << " (cannot be made here)\n";
            continue;
        }
        struct stat before {};
        // lstat() does not follow links, so a link put in the file's place would be noticed as
        // well.
        ASSERT_EQ(::lstat(QFile::encodeName(strange).constData(), &before), 0);
        const bool isList = strange == s.files().listPath;

        // No error counts as false. Only the start is compared, so the message may go on after the
        // expected text.
        const auto says = [&](const std::optional<FileError>& error) {
            return error && error->message().startsWith(u16(r.says));
        };
        if (isList) {
            EXPECT_TRUE(says(s.load().error())) << r.name;
            // Both ways of reading a list have to refuse it, with the same message.
            EXPECT_TRUE(says(readListLines(strange).error())) << r.name;
        }
        const ListOutcome saved = s.save(QString::fromLatin1(A));
        EXPECT_TRUE(says(saved.error())) << r.name << ": " << (saved.error() ? saved.error()->message().toStdString() : "");
        // With a strange list nothing is written. With a strange backup the list has been saved by
        // the time the backup is refused.
        EXPECT_EQ(saved->written, !isList) << r.name;
        // A restore reads the backup, so it is tried only where the backup is the strange file.
        if (!isList) {
            EXPECT_TRUE(says(s.restore().error())) << r.name;
        }

        struct stat after {};
        ASSERT_EQ(::lstat(QFile::encodeName(strange).constData(), &after), 0);
        // A file replaced through a temporary one gets another inode number; the mode and size
        // below show that it was not rewritten in place either.
        EXPECT_EQ(after.st_ino, before.st_ino) << r.name << ": replaced";
        EXPECT_EQ(after.st_mode, before.st_mode) << r.name;
        EXPECT_EQ(after.st_size, before.st_size) << r.name;
    }
}

TEST_F(StoreTest, LinksTheListIsFollowedTheBackupIsReplaced)
{
    QTemporaryDir synced;
    const QString realList = synced.filePath(QStringLiteral("lijst.txt"));
    const QString elsewhere = synced.filePath(QStringLiteral("geheim.txt"));
    writeAll(realList, crlf({A}));
    writeAll(elsewhere, "niet overschrijven\n");
    // QFile::link() takes the target first and then the name of the link.
    ASSERT_TRUE(QFile::link(realList, list()));
    ASSERT_TRUE(QFile::link(elsewhere, backup()));

    ASSERT_TRUE(store.save(QString::fromLatin1(C)).ok());
    EXPECT_TRUE(QFileInfo(list()).isSymLink());
    // The save went through the link to the real list in the other folder, and the link itself is
    // still there.
    EXPECT_EQ(readAll(realList), crlf({A, C}));
    EXPECT_FALSE(QFileInfo(backup()).isSymLink());
    EXPECT_EQ(readAll(backup()), crlf({A, C}));
    // The backup's link gave way to a regular file, so the file it pointed to kept its bytes.
    EXPECT_EQ(readAll(elsewhere), QByteArray("niet overschrijven\n"));
}

TEST_F(StoreTest, AtTheEndOnlyTheCopysOwnBackupGoes)
{
    EXPECT_FALSE(store.removeOwnBackup()); // wrote none: nothing to do
    writeAll(backup(), crlf({C}));             // left by an earlier run, or by another copy
    // False means no error, not that a file was removed. This store has not written the backup, so
    // it stays.
    EXPECT_FALSE(store.removeOwnBackup());
    EXPECT_EQ(readAll(backup()), crlf({C}));

    // The save overwrites the foreign backup, and from then on it is this store's own and may go.
    ASSERT_TRUE(store.save(QString::fromLatin1(A)).ok());
    EXPECT_FALSE(store.removeOwnBackup());
    EXPECT_FALSE(QFileInfo::exists(backup()));

    // A second copy saves after this one: the backup is now that copy's.
    ListStore other(store.files());
    // fromLatin1() would read byte 80 as a control character instead of the euro sign, so B is
    // decoded the way the store decodes its lists.
    ASSERT_TRUE(store.save(decodeListBytes(B)).ok());
    ASSERT_TRUE(other.save(QString::fromLatin1(C)).ok());
    // This store last wrote a backup of A and B, but the file now holds A, B and C. It is
    // therefore the other store's to remove.
    EXPECT_FALSE(store.removeOwnBackup());
    EXPECT_EQ(readAll(backup()), crlf({A, B, C}));
    EXPECT_FALSE(other.removeOwnBackup());
    EXPECT_FALSE(QFileInfo::exists(backup()));
}

TEST_F(StoreTest, ASaveSweepsOnlyOldTemporariesOfItsOwn)
{
    const auto age = [](const QString& p, int seconds) {
        // utimes() takes the time of last access first and then that of last change; both are set
        // back.
        const timeval times[2] = {{time(nullptr) - seconds, 0}, {time(nullptr) - seconds, 0}};
        ASSERT_EQ(::utimes(QFile::encodeName(p).constData(), times), 0);
    };
    // The store's temporaries are named with a leading dot, the file's name, ".velomira-" and six
    // characters.
    const char* const oldOnes[] = {".VelomiraLijst.txt.velomira-aB3xYz", ".VelomiraLijst.bak.velomira-Q1w2E3"};
    // Names a person may choose, with six letters or not, and another file's temporary.
    const char* const kept[] = {".VelomiraLijst.txt.velomira-young1", "VelomiraLijst.txt.aB3xYz", "VelomiraLijst.bak.Q1w2E3",
                                "VelomiraLijst.txt.notours", "VelomiraLijst.txt.a-b_c.", ".lijst.txt.velomira-aB3xYz",
                                ".VelomiraLijst.txt.velomira-aB3xYz.kopie"};
    for (const char* name : oldOnes) {
        writeAll(path(name), "half");
        age(path(name), 120);
    }
    for (const char* name : kept) {
        writeAll(path(name), "blijft");
        // This name fits the pattern, so only its age keeps it: it could belong to another copy
        // that is still writing. The other names are made old, so that nothing but their form can
        // keep them.
        if (!QByteArrayView(name).endsWith("young1"))
            age(path(name), 120);
    }
    // A single save sweeps the leftovers of both the list and the backup.
    ASSERT_TRUE(store.save(QString::fromLatin1(A)).ok());
    for (const char* name : oldOnes)
        EXPECT_FALSE(QFileInfo::exists(path(name))) << name;
    for (const char* name : kept)
        EXPECT_TRUE(QFileInfo::exists(path(name))) << name;
}

TEST_F(StoreTest, AListMadeReadOnlyIsNotReplaced)
{
    // Root is not held back by permission bits, so the save would succeed.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    writeAll(list(), crlf({A}));
    // Renaming a temporary file over the list needs write access to the folder, not to the list,
    // and would succeed here. The save has to look at the list's own permission first.
    ASSERT_EQ(::chmod(QFile::encodeName(list()).constData(), 0444), 0);
    const ListOutcome saved = store.save(QString::fromLatin1(C));
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error()->message(), u16(u"VelomiraLijst.txt: Permission denied"));
    EXPECT_EQ(readAll(list()), crlf({A}));
    EXPECT_EQ(permissionBits(list()), 0444u);
}
