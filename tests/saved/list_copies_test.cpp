// SPDX-License-Identifier: GPL-3.0-or-later
#include "saved/list_copies.h"
#include "saved/list_file.h"
#include "saved/list_store.h"
#include "saved/messages.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/file_bytes.h"
#include "tests/saved/test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include <sys/stat.h>
#include <unistd.h>

using namespace saved;

namespace {

// Checks how readings come back from other copies of the list, such as a sync tool's conflict
// copies or a backup left behind. The first tests take plain functions: which names count, how
// each line of a copy is classed, and when a list is too big. The CopiesTest cases then run a
// ListStore on real files, where a copy is found, offered, merged or ignored, and renamed so that
// it is not offered again. A second ListStore on the same folder plays the next run of the
// program. The list, its backup and the record of deleted lines are the state these steps share.
const QByteArray Mark = "\xEF\xBB\xBF";
// A to E differ in date and cards, so no two of them count as the same reading. Tests that need an
// edited version keep the date and cards and change only the remark.
const QByteArray A = "01.jan.24 (een) [0] 01 02 03";
const QByteArray B = "02.jan.24 (twee) [1] 04 05 06";
const QByteArray C = "03.jan.24 (drie) [0] 07 08 09";
const QByteArray D = "04.jan.24 (vier) [2] 10 11 12";
const QByteArray E = "05.jan.24 (vijf) [3] 13 14 15";
// Decodes to the same text as CafeUtf8 though the bytes differ. The pair shows that lines are
// matched by their text and not by their bytes.
const QByteArray Cafe1252 = "06.jan.24 (caf\xE9 \x80) [0] 16 17 18"; // e-acute, euro sign
const QByteArray CafeUtf8 = "06.jan.24 (caf\xC3\xA9 \xE2\x82\xAC) [0] 16 17 18";
const QByteArray Cyrillic = "07.jan.24 (\xD0\x96) [0] 19 20 21"; // no Windows-1252 character
// Has neither date nor cards, so it is classed as damaged and no merge writes it.
const QByteArray Garbage = "boodschappen: melk, brood";

// The name has to match from its first to its last character. "Mijn " in front or ".samengevoegd"
// behind turns a true row into a false one, and the latter is what keeps a merged copy from being
// offered again.
TEST(ConflictCopyName, EachToolsNamesOfTheListAndNothingElse)
{
    struct Row {
        const char* name;
        bool copy;
    };
    const Row rows[] = {
        {"VelomiraLijst.sync-conflict-20261216-142233-ABCDEFG.txt", true}, // Syncthing
        {"VelomiraLijst.sync-conflict-20140102-150405.txt", true},         // Syncthing before device ids
        {"VelomiraLijst (conflicted copy 2026-12-16 142233).txt", true},   // Nextcloud, ownCloud
        {"VelomiraLijst_conflict-20261216-142233.txt", true},              // older ownCloud
        {"VelomiraLijst (laptop's conflicted copy 2026-12-16).txt", true}, // Dropbox
        {"VelomiraLijst (Anna\xE2\x80\x99s conflicted copy 2026-12-16 (1)).txt", true},
        {"VelomiraLijst (conflicted copy 2026-12-16).txt", true},
        {"VelomiraLijst.txt..path1", true}, // rclone bisync 1.60
        {"VelomiraLijst.txt..path2", true},
        {"VelomiraLijst.txt.conflict1", true}, // later rclone
        {"VelomiraLijst.conflict2.txt", true},
        {"VelomiraLijst (conflict_on_2026-12-16).txt", true}, // unison -copyonconflict
        {"VelomiraLijst (conflict #1_on_2026-12-16).txt", true},
        // near-misses
        {"VelomiraLijst.txt", false},
        {"VelomiraLijst.bak", false},
        {"VelomiraLijst.txt.orig", false},
        {"VelomiraLijst.txt.backup", false},
        {"Mijn VelomiraLijst.txt", false},
        {"Mijn VelomiraLijst.sync-conflict-20261216-142233-ABCDEFG.txt", false},
        {"Boodschappen.sync-conflict-20261216-142233-ABCDEFG.txt", false},
        {"Boodschappen (conflicted copy 2026-12-16 142233).txt", false},
        {"Boodschappen.txt..path1", false},
        {"VelomiraLijst.sync-conflict-20261216-142233-ABCDEFG.txt.samengevoegd", false},
        {"VelomiraLijst.txt..path1.samengevoegd", false},
        {"VelomiraLijst.sync-conflict-2026-12-16.txt", false},
        {"VelomiraLijst (conflicted copy).txt", false},
        {"VelomiraLijst.txt..path3", false},
        {"VelomiraLijstXsync-conflict-20261216-142233-ABCDEFG.txt", false}, // the dot is not any character
        {".VelomiraLijst.txt.velomira-a1B2c3", false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(isConflictCopyName(u"VelomiraLijst.txt", QString::fromUtf8(r.name)), r.copy) << r.name;
}

TEST(KeptBackupName, TheBackupsOwnNameWithTheMarkAndANumber)
{
    struct Row {
        const char* name;
        bool kept;
    };
    // The first kept backup has no number and the next one is 2, so "bewaard1" and "bewaard02" are
    // names the store does not give. A kept backup that was later merged or ignored has a further
    // ending and no longer counts.
    const Row rows[] = {
        {"VelomiraLijst.bak.bewaard", true},
        {"VelomiraLijst.bak.bewaard2", true},
        {"VelomiraLijst.bak.bewaard12", true},
        {"VelomiraLijst.bak", false},
        {"VelomiraLijst.bak.bewaard1", false},
        {"VelomiraLijst.bak.bewaard02", false},
        {"VelomiraLijst.bak.bewaard-2", false},
        {"VelomiraLijst.bak.bewaardx", false},
        {"VelomiraLijst.bak.bewaard.samengevoegd", false},
        {"VelomiraLijst.bak.bewaard.genegeerd", false},
        {"VelomiraLijst.txt.bewaard", false},
        {"Mijn VelomiraLijst.bak.bewaard", false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(isKeptBackupName(u"VelomiraLijst.bak", QString::fromUtf8(r.name)), r.kept) << r.name;
}

// Each candidate line against a list: whether it is offered, as what, and
// whether a merge with the defaults takes it.
TEST(CopyCandidates, OnlyLostReadingsAreOfferedAsMissing)
{
    using K = CandidateKind;
    const QByteArray AEdited = "01.jan.24 (een, bewerkt) [0] 01 02 03";
    const QByteArray Fragment = "13.jan.2";
    // The length is given because the zero byte would otherwise end the text: 4 bytes in front and
    // 26 of reading make 30. The literal is split after \x7f so that the digits of the date are
    // not read as part of the escape.
    const QByteArray Binary("\x01\x9f\x00\x7f" "01.jan.24 (x) [0] 01 02 03", 30);
    // There is no line end in it, so the whole block is one line and gives one damaged candidate,
    // at row 0.
    const QByteArray Zeros(65536, '\0');
    // The remark alone already has MaxReadingLength characters, so the date, deck and cards around
    // it push the line past the limit although its form is right.
    const QByteArray OverLong = "01.jan.24 (" + QByteArray(MaxReadingLength, 'x') + ") [0] 01 02 03";
    // The row numbers in candidates and merged count lines of the copy, from 0, not lines of the
    // list. An edit's old text shows the difference between the two: A at row 0 is offered as an
    // older version, B at row 1 as lost, and the defaults merge row 1 alone.
    struct Row {
        const char* name;
        QByteArray list, copy;
        QStringList deleted;
        CopySource source;
        QList<std::pair<qsizetype, K>> candidates;
        QList<qsizetype> merged; // by default
    };
    const QString b = QString::fromUtf8(B);
    // The source matters for a deleted line: from a conflict copy it is offered as Deleted and
    // left out by default, from an own file it is not offered at all. A line that stands twice in
    // the copy is offered once, at its first row, and not at all if the list holds it even once.
    const Row rows[] = {
        {"a lost reading", crlf({A}), crlf({A, B}), {}, CopySource::Conflict, {{1, K::Lost}}, {1}},
        {"the same line", crlf({A, B}), crlf({B}), {}, CopySource::Conflict, {}, {}},
        {"an edit's old text", crlf({AEdited}), crlf({A, B}), {}, CopySource::Conflict,
         {{0, K::OlderVersion}, {1, K::Lost}}, {1}},
        {"a deleted line, from a conflict copy", crlf({A}), crlf({A, B}), {b}, CopySource::Conflict,
         {{1, K::Deleted}}, {}},
        {"a deleted line, from an own file", crlf({A}), crlf({A, B}), {b}, CopySource::Own, {}, {}},
        {"a fragment", crlf({A}), crlf({A, Fragment}), {}, CopySource::Conflict, {{1, K::Damaged}}, {}},
        {"a binary line", crlf({A}), crlf({Binary}), {}, CopySource::Conflict, {{0, K::Damaged}}, {}},
        {"zero bytes of a cut-short sync", {}, Zeros, {}, CopySource::Conflict, {{0, K::Damaged}}, {}},
        {"a line over the length limit", crlf({A}), crlf({OverLong}), {}, CopySource::Own, {{0, K::Damaged}}, {}},
        {"UTF-8 copy of a Windows-1252 list", crlf({Cafe1252}), Mark + crlf({CafeUtf8, Cyrillic}), {},
         CopySource::Conflict, {{1, K::Lost}}, {1}},
        {"Windows-1252 copy of a UTF-8 list", Mark + crlf({CafeUtf8}), crlf({Cafe1252, C}), {}, CopySource::Own,
         {{1, K::Lost}}, {1}},
        {"twice in the copy, not in the list", crlf({A}), crlf({B, A, B}), {}, CopySource::Conflict,
         {{0, K::Lost}}, {0}},
        {"twice in the copy, once in the list", crlf({A, B}), crlf({B, A, B}), {}, CopySource::Conflict, {}, {}},
        {"empty lines are no readings", crlf({A}), crlf({"", A, ""}), {}, CopySource::Conflict, {}, {}},
        {"no list", {}, crlf({A, B}), {}, CopySource::Conflict, {{0, K::Lost}, {1, K::Lost}}, {0, 1}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const ListLines list = ListLines::fromFileBytes(r.list);
        const ListLines copy = ListLines::fromFileBytes(r.copy);
        const QSet<QString> deleted(r.deleted.begin(), r.deleted.end());
        const QList<CopyCandidate> found = copyCandidates(list, copy, deleted, r.source);
        QList<std::pair<qsizetype, K>> got;
        for (const CopyCandidate& c : found)
            got.append({c.row, c.kind});
        EXPECT_EQ(got, r.candidates);
        // An empty choice means the defaults, which take the lost readings and leave out older
        // versions, deleted lines and damaged ones.
        EXPECT_EQ(chosenRows(copy, found, {}), r.merged);
        // This shorter question gets no source, yet must agree with the full search: it is true
        // exactly when a candidate of kind Lost was found.
        EXPECT_EQ(holdsLostReadings(list, copy, deleted),
                  std::any_of(found.begin(), found.end(), [](const CopyCandidate& c) { return c.kind == K::Lost; }));
    }
    EXPECT_TRUE(isReadingLine(u"01.jan.24 (een) [0] 01 02 03"));
    // Two lines are the same reading when the remark alone differs. This is what lets an edit's
    // old text be told from a lost line.
    EXPECT_TRUE(sameReading(QString::fromUtf8(A), QString::fromUtf8(AEdited)));
    EXPECT_FALSE(sameReading(QString::fromUtf8(A), QString::fromUtf8(B)));
}

TEST(ListLimits, AWriteMayNotGrowAListPastALimit)
{
    // There is room for exactly 10 bytes more. A with its line end is 30 bytes, which goes 20 past
    // the limit, while "0123456789" lands right on it and is still allowed.
    const QByteArray nearlyFull(MaxListBytes - 10, 'x');
    // Each pair of "\n" becomes one CR LF, so this is MaxListLines empty lines in two bytes each.
    const QByteArray full = QByteArray(2 * MaxListLines, '\n').replace("\n\n", "\r\n");
    const QByteArray over = full + "\r\n";
    struct Row {
        const char* name;
        QByteArray before, after;
        ListLimit limit;
    };
    // What counts is the step from before to after, not the size alone. A list already past the
    // limit may lose a line and still be past it, but may not gain one.
    const Row rows[] = {
        {"small", crlf({A}), crlf({A, B}), ListLimit::Within},
        {"exactly the line limit", full.chopped(2), full, ListLimit::Within},
        {"one line past it", full, over, ListLimit::Lines},
        {"already past it, shrinking", over + "\r\n", over, ListLimit::Within},
        {"already past it, growing", over, over + "\r\n", ListLimit::Lines},
        {"a few bytes under 64 MB", nearlyFull, nearlyFull + A + "\r\n", ListLimit::Bytes},
        {"exactly 64 MB", nearlyFull, nearlyFull + "0123456789", ListLimit::Within},
    };
    for (const Row& r : rows)
        EXPECT_EQ(limitCrossed(r.before, r.after), r.limit) << r.name;
    EXPECT_TRUE(limitMessage(ListLimit::Lines).startsWith(u"de lijst zou meer dan 1000000 regels krijgen"));
    EXPECT_TRUE(limitMessage(ListLimit::Bytes).contains(u"Er is niets gewijzigd"));
}

// Adds a way to age files to the folder fixture, from which the tests below take their store and
// the paths of its list and backup.
class CopiesTest : public FolderStoreTest {
protected:
    // Sets the file's modification time an hour back, so that a cleanup that goes by age would see
    // it as old. The file has to be open for setFileTime, and the function returns void because
    // ASSERT needs that.
    static void age(const QString& file)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600), QFileDevice::FileModificationTime));
    }
};

// Each missing line lands after the nearest line before it that both share;
// the list's own lines keep their bytes, the backup gets the list as it was,
// and the copy is kept under another name.
TEST_F(CopiesTest, MergingBringsEveryMissingLineHomeInOrder)
{
    struct Row {
        const char* name;
        QByteArray list, copy, merged;
    };
    // In the row with a line only in the list, B goes directly after A, the shared line before it,
    // and so ahead of D. In "new first lines" nothing before A is shared, so A and B go to the
    // top. The list's encoding decides how a new line is stored: the Cyrillic letter becomes "?"
    // in a Windows-1252 list, while an empty list takes over the copy's UTF-8 form with its mark.
    const Row rows[] = {
        {"interleaved", crlf({A, C, E}), crlf({A, B, C, D}), crlf({A, B, C, D, E})},
        {"new first lines", crlf({C, D}), crlf({A, B, C}), crlf({A, B, C, D})},
        {"a line only in the list", crlf({A, D, C}), crlf({A, B, C}), crlf({A, B, D, C})},
        {"a line the list holds is not added again", crlf({A, B}), crlf({A, B, B, C}), crlf({A, B, C})},
        {"a line that is no reading stays out", crlf({A, C}), crlf({A, Garbage, B, C}), crlf({A, B, C})},
        {"UTF-8 copy of a Windows-1252 list", crlf({A, Cafe1252}), Mark + crlf({A, CafeUtf8, B, Cyrillic}),
         crlf({A, Cafe1252, B, "07.jan.24 (?) [0] 19 20 21"})},
        {"Windows-1252 copy of a UTF-8 list", Mark + crlf({A, CafeUtf8}), crlf({A, Cafe1252, B}),
         Mark + crlf({A, CafeUtf8, B})},
        {"list without its last line end", A + "\r\n" + C, crlf({A, B, C}), crlf({A, B, C})},
        {"empty list, UTF-8 copy", {}, Mark + crlf({CafeUtf8, Cyrillic}), Mark + crlf({CafeUtf8, Cyrillic})},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Each row gets its own folder and store, since a backup or a renamed copy from the row
        // before would change what is offered.
        QTemporaryDir folder;
        ListStore s(ListFiles::in(QDir(folder.path())));
        const QString copy = folder.filePath(QStringLiteral("VelomiraLijst.sync-conflict-20261216-142233-ABCDEFG.txt"));
        writeAll(s.files().listPath, r.list);
        writeAll(copy, r.copy);
        ASSERT_EQ(s.copiesToOffer().size(), 1);
        const ListOutcome out = s.mergeCopy(copy);
        ASSERT_TRUE(out.ok()) << out.error()->message().toStdString();
        EXPECT_TRUE(out->written);
        EXPECT_EQ(readAll(s.files().listPath), r.merged);
        // The lines handed back have to match the file byte for byte, as a caller goes on with
        // them without reading the list again.
        EXPECT_EQ(out->lines.sourceBytes(), r.merged);
        // Compared with the list as written() gives it and not with the raw bytes of the row,
        // which matters for the list without its last line end.
        EXPECT_EQ(readAll(s.files().backupPath), ListLines::fromFileBytes(r.list).written().bytes);
        EXPECT_FALSE(QFile::exists(copy));
        // The copy is renamed, not deleted, and keeps its bytes, so the "?" a merge may store does
        // not cost the reader the original letter.
        EXPECT_EQ(readAll(copy + QStringLiteral(".samengevoegd")), r.copy);
        EXPECT_TRUE(s.copiesToOffer().isEmpty());
    }
}

// The reader's ticks decide per line; a line the list holds, or no reading, is never written.
TEST_F(CopiesTest, AMergeTakesTheCheckedLinesOnly)
{
    const QByteArray AEdited = "01.jan.24 (een, bewerkt) [0] 01 02 03";
    const QString a = QString::fromUtf8(A), b = QString::fromUtf8(B), d = QString::fromUtf8(D);
    // The first set of a choice names lines to take besides the defaults, the second names lines
    // to leave out. Both go by the text of the line, not by its row.
    struct Row {
        const char* name;
        MergeChoice choice;
        QByteArray merged;
    };
    // With A ticked the order changes: A goes first, B then follows A, and D follows C. The tick
    // on the line that is no reading has no effect, so that row ends like the defaults.
    const Row rows[] = {
        // B has no line before it that both share: it goes first.
        {"the defaults", {}, crlf({B, AEdited, C})},
        {"a lost reading unticked", {{}, {b}}, crlf({AEdited, C})},
        {"the old version and the deleted line ticked", {{a, d}, {}}, crlf({A, B, AEdited, C, D})},
        {"a tick on a line that is no reading", {{QString::fromUtf8(Garbage)}, {}}, crlf({B, AEdited, C})},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        QTemporaryDir folder;
        ListStore s(ListFiles::in(QDir(folder.path())));
        const QString copy = folder.filePath(QStringLiteral("VelomiraLijst (conflict_on_2026-12-16).txt"));
        writeAll(s.files().listPath, crlf({AEdited, C}));
        writeAll(copy, crlf({A, Garbage, B, C, D}));
        // D was deleted on purpose on this computer.
        writeAll(s.files().listPath, crlf({AEdited, C, D}));
        // D has to be deleted through the store, as only that puts it in the record of deleted
        // lines. The stamp is made from the bytes now on disk, the same bytes in which row 2 is D.
        ASSERT_TRUE(s.deleteRows(ListStamp::of(true, readAll(s.files().listPath)), {2}).ok());
        const QList<OfferedCopy> offered = s.copiesToOffer();
        // One offer, though the delete has just left a backup that still holds D: a store does not
        // offer the backup it wrote itself.
        ASSERT_EQ(offered.size(), 1);
        EXPECT_EQ(offered[0].lost, 1);
        EXPECT_EQ(offered[0].older, 1);
        EXPECT_EQ(offered[0].deleted, 1);
        EXPECT_EQ(offered[0].damaged, 1);
        // Four lines of the copy are offered in some way, but missing() gives only the lost one.
        EXPECT_EQ(offered[0].missing(), QStringList{b});
        const ListOutcome out = s.mergeCopy(copy, r.choice);
        ASSERT_TRUE(out.ok()) << out.error()->message().toStdString();
        EXPECT_EQ(readAll(s.files().listPath), r.merged);
        EXPECT_FALSE(QFile::exists(copy));
    }
}

// Deleting and editing leave a record beside the list, so what was deleted on
// purpose stays deleted: the own backup goes at close, a copy offers it only unticked.
TEST_F(CopiesTest, WhatWasDeletedOnPurposeStaysDeleted)
{
    const QString record = path("VelomiraLijst.verwijderd");
    writeAll(list(), crlf({A, B, C}));
    ListOutcome out = store.deleteRows(ListStamp::of(true, readAll(list())), {1});
    ASSERT_TRUE(out.ok());
    // Uses the stamp the delete handed back, since the list has changed since the first one was
    // made. Row 0 is still A.
    out = store.replaceRow(out->stamp, 0, QStringLiteral("01.jan.24 (een, bewerkt) [0] 01 02 03"));
    ASSERT_TRUE(out.ok());
    // The record holds lines in the order they went: B by the delete, then A, the text the edit
    // replaced. It is UTF-8 with a mark, whatever the list's encoding.
    EXPECT_EQ(readAll(record), Mark + crlf({B, A}));
    EXPECT_TRUE(store.copiesToOffer().isEmpty()); // the backup is this copy's own
    EXPECT_FALSE(store.removeOwnBackup());
    // The backup still held A, which the list no longer has in that form. It may go because the
    // record shows that A was replaced on purpose.
    EXPECT_FALSE(QFile::exists(backup()));

    // Another computer's list still holds both: offered, marked, unticked.
    writeAll(path("VelomiraLijst.sync-conflict-20261216-142233-ABCDEFG.txt"), crlf({A, B, C, D}));
    const QList<OfferedCopy> offered = store.copiesToOffer();
    ASSERT_EQ(offered.size(), 1);
    ASSERT_EQ(offered[0].lines.size(), 3);
    // A has the same date and cards as the edited line in the list, so it could also pass for an
    // older version. The record comes first, and it is classed as Deleted.
    EXPECT_EQ(offered[0].lines[0].kind, CandidateKind::Deleted);
    EXPECT_EQ(offered[0].lines[1].kind, CandidateKind::Deleted);
    EXPECT_EQ(offered[0].lines[2].kind, CandidateKind::Lost);
    // A backup an earlier run left with them is no reason to keep it aside.
    writeAll(backup(), crlf({A, B, C}));
    // A new store did not write this backup, so it has to judge it before the save replaces it. A
    // and B are in the record and C is in the list, so nothing in it would be lost.
    ListStore next(ListFiles::in(QDir(dir.path())));
    ASSERT_TRUE(next.save(QString::fromUtf8(E)).ok());
    EXPECT_FALSE(QFile::exists(path("VelomiraLijst.bak.bewaard")));

    // A conflict copy of the record, from two computers deleting between two syncs, counts too.
    writeAll(path("VelomiraLijst.sync-conflict-20261216-142233-ABCDEFG.verwijderd"), crlf({D}));
    // deletedLines() reads the record and its conflict copies together, so a deletion made on
    // another computer is respected here too.
    EXPECT_TRUE(next.deletedLines().contains(QString::fromUtf8(D)));

    // A deletion adds to the end of the record: what it held stays byte for byte.
    const QByteArray recordBefore = readAll(record);
    const QByteArray F = "07.jan.24 (nog een) [0] 07 08 09";
    writeAll(list(), crlf({F}));
    ASSERT_TRUE(next.clear(ListStamp::of(true, crlf({F}))).ok());
    // Only F is added. D, known from the conflict copy of the record, is not written into the
    // record itself.
    EXPECT_EQ(readAll(record), recordBefore + F + "\r\n");

    // The record stays bounded: an addition past twice the bound keeps the newest lines only.
    QList<QByteArray> many;
    // These lines share date and cards and differ only in the number in the remark. The record
    // keeps them apart because it goes by the whole text of a line.
    for (int i = 0; i < 2 * MaxDeletedLines + 5; ++i)
        many.append("01.jan.24 (nr " + QByteArray::number(i) + ") [0] 01 02 03");
    QByteArray manyBytes;
    for (const QByteArray& line : many)
        manyBytes += line + "\r\n";
    writeAll(list(), manyBytes);
    ASSERT_TRUE(next.clear(ListStamp::of(true, manyBytes)).ok());
    const ListLines kept = ListLines::fromFileBytes(readAll(record));
    ASSERT_EQ(kept.size(), MaxDeletedLines);
    // Of 2 * MaxDeletedLines + 5 new lines the first MaxDeletedLines + 5 are dropped, so that
    // index is the oldest one kept. The lines recorded earlier in this test are gone as well.
    EXPECT_EQ(kept.at(0), QString::fromUtf8(many[many.size() - MaxDeletedLines]));
    EXPECT_EQ(kept.at(MaxDeletedLines - 1), QString::fromUtf8(many.last()));
}

// A copy the list holds in full (a merge cut short) is set aside at the start, as a merge would.
TEST_F(CopiesTest, ACopyTheListHoldsInFullIsSetAsideAtTheStart)
{
    writeAll(list(), crlf({A, B}));
    const char* inFull = "VelomiraLijst.sync-conflict-20261216-142233-ABCDEFG.txt";
    const char* older = "VelomiraLijst (conflict_on_2026-12-16).txt";
    // The order differs from the list's, which does not matter: holding every line is enough.
    writeAll(path(inFull), crlf({B, A}));
    // Same date and cards as A with another remark, so this copy still has an older version to
    // offer and must not be set aside.
    writeAll(path(older), crlf({"01.jan.24 (oud) [0] 01 02 03"}));
    const CopiesSearch search = store.copiesSearch();
    // Without an argument find() only looks. The copy held in full is left out of the result but
    // keeps its name until the search is told to set such copies aside.
    EXPECT_EQ(search.find().size(), 1);
    EXPECT_TRUE(QFile::exists(path(inFull))); // only the start sets aside
    const QList<OfferedCopy> offered = search.find(CopiesSearch::SetAside::Merged);
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(offered[0].fileName(), QString::fromUtf8(older));
    EXPECT_EQ(offered[0].older, 1);
    EXPECT_FALSE(QFile::exists(path(inFull)));
    EXPECT_EQ(readAll(path(inFull) + QStringLiteral(".samengevoegd")), crlf({B, A}));
    EXPECT_EQ(readAll(list()), crlf({A, B}));
}

// A copy that cannot be read is named with the reason; nothing is changed.
TEST_F(CopiesTest, EveryCopyThatCannotBeReadIsNamedWithItsReason)
{
    writeAll(list(), crlf({A}));
    // Each row makes its own obstacle at the given path, and make returns false if the system
    // refuses, which ends the test before it can report a wrong reason.
    struct Row {
        const char* name;
        std::function<bool(const QString&)> make;
        const char* reason;
    };
    // The names rise from A to C because the answers are compared in order. A FIFO is a case of
    // its own: opening one to read normally waits for a writer, so a search that simply opened it
    // could hang.
    const Row rows[] = {
        {"VelomiraLijst.sync-conflict-20261216-142233-AAAAAAA.txt",
         [](const QString& p) {
             QFile f(p);
             return f.open(QIODevice::WriteOnly) && f.resize(MaxReadBytes + 1); // sparse
         },
         "te groot (meer dan 128 MB)"},
        {"VelomiraLijst.sync-conflict-20261216-142233-BBBBBBB.txt",
         [](const QString& p) { return QFile::link(p + QStringLiteral(".weg"), p); },
         "een koppeling naar een bestand dat er niet is"},
        {"VelomiraLijst.sync-conflict-20261216-142233-CCCCCCC.txt",
         [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; },
         "geen gewoon bestand, maar een FIFO of socket"},
    };
    QStringList expected;
    for (const Row& r : rows) {
        ASSERT_TRUE(r.make(path(r.name))) << r.name;
        expected.append(QStringLiteral("%1 kan niet gelezen worden: %2").arg(QString::fromUtf8(r.name), QString::fromUtf8(r.reason)));
    }
    const QStringList before = names();
    QStringList told;
    for (const OfferedCopy& copy : store.copiesSearch().find(CopiesSearch::SetAside::Merged)) {
        // With no line to choose from, the reason is all such an offer carries.
        EXPECT_EQ(copy.choices(), 0);
        told.append(unreadableCopyText(copy.fileName(), copy.unreadable));
    }
    EXPECT_EQ(told, expected);
    // The search was allowed to set copies aside, yet no name has changed: a copy that cannot be
    // read does not count as one the list holds in full.
    EXPECT_EQ(names(), before);
    EXPECT_EQ(readAll(list()), crlf({A}));
}

TEST_F(CopiesTest, ACopyWithoutReadPermissionIsNamed)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads a file of mode 000: this needs another user";
    writeAll(list(), crlf({A}));
    const QString copy = path("VelomiraLijst.sync-conflict-20261216-142233-DDDDDDD.txt");
    writeAll(copy, crlf({B}));
    // No permission at all, so even the owner of the file cannot open it.
    ASSERT_TRUE(QFile::setPermissions(copy, {}));
    const QList<OfferedCopy> offered = store.copiesToOffer();
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(unreadableCopyText(offered[0].fileName(), offered[0].unreadable),
              u"VelomiraLijst.sync-conflict-20261216-142233-DDDDDDD.txt kan niet gelezen worden: geen toegang");
    EXPECT_EQ(readAll(list()), crlf({A}));
}

TEST_F(CopiesTest, RcloneLeavesNoListButTwoCopiesAndBothComeHome)
{
    writeAll(path("VelomiraLijst.txt..path1"), crlf({A, B, D}));
    writeAll(path("VelomiraLijst.txt..path2"), crlf({A, C, D}));
    const QList<OfferedCopy> offered = store.copiesToOffer();
    ASSERT_EQ(offered.size(), 2);
    EXPECT_EQ(offered[0].fileName(), u"VelomiraLijst.txt..path1");
    // Without a list, each reading in a copy is missing, also A and D, which stand in the other
    // copy too. Copies are compared with the list and not with each other.
    EXPECT_EQ(offered[1].missing(), (QStringList{QString::fromUtf8(A), QString::fromUtf8(C), QString::fromUtf8(D)}));
    // The offers were made before either merge, so the second merge has to work out again what is
    // missing. It then finds A and D in the list and brings in C alone.
    for (const OfferedCopy& copy : offered)
        ASSERT_TRUE(store.mergeCopy(copy.path).ok());
    // C follows A, the line before it in its own file, not B, which path2 never had.
    EXPECT_EQ(readAll(list()), crlf({A, C, B, D}));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("VelomiraLijst.bak"), QStringLiteral("VelomiraLijst.txt"), QStringLiteral("VelomiraLijst.txt..path1.samengevoegd"),
                                    QStringLiteral("VelomiraLijst.txt..path2.samengevoegd")}));
}

