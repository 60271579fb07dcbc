// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/journal_row.h"

#include "catalogue/data.h"
#include "saved/kept_number.h"
#include "saved/layout_line.h"
#include "saved/reading_rules.h"

#include <QDate>

#include <string_view>

namespace exporting {

namespace {

// Takes a saved line apart into the fields that the exports show. journalRow cuts the date from
// the first characters and reads the remark and the card code separately, so a part that fails
// leaves its own fields empty and the others filled. Deck and card names come from one table,
// decoded from the catalogue's UTF-8 on first use and then shared by later calls. The date is nine
// characters long, as in "05.mrt.24".
constexpr qsizetype SavedDateLength = 9;

QString catalogueText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString isoDateOfSaved(QStringView date)
{
    const std::optional<QDate> parsed = saved::parseSaveDate(date);
    return parsed ? parsed->toString(Qt::ISODate) : QString();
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
                // The catalogue's tables are indexed by the card number itself, cardNames by card
                // - 1.
                const std::string_view name = (*deck.listTable)[card];
                const std::string_view prefix = catalogue::NumberPrefixes[card];
                // A name that does not start with its number's prefix is kept whole.
                cardNames[static_cast<size_t>(d)][static_cast<size_t>(card - 1)] =
                    catalogueText(name.starts_with(prefix) ? name.substr(prefix.size()) : name);
            }
        }
    }
};

const DeckTexts& deckTexts()
{
    // Built by the first call, once even when threads call together, and not changed afterwards.
    static const DeckTexts texts;
    return texts;
}

} // namespace

QString journalDeckName(int deckIndex)
{
    // An index out of range, such as the -1 of a row without a deck, gives an empty name instead
    // of a read outside the table.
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
    // first() needs that many characters; a shorter line leaves both dates empty.
    if (line.size() >= SavedDateLength) {
        row.savedDate = line.first(SavedDateLength);
        row.isoDate = isoDateOfSaved(row.savedDate);
    }
    if (const auto remark = saved::remarkOfLine(line); remark.ok())
        row.remark = saved::splitKeptNumber(*remark).readers.toString();
    const auto code = saved::parseCardCode(line);
    // deckIndex is still -1 and the cards 0 here, by which drawRow knows to show the line itself.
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
