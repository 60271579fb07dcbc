// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/own_deck_import.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace ui {

class OwnDecks;

/// What the reader is told after an import of own pictures for `deckName`:
/// how many came in, the missing numbers, the doubles and every skipped file with its reason.
QString OwnImportMessage(const QString& deckName, const catalogue::OwnDeckImport& result);

/// Carries out the own deck's two menu entries: asks for a folder, imports it
/// off the window's thread behind a progress dialog that can cancel, records
/// it and says what came of it; or returns a deck to its built-in pictures.
class OwnPicturesChooser : public QObject {
    Q_OBJECT
public:
    OwnPicturesChooser(std::shared_ptr<OwnDecks> decks, std::function<void(const QString&)> showMessage,
                       QWidget* parent);

    /// Asks for the folder to read; empty: the reader cancelled. The real one
    /// is a QFileDialog; tests answer it themselves.
    std::function<QString(QWidget* parent, const QString& caption)> askFolder;

    void chooseOwn(int deck);
    void chooseBuiltIn(int deck);

private:
    /// The import on a thread of its own, the progress dialog meanwhile.
    catalogue::OwnDeckImport importBehindProgress(const QString& source, int deck);

    std::shared_ptr<OwnDecks> m_decks;
    std::function<void(const QString&)> m_showMessage;
    QWidget* m_parent;
};

} // namespace ui
