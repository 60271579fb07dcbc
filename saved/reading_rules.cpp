// SPDX-License-Identifier: GPL-3.0-or-later
#include "saved/reading_rules.h"

#include "catalogue/counts.h"
#include "saved/text_codec.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

namespace saved {

namespace {

// Takes a line apart by fixed distances from its two ends, and finds DeckTags by searching all of
// it. Each rule checks the length before it indexes or slices, so a short line gives an error, -1
// or an empty result. The templates deckOf and cardsIn serve decoded text and raw bytes alike,
// with codeOf hiding the difference in character type.
constexpr qsizetype RemarkStart = 11;
// Must add up to LineFrameLength with RemarkStart, 11 + 14 = 25: the length checks for a remark
// test only that sum.
constexpr qsizetype TailLength = 14;
// Three fields of a blank and two digits.
constexpr qsizetype CardWindow = 9;

int digitValue(QChar c)
{
    return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : -1;
}

int twoDigits(QChar high, QChar low)
{
    const int h = digitValue(high);
    const int l = digitValue(low);
    return h < 0 || l < 0 ? -1 : h * 10 + l;
}

} // namespace

Result<CardCode, CardCodeError> parseCardCode(QStringView line)
{
    using Parsed = Result<CardCode, CardCodeError>;
    if (line.size() < CardCodeLength)
        return Parsed::failed(CardCodeError::TooShort);
    const QStringView code = line.last(CardCodeLength);
    const int deck = digitValue(code[0]);
    const int cards[3] = {twoDigits(code[3], code[4]), twoDigits(code[6], code[7]), twoDigits(code[9], code[10])};
    // Comes before the range checks, as a deck of -1 would pass the next one. "0] 01 12 36" gives
    // deck 0 and cards 1, 12 and 36; equal card numbers are not refused.
    if (deck < 0 || cards[0] < 0 || cards[1] < 0 || cards[2] < 0)
        return Parsed::failed(CardCodeError::NotANumber);
    if (deck >= catalogue::DeckCount)
        return Parsed::failed(CardCodeError::DeckOutOfRange);
    if (std::any_of(std::begin(cards), std::end(cards), [](int card) { return card < 1 || card > catalogue::CardCount; }))
        return Parsed::failed(CardCodeError::CardOutOfRange);
    return CardCode{deck, {cards[0], cards[1], cards[2]}};
}

namespace {

int codeOf(QChar c)
{
    return c.unicode();
}

int codeOf(char c)
{
    // Where char is signed, a byte above 127 would otherwise turn negative.
    return static_cast<unsigned char>(c);
}

// A DeckTag is plain ASCII, which a list file's bytes hold the same way in
// either encoding, so one search serves decoded lines and raw bytes alike.
template <typename View>
int deckOf(View line)
{
    using Char = std::remove_cvref_t<decltype(line[0])>;
    int best = -1;
    // Goes on after a match because a smaller deck may follow: "[3] [1]" gives 1. Only 0 ends the
    // search early.
    for (qsizetype i = findChar(line, u'[', 0); i >= 0 && i + 2 < line.size(); i = findChar(line, u'[', i + 1)) {
        const int c = codeOf(line[i + 1]);
        const int digit = c >= '0' && c < '0' + catalogue::DeckCount ? c - '0' : -1;
        if (digit >= 0 && line[i + 2] == Char(u']') && (best < 0 || digit < best)) {
            best = digit;
            if (best == 0)
                break;
        }
    }
    return best;
}

} // namespace

int deckOfLine(QStringView line)
{
    return deckOf(line);
}

int deckOfLine(QByteArrayView line)
{
    return deckOf(line);
}

bool isFirstDeckLine(QStringView line)
{
    // Same answer as deckOfLine(line) == 0, without looking at other decks.
    for (qsizetype i = line.indexOf(u'['); i >= 0 && i + 2 < line.size(); i = line.indexOf(u'[', i + 1)) {
        if (line[i + 1] == u'0' && line[i + 2] == u']')
            return true;
    }
    return false;
}

namespace {

template <typename View>
CardSet cardsIn(View line)
{
    const View window = line.size() > CardWindow ? line.last(CardWindow) : line;
    CardSet set = 0;
    // Unlike parseCardCode, skips a bad field and keeps the rest; a repeated card sets one bit. "
    // 01 12 36" matches at 0, 3 and 6.
    for (qsizetype i = 0; i + 2 < window.size(); ++i) {
        if (codeOf(window[i]) != ' ')
            continue;
        const int card = twoDigits(QChar(codeOf(window[i + 1])), QChar(codeOf(window[i + 2])));
        // The shift needs the 64-bit type, as card numbers go past 31.
        if (card >= 1 && card <= catalogue::CardCount)
            set |= CardSet(1) << card;
    }
    return set;
}

} // namespace

CardSet cardsInLine(QStringView line)
{
    return cardsIn(line);
}

CardSet cardsInLine(QByteArrayView line)
{
    return cardsIn(line);
}

QStringView yearOfLine(QStringView line)
{
    if (line.size() <= 7)
        return QStringView();
    // A line of 8 characters gives one character.
    return line.sliced(7, qMin<qsizetype>(2, line.size() - 7));
}

Result<QStringView, RemarkError> remarkViewOfLine(QStringView line)
{
    if (line.size() < LineFrameLength)
        return Result<QStringView, RemarkError>::failed(RemarkError::TooShort);
    // A line of 30 characters gives the 5 from index 11; one of exactly 25 gives an empty remark.
    return line.sliced(RemarkStart, line.size() - LineFrameLength);
}

Result<QString, RemarkError> remarkOfLine(QStringView line)
{
    return remarkViewOfLine(line).map([](QStringView remark) { return remark.toString(); });
}

Result<QString, RemarkError> replaceRemark(QStringView line, const QString& newRemark)
{
    if (line.size() < LineFrameLength)
        return Result<QString, RemarkError>::failed(RemarkError::TooShort, line.toString());
    QString remark = oneLineText(newRemark);
    // Tested after oneLineText, so text that it reduces to nothing also becomes "...".
    if (remark.isEmpty())
        remark = QStringLiteral("...");
    QString out;
    out.reserve(RemarkStart + remark.size() + TailLength);
    out += line.first(RemarkStart);
    out += remark;
    out += line.last(TailLength);
    return out;
}

} // namespace saved

