// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

class QPagedPaintDevice;
class QPainter;

namespace exporting {

/// A page's drawing in points from the top left of its paint rectangle, the
/// same on a printer and a PDF writer whatever their resolution, and the
/// title line every page begins with.
class PageFrame {
public:
    PageFrame(QPainter& painter, const QPagedPaintDevice& device);

    qreal width() const { return m_width; }
    qreal height() const { return m_height; }
    /// The printed text's font, `points` high.
    static QFont font(int points, bool bold = false);
    static qreal lineHeight(const QFont& font);
    /// The program's name and a date on the first line, what follows on the
    /// second; a rule under them. Returns where the page goes on.
    qreal drawTitle(const QString& programName, const QString& date, const QString& second) const;

private:
    QPainter& m_painter;
    qreal m_width = 0;
    qreal m_height = 0;
};

} // namespace exporting
