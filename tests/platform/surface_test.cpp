// Block copies and stretched copies on small synthetic surfaces, checked
// against plain per-pixel models, plus the cases the game relies on by name:
// the masked sprite and the mirrored sprite load.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "platform/surface.h"

using plat::Color;
using plat::Rop;
using plat::Surface;

namespace {

__extension__ typedef __int128 Wide;  // products of huge extents

// Every pixel different, so a misplaced pixel cannot go unseen.
Surface Pattern(int w, int h, Color seed) {
    Surface s;
    s.Resize(w, h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) s.Row(y)[x] = (seed * 2654435761u + static_cast<Color>(y * 131 + x * 7)) & 0xFFFFFF;
    return s;
}

Color Apply(Rop rop, Color d, Color s) {
    switch (rop) {
        case Rop::SrcCopy: return s;
        case Rop::SrcAnd: return d & s;
        case Rop::SrcInvert: return d ^ s;
        case Rop::SrcPaint: return d | s;
    }
    return d;
}

bool Inside(const Surface& s, long long x, long long y) { return x >= 0 && y >= 0 && x < s.width && y < s.height; }

// The block copy pixel by pixel, as the header describes it: each pixel of
// the destination that lies in the copy takes its partner in the source.
Surface ModelBitBlt(Surface dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, Rop rop) {
    for (int ty = 0; ty < dst.height; ty++)
        for (int tx = 0; tx < dst.width; tx++) {
            const long long i = static_cast<long long>(tx) - x, j = static_cast<long long>(ty) - y;
            if (i < 0 || j < 0 || i >= w || j >= h || !Inside(src, sx + i, sy + j)) continue;
            dst.Row(ty)[tx] = Apply(rop, dst.Get(tx, ty), src.Get(static_cast<int>(sx + i), static_cast<int>(sy + j)));
        }
    return dst;
}

// Nearest-pixel stretch: step i of n samples source pixel s0 + floor((2i+1) sn / 2n)
// and lands at d0 + i, or at d0 - i when the extent is negative.
Surface ModelStretch(Surface dst, int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy, int sw,
                     int sh) {
    if (sw <= 0 || sh <= 0 || dw == 0 || dh == 0) return dst;
    const long long nw = dw < 0 ? -static_cast<long long>(dw) : dw, nh = dh < 0 ? -static_cast<long long>(dh) : dh;
    for (int ty = 0; ty < dst.height; ty++)
        for (int tx = 0; tx < dst.width; tx++) {
            const long long i = dw < 0 ? static_cast<long long>(dx) - tx : static_cast<long long>(tx) - dx;
            const long long j = dh < 0 ? static_cast<long long>(dy) - ty : static_cast<long long>(ty) - dy;
            if (i < 0 || j < 0 || i >= nw || j >= nh) continue;
            const Wide px = sx + (static_cast<Wide>(2 * i + 1) * sw) / (2 * nw);
            const Wide py = sy + (static_cast<Wide>(2 * j + 1) * sh) / (2 * nh);
            if (px < 0 || py < 0 || px >= src.width || py >= src.height) continue;
            dst.Row(ty)[tx] = src.Get(static_cast<int>(px), static_cast<int>(py));
        }
    return dst;
}

::testing::AssertionResult SameSurface(const Surface& got, const Surface& want) {
    if (got.width != want.width || got.height != want.height) return ::testing::AssertionFailure() << "sizes differ";
    for (int y = 0; y < want.height; y++)
        for (int x = 0; x < want.width; x++)
            if (got.Get(x, y) != want.Get(x, y))
                return ::testing::AssertionFailure() << "first difference at (" << x << ", " << y << "): got 0x"
                                                     << std::hex << got.Get(x, y) << ", want 0x" << want.Get(x, y);
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(SurfaceTest, ResizeClearsAndGetIsZeroOutside) {
    Surface s = Pattern(5, 4, 1);
    s.Reserve(10, 10);
    const Color* storage = s.pixels.data();
    s.Resize(8, 6);
    EXPECT_EQ(storage, s.pixels.data()) << "growing within the reserve must not reallocate";
    EXPECT_EQ(8, s.width);
    EXPECT_EQ(6, s.height);
    for (Color c : s.pixels) EXPECT_EQ(0u, c);
    s.Clear(0x123456);
    EXPECT_EQ(0x123456u, s.Get(7, 5));
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {8, 0}, {0, 6}, {INT_MIN, INT_MAX}}) EXPECT_EQ(0u, s.Get(x, y));
    s.Resize(-3, 4);
    EXPECT_EQ(0, s.width);
    EXPECT_TRUE(s.pixels.empty());
}

