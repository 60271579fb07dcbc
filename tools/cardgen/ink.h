// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace cardgen {

/// The colours a deck lends its motifs, so one drawing fits every deck's palette.
struct Ink {
    QColor line;  // outlines
    QColor paper; // light fills: letters, pages, clouds
    QColor gold;
    QColor red;
    QColor green;
    QColor blue;
    QColor brown;
    QColor grey;
    QColor dark; // dark cloth, black fur
    QColor skin;
    QColor blonde;
    QColor brunette;
    qreal lineWidth = 3.6; // in motif units, a motif being 100 wide
};

} // namespace cardgen
