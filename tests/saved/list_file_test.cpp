// SPDX-License-Identifier: GPL-3.0-or-later
#include "saved/list_file.h"
#include "saved/reading_rules.h"
#include "saved/text_codec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "tests/saved/test_support.h"

#include <gtest/gtest.h>

using namespace saved;

namespace {

// VELOMIRA_SAVED_TEST_DATA has to be defined by the build as a string literal, because
// QStringLiteral takes nothing else. The path is only joined here. Whether the file exists first
// shows when a reader opens it.
QString fixturePath(const char* name)
{
    return QDir(QStringLiteral(VELOMIRA_SAVED_TEST_DATA)).filePath(QString::fromUtf8(name));
}

// EXPECT is used because ASSERT can only stand in a function that returns void. When the open
// fails, the test is marked as failed but goes on with an empty array, so a caller that needs real
// content has to check for that itself.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Opening for writing cuts the file to nothing first, so the table loops can use one path for row
// after row. The QFile closes when it leaves scope, so the bytes are on disk before a reader opens
// the path. A failed ASSERT leaves only this helper, not the test that called it.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// GoogleTest builds a new fixture object for each TEST_F, so each test starts with its own empty
// folder, and QTemporaryDir removes it with the object. No list file can pass from one test to
// another.
class ListFileTest : public testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char* name = "VelomiraLijst.txt") const { return dir.filePath(QString::fromUtf8(name)); }
};

} // namespace

TEST_F(ListFileTest, EveryByteSurvivesALoadAndASave)
{
    const QByteArray original = readBytes(fixturePath("every_byte.txt"));
    // A fixture that could not be read gives an empty array, and comparing nothing with nothing at
    // the end would prove nothing.
    ASSERT_FALSE(original.isEmpty());
    const Result<ListLines> loaded = readListLines(fixturePath("every_byte.txt"));
    ASSERT_TRUE(loaded.ok());
    const QStringList read = loaded->toStringList();
    ASSERT_EQ(read.size(), 16);
    EXPECT_EQ(read[0].front(), u' ');
    // From 0xA0 up, Windows-1252 and Unicode use the same numbers, so the byte 0xFF is simply
    // U+00FF. The range 0x80 to 0x9F differs, which the next check covers.
    EXPECT_EQ(read[13].back(), QChar(0xFF));
    EXPECT_EQ(read[6][0], QChar(0x20AC)); // 0x80 is the euro sign
    // Windows-1252 assigns no character to these five bytes. They are read as the control
    // characters with the same numbers, which lets the encoder turn them back into the same bytes
    // instead of a question mark.
    EXPECT_EQ(read[14], u16(u"05.mrt.24 (\u0081\u008D\u008F\u0090\u009D) [0] 12 05 33"));

    // Saved as text, every character goes through the encoder: each byte must come back.
    const EncodedText encoded = newListBytes(read);
    EXPECT_FALSE(encoded.substituted);
    // replaceFile returns an optional error, so an empty result is the success and ASSERT_FALSE is
    // the right check.
    ASSERT_FALSE(replaceFile(path(), encoded.bytes, LinkMode::Follow));
    EXPECT_EQ(readBytes(path()), original);
    // And a change that leaves the lines alone gives the file back as it was.
    EXPECT_EQ(loaded->written().bytes, original);
}