TEST_F(CopiesTest, ACopyWithNothingNewIsNotOfferedAndAGoneOneIsNotFound)
{
    writeAll(list(), crlf({A, B, C}));
    writeAll(path("VelomiraLijst (conflicted copy 2026-12-16 142233).txt"), crlf({B, A}));
    // This file and the next hold D, which the list lacks, so they would be offered if their names
    // counted. The copy above has the right name but nothing new.
    writeAll(path("VelomiraLijst.txt.orig"), crlf({D}));
    writeAll(path("Boodschappen.sync-conflict-20261216-142233-ABCDEFG.txt"), crlf({D}));
    EXPECT_TRUE(store.copiesToOffer().isEmpty());
    const ListOutcome gone = store.mergeCopy(path("VelomiraLijst.sync-conflict-20261216-142233-ABCDEFG.txt"));
    // A copy that vanished between offer and merge is reported as not found, and neither the list
    // nor a backup is written.
    EXPECT_FALSE(gone.found());
    EXPECT_EQ(readAll(list()), crlf({A, B, C}));
    EXPECT_FALSE(QFile::exists(backup()));
}

TEST_F(CopiesTest, ASecondCopyOfOneNameDoesNotReplaceTheFirstMergedOne)
{
    const QString copy = path("VelomiraLijst (conflict_on_2026-12-16).txt");
    writeAll(list(), crlf({A}));
    writeAll(copy + QStringLiteral(".samengevoegd"), crlf({B}));
    writeAll(copy, crlf({C}));
    ASSERT_TRUE(store.mergeCopy(copy).ok());
    EXPECT_EQ(readAll(copy + QStringLiteral(".samengevoegd")), crlf({B}));
    // The name was taken, so the next free number is used, starting at 2. Overwriting would have
    // destroyed B, whose only place in this folder is the earlier merged copy.
    EXPECT_EQ(readAll(copy + QStringLiteral(".samengevoegd2")), crlf({C}));
}

