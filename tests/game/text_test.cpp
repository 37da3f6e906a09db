// Text output: placement by byte count, the system font's shadow, the
// bitmap font's cells, advance and sheet choice.
#include <string>
#include <vector>

#include "glyph_sheets.h"
#include "harness.h"
#include "platform/text.h"
#include "core/sprites.h"
#include "core/text.h"

namespace {

// Red sits in the lowest byte and blue in the third, which fixes the shifts passed to Where: 0 for
// red, 8 for green, 16 for blue.
constexpr int32_t kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kYellow = 0x00FFFF, kWhite = 0xFFFFFF,
                  kMagenta = 0xFF00FF, kCyan = 0xFFFF00;

class TextTest : public GameHarness {
protected:
    // The synthetic sheets must go in after the harness has started the game, because the harness
    // alone leaves the real font sheets in place, as BitmapSheetKeptTest uses them. The black back
    // buffer lets a test take every lit pixel for its own output.
    void SetUp() override {
        GameHarness::SetUp();
        glyphs::InstallSheets();
        plat::BackBuffer().Clear(0);
    }
    // Looked up on each call, since Form1_Resize can point drawTarget at another picture.
    plat::Surface& Target() { return *g.drawTarget; }
};

struct Box {
    // Both corners are inclusive. The start values are inside out, so the first Add sets all four,
    // and a maxX still at -1 means that no pixel was found.
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    void Add(int x, int y) {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
};

// Pixels where a channel of the colour shows.
Box Where(const plat::Surface& s, int shift) {
    // White lights all three channels and a pure colour only its own. Tests pick text and shadow
    // colours so that one shift isolates one of them, or catches both.
    Box b;
    for (int y = 0; y < s.height; y++)
        for (int x = 0; x < s.width; x++)
            if ((s.Get(x, y) >> shift) & 0xFF) b.Add(x, y);
    return b;
}

TEST_F(TextTest, WindowTextIsTheBackBufferInTheNormalWindow) {
    EXPECT_EQ(g.drawTarget, &plat::BackBuffer());
    // Uncentred text is moved right by this offset, which is why x 0 appears as 17 in the cases
    // below.
    EXPECT_NEAR(g.viewOffsetPx, 17.3333f, 1e-3);
}

struct PlaceCase {
    const char* name;
    const char* text;
    float x;
    Flag centre;
    int left;  // rounded left edge of the text in screen pixels
};

class SystemFontPlaceTest : public TextTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(SystemFontPlaceTest, RectangleFromByteCount) {
    const PlaceCase& c = GetParam();
    g.fontPictureOn = kFalse;
    DrawHudText(c.text, kGreen, kRed, c.x, 100, c.centre);
    const int n = static_cast<int>(std::string(c.text).size());
    EXPECT_EQ(g.textByteLength, n);
    EXPECT_EQ(g.textRect[0], c.left);
    EXPECT_EQ(g.textRect[1], 100);
    EXPECT_EQ(g.textRect[2], c.left + 25 * n);
    EXPECT_EQ(g.textRect[3], 150);
    // The shadow is drawn in red before the text, so green here also shows which of the two passes
    // came last.
    EXPECT_EQ(g.foreColor, kGreen);  // the target keeps the text colour
}

// Uncentred, the left edge is x plus the view offset, rounded: 100 + 17.3333 gives 117. Centred,
// it is 400 less half of 25 pixels a byte, and a half rounds to the even neighbour: 337.5 becomes
// 338. An empty text has no width and stays at 400.
INSTANTIATE_TEST_SUITE_P(
    Texts, SystemFontPlaceTest,
    ::testing::Values(PlaceCase{"UncentredAtViewOffset", "LEFT:30", 0, kFalse, 17},
                      PlaceCase{"UncentredPlusX", "AB", 100, kFalse, 117},
                      // 400 - 20 / 2 x 25, whatever x says
                      PlaceCase{"CentredByBytes", "PRESS SPACE TO START", 999, kTrue, 150},
                      PlaceCase{"CentredOddLength", "START", 0, kTrue, 338},  // 400 - 62.5, to even
                      PlaceCase{"Empty", "", 0, kTrue, 400}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextTest, SystemFontShadowThreePixelsRightAndDownUnderTheText) {
    g.fontPictureOn = kFalse;
    DrawHudText("HIH", kGreen, kRed, 100, 100, kFalse);
    // Green occurs only in the text and red only in the shadow, so each box measures one pass even
    // where the two overlap.
    const Box text = Where(Target(), 8), shadow = Where(Target(), 0);
    ASSERT_GE(text.maxX, 0) << "no text drawn: is the system font embedded?";
    // Only the right and bottom edges are compared. The text lies over the shadow and can hide its
    // left and top edges where a stroke is more than 3 pixels thick.
    EXPECT_EQ(shadow.maxX, text.maxX + 3);
    EXPECT_EQ(shadow.maxY, text.maxY + 3);
    EXPECT_GE(text.minX, 117);
    EXPECT_GE(text.minY, 100);
    // The text is drawn last: where it is fully opaque no shadow shows.
    bool pureText = false;
    // Glyph edges may be blended with what lies beneath, so a single pixel of exact green, with no
    // red in it, is enough.
    for (int y = text.minY; y <= text.maxY; y++)
        for (int x = text.minX; x <= text.maxX; x++)
            if (Target().Get(x, y) == static_cast<plat::Color>(kGreen)) pureText = true;
    EXPECT_TRUE(pureText);
}

TEST_F(TextTest, SystemFontClippedTo25PixelsPerByteAnd50Down) {
    g.fontPictureOn = kFalse;
    // Four of the widest letters press against the rectangle of 4 x 25 = 100 pixels, and white
    // over blue makes one channel cover text and shadow together.
    DrawHudText("WWWW", kWhite, kBlue, 0, 200, kFalse);
    const Box all = Where(Target(), 16);  // blue shows in both passes
    ASSERT_GE(all.maxX, 0);
    EXPECT_LT(all.maxX, 17 + 3 + 100);  // the shadow's rectangle ends at 17 + 3 + 4 x 25
    EXPECT_LT(all.maxY, 203 + 50);
    EXPECT_GE(all.minX, 17);
}

// Every text the title and the HUD write, as they compose them, with the
// widest numbers they show.
std::vector<std::string> EveryGameText() {
    // Trailing blanks are kept as the game writes them, because each byte, blank or not, adds 25
    // pixels to the rectangle. Dropping them would make the fit test below stricter than the game.
    std::vector<std::string> texts = {
        "LEFT:30 TIMER:4000 FASTEST:14000", "FASTEST:14000", "PRESS SPACE TO START", "START ", "W1:ON ", "W1:OFF",
        "W2:ON ", "W2:OFF", "FPS:100 Slow", "FPS:100     ", "MUSIC INITIALING...", "MUSIC 16/16 LOADING...",
        "MUSIC 15/15 LOADING...",
        // the result screen
        "GAME OVER ", "NO MISS CLEAR! ", "NO MISS CLEAR! BONUS +10000 ", "3 MISSED CLEAR ", "NO MISS TIME OVER! ",
        "TIME OVER ", "THANKS FOR PLAYING ", "THE END ", "IUKOTONAINE! ", "MIAGETA MONDA! ", "ANTAWA SUGOI! ",
        "NIKUI NIKUI! ", "OMIGOTO! ", "KANGEKI! ", "TRY BOSS RUSH! <PUSH B> ", "UNLOCK ALL MODE! ",
        "ADDED NEW PLAYER! ", "UNLOCK EXTRA OPTION! ", "UNLOCK APPEND MODE! ", "UNLOCK ALL BG! ",
        "ADDED NEW CHARACTER! ", "TRY CRAB RUSH! <PUSH K> ", "TRY VANTROXS! <PUSH Shift+B> ",
        // the message line
        " ", "ARROW KEY MODE:OFF ", "ARROW KEY MODE:ON  ", "WAIT:120 ", "FIRE SEA:ON  ", "FIRE SEA:OFF ",
        "INITIAL SETTING ", "ONE MISS MODE:ON  ", "ONE MISS MODE:OFF ", "BG HIT MODE:ON  ", "BG HIT MODE:OFF ",
        "WEAPON LEVEL UP ", "WEAPON LEVEL DOWN ", "DRAGONS:100 ", "HIT RANGE:ON  ", "HIT RANGE:OFF ",
        "FONT PICTURE:ON(SLOW) ", "FONT PICTURE:OFF ", "EXTRA OPTION:ON  ", "EXTRA OPTION:OFF ", "SOUND:ON  ",
        "SOUND:OFF ", "TITLE DISP:ON  ", "TITLE DISP:OFF "};
    for (int k = 0; k < 3; k++) texts.push_back("W1:" + g.weapon1Name(k) + " ");
    // the title's rows in the system font
    std::vector<std::string> players = {"ARVELIN(3)", "ARVELIN(4)", "ARVELIN(0)"};
    for (int k = 0; k < 10; k++) players.push_back(g.characterName(k));
    for (const std::string& p : players) {
        texts.push_back("PLAYER:" + p + " ");
        texts.push_back("PLAYER:" + p + " EX ");
    }
    // The bounds here and below repeat the sizes of the name tables. A new entry is checked for
    // fit only when its bound grows too.
    for (int m = 0; m < 8; m++) texts.push_back("MODE   :" + g.playModeName(m));
    for (int m = 0; m < 3; m++) {
        texts.push_back("SCREEN:" + g.screenModeName(m) + " ");
        texts.push_back("SCREEN:" + g.screenModeName(m) + "(FULL) ");
    }
    for (int m = 0; m < 5; m++) texts.push_back("BG        :" + g.backgroundName(m));
    for (int m = 0; m < 17; m++) texts.push_back("MISC    :" + g.miscItemLabel(m));
    return texts;
}

// The system font's face and size keep every text inside the 25 pixels a
// byte and the 50 pixels down that its rectangle gives, so no glyph is cut.
TEST_F(TextTest, EveryTextFitsItsRectangleInTheSystemFont) {
    ASSERT_GT(plat::TextWidth("W"), 0) << "is the system font embedded?";
    plat::Surface s;
    for (const std::string& text : EveryGameText()) {
        const int n = static_cast<int>(text.size());
        // Leaves 50 pixels free to the left and above, 150 to the right and 50 below the expected
        // rectangle, so ink that strays outside it still lands on the picture and is measured.
        s.Resize(25 * n + 200, 150);
        s.Clear(0);
        // The rectangle reaches to the picture's far edges instead of 25 pixels a byte. With the
        // game's own rectangle an overlong text would be clipped and would seem to fit.
        plat::DrawText(s, text, plat::TextRect{50, 50, s.width, s.height}, 0xFFFFFF);
        const Box ink = Where(s, 0);
        // A text of blanks leaves no ink, and its maxX of -1 would fail the assertion below.
        if (text.find_first_not_of(' ') == std::string::npos) continue;
        ASSERT_GE(ink.maxX, 0) << text;
        EXPECT_GE(ink.minX, 50) << text;
        // The right edge is inclusive, so the width in the message is maxX - 50 + 1.
        EXPECT_LT(ink.maxX, 50 + 25 * n) << '"' << text << "\" is " << ink.maxX - 49 << " pixels wide";
        EXPECT_GE(ink.minY, 50) << text;
        EXPECT_LT(ink.maxY, 50 + 50) << text;
    }
}

TEST_F(TextTest, EmptyTextDrawsNothingInEitherFont) {
    for (Flag font : {kFalse, kTrue}) {
        g.fontPictureOn = font;
        DrawHudText("", kWhite, kBlue, 0, 0, kTrue);
        DrawHudText("", kWhite, kBlue, 50, 50, kFalse);
    }
    // Red would show the white text, and blue would show the text or its shadow, so the two checks
    // cover both passes.
    EXPECT_EQ(Where(Target(), 0).maxX, -1);
    EXPECT_EQ(Where(Target(), 16).maxX, -1);
}

struct BitmapCase {
    const char* name;
    const char* text;
    float x;
    Flag centre;
    int firstGlyph;  // screen x of the first cell
};

class BitmapPlaceTest : public TextTest, public ::testing::WithParamInterface<BitmapCase> {};

TEST_P(BitmapPlaceTest, FirstGlyphOneCellRightThen24PerCharacter) {
    const BitmapCase& c = GetParam();
    g.fontPictureOn = kTrue;
    DrawHudText(c.text, kWhite, kBlue, c.x, 40, c.centre);
    // Reads the characters and the sheet back from the colours of the cells in the row that starts
    // at y 40. A left of -1 means that no glyph was found.
    const glyphs::Line line = glyphs::ReadLine(Target(), 40);
    EXPECT_EQ(line.left, c.firstGlyph);
    EXPECT_EQ(line.text, c.text);
    EXPECT_EQ(line.sheet, 1);
    // Nothing left of the first cell, nothing above the line.
    EXPECT_FALSE(glyphs::IsGlyph(Target().Get(c.firstGlyph - 1, 52)));
    EXPECT_FALSE(glyphs::IsGlyph(Target().Get(c.firstGlyph + 5, 39)));
    EXPECT_TRUE(glyphs::IsGlyph(Target().Get(c.firstGlyph + 5, 63)));
    EXPECT_FALSE(glyphs::IsGlyph(Target().Get(c.firstGlyph + 5, 64)));
}

// A text starts one 24 pixel cell right of its computed left edge: 33.3333 + 17.3333 rounds to 51,
// and the first glyph is at 75. Centring still reckons 25 pixels a character, so twenty characters
// start at 400 - 250 = 150 and show from 174. The character 0x83 is 131, and 131 - 32 = 99 is the
// sheet's last cell.
INSTANTIATE_TEST_SUITE_P(
    Texts, BitmapPlaceTest,
    ::testing::Values(BitmapCase{"Uncentred", "W1:ON ", 0, kFalse, 17 + 24},
                      BitmapCase{"UncentredPlusX", "MENU", 33.3333f, kFalse, 51 + 24},
                      // left 400 - 25 = 375, first cell at 399: the middle is 24 - n / 2 px right of 400
                      BitmapCase{"CentredTwo", "OK", 0, kTrue, 399},
                      BitmapCase{"CentredTwenty", "PRESS SPACE TO START", 0, kTrue, 174},
                      BitmapCase{"LastCellOfTheSheet", "\x83", 0, kFalse, 41}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextTest, ControlCharacterAndCodesPastTheSheetKeepTheirPlaceEmpty) {
    g.fontPictureOn = kTrue;
    // The literal is split because a hex escape takes in every hex digit that follows: B, C and D
    // right after an escape would be read as part of its number.
    const std::string text = std::string("A\x01") + "B\xE9" + "C\xFF" + "D";
    DrawHudText(text, kWhite, kBlue, 0, 40, kFalse);
    const int first = 17 + 24;
    const int y = 52;
    // A 0 marks a place that must stay empty. Code 1 lies below the first cell at 32, while 0xE9
    // and 0xFF give cells 201 and 223, beyond the last one, 99. The letters after them still
    // advance by 24 pixels each.
    const char expected[] = {'A', 0, 'B', 0, 'C', 0, 'D'};
    for (int i = 0; i < 7; i++) {
        // Samples the middle of each cell, 12 pixels in from its left edge and 12 down from y 40.
        const plat::Color p = Target().Get(first + 24 * i + 12, y);
        if (expected[i] == 0) {
            EXPECT_EQ(p, 0u) << "cell " << i;
        } else {
            EXPECT_EQ(p, glyphs::CellColour(1, expected[i] - 32)) << "cell " << i;
        }
    }
}

TEST_F(TextTest, BitmapTextDrawsOnlyItsCellsWithoutAShadow) {
    g.fontPictureOn = kTrue;
    plat::Surface& t = Target();
    // A grey ground makes black pixels count as drawn too, which a black one would hide.
    t.Clear(0x101010);
    DrawHudText("X", kYellow, kRed, 0, 40, kFalse);
    int drawn = 0;
    for (int y = 0; y < t.height; y++)
        for (int x = 0; x < t.width; x++)
            if (t.Get(x, y) != 0x101010u) {
                drawn++;
                EXPECT_TRUE(x >= 41 && x < 65 && y >= 40 && y < 64) << x << "," << y;
            }
    // The whole cell of 576 pixels is painted. A shadow pass 3 pixels off would also have left
    // pixels outside the box tested above.
    EXPECT_EQ(drawn, 24 * 24);
}

struct SheetCase {
    int32_t color, shadow;
    int sheet;
};

class SheetChoiceTest : public TextTest, public ::testing::WithParamInterface<SheetCase> {};

TEST_P(SheetChoiceTest, ColourPairChoosesTheSheet) {
    const SheetCase& c = GetParam();
    // The choice is checked twice, as the function returns it and as the drawn glyph shows it, so
    // DrawHudText cannot drift from BitmapSheetFor unnoticed.
    EXPECT_EQ(BitmapSheetFor(c.color, c.shadow), c.sheet);
    g.fontPictureOn = kTrue;
    DrawHudText("Z", c.color, c.shadow, 0, 200, kFalse);
    const glyphs::Line line = glyphs::ReadLine(Target(), 200);
    EXPECT_EQ(line.sheet, c.sheet);
    EXPECT_EQ(line.text, "Z");
}

// The shadow matters for yellow, where red gives sheet 6 and blue or black gives 5; green takes
// sheet 2 with either shadow. Colours must match exactly: 0x00FE00 is not green and falls back to
// sheet 1, as white and red do.
INSTANTIATE_TEST_SUITE_P(Pairs, SheetChoiceTest,
                         ::testing::Values(SheetCase{kGreen, kBlue, 2}, SheetCase{kGreen, kRed, 2},
                                           SheetCase{kMagenta, kBlue, 3}, SheetCase{kCyan, kRed, 4},
                                           SheetCase{kYellow, kRed, 6}, SheetCase{kYellow, kBlue, 5},
                                           SheetCase{kYellow, 0x000000, 5}, SheetCase{kWhite, kBlue, 1},
                                           SheetCase{kWhite, kRed, 1}, SheetCase{kRed, kRed, 1},
                                           SheetCase{0x00FE00, kBlue, 1}));

TEST_F(TextTest, CentredTextFollowsTheWindowNotTheViewOffset) {
    g.fontPictureOn = kTrue;
    // Far from the usual 17, so a centred text that used the offset would be plainly displaced.
    // The uncentred one moves to 200 + 24 = 224.
    g.viewOffsetPx = 200;
    DrawHudText("OK", kWhite, kBlue, 0, 40, kTrue);
    EXPECT_EQ(glyphs::ReadLine(Target(), 40).left, 399);
    DrawHudText("OK", kWhite, kBlue, 0, 100, kFalse);
    EXPECT_EQ(glyphs::ReadLine(Target(), 100).left, 224);
}

TEST_F(TextTest, TextsGoToTheZoomPictureWhenItIsTheTarget) {
    g.screenMode = 2;
    // Setting the mode is not enough: the resize handler is what moves drawTarget to the zoom
    // picture.
    Form1_Resize();
    ASSERT_EQ(g.drawTarget, &zoompic);
    g.fontPictureOn = kTrue;
    DrawHudText("Q", kWhite, kBlue, 0, 40, kFalse);
    EXPECT_EQ(glyphs::ReadLine(zoompic, 40).text, "Q");
    EXPECT_EQ(glyphs::ReadLine(plat::BackBuffer(), 40).left, -1);
}

// The real font sheets. A sheet stays in the big pair from one text to the
// next of the same colours; the screen must be the same as when every text
// loads its sheet, whatever else loads the pair in between.
class BitmapSheetKeptTest : public GameHarness {
protected:
    struct Step {
        const char* text;  // nullptr: an explosion loads the big pair instead
        int32_t color, shadow;
    };
    // The order matters. Repeated colours let a sheet be kept, the explosion between two green
    // texts forces a reload, and the READY pair differs only in its shadow, which changes sheet 6
    // to 5. The last text returns to sheet 1 after others have been loaded.
    static constexpr Step kSteps[] = {
        {"SCORE 0012", kWhite, kBlue}, {"HI 99", kWhite, kBlue},  {"ZONE", kGreen, kBlue},
        {"ZONE", kGreen, kBlue},       {nullptr, 0, 0},           {"LIVES", kGreen, kBlue},
        {"READY", kYellow, kRed},      {"READY", kYellow, kBlue}, {"END", kWhite, kBlue},
    };
    plat::Surface Draw(bool loadEveryText) {
        g.fontPictureOn = kTrue;
        plat::BackBuffer().Clear(0);
        float y = 0;
        for (const Step& s : kSteps) {
            // The reference loads the text's sheet itself, as every text once did.
            if (loadEveryText && s.text)
                LoadSpriteBuffers(120, 120, Pic(kImggrfont, BitmapSheetFor(s.color, s.shadow)), Pic(kImggrfont, 0),
                                  kFalse, kFalse, kFalse);
            // Each text goes 30 pixels below the one before, more than a cell's height of 24, so
            // no line covers another and a wrong sheet stays visible.
            if (s.text)
                DrawHudText(s.text, s.color, s.shadow, 10, y += 30, kFalse);
            else
                DrawExplosion(0, 6000, 4000, kFalse, 130, 130);
        }
        // Returned by value, so the next Draw can clear and reuse the back buffer without touching
        // this result.
        return plat::BackBuffer();
    }
};

TEST_F(BitmapSheetKeptTest, ScreenAsWhenEveryTextLoadsItsSheet) {
    // The kept version is drawn first, as declarators are evaluated in order, so the explicit
    // loads of the reference cannot prepare the sheets for it.
    const plat::Surface kept = Draw(false), loaded = Draw(true);
    ASSERT_EQ(kept.pixels.size(), loaded.pixels.size());
    size_t lit = 0, differ = 0;
    for (size_t i = 0; i < kept.pixels.size(); i++) {
        lit += kept.pixels[i] != 0;
        differ += kept.pixels[i] != loaded.pixels[i];
    }
    EXPECT_GT(lit, 2000u);  // the texts and the explosion were drawn
    EXPECT_EQ(differ, 0u);
}

TEST_F(BitmapSheetKeptTest, SameColoursLoadTheSheetOnce) {
    g.fontPictureOn = kTrue;
    DrawHudText("ONE", kWhite, kBlue, 0, 40, kFalse);
    // Read after the first text, since that one may have to load the sheet itself. Only what the
    // later texts change is compared.
    const uint32_t after = pictureChanges;
    DrawHudText("TWO", kWhite, kRed, 0, 80, kFalse);  // sheet 1 again
    EXPECT_EQ(pictureChanges, after);
    DrawHudText("TWO", kYellow, kRed, 0, 80, kFalse);
    EXPECT_NE(pictureChanges, after);
}

}  // namespace
