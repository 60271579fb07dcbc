// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/journal_csv.h"

#include "saved/kept_number.h"
#include "saved/layout_line.h"
#include "saved/reading_rules.h"

#include <QIODevice>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace exporting {

namespace {

// Builds CSV records by two routes that must agree byte for byte: appendCsvField and its callers
// build a QString, while putField writes UTF-8 straight into a buffer for JournalCsvRecords. Both
// ask runsAsFormula and needsQuotes, so a rule changed there holds for both, but the order of
// quote, guard and doubled quotes is coded twice. The put functions check no bounds: append
// reserves the worst case, hands a write pointer from one to the next and cuts off the rest.
// writeJournalCsv fills one buffer, head first, and passes it through writeThroughTemporary.
bool runsAsFormula(QStringView field)
{
    if (field.isEmpty())
        return false;
    const char16_t c = field.front().unicode();
    return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r';
}

bool needsQuoting(char16_t u)
{
    return u == u',' || u == u'"' || u == u'\r' || u == u'\n';
}

// Four UTF-16 units read as one word, so the records' long ASCII runs are
// looked at four at a time.
constexpr quint64 Lanes = 0x0001000100010001ULL;
constexpr quint64 LaneTops = 0x8000800080008000ULL;

quint64 wordAt(const char16_t* s)
{
    quint64 word;
    std::memcpy(&word, s, sizeof word);
    return word;
}

// Nonzero when a unit of the word is `unit`.
quint64 unitIn(quint64 word, char16_t unit)
{
    // A matching unit becomes 0 here, and 0 - 1 borrows into its top bit: for a comma 0x002C ^
    // 0x002C = 0, then 0xFFFF & 0xFFFF & 0x8000 = 0x8000. That borrow can also mark the next
    // higher unit when it differs by 1, so the result tells that there is a match, not where.
    const quint64 x = word ^ (Lanes * unit);
    return (x - Lanes) & ~x & LaneTops;
}

bool isAsciiWord(quint64 word)
{
    // 0xFF80 in each unit covers the bits above 0x7F, so one unit of 0x80 or more fails the whole
    // word.
    return (word & (Lanes * 0xFF80)) == 0;
}

// The four ASCII units of a word as four bytes.
char* putAsciiWord(char* p, quint64 word)
{
    if constexpr (std::endian::native == std::endian::little) {
        // Closes the gaps in two steps: "ABCD" is 0x0044004300420041, becomes 0x0000444300004241
        // here and 0x44434241 below, which lies in memory as 41 42 43 44.
        word = (word | (word >> 8)) & 0x0000FFFF0000FFFFULL;
        const auto bytes = static_cast<quint32>(word | (word >> 16));
        std::memcpy(p, &bytes, sizeof bytes);
    } else {
        for (int i = 0; i < 4; ++i)
            p[i] = static_cast<char>(word >> (16 * i));
    }
    return p + 4;
}

// Each loop takes what the wider one before it left: with SSE2 a field of 13 units goes as 8 + 4 +
// 1. The loops must look for the same four characters, or the answer would depend on where in the
// field a character stands. An empty field needs no quotes.
bool needsQuotes(QStringView field)
{
    const char16_t* s = field.utf16();
    const char16_t* const end = s + field.size();
#if defined(__SSE2__)
    for (; end - s >= 8; s += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
        const auto is = [v](char16_t unit) { return _mm_cmpeq_epi16(v, _mm_set1_epi16(static_cast<short>(unit))); };
        if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(is(u','), is(u'"')), _mm_or_si128(is(u'\r'), is(u'\n')))))
            return true;
    }
#endif
    for (; end - s >= 4; s += 4) {
        const quint64 word = wordAt(s);
        if (unitIn(word, u',') | unitIn(word, u'"') | unitIn(word, u'\r') | unitIn(word, u'\n'))
            return true;
    }
    for (; s < end; ++s) {
        if (needsQuoting(*s))
            return true;
    }
    return false;
}

// The order is that of the fields in appendJournalCsvRecord and in JournalCsvRecords::append; a
// column added here must be added in both.
const std::array<QStringView, 11> HeaderFields = {
    u"datum",   u"datum zoals bewaard", u"kaartspel", u"opmerking", u"kaart 1", u"naam 1",
    u"kaart 2", u"naam 2",              u"kaart 3",   u"naam 3",    u"regel zoals bewaard"};

// At most the bytes putField writes: a UTF-16 unit takes three bytes at most
// (a pair four), a doubled quote two, and the quotes and the guard three.
qsizetype fieldBound(QStringView field)
{
    return 3 * field.size() + 3;
}

