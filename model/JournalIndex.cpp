// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/JournalIndex.h"

#include "catalogue/data.h"
#include "saved/reading_rules.h"
#include "saved/text_codec.h"

#include <QChar>

#include <algorithm>
#include <climits>
#include <functional>

namespace model {

namespace {

// Breaks the lines of a saved list into sortable fields and answers sort and filter requests with
// lists of row numbers. The constructor fills m_entries with one entry for each line, so the same
// row number serves m_lines, m_entries and the caches. sortedRows gives an order, and matching
// thins it out without reordering. Folded remarks and tag decks go into mutable members when first
// needed, so code that reads m_folded or m_foldedStart must call foldRemarks first. Remarks, card
// names and search words pass through the same folding, which lets them be compared directly.
constexpr int DateLength = 9;
constexpr int RemarkTail = 14; // ") [0] 12 05 33" after the remark
constexpr int RemarkHead = 11; // "05.mrt.24 (" before it

// Case and accents off for the Latin letters; other characters only lose their case.
char16_t foldChar(char16_t c)
{
    static const std::array<char16_t, 0x250> table = [] {
        std::array<char16_t, 0x250> t{};
        for (char16_t i = 0; i < t.size(); ++i) {
            const QChar ch(i);
            const QString parts = ch.decomposition();
            // Only a canonical decomposition gives up its accent: É splits into E and an accent
            // and ends as e, while ² has a compatibility decomposition and stays ².
            const QChar base = ch.decompositionTag() == QChar::Canonical && !parts.isEmpty() ? parts.front() : ch;
            t[i] = base.toCaseFolded().unicode();
        }
        return t;
    }();
    if (c < table.size())
        return table[c];
    // Zero tells the callers to drop the character, so an e followed by a separate accent folds to
    // the same single e as a composed é.
    if (c >= 0x300 && c < 0x370)
        return 0; // a combining accent
    return QChar(c).toCaseFolded().unicode();
}

// Adds at most one character for each one read, so reserving the source's length is enough.
void appendFolded(QString& out, QStringView text)
{
    for (QChar c : text) {
        if (const char16_t f = foldChar(c.unicode()))
            out += QChar(f);
    }
}

// The folded characters of the 256 Windows-1252 bytes, for remarks folded straight from the file.
const std::array<char16_t, 256>& foldedBytes()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            const QString decoded = saved::decodeAs(saved::ListEncoding::Windows1252, QByteArrayView(&byte, 1));
            // A byte that does not decode to exactly one character becomes 0 and is dropped. The
            // first 128 entries also hold for plain ASCII lines of a UTF-8 file.
            t[size_t(b)] = decoded.size() == 1 ? foldChar(decoded.front().unicode()) : char16_t(0);
        }
        return t;
    }();
    return table;
}

// The folded names of every deck's cards, "ruiter" for "01) Ruiter".
using NameTable = std::array<std::array<QString, catalogue::CardCount>, catalogue::DeckCount>;
const NameTable& foldedCardNames()
{
    static const NameTable names = [] {
        NameTable t;
        for (int d = 0; d < catalogue::DeckCount; ++d) {
            for (int card = 1; card <= catalogue::CardCount; ++card) {
                const std::string_view entry = (*catalogue::Decks[size_t(d)].listTable)[card];
                QString name = QString::fromUtf8(entry.data(), qsizetype(entry.size()));
                const qsizetype numberEnd = name.indexOf(QLatin1String(") "));
                // In "01) Ruiter" the mark is found at 2 and four characters go; an entry without
                // a number keeps its whole text.
                if (numberEnd >= 0)
                    name.remove(0, numberEnd + 2);
                t[size_t(d)][size_t(card - 1)] = foldedForSearch(name);
            }
        }
        return t;
    }();
    return names;
}

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char b) { return uchar(b) < 0x80; });
}


