// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/cardgen/playing_card.h"

#include <QString>

#include <optional>

namespace cardgen {

/// Everything a picture says, read from the card tables.
struct CardContent {
    int deck = 0;    // 0..6
    int card = 0;    // 1..36
    int imageId = 0; // 1..252
    QString number;
    QString name;
    QString tarotName;          // ISIS deck only
    QString mysticHint;         // mystic deck only, e.g. "PL Mercurius"
    std::optional<Inset> inset; // the two LeNormand decks
};

CardContent cardContent(int deck, int card);

} // namespace cardgen
