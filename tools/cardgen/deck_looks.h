// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/cardgen/card_content.h"

#include <QSize>

class QPainter;

namespace cardgen {

/// Paints the whole card in its deck's own palette, frame and layout.
void paintCardLook(QPainter& p, const CardContent& card, QSize size);

} // namespace cardgen
