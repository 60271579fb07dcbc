// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ExportDialogs.h"

#include "export/printed_page.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace ui {

// Gives an empty string when the user cancels. An existing file comes back without a question, so
// the caller has to ask before writing over it, as AskExportPath does.
QString AskSavePath(const QString& title, const QString& proposed, const QString& filter)
{
    // The question about a file that exists is the window's own, in Dutch, through its services.
    return QFileDialog::getSaveFileName(nullptr, title, proposed, filter, nullptr, QFileDialog::DontConfirmOverwrite);
}

QString AskExportPath(const Services& services, const QString& title, const QString& proposedName,
                      const QString& filter, const QString& suffix)
{
    if (!services.askSavePath)
        return {};
    QString path = services.askSavePath(title, QDir::current().filePath(proposedName), filter);
    if (path.isEmpty())
        return {};
    // Done before the check below, so the question is about the file that will be written: with
    // suffix "txt", "lijst" becomes "lijst.txt", while "lijst.csv" stays as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + suffix;
    if (QFileInfo::exists(path) && !QFileInfo(path).isDir()) {
        const Question replace{.look = Question::Look::Choice,
                               .title = title,
                               .text = QStringLiteral("%1 bestaat al.\nWilt u het vervangen?")
                                           .arg(QFileInfo(path).fileName()),
                               .first = QStringLiteral("Vervangen"),
                               .second = QStringLiteral("Annuleren")};
        // With no way to ask, the answer counts as no, so an existing file is not replaced
        // unasked.
        if (!services.confirm || !services.confirm(replace))
            return {};
    }
    return path;
}

void ReportExport(const Services& services, const exporting::WriteOutcome& outcome)
{
    if (outcome.kind == exporting::WriteOutcome::Kind::Failed && services.showMessage)
        services.showMessage(outcome.message);
}

bool PrintThroughDialog(QWidget* parent, const Services& services, const QString& documentName,
                        const std::function<bool(QPainter& painter, QPagedPaintDevice& device)>& draw)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    // Set before the dialog opens, so what the user chooses there comes last.
    exporting::setUpPage(printer, QLocale());
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Afdrukken"));
    // The dialog says itself when there is no printer, and offers a PDF file instead.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Declared after the printer, so on every return it is destroyed first, while its device still
    // exists.
    QPainter painter;
    if (!painter.begin(&printer)) {
        services.showMessage(QStringLiteral("Afdrukken is mislukt: de printer kon niet worden geopend.\n"
                                            "Er is niets verloren."));
        return false;
    }
    // The printer goes along as the paged device, through which the callback can start new pages.
    if (!draw(painter, printer)) {
        printer.abort();
        return false;
    }
    // Ended here rather than by the destructor, so that the result can be returned.
    return painter.end();
}

} // namespace ui