// The card code's rules (saved::parseCardCode) on the last 11 bytes of a line in plain ASCII.
std::optional<saved::CardCode> asciiCardCode(QByteArrayView code)
{
    const auto digit = [&](qsizetype i) { return code[i] >= '0' && code[i] <= '9' ? code[i] - '0' : -1; };
    // Two digits make a card: "0] 12 05 33" gives 12, 5 and 33 from offsets 3, 6 and 9. A pair
    // such as 00 or 37, or one with a non-digit, gives -1.
    const auto card = [&](qsizetype i) {
        const int a = digit(i);
        const int b = digit(i + 1);
        const int n = a < 0 || b < 0 ? -1 : a * 10 + b;
        return n >= 1 && n <= catalogue::CardCount ? n : -1;
    };
    const int deck = digit(0);
    const int c1 = card(3), c2 = card(6), c3 = card(9);
    if (code.size() != saved::CardCodeLength || deck < 0 || deck >= catalogue::DeckCount || c1 < 0 || c2 < 0 || c3 < 0)
        return std::nullopt;
    return saved::CardCode{deck, {c1, c2, c3}};
}

JournalEntry entryOf(QByteArrayView bytes, saved::ListEncoding encoding)
{
    JournalEntry entry;
    std::optional<QString> decoded;
    // Decodes on the first call and reuses the string, so a line whose fields can be read from its
    // bytes never makes one.
    const auto line = [&]() -> const QString& {
        if (!decoded)
            decoded = saved::decodeAs(encoding, bytes);
        return *decoded;
    };

    // A date or a card code that parses is plain ASCII, so the bytes are read
    // as they are; only a code among other characters is decoded.
    if (const auto date = saved::saveDateOfLine(bytes))
        entry.day = std::int32_t(date->toJulianDay());
    const QByteArrayView codeBytes = bytes.last(std::min<qsizetype>(saved::CardCodeLength, bytes.size()));
    std::optional<saved::CardCode> code = asciiCardCode(codeBytes);
    // An ASCII tail that failed is not tried again. Other characters may take several bytes each,
    // so the last 11 bytes need not be the last 11 characters, and the decoded line is parsed
    // instead.
    if (!code && !isAscii(codeBytes)) {
        if (const auto parsed = saved::parseCardCode(line()); parsed.ok())
            code = *parsed;
    }
    if (code) {
        entry.deck = std::int8_t(code->deckIndex);
        for (size_t i = 0; i < 3; ++i)
            entry.cards[i] = std::int8_t(code->cards[i]);
    }

    // A marker ends in a single right guillemet: 0x9B in Windows-1252, E2 80 BA in UTF-8.
    if (bytes.size() > RemarkTail) {
        const uchar last = uchar(bytes[bytes.size() - RemarkTail - 1]);
        // This test only spares the decoding: 0xBA is also º in Windows-1252, so a hit proves
        // nothing and keptNumberOfLine decides.
        if (last == 0x9B || last == 0xBA) {
            if (const auto kept = saved::keptNumberOfLine(line()))
                entry.kept = *kept;
        }
    }
    return entry;
}

void appendThousands(QString& out, qsizetype n)
{
    const QString digits = QString::number(n);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // Groups are counted from the right: in 5000 three digits remain at i = 1, which gives "5
        // 000". Without i > 0, 100 would begin with a blank.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += u' ';
        out += digits[i];
    }
}

} // namespace

QString foldedForSearch(QStringView text)
{
    QString out;
    out.reserve(text.size());
    appendFolded(out, text);
    return out;
}

QString journalCountCaption(qsizetype shown, qsizetype total)
{
    QString out;
    appendThousands(out, shown);
    out += QStringLiteral(" van ");
    appendThousands(out, total);
    // The noun follows the total, not the shown count: "0 van 1 legging", but "1 van 5 leggingen".
    out += total == 1 ? QStringLiteral(" legging") : QStringLiteral(" leggingen");
    return out;
}

JournalIndex::JournalIndex(saved::ListLines lines)
    : m_lines(std::move(lines))
{
    m_entries.reserve(size_t(m_lines.size()));
    // Reads m_lines because the parameter has been moved from. A line that does not parse still
    // gets an entry, or the row numbers would shift.
    for (qsizetype row = 0; row < m_lines.size(); ++row)
        m_entries.push_back(entryOf(m_lines.bytesAt(row), m_lines.encoding()));
}

