// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/own_pictures.h"

#include <gtest/gtest.h>

using namespace catalogue;

// A name gives a card only when it holds exactly one run of ASCII digits and its value is 1 to 36;
// leading zeros do not count, so "0036" is 36, while "1-2" has two runs and gives no card.
TEST(OwnPictures, FileNamesToCards)
{
    struct Row {
        const char16_t* name;
        std::optional<int> card;
    };
    const Row rows[] = {
        {u"01.jpg", 1},
        {u"1 Ruiter.png", 1},
        {u"kaart_07.jpeg", 7},
        {u"IMG 12.JPG", 12},
        {u"36.webp", 36},
        {u"0036.tif", 36},         // camera-style leading zeros
        {u"Kl\u00E9ur 5.tiff", 5}, // other letters around the number
        {u"Ruiter.jpg", std::nullopt},
        {u"IMG_2024_05.jpg", std::nullopt}, // two numbers
        {u"1-2.png", std::nullopt},
        {u"0.jpg", std::nullopt},
        {u"37.jpg", std::nullopt},
        {u"99999999999999999999.jpg", std::nullopt}, // no overflow into the range
        {u"\uFF15.jpg", std::nullopt},               // a full-width digit is no number here
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(QString::fromUtf16(r.name).toStdString());
        EXPECT_EQ(cardOfFileName(QString::fromUtf16(r.name)), r.card);
    }
}

TEST(OwnPictures, AFolderMatchedToCards)
{
    // "kaart 3.jpeg" stands before "3.png" here but after it in the expected doubles, so that list
    // does not follow the input order.
    QStringList names{QStringLiteral("01.jpg"), QStringLiteral("2 Klaver.PNG"), QStringLiteral("kaart 3.jpeg"), QStringLiteral("3.png"), QStringLiteral("Ruiter.jpg"),
                      QStringLiteral("notes 4.txt"), QStringLiteral("5.jpg.bak"), QStringLiteral("36.webp")};
    // Cards 6 to 34 get one padded name each ("06.jpg"), which leaves 4, 5 and 35 without a
    // picture.
    for (int card = 6; card <= 34; ++card)
        names.append(QStringLiteral("%1.jpg").arg(card, 2, 10, QLatin1Char('0')));
    const OwnPictureMatch match = matchOwnPictures(names);
    // files is indexed by card number minus one.
    EXPECT_EQ(match.files[0], QStringLiteral("01.jpg"));
    EXPECT_EQ(match.files[1], QStringLiteral("2 Klaver.PNG"));
    EXPECT_TRUE(match.files[2].isEmpty()) << "two files for card 3: neither until the reader chooses";
    EXPECT_EQ(match.doubles, (QStringList{QStringLiteral("3.png"), QStringLiteral("kaart 3.jpeg")}));
    EXPECT_EQ(match.notACard, QStringList{QStringLiteral("Ruiter.jpg")});
    EXPECT_EQ(match.missing, (QList<int>{4, 5, 35})); // a text file and a backup are no pictures
    // Cards 1, 2 and 36 plus the 29 from the loop; card 3 counts neither as matched nor as
    // missing.
    EXPECT_EQ(match.matched(), 32);
}

TEST(OwnPictures, APhotoFitsWholeOnTheFrame)
{
    struct Row {
        const char* name;
        QSize photo;
        QRect shown; // where the photo lands on a 92 x 148 card
    };
    // 200 x 200 scales by 0.46 to 92 x 92, with (148 - 92) / 2 = 28 rows of frame above; 100 x 400
    // scales by 0.37 to 37 x 148, and its left margin of 27.5 becomes 27.
    const Row rows[] = {
        {"wider than the card", {200, 200}, {0, 28, 92, 92}},
        {"taller than the card", {100, 400}, {27, 0, 37, 148}},
        {"the card's own aspect", {184, 296}, {0, 0, 92, 148}},
        {"smaller than the card", {46, 74}, {0, 0, 92, 148}},
    };
    // Must differ from white, or the scan below would count the frame as photo.
    const QColor frame(10, 20, 30);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        QImage photo(r.photo, QImage::Format_RGB32);
        photo.fill(Qt::white);
        const QImage card = fitToCard(photo, QSize(92, 148), frame);
        ASSERT_EQ(card.size(), QSize(92, 148));
        // Starts null, so the first white pixel sets it and later ones stretch it to their
        // bounding box.
        QRect white;
        for (int y = 0; y < card.height(); ++y)
            for (int x = 0; x < card.width(); ++x)
                if (card.pixelColor(x, y) == QColor(Qt::white))
                    white |= QRect(x, y, 1, 1);
        EXPECT_EQ(white, r.shown);
        // The corner is frame in the first two rows and photo in the last two.
        EXPECT_EQ(card.pixelColor(0, 0), r.shown.contains(0, 0) ? QColor(Qt::white) : frame);
    }
}