// The same bytes can be split as one decoded text or kept as compact lines that are decoded on
// demand. Both ways must agree on where a line ends: at a LF, with one CR directly before it
// dropped. A CR elsewhere belongs to the line, except as the very last byte of the file, so
// "a\r\nb\r" gives "a" and "b".
TEST_F(ListFileTest, BothReadersSplitAlike)
{
    struct Row { const char* name; QByteArray bytes; QStringList lines; };
    // The byte strings are cut into adjacent literals because a hex escape takes in every hex
    // digit that follows: without the cut, the "caf" after \xBF would become part of the escape.
    // For UTF-8 that breaks off, each stray byte here shows as one U+FFFD, so "a\xE4\xB8" becomes
    // "a" and two of them.
    const Row rows[] = {
        {"empty file", QByteArray(), {}},
        {"CR LF", QByteArray("a\r\nb\r\n"), {u16(u"a"), u16(u"b")}},
        {"bare LF", QByteArray("a\nb\n"), {u16(u"a"), u16(u"b")}},
        {"mixed", QByteArray("a\r\nb\nc\r\n"), {u16(u"a"), u16(u"b"), u16(u"c")}},
        {"no line end at the end", QByteArray("a\r\nb"), {u16(u"a"), u16(u"b")}},
        {"lone CR stays in the line", QByteArray("a\rb\r\n"), {u16(u"a\rb")}},
        {"CR after LF starts the next line", QByteArray("a\n\rb\r\n"), {u16(u"a"), u16(u"\rb")}},
        {"empty line kept", QByteArray("a\r\n\r\nb\r\n"), {u16(u"a"), QString(), u16(u"b")}},
        {"cut-off CR at the end", QByteArray("a\r\nb\r"), {u16(u"a"), u16(u"b")}},
        {"only a line end", QByteArray("\r\n"), {QString()}},
        {"Windows-1252 high bytes", QByteArray("\x80\x81\xFF\r\n"), {u16(u"\u20AC\u0081\u00FF")}},
        {"UTF-8 after its mark", QByteArray("\xEF\xBB\xBF" "caf\xC3\xA9\r\n\xE4\xB8\xAD\n"), {u16(u"caf\u00E9"), u16(u"\u4E2D")}},
        {"only the first mark is not text", QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "a\n\xEF\xBB\xBF" "b"), {QChar(0xFEFF) + u16(u"a"), QChar(0xFEFF) + u16(u"b")}},
        {"UTF-8 cut off before a line end", QByteArray("\xEF\xBB\xBF" "a\xE4\xB8\r\nb\xC3"), {u16(u"a\uFFFD\uFFFD"), u16(u"b\uFFFD")}},
    };
    for (const Row& r : rows) {
        writeBytes(path(), r.bytes);
        // The whole text split at once, and the compact lines decoded one by one.
        EXPECT_EQ(splitLines(decodeListBytes(r.bytes)), r.lines) << r.name;
        const Result<ListLines> compact = readListLines(path());
        ASSERT_TRUE(compact.ok()) << r.name;
        EXPECT_TRUE(compact.found()) << r.name;
        // The loop below runs to the expected size, so a shorter result must stop the test here
        // before at(i) goes past its end.
        ASSERT_EQ(compact->size(), r.lines.size()) << r.name;
        for (qsizetype i = 0; i < r.lines.size(); ++i)
            EXPECT_EQ(compact->at(i), r.lines[i]) << r.name << " line " << i;
    }
}

// appendLine works from the file's bytes, and the reference does it the long way: split, add the
// line, join and encode everything. The two must agree byte for byte, also when the old content is
// not in the form the program writes.
TEST(AppendLine, GivesWhatWritingAllLinesGives)
{
    const QString line = u16(u"05.mrt.24 (caf\u00E9 \u4E2D) [0] 12 05 33");
    struct Row { const char* name; QByteArray file; };
    // These rows differ in whether the old bytes can stay as they are. In "a\r\r\n" the first CR
    // is part of the line, so joining gives the same bytes back. In "a\r\nb" the last line still
    // needs its CR LF, or the new line would be glued to "b".
    const Row rows[] = {
        {"empty", QByteArray()},
        {"written form", QByteArray("a\r\n\x80\x81 b\r\n\r\n")},
        {"lone CR inside a line", QByteArray("a\rb\r\n")},
        {"CR CR LF", QByteArray("a\r\r\n")},
        {"bare LF", QByteArray("a\r\nb\n")},
        {"bare LF first", QByteArray("\na\r\n")},
        {"no line end at the end", QByteArray("a\r\nb")},
        {"cut-off CR at the end", QByteArray("a\r\nb\r")},
    };
    for (const Row& r : rows) {
        QStringList lines = splitLines(decodeListBytes(r.file));
        lines.append(line);
        // None of these files starts with a UTF-8 mark, so Windows-1252 is the encoding to expect
        // for the whole result.
        const EncodedText expected = encodeWindows1252(joinLines(lines));
        const EncodedText appended = appendLine(r.file, line);
        EXPECT_EQ(appended.bytes, expected.bytes) << r.name;
        EXPECT_TRUE(appended.substituted) << r.name; // the CJK character
    }
    // A UTF-8 list holds the line as it is, quickly or not.
    const QByteArray utf8Line = line.toUtf8() + "\r\n";
    // The first file is already in written form, and the second ends its line with a bare LF. Both
    // must come out with CR LF and with the mark still in front, and the CJK character needs no
    // substitute in UTF-8.
    for (const QByteArray& file : {QByteArray("\xEF\xBB\xBF" "\xC3\xA9\r\n"), QByteArray("\xEF\xBB\xBF" "\xC3\xA9\n")}) {
        const EncodedText appended = appendLine(file, line);
        EXPECT_EQ(appended.bytes, QByteArray("\xEF\xBB\xBF" "\xC3\xA9\r\n") + utf8Line);
        EXPECT_FALSE(appended.substituted);
    }
}

