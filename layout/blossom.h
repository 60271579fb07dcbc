// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

// The plum-blossom number: a whole number added to every card sum, taken from
// the date and time by one of four rules, or the user's own number, or 0.
namespace layout {

/// The largest own number its field takes.
inline constexpr int MaxOwnNumber = 999;

/// The rules, in the order of the blossom choice's items.
enum class BlossomRule { Future = 0, YearCard = 1, MonthCard = 2, DayCard = 3, None = 4, OwnNumber = 5 };

/// A local date and time as the caller read it from the clock; seconds play no part.
struct ClockReading {
    int year;
    int month;  // 1..12
    int day;    // 1..31
    int hour;   // 0..23
    int minute; // 0..59
};

struct BlossomParts {
    int yearAnimal;    // 1..12
    int yearNumber;    // 1..9
    int chineseMonth;  // 1..12, January is 12
    int day;
    int twoHourPeriod; // 1..12
};

/// The parts every time-based rule draws on. Years before 2007 continue the
/// cycles backwards, so every part stays in its range.
BlossomParts ComputeBlossomParts(const ClockReading& clock);

/// The blossom number of a rule at this moment.
int ComputeBlossomNumber(BlossomRule rule, const ClockReading& clock, int ownNumber);

/// The user's own number from the text of its field: digits only, 0..999.
/// Nothing for any other text (a sign, letters, blanks, more than three digits).
std::optional<int> ParseOwnNumber(std::string_view text);

} // namespace layout
