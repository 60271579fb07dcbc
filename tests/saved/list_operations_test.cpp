// SPDX-License-Identifier: GPL-3.0-or-later
#include "saved/list_operations.h"

#include "saved/list_file.h"
#include "saved/list_lines.h"

#include "tests/saved/test_support.h"

#include <gtest/gtest.h>

using namespace saved;

namespace {

// Two decks, a line of deck 1 whose remark holds "[0]", a line without a tag,
// and the same line saved twice.
const QStringList File = {
    u16(u"01.jan.24 (een) [0] 01 02 03"),     // 0
    u16(u"02.jan.24 (twee) [1] 04 05 06"),    // 1
    u16(u"03.jan.24 (dubbel) [0] 07 08 09"),  // 2
    u16(u"04.jan.24 (zie [0]) [1] 10 11 12"), // 3
    u16(u"05.jan.24 (los) 13 14 15"),         // 4
    u16(u"03.jan.24 (dubbel) [0] 07 08 09"),  // 5, equal to 2
    u16(u"06.jan.24 (drie) [1] 16 17 18"),    // 6
};

// The lines a delete plan leaves.
QStringList linesLeft(const DeletePlan& plan)
{
    // The plan itself removes nothing: plan.lines is the full list and plan.rows holds positions
    // in it. Testing positions against the untouched list means no index shifts while lines drop
    // out, so rows {2, 5} leave 0, 1, 3, 4 and 6 in their old order.
    QStringList out;
    for (qsizetype row = 0; row < plan.lines.size(); ++row) {
        if (!plan.rows.contains(row))
            out.append(plan.lines.at(row));
    }
    return out;
}

// Builds an expected list from positions in File, in the order given, so it can also describe a
// reordered list. Indexes 2 and 5 give equal text, so a comparison of the resulting lines cannot
// tell which of the two copies was meant.
QStringList rows(std::initializer_list<int> indexes)
{
    QStringList out;
    for (int i : indexes)
        out.append(File[i]);
    return out;
}

// The filter number is one higher than the tag it selects: 1 gives the lines of [0], 2 those of
// [1]. Filter 8 gives the whole list.
QStringList linesForDeckFilter(const QStringList& lines, int filter)
{
    return utf8Lines(lines).forDeckFilter(filter).toStringList();
}

} // namespace

// Row 3 is expected under filter 1 and not under filter 2, because the [0] in its remark comes
// before its own [1]. Row 4 has no tag and turns up under filter 8 alone, which is why the deck
// counts 4 and 2 add up to 6 while the total is 7.
TEST(DeckFilter, GroupsCaptionsAndAllLines)
{
    struct Row { int filter; QStringList lines; const char16_t* caption; };
    const Row table[] = {
        {1, rows({0, 2, 3, 5}), u"Aantal Lenormand: 4"},
        {2, rows({1, 6}), u"Aantal Mystieke LN: 2"},
        {3, {}, u"Aantal Tarot v ISIS: 0"},
        {4, {}, u"Aantal Kipper Kaart: 0"},
        {5, {}, u"Aantal Zigeuner: 0"},
        {6, {}, u"Aantal Gypsy: 0"},
        {7, {}, u"Aantal Cartomancien: 0"},
        {8, File, u"Totaal Aantal Vragen: 7"},
    };
    for (const Row& r : table) {
        // The caption below is built from the size of this result, not from a count in the table,
        // so a wrong filter result also shows up as a wrong caption.
        const QStringList shown = linesForDeckFilter(File, r.filter);
        EXPECT_EQ(shown, r.lines) << "filter " << r.filter;
        EXPECT_EQ(deckFilterCaption(r.filter, shown.size()), u16(r.caption));
    }
    // These captions differ from the one for filter 8 in their capitals, and the comparison is
    // exact, so the texts cannot be merged into one.
    EXPECT_EQ(wholeListCaption(7), u16(u"Totaal aantal vragen: 7"));
    EXPECT_EQ(changedListCaption(0), u16(u"Aantal vragen: 0"));
    EXPECT_EQ(searchCountCaption(0), u16(u"<< No Matches >>"));
    EXPECT_EQ(searchCountCaption(2), u16(u"Aantal Matches: 2"));
    EXPECT_EQ(searchTermCaption(u"[3]"), u16(u"Zoekop: [3]"));
    // Each line ends in CR LF, the last one included. For an empty list no line end is left over;
    // QString compares null and empty as equal, so either passes.
    EXPECT_EQ(clipboardText({u16(u"a"), u16(u"b")}), u16(u"a\r\nb\r\n"));
    EXPECT_EQ(clipboardText({}), QString());
}

