// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/journal_csv.h"
#include "export/journal_row.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cctype>
#include <string>

namespace {

using exporting::appendCsvField;

// Turns a case's name member into a test name for both suites below. GoogleTest accepts only ASCII
// letters, digits and underscores there, so each other character becomes an underscore: "carriage
// return, quoted too" gives "carriage_return__quoted_too". Names within one suite must still
// differ after this, as GoogleTest refuses duplicates.
template <class Case>
std::string caseName(const testing::TestParamInfo<Case>& param)
{
    std::string name = param.param.name;
    // The cast matters because std::isalnum is undefined for a negative char other than EOF, which
    // a non-ASCII byte is where char is signed.
    for (char& ch : name)
        ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}
using exporting::journalRow;

// One field as given and the exact text expected in the record, with any quotes and guarding
// apostrophe included.
struct FieldCase {
    const char* name;
    QString field;
    QString written;
};

class CsvField : public testing::TestWithParam<FieldCase> {};

TEST_P(CsvField, IsQuotedAndGuardedAsSpreadsheetsNeed)
{
    // Starting from an empty record shows that the call adds the field alone, with no separator
    // before or after it.
    QString record;
    appendCsvField(record, GetParam().field);
    EXPECT_EQ(record, GetParam().written);
}

// Two rules meet in these rows. A comma, a double quote or a line break puts the field in quotes,
// while a leading =, +, -, @, tab or carriage return gets an apostrophe in front. Where both apply
// the apostrophe goes inside the quotes: =A1,B1 becomes "'=A1,B1". A sign further on, as in a=b-c,
// changes nothing, and neither does a semicolon.
INSTANTIATE_TEST_SUITE_P(
    Fields, CsvField,
    testing::Values(FieldCase{"plain", QStringLiteral("Vogels"), QStringLiteral("Vogels")},
                    FieldCase{"empty", QString(), QString()},
                    FieldCase{"comma", QStringLiteral("a,b"), QStringLiteral("\"a,b\"")},
                    FieldCase{"quotes doubled", QStringLiteral("zei \"ja\""), QStringLiteral("\"zei \"\"ja\"\"\"")},
                    FieldCase{"line feed", QStringLiteral("a\nb"), QStringLiteral("\"a\nb\"")},
                    FieldCase{"semicolon and brackets", QStringLiteral("a;(b)[0]"), QStringLiteral("a;(b)[0]")},
                    FieldCase{"non-ASCII", QStringLiteral("café €5"), QStringLiteral("café €5")},
                    FieldCase{"formula", QStringLiteral("=SUM(A1)"), QStringLiteral("'=SUM(A1)")},
                    FieldCase{"plus", QStringLiteral("+31"), QStringLiteral("'+31")},
                    FieldCase{"minus", QStringLiteral("-2"), QStringLiteral("'-2")},
                    FieldCase{"at", QStringLiteral("@cmd"), QStringLiteral("'@cmd")},
                    FieldCase{"tab", QStringLiteral("\tx"), QStringLiteral("'\tx")},
                    FieldCase{"carriage return, quoted too", QStringLiteral("\rx"), QStringLiteral("\"'\rx\"")},
                    FieldCase{"formula with a comma", QStringLiteral("=A1,B1"), QStringLiteral("\"'=A1,B1\"")},
                    FieldCase{"sign inside", QStringLiteral("a=b-c"), QStringLiteral("a=b-c")}),
    caseName<FieldCase>);

TEST(JournalCsv, HeadIsTheByteOrderMarkAndTheColumnNames)
{
    // The byte order mark is a literal of its own because a hex escape takes in every hex digit
    // that follows: joined to "datum", the last escape would swallow the d and the a.
    EXPECT_EQ(exporting::journalCsvHead(),
              QByteArray("\xEF\xBB\xBF"
                         "datum,datum zoals bewaard,kaartspel,opmerking,kaart 1,naam 1,kaart 2,naam 2,kaart 3,naam 3,"
                         "regel zoals bewaard\r\n"));
}

TEST(JournalCsv, RecordOfALine)
{
    QString out;
    // The remark names two cards, yet the record has three names, so they come from the deck and
    // the card numbers. Card 05 is written as 5, while the last column keeps the line as saved.
    // The remark and the line are quoted for their comma.
    exporting::appendJournalCsvRecord(out, journalRow(QStringLiteral("05.mrt.24 (Vogels, Boom) [0] 12 05 33")));
    EXPECT_EQ(out, QStringLiteral("2024-03-05,05.mrt.24,LeNormand kaarten,\"Vogels, Boom\",12,Vogels,5,Boom,33,"
                                  "Sleutel,\"05.mrt.24 (Vogels, Boom) [0] 12 05 33\"\r\n"));
}

// A saved line and the row expected from it. An empty string stands for a part that could not be
// read, and card number 0 for a card that is not there.
struct RowCase {
    const char* name;
    QString line;
    QString isoDate, savedDate, deck, remark;
    std::array<int, 3> cards;
    std::array<QString, 3> names;
};

class JournalRowOf : public testing::TestWithParam<RowCase> {};

TEST_P(JournalRowOf, TakesTheLineApart)
{
    const RowCase& c = GetParam();
    const exporting::JournalRow row = journalRow(c.line);
    EXPECT_EQ(row.isoDate, c.isoDate);
    EXPECT_EQ(row.savedDate, c.savedDate);
    EXPECT_EQ(row.deckName, c.deck);
    EXPECT_EQ(row.remark, c.remark);
    EXPECT_EQ(row.cards, c.cards);
    EXPECT_EQ(row.cardNames, c.names);
    // The line is kept unchanged even when nothing else could be read from it, as with "rommel".
    EXPECT_EQ(row.line, c.line);
}

// Each part fails by itself. 31.feb.24 loses only its ISO date and keeps its saved text, deck and
// cards. One bad card number, 1x, empties the deck name and all three cards, though 11 and 12 are
// readable, but leaves date and remark. The number in brackets picks the deck and so the names:
// cards 1, 2, 3 are Ruiter, Klaverblad, Schip under [0] but Consultant, Consultante, Relatie+Huw.
// under [3].
INSTANTIATE_TEST_SUITE_P(
    Lines, JournalRowOf,
    testing::Values(
        RowCase{"LeNormand",
                QStringLiteral("05.mrt.24 (Vogels,Boom,Sleutel) [0] 12 05 33"),
                QStringLiteral("2024-03-05"),
                QStringLiteral("05.mrt.24"),
                QStringLiteral("LeNormand kaarten"),
                QStringLiteral("Vogels,Boom,Sleutel"),
                {12, 5, 33},
                {QStringLiteral("Vogels"), QStringLiteral("Boom"), QStringLiteral("Sleutel")}},
        RowCase{"kept blossom number left out of the remark",
                QStringLiteral("01.jan.25 (Werk \u2039Toekomst 30\u203A) [3] 01 02 03"),
                QStringLiteral("2025-01-01"),
                QStringLiteral("01.jan.25"),
                QStringLiteral("Kipperkaarten"),
                QStringLiteral("Werk"),
                {1, 2, 3},
                {QStringLiteral("Consultant"), QStringLiteral("Consultante"), QStringLiteral("Relatie+Huw.")}},
        RowCase{"no layout: cards empty, the rest kept",
                QStringLiteral("04.apr.24 (kapot) [0] 1x 11 12"),
                QStringLiteral("2024-04-04"),
                QStringLiteral("04.apr.24"),
                {},
                QStringLiteral("kapot"),
                {0, 0, 0},
                {}},
        RowCase{"a date that is none", QStringLiteral("31.feb.24 (x) [0] 01 02 03"), {}, QStringLiteral("31.feb.24"),
                QStringLiteral("LeNormand kaarten"), QStringLiteral("x"), {1, 2, 3},
                {QStringLiteral("Ruiter"), QStringLiteral("Klaverblad"), QStringLiteral("Schip")}},
        RowCase{"a line too short", QStringLiteral("rommel"), {}, {}, {}, {}, {0, 0, 0}, {}}),
    caseName<RowCase>);

TEST(JournalRow, IsoDatesOfSavedDates)
{
    // An empty second value means the date is refused. The month is matched in either case but
    // only by its Dutch abbreviation, so "mar" fails. The day needs two digits, a trailing space
    // is too much, and 29 February passes in 2024 but not in 2023.
    const std::pair<const char*, const char*> cases[] = {
        {"05.mrt.24", "2024-03-05"}, {"05.MRT.24", "2024-03-05"}, {"29.feb.24", "2024-02-29"}, {"29.feb.23", ""},   {"01.dec.68", "2068-12-01"},
        {"01.dec.69", "2069-12-01"} /* every yy is 20yy, as everywhere in the program */, {"00.jan.24", ""},           {"05.mar.24", ""},   {"5.mrt.24", ""},
        {"05-mrt-24", ""},           {"05.mrt.2x", ""},           {"05.mrt.24 ", ""},
    };
    for (const auto& [saved, iso] : cases)
        EXPECT_EQ(exporting::isoDateOfSaved(QString::fromLatin1(saved)), QString::fromLatin1(iso)) << saved;
}

} // namespace

