// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "saved/analysis.h"

#include <QString>
#include <QStringList>

#include <ostream>

// Readable failure output for the Qt types the tests compare.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& lines, std::ostream* os)
{
    *os << '{';
    for (const QString& line : lines)
        *os << " \"" << line.toStdString() << '"';
    *os << " }";
}

namespace saved {
inline void PrintTo(const CardCounts& counts, std::ostream* os)
{
    *os << counts.lines << " lines;";
    for (int card = 1; card <= 36; ++card) {
        if (counts[card] != 0)
            *os << " card " << card << ": " << counts[card] << ';';
    }
}
} // namespace saved

inline QString u16(const char16_t* text) { return QString::fromUtf16(text); }
