// SPDX-License-Identifier: GPL-3.0-or-later
#include "saved/layout_line.h"

#include "catalogue/counts.h"
#include "saved/text_codec.h"


namespace saved {

namespace {

// Builds the line of text that a saved layout takes in the list, and the remark inside it.
// composeLayoutLine joins the pieces in a fixed order: date, remark in round brackets, deck index
// in square ones, then the cards in two digits. The typed remark passes through savedRemark, which
// puts it on one line and then cuts it; only after that does remarkWithKeptNumber add a marker.
// The functions share no state and touch no file.
void appendTwoDigits(QString& out, int value)
{
    out += QChar(u'0' + value / 10 % 10);
    out += QChar(u'0' + value % 10);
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
    // 2005 gives 5, written "05". The remainder of a negative year is negative, so its sign is
    // dropped before the digits are made.
    const int year = date.year() % 100;
    appendTwoDigits(out, year < 0 ? -year : year);
    return out;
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
        // A surrogate without its partner counts as one character of one unit.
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
        // "05) Boom" has its bracket at index 2 and loses four characters, leaving "Boom"; "05)"
        // has only three to lose, hence the qMin.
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
    // The marker is added after the cut, so a long remark cannot push it off the end; it may take
    // the remark past RemarkLimit.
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