// The file as the program reads it: Windows-1252 bytes, so a view built from
// strings (UTF-8 inside) is compared with it as text.
ListLines fileLines(const QStringList& lines)
{
    // toLatin1 is enough for the plain ASCII lines passed in here. It would lose characters such
    // as the euro sign, which Windows-1252 has and Latin-1 lacks; tests with such characters go
    // through newListBytes instead.
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLatin1() + "\r\n";
    return ListLines::fromFileBytes(bytes);
}

// The selected rows and the current row are positions in the lines of this view, not in the file.
// A current row of -1 stands for no current line, as in an empty view.
HistoryView viewOf(const QStringList& lines, QList<qsizetype> selected, qsizetype current, bool all)
{
    return HistoryView{utf8Lines(lines), std::move(selected), current, all};
}

TEST(DeleteSelection, WhatIsDeletedFromEachView)
{
    struct Row {
        const char* name;
        HistoryView view;
        QList<qsizetype> rows; // of the whole list
        QStringList remaining;
    };
    // Positions in this view map to File as 0 to 0, 1 to 2, 2 to 3 and 3 to 5. Current row 2
    // therefore means File row 3 in the first case below, and current row 1 means the text shared
    // by File rows 2 and 5.
    const QStringList deck0 = linesForDeckFilter(File, 1); // rows 0, 2, 3, 5 of File
    const Row table[] = {
        // A deck view: only the current line, whatever else is selected there.
        {"deck view, current only", viewOf(deck0, {0, 1, 2}, 2, false), {3}, rows({0, 1, 2, 4, 5, 6})},
        // The earlier copy of a duplicate from a deck view: the later copy goes.
        {"deck view, duplicate", viewOf(deck0, {1}, 1, false), {5}, rows({0, 1, 2, 3, 4, 6})},
        // "<< Alles >>" right after opening: nothing selected, the last line is current.
        {"all, nothing selected", viewOf(File, {}, 6, true), {6}, rows({0, 1, 2, 3, 4, 5})},
        // A line taken out of the selection with Ctrl+click but still current is deleted too.
        {"all, current not selected", viewOf(File, {0, 1}, 4, true), {0, 1, 4}, rows({2, 3, 5, 6})},
        // Both copies, when the earlier one is selected and current in "<< Alles >>".
        {"all, duplicate", viewOf(File, {2}, 2, true), {2, 5}, rows({0, 1, 3, 4, 6})},
    };
    for (const Row& r : table) {
        // The view holds UTF-8 while the second file holds Windows-1252, so the plan must come out
        // the same whether or not the two encodings agree.
        for (const ListLines& file : {utf8Lines(File), fileLines(File)}) {
            const DeletePlan plan = planDeleteSelection(r.view, file);
            EXPECT_FALSE(plan.listWasEmpty) << r.name;
            EXPECT_EQ(plan.lines.toStringList(), File) << r.name;
            // The list comparison is sensitive to order and repeats: rows must come out ascending,
            // with a line that is both selected and current listed once.
            EXPECT_EQ(plan.rows, r.rows) << r.name;
            EXPECT_TRUE(plan.needsConfirmation()) << r.name;
            EXPECT_EQ(linesLeft(plan), r.remaining) << r.name;
        }
    }
}

