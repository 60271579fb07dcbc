// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/count.h"

#include "catalogue/counts.h"

namespace layout {

// Reduces sums to card numbers, builds the ten positions from three cards and derives the Magic
// card from the terms CountCards leaves behind.
int ReduceCard(int sum)
{
    int r = sum % catalogue::CardCount;
    if (r < 0)
        r += catalogue::CardCount;
    return r == 0 ? catalogue::CardCount : r;
}

CountedLayout CountCards(int c1, int c2, int c3, int blossomNumber)
{
    CountedLayout l;
    auto& cards = l.cards;
    auto& terms = l.terms;
    // The chosen cards are stored unreduced, so the caller must pass numbers already in range.
    cards[1] = terms[1] = c1;
    cards[2] = terms[2] = c2;
    cards[3] = terms[3] = c3;
    cards[4] = terms[4] = ReduceCard(c1 + c2 + c3 + blossomNumber);

    // Each lower position adds two reduced cards above it; the Magic card keeps the raw sum.
    struct Pair { int position, left, right; };
    // The order matters, as each pair reads cards filled in earlier. With cards 10, 20, 30 and
    // blossom 5, position 4 is 65 reduced to 29, position 6 is 55 reduced to 19, and position 8 is
    // 35 + 19 + 5 = 59, reduced to 23.
    static constexpr Pair pairs[] = {{5, 1, 2}, {6, 2, 3}, {7, 3, 4}, {8, 5, 6}, {9, 6, 7}, {10, 8, 9}};
    for (const Pair& p : pairs) {
        const int sum = cards[p.left] + cards[p.right] + blossomNumber;
        terms[p.position] = sum;
        cards[p.position] = ReduceCard(sum);
    }
    return l;
}

int ComputeMagicNumber(const PositionValues& terms, bool sixCardView)
{
    int total = 0;
    if (sixCardView) {
        // These are the positions the six-card text shows.
        for (int position : {1, 2, 3, 5, 6, 8})
            total += terms[position];
    } else {
        for (int position = 1; position <= PositionCount; ++position)
            total += terms[position];
    }
    return ReduceCard(total);
}

} // namespace layout
