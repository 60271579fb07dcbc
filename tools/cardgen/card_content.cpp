// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/cardgen/card_content.h"

#include "catalogue/data.h"

#include <stdexcept>

namespace cardgen {

namespace {

// Gathers what one card says from the catalogue tables into a CardContent. cardContent() checks
// both numbers before it uses them as table indexes, then fills the fields common to all decks and
// last those that belong to certain decks. The table texts are UTF-8 views, converted to QString
// on the way.
QString text(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// "05) Boom" -> "Boom"
QString withoutNumber(std::string_view numbered)
{
    // In "05) Boom" the separator is found at 2, so the name starts at 4.
    const auto cut = numbered.find(") ");
    if (cut == std::string_view::npos)
        throw std::runtime_error("card name without number: " + std::string(numbered));
    return text(numbered.substr(cut + 2));
}

} // namespace

CardContent cardContent(int deck, int card)
{
    if (deck < 0 || deck >= catalogue::DeckCount || card < 1 || card > catalogue::CardCount)
        throw std::out_of_range("deck or card");
    CardContent c;
    c.deck = deck;
    c.card = card;
    c.imageId = catalogue::imageId(deck, card);
    c.number = QString::number(card);
    c.name = withoutNumber((*catalogue::Decks[static_cast<size_t>(deck)].listTable)[card]);
    // Other decks leave inset empty. The painters of decks 0 and 1 dereference it without a test,
    // so this condition must keep covering both.
    if (deck <= 1)
        c.inset = lenormandInset(card);
    if (deck == 1)
        c.mysticHint = text(catalogue::MysticHints[card]);
    if (deck == 2)
        c.tarotName = text(catalogue::IsisTarotNames[card]);
    return c;
}

} // namespace cardgen
