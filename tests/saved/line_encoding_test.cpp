// SPDX-License-Identifier: GPL-3.0-or-later
// A Windows-1252 list with lines a UTF-8 editor added: each line is read in
// the encoding it came in, and written back in it unless it is changed.
#include "saved/list_lines.h"
#include "saved/reading_rules.h"
#include "saved/text_codec.h"

#include <QStringDecoder>

#include "tests/saved/test_support.h"

#include <gtest/gtest.h>

using namespace saved;

namespace {

QByteArray crlf(const QList<QByteArray>& lines)
{
    QByteArray out;
    for (const QByteArray& line : lines)
        out += line + "\r\n";
    return out;
}

const QByteArray Utf8A = "05.mrt.24 (\xC3\x81gnes) [0] 12 05 33";                  // "Ágnes"
const QByteArray Utf8L = "05.mrt.24 (\xC5\x81\xC3\xB3" "d\xC5\xBA) [2] 01 02 03";    // "Łódź"
const QByteArray Utf8Euro = "06.mrt.24 (caf\xC3\xA9 \xE2\x82\xAC 3) [3] 04 05 06";   // "café € 3"
const QByteArray Utf8Emoji = "07.mrt.24 (Zo\xC3\xAB \xF0\x9F\x98\x80) [6] 07 08 09"; // "Zoë 😀"

} // namespace

TEST(LineEncoding, EachLineIsReadInTheEncodingItCameIn)
{
    struct Row { const char* name; QByteArray bytes; QString text; };
    const Row rows[] = {
        {"ASCII", "abc [1]", u16(u"abc [1]")},
        {"Windows-1252 letter", "caf\xE9 [1]", u16(u"caf\u00E9 [1]")},
        {"Windows-1252 sign and letters", "\x80 5 caf\xE9", u16(u"\u20AC 5 caf\u00E9")},
        {"UTF-8 \u00C1", Utf8A, u16(u"05.mrt.24 (\u00C1gnes) [0] 12 05 33")},
        {"UTF-8 \u0142", Utf8L, u16(u"05.mrt.24 (\u0141\u00F3d\u017A) [2] 01 02 03")},
        {"UTF-8 euro sign beside a letter", Utf8Euro, u16(u"06.mrt.24 (caf\u00E9 \u20AC 3) [3] 04 05 06")},
        {"UTF-8 emoji beside a letter", Utf8Emoji, u16(u"07.mrt.24 (Zo\u00EB \U0001F600) [6] 07 08 09")},
        {"UTF-8 letter of three bytes", "\xE4\xB8\xAD [4]", u16(u"\u4E2D [4]")},
        {"UTF-8 mark inside the line", "a\xEF\xBB\xBF\xC3\xA9", u16(u"a\uFEFF\u00E9")},
        // No letter: read as before, as "\u00C2" followed by a sign may be Windows-1252 text.
        {"UTF-8 euro sign alone", "\xE2\x82\xAC 5", u16(u"\u00E2\u201A\u00AC 5")},
        {"UTF-8 emoji alone", "\xF0\x9F\x98\x80", u16(u"\u00F0\u0178\u02DC\u20AC")},
        {"UTF-8 control", "\xC2\x80", u16(u"\u00C2\u20AC")},
        // Not UTF-8, though a letter is there.
        {"overlong form", "\xC3\xA9\xC0\xA9", u16(u"\u00C3\u00A9\u00C0\u00A9")},
        {"surrogate", "\xC3\xA9\xED\xA0\x80", u16(u"\u00C3\u00A9\u00ED\u00A0\u20AC")},
        {"past U+10FFFF", "\xC3\xA9\xF4\x90\x80\x80", u16(u"\u00C3\u00A9\u00F4\u0090\u20AC\u20AC")},
        {"cut-off character", "\xC3\xA9\xC3", u16(u"\u00C3\u00A9\u00C3")},
        {"stray continuation byte", "\xC3\xA9\xA9", u16(u"\u00C3\u00A9\u00A9")},
    };
    for (const Row& r : rows) {
        const QByteArray file = crlf({"plain [0]", r.bytes});
        const ListLines lines = ListLines::fromFileBytes(file);
        ASSERT_EQ(lines.size(), 2) << r.name;
        EXPECT_EQ(lines.at(1), r.text) << r.name;
        EXPECT_EQ(lines.toStringList().at(1), r.text) << r.name;
        const bool halfPair = r.text.size() > 5 && r.text[4].isHighSurrogate();
        EXPECT_EQ(lines.head(1, 5), r.text.left(halfPair ? 4 : 5)) << r.name;
        EXPECT_EQ(splitLines(decodeListBytes(file)).at(1), r.text) << r.name;
        EXPECT_EQ(deckOfLine(lines.bytesAt(1)), deckOfLine(r.text)) << r.name;
        EXPECT_EQ(lines.written().bytes, file) << r.name;
        // A UTF-8 list reads the line as UTF-8 whatever it holds.
        EXPECT_EQ(ListLines::fromFileBytes("\xEF\xBB\xBF" + file).at(1), decodeAs(ListEncoding::Utf8, r.bytes)) << r.name;
    }
}

