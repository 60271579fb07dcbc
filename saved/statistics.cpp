// SPDX-License-Identifier: GPL-3.0-or-later
#include "saved/statistics.h"

#include "saved/layout_line.h"

#include <QLocale>

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>
#include <thread>
#include <vector>

namespace saved {

namespace {

// Turns the lines of a journal into card counts, tests those counts against chance and words the
// outcome in Dutch. JournalTable::of parses the lines once; countPeriod and cardTrend then work
// from its entries, so a new deck or period needs no second parse. Counts go through statisticsOf,
// which computes exact binomial p-values, corrects them together and marks the cards that stand
// out. The text functions and the axis scale only format results they are given. The shared month
// names, number locale and step labels are built on first use and constant from then on.
constexpr int CardWindow = 9; // rule 4: the three card numbers and the blanks before them

// Taken from the save's own format, so the two never disagree.
const std::array<QByteArray, 12>& monthBytes()
{
    // The abbreviation is cut from characters 3 to 5 of "dd.mmm.yy". Only the month of the sample
    // dates matters; their day and year are dropped.
    static const std::array<QByteArray, 12> months = [] {
        std::array<QByteArray, 12> out;
        for (int m = 1; m <= 12; ++m)
            out[std::size_t(m - 1)] = formatSaveDate(QDate(2000, m, 1)).mid(3, 3).toLatin1();
        return out;
    }();
    return months;
}

bool hasNonAscii(QByteArrayView bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char c) { return (static_cast<unsigned char>(c) & 0x80) != 0; });
}

std::int64_t monthIndex(QDate date)
{
    // Months on one continuous scale, so that differences and steps cross year ends with plain
    // arithmetic: March 2024 is 2024 * 12 + 2 = 24290.
    return std::int64_t(date.year()) * 12 + (date.month() - 1);
}

int stepMonths(TrendStep step)
{
    switch (step) {
    case TrendStep::Month:
        return 1;
    case TrendStep::Quarter:
        return 3;
    case TrendStep::Year:
        return 12;
    }
    return 1;
}

// The first month of the step holding a month, counted as monthIndex counts.
std::int64_t stepStart(std::int64_t month, int months)
{
    // Index 0 falls on a January, so multiples of 3 or 12 are the starts of calendar quarters and
    // years. May 2024 is 24292, which leaves 1 when divided by 3, so its quarter starts at 24291,
    // April. Adding months before the second remainder keeps the result from going negative.
    return month - ((month % months) + months) % months;
}

QDate monthDate(std::int64_t index)
{
    // Undoes monthIndex: 24290 / 12 gives the year 2024 and the remainder 2 gives March.
    return QDate(int(index / 12), int(index % 12) + 1, 1);
}

// The probabilities of Binomial(n, p), built outward from the mode so that
// no term underflows before it is negligible.
std::vector<double> binomialMasses(int n, double p)
{
    // Needs p strictly between 0 and 1, as both log(p) and the division by 1 - p depend on it. The
    // result has n + 1 entries, one for each outcome 0..n.
    std::vector<double> mass(std::size_t(n) + 1, 0.0);
    const int mode = std::min(n, int(std::floor((n + 1) * p)));
    // The mode's mass is worked out in logarithms, because the factorials would overflow a double
    // long before n gets large. The other masses follow from this one by ratios.
    const double logMode = std::lgamma(n + 1.0) - std::lgamma(mode + 1.0) - std::lgamma(n - mode + 1.0) +
                           mode * std::log(p) + (n - mode) * std::log1p(-p);
    mass[std::size_t(mode)] = std::exp(logMode);
    const double odds = p / (1 - p);
    // Neighbouring masses differ by a simple ratio. With n = 60 and p = 1/12 the mode is 5 and the
    // odds are 1/11, so the mass of 6 is 55/6 * 1/11 = 0.83 times that of 5. The loop below uses
    // the inverse ratio to go down to 0.
    for (int i = mode; i < n; ++i)
        mass[std::size_t(i + 1)] = mass[std::size_t(i)] * (double(n - i) / (i + 1)) * odds;
    for (int i = mode; i > 0; --i)
        mass[std::size_t(i - 1)] = mass[std::size_t(i)] * (double(i) / (n - i + 1)) / odds;
    return mass;
}

