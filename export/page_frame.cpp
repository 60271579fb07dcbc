// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/page_frame.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

namespace exporting {

namespace {

// Scales a painter so that its callers draw in points, 72 to an inch, whatever the device's
// resolution. The constructor sets that scale and stores the page size in the same unit. The fonts
// and line heights are in that unit too, and drawTitle lays out the top of the page with them and
// returns the height where the caller continues.
constexpr qreal PointsPerInch = 72;

} // namespace

PageFrame::PageFrame(QPainter& painter, const QPagedPaintDevice& device)
    : m_painter(painter)
{
    // At 1200 dpi this is 72 / 1200 = 0.06, so one point covers about 16.7 device pixels.
    const qreal toPoints = PointsPerInch / device.logicalDpiX();
    // Without the reset, a second frame on the same painter would scale on top of the first.
    m_painter.resetTransform();
    m_painter.scale(1 / toPoints, 1 / toPoints);
    m_width = device.width() * toPoints;
    m_height = device.height() * toPoints;
}

QFont PageFrame::font(int points, bool bold)
{
    // Pixels of the point-sized drawing; Liberation Sans where "Arial" is asked for.
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(points);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

qreal PageFrame::lineHeight(const QFont& font)
{
    return QFontMetricsF(font).lineSpacing();
}

qreal PageFrame::drawTitle(const QString& programName, const QString& date, const QString& second) const
{
    const QFont title = font(16, true);
    const QFont small = font(11);
    m_painter.setPen(Qt::black);
    m_painter.setFont(title);
    const qreal titleHeight = lineHeight(title);
    m_painter.drawText(QRectF(0, 0, m_width, titleHeight), Qt::AlignLeft | Qt::AlignBottom, programName);
    m_painter.setFont(small);
    m_painter.drawText(QRectF(0, 0, m_width, titleHeight), Qt::AlignRight | Qt::AlignBottom, date);
    const qreal secondHeight = lineHeight(small);
    m_painter.drawText(QRectF(0, titleHeight, m_width, secondHeight), Qt::AlignLeft | Qt::AlignVCenter, second);
    const qreal rule = titleHeight + secondHeight + 3;
    m_painter.drawLine(QPointF(0, rule), QPointF(m_width, rule));
    // The rule has 3 points of air on both sides.
    return rule + 3;
}

} // namespace exporting
