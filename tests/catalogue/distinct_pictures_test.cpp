// SPDX-License-Identifier: GPL-3.0-or-later
// Every card of a deck shows its own motif: the middle of the picture, where
// each deck draws it, differs between any two cards of the deck. The number
// and the names alone would make the whole pictures differ.
#include "catalogue/card_image.h"
#include "catalogue/data.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace catalogue;

namespace {

// The rows from 45 % to 70 % of the height hold the motif in every deck,
// clear of the names above and below it.
QImage middleBand(const QImage& picture, QSize common)
{
    const QImage card = picture.copy((picture.width() - common.width()) / 2, 0, common.width(), common.height());
    const int top = card.height() * 45 / 100;
    const int bottom = card.height() * 70 / 100;
    return card.copy(0, top, card.width(), bottom - top).convertToFormat(QImage::Format_RGB32);
}

// The mean difference of the colour channels, 0..255.
double meanDifference(const QImage& a, const QImage& b)
{
    long long sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            sum += std::abs(qRed(pa[x]) - qRed(pb[x])) + std::abs(qGreen(pa[x]) - qGreen(pb[x]))
                   + std::abs(qBlue(pa[x]) - qBlue(pb[x]));
        }
    }
    return double(sum) / (3.0 * a.width() * a.height());
}

} // namespace

TEST(DistinctPictures, TheCardsOfEveryDeckShowDifferentMotifs)
{
    // One drawing on two cards differs by 0 here (the ISIS deck's one ankh
    // did); the closest two motifs of a deck differ by about 7.
    constexpr double Least = 3.0;
    PictureDecoder decoder;
    for (int scale : {1, 2}) {
        for (int deck = 0; deck < DeckCount; ++deck) {
            std::vector<QImage> pictures;
            QSize common(1 << 20, 1 << 20);
            for (int card = 1; card <= CardCount; ++card) {
                const int id = imageId(deck, card);
                pictures.push_back(scale == 1 ? loadCardImage(decoder, id) : loadCardImage2x(decoder, id));
                ASSERT_FALSE(pictures.back().isNull()) << id;
                common = common.boundedTo(pictures.back().size());
            }
            std::vector<QImage> bands;
            for (const QImage& picture : pictures)
                bands.push_back(middleBand(picture, common));
            for (int a = 0; a < CardCount; ++a) {
                for (int b = a + 1; b < CardCount; ++b) {
                    const double difference = meanDifference(bands[size_t(a)], bands[size_t(b)]);
                    EXPECT_GT(difference, Least) << scale << "x deck " << deck << ": cards " << a + 1 << " and "
                                                 << b + 1 << " differ by " << difference;
                }
            }
        }
    }
}