TEST(CountLineFeeds, AgreesWithAByteByByteCountWhereverTheLineEndsFall)
{
    // This is the plain reference for the block-wise counter. A LF is bare when it is the first
    // byte or when no CR stands before it. Testing i == 0 first keeps bytes[i - 1] from reading
    // before the array, and the whole condition adds 0 or 1.
    auto countByteByByte = [](const QByteArray& bytes) {
        LineFeeds count;
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '\n') {
                ++count.total;
                count.bare += i == 0 || bytes[i - 1] != '\r';
            }
        }
        return count;
    };
    // Line ends on both sides of every 16-byte block edge, a CR ending one
    // block with its LF beginning the next, and a LF at the very start.
    const QList<QByteArray> ends = {"\n", "\r\n", "\r", "\r\r\n", "\n\n"};
    for (const QByteArray& end : ends) {
        for (int at = 0; at < 40; ++at) {
            // The first length ends the data right after the line end, 33 leaves one byte after
            // two blocks, and 48 is exactly three blocks. With "\r\n" at 15, the CR is the last
            // byte of the first block and the LF the first of the second, and it still must not
            // count as bare.
            for (int length : {at + int(end.size()), 33, 48}) {
                // The position can lie beyond the chosen length: at 39 with "\r\n", a length of 33
                // has to grow to 41. The filler holds no CR or LF, so only the placed bytes are
                // counted.
                QByteArray bytes(std::max<int>(length, at + int(end.size())), 'x');
                bytes.replace(at, end.size(), end);
                const LineFeeds expected = countByteByByte(bytes);
                const LineFeeds got = countLineFeeds(bytes);
                EXPECT_EQ(got.total, expected.total) << bytes.toStdString();
                EXPECT_EQ(got.bare, expected.bare) << bytes.toStdString();
            }
        }
    }
    // Long enough for the per-byte counters to be folded several times: a
    // line feed in every byte would overflow them if they were not.
    for (const QByteArray& pattern : {QByteArray("\n"), QByteArray("\r\n"), QByteArray("ab\n\r")}) {
        // A one-byte counter holds at most 255, so three times 255 blocks of 16 bytes makes it
        // fill up repeatedly. For "\n" this gives 12240 + 7 = 12247 bytes, and the 7 extra leave a
        // tail shorter than a block. The other patterns do not end on a block edge either.
        const QByteArray bytes = pattern.repeated(255 * 16 * 3 / pattern.size() + 7);
        const LineFeeds expected = countByteByByte(bytes);
        const LineFeeds got = countLineFeeds(bytes);
        EXPECT_EQ(got.total, expected.total) << pattern.toStdString();
        EXPECT_EQ(got.bare, expected.bare) << pattern.toStdString();
    }
}

