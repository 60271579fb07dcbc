// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/data.h"

#include <QString>

#include <string_view>

namespace ui {

/// A text of the card tables, which hold UTF-8.
inline QString CatalogueText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// A card's entry of a table; a position not set yet (card 0) has no text rather than a wrong one.
inline QString CardText(const catalogue::CardTable& table, int card)
{
    return card >= 1 && card <= catalogue::CardCount ? CatalogueText(table[card]) : QString();
}

} // namespace ui
