// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/journal_csv.h"

#include <QIODevice>

#include <algorithm>
#include <array>

namespace exporting {

namespace {

bool runsAsFormula(QStringView field)
{
    if (field.isEmpty())
        return false;
    const char16_t c = field.front().unicode();
    return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r';
}

bool needsQuotes(QStringView field)
{
    for (QChar c : field) {
        const char16_t u = c.unicode();
        if (u == u',' || u == u'"' || u == u'\r' || u == u'\n')
            return true;
    }
    return false;
}

const std::array<QStringView, 11> HeaderFields = {
    u"datum",   u"datum zoals bewaard", u"kaartspel", u"opmerking", u"kaart 1", u"naam 1",
    u"kaart 2", u"naam 2",              u"kaart 3",   u"naam 3",    u"regel zoals bewaard"};

} // namespace

void appendCsvField(QString& record, QStringView field)
{
    const bool guard = runsAsFormula(field);
    if (!needsQuotes(field)) {
        if (guard)
            record += u'\'';
        record += field;
        return;
    }
    record += u'"';
    if (guard)
        record += u'\'';
    for (QChar c : field) {
        if (c == u'"')
            record += u'"';
        record += c;
    }
    record += u'"';
}

void appendCsvRecord(QString& out, std::span<const QStringView> fields)
{
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += u',';
        appendCsvField(out, fields[i]);
    }
    out += QStringView(u"\r\n");
}

QByteArray journalCsvHead()
{
    QString head;
    appendCsvRecord(head, HeaderFields);
    return QByteArray("\xEF\xBB\xBF") + head.toUtf8();
}

void appendJournalCsvRecord(QString& out, const JournalRow& row)
{
    std::array<QString, 3> numbers;
    for (size_t i = 0; i < 3; ++i) {
        if (row.cards[i] > 0)
            numbers[i] = QString::number(row.cards[i]);
    }
    const std::array<QStringView, 11> fields = {row.isoDate,      row.savedDate,    row.deckName, row.remark,
                                                numbers[0],       row.cardNames[0], numbers[1],   row.cardNames[1],
                                                numbers[2],       row.cardNames[2], row.line};
    appendCsvRecord(out, fields);
}

WriteOutcome writeJournalCsv(const QString& path, qsizetype count, const std::function<QString(qsizetype row)>& lineAt,
                             const std::function<bool(qsizetype done, qsizetype count)>& goOn)
{
    // A chunk is converted to UTF-8 and written at once: one conversion, not one per field.
    constexpr qsizetype ChunkRows = 4096;
    return writeThroughTemporary(path, [&](QIODevice& file) {
        if (file.write(journalCsvHead()) < 0)
            return true; // the error stays with the file, and its commit reports it
        QString chunk;
        for (qsizetype first = 0; first < count; first += ChunkRows) {
            if (!goOn(first, count))
                return false;
            chunk.clear();
            const qsizetype end = std::min(count, first + ChunkRows);
            for (qsizetype r = first; r < end; ++r)
                appendJournalCsvRecord(chunk, journalRow(lineAt(r)));
            if (file.write(chunk.toUtf8()) < 0)
                return true;
        }
        return goOn(count, count);
    });
}

} // namespace exporting