// Two-sided p-values from one set of masses: the masses rise to the mode and
// fall after it, so the outcomes no more likely than k are two tails.
class TwoSidedTest {
public:
    // Does the costly work once for a given n and p: the masses and their running sums from both
    // ends. Each pValue call is then two binary searches and one addition, which is why the 36
    // cards can share one object.
    TwoSidedTest(int n, double p)
        : m_mass(binomialMasses(n, p))
        , m_mode(int(std::max_element(m_mass.begin(), m_mass.end()) - m_mass.begin()))
        , m_lower(m_mass.size() + 1, 0.0)
        , m_upper(m_mass.size() + 1, 0.0)
    {
        // Summed from the small end, as the tails are summed.
        for (std::size_t i = 0; i < m_mass.size(); ++i)
            m_lower[i + 1] = m_lower[i] + m_mass[i];
        for (std::size_t i = m_mass.size(); i > 0; --i)
            m_upper[i - 1] = m_upper[i] + m_mass[i - 1];
    }

    double pValue(int k) const
    {
        const int n = int(m_mass.size()) - 1;
        if (k < 0 || k > n)
            return 0;
        // The small margin lets an outcome on the other side with the same probability count as
        // equal despite rounding, and it keeps k itself within its own tail.
        const double limit = m_mass[std::size_t(k)] * (1 + 1e-7);
        // Lower tail: 0..a, rising; upper tail: b..n, falling.
        const auto lowEnd = m_mass.begin() + m_mode + 1;
        // a is the number of outcomes in the lower tail and b, found below, the first outcome of
        // the upper one. For n = 2 and p = 0.5 the masses are 0.25, 0.5, 0.25: k = 0 gives a = 1
        // and b = 2, so p = 0.25 + 0.25 = 0.5. For k = 1, a = 2 and b = 1, and taking the larger
        // keeps the mode from being added twice.
        const std::size_t a = std::size_t(std::upper_bound(m_mass.begin(), lowEnd, limit) - m_mass.begin());
        const auto highBegin = m_mass.begin() + m_mode;
        const std::size_t b = std::size_t(
            std::partition_point(highBegin, m_mass.end(), [limit](double v) { return v > limit; }) - m_mass.begin());
        // For the mode itself the two tails meet: every outcome counts once.
        return std::min(1.0, m_lower[a] + m_upper[std::max(a, b)]);
    }

private:
    // Must stay declared before the other members: they are initialised in declaration order, and
    // their initialisers read the masses.
    std::vector<double> m_mass;
    int m_mode;
    std::vector<double> m_lower; // m_lower[i]: the masses of 0..i-1
    std::vector<double> m_upper; // m_upper[i]: the masses of i..n
};

const QLocale& dutch()
{
    static const QLocale locale = [] {
        QLocale l(QLocale::Dutch, QLocale::Netherlands);
        // Leaves the thousands separator out, so that 1234.5 becomes "1234,5". chanceInWords makes
        // its own locale because it does want the separator.
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l;
    }();
    return locale;
}

} // namespace

Period periodOf(PeriodChoice choice, QDate today, int year, QDate from, QDate to)
{
    switch (choice) {
    case PeriodChoice::All:
        return {};
    case PeriodChoice::Year:
        return {false, QDate(year, 1, 1), QDate(year, 12, 31)};
    case PeriodChoice::Days7:
        // Both ends count, so seven days reach back six days from today; the thirty days below
        // work the same way.
        return {false, today.addDays(-6), today};
    case PeriodChoice::Days30:
        return {false, today.addDays(-29), today};
    case PeriodChoice::Months3:
        // addMonths falls back to the last day of a shorter month, and the extra day then moves on
        // to the first of the next: 31 May goes to the end of February and from there to 1 March.
        return {false, today.addMonths(-3).addDays(1), today};
    case PeriodChoice::Months12:
        return {false, today.addMonths(-12).addDays(1), today};
    case PeriodChoice::Range:
        if (from > to)
            std::swap(from, to);
        return {false, from, to};
    }
    return {};
}

