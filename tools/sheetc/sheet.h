// sheetc: turns one sprite-sheet manifest and its SVG drawings into the
// pictures the game embeds (see assets/README.md for the formats).
#pragma once
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace sheetc {

// A problem with the manifest or its sources, already phrased for the person
// who wrote them ("file:line: what is wrong").
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class Kind { Pic, Mask, Blank };

struct Entry {
    int index = 0;
    Kind kind = Kind::Blank;
    int line = 0;            // manifest line, for messages
    std::string svg;         // pic: file name inside the sheet's folder
    int width = 0;           // 0 when not given
    int height = 0;
    double rotDeg = 0;       // pic: clockwise on screen
    bool flipX = false;
    bool flipY = false;
    std::vector<int> covers; // mask: the picture indices it is made from
};

struct Manifest {
    std::string path;        // the .sheet file
    std::string name;        // sheet name: the file name without ".sheet"
    std::string svgDir;      // <dir of manifest>/<name>
    std::map<int, Entry> entries;
};

// Reads and checks a manifest; throws Error.
Manifest ParseManifest(const std::string& text, const std::string& path);
Manifest LoadManifest(const std::string& path);

// A rendered picture: pixels are 0x00BBGGRR, row by row from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

inline constexpr uint32_t kMaskCovered = 0x000000;
inline constexpr uint32_t kMaskClear = 0xFFFFFF;

// Renders every entry of the sheet; throws Error.
std::map<int, Image> RenderSheet(const Manifest& m);

// The embedded form: "ZPIC", width, height (32-bit little-endian), pixels.
std::vector<uint8_t> EncodeZpic(const Image& img);

// A look-at-it picture of all entries side by side, each scaled by `scale`
// with nearest-pixel scaling and labelled with its index.
void WriteContactSheet(const Manifest& m, const std::map<int, Image>& images, int scale,
                       const std::string& pngPath);

}  // namespace sheetc
