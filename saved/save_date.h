// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>

// Reading a save date back, "dd.mmm.yy" as formatSaveDate writes it. Inline:
// the journal and the statistics ask it of every line of a long list.
namespace saved {

namespace detail {

inline constexpr qsizetype SaveDateLength = 9; // "dd.mmm.yy"

inline char16_t unitOf(QChar c)
{
    return c.unicode();
}
inline char16_t unitOf(char c)
{
    return static_cast<unsigned char>(c);
}

// The Julian day of a date of the Gregorian calendar, as QDate counts it.
constexpr qint64 julianDayOf(int year, int month, int day)
{
    const int a = (14 - month) / 12;
    const qint64 y = year + 4800 - a;
    const int m = month + 12 * a - 3;
    return day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

// The first day of each month of the hundred years 2000..2099, and of the
// January after: made at compile time, as every line of a journal asks.
inline constexpr auto FirstDays = [] {
    std::array<std::array<std::int32_t, 13>, 100> t{};
    for (int y = 0; y < 100; ++y) {
        for (int m = 0; m < 12; ++m)
            t[size_t(y)][size_t(m)] = std::int32_t(julianDayOf(2000 + y, m + 1, 1));
        t[size_t(y)][12] = std::int32_t(julianDayOf(2001 + y, 1, 1));
    }
    return t;
}();

template <typename Text>
[[gnu::always_inline]] inline std::optional<QDate> parseSaveDateIn(const Text& field)
{
    static constexpr char months[] = "janfebmrtaprmeijunjulaugsepoktnovdec";
    if (field.size() != SaveDateLength)
        return std::nullopt;
    // ASCII letters in lower case: month names in any case.
    const auto at = [&](qsizetype i) { return char16_t(unitOf(field[i]) | (i >= 3 && i <= 5 ? 0x20 : 0)); };
    if (at(2) != u'.' || at(6) != u'.')
        return std::nullopt;
    const auto number = [&](qsizetype i) {
        const char16_t a = at(i);
        const char16_t b = at(i + 1);
        return a >= u'0' && a <= u'9' && b >= u'0' && b <= u'9' ? (a - u'0') * 10 + (b - u'0') : -1;
    };
    int month = 0;
    while (month < 12
           && !(at(3) == char16_t(months[month * 3]) && at(4) == char16_t(months[month * 3 + 1])
                && at(5) == char16_t(months[month * 3 + 2])))
        ++month;
    const int day = number(0);
    const int year = number(7);
    if (day < 1 || year < 0 || month == 12)
        return std::nullopt;
    const auto& first = FirstDays[size_t(year)];
    if (first[size_t(month)] + day - 1 >= first[size_t(month) + 1])
        return std::nullopt;
    return QDate::fromJulianDay(first[size_t(month)] + day - 1);
}

template <typename Text>
[[gnu::always_inline]] inline std::optional<QDate> saveDateOfLineIn(Text line)
{
    if (line.size() < SaveDateLength || (line.size() > SaveDateLength && unitOf(line[SaveDateLength]) != u' '))
        return std::nullopt;
    return parseSaveDateIn(line.first(SaveDateLength));
}

} // namespace detail

/// The date of a save date field, "dd.mmm.yy" as formatSaveDate writes it:
/// the Dutch month abbreviations in any case, yy being 20yy. None for a text
/// that is no such date (another length, 31.apr, 29.feb of a common year).
/// In characters, or in a file's bytes, where the field is plain ASCII alike.
inline std::optional<QDate> parseSaveDate(QStringView field)
{
    return detail::parseSaveDateIn(field);
}
inline std::optional<QDate> parseSaveDate(QByteArrayView field)
{
    return detail::parseSaveDateIn(field);
}

/// The save date a line begins with: its first nine characters, followed by
/// a blank or the line's end ("05.mrt.2024 (x)" has none).
inline std::optional<QDate> saveDateOfLine(QStringView line)
{
    return detail::saveDateOfLineIn(line);
}
inline std::optional<QDate> saveDateOfLine(QByteArrayView line)
{
    return detail::saveDateOfLineIn(line);
}

} // namespace saved