QString JournalIndex::savedDate(qsizetype row) const
{
    return m_lines.head(row, DateLength);
}

QString JournalIndex::remark(qsizetype row) const
{
    const QString line = m_lines.at(row);
    const auto remark = saved::remarkOfLine(line);
    if (!remark.ok())
        return line;
    return saved::splitKeptNumber(*remark).readers.toString();
}

void JournalIndex::foldRemarks() const
{
    // m_foldedStart doubles as the done flag. No method here clears it, so the cache relies on
    // m_lines staying as constructed.
    if (!m_foldedStart.empty() || m_entries.empty())
        return;
    m_foldedStart.reserve(m_entries.size() + 1);
    m_folded.reserve(m_lines.sourceBytes().size());
    const auto& bytesFolded = foldedBytes();
    const bool oneBytePerCharacter = m_lines.encoding() == saved::ListEncoding::Windows1252;
    for (qsizetype row = 0; row < size(); ++row) {
        m_foldedStart.push_back(m_folded.size());
        const QByteArrayView bytes = m_lines.bytesAt(row);
        // Head and tail are cut off by byte count, which equals the character count only in a
        // one-byte encoding or in ASCII.
        const bool plain = oneBytePerCharacter || (isAscii(bytes.first(std::min<qsizetype>(RemarkHead, bytes.size())))
                                                  && isAscii(bytes.last(std::min<qsizetype>(RemarkTail, bytes.size()))));
        // A line with a kept number goes through remark(), which takes the marker out; so does a
        // line shorter than LineFrameLength.
        if (plain && !entry(row).kept.number && bytes.size() >= saved::LineFrameLength
            && (oneBytePerCharacter || isAscii(bytes))) {
            // Straight from the file's bytes: no string made for the line.
            for (const char b : bytes.sliced(RemarkHead, bytes.size() - RemarkHead - RemarkTail)) {
                if (const char16_t f = bytesFolded[uchar(b)])
                    m_folded += QChar(f);
            }
        } else {
            appendFolded(m_folded, remark(row));
        }
        // Even an empty remark adds a line feed, so the starts rise strictly and a word without a
        // line feed cannot match across two rows. Remarks "Één" and "" get the starts 0 and 4.
        m_folded += u'\n';
    }
    // One start more than there are rows, so the last remark's end can also be read as the start
    // after it.
    m_foldedStart.push_back(m_folded.size());
}

void JournalIndex::markRemarks(const QString& word, std::vector<char>& rows) const
{
    foldRemarks();
    const QStringView all(m_folded);
    qsizetype row = 0;
    for (qsizetype at = all.indexOf(word); at >= 0;) {
        // The rows before the hit, then the rest of the hit's own row, are done with.
        row = std::upper_bound(m_foldedStart.begin() + row, m_foldedStart.end(), at) - m_foldedStart.begin() - 1;
        rows[size_t(row)] = 1;
        if (++row >= size())
            break;
        at = all.indexOf(word, m_foldedStart[size_t(row)]);
    }
}

const std::vector<std::int8_t>& JournalIndex::tagDecks() const
{
    if (m_tagDecks.empty() && !m_entries.empty()) {
        m_tagDecks.reserve(m_entries.size());
        for (qsizetype row = 0; row < size(); ++row)
            m_tagDecks.push_back(std::int8_t(saved::deckOfLine(m_lines.bytesAt(row))));
    }
    return m_tagDecks;
}

