// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/picture_decoder.h"

#include <QImage>

#include <span>

namespace catalogue {

/// Decodes JPEG data straight into a new image; a null image when it does not decode.
QImage decodeImage(PictureDecoder& decoder, std::span<const unsigned char> jpeg);

/// The card picture with this id (1..252); a null image for an unknown id or bad data.
QImage loadCardImage(PictureDecoder& decoder, int imageId);

/// The same picture drawn at twice the size, with a device pixel ratio of 2:
/// it lays out at the size of the one above and shows twice as sharp.
QImage loadCardImage2x(PictureDecoder& decoder, int imageId);

} // namespace catalogue
