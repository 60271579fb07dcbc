// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/pdf_file.h"

#include "export/printed_page.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>

namespace exporting {

// Builds a PDF inside the callback that writeThroughTemporary runs, and returns its outcome. The
// page is set up before the painter begins, so the first page already has the right paper.
WriteOutcome writePdf(const QString& path, const QString& title, const QLocale& locale,
                      const std::function<bool(QPainter& painter, QPagedPaintDevice& device)>& draw)
{
    // Separates a painter that would not begin from a cancelled draw, since the callback returns
    // false for both.
    bool began = true;
    WriteOutcome outcome = writeThroughTemporary(path, [&](QIODevice& file) {
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setCreator(QCoreApplication::applicationName());
        setUpPage(writer, locale);
        QPainter painter;
        if (!painter.begin(&writer)) {
            began = false;
            return false;
        }
        const bool complete = draw(painter, writer);
        painter.end();
        return complete;
    });
    if (!began)
        return {WriteOutcome::Kind::Failed, writeFailedMessage(path, QStringLiteral("De PDF kon niet worden begonnen."))};
    return outcome;
}

} // namespace exporting