TEST_F(CopiesTest, AMergeThatWouldCrossTheLineLimitWritesNothing)
{
    // The list is full with empty lines, so the one reading in the copy is already one line too
    // many.
    const QByteArray full = QByteArray(2 * MaxListLines, '\n').replace("\n\n", "\r\n");
    const QString copy = path("VelomiraLijst.sync-conflict-20261216-142233-ABCDEFG.txt");
    writeAll(list(), full);
    writeAll(copy, crlf({A}));
    const ListOutcome out = store.mergeCopy(copy);
    ASSERT_TRUE(out.error());
    EXPECT_TRUE(out.error()->message().startsWith(u"VelomiraLijst.txt: de lijst zou meer dan 1000000 regels krijgen"));
    EXPECT_FALSE(out->written);
    EXPECT_EQ(readAll(list()).size(), full.size());
    EXPECT_FALSE(QFile::exists(backup()));
    // The copy keeps its name as well as its bytes, so it can be offered again once the list has
    // room.
    EXPECT_EQ(readAll(copy), crlf({A}));
}

// A save onto a full list is refused before anything is written; a list
// already past the limit opens and shrinks, but does not grow.
TEST_F(CopiesTest, TheLineLimitHoldsForWritingAndAnOverfullListCanShrink)
{
    const QByteArray full = QByteArray(2 * MaxListLines, '\n').replace("\n\n", "\r\n");
    writeAll(list(), full);
    const ListOutcome refused = store.save(QString::fromUtf8(A));
    ASSERT_TRUE(refused.error());
    EXPECT_TRUE(refused.error()->text.contains(u"Er is niets gewijzigd"));
    EXPECT_FALSE(refused->written);
    EXPECT_EQ(readAll(list()).size(), full.size());
    EXPECT_FALSE(QFile::exists(backup()));

    writeAll(list(), full + crlf({A, B}));
    const ListOutcome read = store.load();
    ASSERT_TRUE(read.ok());
    // Reading is not held to the line limit; otherwise such a list could not be opened to be made
    // smaller.
    EXPECT_EQ(read->lines.size(), MaxListLines + 2);
    EXPECT_TRUE(store.save(QString::fromUtf8(C)).error());
    // Rows count from 0, so this is the last of the MaxListLines + 2 lines. The list is still one
    // line past the limit afterwards, and the delete is accepted because it shrinks.
    const ListOutcome smaller = store.deleteRows(read->stamp, {MaxListLines + 1});
    ASSERT_TRUE(smaller.ok());
    EXPECT_EQ(smaller->lines.size(), MaxListLines + 1);
    const ListOutcome cleared = store.clear(smaller->stamp);
    ASSERT_TRUE(cleared.ok());
    EXPECT_EQ(readAll(list()), QByteArray());
}