TEST(LineEncoding, UntouchedLinesKeepEveryByteValue)
{
    // Every byte value but those of a line end, alone and before UTF-8 lines,
    // beside the UTF-8 lines of the list; one UTF-8 line is edited, another
    // line removed, a line added: every other line keeps its bytes.
    for (int b = 0; b <= 0xFF; ++b) {
        if (b == '\n' || b == '\r')
            continue;
        const QByteArray one(1, char(b));
        const QList<QByteArray> before{one, Utf8A, one + Utf8L, Utf8Euro, Utf8Emoji, one + Utf8Emoji, "gone [0]"};
        const ListLines lines = ListLines::fromFileBytes(crlf(before));
        ASSERT_EQ(lines.size(), before.size()) << b;
        // A lone byte is never UTF-8 of more than one byte.
        EXPECT_EQ(lines.at(0).size(), 1) << b;

        const QString edited = *replaceRemark(lines.at(1), u16(u"Agnes"));
        const ListChange change{{6}, 1, edited, {u16(u"08.mrt.24 (caf\u00E9) [0] 01 01 01")}};
        const EncodedText written = lines.written(change);
        EXPECT_FALSE(written.substituted) << b;
        const QList<QByteArray> after{one, "05.mrt.24 (Agnes) [0] 12 05 33", one + Utf8L, Utf8Euro, Utf8Emoji,
                                      one + Utf8Emoji, "08.mrt.24 (caf\xE9) [0] 01 01 01"};
        EXPECT_EQ(written.bytes, crlf(after)) << b;
        const ListLines again = lines.linesAfter(change, written.bytes);
        for (qsizetype row = 0; row < again.size(); ++row) {
            EXPECT_EQ(again.bytesAt(row), after[row]) << b << " row " << row;
            if (row != 1 && row != 6) {
                EXPECT_EQ(again.at(row), lines.at(row)) << b << " row " << row;
            }
        }
    }
}

TEST(LineEncoding, AnEditedUtf8LineIsWrittenAsBefore)
{
    // Windows-1252 where it can hold the text, "?" for what it cannot; a text
    // whose Windows-1252 bytes would read as UTF-8 goes in UTF-8 instead.
    struct Row { const char* name; QByteArray line; QString remark; QByteArray written; bool substituted; };
    const Row rows[] = {
        {"letters Windows-1252 holds", Utf8A, u16(u"\u00C1gnes \u20AC"), "05.mrt.24 (\xC1gnes \x80) [0] 12 05 33", false},
        {"a letter it does not hold", Utf8L, u16(u"\u0141\u00F3d\u017A"), "05.mrt.24 (?\xF3" "d?) [2] 01 02 03", true},
        {"an emoji", Utf8Emoji, u16(u"Zo\u00EB \U0001F600!"), "07.mrt.24 (Zo\xEB ?!) [6] 07 08 09", true},
        {"a text that looks like UTF-8", Utf8A, u16(u"\u00C3\u00A9"), "05.mrt.24 (\xC3\x83\xC2\xA9) [0] 12 05 33", false},
    };
    for (const Row& r : rows) {
        const ListLines lines = ListLines::fromFileBytes(crlf({"a [0]", r.line, "\xE9 [1]"}));
        const QString edited = *replaceRemark(lines.at(1), r.remark);
        const EncodedText written = lines.written(ListChange{{}, 1, edited, {}});
        EXPECT_EQ(written.bytes, crlf({"a [0]", r.written, "\xE9 [1]"})) << r.name;
        EXPECT_EQ(written.substituted, r.substituted) << r.name;
        const ListLines again = ListLines::fromFileBytes(written.bytes);
        EXPECT_EQ(again.at(1), r.substituted ? storableText(edited) : edited) << r.name;
    }
}

TEST(LineEncoding, SearchFindsTextInLinesOfEitherEncoding)
{
    const ListLines lines = ListLines::fromFileBytes(crlf({"caf\xE9 [0]", "caf\xC3\xA9 [1]", Utf8L, Utf8Emoji, "\xE2\x82\xAC 5"}));
    struct Row { const char16_t* text; QList<qsizetype> rows; };
    const Row rows[] = {
        {u"caf", {0, 1}},
        {u"caf\u00E9", {0, 1}},
        {u"\u0141\u00F3", {2}},
        {u"\U0001F600", {3}},
        {u"\u20AC", {}},                // the lone UTF-8 euro sign reads as Windows-1252
        {u"\u00E2\u201A\u00AC 5", {4}}, // as it shows
        {u"\u00C3", {}},                // the UTF-8 line shows no "\u00C3"
    };
    for (const Row& r : rows) {
        QStringList expected;
        for (qsizetype row : r.rows)
            expected.append(lines.at(row));
        EXPECT_EQ(lines.matching(r.text).toStringList(), expected) << QString::fromUtf16(r.text).toStdString();
    }
}

TEST(LineEncoding, Utf8IsToldAsQtsDecoderTellsIt)
{
    // Every sequence of up to four bytes after a letter: a line is read as
    // UTF-8 exactly when Qt's decoder finds it valid.
    const QByteArray seconds[] = {"\x41", "\x7F", "\x80", "\x8F", "\x90", "\x9F", "\xA0", "\xBF", "\xC0", "\xFF"};
    const QByteArray rests[] = {"", "\x80", "\x80\x80", "\xBF\xBF", "\x41", "\x80\x41"};
    for (int lead = 0x80; lead <= 0xFF; ++lead) {
        for (const QByteArray& second : seconds) {
            for (const QByteArray& rest : rests) {
                const QByteArray line = "\xC3\xA9" + QByteArray(1, char(lead)) + second + rest;
                QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
                const QString text = utf8.decode(line);
                const bool valid = !utf8.hasError() && !text.contains(QChar::ReplacementCharacter);
                EXPECT_EQ(readsAsUtf8(line), valid) << line.toHex().toStdString();
            }
        }
    }
}
