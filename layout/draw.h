// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/counts.h"

#include <array>
#include <cstdint>
#include <random>

// Random draws of the main window. The caller seeds the generator, so a test
// can replay any draw from a fixed seed.
namespace layout {

using DrawGenerator = std::mt19937_64;

struct DrawnCards {
    int a;
    int b;
    int c;
};

/// Three different card numbers 1..36, drawn in the order a, b, c; a draw with
/// any two equal is thrown away whole and made again.
DrawnCards DrawThreeCards(DrawGenerator& generator);

/// One keyword number 1..13 for every card 1..36, read by card number - 1.
std::array<int, catalogue::CardCount> DrawKeywordNumbers(DrawGenerator& generator);

} // namespace layout