JournalTable JournalTable::of(const ListLines& lines)
{
    JournalTable table;
    // All rows exist before any thread starts, so the threads only fill in elements and the list
    // is never resized under them.
    table.m_entries.resize(lines.size());
    const bool utf8 = lines.encoding() == ListEncoding::Utf8;
    // Taken once, before the threads start: asking a QList for writable data may detach it, which
    // must not happen while several threads write.
    Entry* const entries = table.m_entries.data();
    const auto takeApart = [&](qsizetype from, qsizetype to) {
        for (qsizetype row = from; row < to; ++row) {
            const QByteArrayView bytes = lines.bytesAt(row);
            Entry& entry = entries[row];
            entry.deck = deckOfLine(bytes);
            const std::optional<QDate> date = saveDateOfLine(bytes);
            entry.day = date ? date->toJulianDay() : NoDay;
            // In UTF-8 a character past ASCII takes more than one byte: the nine
            // characters then reach further back than nine bytes.
            const QByteArrayView tail = bytes.size() > CardWindow ? bytes.last(CardWindow) : bytes;
            // Decoding the line costs more than reading its bytes, so it is done only when the
            // last nine bytes hold part of a character past ASCII. With plain ASCII there, nine
            // bytes are exactly nine characters.
            entry.cards = utf8 && hasNonAscii(tail) ? cardsInLine(lines.at(row)) : cardsInLine(bytes);
        }
    };
    // Each line is taken apart on its own: a long list is shared out over
    // the processor's cores, each writing only its own rows.
    constexpr qsizetype RowsPerThread = 16384;
    // One thread for each full 16384 lines, at least one and at most one per core;
    // hardware_concurrency may return 0, hence the inner max. For 40000 lines on two or more cores
    // this gives 2 threads and a share of 20000: the helper takes rows 20000 to 39999 and the
    // calling thread the rest.
    const qsizetype threads = std::clamp<qsizetype>(lines.size() / RowsPerThread, 1,
                                                    std::max(1u, std::thread::hardware_concurrency()));
    const qsizetype share = (lines.size() + threads - 1) / threads;
    {
        // A jthread joins when destroyed, so the end of this block waits for all helpers. The loop
        // after it relies on that, as it reads every row.
        std::vector<std::jthread> helpers;
        for (qsizetype t = 1; t < threads; ++t)
            helpers.emplace_back(takeApart, t * share, std::min(lines.size(), (t + 1) * share));
        takeApart(0, std::min(lines.size(), share));
    }
    for (const Entry& entry : std::as_const(table.m_entries)) {
        // The deck is used as an index, shifted by one so that -1 lands in slot 0. Undated entries
        // would pull the first day down to NoDay.
        if (entry.day == NoDay || entry.deck < -1 || entry.deck >= catalogue::DeckCount)
            continue;
        Span& span = table.m_spans[std::size_t(entry.deck + 1)];
        span.first = std::min(span.first, entry.day);
        span.last = std::max(span.last, entry.day);
    }
    return table;
}

std::optional<Period> JournalTable::datedSpan(int deck) const
{
    if (deck < -1 || deck >= catalogue::DeckCount)
        return std::nullopt;
    const Span& span = m_spans[std::size_t(deck + 1)];
    // A deck without dated readings still has its starting values, with first at the maximum and
    // last at the minimum, so this comparison recognises it.
    if (span.first > span.last)
        return std::nullopt;
    return Period{false, QDate::fromJulianDay(span.first), QDate::fromJulianDay(span.last)};
}

PeriodCounts countPeriod(const JournalTable& table, int deck, const Period& period)
{
    PeriodCounts counts;
    const std::int64_t first = period.all ? INT64_MIN : period.first.toJulianDay();
    const std::int64_t last = period.all ? INT64_MAX : period.last.toJulianDay();
    for (const JournalTable::Entry& entry : table.entries()) {
        if (entry.deck != deck)
            continue;
        // Undated readings of the deck are tallied whatever the period, but they count as
        // readings, with their cards, only when the period is everything.
        if (entry.day == JournalTable::NoDay) {
            ++counts.undated;
            if (!period.all)
                continue;
        } else if (entry.day < first || entry.day > last) {
            continue;
        }
        ++counts.readings;
        // Visits the set bits from low to high, as set & (set - 1) clears the lowest one. Cards 3
        // and 7 are bits 3 and 7 and add to entries 2 and 6. Bit 0 must stay clear, since it has
        // no entry.
        for (CardSet set = entry.cards; set != 0; set &= set - 1)
            ++counts.perCard[std::size_t(std::countr_zero(set) - 1)];
    }
    return counts;
}

