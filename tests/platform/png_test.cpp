// The PNG writer, read back with zlib.
#include <gtest/gtest.h>

#include <unistd.h>
#include <zlib.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/png.h"

namespace {
// Two tests drive WritePng with small surfaces. The first loads the file it wrote into memory,
// walks the chunks using Be32 for the big-endian lengths, checksums and dimensions, and inflates
// the joined image data with zlib to compare each byte with the source colours. The second asks
// for an empty surface and an impossible path and expects false.
uint32_t Be32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
           p[3];
}
}  // namespace

TEST(PngTest, WritesTheSurfaceAsRgb) {
    plat::Surface s;
    s.Resize(3, 2);
    const plat::Color colours[6] = {0x0000FF, 0x00FF00, 0xFF0000, 0x123456, 0xFFFFFF, 0x000000};
    for (int i = 0; i < 6; i++) s.pixels[i] = colours[i];
    const std::string path = ::testing::TempDir() + "png_test_" + std::to_string(getpid()) + ".png";
    ASSERT_TRUE(plat::WritePng(s, path));
    std::ifstream f(path, std::ios::binary);
    const std::vector<uint8_t> png((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    unlink(path.c_str());
    // 33 bytes are the 8-byte signature and the 25 bytes of a header chunk, which has 13 bytes of
    // data.
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(0, std::memcmp(png.data(), "\x89PNG\r\n\x1a\n", 8));
    // Walk the chunks, checking each CRC and gathering the image data.
    std::vector<uint8_t> idat;
    uint32_t width = 0, height = 0;
    size_t at = 8;
    bool ended = false;
    // Length, type and checksum take 12 bytes around the data, so these reads stay inside the
    // buffer.
    while (at + 12 <= png.size() && !ended) {
        const uint32_t len = Be32(&png[at]);
        ASSERT_LE(at + 12 + len, png.size());
        const std::string type(png.begin() + static_cast<long>(at) + 4, png.begin() + static_cast<long>(at) + 8);
        // The checksum covers the type and the data but not the length, hence the start at 4.
        EXPECT_EQ(crc32(0, &png[at + 4], len + 4), Be32(&png[at + 8 + len])) << type;
        const uint8_t* data = &png[at + 8];
        if (type == "IHDR") {
            width = Be32(data);
            height = Be32(data + 4);
            EXPECT_EQ(8, data[8]);
            EXPECT_EQ(2, data[9]) << "truecolour";
        }
        // Several IDAT chunks would form one zlib stream, so they are joined before inflating.
        if (type == "IDAT") idat.insert(idat.end(), data, data + len);
        ended = type == "IEND";
        at += 12 + len;
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(3u, width);
    EXPECT_EQ(2u, height);
    std::vector<uint8_t> raw(2 * (1 + 3 * 3));
    uLongf rawLen = raw.size();
    ASSERT_EQ(Z_OK, uncompress(raw.data(), &rawLen, idat.data(), idat.size()));
    ASSERT_EQ(raw.size(), rawLen);
    for (int y = 0; y < 2; y++) {
        EXPECT_EQ(0, raw[y * 10]) << "filter byte";
        for (int x = 0; x < 3; x++) {
            // Red is the low byte: 0x123456 must appear as 56 34 12.
            const plat::Color c = colours[y * 3 + x];
            const uint8_t* p = &raw[y * 10 + 1 + 3 * x];
            EXPECT_EQ(c & 0xFF, p[0]) << "red of " << x << "," << y;
            EXPECT_EQ((c >> 8) & 0xFF, p[1]);
            EXPECT_EQ((c >> 16) & 0xFF, p[2]);
        }
    }
}

TEST(PngTest, FailsForEmptySurfacesAndUnwritablePaths) {
    plat::Surface empty, one;
    one.Resize(1, 1);
    EXPECT_FALSE(plat::WritePng(empty, ::testing::TempDir() + "never.png"));
    EXPECT_FALSE(plat::WritePng(one, "/nonexistent-folder/x.png"));
}