TEST(BitBltTest, RasterOperationsCombinePixelsBitwise) {
    const struct {
        Rop rop;
        Color want;
    } cases[] = {{Rop::SrcCopy, 0x00FF00FF}, {Rop::SrcAnd, 0x00F000F0}, {Rop::SrcInvert, 0x000FF00F},
                 {Rop::SrcPaint, 0x00FFF0FF}};
    for (const auto& c : cases) {
        Surface d, s;
        d.Resize(3, 3);
        d.Clear(0x00F0F0F0);
        s.Resize(1, 1);
        s.Clear(0x00FF00FF);
        plat::BitBlt(d, 1, 1, 1, 1, s, 0, 0, c.rop);
        EXPECT_EQ(c.want, d.Get(1, 1)) << static_cast<int>(c.rop);
        EXPECT_EQ(0x00F0F0F0u, d.Get(0, 0));
        EXPECT_EQ(0x00F0F0F0u, d.Get(2, 2));
    }
}

// Clipping at every edge of both surfaces, empty and negative sizes, and
// offsets far outside: the result always matches the per-pixel model and
// nothing outside either surface is touched (the sanitizer build checks that).
TEST(BitBltTest, ClipsAgainstBothSurfacesWhateverTheArguments) {
    const struct {
        int x, y, w, h, sx, sy;
    } cases[] = {
        {2, 3, 4, 4, 1, 1},        // inside both
        {-2, 1, 5, 3, 0, 0},       // off the destination's left edge
        {1, -3, 4, 5, 0, 0},       // off its top edge
        {8, 6, 5, 5, 0, 0},        // off its right and bottom edges
        {0, 0, 6, 6, -2, -1},      // source starts before the source
        {0, 0, 6, 6, 4, 3},        // source runs past the source's far edges
        {-5, -5, 20, 20, -5, -5},  // larger than both on every side
        {3, 3, 0, 4, 0, 0},        // zero width
        {3, 3, 4, 0, 0, 0},        // zero height
        {3, 3, -4, 4, 0, 0},       // negative width
        {3, 3, 4, -4, 0, 0},       // negative height
        {INT_MAX, 0, 4, 4, 0, 0},
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0},
        {0, 0, INT_MAX, INT_MAX, INT_MIN, INT_MIN},
        {-1, -1, INT_MAX, 3, INT_MAX - 1, 0},
        {10, 8, 1, 1, 0, 0},  // exactly one past the destination's corner
        {9, 7, 1, 1, 5, 4},   // exactly the last pixel of both
    };
    const Surface src = Pattern(6, 5, 7);
    for (Rop rop : {Rop::SrcCopy, Rop::SrcAnd, Rop::SrcInvert, Rop::SrcPaint})
        for (const auto& c : cases) {
            Surface dst = Pattern(10, 8, 3);
            const Surface want = ModelBitBlt(dst, c.x, c.y, c.w, c.h, src, c.sx, c.sy, rop);
            plat::BitBlt(dst, c.x, c.y, c.w, c.h, src, c.sx, c.sy, rop);
            EXPECT_TRUE(SameSurface(dst, want)) << "rop " << static_cast<int>(rop) << " at " << c.x << "," << c.y
                                                << " size " << c.w << "x" << c.h << " from " << c.sx << "," << c.sy;
        }
}

