// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/picture_decoder.h"

#include <QSysInfo>

#include <turbojpeg.h>

namespace catalogue {

namespace {
// Far above any card; keeps a corrupt header from asking for a huge buffer.
constexpr int MaxSide = 4096;
}

PictureDecoder::PictureDecoder()
    : m_handle(tjInitDecompress())
{
}

PictureDecoder::~PictureDecoder()
{
    if (m_handle)
        tjDestroy(m_handle);
}

std::optional<PictureSize> PictureDecoder::readSize(std::span<const unsigned char> jpeg)
{
    if (!m_handle || jpeg.empty())
        return std::nullopt;
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(m_handle, jpeg.data(), static_cast<unsigned long>(jpeg.size()), &width, &height,
                            &subsampling, &colorspace) != 0)
        return std::nullopt;
    if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide)
        return std::nullopt;
    return PictureSize{width, height};
}

bool PictureDecoder::decodeRgb32(std::span<const unsigned char> jpeg, PictureSize size, unsigned char* pixels,
                                 int pitch)
{
    if (!m_handle || jpeg.empty() || !pixels)
        return false;
    // A 32-bit word 0xffRRGGBB in memory order; libjpeg-turbo fills the X byte with 0xff.
    const int format = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? TJPF_BGRX : TJPF_XRGB;
    return tjDecompress2(m_handle, jpeg.data(), static_cast<unsigned long>(jpeg.size()), pixels, size.width, pitch,
                         size.height, format, TJFLAG_ACCURATEDCT | TJFLAG_STOPONWARNING) == 0;
}

} // namespace catalogue
