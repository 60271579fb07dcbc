// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace bench {

/// Writes the list the benchmarks share: `lines` saved layouts over all
/// decks and twelve years, as the program writes them (Windows-1252, CR LF).
/// Ends the benchmark if the file cannot be written.
void writeSampleList(const QString& path, int lines);

/// The reference of the list's ratios: the file read whole and split into
/// lines, nothing more. Returns the number of lines.
qsizetype readAndSplit(const QString& path);

} // namespace bench