TEST(DeleteSelection, NothingFoundOrNothingShown)
{
    // The file has seven lines here, so listWasEmpty follows from the empty view and not from the
    // file.
    const DeletePlan empty = planDeleteSelection(viewOf({}, {}, -1, true), fileLines(File));
    EXPECT_TRUE(empty.listWasEmpty);
    EXPECT_FALSE(empty.needsConfirmation());

    // From a deck view the current line is looked for in the file as it is now.
    const QStringList changed = rows({0, 1});
    const DeletePlan deckView = planDeleteSelection(viewOf(rows({2, 5}), {0}, 0, false), fileLines(changed));
    // The 0 is expected although row 0 of the file holds another text, so it must not be read as a
    // match on the first row. EditPlan differs: its row is -1 when the line is not found.
    EXPECT_EQ(deckView.locatedLine, 0);
    EXPECT_EQ(deckView.lines.toStringList(), changed);
    EXPECT_FALSE(deckView.needsConfirmation());
}

TEST(EditRemark, LocatesTheLaterCopyAndOpensAllLines)
{
    const QStringList deck0 = linesForDeckFilter(File, 1);
    struct Row { const char* name; HistoryView view; qsizetype row; };
    // The current row decides which line is edited; the last case has no selection at all. Its
    // view row 2 is File row 3. Unlike a delete from all lines, which takes both copies, an edit
    // settles on the later one, row 5.
    const Row table[] = {
        {"earlier copy from all lines", viewOf(File, {2}, 2, true), 5},
        {"earlier copy from a deck view", viewOf(deck0, {1}, 1, false), 5},
        {"plain line from a deck view", viewOf(deck0, {}, 2, false), 3},
    };
    for (const Row& r : table) {
        const EditPlan plan = planEditRemark(r.view, fileLines(File), true);
        EXPECT_EQ(plan.lines.toStringList(), File) << r.name;
        EXPECT_EQ(plan.row, r.row) << r.name;
        EXPECT_TRUE(plan.canEdit()) << r.name;
        // The first 11 characters are the date, a blank and the opening bracket; the last 14 run
        // from the closing bracket through the tag and three numbers. Row 3 thus becomes
        // "04.jan.24 (nieuw) [1] 10 11 12", and the [0] inside its old remark goes with that
        // remark.
        EXPECT_EQ(editedLine(plan, u16(u"nieuw")), File[r.row].first(11) + u16(u"nieuw") + File[r.row].last(14))
            << r.name;
    }
    // An emptied remark is written as three dots, so the brackets never end up with nothing
    // between them.
    const EditPlan plan = planEditRemark(viewOf(File, {}, 0, true), fileLines(File), true);
    EXPECT_EQ(editedLine(plan, QString()), u16(u"01.jan.24 (...) [0] 01 02 03"));
}

TEST(EditRemark, StopsWithoutALineToEdit)
{
    EXPECT_TRUE(planEditRemark(viewOf({}, {}, -1, true), fileLines(File), true).listWasEmpty);

    // With false as the last argument the empty ListLines is not taken for the new contents of the
    // list.
    const EditPlan missingFile = planEditRemark(viewOf(rows({0}), {}, 0, true), ListLines(), false);
    EXPECT_EQ(missingFile.lines.toStringList(), rows({0})); // the window keeps its lines
    EXPECT_FALSE(missingFile.canEdit());

    const EditPlan notFound = planEditRemark(viewOf({u16(u"weg [0] 01 02 03")}, {}, 0, true), fileLines(File), true);
    EXPECT_EQ(notFound.lines.toStringList(), File);
    EXPECT_EQ(notFound.row, -1);

    // This line is found, but it has no date or bracketed remark. A valid row is therefore not
    // enough to edit: canEdit also depends on whether the remark could be read.
    const QStringList shortFile = {u16(u"kort [0] 01 02 03")};
    const EditPlan tooShort = planEditRemark(viewOf(shortFile, {}, 0, true), fileLines(shortFile), true);
    EXPECT_EQ(tooShort.row, 0);
    EXPECT_EQ(tooShort.remark.error(), RemarkError::TooShort);
    EXPECT_FALSE(tooShort.canEdit());
}

