// SPDX-License-Identifier: GPL-3.0-or-later
// An import of own pictures killed at any stage leaves the deck with the set it
// had or the new one, whole; what the kill left behind goes at the next import.
#include "catalogue/own_deck_import.h"
#include "catalogue/picture_decoder.h"
#include "tests/crash/staged_process.h"
#include "ui/owndeck/OwnDecks.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <chrono>
#include <iterator>

namespace {

const char* const OwnDeckHelper = VELOMIRA_OWN_DECK_HELPER;
constexpr int Cards = 4;

void writePhotos(const QString& folder, QColor colour)
{
    QDir().mkpath(folder);
    for (int card = 1; card <= Cards; ++card) {
        QImage photo(120, 190, QImage::Format_RGB32);
        photo.fill(colour);
        ASSERT_TRUE(photo.save(QDir(folder).filePath(QStringLiteral("%1.jpg").arg(card)), "jpeg", 95));
    }
}

// The colour the deck's cards show, as a new start of the program reads them; invalid when a card has none.
QColor shownColour(const QString& settings, const QString& dataRoot)
{
    ui::OwnDecks decks(settings, dataRoot);
    catalogue::PictureDecoder decoder;
    QColor colour;
    for (int card = 1; card <= Cards; ++card) {
        for (bool twice : {false, true}) {
            const QImage picture = decks.load(decoder, card, twice);
            if (picture.isNull())
                return {};
            const QColor centre = picture.pixelColor(picture.width() / 2, picture.height() / 2);
            if (colour.isValid() && qAbs(centre.red() - colour.red()) > 10)
                return {}; // a mixed set
            colour = centre;
        }
    }
    return colour;
}

} // namespace

TEST(OwnDeckCrash, AKillAtAnyStageOfAnImportLeavesTheOldOrTheNewSet)
{
    struct Stage { const char* name; bool newSet; };
    const Stage stages[] = {
        {"card 1", false}, {"card 2", false}, {"card 3", false}, {"card 4", false},
        {"before rename", false}, {"renamed", false}, {"recorded", true},
    };
    QTemporaryDir tmp;
    const QString settings = tmp.filePath(QStringLiteral("Velomira36.conf"));
    const QString data = tmp.filePath(QStringLiteral("data"));
    const QString red = tmp.filePath(QStringLiteral("rood"));
    const QString blue = tmp.filePath(QStringLiteral("blauw"));
    writePhotos(red, Qt::red);
    writePhotos(blue, Qt::blue);

    const std::size_t count = std::size(stages);
    for (std::size_t killAt = 0; killAt < count; ++killAt) {
        const std::string round = stages[killAt].name;
        // The old set: red, imported whole.
        {
            ui::OwnDecks decks(settings, data);
            const catalogue::OwnDeckImport old =
                catalogue::importOwnDeck(red, data, QStringLiteral("LeNormand kaarten"), Qt::black, catalogue::OwnCardSize, {});
            ASSERT_FALSE(decks.record(0, old.folder, old.imported));
        }
        StagedProcess import(OwnDeckHelper, {blue.toStdString(), settings.toStdString(), data.toStdString()});
        ASSERT_TRUE(import.started());
        for (std::size_t at = 0; at < killAt; ++at) {
            ASSERT_EQ(import.next(), stages[at].name) << round;
            import.goOn();
        }
        ASSERT_EQ(import.next(), stages[killAt].name) << round;
        ASSERT_TRUE(WIFSIGNALED(import.kill())) << round;

        const QColor shown = shownColour(settings, data);
        ASSERT_TRUE(shown.isValid()) << round;
        EXPECT_EQ(shown.blue() > 200, stages[killAt].newSet) << round;
        // The next import sweeps what the kill left: only the folder the settings name stays.
        ui::OwnDecks decks(settings, data);
        decks.removeLeftovers(std::chrono::seconds(0));
        EXPECT_EQ(QDir(data).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QFileInfo(decks.folder(0)).fileName()})
            << round;
    }
}
