// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/cardgen/jpeg_encoder.h"

#include <turbojpeg.h>

namespace cardgen {

// Wraps one TurboJPEG compressor handle that lives as long as the object and serves all its
// encodings. encodeWithin finds a size that fits by calling encode again at falling quality.
JpegEncoder::JpegEncoder()
    : m_handle(tjInitCompress())
{
}

JpegEncoder::~JpegEncoder()
{
    if (m_handle)
        tjDestroy(m_handle);
}

std::optional<std::vector<unsigned char>> JpegEncoder::encode(const QImage& image, int quality)
{
    if (!m_handle || image.isNull())
        return std::nullopt;
    // The compressor is told TJPF_RGB, so the pixels must be packed as three bytes in that order.
    // QImage pads its rows, which is why bytesPerLine is passed as the pitch.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // No TJFLAG_PROGRESSIVE: the program and its tests expect baseline data.
    const int rc = tjCompress2(m_handle, rgb.constBits(), rgb.width(), static_cast<int>(rgb.bytesPerLine()),
                               rgb.height(), TJPF_RGB, &out, &size, TJSAMP_444, quality, TJFLAG_ACCURATEDCT);
    std::optional<std::vector<unsigned char>> result;
    if (rc == 0 && out)
        result.emplace(out, out + size);
    // TurboJPEG allocated this buffer; the bytes are already copied into result.
    tjFree(out);
    return result;
}

std::optional<EncodedJpeg> JpegEncoder::encodeWithin(const QImage& image, std::size_t maxBytes, int startQuality,
                                                     int minQuality)
{
    for (int quality = startQuality; quality >= minQuality; --quality) {
        auto bytes = encode(image, quality);
        // An encoder error ends the search, as a lower quality would not cure it.
        if (!bytes)
            return std::nullopt;
        if (bytes->size() <= maxBytes)
            return EncodedJpeg{std::move(*bytes), quality};
    }
    return std::nullopt;
}

} // namespace cardgen
