// Lines, boxes, circles and points: pen widths, round ends, reversed box
// corners, the two pen modes and clipping.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "platform/surface.h"

using plat::Color;
using plat::PenMode;
using plat::Surface;

namespace {

constexpr Color kPen = 0x3366CC;

Surface Black(int w = 32, int h = 32) {
    Surface s;
    s.Resize(w, h);
    return s;
}

int Painted(const Surface& s, Color c = kPen) {
    int n = 0;
    for (Color p : s.pixels) n += p == c;
    return n;
}

bool Any(const Surface& s) {
    for (Color p : s.pixels)
        if (p) return true;
    return false;
}

}  // namespace

TEST(DrawLineTest, ThinLinesIncludeBothEndsAndPaintEachPixelOnce) {
    const struct {
        float x1, y1, x2, y2;
        int pixels;
    } cases[] = {
        {2, 3, 12, 3, 11},   // horizontal
        {12, 3, 2, 3, 11},   // drawn backwards
        {4, 1, 4, 20, 20},   // vertical
        {1, 1, 10, 10, 10},  // diagonal
        {3, 5, 15, 9, 13},   // shallow
        {3.4f, 5.4f, 14.6f, 8.6f, 13},  // fractions round to pixel centres
    };
    for (const auto& c : cases) {
        // Pen AND NOT destination on black: a pixel painted twice would turn black again.
        Surface s = Black();
        plat::DrawLine(s, c.x1, c.y1, c.x2, c.y2, 1, kPen, PenMode::MaskPenNotDst);
        EXPECT_EQ(c.pixels, Painted(s)) << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
        EXPECT_EQ(kPen, s.Get(static_cast<int>(std::nearbyint(c.x1)), static_cast<int>(std::nearbyint(c.y1))));
        EXPECT_EQ(kPen, s.Get(static_cast<int>(std::nearbyint(c.x2)), static_cast<int>(std::nearbyint(c.y2))));
    }
}

TEST(DrawLineTest, ZeroLengthLinesShowADotOfThePenWidth) {
    const struct {
        int width, pixels;
    } cases[] = {{0, 1}, {1, 1}, {2, 4}, {3, 9}, {4, 12}, {5, 21}, {8, 52}};
    for (const auto& c : cases) {
        Surface s = Black();
        plat::DrawLine(s, 10, 10, 10, 10, c.width, kPen, PenMode::MaskPenNotDst);
        EXPECT_EQ(c.pixels, Painted(s)) << "width " << c.width;
        EXPECT_EQ(kPen, s.Get(10, 10)) << "width " << c.width;
    }
}

TEST(DrawLineTest, WideLinesHaveRoundEnds) {
    Surface s = Black();
    plat::DrawLine(s, 8, 10, 20, 10, 5, kPen);
    const struct {
        int x, y;
        bool painted;
    } probes[] = {
        {6, 10, true},  {22, 10, true},   // the ends reach out by half the width
        {5, 10, false}, {23, 10, false},
        {8, 8, true},   {20, 12, true},   // full width along the line
        {14, 7, false}, {14, 13, false},
        {6, 8, false},  {22, 12, false},  // corners beyond the ends are rounded off
        {7, 8, true},   {21, 12, true},
    };
    for (const auto& p : probes) EXPECT_EQ(p.painted, s.Get(p.x, p.y) == kPen) << p.x << "," << p.y;
    // Each pixel once, also where the end discs overlap the band.
    Surface m = Black();
    plat::DrawLine(m, 8, 10, 20, 17, 6, kPen, PenMode::MaskPenNotDst);
    Surface c = Black();
    plat::DrawLine(c, 8, 10, 20, 17, 6, kPen, PenMode::Copy);
    EXPECT_EQ(Painted(c), Painted(m));
}

TEST(FillBoxTest, CornersInEitherOrderAndWidenedByThePen) {
    const struct {
        float x1, y1, x2, y2;
        int width;
        int left, top, right, bottom;  // the painted pixels, inclusive
    } cases[] = {
        {3, 4, 10, 8, 1, 3, 4, 10, 8},
        {10, 8, 3, 4, 1, 3, 4, 10, 8},   // reversed corners
        {10, 4, 3, 8, 1, 3, 4, 10, 8},   // reversed in x only
        {3, 4, 10, 8, 3, 2, 3, 11, 9},   // odd pen: one pixel all round
        {3, 4, 10, 8, 2, 3, 4, 11, 9},   // even pen: the extra pixel right and below
        {5, 5, 5, 12, 3, 4, 4, 6, 13},   // zero width: a thick stroke
        {5, 5, 5, 5, 1, 5, 5, 5, 5},     // one pixel
        {-4, -4, 2, 3, 1, 0, 0, 2, 3},   // clipped at the top left
        {29, 30, 40, 45, 1, 29, 30, 31, 31},
    };
    for (const auto& c : cases) {
        Surface s = Black();
        plat::FillBox(s, c.x1, c.y1, c.x2, c.y2, c.width, kPen, PenMode::MaskPenNotDst);
        for (int y = 0; y < s.height; y++)
            for (int x = 0; x < s.width; x++) {
                const bool in = x >= c.left && x <= c.right && y >= c.top && y <= c.bottom;
                ASSERT_EQ(in ? kPen : 0u, s.Get(x, y)) << "box " << c.x1 << "," << c.y1 << " - " << c.x2 << ","
                                                       << c.y2 << " pen " << c.width << " at " << x << "," << y;
            }
    }
}