TEST(ListLines, LinesAfterAChangeAreTheLinesOfTheWrittenBytes)
{
    // The lines told from the old lengths must be the lines a fresh read of
    // the written bytes gives, or the window shows one list and writes another.
    const QByteArray written1252("a\r\n\x80 b\r\n\r\nlast\r\n");
    const QByteArray utf8("\xEF\xBB\xBF" "\xD0\x96 a\r\n\xF0\x9F\x98\x80\r\nc\r\n");
    // This file starts with "keep", so the three mark bytes are ordinary Windows-1252 characters
    // in its second line. Once the first line is removed they would stand at the top, where a
    // reader takes them for a UTF-8 mark. That is why the encoding is compared below too.
    const QByteArray strayMark("keep\r\n\xEF\xBB\xBF" "x\r\ny\r\n");
    struct Row { const char* name; QByteArray file; ListChange change; };
    // A change lists the rows to remove, the row to replace or -1, its new text and the lines to
    // add. Row numbers refer to the list before the change: "replace and remove" drops rows 0 and
    // 2 and still names the last line as 3. A replacement with a line end in it counts as two
    // lines once written, so the line count can grow without anything being added.
    const Row rows[] = {
        {"remove the first", written1252, {{0}, -1, {}, {}}},
        {"remove the last", written1252, {{3}, -1, {}, {}}},
        {"remove all", written1252, {{0, 1, 2, 3}, -1, {}, {}}},
        {"remove an empty line", written1252, {{2}, -1, {}, {}}},
        {"replace with a longer text", written1252, {{}, 1, u16(u"\u20AC b, langer"), {}}},
        {"replace with nothing", written1252, {{}, 0, QString(), {}}},
        {"replace and remove", written1252, {{0, 2}, 3, u16(u"nieuw"), {}}},
        {"replacement holding a line end", written1252, {{}, 1, u16(u"twee\nregels"), {}}},
        {"replacement holding CR LF", written1252, {{}, 1, u16(u"twee\r\nregels"), {}}},
        {"lines added", written1252, {{1}, -1, {}, {u16(u"erbij")}}},
        {"LF only file", QByteArray("a\nb\nc\n"), {{1}, -1, {}, {}}},
        {"no line end at the end", QByteArray("a\r\nb"), {{0}, -1, {}, {}}},
        {"UTF-8 remove", utf8, {{0}, -1, {}, {}}},
        {"UTF-8 replace", utf8, {{}, 1, u16(u"\u05D0\u05D1"), {}}},
        {"UTF-8 remove all", utf8, {{0, 1, 2}, -1, {}, {}}},
        {"stray mark moves to the top", strayMark, {{0}, -1, {}, {}}},
        {"stray mark replaced at the top", strayMark, {{0}, 1, u16(u"x"), {}}},
    };
    for (const Row& r : rows) {
        const ListLines before = ListLines::fromFileBytes(r.file);
        const EncodedText out = before.written(r.change);
        const ListLines told = before.linesAfter(r.change, out.bytes);
        const ListLines read = ListLines::fromFileBytes(out.bytes);
        // Both lists are indexed up to the size of the fresh read, so different sizes must end the
        // test before the bytes are compared.
        ASSERT_EQ(told.size(), read.size()) << r.name;
        for (qsizetype i = 0; i < read.size(); ++i)
            EXPECT_EQ(told.bytesAt(i), read.bytesAt(i)) << r.name << " line " << i;
        EXPECT_EQ(told.encoding(), read.encoding()) << r.name;
        EXPECT_EQ(told.isWrittenForm(), read.isWrittenForm()) << r.name;
        EXPECT_TRUE(told.holdsEveryLine()) << r.name;
        EXPECT_EQ(told.sourceBytes(), out.bytes) << r.name;
    }
}

// forDeckFilter looks for the tag in the stored bytes, while deckOfLine looks in the decoded text
// and serves as the reference. "[ 2]" and the unclosed "[3" check that only the exact form counts.
TEST(ListLines, DeckTagsFoundInTheBytesOfEitherEncoding)
{
    // The tag comes after characters of two bytes in UTF-8 and one in Windows-1252.
    const QStringList lines = {u16(u"\u00E9\u00E9 [2] 01 02 03"), u16(u"\u4E2D[1] (zie [0]) 04 05 06"),
                               u16(u"[7] [ 2] 07 08 09"), u16(u"\u00E9[3")};
    const ListLines utf8 = utf8Lines(lines);
    const ListLines windows = ListLines::fromFileBytes(newListBytes(lines).bytes);
    // Filters 1 to 7 stand for decks 0 to 6, hence the filter - 1, and 8 takes all lines, with or
    // without a tag.
    for (int filter = 1; filter <= 8; ++filter) {
        QStringList expected;
        for (const QString& line : lines) {
            if (filter == 8 || deckOfLine(line) == filter - 1)
                expected.append(line);
        }
        EXPECT_EQ(utf8.forDeckFilter(filter).toStringList(), expected) << "filter " << filter;
        // The Windows-1252 list has "?" where the CJK character was, so the expected lines take
        // the same way through encoder and decoder before they are compared.
        EXPECT_EQ(windows.forDeckFilter(filter).toStringList(), splitLines(decodeListBytes(newListBytes(expected).bytes)))
            << "filter " << filter;
    }
    // The one line found is the second. It has [1] near its start and [0] only in its remark, and
    // it still counts for deck 0.
    EXPECT_EQ(utf8.forDeckFilter(1).size(), 1);
    EXPECT_EQ(utf8.forDeckFilter(3).at(0), lines[0]);
}

