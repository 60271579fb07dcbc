// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/card_image.h"
#include "catalogue/card_pictures.h"

#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <vector>

using namespace catalogue;

TEST(PictureLoader, FirstAndLastIdDecodeToTheirDecksSize)
{
    PictureDecoder decoder;
    const QImage first = loadCardImage(decoder, 1);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.width(), 92);
    EXPECT_EQ(first.height(), 148);
    const QImage last = loadCardImage(decoder, 252);
    ASSERT_FALSE(last.isNull());
    EXPECT_EQ(last.width(), 92);
    EXPECT_EQ(last.height(), 147);
}

TEST(PictureLoader, EveryIdDecodesToItsDecksSize)
{
    PictureDecoder decoder;
    for (int id = 1; id <= ImageCount; ++id) {
        const QImage image = loadCardImage(decoder, id);
        const PictureSize size = pictureSize(id);
        ASSERT_FALSE(image.isNull()) << "id " << id;
        EXPECT_EQ(image.width(), size.width) << "id " << id;
        EXPECT_EQ(image.height(), size.height) << "id " << id;
    }
}

TEST(PictureLoader, PixelsAreTheDecodedColoursAndOpaque)
{
    // The loader decodes straight into the window's pixel format; against a plain
    // RGB decode of the same bytes, in both sets, every colour must be the same
    // and the unused byte 0xFF, as the format requires.
    PictureDecoder decoder;
    tjhandle plain = tjInitDecompress();
    std::vector<unsigned char> rgb;
    for (const bool sharp : {false, true}) {
        for (int id = 1; id <= ImageCount; id += 5) {
            const QImage image = sharp ? loadCardImage2x(decoder, id) : loadCardImage(decoder, id);
            ASSERT_EQ(image.format(), QImage::Format_RGB32) << id;
            const auto jpeg = sharp ? cardPictureData2x(id) : cardPictureData(id);
            rgb.assign(size_t(image.width()) * size_t(image.height()) * 3, 0);
            ASSERT_EQ(tjDecompress2(plain, jpeg.data(), static_cast<unsigned long>(jpeg.size()), rgb.data(),
                                    image.width(), 0, image.height(), TJPF_RGB, TJFLAG_ACCURATEDCT),
                      0);
            for (int y = 0; y < image.height(); ++y) {
                const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
                for (int x = 0; x < image.width(); ++x) {
                    const unsigned char* p = &rgb[(size_t(y) * size_t(image.width()) + size_t(x)) * 3];
                    ASSERT_EQ(row[x], qRgb(p[0], p[1], p[2])) << "id " << id << " at " << x << "," << y;
                }
            }
        }
    }
    tjDestroy(plain);
}

TEST(PictureLoader, LadyLoreleiHasOneNarrowerCard)
{
    // "28) Zwaard" is 85 x 147; the other 35 are the deck's 88 x 147.
    PictureDecoder decoder;
    for (int card = 1; card <= CardCount; ++card) {
        const QImage image = loadCardImage(decoder, imageId(5, card));
        EXPECT_EQ(image.size(), card == 28 ? QSize(85, 147) : QSize(88, 147)) << "card " << card;
    }
}

TEST(PictureLoader, UnknownIdsGiveNoPicture)
{
    PictureDecoder decoder;
    for (int id : {0, 253, -1, 1000})
        EXPECT_TRUE(loadCardImage(decoder, id).isNull()) << id;
}

TEST(PictureLoader, BadDataGivesNoPicture)
{
    PictureDecoder decoder;
    const auto good = cardPictureData(1);
    ASSERT_FALSE(good.empty());

    std::vector<unsigned char> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    std::vector<unsigned char> garbage(good.size(), 0x5A);
    std::vector<unsigned char> headerOnly(good.begin(), good.begin() + 20);
    // Scrambling the entropy-coded data behind the headers keeps the size readable but breaks the decode.
    std::vector<unsigned char> scrambled(good.begin(), good.end());
    for (size_t i = scrambled.size() / 2; i + 2 < scrambled.size(); ++i)
        scrambled[i] = 0xFF;

    struct Case { const char* name; std::vector<unsigned char> bytes; };
    const Case cases[] = {{"empty", {}}, {"garbage", garbage}, {"header only", headerOnly},
                          {"truncated", truncated}, {"scrambled", scrambled}};
    for (const Case& c : cases)
        EXPECT_TRUE(decodeImage(decoder, c.bytes).isNull()) << c.name;

    EXPECT_FALSE(decodeImage(decoder, good).isNull()) << "the decoder recovers after bad data";
}