TEST(BitBltTest, EmptySurfacesCopyNothing) {
    Surface empty, dst = Pattern(4, 4, 1);
    const Surface before = dst;
    plat::BitBlt(dst, 0, 0, 4, 4, empty, 0, 0, Rop::SrcCopy);
    EXPECT_TRUE(SameSurface(dst, before));
    plat::BitBlt(empty, 0, 0, 4, 4, before, 0, 0, Rop::SrcInvert);
    EXPECT_EQ(0, empty.width);
}

TEST(BitBltTest, CopyWithinOneSurfaceBehavesAsIfThroughACopy) {
    const struct {
        int x, y, sx, sy;
    } cases[] = {{1, 0, 0, 0}, {0, 0, 1, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}, {2, 1, 0, 0}, {0, 0, 2, 1}};
    for (Rop rop : {Rop::SrcCopy, Rop::SrcInvert})
        for (const auto& c : cases) {
            Surface s = Pattern(6, 5, 9);
            const Surface copy = s;
            Surface want = s;
            plat::BitBlt(want, c.x, c.y, 4, 3, copy, c.sx, c.sy, rop);
            plat::BitBlt(s, c.x, c.y, 4, 3, s, c.sx, c.sy, rop);
            EXPECT_TRUE(SameSurface(s, want)) << "shift " << c.x - c.sx << "," << c.y - c.sy;
        }
}

// The game's sprite: the mask (black on the shape, white around it) with
// AND, then the picture (colours on the shape, black around it) with XOR.
TEST(BitBltTest, MaskThenPictureLeavesTheBackgroundOutsideTheMask) {
    const int n = 6;
    Surface mask, picture;
    mask.Resize(n, n);
    picture.Resize(n, n);
    auto onShape = [](int x, int y) { return (x - 2) * (x - 2) + (y - 3) * (y - 3) <= 4; };
    for (int y = 0; y < n; y++)
        for (int x = 0; x < n; x++) {
            mask.Row(y)[x] = onShape(x, y) ? 0x000000 : 0xFFFFFF;
            picture.Row(y)[x] = onShape(x, y) ? 0x102030u * static_cast<Color>(x + 1) : 0x000000;
        }
    Surface screen = Pattern(12, 10, 5);
    const Surface before = screen;
    const int left = 4, top = 3;
    plat::BitBlt(screen, left, top, n, n, mask, 0, 0, Rop::SrcAnd);
    plat::BitBlt(screen, left, top, n, n, picture, 0, 0, Rop::SrcInvert);
    for (int y = 0; y < screen.height; y++)
        for (int x = 0; x < screen.width; x++) {
            const bool in = x >= left && y >= top && x < left + n && y < top + n && onShape(x - left, y - top);
            const Color want = in ? picture.Get(x - left, y - top) : before.Get(x, y);
            ASSERT_EQ(want, screen.Get(x, y)) << x << "," << y;
        }
}

