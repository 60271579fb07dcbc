// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/owndeck/OwnPicturesChooser.h"

#include "catalogue/data.h"
#include "catalogue/picture_decoder.h"
#include "ui/CatalogueText.h"
#include "ui/owndeck/OwnDecks.h"

#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QProgressDialog>
#include <QThread>

#include <atomic>

namespace ui {

namespace {

// The index is not checked: deck must run from 0 to one less than the number of entries in
// catalogue::Decks.
QString deckName(int deck)
{
    return CatalogueText(catalogue::Decks[static_cast<size_t>(deck)].name);
}

// Numbers 3, 7 and 12 become "3, 7, 12"; an empty list gives an empty text, so callers test for
// that first.
QString numbers(const QList<int>& cards)
{
    QStringList text;
    for (int card : cards)
        text << QString::number(card);
    return text.join(QStringLiteral(", "));
}

QString chooseFolder(QWidget* parent, const QString& caption)
{
    // Qt's own dialog: the same on every desktop, and one a keyboard can type a path into.
    return QFileDialog::getExistingDirectory(parent, caption, QDir::homePath(),
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
}

} // namespace

QString OwnImportMessage(const QString& deckName, const catalogue::OwnDeckImport& result)
{
    QStringList lines;
    // The deck's name is filled in last, so a percent sign in it could not be taken for a place
    // still to be filled.
    if (result.imported.isEmpty())
        lines << QStringLiteral("Geen eigen afbeeldingen ingelezen voor %1; er is niets veranderd.").arg(deckName);
    else
        lines << QStringLiteral("%1 van de %2 eigen afbeeldingen ingelezen voor %3.")
                     .arg(result.imported.size())
                     .arg(catalogue::CardCount)
                     .arg(deckName);
    if (!result.missing.isEmpty())
        lines << QStringLiteral("Geen afbeelding voor nummer %1: daar blijft de ingebouwde afbeelding.")
                     .arg(numbers(result.missing));
    if (!result.doubles.isEmpty())
        lines << QStringLiteral("Meer dan één bestand voor hetzelfde nummer, geen ervan gebruikt: %1.")
                     .arg(result.doubles.join(QStringLiteral(", ")));
    if (!result.skipped.isEmpty()) {
        lines << QStringLiteral("Overgeslagen:");
        // Both texts go in through one arg call: a file name that itself holds "%2" is then left
        // as it is, which two calls in a row would not ensure.
        for (const catalogue::SkippedPicture& skipped : result.skipped)
            lines << QStringLiteral("  %1: %2").arg(skipped.file, skipped.reason);
    }
    return lines.join(QLatin1Char('\n'));
}

OwnPicturesChooser::OwnPicturesChooser(std::shared_ptr<OwnDecks> decks,
                                       std::function<void(const QString&)> showMessage, QWidget* parent)
    : QObject(parent)
    , askFolder(chooseFolder)
    , m_decks(std::move(decks))
    , m_showMessage(std::move(showMessage))
    , m_parent(parent)
{
}

// Runs from question to message in one call, and returns only when the import is over. Closing the
// folder dialog or cancelling the import ends it without a message.
void OwnPicturesChooser::chooseOwn(int deck)
{
    const QString source = askFolder(m_parent, QStringLiteral("Eigen afbeeldingen voor %1").arg(deckName(deck)));
    if (source.isEmpty())
        return;
    // Done before the import, while this run has no folder yet that a setting does not name.
    m_decks->removeLeftovers();
    const catalogue::OwnDeckImport result = importBehindProgress(source, deck);
    if (result.cancelled)
        return;
    if (result.error) {
        m_showMessage(*result.error + QStringLiteral("\nEr is niets veranderd."));
        return;
    }
    // Without a folder there is nothing to record and the deck's earlier choice stands, but the
    // message still tells why nothing came in.
    if (!result.folder.isEmpty()) {
        if (std::optional<QString> error = m_decks->record(deck, result.folder, result.imported)) {
            m_showMessage(*error + QStringLiteral("\nEr is niets veranderd."));
            return;
        }
    }
    m_showMessage(OwnImportMessage(deckName(deck), result));
}

// Speaks up only when the settings could not be written.
void OwnPicturesChooser::chooseBuiltIn(int deck)
{
    if (std::optional<QString> error = m_decks->forget(deck))
        m_showMessage(*error);
}

// Holds its caller in a local event loop while the worker runs, so the dialog keeps painting and
// answering. The worker uses this function's locals by reference, so no path may leave before it
// has ended.
catalogue::OwnDeckImport OwnPicturesChooser::importBehindProgress(const QString& source, int deck)
{
    QColor frame;
    {
        catalogue::PictureDecoder decoder;
        frame = DeckFrameColour(decoder, deck);
    }
    // All the worker needs is gathered before it starts, so its code touches no member of this
    // object.
    const catalogue::PictureSize size = catalogue::Decks[static_cast<size_t>(deck)].pictureSize;
    const QString dataRoot = m_decks->dataRoot();
    const QString stem = deckName(deck);

    QProgressDialog progress(QStringLiteral("Eigen afbeeldingen worden ingelezen…"), QStringLiteral("Annuleren"), 0,
                             catalogue::CardCount, m_parent);
    progress.setObjectName(QStringLiteral("dlgEigenAfbeeldingen"));
    progress.setAccessibleName(QStringLiteral("Eigen afbeeldingen inlezen"));
    progress.setWindowTitle(QStringLiteral("Eigen afbeeldingen inlezen"));
    progress.setWindowModality(Qt::WindowModal);
    // Zero shows the dialog at once instead of after Qt's usual wait.
    progress.setMinimumDuration(0);
    // Otherwise reaching the maximum would reset and hide the dialog while the worker may still be
    // busy.
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    progress.setValue(0);

    // Set on the window's thread and read on the worker's, hence atomic.
    std::atomic<bool> cancelled{false};
    connect(&progress, &QProgressDialog::canceled, &progress, [&cancelled] { cancelled = true; });
    QProgressDialog* const shown = &progress;
    catalogue::OwnDeckImport result;
    QThread* worker = QThread::create([&] {
        result = catalogue::importOwnDeck(source, dataRoot, stem, frame, QSize(size.width, size.height),
                                          [&](int done, int total) {
                                              // Widgets may only be touched on their own thread,
                                              // so the step is queued to the dialog's. It captures
                                              // copies, because it runs after this callback has
                                              // returned.
                                              QMetaObject::invokeMethod(shown, [shown, done, total] {
                                                  shown->setMaximum(total);
                                                  shown->setValue(done);
                                              });
                                              // A cancel is noticed at the next progress report,
                                              // not in the middle of a step.
                                              return !cancelled.load();
                                          });
    });
    QEventLoop loop;
    // Connected before the start. The loop lives on this thread, so the quit is queued: even a
    // worker that ends before exec begins still stops the loop.
    connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    // The finished signal comes just before the thread has really ended, and a QThread must not be
    // deleted while it runs. Only after this wait may result be read here.
    worker->wait();
    delete worker;
    return result;
}

} // namespace ui