// At close the backup goes only when the list holds every line of it; what
// stays is offered at the next start, and merging it keeps "Herstel" working.
TEST_F(CopiesTest, TheBackupGoesAtCloseOnlyWhenTheListHoldsEveryLineOfIt)
{
    struct Row {
        const char* name;
        QByteArray listAtClose; // the list after the save of C, as something else left it
        bool backupStays;
    };
    // Neither the order of the lines nor how often one occurs matters, only whether the list holds
    // each line of the backup at least once.
    const Row rows[] = {
        {"list as saved", crlf({A, B, C}), false},
        {"list grew and reordered", crlf({C, D, B, A}), false},
        {"an editor saved the old list over it", crlf({A, B}), true},
        {"a line twice in the backup, once in the list", crlf({A, B, C}), false},
        {"the list deleted", "<none>", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        QTemporaryDir folder;
        ListStore s(ListFiles::in(QDir(folder.path())));
        // The row about a doubled line starts with C already in the list. Saving C again puts it
        // in the backup twice, while the list at close has it once.
        writeAll(s.files().listPath, std::string_view(r.name).starts_with("a line twice") ? crlf({A, B, C}) : crlf({A, B}));
        // After a save the backup holds the list with the new line already in it. That is why an
        // old list written over it, A and B, leaves C in the backup alone.
        ASSERT_TRUE(s.save(QString::fromUtf8(C)).ok());
        const QByteArray backupBytes = readAll(s.files().backupPath);
        // The marker stands for a list that is gone, as empty bytes would make an empty file
        // instead.
        if (r.listAtClose == "<none>")
            QFile::remove(s.files().listPath);
        else
            writeAll(s.files().listPath, r.listAtClose);
        // The result does not tell whether the backup went: it is false both when the file goes
        // and when it stays. So the file itself is checked next.
        EXPECT_FALSE(s.removeOwnBackup());
        EXPECT_EQ(QFile::exists(s.files().backupPath), r.backupStays);
        if (!r.backupStays)
            continue;
        EXPECT_EQ(readAll(s.files().backupPath), backupBytes);

        // The store that wrote the backup would not offer it. A new one treats it as left behind
        // and does.
        ListStore next(ListFiles::in(QDir(folder.path())));
        const QList<OfferedCopy> offered = next.copiesToOffer();
        ASSERT_EQ(offered.size(), 1);
        EXPECT_EQ(offered[0].fileName(), u"VelomiraLijst.bak");
        ASSERT_TRUE(next.mergeCopy(s.files().backupPath).ok());
        EXPECT_TRUE(missingRows(ListLines::fromFileBytes(readAll(s.files().listPath)),
                                ListLines::fromFileBytes(backupBytes))
                        .isEmpty());
        // The backup is not renamed: it now holds the list before the merge, for "Herstel".
        EXPECT_EQ(readAll(s.files().backupPath), r.listAtClose == "<none>" ? QByteArray() : r.listAtClose);
        // By merging, this store has made the backup its own, and the list holds all its lines, so
        // the close may now remove it.
        EXPECT_TRUE(next.copiesToOffer().isEmpty());
        EXPECT_FALSE(next.removeOwnBackup());
        EXPECT_FALSE(QFile::exists(s.files().backupPath));
    }
}

// A backup left by an earlier run may hold the last copy of a reading; the next
// change that writes the backup keeps it aside instead of replacing it, while
// this run's own backup stays a one-step undo.
TEST_F(CopiesTest, ABackupHoldingTheLastCopyOfAReadingIsKeptAsideNotReplaced)
{
    writeAll(list(), crlf({A, B}));
    ASSERT_TRUE(store.save(QString::fromUtf8(C)).ok());
    writeAll(list(), crlf({A, B})); // an editor saved the old list over it
    EXPECT_FALSE(store.removeOwnBackup());
    // A, B and C; after the editor's write this file is the last place where C stands.
    const QByteArray lastCopy = readAll(backup());

    ListStore next(ListFiles::in(QDir(dir.path())));
    ASSERT_TRUE(next.save(QString::fromUtf8(D)).ok()); // "Later", then a save
    // The save wrote a backup of its own, but only after the old one had been moved to the kept
    // name.
    EXPECT_EQ(readAll(backup()), crlf({A, B, D}));
    EXPECT_EQ(readAll(path("VelomiraLijst.bak.bewaard")), lastCopy);
    QList<OfferedCopy> offered = next.copiesToOffer();
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(offered[0].fileName(), u"VelomiraLijst.bak.bewaard");
    EXPECT_EQ(offered[0].missing(), QStringList{QString::fromUtf8(C)});

    // Its own backup is replaced as before: a delete, then a save, in one run.
    ASSERT_TRUE(next.deleteRows(ListStamp::of(true, readAll(list())), {0}).ok());
    ASSERT_TRUE(next.save(QString::fromUtf8(E)).ok());
    EXPECT_FALSE(QFile::exists(path("VelomiraLijst.bak.bewaard2")));

    // A second lost reading does not replace the first one kept aside.
    writeAll(list(), crlf({B}));
    ListStore third(ListFiles::in(QDir(dir.path())));
    // To this third store the backup comes from an earlier run. It holds D and E, which the list
    // of only B has lost, so it is kept aside under the next free number.
    ASSERT_TRUE(third.deleteRows(ListStamp::of(true, crlf({B})), {0}).ok());
    EXPECT_EQ(readAll(path("VelomiraLijst.bak.bewaard")), lastCopy);
    EXPECT_EQ(readAll(path("VelomiraLijst.bak.bewaard2")), crlf({B, D, E}));
}

// Merging the backup itself gives the list its lines first, so nothing is kept aside.
TEST_F(CopiesTest, MergingALeftBackupKeepsNothingAside)
{
    writeAll(list(), crlf({A}));
    writeAll(backup(), crlf({A, B}));
    ASSERT_TRUE(store.mergeCopy(backup()).ok());
    EXPECT_EQ(readAll(list()), crlf({A, B}));
    // The list as it was before the merge. Had the backup been replaced before B reached the list,
    // B would have looked lost and the old backup would have been kept aside.
    EXPECT_EQ(readAll(backup()), crlf({A}));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("VelomiraLijst.bak"), QStringLiteral("VelomiraLijst.txt")}));
}

