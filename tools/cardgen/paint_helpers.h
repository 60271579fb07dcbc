// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/cardgen/ink.h"

#include <QPainterPath>
#include <QPointF>

#include <initializer_list>

class QPainter;

namespace cardgen {

/// Fills `path` and outlines it in the ink's line colour.
void shape(QPainter& p, const QPainterPath& path, const QColor& fill, const Ink& ink);

/// Strokes `path` as an outlined band `width` wide: roads, rings, snakes.
void band(QPainter& p, const QPainterPath& path, qreal width, const QColor& fill, const Ink& ink,
          Qt::PenCapStyle cap = Qt::RoundCap);

/// A plain line in the ink's line colour.
void line(QPainter& p, const QPainterPath& path, const Ink& ink, qreal widthFactor = 1.0);

/// A filled dot without outline.
void dot(QPainter& p, QPointF centre, qreal radius, const QColor& color);

QPainterPath polygon(std::initializer_list<QPointF> points);
QPainterPath segment(QPointF from, QPointF to);
QPainterPath circle(QPointF centre, qreal radius);
QPainterPath ellipse(QPointF centre, qreal rx, qreal ry);
QPainterPath rectPath(const QRectF& rect);
QPainterPath roundRect(const QRectF& rect, qreal radius);
QPainterPath heart(const QRectF& box);
QPainterPath star(QPointF centre, qreal outer, qreal inner, int points, qreal turnDegrees = 0);
/// `path` mirrored left to right about x = 50, the middle of a motif.
QPainterPath mirrored(const QPainterPath& path);
QPainterPath rotated(const QPainterPath& path, QPointF centre, qreal degrees);

} // namespace cardgen