double binomialTwoSided(int k, int n, double p)
{
    // Without readings there is nothing to test, and a p-value of 1 never leads to a mark.
    if (n <= 0)
        return 1;
    return TwoSidedTest(n, p).pValue(k);
}

std::array<double, catalogue::CardCount> binomialTwoSided(const std::array<int, catalogue::CardCount>& counts, int n,
                                                          double p)
{
    std::array<double, catalogue::CardCount> out;
    out.fill(1.0);
    if (n <= 0)
        return out;
    const TwoSidedTest test(n, p);
    for (std::size_t i = 0; i < counts.size(); ++i)
        out[i] = test.pValue(counts[i]);
    return out;
}

QList<double> holmAdjusted(const QList<double>& raw)
{
    const qsizetype m = raw.size();
    QList<qsizetype> order(m);
    std::iota(order.begin(), order.end(), 0);
    // The values are visited from small to large through their indexes, so each result can be
    // stored at the place of its raw value.
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return raw[a] < raw[b]; });
    QList<double> adjusted(m, 1.0);
    double running = 0;
    for (qsizetype i = 0; i < m; ++i) {
        // The smallest value is multiplied by m, the next by m - 1 and so on, and the running
        // maximum keeps the order. Raw 0.04, 0.01, 0.03 become 0.06, 0.03, 0.06: the 0.04 would
        // stay 0.04 but may not fall below the 0.06 of the smaller 0.03.
        running = std::max(running, std::min(1.0, double(m - i) * raw[order[i]]));
        adjusted[order[i]] = running;
    }
    return adjusted;
}

DeckStatistics statisticsOf(const PeriodCounts& counts)
{
    DeckStatistics out;
    out.readings = counts.readings;
    out.undated = counts.undated;
    out.enoughReadings = counts.readings >= MinimumReadings;
    const auto raw = binomialTwoSided(counts.perCard, counts.readings, CardChance);
    // All cards are corrected together, including those that never came up, because each of them
    // is a test that could give a chance hit.
    const QList<double> adjusted = holmAdjusted(QList<double>(raw.begin(), raw.end()));
    const double expected = counts.readings * CardChance;
    for (int i = 0; i < catalogue::CardCount; ++i) {
        CardStatistic& card = out.cards[std::size_t(i)];
        card.card = i + 1;
        card.count = counts.perCard[std::size_t(i)];
        card.share = counts.readings > 0 ? double(card.count) / counts.readings : 0.0;
        card.expected = expected;
        card.pValue = adjusted[i];
        // The test is two-sided, so the p-value only says that a count is unusual; comparing it
        // with the expected count gives the direction. With 60 readings the expected count is 5.
        if (out.enoughReadings && card.pValue <= SignificanceLevel)
            card.mark = card.count > expected ? Deviation::More : Deviation::Less;
    }
    return out;
}

QList<int> cardOrder(const DeckStatistics& statistics, bool byCount)
{
    QList<int> order(catalogue::CardCount);
    std::iota(order.begin(), order.end(), 1);
    if (byCount) {
        // The list starts in card order and the sort is stable, so cards with equal counts stay in
        // order of number.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return statistics.cards[std::size_t(a - 1)].count > statistics.cards[std::size_t(b - 1)].count;
        });
    }
    return order;
}

QString deviationText(Deviation mark)
{
    switch (mark) {
    case Deviation::More:
        return QStringLiteral("komt vaker voor dan toeval");
    case Deviation::Less:
        return QStringLiteral("komt minder vaak voor dan toeval");
    case Deviation::None:
        break;
    }
    return QStringLiteral("past bij toeval");
}

QString chanceInWords(double pValue)
{
    // Also catches a p-value of 0 before the division below. A value of 0.0004 passes and gives 1
    // / 0.0004 = 2500, written "1 op 2.500 bij toeval".
    if (pValue < 1e-4)
        return QStringLiteral("minder dan 1 op 10.000 bij toeval");
    const double odds = std::max(1.0, std::round(1 / pValue));
    QLocale grouped(QLocale::Dutch, QLocale::Netherlands);
    return QStringLiteral("1 op ") + grouped.toString(qint64(odds)) + QStringLiteral(" bij toeval");
}