// "Negeren": the copy is offered no more and keeps every byte; the list is untouched.
TEST_F(CopiesTest, AnIgnoredCopyKeepsItsReadingsAndIsOfferedNoMore)
{
    writeAll(list(), crlf({A}));
    const char* copy = "VelomiraLijst.sync-conflict-20261216-142233-ABCDEFG.txt";
    writeAll(path(copy), crlf({A, B}));
    // An earlier ignored copy already has the name this one would get, so the new one has to take
    // number 2 and leave C alone.
    writeAll(path("VelomiraLijst.sync-conflict-20261216-142233-ABCDEFG.txt.genegeerd"), crlf({C}));
    ASSERT_EQ(store.copiesToOffer().size(), 1);
    EXPECT_FALSE(store.ignoreCopy(path(copy)));
    EXPECT_TRUE(store.copiesToOffer().isEmpty());
    EXPECT_FALSE(QFile::exists(path(copy)));
    EXPECT_EQ(readAll(path("VelomiraLijst.sync-conflict-20261216-142233-ABCDEFG.txt.genegeerd2")), crlf({A, B}));
    EXPECT_EQ(readAll(path("VelomiraLijst.sync-conflict-20261216-142233-ABCDEFG.txt.genegeerd")), crlf({C}));
    EXPECT_EQ(readAll(list()), crlf({A}));
    EXPECT_FALSE(store.ignoreCopy(path(copy))); // gone meanwhile: nothing to do
}