TEST(NearestEqualRow, KeepsTheLineTheUserWasOn)
{
    const ListLines before = fileLines(File);
    struct Row { const char* name; QStringList after; qsizetype row; qsizetype expected; };
    // The text at the given row of the old list is looked up in the new one, and the match closest
    // to the old position wins. In the fourth case the text of row 5 stands at 0 and 6; 6 is one
    // step away and 0 is five, so 6 is expected.
    const Row table[] = {
        {"unchanged", File, 3, 3},
        {"a line added above", QStringList{u16(u"nieuw")} + File, 3, 4},
        {"the line itself gone", rows({0, 1, 2, 4, 5, 6}), 3, -1},
        {"of two equal lines, the nearer", rows({2, 0, 1, 3, 4, 6, 5}), 5, 6},
        {"no row", File, -1, -1},
    };
    for (const Row& r : table) {
        EXPECT_EQ(nearestEqualRow(fileLines(r.after), before, r.row), r.expected) << r.name;
        EXPECT_EQ(nearestEqualRow(utf8Lines(r.after), before, r.row), r.expected) << r.name << " as text";
    }
}

TEST(Search, CaseSensitiveInEitherEncoding)
{
    const QStringList lines = {u16(u"01.jan.24 (Ruiter \u20AC) [0] 01 02 03"), u16(u"02.jan.24 (zie [3]) [1] 04 05 06"),
                               u16(u"03.jan.24 (x) [3] 07 08 09")};
    const ListLines windows = ListLines::fromFileBytes(newListBytes(lines).bytes);
    const ListLines utf8 = utf8Lines(lines);
    // Without this check both halves of the test could run on the same encoding and still pass.
    // The euro sign is one byte in Windows-1252 and three in UTF-8, so the encodings really differ
    // for this list.
    ASSERT_EQ(windows.encoding(), ListEncoding::Windows1252);
    struct Row { const char16_t* text; QList<int> found; };
    // Search looks at the whole line, so "[3]" finds it in a remark as well as in a tag. The last
    // term is a letter Windows-1252 cannot hold; it must find nothing rather than match some
    // substitute character.
    const Row table[] = {{u"[3]", {1, 2}},   {u"ruiter", {}},  {u"Ruiter", {0}}, {u".jan.24 (", {0, 1, 2}},
                         {u"08 09", {2}},    {u"\u20AC", {0}}, {u"\u0416", {}}};
    for (const Row& r : table) {
        QStringList expected;
        for (int i : r.found)
            expected.append(lines[i]);
        EXPECT_EQ(windows.matching(r.text).toStringList(), expected) << QString::fromUtf16(r.text).toStdString();
        EXPECT_EQ(utf8.matching(r.text).toStringList(), expected) << QString::fromUtf16(r.text).toStdString();
    }
    // A broken UTF-8 sequence is searched as the replacement character it shows as.
    const ListLines broken = ListLines::fromFileBytes(QByteArray("\xEF\xBB\xBF" "a\xE4" "b\r\nab\r\n"));
    // The first three bytes are the UTF-8 byte order mark. E4 opens a three-byte sequence that b
    // cannot continue, so it becomes one replacement character and b survives. The literal is
    // split because a and b would otherwise be read as further hex digits.
    EXPECT_EQ(broken.matching(u"\uFFFDb").toStringList(), QStringList{u16(u"a\uFFFDb")});
    EXPECT_EQ(broken.matching(u"ab").toStringList(), QStringList{u16(u"ab")});
}

