// SPDX-License-Identifier: GPL-3.0-or-later
// The list window's journal on paper, as PDF and as CSV, for the lines on
// show or the selected ones, from the window's context menu and its keys.
#include "ui/history/History.h"

#include "catalogue/data.h"
#include "export/journal_csv.h"
#include "export/journal_pages.h"
#include "export/pdf_file.h"
#include "ui/CatalogueText.h"
#include "ui/ExportDialogs.h"
#include "ui/history/ListLinesModel.h"

#include <QAction>
#include <QListView>
#include <QLocale>
#include <QProgressDialog>
#include <QScopeGuard>

#include <algorithm>
#include <utility>

namespace ui {

// What one export works on: its own copy of the lines, so a later reload of the list leaves it
// alone, plus an optional choice of rows and the caption printed for them. journalLines() fills
// it.
struct TVerleden::JournalLines {
    saved::ListLines lines;
    // Indexes into lines, kept ascending.
    QList<qsizetype> rows; // empty: every line
    QString shown;

    qsizetype count() const { return rows.isEmpty() ? lines.size() : rows.size(); }
    // r counts within the export, from 0 to count() - 1, and is not a row of the list. With rows
    // {2, 5}, count() is 2 and at(1) gives lines.at(5); with rows empty, at(1) is lines.at(1).
    QString at(qsizetype r) const { return lines.at(rows.isEmpty() ? r : rows.at(r)); }
};

namespace {

// Only exactly one takes the singular: 0 gives "0 leggingen", 1 gives "1 legging".
QString readingsCount(qsizetype n)
{
    return n == 1 ? QStringLiteral("1 legging") : QStringLiteral("%1 leggingen").arg(n);
}

// Shows the export's progress and takes its cancel; while it is open the list stays as it is.
class ExportProgress {
public:
    ExportProgress(QWidget* window, const QString& text, qsizetype total)
        : m_dialog(text, QStringLiteral("Annuleren"), 0, int(total), window)
    {
        m_dialog.setObjectName(QStringLiteral("dlgExportVoortgang"));
        m_dialog.setWindowTitle(QStringLiteral("Exporteren"));
        m_dialog.setAccessibleName(text);
        // Modality does more than block the window: QProgressDialog handles pending events inside
        // setValue() only when it is modal, and goOn() relies on that for painting and for the
        // cancel button.
        m_dialog.setWindowModality(Qt::WindowModal);
        // In milliseconds: an export expected to finish sooner shows no dialog at all.
        m_dialog.setMinimumDuration(300);
    }
    // Lets the window paint and the user cancel between two chunks.
    bool goOn(qsizetype done)
    {
        // Must come before wasCanceled(): the click on "Annuleren" is handled in here, so asking
        // first would notice it one chunk late.
        m_dialog.setValue(int(done));
        return !m_dialog.wasCanceled();
    }

private:
    QProgressDialog m_dialog;
};

} // namespace

void TVerleden::buildExportActions()
{
    // With this policy Qt builds the context menu from the widget's own actions, so addAction()
    // below is all it takes to fill it.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    const std::pair<const char*, QString> actions[] = {
        {"actLijstAfdrukken", QStringLiteral("Lijst afdrukken…")},
        {"actLijstPdf", QStringLiteral("Lijst opslaan als PDF…")},
        {"actLijstCsv", QStringLiteral("Lijst opslaan als CSV…")},
    };
    // Paired with actions by index, so both arrays need the same order and the same length; the
    // loop counts actions only.
    void (TVerleden::*const handlers[])() = {&TVerleden::PrintJournal, &TVerleden::SaveJournalAsPdf,
                                             &TVerleden::SaveJournalAsCsv};
    for (size_t i = 0; i < std::size(actions); ++i) {
        // The window is the parent and thereby the owner; addAction() would not take ownership.
        auto* action = new QAction(actions[i].second, this);
        action->setObjectName(QLatin1String(actions[i].first));
        connect(action, &QAction::triggered, this, handlers[i]);
        addAction(action);
    }
}

// Copies the lines on show, describes them by the kind of list they are, then narrows them to the
// selection if there is one.
TVerleden::JournalLines TVerleden::journalLines() const
{
    JournalLines journal{m_model->lines(), {}, {}};
    switch (m_shown.kind) {
    case model::ListShown::Kind::AllLines:
        journal.shown = QStringLiteral("Alle leggingen");
        break;
    case model::ListShown::Kind::Deck:
        // Deck filters count from 1 and the table from 0: filter 1 is Decks[0]. A filter of 0
        // would wrap to a huge index here.
        journal.shown = CatalogueText(catalogue::Decks[static_cast<size_t>(m_shown.deckFilter - 1)].name);
        break;
    case model::ListShown::Kind::Search:
        journal.shown = QStringLiteral("Zoekop \"%1\"").arg(m_shown.searchText);
        break;
    }
    const QModelIndexList selected = lbxLijst->selectionModel()->selectedRows();
    // A single selected row is treated as just the current line, so the whole list is exported;
    // two or more count as a choice.
    if (selected.size() > 1) {
        for (const QModelIndex& index : selected)
            journal.rows.append(index.row());
        // The selection model promises no order. Rows picked as 7, 2, 4 become 2, 4, 7, and out of
        // 20 lines the caption gains ", selectie: 3 leggingen van 20".
        std::sort(journal.rows.begin(), journal.rows.end());
        journal.shown += QStringLiteral(", selectie: %1 van %2").arg(readingsCount(journal.rows.size())).arg(journal.lines.size());
    } else {
        journal.shown += QStringLiteral(", ") + readingsCount(journal.lines.size());
    }
    return journal;
}

