// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/journal_row.h"

#include "catalogue/data.h"
#include "saved/kept_number.h"
#include "saved/reading_rules.h"

#include <QDate>

#include <string_view>

namespace exporting {

namespace {

constexpr qsizetype SavedDateLength = 9;

int twoDigits(QStringView text)
{
    if (text.size() != 2 || !text[0].isDigit() || !text[1].isDigit() || text[0].unicode() > '9'
        || text[1].unicode() > '9')
        return -1;
    return (text[0].unicode() - '0') * 10 + (text[1].unicode() - '0');
}

QString catalogueText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

std::optional<SavedDate> savedDateOf(QStringView date)
{
    // Compared unit by unit: an export asks this of every line.
    static constexpr std::u16string_view months = u"janfebmrtaprmeijunjulaugsepoktnovdec";
    if (date.size() != SavedDateLength || date[2] != u'.' || date[6] != u'.')
        return std::nullopt;
    const int day = twoDigits(date.sliced(0, 2));
    const int yy = twoDigits(date.sliced(7, 2));
    int month = 0;
    for (size_t m = 0; m < 12 && month == 0; ++m) {
        if (date[3] == months[3 * m] && date[4] == months[3 * m + 1] && date[5] == months[3 * m + 2])
            month = static_cast<int>(m) + 1;
    }
    if (day < 0 || yy < 0 || month == 0)
        return std::nullopt;
    const SavedDate parts{yy >= 69 ? 1900 + yy : 2000 + yy, month, day};
    if (!QDate::isValid(parts.year, parts.month, parts.day))
        return std::nullopt;
    return parts;
}

QString isoDateOfSaved(QStringView date)
{
    const std::optional<SavedDate> parts = savedDateOf(date);
    return parts ? QDate(parts->year, parts->month, parts->day).toString(Qt::ISODate) : QString();
}

namespace {

// The names decoded once: an export of 100 000 lines would decode them anew for every line.
struct DeckTexts {
    std::array<QString, catalogue::DeckCount> deckNames;
    std::array<std::array<QString, catalogue::CardCount>, catalogue::DeckCount> cardNames;
    DeckTexts()
    {
        for (int d = 0; d < catalogue::DeckCount; ++d) {
            const catalogue::Deck& deck = catalogue::Decks[static_cast<size_t>(d)];
            deckNames[static_cast<size_t>(d)] = catalogueText(deck.name);
            for (int card = 1; card <= catalogue::CardCount; ++card) {
                const std::string_view name = (*deck.listTable)[card];
                const std::string_view prefix = catalogue::NumberPrefixes[card];
                cardNames[static_cast<size_t>(d)][static_cast<size_t>(card - 1)] =
                    catalogueText(name.starts_with(prefix) ? name.substr(prefix.size()) : name);
            }
        }
    }
};

const DeckTexts& deckTexts()
{
    static const DeckTexts texts;
    return texts;
}

} // namespace

QString journalDeckName(int deckIndex)
{
    if (deckIndex < 0 || deckIndex >= catalogue::DeckCount)
        return {};
    return deckTexts().deckNames[static_cast<size_t>(deckIndex)];
}

QString plainCardName(int deckIndex, int card)
{
    if (deckIndex < 0 || deckIndex >= catalogue::DeckCount || card < 1 || card > catalogue::CardCount)
        return {};
    return deckTexts().cardNames[static_cast<size_t>(deckIndex)][static_cast<size_t>(card - 1)];
}

JournalRow journalRow(const QString& line)
{
    JournalRow row;
    row.line = line;
    if (line.size() >= SavedDateLength) {
        row.savedDate = line.first(SavedDateLength);
        row.isoDate = isoDateOfSaved(row.savedDate);
    }
    if (const auto remark = saved::remarkOfLine(line); remark.ok())
        row.remark = saved::splitKeptNumber(*remark).readers.toString();
    const auto code = saved::parseCardCode(line);
    if (!code.ok())
        return row;
    row.deckIndex = code->deckIndex;
    row.deckName = journalDeckName(code->deckIndex);
    for (size_t i = 0; i < 3; ++i) {
        row.cards[i] = code->cards[i];
        row.cardNames[i] = plainCardName(code->deckIndex, code->cards[i]);
    }
    return row;
}

} // namespace exporting
