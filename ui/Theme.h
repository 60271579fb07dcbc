// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

class QWidget;

// The fonts and colours the windows are drawn with.
namespace ui {

inline const QColor Lilac{201, 179, 204};
inline const QColor LightLilac{219, 204, 221};
inline const QColor Purple{128, 0, 128};
inline const QColor Olive{128, 128, 0};
inline const QColor Blue{0, 0, 255};
inline const QColor Teal{0, 128, 128};
inline const QColor Yellow{255, 255, 0};

/// Makes Tahoma and "MS Sans Serif" known to Qt: their look-alikes lie where
/// fontconfig does not search. Safe to call more than once.
void LoadFonts();

/// The scalable face that stands in for a bitmap-only one at a device pixel ratio above 1.
inline const QString ScalableFamily = QStringLiteral("Liberation Sans");

/// `font` itself when it resolves to a scalable face; else the same text in
/// ScalableFamily, as wide as the bitmap face draws it.
QFont ScalableStandIn(const QFont& font);

/// A font by family and pixel height, so sizes do not follow the screen's dpi.
/// On a screen of more than one device pixel to a pixel, a bitmap-only face
/// ("MS Sans Serif") gives way to its ScalableStandIn.
QFont PixelFont(const QString& family, int pixelSize, bool bold = false);

/// `font` when `text` fits `room` pixels in it; else the first that fits of
/// one pixel smaller, then the narrow face of its family at that size, one and
/// two pixels smaller; the smallest of them when none fits.
QFont FittingFont(const QFont& font, const QString& text, int room);

/// Names a control and puts it in its place in its window.
void PlaceControl(QWidget* control, const char* name, int x, int y, int width, int height);

/// Sets one colour of a control's palette.
void SetColour(QWidget* control, QPalette::ColorRole role, const QColor& colour);

} // namespace ui
