// The scrolling backdrops: how each moves and wraps its particles, and what
// it leaves on the back buffer.
#include <vector>

#include "harness.h"
#include "core/pictures.h"
#include "core/vbmath.h"
#include "stages/stages.h"
#include "test_pictures.h"

namespace {

class BackdropTest : public GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        SeedRandom(7);
        ResetRound();
        fw = g.fieldWidth;
        fh = g.fieldHeight;
        plat::BackBuffer().Clear(0);
    }
    void Place(int i, float x, float y) {
        g.starX(i) = x;
        g.starY(i) = y;
    }
    // Lit pixels in a square of screen pixels around a point in twips.
    int LitAround(float x, float y, int radius) const {
        const int cx = RoundI(x / 15), cy = RoundI(y / 15);
        int n = 0;
        for (int j = -radius; j <= radius; j++)
            for (int i = -radius; i <= radius; i++)
                if (plat::BackBuffer().Get(cx + i, cy + j) != 0) n++;
        return n;
    }
    float fw = 0, fh = 0;
};

TEST_F(BackdropTest, ShootingStarsDriftLeftFasterByIndexAndReseedBeyondTheRightEdge) {
    Place(0, 6000, 1000);
    Place(40, 3000, 2000);
    Place(5, -181, 4000);        // just past its margin of 6 x 30 twips on the left
    Place(9, fw + 301, 4000);    // just past its margin of 10 x 30 on the right
    Place(12, -390 + 3 * 13, 4000);  // reaches its margin of 13 x 30 on the third frame
    for (int f = 0; f < 3; f++) DrawShootingStarBackdrop();
    EXPECT_FLOAT_EQ(g.starX(0), 6000 - 3);
    EXPECT_FLOAT_EQ(g.starY(0), 1000);
    EXPECT_FLOAT_EQ(g.starX(40), 3000 - 3 * 41);
    // Re-seeded on the first frame, then two frames of drift.
    EXPECT_FLOAT_EQ(g.starX(5), fw + 180 - 2 * 6);
    EXPECT_FLOAT_EQ(g.starX(9), fw + 300 - 2 * 10);
    for (int i : {5, 9}) {
        EXPECT_GE(g.starY(i), 0);
        EXPECT_LT(g.starY(i), fh);
        EXPECT_EQ(g.starY(i), RoundEven(g.starY(i)));
    }
    EXPECT_FLOAT_EQ(g.starX(12), -390);
    DrawShootingStarBackdrop();  // exactly on the margin is still in range
    EXPECT_FLOAT_EQ(g.starX(12), -390 - 13);
}

TEST_F(BackdropTest, ShootingStarDotsAreAtLeastTwoPixelsWide) {
    for (int i = 0; i <= 64; i++) Place(i, -100000, 0);  // every other star re-seeds off the field
    Place(0, 6000 + 1, 3000);
    DrawShootingStarBackdrop();
    // Star 0, dot 0 at (x + 200, y): width (0 Mod 4) + 1 = 1, raised to 2; white.
    EXPECT_GE(LitAround(6000 + 200, 3000, 2), 4);
    EXPECT_EQ(plat::BackBuffer().Get(RoundI(6200 / 15.0), RoundI(3000 / 15.0)), 0xFFFFFFu);
    // Dot 1 at (x - 400, y): i + j = 1 is odd and 1 Mod 5 = 1: green, width 2.
    EXPECT_EQ(plat::BackBuffer().Get(RoundI(5600 / 15.0), RoundI(3000 / 15.0)), 0x00FF00u);
    // Dot 3 at (x, y + 800): 3 Mod 5 = 3, black; nothing shows.
    EXPECT_EQ(LitAround(6000, 3800, 2), 0);
}

TEST_F(BackdropTest, SpaceWarShipsAndShotsCrossBothWaysWithTheSway) {
    g.backdropSway = 10;
    g.backdropSwayUp = kTrue;
    Place(3, 1000, 4000);    // odd: right by 12 x 3 + 120
    Place(4, 9000, 4000);    // even: left by 8 x 4 + 80
    Place(33, 1000, 2000);   // a laser streak
    Place(34, 9000, 2000);   // a pair of bolts
    for (int f = 0; f < 3; f++) DrawSpaceWarBackdrop();
    EXPECT_FLOAT_EQ(g.backdropSway, 13);
    EXPECT_FLOAT_EQ(g.starX(3), 1000 + 3 * 156);
    EXPECT_FLOAT_EQ(g.starY(3), 4000 - (11 + 12 + 13));
    EXPECT_FLOAT_EQ(g.starX(4), 9000 - 3 * 112);
    EXPECT_FLOAT_EQ(g.starY(4), 4000 + (11 + 12 + 13));
    EXPECT_FLOAT_EQ(g.starX(33), 1000 + 3 * (12 * 33 + 120));
    EXPECT_FLOAT_EQ(g.starX(34), 9000 - 3 * (8 * 34 + 80));
}