// The field as appendCsvField writes it, encoded as QString::toUtf8 encodes
// it (a lone surrogate becomes '?'), into room that fieldBound reserved.
char* putField(char* p, QStringView field)
{
    // The guard goes inside the quotes, so "=a,b" is written as a quote, then '=a,b, then a quote.
    // A reader that strips the quotes still finds the ' in front.
    const bool quoted = needsQuotes(field);
    if (quoted)
        *p++ = '"';
    if (runsAsFormula(field))
        *p++ = '\'';
    const char16_t* s = field.utf16();
    const char16_t* const end = s + field.size();
    while (s < end) {
#if defined(__SSE2__)
        // Eight units at a time while they are ASCII and no quote, which Qt's own encoder does too.
        for (; end - s >= 8; s += 8, p += 8) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
            const __m128i nonAscii = _mm_and_si128(v, _mm_set1_epi16(static_cast<short>(0xFF80)));
            const __m128i quote = _mm_and_si128(_mm_cmpeq_epi16(v, _mm_set1_epi16(u'"')), _mm_set1_epi16(1));
            // A unit that is ASCII and no quote compares equal to zero and gives two set mask
            // bits, so 0xFFFF means that all eight may be copied.
            if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_or_si128(nonAscii, quote), _mm_setzero_si128())) != 0xFFFF)
                break;
            // The units are at most 0x7F here, so the saturating pack keeps their values; the low
            // eight bytes hold all of them.
            _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(v, v));
        }
#endif
        for (quint64 word; end - s >= 4 && isAsciiWord(word = wordAt(s)) && !unitIn(word, u'"'); s += 4)
            p = putAsciiWord(p, word);
        if (s == end)
            break;
        // One unit, or one surrogate pair, is encoded by hand and then the wide loops get another
        // try, so a single accent does not slow down the rest of the field.
        const char16_t c = *s++;
        if (c < 0x80) {
            if (c == u'"')
                *p++ = '"';
            *p++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *p++ = static_cast<char>(0xC0 | (c >> 6));
            *p++ = static_cast<char>(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c) && s < end && QChar::isLowSurrogate(*s)) {
            // The pair D83C DCA1 is U+1F0A1 and is written as F0 9F 82 A1. Both units are
            // consumed, so the low one is not met again as a lone surrogate.
            const char32_t u = QChar::surrogateToUcs4(c, *s++);
            *p++ = static_cast<char>(0xF0 | (u >> 18));
            *p++ = static_cast<char>(0x80 | ((u >> 12) & 0x3F));
            *p++ = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            *p++ = static_cast<char>(0x80 | (u & 0x3F));
        } else if (QChar::isSurrogate(c)) {
            *p++ = '?';
        } else {
            *p++ = static_cast<char>(0xE0 | (c >> 12));
            *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *p++ = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    if (quoted)
        *p++ = '"';
    return p;
}

QByteArray fieldBytes(QStringView field)
{
    QByteArray out(fieldBound(field), Qt::Uninitialized);
    out.truncate(putField(out.data(), field) - out.constData());
    return out;
}

char* putBytes(char* p, const QByteArray& bytes)
{
    std::memcpy(p, bytes.constData(), static_cast<size_t>(bytes.size()));
    return p + bytes.size();
}

char* putDigits(char* p, int value, int digits)
{
    // Filled from the right, which pads with zeros: 7 in two digits is "07". A value with more
    // digits than asked for would lose its leading ones.
    for (int i = digits - 1; i >= 0; --i, value /= 10)
        p[i] = static_cast<char>('0' + value % 10);
    return p + digits;
}

} // namespace

void appendCsvField(QString& record, QStringView field)
{
    const bool guard = runsAsFormula(field);
    if (!needsQuotes(field)) {
        if (guard)
            record += u'\'';
        record += field;
        return;
    }
    record += u'"';
    if (guard)
        record += u'\'';
    for (QChar c : field) {
        if (c == u'"')
            record += u'"';
        record += c;
    }
    record += u'"';
}

void appendCsvRecord(QString& out, std::span<const QStringView> fields)
{
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += u',';
        appendCsvField(out, fields[i]);
    }
    out += QStringView(u"\r\n");
}

QByteArray journalCsvHead()
{
    QString head;
    appendCsvRecord(head, HeaderFields);
    return QByteArray("\xEF\xBB\xBF") + head.toUtf8();
}

void appendJournalCsvRecord(QString& out, const JournalRow& row)
{
    // Holds the number texts while `fields` views them, so it must live until the record is
    // appended. A card of 0 leaves its number field empty.
    std::array<QString, 3> numbers;
    for (size_t i = 0; i < 3; ++i) {
        if (row.cards[i] > 0)
            numbers[i] = QString::number(row.cards[i]);
    }
    const std::array<QStringView, 11> fields = {row.isoDate,      row.savedDate,    row.deckName, row.remark,
                                                numbers[0],       row.cardNames[0], numbers[1],   row.cardNames[1],
                                                numbers[2],       row.cardNames[2], row.line};
    appendCsvRecord(out, fields);
}