// The one-pass masked copy leaves exactly what the two copies leave, also
// where the mask and the picture differ in size (the big pair: a mask the
// sprite's size, a picture the field's) and where the target is a source.
TEST(BitBltTest, MaskedCopyEqualsMaskAndThenPicture) {
    const struct {
        int x, y, w, h, sx, sy, maskW, maskH;
    } cases[] = {
        {2, 3, 6, 5, 0, 0, 8, 8},     // inside everything
        {-3, -2, 8, 8, 1, 2, 8, 8},   // past the target's top-left
        {9, 7, 8, 8, 0, 0, 8, 8},     // past the target's bottom-right
        {1, 1, 10, 8, 0, 0, 4, 3},    // the mask smaller than the picture
        {1, 1, 6, 6, -2, -1, 8, 8},   // source point before the sources
        {0, 0, 0, 5, 0, 0, 8, 8},     // nothing
    };
    const Surface picture = Pattern(12, 10, 3);
    for (const auto& c : cases) {
        const Surface mask = Pattern(c.maskW, c.maskH, 9);
        Surface want = Pattern(12, 10, 5), got = want;
        plat::BitBlt(want, c.x, c.y, c.w, c.h, mask, c.sx, c.sy, Rop::SrcAnd);
        plat::BitBlt(want, c.x, c.y, c.w, c.h, picture, c.sx, c.sy, Rop::SrcInvert);
        plat::MaskedBlt(got, c.x, c.y, c.w, c.h, mask, picture, c.sx, c.sy);
        EXPECT_TRUE(SameSurface(got, want)) << c.x << "," << c.y << " " << c.w << "x" << c.h << " mask " << c.maskW
                                            << "x" << c.maskH;
    }
    // The target as its own mask: the AND must be done before the XOR reads.
    Surface want = Pattern(12, 10, 5), got = want;
    const Surface self = want;
    plat::BitBlt(want, 2, 2, 6, 6, want, 0, 0, Rop::SrcAnd);
    plat::BitBlt(want, 2, 2, 6, 6, picture, 0, 0, Rop::SrcInvert);
    plat::MaskedBlt(got, 2, 2, 6, 6, got, picture, 0, 0);
    EXPECT_TRUE(SameSurface(got, want));
    EXPECT_FALSE(SameSurface(got, self));
}

