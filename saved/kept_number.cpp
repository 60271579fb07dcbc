// SPDX-License-Identifier: GPL-3.0-or-later
#include "saved/kept_number.h"

#include "saved/reading_rules.h"

#include <array>

namespace saved {

namespace {

using layout::BlossomRule;

// The closing sign at the very end shows that a remark may hold a marker, and the last opening
// sign shows where it begins.
constexpr char16_t Open = u'\u2039';
constexpr char16_t Close = u'\u203A';
// A number comes back as an own number, so it stays in that field's range.
constexpr int MaxNumber = layout::MaxOwnNumber;

struct RuleName {
    BlossomRule rule;
    QStringView name;
};

// These names are stored in the lines, so changing one leaves markers already saved unread. A name
// holds no blank, because parseInside takes everything before the first blank as the name.
constexpr std::array<RuleName, 6> RuleNames{{
    {BlossomRule::Future, u"Toekomst"},
    {BlossomRule::YearCard, u"Jaarkaart"},
    {BlossomRule::MonthCard, u"Maandkrt"},
    {BlossomRule::DayCard, u"Velomira"},
    {BlossomRule::OwnNumber, u"Getal"},
    {BlossomRule::None, u"Geen"},
}};

std::optional<int> parseNumber(QStringView digits)
{
    // At most three digits, so value cannot overflow, and no leading zero, so "0" and "030" are no
    // numbers.
    if (digits.isEmpty() || digits.size() > 3 || digits.front() == u'0')
        return std::nullopt;
    int value = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// The inside of a marker: "Toekomst 30", or "Geen" alone.
std::optional<KeptNumber> parseInside(QStringView inside)
{
    // Geen carries no number, and the loop below skips None, so "Geen 5" is refused.
    if (inside == keptRuleName(BlossomRule::None))
        return KeptNumber{};
    const qsizetype blank = inside.indexOf(u' ');
    if (blank < 0)
        return std::nullopt;
    const QStringView name = inside.first(blank);
    for (const RuleName& r : RuleNames) {
        if (r.rule != BlossomRule::None && r.name == name) {
            if (const auto number = parseNumber(inside.sliced(blank + 1)))
                return KeptNumber{r.rule, *number};
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

QStringView keptRuleName(BlossomRule rule)
{
    for (const RuleName& r : RuleNames) {
        if (r.rule == rule)
            return r.name;
    }
    return {};
}

QString remarkWithKeptNumber(const QString& readersRemark, BlossomRule rule, int number)
{
    // A number outside 1..MaxNumber is dropped like 0, not cut to the range.
    const bool kept = number > 0 && number <= MaxNumber && rule != BlossomRule::None;
    // Without a number the remark is what it always was, unless the reader's
    // own text would read as a marker: then "‹Geen›" says there was none.
    if (!kept && !splitKeptNumber(readersRemark).kept)
        return readersRemark;
    QString out = readersRemark;
    out += u' ';
    out += Open;
    out += keptRuleName(kept ? rule : BlossomRule::None);
    if (kept) {
        out += u' ';
        out += QString::number(number);
    }
    out += Close;
    return out;
}

SplitRemark splitKeptNumber(QStringView remark)
{
    if (!remark.endsWith(Close))
        return {remark, std::nullopt};
    const qsizetype open = remark.lastIndexOf(Open);
    if (open < 1 || remark[open - 1] != u' ')
        return {remark, std::nullopt};
    // "Boom ‹Toekomst 30›" has 18 characters with the opening sign at 5, so the inside is the 11
    // from 6 on, "Toekomst 30", and the reader's part is the first 4, "Boom".
    const auto kept = parseInside(remark.sliced(open + 1, remark.size() - open - 2));
    if (!kept)
        return {remark, std::nullopt};
    // Only the last marker comes off, so "x ‹Getal 5› ‹Geen›" gives back "x ‹Getal 5›". The view
    // points into the caller's text, which must outlive it.
    return {remark.first(open - 1), kept};
}

std::optional<KeptNumber> keptNumberOfLine(QStringView line)
{
    const auto remark = remarkOfLine(line);
    if (!remark.ok())
        return std::nullopt;
    return splitKeptNumber(*remark).kept;
}

} // namespace saved