std::vector<int> JournalIndex::sortedRows(JournalColumn column, bool descending) const
{
    std::vector<int> rows(m_entries.size());
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = int(i);
    // Descending swaps the operands instead of reversing the result, so equal rows keep the file's
    // order both ways: keys 5, 7, 5 give rows 1, 0, 2, where a reversal would give 1, 2, 0.
    const auto keyed = [&](auto key) {
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
            return descending ? key(b) < key(a) : key(a) < key(b);
        });
    };
    const auto& e = m_entries;
    switch (column) {
    case JournalColumn::Date:
        keyed([&](int r) { return e[size_t(r)].day; });
        break;
    case JournalColumn::Deck:
        keyed([&](int r) { return e[size_t(r)].deck; });
        break;
    case JournalColumn::Card1:
    case JournalColumn::Card2:
    case JournalColumn::Card3: {
        // Gives 0, 1 or 2, which requires Card1 to Card3 to stay neighbours in the enum.
        const size_t i = size_t(int(column) - int(JournalColumn::Card1));
        keyed([&](int r) { return e[size_t(r)].cards[i]; });
        break;
    }
    case JournalColumn::Kept:
        keyed([&](int r) { return e[size_t(r)].blossomNumber(); });
        break;
    case JournalColumn::Remark: {
        foldRemarks();
        const auto text = [&](int r) {
            const qsizetype begin = m_foldedStart[size_t(r)];
            // The - 1 keeps the closing line feed out of the comparison.
            return QStringView(m_folded).sliced(begin, m_foldedStart[size_t(r) + 1] - begin - 1);
        };
        keyed(text);
        break;
    }
    // There is no key here, so the rows stay in file order even when descending is asked for.
    case JournalColumn::Count:
        break;
    }
    return rows;
}

std::vector<int> JournalIndex::matching(const JournalFilter& filter, const std::vector<int>& order) const
{
    // A missing bound becomes the widest int, so the same comparison serves open ranges; the first
    // and last day both count as inside.
    const int from = filter.from.isValid() ? int(filter.from.toJulianDay()) : INT_MIN;
    const int to = filter.to.isValid() ? int(filter.to.toJulianDay()) : INT_MAX;
    const bool dated = filter.from.isValid() || filter.to.isValid();

    // Each word: the cards it names, deck by deck, and the rows whose remark holds it.
    struct Word {
        std::array<std::uint64_t, catalogue::DeckCount> cards{}; // bit k: card k
        std::vector<char> remarks;
    };
    std::vector<Word> words;
    for (const QString& part : foldedForSearch(filter.text).split(u' ', Qt::SkipEmptyParts)) {
        Word word;
        bool isNumber = false;
        const int number = part.toInt(&isNumber);
        if (isNumber && number >= 1 && number <= catalogue::CardCount) {
            // "5" and "05" both set bit 5 in every deck. The remarks vector stays empty, so a 5 in
            // a remark is no hit; 40 is no card and is searched as text.
            word.cards.fill(std::uint64_t(1) << number);
        } else {
            const NameTable& names = foldedCardNames();
            for (size_t d = 0; d < names.size(); ++d) {
                for (size_t c = 0; c < names[d].size(); ++c) {
                    // Part of a name is enough, so one word may set several bits, and different
                    // ones in each deck.
                    if (names[d][c].contains(part))
                        word.cards[d] |= std::uint64_t(1) << (c + 1);
                }
            }
            word.remarks.assign(m_entries.size(), 0);
            markRemarks(part, word.remarks);
        }
        words.push_back(std::move(word));
    }

    const std::vector<std::int8_t>* decks = filter.deck >= 0 ? &tagDecks() : nullptr;
    std::vector<int> out;
    out.reserve(order.size());
    for (const int row : order) {
        const JournalEntry& e = m_entries[size_t(row)];
        if (decks && (*decks)[size_t(row)] != filter.deck)
            continue;
        // Once either bound is set, a row without a readable date is left out; its day 0 would
        // otherwise pass a filter with only a last day.
        if (dated && (e.day == 0 || e.day < from || e.day > to))
            continue;
        // Every word must be found, each by card or by remark. An empty text gives no words, and
        // all_of then lets the row through.
        const bool all = std::all_of(words.begin(), words.end(), [&](const Word& w) {
            // Without a card code the deck is -1 and cannot be an index, so such a row can match
            // by its remark only.
            if (e.hasCode()) {
                const std::uint64_t cards = w.cards[size_t(e.deck)];
                // Each shift brings one card's bit down to bit 0: with bit 5 set and cards 1, 5
                // and 33, the second shift leaves a 1 and the word is found.
                if ((cards >> e.cards[0] | cards >> e.cards[1] | cards >> e.cards[2]) & 1)
                    return true;
            }
            return !w.remarks.empty() && w.remarks[size_t(row)];
        });
        if (all)
            out.push_back(row);
    }
    return out;
}

} // namespace model
