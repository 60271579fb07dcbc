// SPDX-License-Identifier: GPL-3.0-or-later
#include "saved/layout_line.h"

#include "catalogue/counts.h"
#include "saved/text_codec.h"

#include <algorithm>

namespace saved {

namespace {

void appendTwoDigits(QString& out, int value)
{
    out += QChar(u'0' + value / 10 % 10);
    out += QChar(u'0' + value % 10);
}

constexpr qsizetype SaveDateLength = 9; // "dd.mmm.yy"

char16_t unitOf(QChar c)
{
    return c.unicode();
}
char16_t unitOf(char c)
{
    return static_cast<unsigned char>(c);
}

template <typename Text>
std::optional<QDate> parseSaveDateIn(Text field)
{
    static constexpr char16_t months[] = u"janfebmrtaprmeijunjulaugsepoktnovdec";
    if (field.size() != SaveDateLength)
        return std::nullopt;
    const auto at = [&](qsizetype i) {
        const char16_t c = unitOf(field[i]);
        return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
    };
    if (at(2) != u'.' || at(6) != u'.')
        return std::nullopt;
    const auto number = [&](qsizetype i) {
        const char16_t a = at(i);
        const char16_t b = at(i + 1);
        return a >= u'0' && a <= u'9' && b >= u'0' && b <= u'9' ? (a - u'0') * 10 + (b - u'0') : -1;
    };
    int month = 0;
    while (month < 12 && !(at(3) == months[month * 3] && at(4) == months[month * 3 + 1] && at(5) == months[month * 3 + 2]))
        ++month;
    const int day = number(0);
    const int year = number(7);
    if (day < 1 || year < 0 || month == 12)
        return std::nullopt;
    // The first day of each month of the hundred years, made once: QDate's own
    // sums for every line took a fifth of the journal's opening.
    static const std::array<std::array<qint64, 13>, 100> firstDays = [] {
        std::array<std::array<qint64, 13>, 100> t{};
        for (int y = 0; y < 100; ++y) {
            for (int m = 0; m < 12; ++m)
                t[size_t(y)][size_t(m)] = QDate(2000 + y, m + 1, 1).toJulianDay();
            t[size_t(y)][12] = QDate(2001 + y, 1, 1).toJulianDay();
        }
        return t;
    }();
    const auto& first = firstDays[size_t(year)];
    if (first[size_t(month)] + day - 1 >= first[size_t(month) + 1])
        return std::nullopt;
    return QDate::fromJulianDay(first[size_t(month)] + day - 1);
}

template <typename Text>
std::optional<QDate> saveDateOfLineIn(Text line)
{
    if (line.size() > SaveDateLength && unitOf(line[SaveDateLength]) != u' ')
        return std::nullopt;
    return parseSaveDateIn(line.first(std::min(line.size(), SaveDateLength)));
}

bool breaksLine(char16_t c)
{
    return c < 0x20 || c == 0x7F || c == 0x85 || c == 0x2028 || c == 0x2029;
}

} // namespace

QString formatSaveDate(QDate date)
{
    static constexpr const char16_t* months[] = {u"jan", u"feb", u"mrt", u"apr", u"mei", u"jun",
                                                 u"jul", u"aug", u"sep", u"okt", u"nov", u"dec"};
    Q_ASSERT(date.isValid());
    if (!date.isValid())
        return QString();
    QString out;
    out.reserve(9);
    appendTwoDigits(out, date.day());
    out += u'.';
    out += QStringView(months[date.month() - 1]);
    out += u'.';
    const int year = date.year() % 100;
    appendTwoDigits(out, year < 0 ? -year : year);
    return out;
}

std::optional<QDate> parseSaveDate(QStringView field)
{
    return parseSaveDateIn(field);
}

std::optional<QDate> parseSaveDate(QByteArrayView field)
{
    return parseSaveDateIn(field);
}

std::optional<QDate> saveDateOfLine(QStringView line)
{
    return saveDateOfLineIn(line);
}

std::optional<QDate> saveDateOfLine(QByteArrayView line)
{
    return saveDateOfLineIn(line);
}

QString oneLineText(QString text)
{
    for (QChar& c : text) {
        if (breaksLine(c.unicode()))
            c = u' ';
    }
    return text;
}

qsizetype lengthOfFirstCharacters(QStringView text, qsizetype characters)
{
    qsizetype counted = 0;
    qsizetype i = 0;
    while (i < text.size() && counted < characters) {
        i += text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        ++counted;
    }
    return i;
}

qsizetype characterCount(QStringView text)
{
    qsizetype pairs = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i].isHighSurrogate() && text[i + 1].isLowSurrogate()) {
            ++pairs;
            ++i;
        }
    }
    return text.size() - pairs;
}

QString savedRemark(const QString& typed)
{
    QString remark = oneLineText(typed);
    remark.truncate(lengthOfFirstCharacters(remark, RemarkLimit));
    if (remark.isEmpty())
        return QStringLiteral("...");
    return remark;
}

QString proposedRemark(const std::array<QString, 3>& captions)
{
    QString out;
    for (size_t i = 0; i < captions.size(); ++i) {
        const QString& caption = captions[i];
        if (i > 0)
            out += u',';
        const bool numbered = caption.size() >= 3 && caption[2] == u')';
        out += numbered ? QStringView(caption).sliced(qMin<qsizetype>(4, caption.size())) : QStringView(caption);
    }
    return out;
}

QString composeLayoutLine(QDate date, const QString& typedRemark, int deckIndex, const ChosenCards& cards,
                          const KeptNumber& kept)
{
    Q_ASSERT(deckIndex >= 0 && deckIndex < catalogue::DeckCount);
    QString line = formatSaveDate(date);
    line += u" (";
    line += remarkWithKeptNumber(savedRemark(typedRemark), kept.rule, kept.number);
    line += u") [";
    line += QChar(u'0' + deckIndex);
    line += u']';
    for (int card : cards) {
        Q_ASSERT(card >= 1 && card <= catalogue::CardCount);
        line += u' ';
        appendTwoDigits(line, card);
    }
    return line;
}

} // namespace saved