JournalCsvRecords::JournalCsvRecords()
{
    for (int d = 0; d < catalogue::DeckCount; ++d) {
        const auto deck = static_cast<size_t>(d);
        m_decks[deck] = fieldBytes(journalDeckName(d));
        for (int card = 1; card <= catalogue::CardCount; ++card) {
            // The comma comes first so that append can set the three cards after the remark
            // without separators of its own. The names come from the functions journalRow uses,
            // which keeps both routes alike.
            m_cards[deck][static_cast<size_t>(card - 1)] =
                ',' + QByteArray::number(card) + ',' + fieldBytes(plainCardName(d, card));
        }
    }
}

void JournalCsvRecords::append(QByteArray& out, QStringView line) const
{
    constexpr qsizetype SavedDateLength = 9;
    constexpr qsizetype IsoDateLength = 10;
    // A line under nine characters has no saved date; its first two fields stay empty and the
    // whole line still ends the record.
    const QStringView savedDate = line.size() >= SavedDateLength ? line.first(SavedDateLength) : QStringView();
    QStringView remark;
    if (const auto whole = saved::remarkViewOfLine(line); whole.ok())
        remark = saved::splitKeptNumber(*whole).readers;
    const auto code = saved::parseCardCode(line);
    const QByteArray* deck = code.ok() ? &m_decks[static_cast<size_t>(code->deckIndex)] : nullptr;

    // The 12 are the ten commas and the CR LF of a record without a deck. With a deck, six of
    // those commas are counted in the card entries, so the sum is still enough. Anything new
    // written below must be added here.
    qsizetype room = IsoDateLength + fieldBound(savedDate) + fieldBound(remark) + fieldBound(line) + 12;
    if (deck) {
        room += deck->size();
        for (int card : code->cards)
            room += m_cards[static_cast<size_t>(code->deckIndex)][static_cast<size_t>(card - 1)].size();
    }
    const qsizetype used = out.size();
    // Growing to at least double keeps the copying small over many records; reserving just `room`
    // could move the buffer at nearly every line.
    if (out.capacity() < used + room)
        out.reserve(std::max(2 * out.capacity(), used + room));
    out.resize(used + room);
    // Taken after the reserve and resize, since either may move the buffer.
    char* p = out.data() + used;

    if (const auto date = saved::parseSaveDate(savedDate)) {
        int year = 0, month = 0, day = 0;
        date->getDate(&year, &month, &day); // one conversion from the day number, not three
        p = putDigits(p, year, 4);
        *p++ = '-';
        p = putDigits(p, month, 2);
        *p++ = '-';
        p = putDigits(p, day, 2);
    }
    *p++ = ',';
    p = putField(p, savedDate);
    *p++ = ',';
    if (deck)
        p = putBytes(p, *deck);
    *p++ = ',';
    p = putField(p, remark);
    if (deck) {
        for (int card : code->cards)
            p = putBytes(p, m_cards[static_cast<size_t>(code->deckIndex)][static_cast<size_t>(card - 1)]);
    } else {
        // Six empty fields for three numbers and three names, so that the line as saved stays in
        // the eleventh column.
        for (int i = 0; i < 6; ++i)
            *p++ = ',';
    }
    *p++ = ',';
    p = putField(p, line);
    *p++ = '\r';
    *p++ = '\n';
    out.truncate(p - out.constData());
}

WriteOutcome writeJournalCsv(const QString& path, qsizetype count, const std::function<QString(qsizetype row)>& lineAt,
                             const std::function<bool(qsizetype done, qsizetype count)>& goOn)
{
    // Every record goes into one buffer, written at once: the file is small beside
    // the list's lines, and each write of a chunk costs as much as making it.
    constexpr qsizetype ChunkRows = 4096;
    return writeThroughTemporary(path, [&](QIODevice& file) {
        const JournalCsvRecords records;
        QByteArray out = journalCsvHead();
        for (qsizetype first = 0; first < count; first += ChunkRows) {
            // False here makes writeThroughTemporary cancel before a byte has been written. With a
            // count of 0 the loop does not run and the file holds the head alone.
            if (!goOn(first, count))
                return false;
            const qsizetype end = std::min(count, first + ChunkRows);
            for (qsizetype r = first; r < end; ++r)
                records.append(out, lineAt(r));
            // Example: 409 600 bytes after 4096 rows is 100 a row, so 100 000 rows reserve 11 250
            // 000 bytes. The extra eighth takes up the rounding and somewhat longer lines; if it
            // falls short, append still grows the buffer.
            if (first == 0 && end < count) // room for the rest, as long as these: no copy of a grown buffer
                out.reserve(out.size() / end * count * 9 / 8);
        }
        file.write(out); // an error stays with the file, and its commit reports it
        // The file is not yet committed at this point, so a false even now leaves the old file in
        // place.
        return goOn(count, count);
    });
}

} // namespace exporting
