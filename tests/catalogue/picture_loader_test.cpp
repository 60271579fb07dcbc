// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/card_image.h"
#include "catalogue/card_pictures.h"

#include <gtest/gtest.h>

#include <vector>

using namespace catalogue;

// Decodes the built-in card pictures and compares the resulting image sizes with fixed numbers and
// with pictureSize, then checks that unknown ids and damaged bytes give a null image. Ids go
// through loadCardImage, raw bytes through decodeImage. Each test makes one PictureDecoder and
// reuses it for all its pictures, so a decode that spoiled the decoder for the next one would show
// as well.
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
    // 252 is the last id, so 0 and 253 are the nearest ones outside the range.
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
    // Twenty bytes go no further than the JFIF segment, so there is no frame header to give a
    // size.
    std::vector<unsigned char> headerOnly(good.begin(), good.begin() + 20);
    // Scrambling the entropy-coded data behind the headers keeps the size readable but breaks the decode.
    std::vector<unsigned char> scrambled(good.begin(), good.end());
    // Starts halfway and leaves the last two bytes alone, the place of a JPEG's end marker.
    for (size_t i = scrambled.size() / 2; i + 2 < scrambled.size(); ++i)
        scrambled[i] = 0xFF;

    struct Case { const char* name; std::vector<unsigned char> bytes; };
    const Case cases[] = {{"empty", {}}, {"garbage", garbage}, {"header only", headerOnly},
                          {"truncated", truncated}, {"scrambled", scrambled}};
    for (const Case& c : cases)
        EXPECT_TRUE(decodeImage(decoder, c.bytes).isNull()) << c.name;

    // Must come after the loop: the same decoder has just failed on all five cases.
    EXPECT_FALSE(decodeImage(decoder, good).isNull()) << "the decoder recovers after bad data";
}
