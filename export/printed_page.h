// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QLocale>
#include <QPageSize>
#include <QRectF>
#include <QString>

#include <vector>

class QPagedPaintDevice;
class QPainter;

// A reading on one printed page or PDF page. The same drawing serves a
// QPrinter and a QPdfWriter: it draws on the device's paint rectangle.
namespace exporting {

/// A4, or Letter where the locale's paper is Letter (the Americas that use it, the Philippines).
QPageSize::PageSizeId paperOf(const QLocale& locale);

/// Portrait, the paper of the locale and margins of 15 mm.
void setUpPage(QPagedPaintDevice& device, const QLocale& locale);

/// One position of the layout as the window shows it, in the window's pixels.
struct PrintedCard {
    QImage picture; // drawn as it is, only scaled by the page: never resampled first
    QRectF place;
    QString caption;
    QRectF captionPlace;
    QFont captionFont;
    QColor captionColour = Qt::black;
    int captionAlignment = Qt::AlignHCenter | Qt::AlignTop;
};

struct ReadingPage {
    QString programName;
    QDateTime when;
    QString deckName;
    std::vector<PrintedCard> cards; // the positions shown and the Magic card
    QString numberLine;             // "Bloesemgetal: 12 (Toekomst)", "Eigen getal: 7"
    QString remark;                 // empty when the reading is not saved or reopened
    QString layoutText;             // as "Kopieer txt" gives it: lines ending in CR
};

/// The title line, the layout scaled to the page's width, the number, the remark and the layout text.
void drawReadingPage(QPainter& painter, const QPagedPaintDevice& device, const ReadingPage& page);

/// The date and time as a title line shows them: "5 maart 2025 14:30".
QString printedDateTime(const QDateTime& when);

} // namespace exporting