TEST(PenModeTest, CopyReplacesAndMaskPenNotDestinationInverts) {
    const struct {
        PenMode mode;
        Color before, after;
    } cases[] = {
        {PenMode::Copy, 0x000000, 0xFF0000},
        {PenMode::Copy, 0x123456, 0xFF0000},
        {PenMode::MaskPenNotDst, 0x000000, 0xFF0000},  // black turns the pen colour
        {PenMode::MaskPenNotDst, 0xFFFFFF, 0x000000},  // white turns black
        {PenMode::MaskPenNotDst, 0x0F00F0, 0xF00000},  // pen AND NOT destination
        {PenMode::MaskPenNotDst, 0xFF00FF, 0x000000},
    };
    for (const auto& c : cases) {
        Surface s = Black(4, 4);
        s.Clear(c.before);
        plat::FillBox(s, 1, 1, 2, 2, 1, 0xFF0000, c.mode);
        EXPECT_EQ(c.after, s.Get(1, 1)) << std::hex << c.before;
        EXPECT_EQ(c.before, s.Get(0, 0));
    }
}

TEST(DrawCircleTest, RingsLieAtTheRadiusWithThePenWidth) {
    const struct {
        float r;
        int width;
    } cases[] = {{5, 1}, {9, 1}, {9, 3}, {6, 2}, {12.4f, 4}};
    for (const auto& c : cases) {
        Surface s = Black(40, 40);
        plat::DrawCircle(s, 20, 20, c.r, c.width, kPen, PenMode::MaskPenNotDst);
        const double R = std::nearbyint(c.r);
        int painted = 0;
        for (int y = 0; y < 40; y++)
            for (int x = 0; x < 40; x++) {
                const double d = std::hypot(x - 20, y - 20);
                const bool want = d >= R - c.width / 2.0 && d < R + c.width / 2.0;
                ASSERT_EQ(want, s.Get(x, y) == kPen) << "r " << c.r << " pen " << c.width << " at " << x << "," << y;
                painted += want;
                // Four-fold symmetry.
                ASSERT_EQ(s.Get(x, y), s.Get(40 - x, y));
                ASSERT_EQ(s.Get(x, y), s.Get(x, 40 - y));
            }
        // A closed ring: every row and column it crosses has pixels on both sides.
        EXPECT_GE(painted, 5 * R);
        EXPECT_EQ(kPen, s.Get(20 - static_cast<int>(R), 20)) << "left of ring";
        for (int k = 20 - static_cast<int>(R) + 1; k < 20 + R; k++) {
            bool left = false, right = false;
            for (int x = 0; x < 20; x++) left |= s.Get(x, k) == kPen;
            for (int x = 21; x < 40; x++) right |= s.Get(x, k) == kPen;
            EXPECT_TRUE(left && right) << "row " << k << " r " << c.r;
        }
    }
}

TEST(DrawCircleTest, RadiusZeroIsADot) {
    Surface s = Black();
    plat::DrawCircle(s, 7, 7, 0, 1, kPen);
    EXPECT_EQ(1, Painted(s));
    EXPECT_EQ(kPen, s.Get(7, 7));
}

// Shapes partly or wholly outside the surface, and coordinates nowhere near
// it, draw only what lies inside (the sanitizer build checks every access).
TEST(DrawClipTest, ShapesOutsideTheSurfaceStayOutside) {
    const float far = 3e9f;
    Surface s = Black(16, 12);
    plat::DrawLine(s, -far, -far, -far + 1, -far, 1, kPen);
    plat::DrawLine(s, -100, -50, -20, -30, 7, kPen);
    plat::DrawLine(s, 100, 5, 300, 5, 1, kPen);
    plat::FillBox(s, -far, -far, -1, -1, 9, 0x1, PenMode::Copy);
    plat::FillBox(s, 20, 0, far, far, 1, kPen);
    plat::DrawCircle(s, 200, 200, 30, 5, kPen);
    plat::DrawCircle(s, -far, 0, 10, 3, kPen);
    plat::DrawCircle(s, 8, 6, far, 1, kPen);
    plat::DrawCircle(s, 8, 6, NAN, 1, kPen);
    plat::SetPixel(s, -1, 0, kPen);
    plat::SetPixel(s, 16, 11, kPen);
    plat::SetPixel(s, 0, 12, kPen);
    for (int y = 0; y < 12; y++)
        for (int x = 0; x < 16; x++)
            if (s.Get(x, y) != 0 && !(x < 4 && y < 4)) ADD_FAILURE() << "painted " << x << "," << y;
    // A box reaching in from far away still fills what is inside.
    EXPECT_EQ(0x1u, s.Get(0, 0)) << "the widened far box reaches the corner";
}

TEST(DrawClipTest, LinesCrossingTheSurfaceFromFarAwayStillShowInside) {
    const float far = 2e9f;
    Surface s = Black(16, 12);
    plat::DrawLine(s, -far, 6, far, 6, 1, kPen);
    for (int x = 0; x < 16; x++) EXPECT_EQ(kPen, s.Get(x, 6)) << x;
    Surface w = Black(16, 12);
    plat::DrawLine(w, 8, -far, 8, far, 3, kPen);
    for (int y = 0; y < 12; y++) EXPECT_EQ(kPen, w.Get(7, y)) << y;
    EXPECT_TRUE(Any(w));
}

TEST(SetPixelTest, SetsOnePixelInside) {
    Surface s = Black(4, 4);
    plat::SetPixel(s, 3, 2, kPen);
    EXPECT_EQ(kPen, s.Get(3, 2));
    EXPECT_EQ(1, Painted(s));
}
