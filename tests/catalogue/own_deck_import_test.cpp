// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/own_deck_import.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace catalogue;

namespace {

// A "photo" 600 x 800 in the card's aspect, white with a red block in its top
// left quarter, so where the block lands shows how it was turned.
QImage markedPhoto()
{
    QImage photo(600, 800, QImage::Format_RGB32);
    photo.fill(Qt::white);
    QPainter(&photo).fillRect(0, 0, 300, 400, Qt::red);
    return photo;
}

bool isRed(const QImage& image, QPoint at)
{
    const QColor c = image.pixelColor(at);
    return c.red() > 200 && c.green() < 80 && c.blue() < 80;
}

QImage importedCard(const OwnDeckImport& result, int card, bool twice)
{
    return QImage(QDir(result.folder).filePath(ownPictureFileName(card, twice)));
}

} // namespace

// Each of the eight EXIF orientations, set by exiftool as a camera would,
// stands upright after the import: the photo was stored turned so that the
// orientation turns it back.
TEST(OwnDeckImport, EveryExifOrientationStandsUpright)
{
    const QString exiftool = QStandardPaths::findExecutable(QStringLiteral("exiftool"));
    ASSERT_FALSE(exiftool.isEmpty()) << "exiftool (libimage-exiftool-perl) is needed";
    QTemporaryDir source, data;
    const QImage upright = markedPhoto();
    // The stored pixels for orientation n: the inverse of what the tag asks a viewer to do.
    const QTransform rotate90 = QTransform().rotate(90);
    const QImage stored[9] = {{},
                              upright,
                              upright.mirrored(true, false),
                              upright.mirrored(true, true),
                              upright.mirrored(false, true),
                              upright.transformed(rotate90).mirrored(true, false),
                              upright.transformed(QTransform().rotate(-90)),
                              upright.transformed(QTransform().rotate(-90)).mirrored(true, false),
                              upright.transformed(rotate90)};
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const QString path = source.filePath(QStringLiteral("kaart %1.jpg").arg(orientation));
        ASSERT_TRUE(stored[orientation].save(path, "jpeg", 95));
        ASSERT_EQ(QProcess::execute(exiftool, {QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-n"),
                                               QStringLiteral("-Orientation=%1").arg(orientation), path}),
                  0);
    }
    const OwnDeckImport result = importOwnDeck(source.path(), data.path(), QStringLiteral("kipper"), Qt::black, OwnCardSize, {});
    ASSERT_FALSE(result.error) << result.error->toStdString();
    EXPECT_EQ(result.imported, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(result.skipped.isEmpty());
    for (int card = 1; card <= 8; ++card) {
        SCOPED_TRACE(card);
        for (const bool twice : {false, true}) {
            const QImage picture = importedCard(result, card, twice);
            ASSERT_EQ(picture.size(), twice ? OwnCardSize * 2 : OwnCardSize);
            const int w = picture.width(), h = picture.height();
            EXPECT_TRUE(isRed(picture, {w / 4, h / 3})) << "the red block stands top left";
            EXPECT_FALSE(isRed(picture, {w * 3 / 4, h / 3}));
            EXPECT_FALSE(isRed(picture, {w / 4, h * 5 / 6}));
        }
    }
}

