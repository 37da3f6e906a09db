// Pixel surfaces and the raster operations the game draws with.
// Pixels are 0x00BBGGRR, the game's own colour values, so the raster
// operations are plain bitwise operations on whole pixels.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat {

using Color = uint32_t;  // 0x00BBGGRR

struct Surface {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;  // row-major, width * height

    // Sets the size and clears to black. Shrinking, or growing within the
    // reserved capacity, never allocates.
    void Resize(int w, int h);
    // Reserves room for w x h pixels so later Resize calls up to that size
    // do not allocate.
    void Reserve(int w, int h);
    void Clear(Color c = 0);
    Color* Row(int y) { return pixels.data() + static_cast<size_t>(y) * width; }
    const Color* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * width; }
    Color Get(int x, int y) const;  // 0 outside the surface
};

enum class Rop {
    SrcCopy,    // dst = src
    SrcAnd,     // dst = dst & src
    SrcInvert,  // dst = dst ^ src
    SrcPaint,   // dst = dst | src
};

// Block copy of w x h pixels from (sx, sy) of src to (x, y) of dst.
// Clipped against both surfaces: never reads or writes outside either,
// whatever the arguments (negative or zero sizes copy nothing).
void BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, Rop rop);

// The masked sprite copy in one: BitBlt from mask with SrcAnd, then BitBlt
// of the same rectangle from picture with SrcInvert.
void MaskedBlt(Surface& dst, int x, int y, int w, int h, const Surface& mask, const Surface& picture, int sx,
               int sy);

// Stretched plain copy with nearest-pixel scaling of the source rectangle
// (sx, sy, sw, sh) into the destination rectangle (dx, dy, dw, dh).
// A negative dw mirrors left to right: the copy covers the columns
// dx - |dw| + 1 .. dx, with the source's left edge landing at column dx and
// running toward lower x. A negative dh mirrors top to bottom likewise.
// Clipped against both surfaces.
void StretchBlt(Surface& dst, int dx, int dy, int dw, int dh,
                const Surface& src, int sx, int sy, int sw, int sh);

enum class PenMode {
    Copy,          // the pen's colour replaces the pixel
    MaskPenNotDst  // pen AND NOT destination (black turns the pen colour, white turns black)
};

// Lines, boxes, circles and points. Coordinates are screen pixels of the
// surface (fractions allowed, rounded to the nearest pixel centre).
// A line of width 1 is a thin line; wider lines have round ends, and a
// zero-length line still shows a dot of the pen's width.
void DrawLine(Surface& s, float x1, float y1, float x2, float y2, int width, Color c,
              PenMode mode = PenMode::Copy);
// A filled box given by two corners in either order, widened by the pen
// around its edges (a box of zero width or height is a thick stroke).
void FillBox(Surface& s, float x1, float y1, float x2, float y2, int width, Color c,
             PenMode mode = PenMode::Copy);
// A circle outline of radius r drawn with a pen of the given width.
void DrawCircle(Surface& s, float cx, float cy, float r, int width, Color c,
                PenMode mode = PenMode::Copy);
void SetPixel(Surface& s, int x, int y, Color c);

}  // namespace plat