namespace {

// Lines whose records have every kind of field: quotes, commas, a formula,
// non-ASCII letters, a pair and a lone surrogate, a kept number, no code.
QStringList trickyLines()
{
    return {
        QStringLiteral("05.mrt.24 (Vogels,Boom,Sleutel) [0] 12 05 33"),
        QStringLiteral("06.apr.24 (zei \"ja\"; (niet) [0] echt) [2] 01 02 03"),
        QStringLiteral("07.mei.24 (=SUM(A1)+1) [1] 36 35 34"),
        QStringLiteral("08.jun.24 (-2 of @cmd) [6] 10 20 30"),
        QStringLiteral("09.jul.24 (café €5 \u00E9\u00E8 \U0001F52E) [4] 04 05 06"),
        QStringLiteral("10.aug.24 (Werk \u2039Toekomst 30\u203A) [3] 07 08 09"),
        QStringLiteral("11.sep.24 (\ttab, \r en \n) [5] 11 12 13"),
        QStringLiteral("31.feb.24 (geen datum) [0] 01 02 03"),
        QStringLiteral("04.apr.24 (kapot) [0] 1x 11 12"),
        QStringLiteral("=1+1.jan.24 (formule vooraan) [0] 01 02 03"),
        QStringLiteral("rommel"),
        QStringLiteral("\"a\",b"),
        QString(),
        QStringLiteral("12.okt.24 (eenzaam ") + QChar(0xD83D) + QStringLiteral(" half) [0] 14 15 16"),
        QStringLiteral("13.nov.24 (...) [9] 01 02 03"),
    };
}

// The expected file, built the plain way: all records as one QString, converted once at the end.
// The head is already bytes and goes in front unconverted.
QByteArray rowByRow(const QStringList& lines)
{
    QString out;
    for (const QString& line : lines)
        exporting::appendJournalCsvRecord(out, journalRow(line));
    return exporting::journalCsvHead() + out.toUtf8();
}

} // namespace

