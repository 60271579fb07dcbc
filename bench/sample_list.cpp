// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/sample_list.h"

#include "catalogue/counts.h"

#include <QByteArray>
#include <QFile>

namespace bench {

// Builds the whole list in memory from the line index alone, so the same count gives the same
// bytes, then writes it in one call; readAndSplit loads such a file and counts its lines.
void writeSampleList(const QString& path, int lines)
{
    QByteArray bytes;
    for (int i = 0; i < lines; ++i) {
        // The offsets 0, 5 and 11 keep a line's three cards different: with 36 cards, i = 35 gives
        // 36, 05 and 11.
        bytes += QStringLiteral("%1.mrt.%2 (Vogels,Boom,Sleutel en nog wat tekst %3) [%4] %5 %6 %7\r\n")
                     .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                     .arg(13 + i % 12, 2, 10, QLatin1Char('0'))
                     .arg(i)
                     .arg(i % catalogue::DeckCount)
                     .arg(i % catalogue::CardCount + 1, 2, 10, QLatin1Char('0'))
                     .arg((i + 5) % catalogue::CardCount + 1, 2, 10, QLatin1Char('0'))
                     .arg((i + 11) % catalogue::CardCount + 1, 2, 10, QLatin1Char('0'))
                     .toLatin1();
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

qsizetype readAndSplit(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    // The last CR LF leaves an empty piece after it; skipping that makes three written lines count
    // as 3, not 4.
    return QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).size();
}

} // namespace bench
