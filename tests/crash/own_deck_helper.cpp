// SPDX-License-Identifier: GPL-3.0-or-later
// The program's import of own pictures as one step, for a kill at each stage:
//
//   own_deck_helper SOURCE SETTINGS DATAROOT   imports SOURCE for the first deck and
//                                              records it; writes on stdout each stage
//                                              ("card N", "before rename", "renamed",
//                                              "recorded") and waits for a line on stdin
#include "catalogue/own_deck_import.h"
#include "ui/owndeck/OwnDecks.h"

#include <QString>

#include <cstdio>

namespace {

void announce(const QString& stage)
{
    std::fputs(qPrintable(stage + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
    char answer[16];
    if (!std::fgets(answer, sizeof answer, stdin))
        return; // no one to wait for: go on
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: own_deck_helper SOURCE SETTINGS DATAROOT\n");
        return 2;
    }
    ui::OwnDecks decks(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    catalogue::setImportStageHook(announce);
    const catalogue::OwnDeckImport result = catalogue::importOwnDeck(
        QString::fromLocal8Bit(argv[1]), decks.dataRoot(), QStringLiteral("LeNormand kaarten"), Qt::black,
        catalogue::OwnCardSize, {});
    if (result.folder.isEmpty() || decks.record(0, result.folder, result.imported))
        return 1;
    announce(QStringLiteral("recorded"));
    return 0;
}