TEST(JournalCsv, RecordsMadeAsUtf8AreTheRowByRowRecords)
{
    const QStringList lines = trickyLines();
    // One object serves all lines, so anything left over from one record would show up in the
    // next.
    const exporting::JournalCsvRecords records;
    for (const QString& line : lines) {
        QByteArray fast = "x"; // appends after what is there
        records.append(fast, line);
        QString slow = QStringLiteral("x");
        exporting::appendJournalCsvRecord(slow, journalRow(line));
        EXPECT_EQ(fast, slow.toUtf8()) << line.toStdString();
    }
}

TEST(JournalCsv, FileIsTheRowByRowRecordsAcrossChunks)
{
    QStringList lines;
    // Whole sets of 15 lines are added until the limit is reached, which gives 667 sets or 10005
    // lines.
    while (lines.size() < 10000) // more than two of the export's chunks, and a grown buffer
        lines += trickyLines();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lijst.csv"));
    qsizetype asked = 0;
    const auto outcome = exporting::writeJournalCsv(
        path, lines.size(), [&](qsizetype r) { return lines.at(r); },
        [&](qsizetype done, qsizetype count) {
            EXPECT_EQ(count, lines.size());
            // Only the last report is kept, so the check after the export demands that it ended on
            // the full number of lines.
            asked = done;
            return true;
        });
    // Stops here with the export's own message, since comparing a file that was not written would
    // say nothing useful.
    ASSERT_TRUE(outcome.written()) << outcome.message.toStdString();
    EXPECT_EQ(asked, lines.size());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), rowByRow(lines));
}