TEST(StretchBltTest, MirroredCopiesCoverTheSpanEndingAtTheirStart) {
    Surface src;
    src.Resize(4, 1);
    for (int x = 0; x < 4; x++) src.Row(0)[x] = static_cast<Color>(x + 1);
    const struct {
        const char* what;
        int dx, dw;
        Color want[10];  // 0: untouched
    } cases[] = {
        {"plain, same size", 2, 4, {0, 0, 1, 2, 3, 4, 0, 0, 0, 0}},
        {"plain, doubled", 1, 8, {0, 1, 1, 2, 2, 3, 3, 4, 4, 0}},
        {"mirrored, same size: columns dx-3 .. dx", 6, -4, {0, 0, 0, 4, 3, 2, 1, 0, 0, 0}},
        // The sprite load: dx = W, dw = -(W + 1) covers 0 .. W, one column longer.
        {"mirrored sprite load", 4, -5, {4, 3, 3, 2, 1, 0, 0, 0, 0, 0}},
        {"mirrored, doubled", 8, -8, {0, 4, 4, 3, 3, 2, 2, 1, 1, 0}},
        {"mirrored off the left edge", 1, -4, {2, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"mirrored off the right edge", 11, -4, {0, 0, 0, 0, 0, 0, 0, 0, 4, 3}},
        {"plain off the left edge", -2, 4, {3, 4, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        Surface dst;
        dst.Resize(10, 1);
        plat::StretchBlt(dst, c.dx, 0, c.dw, 1, src, 0, 0, 4, 1);
        for (int x = 0; x < 10; x++) EXPECT_EQ(c.want[x], dst.Get(x, 0)) << c.what << ", column " << x;
    }
}

TEST(StretchBltTest, NegativeHeightMirrorsTopToBottom) {
    Surface src;
    src.Resize(1, 3);
    for (int y = 0; y < 3; y++) src.Row(y)[0] = static_cast<Color>(10 + y);
    Surface dst;
    dst.Resize(1, 6);
    plat::StretchBlt(dst, 0, 3, 1, -4, src, 0, 0, 1, 3);  // rows 0 .. 3, the source's top row at row 3
    const Color want[6] = {12, 11, 11, 10, 0, 0};
    for (int y = 0; y < 6; y++) EXPECT_EQ(want[y], dst.Get(0, y)) << "row " << y;
}

// Scaling both ways, mirroring, partial source rectangles and every kind of
// clipping, against the per-pixel model.
TEST(StretchBltTest, MatchesTheNearestPixelModelAndClips) {
    const struct {
        int dx, dy, dw, dh, sx, sy, sw, sh;
    } cases[] = {
        {0, 0, 12, 10, 0, 0, 6, 5},      // up: every pixel doubled
        {-1, 1, 12, 8, 0, 0, 6, 4},      // doubled, clipped in the middle of a pair
        {1, 1, 8, 6, 2, 1, 4, 3},        // doubled, part of the source
        {1, 2, 5, 3, 0, 0, 6, 5},        // down
        {11, 9, -12, -10, 0, 0, 6, 5},   // mirrored both ways
        {3, 1, 7, 9, 1, 1, 4, 3},        // odd ratios, part of the source
        {-4, -3, 20, 15, 0, 0, 6, 5},    // larger than the destination
        {5, 4, 6, 6, 3, 2, 6, 6},        // source rectangle runs past the source
        {2, 2, 6, 6, -3, -2, 6, 6},      // source rectangle starts before the source
        {13, 4, -6, 3, 0, 0, 6, 5},      // mirrored, starting past the right edge
        {4, 4, 0, 5, 0, 0, 6, 5},        // zero width
        {4, 4, 5, 5, 0, 0, 0, 5},        // zero source width
        {4, 4, 5, 5, 0, 0, -6, 5},       // negative source width
        {0, 0, 12, 10, 0, 0, 1, 1},      // one pixel filling everything
        {INT_MIN, 0, 4000, 10, 0, 0, 6, 5},
        {INT_MAX, INT_MAX, INT_MIN, INT_MIN, 0, 0, 6, 5},  // mirrored from far away over everything
        {0, 0, INT_MAX, INT_MAX, 0, 0, 6, 5},
        {INT_MIN, 0, INT_MAX, 10, 0, 0, 6, 5},
        {0, 0, 12, 10, INT_MIN, INT_MIN, INT_MAX, INT_MAX},
        {0, 0, 12, 10, INT_MAX, 0, INT_MAX, 5},
    };
    const Surface src = Pattern(6, 5, 11);
    for (const auto& c : cases) {
        Surface dst = Pattern(12, 10, 2);
        const Surface want = ModelStretch(dst, c.dx, c.dy, c.dw, c.dh, src, c.sx, c.sy, c.sw, c.sh);
        plat::StretchBlt(dst, c.dx, c.dy, c.dw, c.dh, src, c.sx, c.sy, c.sw, c.sh);
        EXPECT_TRUE(SameSurface(dst, want)) << "to " << c.dx << "," << c.dy << " " << c.dw << "x" << c.dh << " from "
                                            << c.sx << "," << c.sy << " " << c.sw << "x" << c.sh;
    }
}

TEST(StretchBltTest, HugeExtentsStayInsideBothSurfaces) {
    // Extents too large for the model: only the visible corner is checked.
    const Surface src = Pattern(6, 5, 11);
    Surface dst = Pattern(12, 10, 2);
    plat::StretchBlt(dst, 0, 0, INT_MAX, INT_MAX, src, 0, 0, 6, 5);
    EXPECT_EQ(src.Get(0, 0), dst.Get(0, 0));
    EXPECT_EQ(src.Get(0, 0), dst.Get(11, 9));
    Surface mirrored = Pattern(12, 10, 2);
    plat::StretchBlt(mirrored, 11, 9, -INT_MAX, -INT_MAX, src, 0, 0, 6, 5);
    EXPECT_EQ(src.Get(0, 0), mirrored.Get(11, 9));
    // A mirrored span from INT_MAX back over the whole surface ends with the source's far corner.
    Surface reversed = Pattern(12, 10, 2);
    plat::StretchBlt(reversed, INT_MAX, INT_MAX, INT_MIN, INT_MIN, src, 0, 0, 6, 5);
    EXPECT_EQ(src.Get(5, 4), reversed.Get(11, 9));
    Surface away = Pattern(12, 10, 2);
    const Surface before = away;
    plat::StretchBlt(away, INT_MIN, 0, INT_MAX, 10, src, 0, 0, 6, 5);
    EXPECT_TRUE(SameSurface(away, before));
}
