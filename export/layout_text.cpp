// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/layout_text.h"

#include "catalogue/data.h"

namespace exporting {

using namespace Qt::Literals::StringLiterals;

namespace {

// Prepares the clipboard text of a layout for three views, each with and without card numbers.
// BuildLayoutTexts makes two passes: entries() first turns captions and cards into strings by
// position, then these are joined under a shared header. text() only picks a finished string, so
// changed input needs a new build.
const QChar CR = u'\r';

struct Entries {
    std::array<QString, layout::PositionCount> at;
    const QString& operator[](int position) const { return at[position - 1]; }
};

Entries entries(const LayoutTextInput& in, bool numbered)
{
    Entries e;
    for (int p = 1; p <= layout::PositionCount; ++p) {
        const QString& caption = in.captions[p - 1];
        if (!numbered) {
            e.at[p - 1] = caption;
            continue;
        }
        const int card = in.cards[p];
        // A card outside 1..CardCount gets no prefix, which also keeps the table index in range.
        // Four bytes are read from the entry whatever its length, so each entry must hold at least
        // that many.
        const QString prefix = card >= 1 && card <= catalogue::CardCount
            ? QString::fromUtf8(catalogue::NumberPrefixes[card].data(), 4)
            : QString();
        e.at[p - 1] = prefix + caption;
    }
    return e;
}

QString fourLine(const Entries& p)
{
    return p[1] + u" + "_s + p[2] + u" + "_s + p[3] + u" = "_s + p[4] + CR;
}

} // namespace

const QString& LayoutTexts::text(TextView view, bool numbered) const
{
    switch (view) {
    case TextView::Six:
        return numbered ? sixNumbered : sixPlain;
    case TextView::Four:
        return numbered ? fourNumbered : fourPlain;
    case TextView::Ten:
        // Ten shares the final return, which also answers a value outside the enum.
        break;
    }
    return numbered ? tenNumbered : tenPlain;
}

LayoutTexts BuildLayoutTexts(const LayoutTextInput& in)
{
    const QString header = u"Mijn "_s + in.deckName + u" voor "_s + QString::number(in.day) + u'-'
        + QString::number(in.month) + u'-' + QString::number(in.year) + u": "_s + CR;
    // The line before already ends in CR, so this leading CR makes a blank line above the Magic
    // card.
    const QString magic = QString(CR) + in.magicCaption + CR;

    LayoutTexts t;
    for (bool numbered : {false, true}) {
        const Entries p = entries(in, numbered);
        const QString four = header + fourLine(p);
        // The ten-card text continues the four-card one, so a change to fourLine() shows in both.
        const QString ten = four + p[5] + u" - "_s + p[6] + u" - "_s + p[7] + CR + p[8] + u" - "_s + p[9] + CR + p[10]
            + CR + magic;
        const QString six = header + p[1] + u" - "_s + p[2] + u" - "_s + p[3] + CR + p[5] + u" - "_s + p[6] + CR + p[8]
            + CR + magic;
        (numbered ? t.fourNumbered : t.fourPlain) = four;
        (numbered ? t.tenNumbered : t.tenPlain) = ten;
        (numbered ? t.sixNumbered : t.sixPlain) = six;
    }
    return t;
}

} // namespace exporting
