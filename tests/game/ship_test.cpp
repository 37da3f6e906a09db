// The ship's drawing (bank frames, engine flame, sprite sets), the respawn
// streak and the player's death with its respawn.
#include <vector>

#include "audio/music.h"
#include "characters/characters.h"
#include "harness.h"
#include "test_pictures.h"
#include "platform/host.h"
#include "core/pictures.h"
#include "core/vbmath.h"

namespace {

constexpr plat::Color kBlue = 0xFF0000, kCyan = 0xFFFF00, kWhite = 0xFFFFFF;

// Ship frames drawn as solid colours that name them.
plat::Color FrameColor(Sheet sheet, int frame) { return static_cast<plat::Color>(0x100 * (sheet + 1) + frame + 1); }

class ShipTest : public GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        // The pointer position in twips is (400, 266) in pixels at 15 twips a pixel, the ship's
        // centre that the pixel checks below count from.
        PointAt(6000, 3990);
        ResetRound();
        g.glowOuterColor = static_cast<int32_t>(kBlue);
        g.glowInnerColor = static_cast<int32_t>(kCyan);
        // With blank pictures the flame and the streak can be read without the ship's body among
        // them. Tests that look for the ship itself call ColourShips afterwards.
        BlankShipPictures();
        plat::BackBuffer().Clear(0);
    }
    static void ColourShips() {
        for (Sheet s : {kImgav, kImgav1, kImgrb, kImgav3})
            for (int i = 0; i <= 8; i += 2) {
                // Each even frame gets a colour of its own that is not 0, so it can't be mistaken
                // for the cleared buffer. For a sheet whose value is 2, frame 8 gives 0x100 * 3 +
                // 9 = 0x309. The odd picture after it is plain 0.
                SetPic(s, i, Solid(25, 16, FrameColor(s, i)));
                SetPic(s, i + 1, Solid(25, 16, 0));
            }
    }
    static plat::Color At(int x, int y) { return plat::BackBuffer().Get(x, y); }
    // Pixels of a colour where the ship at (400, 266) px is drawn.
    static int ShipPixels(plat::Color c) {
        int n = 0;
        // The window is 48 by 32 px, so a colour can match at most 1536 times.
        for (int y = 250; y < 282; y++)
            for (int x = 376; x < 424; x++) n += At(x, y) == c;
        return n;
    }
    // The screen row of a height in twips.
    static int Row(float y) { return RoundI(y / 15); }
};

// --- bank frames ---

struct SettleCase {
    const char* name;
    int16_t bank;
    std::vector<int> frames;  // shown on consecutive frames, the ship held still
    int16_t bankAfter;
};

class BankSettleTest : public ShipTest, public ::testing::WithParamInterface<SettleCase> {};

TEST_P(BankSettleTest, BankedFramesSettleOneStepAFrame) {
    const SettleCase& c = GetParam();
    ColourShips();
    g.shipBank = c.bank;
    for (size_t i = 0; i < c.frames.size(); i++) {
        // The buffer is not cleared between draws, since each picture covers the last one at the
        // centre. The frame shown follows the bank held before this call's step: from 2, the first
        // call shows frame 6 and leaves 1, the second shows frame 0 and keeps 1.
        DrawPlayerShip();
        EXPECT_EQ(At(400, 266), FrameColor(kImgav, c.frames[i])) << "frame " << i;
    }
    EXPECT_EQ(g.shipBank, c.bankAfter);
}

