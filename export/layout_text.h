// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layout/count.h"

#include <QString>

#include <array>

// The layout as plain text for the clipboard, prepared whenever the layout is counted.
namespace exporting {

struct LayoutTextInput {
    QString deckName;
    int year = 0;
    int month = 0;
    int day = 0;
    std::array<QString, layout::PositionCount> captions; // the names under positions 1..10, in order
    QString magicCaption;                                // "MC = " and the Magic card's name
    layout::PositionValues cards;                        // the card number at each position
};

enum class TextView { Ten, Six, Four };

/// The six prepared texts. Every line ends with a single CR, without LF.
struct LayoutTexts {
    QString tenPlain, tenNumbered, sixPlain, sixNumbered, fourPlain, fourNumbered;

    /// The numbered form puts the card number before each caption, for decks
    /// whose captions carry no number of their own.
    const QString& text(TextView view, bool numbered) const;
};

LayoutTexts BuildLayoutTexts(const LayoutTextInput& input);

} // namespace exporting
