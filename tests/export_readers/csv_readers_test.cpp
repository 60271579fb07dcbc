// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's CSV read back by Python's csv module and by LibreOffice Calc.
#include "readers.h"

#include "export/journal_csv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

namespace {

// Remarks a spreadsheet reads wrong unless every rule of the format holds.
const QStringList Lines = {
    QStringLiteral("05.mrt.24 (zei \"ja\", toen nee) [0] 12 05 33"),
    QStringLiteral("06.mrt.24 (een; twee; (drie) [0] erin) [2] 01 02 03"),
    QStringLiteral("07.apr.24 (café, € 5, Ærø) [5] 36 01 18"),
    QStringLiteral("08.mei.24 (=SOM(A1:A9)) [3] 04 05 06"),
    QStringLiteral("09.jun.24 (-5 +3 @x) [6] 07 08 09"),
    QStringLiteral("31.feb.24 (kapot) [0] 1x 02 03"),
};

// Returns an empty string on success and the outcome's message otherwise, so comparing the result
// with QString() makes a failed test print the reason.
QString writeCsv(const QString& path)
{
    const exporting::WriteOutcome outcome = exporting::writeJournalCsv(
        path, Lines.size(), [](qsizetype r) { return Lines.at(r); }, [](qsizetype, qsizetype) { return true; });
    return outcome.written() ? QString() : outcome.message;
}

// What the CSV must hold, field by field, as the reader's own code gives it.
QList<QStringList> expectedRecords()
{
    QList<QStringList> records;
    // The head is raw UTF-8 bytes: mid(3) drops the three-byte mark EF BB BF and chop(2) the
    // closing CR LF. Splitting at commas works only while no column name holds a comma or quotes.
    QString head = QString::fromUtf8(exporting::journalCsvHead().mid(3));
    head.chop(2);
    records.append(head.split(u','));
    for (const QString& line : Lines) {
        // The expected fields come from the same journalRow that splits a line elsewhere, so the
        // comparison tests how fields are quoted and encoded, not whether a line was split
        // correctly.
        const exporting::JournalRow row = exporting::journalRow(line);
        // The order here is the column order: four fields, then a number and a name for each of
        // the three cards, then the line itself, 11 in all.
        QStringList fields{row.isoDate, row.savedDate, row.deckName, row.remark};
        // A card number of 0 is expected as an empty field, not as "0".
        for (size_t i = 0; i < 3; ++i)
            fields << (row.cards[i] ? QString::number(row.cards[i]) : QString()) << row.cardNames[i];
        fields << row.line;
        // A field that starts with =, +, - or @ is expected behind an apostrophe, so that a
        // spreadsheet takes it as text and not as a formula. The remark "-5 +3 @x" becomes "'-5 +3
        // @x": only its first character counts. The field with the whole line begins with the
        // day's digits and stays as it is.
        for (QString& f : fields) {
            if (f.startsWith(u'=') || f.startsWith(u'+') || f.startsWith(u'-') || f.startsWith(u'@'))
                f.prepend(u'\'');
        }
        records.append(fields);
    }
    return records;
}

// Turns a script's JSON, an array of arrays of strings, into the shape of expectedRecords. Output
// that is not valid JSON gives an empty list, and a value that is not a string gives an empty
// field, so either shows up as a difference in the comparison.
QList<QStringList> recordsOf(const QByteArray& json)
{
    QList<QStringList> records;
    for (const QJsonValue& row : QJsonDocument::fromJson(json).array()) {
        QStringList fields;
        for (const QJsonValue& field : row.toArray())
            fields << field.toString();
        records << fields;
    }
    return records;
}

// Each test gets a fixture of its own, and with it a new folder that is removed with its contents
// when the test ends. File names can therefore be reused between tests.
class CsvReaders : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir m_dir;
};

TEST_F(CsvReaders, PythonReadsEveryFieldBack)
{
    const QString csv = path("lijst.csv");
    ASSERT_EQ(writeCsv(csv), QString());
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    // Six lines and the head make seven records. The same count for CR LF here and for LF alone
    // below means that no LF stands without its CR.
    EXPECT_EQ(bytes.count("\r\n"), Lines.size() + 1) << "CR LF after every record, no bare line break";
    EXPECT_EQ(bytes.count('\n'), Lines.size() + 1);

    // newline='' hands the line ends to the csv module unchanged, utf-8-sig takes off the leading
    // mark, and strict=True turns malformed quoting into an error and so into a non-zero exit
    // code. json.dumps writes non-ASCII characters as escapes, so the output does not depend on
    // the locale.
    const ReaderRun python = runReader(
        QStringLiteral("python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import csv, json, sys\n"
                        "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                        "    print(json.dumps(list(csv.reader(f, strict=True))))\n"),
         csv});
    ASSERT_EQ(python.exitCode, 0) << qPrintable(python.err);
    EXPECT_EQ(recordsOf(python.out.toUtf8()), expectedRecords());
}

