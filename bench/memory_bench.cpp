// SPDX-License-Identifier: GPL-3.0-or-later
// Peak resident memory with the history window showing 100 000 saved layouts,
// against the program at rest. Memory is not a time, so this prints its
// ratio line itself instead of timing anything.
#include "bench/sample_list.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr double Goal = 1.5;

// The smallest peak of a few runs: the least disturbed by the rest of the machine.
long peakKb(const QStringList& arguments)
{
    std::vector<long> peaks;
    for (int run = 0; run < 3; ++run) {
        QProcess probe;
        probe.start(QStringLiteral(VELOMIRA_MEMORY_PROBE), arguments);
        if (!probe.waitForFinished(60000) || probe.exitCode() != 0)
            return -1;
        peaks.push_back(probe.readAllStandardOutput().trimmed().toLong());
    }
    return *std::min_element(peaks.begin(), peaks.end());
}

} // namespace

int main()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir list;
    QTemporaryDir empty;
    if (!list.isValid() || !empty.isValid())
        return 1;
    bench::writeSampleList(QDir(list.path()).filePath(QStringLiteral("VelomiraLijst.txt")), 100000);

    // At rest: started in a folder without a list, the main window only.
    const long rest = [&] {
        const QString here = QDir::currentPath();
        QDir::setCurrent(empty.path());
        const long kb = peakKb({});
        QDir::setCurrent(here);
        return kb;
    }();
    const long shown = peakKb({list.path()});
    if (rest <= 0 || shown <= 0) {
        std::printf("ratio memory-100k missing goal %.2f\n", Goal);
        return 1;
    }
    std::printf("peak resident memory: at rest %ld kB, history with 100000 lines %ld kB\n", rest, shown);
    std::printf("ratio memory-100k %.2f goal %.2f\n", double(shown) / double(rest), Goal);
    return 0;
}
