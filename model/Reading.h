// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layout/blossom.h"
#include "layout/count.h"

#include <QFlags>
#include <QObject>

#include <array>

namespace model {

/// The reading the main window shows: the three chosen cards, the deck, the
/// blossom choice and the own number, the view, and whether the captions may be
/// relabelled. Each change counts the layout once and says what changed; the
/// window only shows what it holds.
class Reading : public QObject {
    Q_OBJECT
public:
    enum Change : unsigned {
        Card1 = 1u << 0,
        Card2 = 1u << 1,
        Card3 = 1u << 2,
        Deck = 1u << 3,
        Blossom = 1u << 4,
        SixCards = 1u << 5,
        FourCards = 1u << 6,
        /// The own number was set other than by typing it: its field shows it anew.
        OwnNumberSet = 1u << 7,
    };
    Q_DECLARE_FLAGS(Changes, Change)
    /// Anything that counts the layout anew.
    static constexpr unsigned Counting = Card1 | Card2 | Card3 | Deck | Blossom;
    static Change cardChange(int n) { return static_cast<Change>(Card1 << (n - 1)); }

    explicit Reading(QObject* parent = nullptr);

    /// A whole layout at once, as a draw or a reopened line gives it: the blossom
    /// choice goes back to none, and the layout is counted once. A line that kept
    /// its blossom number (`ownNumber` 1..999) comes back with "Getal:" chosen and
    /// that number as the own number, so it counts as it was read.
    void setLayout(const std::array<int, 3>& cards, int deck, bool saved, bool relabel, int ownNumber = 0);
    /// The user chose card `card` (1..36) for box n (1..3): the blossom choice goes back to none.
    void chooseCard(int n, int card);
    /// The user chose a deck; a negative one means none, and the last deck stays.
    void chooseDeck(int deck);
    /// A blossom item was chosen: its number from the clock, or for "Getal:" the own number.
    void chooseBlossom(layout::BlossomRule rule, const layout::ClockReading& clock);
    /// The user entered an own number: "Getal:" is chosen with it.
    void enterOwnNumber(int number);
    void setSixCardView(bool six);
    void setFourCardView(bool four);
    void setAlreadySaved(bool saved) { AlreadySaved = saved; }
    void setRelabelAllowed(bool allowed) { RelabelAllowed = allowed; }

    /// Card of box n (1..3); 0 before the first layout.
    int card(int n) const { return LayoutCards[n]; }
    /// The deck, 0..6; -1 before the first layout.
    int deck() const { return m_deck; }
    /// The last deck choice named a deck; false after a text that named none, the deck being the one before.
    bool deckNamed() const { return m_deckNamed; }
    int deckOffset() const { return DeckOffset; }
    /// All three cards are chosen, so the other seven are counted.
    bool complete() const { return LayoutCards[1] > 0 && LayoutCards[2] > 0 && LayoutCards[3] > 0; }
    const layout::PositionValues& layoutCards() const { return LayoutCards; }
    const layout::PositionValues& magicTerms() const { return MagicTerms; }
    int magicNumber() const { return MagicNumber; }
    layout::BlossomRule blossomRule() const { return m_rule; }
    int blossomNumber() const { return BlossomNumber; }
    int ownNumber() const { return OwnNumber; }
    bool sixCardView() const { return m_sixCardView; }
    bool fourCardView() const { return FourCardView; }
    bool alreadySaved() const { return AlreadySaved; }
    bool relabelAllowed() const { return RelabelAllowed; }

signals:
    /// Emitted once per change, after the count.
    void changed(model::Reading::Changes what);

private:
    /// A card choice returns the blossom choice to none, as choosing that item would.
    void returnBlossomToNone();
    void CountLayout();
    void ComputeMagicCard();

    layout::PositionValues LayoutCards;
    layout::PositionValues MagicTerms;
    int m_deck = -1;
    bool m_deckNamed = false;
    int DeckOffset = 0;
    int MagicNumber = 0;
    layout::BlossomRule m_rule = layout::BlossomRule::None;
    int BlossomNumber = 0;
    int OwnNumber = 0;
    bool m_sixCardView = false;
    bool FourCardView = false;
    bool AlreadySaved = false;
    bool RelabelAllowed = false;
};

} // namespace model

Q_DECLARE_OPERATORS_FOR_FLAGS(model::Reading::Changes)
