// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "export/file_write.h"

#include <QLocale>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPainter;

namespace exporting {

/// Writes a PDF of the locale's paper through a temporary file (see
/// writeThroughTemporary); `draw` paints its pages, false cancels.
WriteOutcome writePdf(const QString& path, const QString& title, const QLocale& locale,
                      const std::function<bool(QPainter& painter, QPagedPaintDevice& device)>& draw);

} // namespace exporting
