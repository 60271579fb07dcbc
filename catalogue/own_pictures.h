// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/counts.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <array>
#include <optional>

// A reader's own pictures for a deck: which file is which card, and how a
// photo is fitted to a card's place.
namespace catalogue {

/// The picture formats an own deck may come in, told by the file's suffix.
bool isOwnPictureName(QStringView fileName);

/// The card a file name stands for: the one number in its name without the
/// suffix, 1..CardCount, leading zeros allowed ("01.jpg", "1 Ruiter.png",
/// "kaart_07.jpeg", "IMG 12.JPG"). A name with no number, two numbers, or a
/// number out of range is no card.
std::optional<int> cardOfFileName(QStringView fileName);

/// The files of a folder matched to cards. A card named by two or more files
/// takes none of them until the reader chooses; those names are in `doubles`.
struct OwnPictureMatch {
    std::array<QString, CardCount> files;    // index card - 1; empty where none matched
    QStringList notACard;              // a picture whose name names no card
    QStringList doubles;               // two or more files for one card, in name order
    QList<int> missing;                // cards no file names, ascending
    int matched() const
    {
        return static_cast<int>(std::count_if(files.begin(), files.end(), [](const QString& f) { return !f.isEmpty(); }));
    }
};
OwnPictureMatch matchOwnPictures(QStringList fileNames);

/// A photo fitted to a card's place of `size` device pixels: scaled to fit as
/// a whole, keeping its aspect, and centred on the deck's frame colour. A
/// card's corners hold its number and suit on most printed decks, so nothing
/// of the photo is cut away.
QImage fitToCard(const QImage& photo, QSize size, QColor frame);

} // namespace catalogue
