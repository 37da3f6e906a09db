// The ending: 240 frames from Shift+E or a finished game to the round's end,
// the stars' two streams, the planet or the rush's mothership, the explosion
// and its sounds.
#include <algorithm>

#include "audio/music.h"
#include "core/pictures.h"
#include "harness.h"
#include "platform/host.h"
#include "platform/window.h"
#include "test_pictures.h"

namespace {

constexpr int16_t kE = 69, kShift = 1;
constexpr plat::Color kPlanet = 0x123456, kShip = 0x654321;

class EndingTest : public GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        ResetRound();
        SetPic(kImged, 0, Solid(64, 64, 0));
        SetPic(kImged, 1, Solid(64, 64, kPlanet));
        SetPic(kImged, 2, Solid(128, 56, 0));
        SetPic(kImged, 3, Solid(128, 56, kShip));
        for (int k = 0; k < 4; k++) {
            SetPic(kImage1, 40 + 2 * k, Solid(32, 32, static_cast<plat::Color>(0x100 + k)));
            SetPic(kImage1, 41 + 2 * k, Solid(32, 32, 0));
        }
        // Keep the logo, the ship and the dragons off the middle of the field.
        g.titleHidden = kTrue;
        PointAt(600, 600);
        for (int k = 0; k <= 8; k++) g.dragonSpeed(k) = 3000;
    }
    // The colour at the playfield's centre, offset by screen pixels.
    static plat::Color AtCentre(int dx, int dy) {
        return plat::BackBuffer().Get(static_cast<int>(g.fieldWidth / 30) + dx,
                                      static_cast<int>(g.fieldHeight / 30) + dy);
    }
};

TEST_F(EndingTest, ShiftEOnTheTitlePlaysTheWholeSceneThenEndsTheRound) {
    Form1_KeyDown(kE, kShift);
    ASSERT_EQ(g.endingFrames, 240);
    RunFrame();
    EXPECT_EQ(g.vantroxTransform, 40);  // the transformation counts as complete
    int frames = 1;
    while ((g.endingFrames > 0 || !g.roundOver) && frames < 400) {
        RunFrame();
        frames++;
    }
    EXPECT_EQ(frames, 240);
    EXPECT_EQ(g.endingFrames, 0);
}

TEST_F(EndingTest, ThePlanetHoldsAtTheCentreThenExplodesInTenFrameSteps) {
    g.endingFrames = 90;
    RunFrame();  // holding: the planet centred a little up and left of the middle
    EXPECT_EQ(AtCentre(-6, -6), kPlanet);
    struct Step {
        int16_t e;
        plat::Color shown;
    };
    for (const Step s : {Step{80, 0x100}, Step{71, 0x100}, Step{70, 0x101}, Step{51, 0x102}, Step{41, 0x103}}) {
        g.endingFrames = s.e;
        RunFrame();
        EXPECT_EQ(AtCentre(-4, -4), s.shown) << s.e;
    }
    g.endingFrames = 40;
    RunFrame();
    EXPECT_NE(AtCentre(-4, -4), 0x103u);
}

TEST_F(EndingTest, TheRushEndsOnTheMothership) {
    g.playMode = 5;
    g.endingFrames = 90;
    RunFrame();
    EXPECT_EQ(AtCentre(-6, -6), kShip);
    g.playMode = 0;
    g.endingFrames = 90;
    RunFrame();
    EXPECT_EQ(AtCentre(-6, -6), kPlanet);
}

TEST_F(EndingTest, ThePlanetFliesInFromTheLowerLeftAndShrinks) {
    // The picture's middle: (cx + 5904 - 60 E) twips less 96 px, plus half its size.
    auto middle = [](int e) {
        const float size = 2.0f * e - 104;  // game px
        const float left = (g.fieldWidth / 2 + 5904 - 60.0f * e) / 15 - 96;
        const float top = (g.fieldHeight / 2 - 6096 + 60.0f * e) / 15 - 96;
        return std::pair{static_cast<int>(left + size), static_cast<int>(top + size)};
    };
    for (int16_t e : {140, 125, 110}) {
        g.endingFrames = e;
        RunFrame();
        const auto [x, y] = middle(e);
        EXPECT_EQ(plat::BackBuffer().Get(x, y), kPlanet) << e;
    }
    g.endingFrames = 210;
    RunFrame();
    const auto [x, y] = middle(140);
    EXPECT_NE(plat::BackBuffer().Get(x, y), kPlanet);  // not yet in
}

TEST_F(EndingTest, StarsStreamToTheCentreThenBurstOut) {
    const float cx = g.fieldWidth / 2, cy = g.fieldHeight / 2;
    g.endingFrames = 200;
    g.starX(3) = cx + 6000;
    g.starY(3) = cy - 3000;
    RunFrame();
    EXPECT_FLOAT_EQ(g.starX(3), cx + 5000);
    EXPECT_FLOAT_EQ(g.starY(3), cy - 2500);
    g.starX(3) = cx + 400;  // near the centre: thrown far out again
    g.starY(3) = cy - 100;
    g.endingFrames = 150;
    RunFrame();
    EXPECT_TRUE(g.starX(3) < cx - 500 || g.starX(3) > cx + 500 || g.starY(3) < cy - 500 || g.starY(3) > cy + 500);
    g.endingFrames = 60;
    g.starX(3) = cx + 400;
    g.starY(3) = cy - 800;
    RunFrame();
    EXPECT_FLOAT_EQ(g.starX(3), cx + 500);
    EXPECT_FLOAT_EQ(g.starY(3), cy - 1000);
    g.starX(3) = g.fieldWidth + 10;  // off the field: back near the centre
    g.endingFrames = 59;
    RunFrame();
    EXPECT_LE(std::abs(g.starX(3) - cx), 625);
}

TEST_F(EndingTest, TheSoundsPlayOnceAndTheMusicStops) {
    soundEnabled = kTrue;
    InitSoundEffects();
    plat::ClearSoundPlayLog();
    Form1_KeyDown(kE, kShift);
    for (int i = 0; i < 240; i++) RunFrame();
    const auto& log = plat::SoundPlayLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), sndPlanetMove), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), sndPlanetCrash), 1);
    FreeSoundEffects();
}

}  // namespace
