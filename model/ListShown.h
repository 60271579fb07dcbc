// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "saved/list_operations.h"

#include <QString>

#include <utility>

namespace model {

/// What the history list holds: every line of the file, one deck's lines, or
/// the matches of a search. The chosen deck item may differ from it: a restore
/// shows every line and leaves the item as it was.
struct ListShown {
    enum class Kind { AllLines, Deck, Search };
    Kind kind = Kind::AllLines;
    int deckFilter = saved::AllLinesFilter; // the lines' DeckFilter, unless a search
    QString searchText;

    /// The lines a DeckFilter takes; AllLinesFilter takes them all.
    static ListShown forFilter(int filter)
    {
        return {filter == saved::AllLinesFilter ? Kind::AllLines : Kind::Deck, filter, {}};
    }
    static ListShown search(QString text) { return {Kind::Search, saved::AllLinesFilter, std::move(text)}; }
    bool allLines() const { return kind == Kind::AllLines; }
    /// Search mode: from the search until the next OpenHistory.
    bool searching() const { return kind == Kind::Search; }
};

} // namespace model
