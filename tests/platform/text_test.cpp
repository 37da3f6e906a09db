// The system-font text call: blended glyphs in the text colour, nothing
// outside the rectangle, the background kept, Windows-1252 bytes.
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "platform/surface.h"
#include "platform/text.h"

using plat::Color;
using plat::Surface;
using plat::TextRect;

namespace {

// Draws short strings onto small in-memory surfaces and judges the result by reading pixels back.
// Each fixture case starts with the face loaded from the test font file and ends by releasing it;
// that face is shared state behind DrawText and TextWidth, so no case passes it along. Canvas
// gives a 400 by 120 surface of one colour, and Ink turns what was drawn into a bounding box to
// compare with the rectangle. The final case runs outside the fixture, so it loads and releases
// faces itself.
class TextTest : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so no case runs without its face;
    // TearDown still runs.
    void SetUp() override { ASSERT_TRUE(plat::TextInitFromFile(ZEPHRANE_TEST_FONT)); }
    void TearDown() override { plat::TextQuit(); }

    static Surface Canvas(Color fill = 0) {
        Surface s;
        s.Resize(400, 120);
        s.Clear(fill);
        return s;
    }
    // The box around every changed pixel: left, top, right, bottom (inclusive); -1 when none.
    static std::array<int, 4> Ink(const Surface& s, Color background = 0) {
        // Rows are scanned from the top, so the first hit fixes the top edge and the latest one
        // sets the bottom, while left and right must be compared on every hit. Changed pixels at
        // (5,2) and (3,4) give {3, 2, 5, 4}.
        std::array<int, 4> box = {-1, -1, -1, -1};
        for (int y = 0; y < s.height; y++)
            for (int x = 0; x < s.width; x++)
                if (s.Get(x, y) != background) {
                    if (box[0] < 0 || x < box[0]) box[0] = x;
                    if (box[1] < 0) box[1] = y;
                    box[2] = std::max(box[2], x);
                    box[3] = y;
                }
        return box;
    }
};

}  // namespace

TEST_F(TextTest, GlyphsBlendInTheTextColourInsideTheRectangle) {
    Surface s = Canvas();
    // The rectangle's right and bottom edges, 220 and 60, are exclusive while Ink's box is
    // inclusive, hence the strict comparisons below.
    plat::DrawText(s, "HEXAVOND", TextRect{20, 10, 20 + 25 * 8, 10 + 50}, 0x00FF00);
    const auto ink = Ink(s);
    // This also stops the test when nothing was drawn, since Ink then reports -1.
    ASSERT_GE(ink[0], 20);
    EXPECT_GE(ink[1], 10);
    EXPECT_LT(ink[2], 220);
    EXPECT_LT(ink[3], 60);
    int full = 0;
    for (Color p : s.pixels) {
        EXPECT_EQ(0u, p & 0xFF00FF) << "only the text colour's channel";
        full += p == 0x00FF00;
    }
    EXPECT_GT(full, 100) << "fully covered pixels take exactly the text colour";
}

TEST_F(TextTest, ThirtyOnePointsAtNinetySixDpi) {
    // A capital's height is about 0.73 em, and 31 points at 96 dpi is a 41.3-pixel em.
    Surface s = Canvas();
    plat::DrawText(s, "H", TextRect{0, 0, 100, 100}, 0xFFFFFF);
    const auto ink = Ink(s);
    // Both edges are inclusive, hence the + 1. 0.73 of 41.3 is about 30.2, so 29 to 33 leaves room
    // for rounding and soft edge rows.
    const int height = ink[3] - ink[1] + 1;
    EXPECT_GE(height, 29);
    EXPECT_LE(height, 33);
    EXPECT_GT(plat::TextWidth("W"), plat::TextWidth("i"));
    EXPECT_EQ(0, plat::TextWidth(""));
}

