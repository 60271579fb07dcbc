// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace cardgen {

/// The picture of card 1..36 of deck 0..6, at its pixel size times scale
/// (1, or 2 for screens with two device pixels to a pixel). Needs the fonts loaded.
QImage paintCard(int deck, int card, int scale = 1);

} // namespace cardgen
