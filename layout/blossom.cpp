// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/blossom.h"

#include "catalogue/data.h"

namespace layout {

namespace {
// A remainder that is never negative, so years before 2007 stay in the cycle.
int cycle(int value, int length)
{
    // In C++ the remainder takes the sign of the dividend: for 2006, -1 % 12 is -1, and adding 12
    // gives 11.
    const int r = ((value % length) + length) % length;
    return r == 0 ? length : r;
}
} // namespace

BlossomParts ComputeBlossomParts(const ClockReading& clock)
{
    BlossomParts p{};
    p.yearAnimal = cycle(clock.year - 2007, 12);
    p.yearNumber = cycle(clock.year - 2007, 9);
    p.chineseMonth = clock.month == 1 ? 12 : clock.month - 1;
    p.day = clock.day;
    // Half past still belongs to the hour: 14:30 gives 14, 14:31 gives 15. Since 0 becomes 24
    // below, the table is read at 1..24. At 23:31 the hour becomes 24 while the day stays the
    // same.
    int roundedHour = clock.minute <= 30 ? clock.hour : clock.hour + 1;
    if (roundedHour == 0)
        roundedHour = 24;
    p.twoHourPeriod = catalogue::TwoHourTable[roundedHour];
    return p;
}

int ComputeBlossomNumber(BlossomRule rule, const ClockReading& clock, int ownNumber)
{
    const BlossomParts p = ComputeBlossomParts(clock);
    switch (rule) {
    case BlossomRule::Future:
        return p.yearAnimal + p.chineseMonth + p.day + p.twoHourPeriod;
    case BlossomRule::YearCard:
        return p.yearNumber;
    case BlossomRule::MonthCard:
        // This uses the calendar month, not chineseMonth. For 5 March 2024, yearNumber is 17 % 9 =
        // 8, so MonthCard gives 11 and DayCard 16. CountCards does the reducing later.
        return p.yearNumber + clock.month;
    case BlossomRule::DayCard:
        return p.yearNumber + clock.month + clock.day;
    case BlossomRule::None:
        return 0;
    case BlossomRule::OwnNumber:
        return ownNumber;
    }
    return 0;
}

std::optional<int> ParseOwnNumber(std::string_view text)
{
    // Three digits at most keep the value within 999, so it cannot overflow; "007" gives 7.
    if (text.empty() || text.size() > 3)
        return std::nullopt;
    int value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9')
            return std::nullopt;
        value = value * 10 + (ch - '0');
    }
    return value;
}

} // namespace layout