TEST_F(TextTest, TheBackgroundShowsThroughAndNothingOutsideChanges) {
    Surface plain = Canvas();
    Surface busy = Canvas(0x806040);
    const TextRect r{5, 5, 300, 55};
    plat::DrawText(plain, "MUSIC INITIALING...", r, 0x00FFFF);
    plat::DrawText(busy, "MUSIC INITIALING...", r, 0x00FFFF);
    int untouched = 0;
    for (size_t i = 0; i < plain.pixels.size(); i++) {
        // The drawing on black serves as a coverage map for the other one: 0 means no glyph here,
        // the full text colour means full cover. Partly covered pixels fall between the two and
        // are not compared.
        if (plain.pixels[i] == 0) {
            EXPECT_EQ(0x806040u, busy.pixels[i]) << "pixel " << i;
            untouched++;
        } else if (plain.pixels[i] == 0x00FFFF) {
            EXPECT_EQ(0x00FFFFu, busy.pixels[i]);
        }
    }
    // Without this, text that filled the whole surface would pass with the background never
    // checked.
    EXPECT_GT(untouched, 0);
}

TEST_F(TextTest, ClippedToTheRectangleAndTheSurface) {
    const struct {
        TextRect r;
    } cases[] = {
        {{10, 10, 40, 30}},       // narrower and shorter than the text
        {{-15, -12, 60, 40}},     // off the surface's top left
        {{380, 100, 500, 200}},   // off its bottom right
        {{50, 50, 50, 90}},       // empty
        {{60, 60, 20, 20}},       // reversed
        {{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}},
    };
    // Only ink outside the rectangle fails, so a case that draws nothing passes. For the empty and
    // reversed rectangles no pixel counts as inside, so any ink at all fails. In the last case
    // right minus left is 4294967295, too large for a 32-bit int.
    for (const auto& c : cases) {
        Surface s = Canvas();
        plat::DrawText(s, "WWWWWWWW", c.r, 0xFFFFFF);
        for (int y = 0; y < s.height; y++)
            for (int x = 0; x < s.width; x++)
                if (s.Get(x, y) && !(x >= c.r.left && x < c.r.right && y >= c.r.top && y < c.r.bottom))
                    ADD_FAILURE() << "ink at " << x << "," << y << " outside " << c.r.left << "," << c.r.top << " - "
                                  << c.r.right << "," << c.r.bottom;
    }
}

TEST_F(TextTest, BytesAreWindows1252) {
    // The euro sign is byte 0x80; as Latin-1 it would be a control character and draw nothing.
    Surface euro = Canvas(), e = Canvas(), eAcute = Canvas();
    plat::DrawText(euro, "\x80", TextRect{0, 0, 100, 60}, 0xFFFFFF);
    plat::DrawText(e, "e", TextRect{0, 0, 100, 60}, 0xFFFFFF);
    plat::DrawText(eAcute, "\xE9", TextRect{0, 0, 100, 60}, 0xFFFFFF);
    EXPECT_NE(-1, Ink(euro)[0]);
    // Equal pixels would mean the accented byte was drawn as a plain e.
    EXPECT_NE(e.pixels, eAcute.pixels);
    EXPECT_LT(Ink(eAcute)[1], Ink(e)[1]) << "the accent stands above the letter";
    EXPECT_GT(plat::TextWidth("\x80"), 0);
    EXPECT_EQ(0, plat::TextWidth("\x81")) << "a byte the code page leaves unassigned";
    Surface control = Canvas();
    // The explicit length of 4 keeps the trailing NUL in the text; a plain literal would end
    // before it.
    plat::DrawText(control, std::string_view("\t\r\n\0", 4), TextRect{0, 0, 100, 60}, 0xFFFFFF);
    EXPECT_EQ(-1, Ink(control)[0]);
}

TEST_F(TextTest, WithoutAFaceNothingIsDrawn) {
    // TearDown calls TextQuit again after this, so a second call with no face loaded has to be
    // harmless.
    plat::TextQuit();
    Surface s = Canvas();
    plat::DrawText(s, "ZEPHRANE", TextRect{0, 0, 400, 100}, 0xFFFFFF);
    EXPECT_EQ(-1, Ink(s)[0]);
    EXPECT_EQ(0, plat::TextWidth("ZEPHRANE"));
}

TEST(EmbeddedFontTest, TheProgramsFaceLoadsFromItsResource) {
    ASSERT_TRUE(plat::TextInit());
    const int fromResource = plat::TextWidth("ZEPHRANE");
    // This load comes while the embedded face is still in place, with no TextQuit between. Equal
    // widths tie the resource to the test font file.
    ASSERT_TRUE(plat::TextInitFromFile(ZEPHRANE_TEST_FONT));
    EXPECT_EQ(plat::TextWidth("ZEPHRANE"), fromResource);
    EXPECT_GT(fromResource, 100);
    plat::TextQuit();
}