TEST_F(BackdropTest, SpaceWarSwayTurnsAtEitherEnd) {
    struct Case { float sway; Flag up; float after; Flag upAfter; };
    for (const Case& c : {Case{99, kTrue, 100, kFalse}, Case{98, kTrue, 99, kTrue},
                          Case{-99, kFalse, -100, kTrue}, Case{0, kFalse, -1, kFalse}}) {
        g.backdropSway = c.sway;
        g.backdropSwayUp = c.up;
        DrawSpaceWarBackdrop();
        EXPECT_FLOAT_EQ(g.backdropSway, c.after) << c.sway;
        EXPECT_EQ(g.backdropSwayUp, c.upAfter) << c.sway;
    }
}

TEST_F(BackdropTest, SpaceWarReseedsShipsAtTheirOwnSideAndTheHeightComesFromTheWidth) {
    Place(7, fw + 8 * 30 + 1, 0);   // odd, gone off the right: comes back in from the left
    Place(8, -9 * 30 - 1, 0);       // even, gone off the left: comes back from the right
    DrawSpaceWarBackdrop();
    EXPECT_FLOAT_EQ(g.starX(7), -8 * 30);
    EXPECT_FLOAT_EQ(g.starX(8), fw + 9 * 30);
    for (int i : {7, 8}) {
        EXPECT_GE(g.starY(i), -fw / 4);
        EXPECT_LT(g.starY(i), 1.5f * fw - fw / 4);
    }
}

TEST_F(BackdropTest, SpaceWarExplosionPlaysFourFramesThenRestartsElsewhere) {
    // A solid explosion picture, so each shown frame leaves a lit square.
    for (int p = 40; p <= 46; p += 2) {
        SetPic(kImage1, p, Solid(8, 8, 0x0080FF));
        SetPic(kImage1, p + 1, Solid(8, 8, 0));
    }
    Place(20, -21 * 30 - 1, 3000);  // off its margin: re-seeds on the next frame
    std::vector<bool> shown;
    for (int f = 0; f < 7; f++) {
        plat::BackBuffer().Clear(0);
        const float before = g.starX(20);
        g.starY(20) = 3000;
        DrawSpaceWarBackdrop();
        const bool reseeded = before < -21 * 30;
        if (reseeded) {
            // A fresh explosion starts on its first frame: a multiple of 10, shown at once.
            const float seeded = g.starX(20) - 1;
            EXPECT_EQ(VbMod(seeded, 10), 0) << f;
            EXPECT_GE(seeded, 0);
            EXPECT_LT(seeded, fw);
            shown.push_back(true);
        } else {
            shown.push_back(g.starX(20) >= 0 && LitAround(g.starX(20), 3000, 3) > 0);
        }
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, true, false, true, true}));
    EXPECT_EQ(VbMod(g.starX(20), 10), 3);  // restarted on frame 5, now past its second picture
}

TEST_F(BackdropTest, SilentSeaWashesWhiteToBlueAndItsBubblesRise) {
    for (int i = 0; i <= 64; i++) Place(i, 100, fh - 50);  // out of the way at the bottom left
    Place(10, 6000, 4000);
    Place(11, 6000, -1);        // above the top: back to the bottom
    DrawSilentSeaBackdrop();
    EXPECT_FLOAT_EQ(g.starX(10), 6000 - 11);
    EXPECT_FLOAT_EQ(g.starY(10), 4000 - 100);
    EXPECT_FLOAT_EQ(g.starY(11), fh);
    EXPECT_GE(g.starX(11), 0);
    EXPECT_LT(g.starX(11), fw);
    const plat::Surface& b = plat::BackBuffer();
    const int right = RoundI(fw / 15) - 2;
    EXPECT_EQ(b.Get(right, 0), 0xFFFFFFu);
    const plat::Color bottom = b.Get(right, RoundI(fh / 15) - 1);
    EXPECT_EQ(bottom & 0xFF0000u, 0xFF0000u);
    EXPECT_LT(bottom & 0xFFu, 8u);
    const plat::Color middle = b.Get(right, RoundI(fh / 30));
    EXPECT_NEAR(static_cast<int>(middle & 0xFF), 128, 6);
    EXPECT_EQ(middle & 0xFF, (middle >> 8) & 0xFF);  // red and green fall together
    EXPECT_EQ(b.Get(RoundI(5989 / 15.0), RoundI(3900 / 15.0)), 0xFFFFFFu);  // bubble 10
    // The bands are thick enough to leave no gap, top to bottom.
    int gaps = 0;
    for (int y = 0; y < RoundI(fh / 15); y++)
        if (b.Get(right, y) == 0) gaps++;
    EXPECT_EQ(gaps, 0);
}

