// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

namespace catalogue {

/// The stored JPEG of picture 1..252, embedded in the program; empty for any other id.
std::span<const unsigned char> cardPictureData(int imageId);

/// The same card drawn at twice its size, for screens that show two device
/// pixels to a pixel; empty for any other id.
std::span<const unsigned char> cardPictureData2x(int imageId);

} // namespace catalogue
