// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace cardgen {

/// Reads DIR/001.jpg .. DIR/252.jpg and writes one PNG with a row per deck,
/// its name at the left and the card numbers above. False with a message on any error.
bool writeContactSheet(const QString& pictureDir, const QString& outPng, QString* error);

} // namespace cardgen
