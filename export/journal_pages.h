// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPainter;

// The journal on paper or in a PDF: a table of date, deck, remark and the
// three cards with small pictures; a header on every page and "pagina 3 van 41".
namespace exporting {

struct JournalPrint {
    QString programName;
    QString shown; // what the lines are: "Alle leggingen", a deck, a search, a selection
    QDateTime when;
    qsizetype count = 0;
    std::function<QString(qsizetype row)> lineAt;
    /// The small picture of a card of a deck; a null image draws none. Asked once per picture.
    std::function<QImage(int deckIndex, int card)> picture;
};

/// The pages `count` lines take on this device.
int journalPageCount(const QPagedPaintDevice& device, qsizetype count);

/// Draws every page, asking `goOn(page, pages)` before each; false stops
/// there (the caller then throws the output away). True when every page was drawn.
bool drawJournal(QPainter& painter, QPagedPaintDevice& device, const JournalPrint& print,
                 const std::function<bool(int page, int pages)>& goOn);

} // namespace exporting
