// SPDX-License-Identifier: GPL-3.0-or-later
#include "saved/analysis.h"

#include "saved/reading_rules.h"
#include "saved/text_codec.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace saved {

// The filters run from cheap to costly: a search in the raw bytes, then decoding, the year, and
// the deck test. A line that fails one of them adds to neither lines nor perCard.
CardCounts countFirstDeckLines(const ListLines& lines, const std::optional<QString>& year)
{
    CardCounts counts;
    for (qsizetype row = 0; row < lines.size(); ++row) {
        // "[0]" is the same bytes in either encoding: the other decks' lines are never decoded.
        if (!lines.bytesAt(row).contains("[0]"))
            continue;
        const QString line = lines.at(row);
        if (year && yearOfLine(line) != QStringView(*year))
            continue;
        if (!isFirstDeckLine(line))
            continue;
        ++counts.lines;
        // Bit n of the set stands for card n. Each turn counts the lowest set bit and set &= set -
        // 1 clears it: cards 5, 12 and 33 raise entries 4, 11 and 32. Bit 0 has to be clear, as it
        // would give index -1.
        for (CardSet set = cardsInLine(line); set != 0; set &= set - 1)
            ++counts.perCard[std::countr_zero(set) - 1];
    }
    return counts;
}

Result<CardCounts> analyseListFile(const QString& listPath, const std::optional<QString>& year)
{
    return readListLines(listPath).map([&](ListLines&& lines) { return countFirstDeckLines(lines, year); });
}

QString countField(int count)
{
    return QString::number(count).rightJustified(3, u' ');
}

namespace {

struct SortKey {
    int group;
    char32_t value;
};

SortKey sortKey(char32_t c)
{
    if (c == U' ')
        return {0, 0};
    // Decimal digits of other scripts get the same value as 0..9, so they tie here and are told
    // apart at the end of compareListText.
    if (QChar::isDigit(c))
        return {2, char32_t(QChar::digitValue(c))};
    if (QChar::isLetter(c)) {
        // Compare a letter by its base letter, so "é" sorts with "e".
        const QString decomposed = QChar::decomposition(c);
        // The decomposition is empty for a character without one, which then stands for itself.
        // "É" decomposes to "E" and an accent; the front is "E", folded to "e".
        const char32_t base = decomposed.isEmpty() ? c : decomposed.front().unicode();
        return {3, QChar::toCaseFolded(base)};
    }
    return {1, c};
}

} // namespace

// Works in passes, each reached only on a tie in the one before: keys, length, text without case,
// exact text. Only identical texts give 0.
int compareListText(QStringView a, QStringView b)
{
    // Whole code points, so a surrogate pair gets one key instead of two meaningless halves.
    const QList<uint> ua = a.toUcs4();
    const QList<uint> ub = b.toUcs4();
    const qsizetype n = std::min(ua.size(), ub.size());
    for (qsizetype i = 0; i < n; ++i) {
        const SortKey ka = sortKey(ua[i]);
        const SortKey kb = sortKey(ub[i]);
        if (ka.group != kb.group)
            return ka.group < kb.group ? -1 : 1;
        if (ka.value != kb.value)
            return ka.value < kb.value ? -1 : 1;
    }
    // All shared positions tie, so the shorter text, a prefix as far as the keys go, comes first.
    if (ua.size() != ub.size())
        return ua.size() < ub.size() ? -1 : 1;
    // The keys drop accents, so "e" and "é" tie until here, where the lower code puts "e" first.
    // "Boom" and "boom" tie here too and are split by the exact comparison.
    if (const int folded = a.compare(b, Qt::CaseInsensitive); folded != 0)
        return folded < 0 ? -1 : 1;
    const int exact = a.compare(b, Qt::CaseSensitive);
    return exact < 0 ? -1 : (exact > 0 ? 1 : 0);
}

QStringList analysisEntries(const CardCounts& counts, AnalysisFormat format, const CardNames& names)
{
    std::array<QString, catalogue::CardCount> texts;
    for (int i = 0; i < catalogue::CardCount; ++i) {
        const QString count = countField(counts.perCard[i]);
        switch (format) {
        case AnalysisFormat::Standard:
            texts[i] = count + QStringLiteral(" x ") + names.plain[i];
            break;
        case AnalysisFormat::ShowNumbers:
            texts[i] = count + QStringLiteral(" x ") + names.numbered[i];
            break;
        case AnalysisFormat::SortByNumber:
            // The blank after "x" comes from the padding of countField: 12 gives " x 12", but 1234
            // gives " x1234".
            texts[i] = names.numbered[i] + QStringLiteral(" x") + count;
            break;
        }
    }
    std::array<int, catalogue::CardCount> order;
    // Card indices are sorted rather than the texts, so that counts and texts can both be looked
    // up during the sort.
    std::iota(order.begin(), order.end(), 0);
    const bool byCount = format != AnalysisFormat::SortByNumber;
    // Stable, so entries equal in every respect keep card order, as they were added.
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
        // Counts are compared as numbers because as text "1000" would come before "999".
        if (byCount && counts.perCard[x] != counts.perCard[y])
            return counts.perCard[x] < counts.perCard[y];
        return compareListText(texts[x], texts[y]) < 0;
    });
    QStringList out;
    out.reserve(catalogue::CardCount);
    for (int i : order)
        out.append(texts[i]);
    return out;
}

QStringList placeholderEntries()
{
    QStringList out;
    out.reserve(catalogue::CardCount);
    for (int card = 1; card <= catalogue::CardCount; ++card)
        out.append(QString::number(card).rightJustified(2, u'0') + QStringLiteral(") xxxxxxxxxxxxxxxx"));
    return out;
}

QString analysisCountCaption(qsizetype count)
{
    return QStringLiteral("Aantal Lenormand Vragen: ") + QString::number(count);
}

namespace {

bool allDigits(QStringView text)
{
    // Empty text is refused here, so callers need no check of their own before toInt. Only ASCII
    // digits pass.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString twoDigitYear(int value)
{
    return QString::number(value).rightJustified(2, u'0');
}

} // namespace

Result<std::optional<QString>, YearError> parseYearAnswer(const QString& answer)
{
    using Answer = Result<std::optional<QString>, YearError>;
    // lastTwo is a view into this string, which therefore has to live until toInt is done.
    const QString trimmed = answer.trimmed();
    if (trimmed.isEmpty())
        return Answer(std::nullopt);
    // Only the last two characters count: "'24" and "jaar 2024" both mean 24.
    const QStringView lastTwo = QStringView(trimmed).last(qMin<qsizetype>(2, trimmed.size()));
    // A short answer with a sign before its digit fails: "'5" is two characters long and not all
    // digits.
    if (!allDigits(lastTwo))
        return Answer::failed(YearError::NotANumber);
    return Answer(twoDigitYear(lastTwo.toInt()));
}

Result<QString, YearError> stepYear(QStringView caption, int delta)
{
    const QStringView trimmed = caption.trimmed();
    // The whole caption must be digits, unlike in parseYearAnswer, so NoYearCaption gives
    // NotANumber.
    if (!allDigits(trimmed))
        return Result<QString, YearError>::failed(YearError::NotANumber);
    const int year = trimmed.last(qMin<qsizetype>(2, trimmed.size())).toInt();
    // The remainder keeps the sign in C++, hence the second round: 0 - 1 gives -1, then 99; 99 + 1
    // gives 0, then 100, then 0.
    return twoDigitYear(((year + delta) % 100 + 100) % 100);
}

} // namespace saved