// A name a person chooses survives a start, a save and a close, however old.
TEST_F(CopiesTest, HandMadeCopiesSurviveAStartASaveAndAClose)
{
    writeAll(list(), crlf({A}));
    // The names ending in "a1B2c3" are the hard ones: they look like a random ending, but lack the
    // leading dot and the mark that the store's own temporary files carry.
    const char* kept[] = {"VelomiraLijst.txt.backup", "VelomiraLijst.txt.kopie1", "VelomiraLijst.txt.161226",
                          "VelomiraLijst.txt.a1B2c3", "VelomiraLijst.bak.a1B2c3"};
    for (const char* name : kept) {
        writeAll(path(name), crlf({B}));
        age(path(name));
    }
    store.removeStaleTemporaries(); // the start
    ASSERT_TRUE(store.save(QString::fromUtf8(C)).ok());
    EXPECT_FALSE(store.removeOwnBackup()); // the close
    QStringList expected = {QStringLiteral("VelomiraLijst.txt")};
    for (const char* name : kept)
        expected.append(QString::fromUtf8(name));
    expected.sort();
    // The full list of names also shows that the save left no temporary file and that its backup
    // went at close.
    EXPECT_EQ(names(), expected);
    for (const char* name : kept)
        EXPECT_EQ(readAll(path(name)), crlf({B})) << name;
}

