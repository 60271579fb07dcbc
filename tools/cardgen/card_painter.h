// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace cardgen {

/// The picture of card 1..36 of deck 0..6, at its deck's pixel size. Needs the fonts loaded.
QImage paintCard(int deck, int card);

} // namespace cardgen