// newListBytes gets only the lines and knows nothing of the file they came from. The UTF-8 mark
// and the bare LF are therefore gone after saving, the last line gets the line end it lacked, and
// what Windows-1252 cannot hold is lost as "?".
TEST_F(ListFileTest, WritesCrLfAfterEveryLineWithoutByteOrderMark)
{
    writeBytes(path(), QByteArray("\xEF\xBB\xBF" "05.mrt.24 (caf\xC3\xA9 \xE4\xB8\xAD) [0] 12 05 33\n14.dec.23 (...) [1] 24 09 26"));
    const QStringList read = linesOfFile(path());
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[0], u16(u"05.mrt.24 (caf\u00E9 \u4E2D) [0] 12 05 33"));

    const EncodedText written = newListBytes(read);
    EXPECT_TRUE(written.substituted);
    ASSERT_FALSE(replaceFile(path(), written.bytes, LinkMode::Follow));
    EXPECT_EQ(readBytes(path()), QByteArray("05.mrt.24 (caf\xE9 ?) [0] 12 05 33\r\n14.dec.23 (...) [1] 24 09 26\r\n"));
}

TEST_F(ListFileTest, UnrepresentableCharactersBecomeQuestionMarks)
{
    struct Row { const char* name; QString text; QByteArray bytes; bool substituted; };
    // One character gives one "?", also when it takes two UTF-16 units, and half a pair counts as
    // a character of its own. A real U+001A must keep its byte without being reported, so in that
    // row only U+0100 causes the flag.
    const Row rows[] = {
        {"plain", u16(u"abc \u00EB\u20AC"), QByteArray("abc \xEB\x80"), false},
        {"CJK", u16(u"a\u4E2Db"), QByteArray("a?b"), true},
        {"surrogate pair is one ?", u16(u"a\U0001F600b"), QByteArray("a?b"), true},
        {"lone low surrogate", QString(u'a') + QChar(0xDC00) + u'b', QByteArray("a?b"), true},
        {"lone high surrogate at the end", QString(u'a') + QChar(0xD800), QByteArray("a?"), true},
        {"real U+001A keeps its byte", QString(u'a') + QChar(0x1A) + QChar(0x0100), QByteArray("a\x1A?"), true},
        {"undefined bytes", u16(u"\u0081\u008D\u008F\u0090\u009D"), QByteArray("\x81\x8D\x8F\x90\x9D"), false},
    };
    for (const Row& r : rows) {
        const EncodedText encoded = encodeWindows1252(r.text);
        EXPECT_EQ(encoded.bytes, r.bytes) << r.name;
        EXPECT_EQ(encoded.substituted, r.substituted) << r.name;
    }
}

TEST(Windows1252, EncoderAgreesWithQtsConverter)
{
    // Every character Qt's ICU converter can write gets the same byte. Every
    // other one gets "?", where the converter writes the control byte 0x1A or,
    // for an ignorable character such as U+034F or U+200B, nothing at all.
    int dropped = 0;
    // U+0000 is left out: the converter writes nothing for it either.
    for (char32_t c = 1; c <= 0xFFFF; ++c) {
        // A surrogate alone is not a character the converter could be asked about. The table in
        // the test above covers those.
        if (QChar::isSurrogate(c))
            continue;
        const QString text{QChar(char16_t(c))};
        // A new converter for each character keeps an error from one out of hasError() for the
        // next.
        QStringEncoder icu("windows-1252", QStringEncoder::Flag::Stateless);
        const QByteArray expected = icu.encode(text);
        // One byte is not enough as proof, because the substitute 0x1A is one byte as well. Only
        // the error flag tells it from a real U+001A.
        const bool held = !icu.hasError() && expected.size() == 1;
        dropped += expected.isEmpty() ? 1 : 0;
        const EncodedText ours = encodeWindows1252(text);
        // ASSERT stops at the first difference, since a wrong mapping could otherwise report tens
        // of thousands of characters.
        ASSERT_EQ(ours.bytes, held ? expected : QByteArray("?")) << "U+" << std::hex << unsigned(c);
        ASSERT_EQ(ours.substituted, !held) << "U+" << std::hex << unsigned(c);
    }
    EXPECT_GT(dropped, 0); // why the converter itself is not used for writing
    // The expected array is built with a length, because a literal "\0" would be read as a C
    // string and give an empty array.
    EXPECT_EQ(encodeWindows1252(QString{QChar(0)}).bytes, QByteArray(1, '\0'));
}

