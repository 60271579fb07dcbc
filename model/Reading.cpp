// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Reading.h"

#include "catalogue/data.h"

#include <algorithm>

namespace model {

// Holds the state of one reading and recounts it when its cards, deck or blossom number change.
// Such a change stores its input, runs CountLayout and only then emits changed, so receivers read
// finished values. CountLayout derives positions 4 to 10 from the three chosen cards and the
// blossom number, then has ComputeMagicCard total the terms; until three cards are chosen it does
// nothing.
Reading::Reading(QObject* parent)
    : QObject(parent)
{
}

void Reading::setLayout(const std::array<int, 3>& cards, int deck, bool saved, bool relabel, int ownNumber)
{
    // A false relabel does not withdraw a permission given earlier.
    RelabelAllowed = RelabelAllowed || relabel;
    for (int n = 1; n <= 3; ++n) {
        LayoutCards[n] = cards[static_cast<size_t>(n - 1)];
        MagicTerms[n] = LayoutCards[n];
    }
    m_deck = std::clamp(deck, 0, catalogue::DeckCount - 1);
    m_deckNamed = true;
    DeckOffset = catalogue::deckOffset(m_deck);
    Changes what = Card1 | Card2 | Card3 | Deck | Blossom;
    // 0 or 1000 falls to the other branch, which sets the blossom number to 0 but leaves OwnNumber
    // as it was.
    if (ownNumber > 0 && ownNumber <= layout::MaxOwnNumber) {
        m_rule = layout::BlossomRule::OwnNumber;
        OwnNumber = ownNumber;
        BlossomNumber = ownNumber;
        what |= OwnNumberSet;
    } else {
        returnBlossomToNone();
    }
    CountLayout();
    AlreadySaved = saved;
    emit changed(what);
}

void Reading::chooseCard(int n, int card)
{
    RelabelAllowed = true;
    LayoutCards[n] = card;
    MagicTerms[n] = card;
    returnBlossomToNone();
    CountLayout();
    AlreadySaved = false;
    emit changed(cardChange(n) | Blossom);
}

void Reading::chooseDeck(int deck)
{
    RelabelAllowed = true;
    m_deckNamed = deck >= 0 && deck < catalogue::DeckCount;
    if (m_deckNamed)
        m_deck = deck;
    else if (m_deck < 0)
        m_deck = 0;
    DeckOffset = catalogue::deckOffset(m_deck);
    CountLayout();
    AlreadySaved = false;
    emit changed(Card1 | Card2 | Card3 | Deck);
}

void Reading::chooseBlossom(layout::BlossomRule rule, const layout::ClockReading& clock)
{
    RelabelAllowed = true;
    m_rule = rule;
    BlossomNumber = layout::ComputeBlossomNumber(rule, clock, OwnNumber);
    CountLayout();
    emit changed(Blossom);
}

void Reading::enterOwnNumber(int number)
{
    m_rule = layout::BlossomRule::OwnNumber;
    OwnNumber = number;
    BlossomNumber = number;
    CountLayout();
    emit changed(Blossom);
}

void Reading::setSixCardView(bool six)
{
    if (six == m_sixCardView)
        return;
    m_sixCardView = six;
    // The view only decides which terms are totalled, so the positions need no recount.
    ComputeMagicCard();
    emit changed(SixCards);
}

void Reading::setFourCardView(bool four)
{
    if (four == FourCardView)
        return;
    FourCardView = four;
    emit changed(FourCards);
}

// Neither recounts nor emits: the caller must do both afterwards. If the rule is already None,
// RelabelAllowed stays untouched.
void Reading::returnBlossomToNone()
{
    if (m_rule == layout::BlossomRule::None)
        return;
    m_rule = layout::BlossomRule::None;
    BlossomNumber = 0;
    RelabelAllowed = true;
}

void Reading::CountLayout()
{
    if (!complete())
        return;
    const layout::CountedLayout counted = layout::CountCards(LayoutCards[1], LayoutCards[2], LayoutCards[3], BlossomNumber);
    // Starts at 4 because positions 1 to 3 hold the chosen cards, which the setters store in both
    // arrays.
    for (int p = 4; p <= layout::PositionCount; ++p) {
        LayoutCards[p] = counted.cards[p];
        MagicTerms[p] = counted.terms[p];
    }
    ComputeMagicCard();
}

void Reading::ComputeMagicCard()
{
    MagicNumber = layout::ComputeMagicNumber(MagicTerms, m_sixCardView);
}

} // namespace model
