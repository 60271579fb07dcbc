// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/counts.h"
#include "saved/list_lines.h"
#include "saved/reading_rules.h"

#include <QByteArrayView>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>

// The journal's card statistics: how often each card of a deck came up in a
// period, against what chance gives. Pure: the caller passes today's date.
namespace saved {

/// A period of readings: every reading (dated or not), or the dated readings
/// from `first` to `last`, both included.
struct Period {
    bool all = true;
    QDate first{};
    QDate last{};
    bool contains(QDate date) const { return all || (date.isValid() && date >= first && date <= last); }
    friend bool operator==(const Period&, const Period&) = default;
};

/// The periods the window offers.
enum class PeriodChoice { All, Year, Days7, Days30, Months3, Months12, Range };

/// The period of a choice. `year` is for Year, `from` and `to` for Range
/// (swapped when from is after to); the last days and months end today.
/// Three months ending 31 May begin 1 March; twelve ending 29 February
/// 2024 begin 1 March 2023.
Period periodOf(PeriodChoice choice, QDate today, int year = 0, QDate from = {}, QDate to = {});

/// The readings of a list, taken apart once: each line's deck, date and
/// cards, so a new period or deck is counted without reading a line again.
class JournalTable {
public:
    JournalTable() = default;
    static JournalTable of(const ListLines& lines);

    qsizetype size() const { return m_entries.size(); }

    struct Entry {
        std::int64_t day;  // QDate::toJulianDay, NoDay when the date does not parse
        CardSet cards;     // bit k for card k, as the analysis counts them
        int deck;          // deckOfLine: -1 for none
    };
    static constexpr std::int64_t NoDay = INT64_MIN;
    const QList<Entry>& entries() const { return m_entries; }

    /// The first and last date of a deck's dated readings; none without any.
    std::optional<Period> datedSpan(int deck) const;

private:
    QList<Entry> m_entries;
    // Each deck's first and last dated day (deck -1 at 0), found once.
    struct Span {
        std::int64_t first = INT64_MAX;
        std::int64_t last = INT64_MIN;
    };
    std::array<Span, catalogue::DeckCount + 1> m_spans{};
};

/// A deck's readings in a period and how often each card came up.
struct PeriodCounts {
    int readings = 0;  // the deck's readings in the period
    int undated = 0;   // the deck's readings whose date does not parse (all counted under All only)
    std::array<int, catalogue::CardCount> perCard{}; // entry 0 is card 1
    int operator[](int card) const { return perCard[std::size_t(card - 1)]; }
    friend bool operator==(const PeriodCounts&, const PeriodCounts&) = default;
};

/// A line belongs to a deck by the list window's deck filter; it adds 1 to
/// each card among its three chosen cards, however often chosen.
PeriodCounts countPeriod(const JournalTable& table, int deck, const Period& period);

/// The chance that a card is in a reading: three different cards of 36.
inline constexpr double CardChance = 3.0 / catalogue::CardCount;

/// Exact two-sided binomial test, as R's binom.test: the probability under
/// Binomial(n, p) of every outcome no more likely than k (within a relative
/// 1e-7, so that equal probabilities count as equal).
double binomialTwoSided(int k, int n, double p);

/// The same for every count of one n at once (all cards share n and p).
std::array<double, catalogue::CardCount> binomialTwoSided(const std::array<int, catalogue::CardCount>& counts, int n,
                                                          double p);

/// Holm's step-down correction of p-values tested together: each adjusted
/// value is at most 1 and never below that of a smaller raw value.
QList<double> holmAdjusted(const QList<double>& raw);

inline constexpr double SignificanceLevel = 0.05;
/// Below this many readings nothing is marked: chance would give each card
/// fewer than five, too few for a card that never comes up to tell.
inline constexpr int MinimumReadings = 60;

enum class Deviation { None, More, Less };

struct CardStatistic {
    int card = 0;
    int count = 0;
    double share = 0;    // of the readings, 0..1
    double expected = 0; // readings × CardChance
    double pValue = 1;   // two-sided, Holm-corrected over the 36 cards
    Deviation mark = Deviation::None;
};

struct DeckStatistics {
    int readings = 0;
    int undated = 0;
    bool enoughReadings = false;
    std::array<CardStatistic, catalogue::CardCount> cards{}; // card order
};

DeckStatistics statisticsOf(const PeriodCounts& counts);

/// The cards in the order of the chart: by count (most first, then by
/// number) or by card number.
QList<int> cardOrder(const DeckStatistics& statistics, bool byCount);

/// "komt vaker voor dan toeval", "komt minder vaak voor dan toeval", or "past bij toeval".
QString deviationText(Deviation mark);
/// A p-value for a reader: "1 op 250 bij toeval", "minder dan 1 op 10 000 bij toeval".
QString chanceInWords(double pValue);
/// A number with a decimal comma: 0.0833 with two places gives "0,08".
QString dutchNumber(double value, int decimals);
/// A share 0..1 as a percentage with one decimal: 0.362 gives "36,2%".
QString percentText(double share);

/// The counts as tab-separated text, a header line and one card a line in
/// `order`, each line ended by CR LF, for a spreadsheet.
QString statisticsText(const DeckStatistics& statistics, const QList<int>& order,
                       const std::array<QString, catalogue::CardCount>& names);

/// The marked cards in brief, for when their sentences do not fit: how many
/// come up more and less often, naming the first `named` of `more` then
/// `less`, and pointing to the table when it leaves some out:
/// "3 kaarten komen vaker voor dan toeval: A, B, …; 1 minder vaak: D. ...".
QString markedSummary(const QStringList& more, const QStringList& less, qsizetype named);

/// A chart's value axis from 0: a top of at least `highest` on a round step
/// (1, 2 or 5 times a power of ten, at least 1), in four or so steps.
struct AxisScale {
    double top = 1;
    int ticks = 2; // the lines from 0 to the top, both included
    friend bool operator==(const AxisScale&, const AxisScale&) = default;
};
AxisScale niceScale(double highest);

/// "N leggingen zonder leesbare datum".
QString undatedCaption(int undated);

/// The steps of a card's trend: months up to two years, quarters up to
/// four, years beyond.
enum class TrendStep { Month, Quarter, Year };

struct TrendPoint {
    QDate first;
    QDate last;
    int readings = 0; // the deck's readings in the step, within the period
    int withCard = 0;
    friend bool operator==(const TrendPoint&, const TrendPoint&) = default;
};

struct Trend {
    TrendStep step = TrendStep::Month;
    QList<TrendPoint> points; // every step of the period, empty ones too
};

/// A card's share of readings per step over a period; for All, over the
/// deck's dated readings. No steps without dated readings.
Trend cardTrend(const JournalTable& table, int deck, const Period& period, int card);

/// "mrt 2025", "K1 2025", "2025".
QString trendStepLabel(const TrendPoint& point, TrendStep step);
/// Every name a step can have (months, quarters, years) in a year of wide
/// digits: what a chart or a column keeps room for.
const QStringList& everyStepLabel();

} // namespace saved
