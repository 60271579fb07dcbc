// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/own_pictures.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

// Importing a reader's own pictures for a deck into the program's data
// folder: read once from the reader's folder, fitted, stored as JPEG.
namespace catalogue {

/// A card place at 1x; the 2x set is twice the size.
inline constexpr QSize OwnCardSize{92, 148};

/// A file of the reader's folder that was not used, and why, in Dutch.
struct SkippedPicture {
    QString file;
    QString reason;
};

/// A picture read for a card place of `size`: oriented as its EXIF says, in
/// sRGB, decoded no larger than it needs (a JPEG scaled while decoded). A
/// null image and the reason when it is no picture, broken, or too big.
QImage readOwnPicture(const QString& path, QSize size, QString* reason);
/// The same for a file's bytes.
QImage readOwnPictureData(const QByteArray& data, QSize size, QString* reason);

/// What an import did. `folder` is the new folder, in place and complete,
/// when at least one picture was imported; the caller records it and removes
/// the one it replaces.
struct OwnDeckImport {
    QString folder;
    QList<int> imported;           // cards, ascending
    QList<int> missing;            // cards no file names
    QStringList doubles;           // two files for one card: neither used
    QList<SkippedPicture> skipped; // not a card's name, not a picture, broken, a link out of the folder
    std::optional<QString> error;  // the data folder could not be written: nothing changed
    bool cancelled = false;        // nothing changed
};

/// Imports the pictures of `source` for one deck into a new folder under
/// `dataRoot` named after `deckName`, fitted to the deck's `cardSize` (and
/// twice that for the 2x set). Everything is written into a temporary
/// folder first and renamed into place at the end, so a crash or a cancel
/// leaves the old set. `progress(done, total)` is called after each card and
/// cancels the import when it returns false. Any thread.
OwnDeckImport importOwnDeck(const QString& source, const QString& dataRoot, const QString& deckName, QColor frame,
                            QSize cardSize, const std::function<bool(int done, int total)>& progress);

/// Called at each stage of an import's writing ("card 7", "before rename",
/// "renamed"), so a crash test can kill it there; no hook: nothing is called.
void setImportStageHook(std::function<void(const QString& stage)> hook);

/// The temporary folders an import leaves in `dataRoot` while it writes.
bool isImportTemporaryName(const QString& name);

/// The name of an imported card's file in its folder: "07.jpg", "07@2x.jpg".
QString ownPictureFileName(int card, bool twice);

} // namespace catalogue
