// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/counts.h"
#include "export/file_write.h"
#include "export/journal_row.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <array>
#include <functional>
#include <span>

// The journal as CSV for spreadsheets: RFC 4180 (comma, CR LF, fields with a
// comma, quote or line break quoted, quotes doubled), UTF-8 with a byte-order
// mark, a header row.
namespace exporting {

/// The field as written: a leading =, +, -, @, tab or CR gets a ' before it,
/// so no spreadsheet runs it as a formula (OWASP's advice on CSV injection);
/// then quoted when RFC 4180 asks for it.
void appendCsvField(QString& record, QStringView field);

/// One record of fields, ending in CR LF.
void appendCsvRecord(QString& out, std::span<const QStringView> fields);

/// The byte-order mark and the header row.
QByteArray journalCsvHead();

/// The record of one line: ISO date, date as saved, deck, remark, each card's
/// number and name, the line as saved.
void appendJournalCsvRecord(QString& out, const JournalRow& row);

/// The same records as UTF-8, made straight from the lines: no JournalRow and
/// no string per field, the deck and card names encoded once. Its bytes are
/// those of appendJournalCsvRecord's records, converted to UTF-8.
class JournalCsvRecords {
public:
    JournalCsvRecords();
    /// Appends the record of `line` to `out`.
    void append(QByteArray& out, QStringView line) const;

private:
    std::array<QByteArray, catalogue::DeckCount> m_decks; // the deck's field as written
    // ",12,Vogels" and the other cards of each deck: a card's number and name fields
    std::array<std::array<QByteArray, catalogue::CardCount>, catalogue::DeckCount> m_cards;
};

/// The whole CSV of `count` lines, made in memory and written at once through
/// a temporary file; `goOn(done, count)` is asked every few thousand lines,
/// false cancels.
WriteOutcome writeJournalCsv(const QString& path, qsizetype count, const std::function<QString(qsizetype row)>& lineAt,
                             const std::function<bool(qsizetype done, qsizetype count)>& goOn);

} // namespace exporting
