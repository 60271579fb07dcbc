// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

// The program's icon: a small fan of three cards on the window's lilac.
namespace cardgen {

/// The icon as SVG, drawn on a 256 × 256 canvas.
QString appIconSvg();

/// The same drawing as a square picture of the given side.
QImage appIconImage(int side);

} // namespace cardgen
