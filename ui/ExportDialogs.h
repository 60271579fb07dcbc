// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "export/file_write.h"
#include "ui/Services.h"

#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPainter;
class QWidget;

namespace ui {

/// What a window's export takes from the user: where the file goes, asked
/// through the services. A name without the suffix gets it; a file that
/// exists is replaced only when the user says so. Empty: nothing to do.
QString AskExportPath(const Services& services, const QString& title, const QString& proposedName,
                      const QString& filter, const QString& suffix);

/// Says what went wrong; a written or cancelled export says nothing.
void ReportExport(const Services& services, const exporting::WriteOutcome& outcome);

/// Qt's print dialog for `printer`; when the user prints, `draw` paints the
/// pages (false: cancelled, the printer's job is aborted). False when nothing
/// was printed. A printer that cannot be opened is said through the services.
bool PrintThroughDialog(QWidget* parent, const Services& services, const QString& documentName,
                        const std::function<bool(QPainter& painter, QPagedPaintDevice& device)>& draw);

} // namespace ui