QString dutchNumber(double value, int decimals)
{
    return dutch().toString(value, 'f', decimals);
}

QString percentText(double share)
{
    return dutchNumber(100 * share, 1) + u'%';
}

QString statisticsText(const DeckStatistics& statistics, const QList<int>& order,
                       const std::array<QString, catalogue::CardCount>& names)
{
    const QString tab = QStringLiteral("\t");
    const QString end = QStringLiteral("\r\n");
    QString text = QStringLiteral("Kaart\tNaam\tAantal\tAandeel\tVerwacht\tp (Holm)\tOordeel") + end;
    for (int card : order) {
        const CardStatistic& s = statistics.cards[std::size_t(card - 1)];
        text += QString::number(card) + tab + names[std::size_t(card - 1)] + tab + QString::number(s.count) + tab +
                percentText(s.share) + tab + dutchNumber(s.expected, 1) + tab +
                dutchNumber(s.pValue, 4) + tab + deviationText(s.mark) + end;
    }
    return text;
}

QString markedSummary(const QStringList& more, const QStringList& less, qsizetype named)
{
    bool leftOut = false;
    // One group: its count, its verb when it leads, the names it still has room for.
    const auto group = [&](const QStringList& cards, const QString& leading, const QString& following) {
        // named is shared by both groups and lowered by each, so the group that comes first gets
        // the names first. With three cards more often, one less often and room for two names, the
        // first group shows two and an ellipsis, and the second only its count.
        const qsizetype shown = std::clamp<qsizetype>(named, 0, cards.size());
        named -= shown;
        QString text = QString::number(cards.size()) + u' ' + (cards.size() == 1 ? leading : following);
        if (shown > 0)
            text += QStringLiteral(": ") + cards.first(shown).join(QStringLiteral(", "));
        if (shown < cards.size()) {
            text += shown > 0 ? QStringLiteral(", \u2026") : QString();
            leftOut = true;
        }
        return text;
    };
    QStringList parts;
    if (!more.isEmpty())
        parts.append(group(more, QStringLiteral("kaart komt vaker voor dan toeval"),
                           QStringLiteral("kaarten komen vaker voor dan toeval")));
    if (!less.isEmpty()) {
        // The second group leans on the first for its verb; standing alone it needs the full
        // sentence.
        if (more.isEmpty())
            parts.append(group(less, QStringLiteral("kaart komt minder vaak voor dan toeval"),
                               QStringLiteral("kaarten komen minder vaak voor dan toeval")));
        else
            parts.append(group(less, QStringLiteral("minder vaak"), QStringLiteral("minder vaak")));
    }
    QString text = parts.join(QStringLiteral("; ")) + u'.';
    if (leftOut)
        text += QStringLiteral(" De kolom Oordeel noemt ze alle.");
    return text;
}

namespace {

// 1, 2, 5 or 10 times the power of ten below x: the next up, or the nearest.
double roundNumber(double x, bool up)
{
    // x must be above zero for the logarithm. For 37 the power is 10 and q is 3.7, which gives 50
    // both upward and to the nearest.
    const double power = std::pow(10.0, std::floor(std::log10(x)));
    const double q = x / power;
    if (up)
        return power * (q <= 1 ? 1 : q <= 2 ? 2 : q <= 5 ? 5 : 10);
    return power * (q < 1.5 ? 1 : q < 3 ? 2 : q < 7 ? 5 : 10);
}

} // namespace

AxisScale niceScale(double highest)
{
    // Written as a negation so that NaN is caught along with zero and negative values; all get the
    // default axis from 0 to 1.
    if (!(highest > 0))
        return {};
    constexpr int Steps = 4;
    // For 37, rounding up gives 50, a quarter of that is 12.5, and the nearest round step is 10.
    // Four steps then reach a top of 40, with 5 lines counting the one at 0.
    const double step = std::max(1.0, roundNumber(roundNumber(highest, true) / Steps, false));
    // The small subtraction keeps a quotient that rounding left just above a whole number from
    // adding an empty step.
    const double steps = std::ceil(highest / step - 1e-9);
    return {steps * step, int(steps) + 1};
}

