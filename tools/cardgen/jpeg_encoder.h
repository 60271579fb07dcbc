// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include <cstddef>
#include <optional>
#include <vector>

namespace cardgen {

struct EncodedJpeg {
    std::vector<unsigned char> bytes;
    int quality = 0;
};

/// Baseline JFIF encoding with TurboJPEG, full-resolution colour (4:4:4) so
/// small coloured letters stay sharp.
class JpegEncoder {
public:
    JpegEncoder();
    ~JpegEncoder();
    JpegEncoder(const JpegEncoder&) = delete;
    JpegEncoder& operator=(const JpegEncoder&) = delete;

    /// One encoding at a fixed quality; nothing on a TurboJPEG error.
    std::optional<std::vector<unsigned char>> encode(const QImage& image, int quality);

    /// The best quality from `startQuality` down to `minQuality` that fits in `maxBytes`.
    std::optional<EncodedJpeg> encodeWithin(const QImage& image, std::size_t maxBytes, int startQuality,
                                            int minQuality);

private:
    void* m_handle;
};

} // namespace cardgen