TEST(TemporaryName, HiddenWithAMarkNoPersonTypes)
{
    const QString list = QStringLiteral("/map/VelomiraLijst.txt");
    // The file goes in the folder of the list, and the six X's are the places for the random
    // characters.
    EXPECT_EQ(temporaryPattern(list), u"/map/.VelomiraLijst.txt.velomira-XXXXXX");
    struct Row {
        const char* name;
        bool ours;
    };
    // The ending has to be exactly six letters or digits: five, seven or one with a "-" are
    // refused. The name also has to belong to this very file, so a temporary of the backup is not
    // one of the list.
    const Row rows[] = {
        {".VelomiraLijst.txt.velomira-a1B2c3", true},   {"VelomiraLijst.txt.velomira-a1B2c3", false},
        {".VelomiraLijst.txt.velomira-a1B2c", false},   {".VelomiraLijst.txt.velomira-a1B2c34", false},
        {".VelomiraLijst.txt.velomira-a1B2-3", false},  {".VelomiraLijst.bak.velomira-a1B2c3", false},
        {"VelomiraLijst.txt.a1B2c3", false},            {".VelomiraLijst.txt.a1B2c3", false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(isTemporaryOf(list, QString::fromUtf8(r.name)), r.ours) << r.name;
}

} // namespace