QString undatedCaption(int undated)
{
    return QString::number(undated) + QStringLiteral(" leggingen zonder leesbare datum");
}

Trend cardTrend(const JournalTable& table, int deck, const Period& period, int card)
{
    Trend trend;
    const std::optional<Period> span = period.all ? table.datedSpan(deck) : std::optional<Period>(period);
    if (!span || !span->first.isValid() || !span->last.isValid())
        return trend;
    // From here on the first date must not be after the last, which periodOf ensures for a range
    // by swapping the two.
    const std::int64_t firstMonth = monthIndex(span->first);
    const std::int64_t lastMonth = monthIndex(span->last);
    const std::int64_t months = lastMonth - firstMonth + 1;
    // Counts the calendar months touched, not full months: 15 November to 10 February is 4.
    // January 2023 to January 2025 is 25 and so goes to quarters.
    trend.step = months <= 24 ? TrendStep::Month : (months <= 48 ? TrendStep::Quarter : TrendStep::Year);
    const int size = stepMonths(trend.step);
    const std::int64_t firstStep = stepStart(firstMonth, size);
    const std::int64_t steps = (stepStart(lastMonth, size) - firstStep) / size + 1;
    trend.points.resize(steps);
    for (qsizetype i = 0; i < steps; ++i) {
        const QDate begin = monthDate(firstStep + i * size);
        // The outer steps are cut to the period, so a period from 15 November has a first point
        // that starts on the 15th rather than the 1st.
        trend.points[i].first = std::max(begin, span->first);
        trend.points[i].last = std::min(begin.addMonths(size).addDays(-1), span->last);
    }
    const std::int64_t firstDay = span->first.toJulianDay();
    const std::int64_t lastDay = span->last.toJulianDay();
    // Each day's step, looked up: a date taken apart for every reading took
    // longer than all the rest of the count.
    std::vector<int> stepOfDay(std::size_t(lastDay - firstDay + 1));
    // The steps join without gaps and run from the first day to the last, so every slot of the
    // lookup table is filled. The end of std::fill is exclusive, hence the + 1.
    for (qsizetype i = 0; i < steps; ++i) {
        const auto from = std::size_t(trend.points[i].first.toJulianDay() - firstDay);
        const auto to = std::size_t(trend.points[i].last.toJulianDay() - firstDay);
        std::fill(stepOfDay.begin() + std::ptrdiff_t(from), stepOfDay.begin() + std::ptrdiff_t(to) + 1, int(i));
    }
    // Uses the same numbering as Entry::cards, card k at bit k. The 1 is converted before the
    // shift, as the highest cards would not fit in an int.
    const CardSet bit = CardSet(1) << card;
    for (const JournalTable::Entry& entry : table.entries()) {
        // The two day checks also keep the index into stepOfDay within bounds.
        if (entry.deck != deck || entry.day == JournalTable::NoDay || entry.day < firstDay || entry.day > lastDay)
            continue;
        TrendPoint& point = trend.points[stepOfDay[std::size_t(entry.day - firstDay)]];
        ++point.readings;
        if (entry.cards & bit)
            ++point.withCard;
    }
    return trend;
}

const QStringList& everyStepLabel()
{
    static const QStringList labels = [] {
        // Holds 36 entries with repeats: each quarter name three times and the year twelve times.
        QStringList all;
        for (int month = 1; month <= 12; ++month) {
            TrendPoint point;
            point.first = QDate(2088, month, 1);
            for (TrendStep step : {TrendStep::Month, TrendStep::Quarter, TrendStep::Year})
                all.append(trendStepLabel(point, step));
        }
        return all;
    }();
    return labels;
}

QString trendStepLabel(const TrendPoint& point, TrendStep step)
{
    const QString year = QString::number(point.first.year());
    switch (step) {
    case TrendStep::Month:
        return QString::fromLatin1(monthBytes()[std::size_t(point.first.month() - 1)]) + u' ' + year;
    case TrendStep::Quarter:
        // Works for a first date that was cut to the period too, as it remains inside its quarter:
        // 15 February gives (2 - 1) / 3 + 1 = 1, so "K1".
        return QStringLiteral("K") + QString::number((point.first.month() - 1) / 3 + 1) + u' ' + year;
    case TrendStep::Year:
        break;
    }
    return year;
}

} // namespace saved
