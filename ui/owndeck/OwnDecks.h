// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/counts.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <array>
#include <bitset>
#include <chrono>
#include <optional>

namespace catalogue {
class PictureDecoder;
}

namespace ui {

/// The decks a reader gave pictures of their own: which folder of the data
/// folder holds each deck's imported pictures and which cards it has, kept in
/// the settings between runs. The picture loaders ask it on any thread.
class OwnDecks : public QObject {
    Q_OBJECT
public:
    /// `settingsFile` is the settings file (an INI file); `dataRoot` holds the imported folders.
    OwnDecks(QString settingsFile, QString dataRoot);

    /// The settings file and the data folder of the running program: the
    /// standard places of QSettings and QStandardPaths::AppDataLocation.
    static QString standardSettingsFile();
    static QString standardDataRoot();

    QString dataRoot() const { return m_dataRoot; }
    /// Whether deck 0..6 shows pictures of its own. Any thread.
    bool hasOwnPictures(int deck) const;
    /// The imported folder of a deck; empty when it has none. Any thread.
    QString folder(int deck) const;

    /// The reader's picture of image 1..252, at 1x or (device pixel ratio 2)
    /// at 2x; a null image when the card has none, or when its file vanished
    /// or broke, which is reported once per deck (`pictureBroken`). Any thread.
    QImage load(catalogue::PictureDecoder& decoder, int imageId, bool twice) const;

    /// Records an imported folder as the deck's pictures and removes the one
    /// it replaces. The error text when the settings could not be written:
    /// then the new folder goes and the old choice stays.
    std::optional<QString> record(int deck, const QString& folder, const QList<int>& cards);
    /// The deck shows the built-in pictures again; its folder is removed.
    std::optional<QString> forget(int deck);

    /// Removes what an import killed halfway left in the data folder: temporary
    /// folders, and a deck's folders no setting names, older than `age` (a
    /// younger one may be another copy's import under way).
    void removeLeftovers(std::chrono::seconds age = std::chrono::minutes(1)) const;

signals:
    /// The deck's pictures changed: the windows showing it show them again.
    void changed(int deck);
    /// An imported picture vanished or broke; sent once per deck and folder, from any thread.
    void pictureBroken(int deck, const QString& file);

private:
    struct Deck {
        QString folder; // a name inside the data root
        std::bitset<catalogue::CardCount> cards;
        std::bitset<catalogue::CardCount> broken;
        bool reported = false;
    };
    std::optional<QString> write(int deck, const Deck& entry);

    const QString m_settingsFile;
    const QString m_dataRoot;
    mutable QMutex m_mutex;
    mutable std::array<Deck, catalogue::DeckCount> m_decks;
};

/// The colour of the frame of a deck's built-in pictures, for the border around a reader's photo.
QColor DeckFrameColour(catalogue::PictureDecoder& decoder, int deck);

} // namespace ui