TEST_F(CsvReaders, CalcConvertsItToTheSameCells)
{
    if (!hasReader(QStringLiteral("soffice")))
        GTEST_SKIP() << "soffice (libreoffice-calc-nogui) is not installed";
    const QString csv = path("lijst.csv");
    ASSERT_EQ(writeCsv(csv), QString());
    // Calc's own import of a CSV file, as opening it does, written out as a spreadsheet.
    const ReaderRun calc = runReader(
        QStringLiteral("soffice"),
        {QStringLiteral("-env:UserInstallation=file://") + path("profile"), QStringLiteral("--headless"),
         QStringLiteral("--infilter=CSV:44,34,76,1"), QStringLiteral("--convert-to"), QStringLiteral("ods"),
         QStringLiteral("--outdir"), m_dir.path(), csv});
    ASSERT_EQ(calc.exitCode, 0) << qPrintable(calc.out + calc.err);
    // The converted file takes its base name from the CSV, hence lijst.ods in the output folder.
    // Its existence is checked apart from the exit code, because the next step opens it.
    ASSERT_TRUE(QFile::exists(path("lijst.ods"))) << qPrintable(calc.out + calc.err);
    // Each cell's value: a date or a number as its value, a text as its text.
    const ReaderRun cells = runReader(
        QStringLiteral("python3"),
        {QStringLiteral("-c"),
         QStringLiteral(
             "import json, sys, zipfile, xml.etree.ElementTree as ET\n"
             "T='urn:oasis:names:tc:opendocument:xmlns:table:1.0'\n"
             "O='urn:oasis:names:tc:opendocument:xmlns:office:1.0'\n"
             "X='urn:oasis:names:tc:opendocument:xmlns:text:1.0'\n"
             "root = ET.fromstring(zipfile.ZipFile(sys.argv[1]).read('content.xml'))\n"
             "rows = []\n"
             "for row in root.iter('{%s}table-row' % T):\n"
             "    cells = []\n"
             "    for c in row.findall('{%s}table-cell' % T):\n"
             "        n = int(c.get('{%s}number-columns-repeated' % T, '1'))\n"
             "        kind = c.get('{%s}value-type' % O)\n"
             "        if kind == 'date': v = c.get('{%s}date-value' % O)\n"
             "        elif kind == 'float': v = c.get('{%s}value' % O)\n"
             "        else: v = '\\n'.join(''.join(p.itertext()) for p in c.findall('{%s}p' % X))\n"
             "        cells += [v] * min(n, 20)\n"
             "    while cells and cells[-1] == '': cells.pop()\n"
             "    if cells: rows.append(cells)\n"
             "print(json.dumps(rows))\n"),
         path("lijst.ods")});
    ASSERT_EQ(cells.exitCode, 0) << qPrintable(cells.err);
    QList<QStringList> expected = expectedRecords();
    // The script drops empty cells at the end of a row, so the expected records lose theirs too;
    // empty fields in the middle stay on both sides. Its cap of 20 on repeated cells lies above
    // the 11 fields of a record, so it cuts only filler.
    for (QStringList& record : expected) {
        while (!record.isEmpty() && record.last().isEmpty())
            record.removeLast();
    }
    // Date and number cells are compared by their stored values: a card number must come back as
    // "12", not as "12.0" or as text with a leading zero.
    EXPECT_EQ(recordsOf(cells.out.toUtf8()), expected);
}

TEST_F(CsvReaders, FailuresLeaveNoFileAndSayWhy)
{
    struct Case {
        const char* name;
        QString path;
        const char* reason;
    };
    // Opening for writing creates the empty file, and the temporary QFile closes it at the end of
    // the statement.
    QFile(path("bestand")).open(QIODevice::WriteOnly);
    const Case cases[] = {
        {"no such folder", path("weg/lijst.csv"), "lijst.csv kon niet worden opgeslagen"},
        {"a file where the folder would be", path("bestand/lijst.csv"), "lijst.csv kon niet worden opgeslagen"},
        {"a folder of that name", m_dir.path(), "Dit is een map."},
    };
    // A write that succeeds by mistake fails here as well, since writeCsv then returns an empty
    // string that contains no reason.
    for (const Case& c : cases) {
        const QString message = writeCsv(c.path);
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.reason))) << c.name << ": " << qPrintable(message);
    }
    // Folders are listed too, so a "weg" folder made along the way would show up next to
    // "bestand".
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("bestand")});
}

TEST_F(CsvReaders, AFullDiskLeavesTheOldFile)
{
    const QString csv = path("lijst.csv");
    {
        // The inner scope closes the file, so "oud" is on disk before the export starts.
        QFile old(csv);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("oud");
    }
    // A file size limit stands in for a full disk: a write past it fails as on a full one.
    std::signal(SIGXFSZ, SIG_IGN);
    // By default SIGXFSZ ends the process; once it is ignored, a write past the limit returns an
    // error that the export can report.
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    // Only the soft limit is lowered. The hard limit stays, so the old value can be set again
    // without special rights. The six lines alone come to 232 characters, more than the 200 bytes
    // allowed.
    small.rlim_cur = 200;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString message = writeCsv(csv);
    // The limit holds for the whole process, so it is lifted before any check can write output or
    // leave the test.
    setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_TRUE(message.contains(QStringLiteral("lijst.csv kon niet worden opgeslagen"))) << qPrintable(message);
    QFile old(csv);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("oud"));
    // Only the old file may remain, without a half-written one beside it.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("lijst.csv")});
}

} // namespace