namespace {

// The result borrows services by reference, and the callers' lineAt borrows their local journal,
// so it must not outlive either.
exporting::JournalPrint journalPrint(const QString& shown, qsizetype count,
                                     std::function<QString(qsizetype row)> lineAt, const Services& services)
{
    // The clock and the image loader are optional services: without them the system time is used
    // and each picture is a null image. The time is taken once, here.
    return {.programName = QStringLiteral("Velomira36"),
            .shown = shown,
            .when = services.now ? services.now() : QDateTime::currentDateTime(),
            .count = count,
            .lineAt = std::move(lineAt),
            .picture = [&services](int deck, int card) {
                return services.loadImage ? services.loadImage(catalogue::imageId(deck, card)) : QImage();
            }};
}

} // namespace

void TVerleden::PrintJournal()
{
    const JournalLines journal = journalLines();
    const exporting::JournalPrint print = journalPrint(journal.shown, journal.count(), [&journal](qsizetype r) { return journal.at(r); }, m_services);
    // The earlier value is kept rather than assuming false, so an export started while the window
    // was already busy does not clear the flag on its way out.
    const bool was = std::exchange(m_busy, true);
    const auto restore = qScopeGuard([&] { m_busy = was; });
    PrintThroughDialog(this, m_services, QStringLiteral("Velomira36 lijst"),
                       [&](QPainter& painter, QPagedPaintDevice& device) {
                           // Made inside the callback because the page count, which is the bar's
                           // maximum, depends on the device being painted on.
                           ExportProgress progress(this, QStringLiteral("Lijst afdrukken…"),
                                                   exporting::journalPageCount(device, print.count));
                           return exporting::drawJournal(painter, device, print, [&](int page, int) {
                               // Counts the pages before this one: page 3 sets the bar to 2.
                               return progress.goOn(page - 1);
                           });
                       });
}

void TVerleden::SaveJournalAsPdf()
{
    // Taken before the path is asked, so the PDF holds the lines that were on show when the action
    // was chosen.
    const JournalLines journal = journalLines();
    const QString path = AskExportPath(m_services, QStringLiteral("Lijst opslaan als PDF"),
                                       QStringLiteral("VelomiraLijst.pdf"), QStringLiteral("PDF-bestanden (*.pdf)"),
                                       QStringLiteral("pdf"));
    // No path ends the export here, before m_busy is touched.
    if (path.isEmpty())
        return;
    const exporting::JournalPrint print = journalPrint(journal.shown, journal.count(), [&journal](qsizetype r) { return journal.at(r); }, m_services);
    const bool was = std::exchange(m_busy, true);
    const auto restore = qScopeGuard([&] { m_busy = was; });
    // The drawing runs inside writePdf, which supplies the painter and device; its outcome goes
    // straight to ReportExport.
    ReportExport(m_services, exporting::writePdf(path, QStringLiteral("Velomira36 lijst"), QLocale(),
                                                 [&](QPainter& painter, QPagedPaintDevice& device) {
                                                     ExportProgress progress(this, QStringLiteral("PDF maken…"),
                                                                             exporting::journalPageCount(device, print.count));
                                                     return exporting::drawJournal(painter, device, print,
                                                                                   [&](int page, int) {
                                                                                       return progress.goOn(page - 1);
                                                                                   });
                                                 }));
}

void TVerleden::SaveJournalAsCsv()
{
    const JournalLines journal = journalLines();
    const QString path = AskExportPath(m_services, QStringLiteral("Lijst opslaan als CSV"),
                                       QStringLiteral("VelomiraLijst.csv"), QStringLiteral("CSV-bestanden (*.csv)"),
                                       QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    const bool was = std::exchange(m_busy, true);
    const auto restore = qScopeGuard([&] { m_busy = was; });
    // Progress counts lines here, not pages, so done is passed on without subtracting one.
    // Declared after restore, the dialog is destroyed before m_busy gets its old value back.
    ExportProgress progress(this, QStringLiteral("CSV maken…"), journal.count());
    ReportExport(m_services, exporting::writeJournalCsv(
                                 path, journal.count(), [&](qsizetype r) { return journal.at(r); },
                                 [&](qsizetype done, qsizetype) { return progress.goOn(done); }));
}

} // namespace ui