// Traced from 10: banks 10, 9 and 8 show frame 8, banks 7 down to 2 show frame 6, then 1 shows
// frame 0 and stays. The negative side mirrors this with frames 4 and 2 and rests at -1.
INSTANTIATE_TEST_SUITE_P(
    Banks, BankSettleTest,
    ::testing::Values(SettleCase{"Down10", 10, {8, 8, 8, 6, 6, 6, 6, 6, 6, 0, 0}, 1},
                      SettleCase{"Up10", -10, {4, 4, 4, 2, 2, 2, 2, 2, 2, 0, 0}, -1},
                      SettleCase{"Slight", 2, {6, 0}, 1}, SettleCase{"Level", -1, {0, 0}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShipTest, EndingFlyOffAlwaysShowsTheStrongestBank) {
    ColourShips();
    g.endingFrames = 150;
    for (int i = 0; i < 4; i++) {
        g.shipBank = static_cast<int16_t>(-4 + i);
        DrawPlayerShip();
        EXPECT_EQ(At(400, 266), FrameColor(kImgav, 8));
        // The result 7 fits a bank forced to 8, the weakest that shows frame 8, and then settled
        // by the usual single step.
        EXPECT_EQ(g.shipBank, 7);
    }
}

struct SetCase {
    const char* name;
    int16_t kind;
    Flag anotherAv;
    Sheet sheet;
    int halfWidthPx;
};

class ShipSetTest : public ShipTest, public ::testing::WithParamInterface<SetCase> {};

TEST_P(ShipSetTest, EachShipAndLookHasItsSetAndWidth) {
    const SetCase& c = GetParam();
    ColourShips();
    g.playerKind = c.kind;
    g.anotherAv = c.anotherAv;
    DrawPlayerShip();
    EXPECT_EQ(At(400, 266), FrameColor(c.sheet, 0));
    // This check and the next pin the right edge to one pixel: with half width 24, column 423 is
    // ship and 424 is not. Rows 250 and 249 do the same for the top.
    EXPECT_EQ(At(400 + c.halfWidthPx - 1, 266), FrameColor(c.sheet, 0));
    EXPECT_NE(At(400 + c.halfWidthPx, 266), FrameColor(c.sheet, 0));
    EXPECT_EQ(At(400, 266 - 16), FrameColor(c.sheet, 0));  // 16 game px high
    EXPECT_NE(At(400, 266 - 17), FrameColor(c.sheet, 0));
}

// Kinds 0 and 6 share both of their sets, but kind 5 has its own for each look, so anotherAv alone
// does not decide the sheet.
INSTANTIATE_TEST_SUITE_P(Kinds, ShipSetTest,
                         ::testing::Values(SetCase{"Arvelin", 0, kFalse, kImgav, 24},
                                           SetCase{"Arvelin2", 6, kFalse, kImgav, 24},
                                           SetCase{"ArvelinAnother", 0, kTrue, kImgav1, 23},
                                           SetCase{"Arvelin2Another", 6, kTrue, kImgav1, 23},
                                           SetCase{"Mordayne", 5, kFalse, kImgrb, 24},
                                           SetCase{"MordayneAnother", 5, kTrue, kImgav3, 25}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- engine flame ---

struct FlamePixel {
    int x;      // screen px
    float dy;   // twips from playerY
    // Added after the height is rounded, so a layer two rows lower stays exactly two rows lower
    // whatever the twips round to.
    int rowOff; // screen px from that row
    plat::Color color;
};

struct FlameCase {
    const char* name;
    int16_t kind;
    Flag anotherAv;
    int16_t bank;
    int16_t gameClock;
    std::vector<FlamePixel> pixels;
};

class FlameTest : public ShipTest, public ::testing::WithParamInterface<FlameCase> {};

// The ship at (6000, 3990): its rear edge R at 5640 twips (376 px); long
// lines from 368 to 372.7 px, short ones from 371.3 to 372.7 px.
TEST_P(FlameTest, EngineFlameRowsAndColours) {
    const FlameCase& c = GetParam();
    g.playerKind = c.kind;
    g.anotherAv = c.anotherAv;
    g.shipBank = c.bank;
    g.gameClock = c.gameClock;
    DrawPlayerShip();
    for (const FlamePixel& p : c.pixels)
        EXPECT_EQ(At(p.x, Row(3990 + p.dy) + p.rowOff), p.color) << p.x << " " << p.dy << " " << p.rowOff;
}

// Even clocks give the outer colour and white, odd ones the inner colour alone. Column 369 lies on
// the long lines only and 372 on both, so white at 372 shows that the short line is on top. The
// bank moves the rows: 0 has one at 15, 3 has -80 and 40, -3 has -80 and 20, and 9 or -9 has -80
// and 80. Kind 5 is read at column 374, where bank 9 adds no row at -80.
INSTANTIATE_TEST_SUITE_P(
    Looks, FlameTest,
    ::testing::Values(
        FlameCase{"LevelEven", 0, kFalse, 0, 2, {{369, 15, 0, kBlue}, {372, 15, 0, kWhite}, {369, -80, 0, 0}}},
        FlameCase{"LevelOdd", 0, kFalse, 0, 1, {{369, 15, 0, 0}, {372, 15, 0, kCyan}}},
        FlameCase{"StrongDownEven", 6, kFalse, 9, 2,
                  {{369, -80, 0, kBlue}, {372, -80, 0, kWhite}, {369, 80, 0, kBlue}, {372, 80, 0, kWhite}}},
        FlameCase{"SlightDownOdd", 0, kFalse, 3, 1, {{372, -80, 0, kCyan}, {372, 40, 0, kCyan}, {369, 40, 0, 0}}},
        FlameCase{"SlightUpEven", 0, kFalse, -3, 2, {{369, -80, 0, kBlue}, {369, 20, 0, kBlue}, {372, 20, 0, kWhite}}},
        FlameCase{"StrongUpOdd", 0, kFalse, -9, 1, {{372, 80, 0, kCyan}, {372, -80, 0, kCyan}}},
        FlameCase{"MordayneEven", 5, kFalse, 9, 2, {{374, 0, 0, kWhite}, {374, 0, 2, kBlue}, {374, -80, 0, 0}}},
        FlameCase{"MordayneOdd", 5, kFalse, 0, 1, {{374, 0, 0, kCyan}, {374, 0, 2, 0}}},
        FlameCase{"ArvelinAnotherEven", 0, kTrue, 0, 2, {{374, -30, 0, kWhite}, {374, -30, 2, kBlue}, {372, 15, 0, 0}}},
        FlameCase{"MordayneAnotherOdd", 5, kTrue, 0, 1, {{374, -30, 0, kCyan}, {374, 0, 0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- respawn streak ---

struct StreakPixel {
    int dx, dy;  // screen px from the ship's centre (400, 266)
    plat::Color color;
};

struct StreakCase {
    const char* name;
    int16_t respawnTimer, gameClock;
    std::vector<StreakPixel> pixels;
};

class RespawnStreakTest : public ShipTest, public ::testing::WithParamInterface<StreakCase> {};

TEST_P(RespawnStreakTest, TailTapersBehindTheShipLayerByLayer) {
    const StreakCase& c = GetParam();
    g.respawnTimer = c.respawnTimer;
    g.gameClock = c.gameClock;
    DrawPlayerShip();
    // Half of each layer's width decides what shows at a given dy. On even frames the halves are
    // 29, 21.5 and 14.5 px, so dy 25 meets blue alone, 18 has cyan over it, 10 has white on top
    // and 32 lies outside all three.
    for (const StreakPixel& p : c.pixels) EXPECT_EQ(At(400 + p.dx, 266 + p.dy), p.color) << p.dx << "," << p.dy;
}

// Widest lines: 58, 43, 29 px on even frames, 43, 32, 22 on odd ones; the
// farthest line (68 px back) only 3, 2, 2, 1 px wide.
INSTANTIATE_TEST_SUITE_P(
    Frames, RespawnStreakTest,
    ::testing::Values(StreakCase{"Even", 20, 2,
                                 {{0, 10, kWhite}, {0, 18, kCyan}, {0, 25, kBlue}, {0, 32, 0},
                                  {-66, 0, kWhite}, {-66, 4, 0}, {-72, 0, 0}}},
                      StreakCase{"Odd", 20, 1, {{0, 8, kWhite}, {0, 14, kCyan}, {0, 18, kBlue}, {0, 25, 0}}},
                      StreakCase{"NoProtection", 0, 2, {{0, 0, 0}, {-66, 0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the player's death ---

struct DeathStepCase {
    const char* name;
    int16_t respawnTimer, before, after;
};

class DeathTimerTest : public ShipTest, public ::testing::WithParamInterface<DeathStepCase> {};

TEST_P(DeathTimerTest, TimerCountsUpAndRestsAt31) {
    const DeathStepCase& c = GetParam();
    // A running protection timer cancels the death: one draw sets the death timer to -1, the value
    // for no death in progress, even when it had reached 20.
    g.respawnTimer = c.respawnTimer;
    g.playerDeathTimer = c.before;
    DrawPlayerExplosion();
    EXPECT_EQ(g.playerDeathTimer, c.after);
}

INSTANTIATE_TEST_SUITE_P(Steps, DeathTimerTest,
                         ::testing::Values(DeathStepCase{"Start", 0, 0, 1}, DeathStepCase{"Middle", 0, 12, 13},
                                           DeathStepCase{"Rest", 0, 31, 31}, DeathStepCase{"Beyond", 0, 40, 31},
                                           DeathStepCase{"CancelledByProtection", 5, 0, -1},
                                           DeathStepCase{"CancelledLate", 1, 20, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DeathSoundCase {
    int16_t kind;
    // Held as a pointer so that the sound's id is read when the test runs, not when the parameter
    // list is built.
    int32_t* sound;
};

class DeathSoundTest : public ShipTest, public ::testing::WithParamInterface<DeathSoundCase> {};

TEST_P(DeathSoundTest, DebrisScatterAroundTheShipWithTheCharactersSound) {
    const DeathSoundCase& c = GetParam();
    soundEnabled = kTrue;
    // The spread and off-screen checks below rest on random positions, and a fixed seed keeps
    // their outcome the same in each run.
    SeedRandom(7);
    g.playerKind = c.kind;
    g.playerX = 300;  // near the left edge: debris may lie off screen
    g.playerY = 4000;
    // Timer 0 is the first frame of the death, the one that scatters the debris and plays the
    // sound.
    g.playerDeathTimer = 0;
    plat::ClearSoundPlayLog();
    DrawPlayerExplosion();
    EXPECT_EQ(plat::SoundPlayLog(), std::vector<int32_t>{*c.sound});
    bool spread = false, offScreen = false;
    for (int i = 0; i <= 30; i++) {
        EXPECT_GE(g.debrisX(i), 300 - 400);
        EXPECT_LE(g.debrisX(i), 300 + 400);
        EXPECT_GE(g.debrisY(i), 4000 - 200);
        EXPECT_LE(g.debrisY(i), 4000 + 200);
        spread = spread || g.debrisX(i) != g.debrisX(0);
        offScreen = offScreen || g.debrisX(i) < 0;
    }
    EXPECT_TRUE(spread);
    EXPECT_TRUE(offScreen);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DeathSoundTest,
                         ::testing::Values(DeathSoundCase{0, &sndPlayerOut}, DeathSoundCase{5, &sndPlayerOut},
                                           DeathSoundCase{6, &sndPlayerOut}, DeathSoundCase{1, &sndHakai},
                                           DeathSoundCase{8, &sndHakai}, DeathSoundCase{9, &sndHakai}));

TEST_F(ShipTest, DebrisGrowThenShrinkWhileDrifting) {
    for (int i = 0; i <= 30; i++) {
        g.debrisX(i) = 3000;
        g.debrisY(i) = 3000;
    }
    // t = 5: rings of radius 100 twips in red 100, drifting 10 twips a frame.
    g.playerDeathTimer = 5;
    DrawPlayerExplosion();
    EXPECT_EQ(g.debrisX(0), 2990);
    // After the drift the centre is at 2990, so the ring's right edge is at 3090 / 15 = 206 px.
    // The low byte is red, and 0x64 is 100.
    EXPECT_EQ(At(RoundI((2990 + 100) / 15.0), 200), 0x000064u);
    EXPECT_EQ(At(RoundI(2990 / 15.0), 200), 0u);  // a ring, not a disc
    // t = 15: thick dots (width 18) in red 200, drifting 50 twips a frame.
    plat::BackBuffer().Clear(0);
    // Setting the timer skips the frames between, so the debris goes from 2990 by a single step of
    // 50 to 2940, which is column 196. A dot 18 px wide reaches 9 px from there: row 207 is
    // inside, 212 outside.
    g.playerDeathTimer = 15;
    DrawPlayerExplosion();
    EXPECT_EQ(g.debrisX(0), 2940);
    EXPECT_EQ(At(196, 200), 0x0000C8u);
    EXPECT_EQ(At(196, 207), 0x0000C8u);
    EXPECT_EQ(At(196, 212), 0u);
    // t = 25: nothing drawn, nothing moves.
    plat::BackBuffer().Clear(0);
    g.playerDeathTimer = 25;
    DrawPlayerExplosion();
    EXPECT_EQ(g.debrisX(0), 2940);
    EXPECT_EQ(At(196, 200), 0u);
}

TEST_F(ShipTest, KilledShipExplodesAndRespawnsWithProtection) {
    soundEnabled = kTrue;
    g.gameActive = kTrue;
    ResetRound();
    Frames(2);
    KillPlayer();
    // The loop below expects the timer to start from 0, so the test stops here if the kill had no
    // effect.
    ASSERT_EQ(g.playerDeathTimer, 0);
    plat::ClearSoundPlayLog();
    ColourShips();
    for (int f = 1; f <= 30; f++) {
        RunFrame();
        EXPECT_EQ(g.playerDeathTimer, f);
        // The ship stays visible among the debris for the first 10 frames.
        const bool shown = ShipPixels(FrameColor(kImgav, 0)) > 100;  // among the debris rings
        EXPECT_EQ(shown, f <= 10) << f;
    }
    EXPECT_EQ(plat::SoundPlayLog().front(), sndPlayerOut);
    // In a full frame the timer does not rest at 31 as it does when the explosion is drawn alone.
    // It returns to -1, protection starts at 30 and the miss is counted.
    RunFrame();  // the timer passes 30: the ship comes back
    EXPECT_EQ(g.playerDeathTimer, -1);
    EXPECT_EQ(g.respawnTimer, 30);
    EXPECT_EQ(g.missCount, 1);
    EXPECT_EQ(plat::SoundPlayLog().back(), sndStart);
    // Respawn protection: a hit now does nothing.
    RunFrame();
    // A hit that counted would set the timer to 0, as the first kill did, so -1 means it was
    // ignored.
    KillPlayer();
    EXPECT_EQ(g.playerDeathTimer, -1);
}

}  // namespace
