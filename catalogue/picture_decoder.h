// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/data.h"

#include <optional>
#include <span>

namespace catalogue {

/// Decodes JPEG data into packed RGB with libjpeg-turbo. Keeps one decoder
/// handle for its lifetime, so repeated loads pay no set-up cost.
class PictureDecoder {
public:
    PictureDecoder();
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    /// The size in the JPEG header, or nothing when the data is not a usable JPEG.
    std::optional<PictureSize> readSize(std::span<const unsigned char> jpeg);

    /// Decodes into rows of 32-bit pixels 0xffRRGGBB (QImage::Format_RGB32, the
    /// screen's own format, so painting needs no conversion), `pitch` bytes
    /// apart. False on any error or warning, for a half-decoded picture is no picture.
    bool decodeRgb32(std::span<const unsigned char> jpeg, PictureSize size, unsigned char* pixels, int pitch);

private:
    void* m_handle;
};

} // namespace catalogue
