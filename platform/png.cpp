// A plain PNG writer (8-bit RGB, zlib), enough to look at frames and sheets.
#include "platform/png.h"

#include <zlib.h>

#include <cstdio>
#include <vector>

namespace plat {

namespace {

// Most significant byte first, as PNG stores its integers: 640 becomes 00 00 02 80.
void Put32(std::vector<uint8_t>& v, uint32_t x) {
    for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<uint8_t>(x >> s));
}

// The length counts the data alone, while the checksum covers the type and the data but not the
// length, so `start` is taken after the length is written. `type` must hold at least four
// characters.
void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
    Put32(out, static_cast<uint32_t>(crc));
}

}  // namespace

bool WritePng(const Surface& s, const std::string& path) {
    if (s.width <= 0 || s.height <= 0) return false;
    std::vector<uint8_t> raw;
    // Each row is one filter byte plus three per pixel, so a 2 by 2 surface takes 2 * (1 + 6) = 14
    // bytes.
    raw.reserve(static_cast<size_t>(s.height) * (1 + 3 * static_cast<size_t>(s.width)));
    for (int y = 0; y < s.height; y++) {
        raw.push_back(0);  // no filter
        const Color* row = s.Row(y);
        for (int x = 0; x < s.width; x++) {
            // The lowest byte of a Color goes out first, as red; bits 24 and up are dropped.
            raw.push_back(static_cast<uint8_t>(row[x]));
            raw.push_back(static_cast<uint8_t>(row[x] >> 8));
            raw.push_back(static_cast<uint8_t>(row[x] >> 16));
        }
    }
    // The worst-case size, so compress2 cannot run out of room; it then sets packedSize to the
    // length really used, and the resize cuts the unused tail off before IDAT is built.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK) return false;
    packed.resize(packedSize);

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    Put32(ihdr, static_cast<uint32_t>(s.width));
    Put32(ihdr, static_cast<uint32_t>(s.height));
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace
    Chunk(out, "IHDR", ihdr);
    Chunk(out, "IDAT", packed);
    Chunk(out, "IEND", {});

    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // Closing flushes buffered bytes, so a full disk may show only here. fclose stands first so
    // that the file is closed even after a short write.
    return std::fclose(f) == 0 && ok;
}

}  // namespace plat
