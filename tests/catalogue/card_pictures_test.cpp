// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/card_pictures.h"
#include "catalogue/data.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <optional>
#include <span>
#include <vector>

using namespace catalogue;

namespace {

// The largest picture the program accepts.
constexpr size_t MaxPictureBytes = 18501;

// What readHeader collects on its way to the scan. The frame fields stay 0 until a frame header is
// met, and frameMarker doubles as the sign that one was seen.
struct JpegHeader {
    bool jfif = false;  // FF D8 FF E0 with the "JFIF" tag right behind
    int frameMarker = 0; // 0xC0 for baseline
    int precision = 0;
    int width = 0;
    int height = 0;
    int components = 0;
};

// JPEG stores its numbers high byte first: 01 5C is 256 + 92 = 348. The caller makes sure that at
// + 1 is inside the data.
int be16(std::span<const unsigned char> d, size_t at)
{
    return d[at] << 8 | d[at + 1];
}

// Walks the marker segments up to the scan; nothing when the data is not a
// well-formed JPEG or carries no frame header.
std::optional<JpegHeader> readHeader(std::span<const unsigned char> d)
{
    if (d.size() < 4 || d[0] != 0xFF || d[1] != 0xD8)
        return std::nullopt;
    JpegHeader h;
    // The tag is compared over five bytes, the four letters and their closing zero, at 6 to 10;
    // hence the test for 11 bytes.
    h.jfif = d[2] == 0xFF && d[3] == 0xE0 && d.size() >= 11 && std::memcmp(&d[6], "JFIF", 5) == 0;
    size_t pos = 2;
    while (pos + 4 <= d.size()) {
        if (d[pos] != 0xFF)
            return std::nullopt;
        const int marker = d[pos + 1];
        const size_t length = static_cast<size_t>(be16(d, pos + 2));
        // A segment's length counts its own two bytes but not the marker, so less than 2 is
        // malformed and the segment ends at pos + 2 + length.
        if (length < 2 || pos + 2 + length > d.size())
            return std::nullopt;
        // C0 to CF are frame headers except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
        // coding conditioning).
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // With a length of 8 the segment reaches pos + 10, which the check above found inside
            // the data, so reading up to pos + 9 is in range.
            if (length < 8)
                return std::nullopt;
            h.frameMarker = marker;
            h.precision = d[pos + 4];
            h.height = be16(d, pos + 5);
            h.width = be16(d, pos + 7);
            h.components = d[pos + 9];
        }
        // Entropy-coded data follows the scan header without segment lengths, so the walk must end
        // here.
        if (marker == 0xDA)
            return h.frameMarker ? std::optional(h) : std::nullopt;
        pos += 2 + length;
    }
    return std::nullopt;
}

std::vector<unsigned char> bytesOf(int imageId)
{
    const auto data = cardPictureData(imageId);
    return {data.begin(), data.end()};
}

// Searches plain bytes from 2 on, past the start marker, so 0 is free to mean that no baseline
// frame marker was found.
size_t frameOffset(const std::vector<unsigned char>& d)
{
    for (size_t i = 2; i + 1 < d.size(); ++i)
        if (d[i] == 0xFF && d[i + 1] == 0xC0)
            return i;
    return 0;
}

} // namespace

// Each set: the pictures as the program shows them, and twice the size for
// screens with two device pixels to a pixel.
struct PictureSet {
    const char* name;
    std::span<const unsigned char> (*data)(int imageId);
    // Multiplies both sides of pictureSize, which gives the 1x size.
    int scale;
    size_t maxBytes;
};
const PictureSet Sets[] = {
    {"1x", cardPictureData, 1, MaxPictureBytes},
    {"2x", cardPictureData2x, 2, 45000},
};

TEST(CardPictures, EachIsASmallBaselineColourJfifOfItsSize)
{
    for (const PictureSet& set : Sets) {
        for (int id = 1; id <= ImageCount; ++id) {
            SCOPED_TRACE(std::string(set.name) + " picture " + std::to_string(id));
            const auto data = set.data(id);
            ASSERT_FALSE(data.empty());
            EXPECT_LE(data.size(), set.maxBytes);
            const auto header = readHeader(data);
            ASSERT_TRUE(header.has_value());
            EXPECT_TRUE(header->jfif);
            EXPECT_EQ(header->frameMarker, 0xC0) << "not baseline";
            EXPECT_EQ(header->precision, 8);
            EXPECT_EQ(header->components, 3);
            const PictureSize expected = pictureSize(id);
            EXPECT_EQ(header->width, expected.width * set.scale);
            EXPECT_EQ(header->height, expected.height * set.scale);
        }
        EXPECT_TRUE(set.data(0).empty());
        EXPECT_TRUE(set.data(ImageCount + 1).empty());
    }
}

TEST(CardPictures, NoTwoAreTheSame)
{
    // Both sets share one map keyed by the whole contents, so a 1x picture is also compared with
    // the 2x ones. A refused emplace returns the entry already there, whose id names the twin.
    std::map<std::vector<unsigned char>, int> firstWith;
    for (int id = 1; id <= ImageCount; ++id) {
        const auto [at, inserted] = firstWith.emplace(bytesOf(id), id);
        EXPECT_TRUE(inserted) << "picture " << id << " equals picture " << at->second;
        const auto sharp = cardPictureData2x(id);
        const auto [at2, inserted2] = firstWith.emplace(std::vector<unsigned char>(sharp.begin(), sharp.end()), id);
        EXPECT_TRUE(inserted2) << "2x picture " << id << " equals picture " << at2->second;
    }
}

// The header reader must see the faults the check above exists for.
TEST(CardPictures, HeaderReaderSeesBrokenPictures)
{
    const std::vector<unsigned char> good = bytesOf(1);
    const size_t sof = frameOffset(good);
    ASSERT_GT(sof, 0u);
    ASSERT_TRUE(readHeader(good).has_value());

    std::vector<unsigned char> progressive = good;
    progressive[sof + 1] = 0xC2;
    std::vector<unsigned char> grey = good;
    grey[sof + 9] = 1;
    std::vector<unsigned char> exif = good;
    // Only the marker changes; the segment's length stays valid, so the walk still reaches the
    // frame and only the jfif flag falls.
    exif[3] = 0xE1;
    std::vector<unsigned char> wide = good;
    // Offset 7 is the high byte of the width, 0 for a picture narrower than 256: 92 becomes 348.
    wide[sof + 7] = 0x01; // width + 256

    const auto header = [](const std::vector<unsigned char>& d) { return *readHeader(d); };
    EXPECT_EQ(header(progressive).frameMarker, 0xC2);
    EXPECT_EQ(header(grey).components, 1);
    EXPECT_FALSE(header(exif).jfif);
    EXPECT_EQ(header(wide).width, header(good).width + 256);

    // Cut right before the frame marker, so the data runs out with neither frame nor scan.
    const std::vector<unsigned char> truncated(good.begin(), good.begin() + static_cast<long>(sof));
    const std::vector<unsigned char> notJpeg(good.size(), 0x5A);
    EXPECT_FALSE(readHeader(truncated).has_value());
    EXPECT_FALSE(readHeader(notJpeg).has_value());
    EXPECT_FALSE(readHeader({}).has_value());
}
