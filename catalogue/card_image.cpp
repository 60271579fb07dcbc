// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/card_image.h"

#include "catalogue/card_pictures.h"

namespace catalogue {

// Reads the size from the data, allocates an image to match and decodes into its own pixels; the
// two card loaders differ in data and pixel ratio.
QImage decodeImage(PictureDecoder& decoder, std::span<const unsigned char> jpeg)
{
    const auto size = decoder.readSize(jpeg);
    if (!size)
        return {};
    QImage image(size->width, size->height, QImage::Format_RGB32);
    // The null test comes first: an image that could not be allocated has no pixels to write.
    if (image.isNull() || !decoder.decodeRgb32(jpeg, *size, image.bits(), static_cast<int>(image.bytesPerLine())))
        return {};
    return image;
}

QImage loadCardImage(PictureDecoder& decoder, int imageId)
{
    return decodeImage(decoder, cardPictureData(imageId));
}

QImage loadCardImage2x(PictureDecoder& decoder, int imageId)
{
    QImage image = decodeImage(decoder, cardPictureData2x(imageId));
    image.setDevicePixelRatio(2.0);
    return image;
}

} // namespace catalogue
