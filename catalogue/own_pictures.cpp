// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/own_pictures.h"

#include <QPainter>

#include <algorithm>
#include <map>

namespace catalogue {

namespace {

// Pairs a folder's file names with card numbers, and separately fits a photo onto a card-sized
// canvas. matchOwnPictures passes over names whose suffix is not listed here, takes the number
// from cardOfFileName and sorts the rest into files, missing, doubles and notACard. It works on
// names alone and opens no file.
constexpr QStringView Suffixes[] = {u"jpg", u"jpeg", u"png", u"webp", u"tif", u"tiff"};

QStringView suffixOf(QStringView fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? QStringView() : fileName.sliced(dot + 1);
}

QStringView baseOf(QStringView fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? fileName : fileName.first(dot);
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

bool isOwnPictureName(QStringView fileName)
{
    const QStringView suffix = suffixOf(fileName);
    return std::any_of(std::begin(Suffixes), std::end(Suffixes),
                       [&](QStringView known) { return suffix.compare(known, Qt::CaseInsensitive) == 0; });
}

// Exactly one run of digits before the last dot counts: "boom 07.jpg" gives 7, while "2024-07.jpg"
// has two runs and gives nothing.
std::optional<int> cardOfFileName(QStringView fileName)
{
    const QStringView base = baseOf(fileName);
    std::optional<int> card;
    qsizetype i = 0;
    while (i < base.size()) {
        if (!isAsciiDigit(base[i])) {
            ++i;
            continue;
        }
        if (card)
            return std::nullopt; // a second number
        int value = 0;
        // Capping at every digit also keeps the int from overflowing.
        for (; i < base.size() && isAsciiDigit(base[i]); ++i)
            value = std::min(value * 10 + (base[i].unicode() - u'0'), 1000); // stays past the range however long
        card = value;
    }
    if (!card || *card < 1 || *card > CardCount)
        return std::nullopt;
    return card;
}

OwnPictureMatch matchOwnPictures(QStringList fileNames)
{
    fileNames.sort(Qt::CaseInsensitive);
    std::map<int, QStringList> byCard;
    OwnPictureMatch match;
    for (const QString& name : fileNames) {
        // Dropped without a trace: such a name does not reach notACard either.
        if (!isOwnPictureName(name))
            continue;
        if (const auto card = cardOfFileName(name))
            byCard[*card].append(name);
        else
            match.notACard.append(name);
    }
    for (int card = 1; card <= CardCount; ++card) {
        const auto found = byCard.find(card);
        if (found == byCard.end()) {
            match.missing.append(card);
        } else if (found->second.size() > 1) {
            // The card's entry in files stays empty, yet the card is not listed as missing.
            match.doubles += found->second;
        } else {
            match.files[static_cast<size_t>(card - 1)] = found->second.front();
        }
    }
    return match;
}

QImage fitToCard(const QImage& photo, QSize size, QColor frame)
{
    QImage card(size, QImage::Format_RGB32);
    card.fill(frame);
    // A null photo yields a plain card in the frame colour.
    if (photo.isNull() || size.isEmpty())
        return card;
    // A 3000 × 4000 photo on 92 × 148 becomes 92 × 122, with 13 rows of frame above and below. A
    // very elongated photo could round to a side of 0, hence the minimum of 1.
    const QSize fitted = photo.size().scaled(size, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    const QImage scaled = photo.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&card);
    painter.drawImage(QPoint((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2), scaled);
    return card;
}

} // namespace catalogue
