// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/draw.h"

namespace layout {

// Draws random cards and keyword numbers from the caller's generator, whose state advances with
// every draw.
DrawnCards DrawThreeCards(DrawGenerator& generator)
{
    std::uniform_int_distribution<int> card(1, catalogue::CardCount);
    for (;;) {
        DrawnCards drawn;
        drawn.a = card(generator);
        drawn.b = card(generator);
        drawn.c = card(generator);
        // A repeat discards all three cards, so every ordered triple of different cards stays
        // equally likely.
        if (drawn.a != drawn.b && drawn.b != drawn.c && drawn.a != drawn.c)
            return drawn;
    }
}

std::array<int, catalogue::CardCount> DrawKeywordNumbers(DrawGenerator& generator)
{
    std::uniform_int_distribution<int> keyword(1, catalogue::KeywordCount);
    std::array<int, catalogue::CardCount> numbers{};
    // Draws are independent, so a keyword may occur more than once.
    for (int& number : numbers)
        number = keyword(generator);
    return numbers;
}

} // namespace layout
