// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/journal_csv.h"
#include "export/journal_row.h"

#include <gtest/gtest.h>

#include <QString>

#include <cctype>
#include <string>

namespace {

using exporting::appendCsvField;

template <class Case>
std::string caseName(const testing::TestParamInfo<Case>& param)
{
    std::string name = param.param.name;
    for (char& ch : name)
        ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}
using exporting::journalRow;

struct FieldCase {
    const char* name;
    QString field;
    QString written;
};

class CsvField : public testing::TestWithParam<FieldCase> {};

TEST_P(CsvField, IsQuotedAndGuardedAsSpreadsheetsNeed)
{
    QString record;
    appendCsvField(record, GetParam().field);
    EXPECT_EQ(record, GetParam().written);
}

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
    EXPECT_EQ(exporting::journalCsvHead(),
              QByteArray("\xEF\xBB\xBF"
                         "datum,datum zoals bewaard,kaartspel,opmerking,kaart 1,naam 1,kaart 2,naam 2,kaart 3,naam 3,"
                         "regel zoals bewaard\r\n"));
}

TEST(JournalCsv, RecordOfALine)
{
    QString out;
    exporting::appendJournalCsvRecord(out, journalRow(QStringLiteral("05.mrt.24 (Vogels, Boom) [0] 12 05 33")));
    EXPECT_EQ(out, QStringLiteral("2024-03-05,05.mrt.24,LeNormand kaarten,\"Vogels, Boom\",12,Vogels,5,Boom,33,"
                                  "Sleutel,\"05.mrt.24 (Vogels, Boom) [0] 12 05 33\"\r\n"));
}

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
    EXPECT_EQ(row.line, c.line);
}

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
    const std::pair<const char*, const char*> cases[] = {
        {"05.mrt.24", "2024-03-05"}, {"29.feb.24", "2024-02-29"}, {"29.feb.23", ""},   {"01.dec.68", "2068-12-01"},
        {"01.dec.69", "1969-12-01"}, {"00.jan.24", ""},           {"05.mar.24", ""},   {"5.mrt.24", ""},
        {"05-mrt-24", ""},           {"05.mrt.2x", ""},           {"05.mrt.24 ", ""},
    };
    for (const auto& [saved, iso] : cases)
        EXPECT_EQ(exporting::isoDateOfSaved(QString::fromLatin1(saved)), QString::fromLatin1(iso)) << saved;
}

} // namespace