// What cannot be used is named with its reason, the rest is imported, and a
// card without a usable file keeps the built-in picture (it is not in the set).
TEST(OwnDeckImport, BadFilesAreNamedAndSkipped)
{
    QTemporaryDir source, data, outside;
    const QImage photo = markedPhoto();
    ASSERT_TRUE(photo.save(source.filePath(QStringLiteral("01.png"))));
    ASSERT_TRUE(photo.save(source.filePath(QStringLiteral("02 Klaver.webp")), "webp"));
    ASSERT_TRUE(photo.save(source.filePath(QStringLiteral("03.tiff")), "tiff"));
    QFile(source.filePath(QStringLiteral("04.jpg"))).open(QIODevice::WriteOnly); // empty
    {
        QFile text(source.filePath(QStringLiteral("05.jpg")));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("dit is geen afbeelding\n");
    }
    ASSERT_TRUE(photo.save(source.filePath(QStringLiteral("full.jpg")), "jpeg"));
    {
        QFile full(source.filePath(QStringLiteral("full.jpg")));
        ASSERT_TRUE(full.open(QIODevice::ReadOnly));
        QFile cut(source.filePath(QStringLiteral("06.jpg")));
        ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
        cut.write(full.readAll().first(full.size() / 2));
    }
    ASSERT_TRUE(photo.save(outside.filePath(QStringLiteral("elders.png"))));
    ASSERT_EQ(::symlink(QFile::encodeName(outside.filePath(QStringLiteral("elders.png"))).constData(),
                        QFile::encodeName(source.filePath(QStringLiteral("07.png"))).constData()),
              0);
    ASSERT_TRUE(photo.save(source.filePath(QStringLiteral("08.png"))));
    ASSERT_TRUE(photo.save(source.filePath(QStringLiteral("kaart 8.jpg"))));

    const OwnDeckImport result = importOwnDeck(source.path(), data.path(), QStringLiteral("lenormand"), Qt::black, OwnCardSize, {});
    ASSERT_FALSE(result.error);
    EXPECT_EQ(result.imported, (QList<int>{1, 2, 3}));
    EXPECT_EQ(result.doubles, (QStringList{QStringLiteral("08.png"), QStringLiteral("kaart 8.jpg")}));
    QStringList skipped;
    for (const SkippedPicture& s : result.skipped)
        skipped.append(s.file + QStringLiteral(": ") + s.reason);
    EXPECT_EQ(skipped, (QStringList{QStringLiteral("full.jpg: geen kaartnummer in de naam"), QStringLiteral("04.jpg: leeg bestand"),
                                    QStringLiteral("05.jpg: geen afbeelding"), QStringLiteral("06.jpg: beschadigde afbeelding"),
                                    QStringLiteral("07.png: een koppeling naar buiten de map")}));
    EXPECT_EQ(result.missing.first(), 9);
    EXPECT_EQ(QDir(result.folder).entryList(QDir::Files).size(), 6);
}

TEST(OwnDeckImport, AHugePictureIsRefusedBeforeItIsDecoded)
{
    QTemporaryDir source;
    // A PNG header that claims 30 000 x 30 000 pixels: a decompression bomb in 74 bytes.
    const QByteArray header = QByteArray::fromHex("89504e470d0a1a0a0000000d4948445200007530000075300802000000e9456fed0000001149444154789c63601805a360140c77000003e80001b3a6d3460000000049454e44ae426082");
    QFile bomb(source.filePath(QStringLiteral("bom.png")));
    ASSERT_TRUE(bomb.open(QIODevice::WriteOnly));
    bomb.write(header);
    bomb.close();
    QString reason;
    EXPECT_TRUE(readOwnPicture(bomb.fileName(), OwnCardSize, &reason).isNull());
    EXPECT_EQ(reason, QStringLiteral("te groot (30000 × 30000 beeldpunten)"));

    // 6000 x 6000: below the limit for a JPEG, which decodes scaled, but a PNG
    // decodes whole, past what Qt allocates; told as too large, not as broken.
    const QByteArray whole = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000017700000177008020000006c3610140000000b49444154789c6360800100000a00017f80745e0000000049454e44ae426082");
    EXPECT_TRUE(readOwnPictureData(whole, OwnCardSize, &reason).isNull());
    EXPECT_EQ(reason, QStringLiteral("te groot (6000 × 6000 beeldpunten)"));
}

// A cancel, or a data folder that cannot be written, leaves nothing behind.
TEST(OwnDeckImport, ACancelOrAFailureChangesNothing)
{
    QTemporaryDir source, data;
    for (int card = 1; card <= 3; ++card)
        ASSERT_TRUE(markedPhoto().save(source.filePath(QStringLiteral("%1.png").arg(card))));
    const OwnDeckImport cancelled =
        importOwnDeck(source.path(), data.path(), QStringLiteral("isis"), Qt::black, OwnCardSize, [](int done, int) { return done < 2; });
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_TRUE(cancelled.folder.isEmpty());
    EXPECT_TRUE(QDir(data.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());

    QFile blocker(data.filePath(QStringLiteral("geen-map")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const OwnDeckImport failed = importOwnDeck(source.path(), blocker.fileName(), QStringLiteral("isis"), Qt::black, OwnCardSize, {});
    ASSERT_TRUE(failed.error);
    EXPECT_TRUE(failed.folder.isEmpty());
}
