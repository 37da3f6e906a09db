// Reading the embedded picture format ("ZPIC", width, height, then pixels
// 0x00BBGGRR, all 32-bit little-endian) in tests.
#pragma once
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace assets_test {

inline uint32_t Le32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// False when the bytes are not a well-formed picture.
inline bool DecodePic(const uint8_t* data, size_t size, plat::Surface& out) {
    if (size < 12 || std::memcmp(data, "ZPIC", 4) != 0) return false;
    const uint32_t w = Le32(data + 4), h = Le32(data + 8);
    if (w == 0 || h == 0 || w > 65536 || h > 65536) return false;
    if (size != 12 + 4ull * w * h) return false;
    out.width = static_cast<int>(w);
    out.height = static_cast<int>(h);
    out.pixels.resize(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < out.pixels.size(); ++i) out.pixels[i] = Le32(data + 12 + 4 * i);
    return true;
}

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

}  // namespace assets_test
