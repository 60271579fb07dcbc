// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// The arithmetic of a layout: three chosen cards grow into ten positions.
namespace layout {

inline constexpr int PositionCount = 10;

/// Ten values read by layout position 1..10, as the pictures are numbered.
struct PositionValues {
    std::array<int, PositionCount> values{};
    constexpr int& operator[](int position) { return values[position - 1]; }
    constexpr int operator[](int position) const { return values[position - 1]; }
    friend bool operator==(const PositionValues&, const PositionValues&) = default;
};

/// A sum brought into 1..36: the remainder by 36, 0 read as 36. The remainder
/// is never negative, so a sum below 1 wraps round instead of leaving the deck.
int ReduceCard(int sum);

struct CountedLayout {
    PositionValues cards; // 1..36 at every position
    PositionValues terms; // what the Magic card adds: cards 1..4, unreduced sums 5..10
};

/// The counted layout of three chosen cards, with the blossom number added to every sum.
CountedLayout CountCards(int c1, int c2, int c3, int blossomNumber);

/// The Magic card number 1..36: the reduced total of all ten terms, or of
/// terms 1, 2, 3, 5, 6 and 8 in the six-card view.
int ComputeMagicNumber(const PositionValues& terms, bool sixCardView);

} // namespace layout