// "Bewerk Opm." shows the reader's part of the remark and keeps the blossom
// number the line ends in; a marker that does not parse is the reader's text.
TEST(EditRemark, KeepsTheBlossomNumberTheLineKept)
{
    struct Row {
        const char* name;
        const char16_t* line;
        const char16_t* shown;  // the dialog's text
        const char16_t* answer;
        const char16_t* edited;
    };
    const Row table[] = {
        {"no marker", u"01.jan.24 (vraag) [0] 01 02 03", u"vraag", u"nieuw", u"01.jan.24 (nieuw) [0] 01 02 03"},
        {"marker kept", u"01.jan.24 (vraag \u2039Toekomst 30\u203A) [0] 01 02 03", u"vraag", u"nieuw",
         u"01.jan.24 (nieuw \u2039Toekomst 30\u203A) [0] 01 02 03"},
        {"own number kept", u"01.jan.24 (vraag \u2039Getal 7\u203A) [3] 05 12 30", u"vraag", u"nieuw",
         u"01.jan.24 (nieuw \u2039Getal 7\u203A) [3] 05 12 30"},
        {"emptied, the marker stays", u"01.jan.24 (vraag \u2039Jaarkaart 8\u203A) [0] 01 02 03", u"vraag", u"",
         u"01.jan.24 (... \u2039Jaarkaart 8\u203A) [0] 01 02 03"},
        {"a line break becomes a blank before the marker", u"01.jan.24 (v \u2039Getal 7\u203A) [0] 01 02 03", u"v",
         u"a\nb", u"01.jan.24 (a b \u2039Getal 7\u203A) [0] 01 02 03"},
        {"a marker typed into an unmarked line is closed", u"01.jan.24 (vraag) [0] 01 02 03", u"vraag",
         u"zie \u2039Getal 5\u203A", u"01.jan.24 (zie \u2039Getal 5\u203A \u2039Geen\u203A) [0] 01 02 03"},
        {"a marker typed into a marked line stays the reader's", u"01.jan.24 (vraag \u2039Maandkrt 11\u203A) [0] 01 02 03",
         u"vraag", u"zie \u2039Getal 5\u203A", u"01.jan.24 (zie \u2039Getal 5\u203A \u2039Maandkrt 11\u203A) [0] 01 02 03"},
        {"Geen goes once the text no longer needs it", u"01.jan.24 (a \u2039Getal 5\u203A \u2039Geen\u203A) [0] 01 02 03",
         u"a \u2039Getal 5\u203A", u"a", u"01.jan.24 (a) [0] 01 02 03"},
        {"a marker that does not parse is remark text", u"01.jan.24 (vraag \u2039Toekomst 0\u203A) [0] 01 02 03",
         u"vraag \u2039Toekomst 0\u203A", u"nieuw", u"01.jan.24 (nieuw) [0] 01 02 03"},
        {"a long edit keeps every character", u"01.jan.24 (v \u2039Velomira 26\u203A) [0] 01 02 03", u"v",
         u"0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789",
         u"01.jan.24 (0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789"
         u" \u2039Velomira 26\u203A) [0] 01 02 03"},
    };
    for (const Row& r : table) {
        SCOPED_TRACE(r.name);
        // The line under test is second, behind one with another deck and other cards, so an edit
        // that picked the wrong row would fail the text, card and deck checks.
        const QStringList lines{u16(u"00.jan.24 (ander) [1] 04 05 06"), u16(r.line)};
        // The list in Windows-1252 and in UTF-8.
        for (const ListLines& file : {ListLines::fromFileBytes(newListBytes(lines).bytes), utf8Lines(lines)}) {
            const EditPlan plan = planEditRemark(viewOf(lines, {}, 1, true), file, true);
            // This has to stop the test, since the next line dereferences the remark, which holds
            // an error when the line cannot be edited.
            ASSERT_TRUE(plan.canEdit());
            EXPECT_EQ(*plan.remark, u16(r.shown));
            const QString edited = editedLine(plan, u16(r.answer));
            EXPECT_EQ(edited, u16(r.edited));
            // The card code and the deck stay where every reader looks for them.
            EXPECT_EQ(parseCardCode(edited).value(), parseCardCode(u16(r.line)).value());
            EXPECT_EQ(deckOfLine(edited), deckOfLine(u16(r.line)));
        }
    }
}
