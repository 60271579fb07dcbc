// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/draw.h"

namespace layout {

DrawnCards DrawThreeCards(DrawGenerator& generator)
{
    std::uniform_int_distribution<int> card(1, 36);
    for (;;) {
        DrawnCards drawn;
        drawn.a = card(generator);
        drawn.b = card(generator);
        drawn.c = card(generator);
        if (drawn.a != drawn.b && drawn.b != drawn.c && drawn.a != drawn.c)
            return drawn;
    }
}

std::array<int, 36> DrawKeywordNumbers(DrawGenerator& generator)
{
    std::uniform_int_distribution<int> keyword(1, 13);
    std::array<int, 36> numbers{};
    for (int& number : numbers)
        number = keyword(generator);
    return numbers;
}

} // namespace layout