TEST_F(BackdropTest, AsteroidBeltMixesStarsAndTumblingRocks) {
    g.backdropSway = 6;
    g.backdropSwayUp = kFalse;
    const float step = fw / 4000;
    Place(1, 5000, 1000);     // odd: a shooting star
    Place(2, 9000, 3000);     // even, 2 Mod 3 <> 0: climbs
    Place(6, 9000, 3000);     // 6 Mod 3 = 0: sinks
    Place(4, -1, 3000);       // left of 0: back to the right edge
    DrawAsteroidBeltBackdrop();
    EXPECT_FLOAT_EQ(g.backdropSway, 6 - step);
    const float sway = 6 - step;
    EXPECT_FLOAT_EQ(g.starX(1), 5000 - 2);
    EXPECT_FLOAT_EQ(g.starX(2), 9000 - 4 * (2 + fw / 800));
    EXPECT_FLOAT_EQ(g.starY(2), 3000 - (2 + fw / 1000 + sway));
    EXPECT_FLOAT_EQ(g.starX(6), 9000 - 4 * (6 + fw / 800));
    EXPECT_FLOAT_EQ(g.starY(6), 3000 + (6 + fw / 1000 + sway));
    EXPECT_FLOAT_EQ(g.starX(4), fw);
    EXPECT_GE(g.starY(4), -fh / 4);
    EXPECT_LT(g.starY(4), 1.5f * fh - fh / 4);
}

TEST_F(BackdropTest, AsteroidBeltSwayTurnsAtATenthOfAPercentOfTheWidth) {
    const float limit = fw / 400, step = fw / 4000;
    g.backdropSway = limit - step;
    g.backdropSwayUp = kTrue;
    DrawAsteroidBeltBackdrop();
    EXPECT_FLOAT_EQ(g.backdropSway, limit);
    EXPECT_EQ(g.backdropSwayUp, kFalse);
    // Coming from the wider SPACE WAR sway, it turns at once and falls back.
    g.backdropSway = 80;
    g.backdropSwayUp = kTrue;
    DrawAsteroidBeltBackdrop();
    EXPECT_FLOAT_EQ(g.backdropSway, 80 + step);
    EXPECT_EQ(g.backdropSwayUp, kFalse);
}

TEST_F(BackdropTest, AsteroidsAreDrawnAtTheirOwnPictureSize) {
    for (int i = 0; i <= 64; i++) Place(i, -100000, -100000);
    g.backdropSway = fw / 4000;  // one step down to 0
    g.backdropSwayUp = kFalse;
    for (int k = 0; k <= 6; k++) {
        SetPic(kImgas, 2 * k, Solid(10, 6, 0x808080));
        SetPic(kImgas, 2 * k + 1, Solid(10, 6, 0));
    }
    // Even particles re-seed at the right edge; one placed in the field is drawn.
    Place(14, 6000 + 4 * (14 + fw / 800), 3000 + (14 + fw / 1000));  // 14 Mod 3 <> 0
    DrawAsteroidBeltBackdrop();
    ASSERT_FLOAT_EQ(g.starX(14), 6000);
    ASSERT_FLOAT_EQ(g.starY(14), 3000);
    // 10 x 6 game pixels: 20 x 12 screen pixels centred on (400, 200).
    const plat::Surface& b = plat::BackBuffer();
    EXPECT_EQ(b.Get(400 - 9, 200 - 5), 0x808080u);
    EXPECT_EQ(b.Get(400 + 9, 200 + 5), 0x808080u);
    EXPECT_EQ(b.Get(400 - 12, 200), 0u);
    EXPECT_EQ(b.Get(400, 200 + 8), 0u);
}

TEST_F(BackdropTest, ANewBackdropCarriesOnFromTheLastPositions) {
    Place(3, 5000, 4000);
    DrawShootingStarBackdrop();
    EXPECT_FLOAT_EQ(g.starX(3), 5000 - 4);
    g.backdropSway = 0;
    g.backdropSwayUp = kTrue;
    DrawSpaceWarBackdrop();
    EXPECT_FLOAT_EQ(g.starX(3), 5000 - 4 + 156);
    EXPECT_FLOAT_EQ(g.starY(3), 4000 - 1);
}

TEST_F(BackdropTest, TheChosenBackdropRunsEachFrameAndNoneLeavesTheFieldBlack) {
    BlankShipPictures();
    g.playerKind = 0;
    g.weapon1On = kFalse;
    g.weapon2On = kFalse;
    for (int16_t bg = 0; bg <= 4; bg++) {
        g.backgroundMode = bg;
        Place(3, 5000, 4000);
        g.titleHidden = kTrue;
        g.messageFrames = 0;
        for (int s = 0; s <= 8; s++) g.dragonSpeed(s) = 3000;  // no dragon flies
        PointAt(fw - 600, fh / 2);
        RunFrame();
        if (bg == 4) {
            EXPECT_FLOAT_EQ(g.starX(3), 5000);
            // The left of the field, below the title's record line and away from the ship.
            int lit = 0;
            const plat::Surface& b = plat::BackBuffer();
            for (int y = 40; y < RoundI(g.fieldHeight / 15); y += 3)
                for (int x = 0; x < 200; x += 3)
                    if (b.Get(x, y) != 0) lit++;
            EXPECT_EQ(lit, 0);
        } else {
            EXPECT_NE(g.starX(3), 5000) << bg;
        }
    }
}

}  // namespace