// A missing file and an empty one both give no lines, and neither is an error. Only found() tells
// them apart, so a caller that cares must ask for it.
TEST_F(ListFileTest, EmptyAndMissingFiles)
{
    const Result<ListLines> missing = readListLines(path());
    EXPECT_FALSE(missing.found());
    EXPECT_TRUE(missing.ok());
    EXPECT_TRUE(missing->isEmpty());

    // Saving an empty list leaves a file of zero bytes; it does not remove the file.
    ASSERT_FALSE(replaceFile(path(), newListBytes({}).bytes, LinkMode::Follow));
    EXPECT_TRUE(QFileInfo::exists(path()));
    EXPECT_EQ(QFileInfo(path()).size(), 0);
    const Result<ListLines> empty = readListLines(path());
    EXPECT_TRUE(empty.found());
    EXPECT_TRUE(empty->isEmpty());

    ASSERT_FALSE(removeListFile(path()));
    EXPECT_FALSE(QFileInfo::exists(path()));
    EXPECT_FALSE(removeListFile(path())); // removing a missing file is fine
}

TEST_F(ListFileTest, DirectoryInTheWayIsAnErrorWithTheFileName)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("VelomiraLijst.txt")));
    // The file inside keeps the directory from being removed as an empty one, and reading it back
    // later shows that the content was left alone.
    writeBytes(path() + QStringLiteral("/inside"), QByteArray("keep"));

    const std::optional<FileError> written = replaceFile(path(), QByteArray("a\r\n"), LinkMode::Follow);
    ASSERT_TRUE(written);
    // The message names the file without its folder. The rest is the system's own English text, so
    // this check depends on the platform and its language.
    EXPECT_EQ(written->message(), u16(u"VelomiraLijst.txt: Is a directory"));
    const Result<ListLines> read = readListLines(path());
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error()->message(), u16(u"VelomiraLijst.txt: Is a directory"));

    EXPECT_TRUE(QFileInfo(path()).isDir());
    EXPECT_EQ(readBytes(path() + QStringLiteral("/inside")), QByteArray("keep"));
    // Files with a leading dot are only listed with QDir::Hidden, and a forgotten temporary file
    // could have such a name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("VelomiraLijst.txt")}); // no temporary file left behind
}

TEST_F(ListFileTest, MissingFolderIsAnErrorAndWritesNothing)
{
    const QString inMissing = dir.filePath(QStringLiteral("nope/VelomiraLijst.txt"));
    const std::optional<FileError> written = replaceFile(inMissing, QByteArray("a\r\n"), LinkMode::Follow);
    ASSERT_TRUE(written);
    // Only the start is compared, because the reason after the colon comes from elsewhere and is
    // not what this test is about.
    EXPECT_TRUE(written->message().startsWith(u16(u"VelomiraLijst.txt: ")));
    EXPECT_FALSE(QFileInfo::exists(inMissing));
}

// head counts its limit in UTF-16 units, whatever the stored encoding, and gives one unit less
// where the limit would fall inside a surrogate pair. Two emoji are four units, so a limit of 3
// returns just the first one, which is 2 units.
TEST(ListLines, HeadStopsAtWholeCharacters)
{
    const QString emoji = u16(u"\U0001F600"); // two UTF-16 units, four UTF-8 bytes
    struct Row { const char* name; QString line; qsizetype max; QString head; };
    const Row rows[] = {
        {"short line whole", u16(u"abc"), 5, u16(u"abc")},
        {"cut", u16(u"abcdef"), 4, u16(u"abcd")},
        {"two-byte characters", u16(u"\u00E9\u00E9\u00E9"), 2, u16(u"\u00E9\u00E9")},
        {"no half surrogate pair", emoji + emoji, 3, emoji},
        {"three-byte characters", u16(u"\u4E2D\u4E2D\u4E2Dx"), 3, u16(u"\u4E2D\u4E2D\u4E2D")},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(utf8Lines({r.line}).head(0, r.max), r.head) << r.name << " (UTF-8)";
        const QString stored = storableText(r.line);
        EXPECT_EQ(ListLines::fromFileBytes(newListBytes({r.line}).bytes).head(0, r.max), stored.left(r.max))
            << r.name << " (Windows-1252)";
    }
}
