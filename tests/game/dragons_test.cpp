// The fire dragons: spawning, steering, volleys, direction sectors and
// their pictures, the death chain, contact with the ship, the spawn clock,
// and whole rounds with dragons.
#include <cmath>
#include <vector>

#include "audio/music.h"
#include "characters/characters.h"
#include "harness.h"
#include "test_pictures.h"
#include "platform/host.h"
#include "core/pictures.h"
#include "core/vbmath.h"
#include "stages/stages.h"
#include "core/damage.h"

namespace {

// The colour expected inside the hit range boxes.
constexpr plat::Color kYellow = 0x00FFFF;

// A picture coloured c in its top-left quadrant only, with its mask.
void QuadrantSprite(Sheet sheet, int index, int size, plat::Color c) {
    // Picture and mask work as a pair: a black picture pixel under a white mask leaves the
    // background alone, and a zero in the mask lets the colour show. The mask always sits one
    // index after its picture.
    plat::Surface pic = Solid(size, size, 0), mask = Solid(size, size, 0xFFFFFF);
    for (int y = 0; y < size / 2; y++)
        for (int x = 0; x < size / 2; x++) {
            pic.Row(y)[x] = c;
            mask.Row(y)[x] = 0;
        }
    SetPic(sheet, index, pic);
    SetPic(sheet, index + 1, mask);
}

// Gives each even offset its own nonzero colour, from 0x20 for offset 0 to 0xA0 for offset 8, so
// that a single pixel tells which picture was drawn and never passes for the cleared background.
plat::Color OffsetColor(int offset) { return static_cast<plat::Color>(0x20 + 0x10 * offset); }

// Drives dragons held in the arrays of g, where the first index is a place in the chain (0 the
// head, up to 96 the tail, 97 to 101 the fireballs) and the second is the slot. Tests lay out a
// slot by hand or through InitDragon, run steering, a whole slot update or full frames, and then
// read the arrays, the back buffer or the sound log. SteerDragon and UpdateDragon take their slot
// from g.enemyIndex, so it must be set before either is called.
class DragonTest : public GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        PointAt(6000, 3990);
        ResetRound();
        plat::BackBuffer().Clear(0);
    }
    // Dragon and fireball art that draws nothing.
    static void BlankDragonArt() {
        // Covers the head and body pictures up to index 39 and the fireball pictures up to 29. The
        // explosion pictures from 40 on are left as they are, so a test that looks at explosions
        // sets them itself.
        for (int i = 0; i < 40; i += 2) {
            SetPic(kImage1, i, Solid(4, 4, 0));
            SetPic(kImage1, i + 1, Solid(4, 4, 0xFFFFFF));
        }
        for (int i = 0; i < 30; i += 2) {
            SetPic(kImgbr, i, Solid(4, 4, 0));
            SetPic(kImgbr, i + 1, Solid(4, 4, 0xFFFFFF));
        }
    }
    // A live dragon lying straight along its heading, fireballs parked.
    static void StraightDragon(int s, float x, float y, float heading) {
        // The starting state is as quiet as possible. A delay of 200 keeps a volley away for the
        // first frames, and a turn and turn gain of 0 make the steering candidates equal, so the
        // head flies straight on.
        g.dragonHp(s) = 96;
        g.dragonSpeed(s) = 128;
        g.dragonBlastTimer(s) = 0;
        g.dragonVolleyDelay(s) = 200;
        g.dragonStreamVolley(s) = kFalse;
        g.dragonSpread(s) = 2;
        // Point n lies n times 128 twips behind the head, the same spacing that a speed of 128
        // keeps up in flight. With the head at x 6000 and heading 0, point 40 is at 880.
        for (int n = 0; n <= 96; n++) {
            g.dragonX(n, s) = x - 128.0f * n * std::cos(heading);
            g.dragonY(n, s) = y - 128.0f * n * std::sin(heading);
            g.dragonHeading(n, s) = heading;
            g.dragonTurn(n, s) = 0;
            g.dragonTurnGain(n, s) = 0;
        }
        // One and a half field widths is outside the field, so parked fireballs neither show nor
        // touch the ship. InitDragon parks them at the same place.
        for (int e = 97; e <= 101; e++) {
            g.dragonX(e, s) = 1.5f * g.fieldWidth;
            g.dragonY(e, s) = 0;
            g.dragonHeading(e, s) = 0;
        }
    }
    static void RunSlot(int s) {
        g.enemyIndex = static_cast<int16_t>(s);
        UpdateDragon();
    }
    static plat::Color At(int x, int y) { return plat::BackBuffer().Get(x, y); }
    // Which quadrant around (x, y) px shows colour c: 0 top-left, 1 top-right,
    // 2 bottom-left, 3 bottom-right, -1 none or several.
    static int QuadrantOf(int x, int y, int half, plat::Color c) {
        // Probes one point in each quadrant, half pixels from the centre on both axes. Two matches
        // give -1, so a picture filling more than its corner cannot pass as a mirroring.
        const int q[4][2] = {{-half, -half}, {half, -half}, {-half, half}, {half, half}};
        int found = -1;
        for (int i = 0; i < 4; i++) {
            if (At(x + q[i][0], y + q[i][1]) == c) {
                if (found != -1) return -1;
                found = i;
            }
        }
        return found;
    }
};

// --- direction sectors ---

struct SectorCase {
    float b;  // 60 x heading
    int sector;
};

class SectorTest : public DragonTest, public ::testing::WithParamInterface<SectorCase> {};

// Sector k runs from 22.5 k - 5 to 22.5 k + 17.5, which makes 0 to 17.5 the first and 332.5 to
// 354.5 the last. Values outside 0 to 360 are brought back by whole turns of 360: 820 becomes 100,
// which lies between 85 and 107.5, so sector 4, and -30 becomes 330, sector 14. Exactly 360 is not
// reduced and stays in the band that has no sector.
TEST_P(SectorTest, HeadingFallsInOneSectorOrTheBand) {
    const SectorCase& c = GetParam();
    EXPECT_EQ(DragonDirectionSector(c.b / 60), c.sector) << c.b;
}

INSTANTIATE_TEST_SUITE_P(
    Headings, SectorTest,
    ::testing::Values(SectorCase{0, 0}, SectorCase{17.4f, 0}, SectorCase{17.6f, 1}, SectorCase{39.9f, 1},
                      SectorCase{40.1f, 2}, SectorCase{174.9f, 7}, SectorCase{175.1f, 8}, SectorCase{264.9f, 11},
                      SectorCase{265.1f, 12}, SectorCase{332.4f, 14}, SectorCase{332.6f, 15},
                      SectorCase{354.4f, 15}, SectorCase{354.6f, -1}, SectorCase{359.9f, -1},
                      SectorCase{360, -1}, SectorCase{370, 0}, SectorCase{820, 4}, SectorCase{-10, 15},
                      SectorCase{-30, 14}));

// Mirroring: 0 none, 1 left to right, 2 top to bottom, 3 both; it equals the
// quadrant where the picture's top-left corner lands.
struct LookCase {
    float b;
    // Offsets are even numbers from 0 to 8, each standing for one picture and its mask. Mirroring
    // covers the remaining directions.
    int headOffset, headMirror;
    int fireOffset, fireMirror;
};

class SectorLookTest : public DragonTest, public ::testing::WithParamInterface<LookCase> {};

// The colour found tells which picture was chosen, and the quadrant it lies in tells how it was
// mirrored. Head and fireball are checked in separate passes because they share the same colours.
TEST_P(SectorLookTest, HeadAndFireballPicturesAndMirroringBySector) {
    const LookCase& c = GetParam();
    BlankDragonArt();
    for (int o = 0; o <= 8; o += 2) {
        QuadrantSprite(kImage1, o, 64, OffsetColor(o));
        // At flame phase 1, offset 8 is picture 26 with its mask at 27, still inside the range
        // that BlankDragonArt fills.
        QuadrantSprite(kImgbr, 3 * o + 2, 16, OffsetColor(o));  // flame phase 1
    }
    g.flamePhase = 1;
    const float h = c.b / 60;
    // Gain and turn 0: all three candidates tie and the head keeps its heading.
    StraightDragon(0, 6000, 4200, h);
    RunSlot(0);
    // If the head had turned, the picture would belong to another sector and the checks below
    // would mean nothing.
    ASSERT_FLOAT_EQ(g.dragonHeading(0, 0), h);
    // Read after the update, because the head has moved 128 twips by the time it is drawn.
    const int hx = RoundI(g.dragonX(0, 0) / 15), hy = RoundI(g.dragonY(0, 0) / 15);
    EXPECT_EQ(QuadrantOf(hx, hy, 32, OffsetColor(c.headOffset)), c.headMirror) << "head";

    // A fireball of a dead dragon, flying on along its heading.
    plat::BackBuffer().Clear(0);
    StraightDragon(0, 6000, 4200, 0);
    // The body points along 0 and only the fireball along h, so the picture must follow the
    // fireball's own heading. It also shows that fireballs are still moved and drawn once their
    // dragon is dead.
    g.dragonHp(0) = 0;
    g.dragonX(97, 0) = 6000;
    g.dragonY(97, 0) = 4200;
    g.dragonHeading(97, 0) = h;
    RunSlot(0);
    const int fx = RoundI(g.dragonX(97, 0) / 15), fy = RoundI(g.dragonY(97, 0) / 15);
    EXPECT_EQ(QuadrantOf(fx, fy, 8, OffsetColor(c.fireOffset)), c.fireMirror) << "fireball";
}

// At each sector's middle (b = 22.5 k + 6) and in the band above 354.5.
INSTANTIATE_TEST_SUITE_P(
    Sectors, SectorLookTest,
    ::testing::Values(LookCase{6, 6, 2, 8, 0}, LookCase{28.5f, 4, 2, 6, 2}, LookCase{51, 2, 2, 4, 2},
                      LookCase{73.5f, 0, 3, 2, 2}, LookCase{96, 2, 3, 0, 3}, LookCase{118.5f, 4, 3, 2, 3},
                      LookCase{141, 6, 3, 4, 3}, LookCase{163.5f, 8, 3, 6, 3}, LookCase{186, 6, 1, 8, 3},
                      LookCase{208.5f, 4, 1, 6, 1}, LookCase{231, 2, 1, 4, 1}, LookCase{253.5f, 0, 1, 2, 1},
                      LookCase{276, 2, 0, 0, 1}, LookCase{298.5f, 4, 0, 2, 0}, LookCase{321, 6, 0, 4, 0},
                      LookCase{343.5f, 8, 0, 6, 0}, LookCase{357, 8, 0, 8, 0}));

// The chain is 12288 twips long, too long to lie level across the field. On this diagonal the tail
// ends near (1562, 772), so every sampled point is inside the picture.
TEST_F(DragonTest, BodyPointsUseThreeSetsByTheirPlaceInTheChain) {
    BlankDragonArt();
    for (int o = 0; o <= 8; o += 2) {
        // All five direction offsets of a set get the same colour, so the result depends on the
        // place in the chain and not on the sector.
        SetPic(kImage1, 10 + o, Solid(4, 4, 0x000011));
        SetPic(kImage1, 11 + o, Solid(4, 4, 0));
        SetPic(kImage1, 20 + o, Solid(4, 4, 0x000022));
        SetPic(kImage1, 21 + o, Solid(4, 4, 0));
        SetPic(kImage1, 30 + o, Solid(4, 4, 0x000033));
        SetPic(kImage1, 31 + o, Solid(4, 4, 0));
    }
    // Lying diagonally across the field, head at the bottom right.
    StraightDragon(0, 11500, 8000, 0.6288f);
    RunSlot(0);
    auto colourAt = [](int n) { return At(RoundI(g.dragonX(n, 0) / 15), RoundI(g.dragonY(n, 0) / 15)); };
    // Drawn from the tail to the head, every third point: the colour at a
    // point is that of the nearest drawn point toward the head that covers it.
    EXPECT_EQ(colourAt(30), 0x000011u);  // drawn point 27
    EXPECT_EQ(colourAt(66), 0x000011u);  // drawn point 63, the last of the first set
    // Points 66 to 81 use the second set, between the first set, which ends at 63, and the tail
    // set, which begins at 84.
    EXPECT_EQ(colourAt(75), 0x000022u);  // drawn point 72
    EXPECT_EQ(colourAt(87), 0x000033u);  // drawn point 84, the first of the tail set
    EXPECT_EQ(colourAt(96), 0x000033u);
}

// --- steering ---

struct SteerCase {
    const char* name;
    // The first values are the state before the step, and those ending in 2 are the state expected
    // after it.
    float x, y, heading, turn, gain;
    float playerX, playerY;
    float heading2, turn2, gain2;
    bool kept;
};

class SteerTest : public DragonTest, public ::testing::WithParamInterface<SteerCase> {};

// The head can keep its present turn or change it to the right or the left by gain times the turn
// step. With gain 0.5 the change is 0.0261799. The gain in use is the one from before the step, so
// 0.2 gives 0.0104720 and only then grows to 0.205. Keeping course lowers the gain by 0.005.
// Turning raises it by as much, but not above 0.5.
TEST_P(SteerTest, HeadTakesTheCandidateNearestTheShip) {
    const SteerCase& c = GetParam();
    StraightDragon(0, c.x, c.y, c.heading);
    g.dragonTurn(0, 0) = c.turn;
    g.dragonTurnGain(0, 0) = c.gain;
    g.playerX = c.playerX;
    g.playerY = c.playerY;
    g.enemyIndex = 0;
    SteerDragon();
    // The limit holds the stored turn, not the heading of this frame: 0.04 + 0.0261799 moves the
    // heading by 0.0661799 while the turn is saved as 0.0515015. A heading that falls below 0
    // becomes the wrap value itself, which is why -0.0261799 ends as 6.2316785.
    EXPECT_NEAR(g.dragonHeading(0, 0), c.heading2, 1e-5);
    EXPECT_NEAR(g.dragonTurn(0, 0), c.turn2, 1e-5);
    EXPECT_NEAR(g.dragonTurnGain(0, 0), c.gain2, 1e-6);
    // The head moves 128 twips along its new heading.
    EXPECT_NEAR(g.dragonX(0, 0), c.x + 128 * std::cos(c.heading2), 0.01);
    EXPECT_NEAR(g.dragonY(0, 0), c.y + 128 * std::sin(c.heading2), 0.01);
    if (c.kept) {
        // Keeping course must leave the turn exactly as it was, a tighter check than the tolerance
        // above.
        EXPECT_FLOAT_EQ(g.dragonTurn(0, 0), c.turn);
    }
}

// Turn step pi/60 = 0.0523598, limit pi/61 = 0.0515015, wrap 6.2316785.
INSTANTIATE_TEST_SUITE_P(
    Cases, SteerTest,
    ::testing::Values(
        // The worked example: keep best → heading 0.03, gain 0.495, turn unchanged.
        SteerCase{"KeepsCourse", 3000, 3000, 0, 0.03f, 0.5f, 3000 + 128 * std::cos(0.03f),
                  3000 + 128 * std::sin(0.03f), 0.03f, 0.03f, 0.495f, true},
        SteerCase{"AllEqualTurnsRight", 3000, 3000, 1, 0, 0, 9000, 1000, 1, 0, 0.005f, false},
        SteerCase{"TargetBelowTurnsRight", 3000, 3000, 0, 0, 0.5f, 6000, 6000, 0.0261799f, 0.0261799f, 0.5f, false},
        SteerCase{"TargetAboveTurnsLeftAndWraps", 3000, 4000, 0, 0, 0.5f, 6000, 1000, 6.2316785f, -0.0261799f,
                  0.5f, false},
        SteerCase{"TurnHeldAtLimit", 3000, 1000, 0, 0.04f, 0.5f, 3000, 4000, 0.0661799f, 0.0515015f, 0.5f, false},
        SteerCase{"LeftTurnHeldAtLimit", 3000, 5000, 0.5f, -0.04f, 0.5f, 3000, 1000, 0.4338201f, -0.0515015f,
                  0.5f, false},
        // Farther than fieldWidth + fieldHeight: never keeps, even dead ahead.
        SteerCase{"FarAwayAlwaysTurns", -20000, 4000, 0, 0, 0.2f, 6000, 4000, 0.0104720f, 0.0104720f, 0.205f,
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

// In 150 frames the head covers 19200 twips, enough to turn round and come back if its first pass
// misses the ship.
TEST_F(DragonTest, DragonHuntsAStillShipDown) {
    SeedRandom(11);
    StraightDragon(0, 1000, 1000, 0);
    g.playerX = 9000;
    g.playerY = 6000;
    g.enemyIndex = 0;
    float nearest = 1e9f;
    for (int f = 0; f < 150; f++) {
        const float x = g.dragonX(0, 0), y = g.dragonY(0, 0);
        SteerDragon();
        // Always 128 twips a frame, the body following 128 twips apart.
        EXPECT_NEAR(std::hypot(g.dragonX(0, 0) - x, g.dragonY(0, 0) - y), 128, 0.01);
        EXPECT_NEAR(std::hypot(g.dragonX(1, 0) - g.dragonX(0, 0), g.dragonY(1, 0) - g.dragonY(0, 0)), 128, 0.01);
        // The two axis distances are added. A sum below 480 means that each is below 480, which is
        // what the contact box asks for.
        nearest = std::min(nearest, std::fabs(g.dragonX(0, 0) - 9000) + std::fabs(g.dragonY(0, 0) - 6000));
        if (f == 20) {
            // Turning clockwise toward the ship below and to the right.
            EXPECT_GT(g.dragonHeading(0, 0), 0.3f);
            EXPECT_LT(g.dragonHeading(0, 0), 1.5f);
        }
    }
    EXPECT_LT(nearest, 480);  // within the head's contact box
}

// --- volleys ---

TEST_F(DragonTest, NewDragonBreathesItsFirstVolleyAfterItsParkedFireballsLeave) {
    // The volley is recognised by its sound, so sound has to be on for the log to fill.
    soundEnabled = kTrue;
    g.gameClock = 1;  // from the left
    g.progressCount = 0;
    InitDragon(0);
    g.enemyIndex = 0;
    int firstVolley = -1;
    for (int f = 1; f <= 100 && firstVolley < 0; f++) {
        // Emptied each frame, so that a sound found in the log belongs to frame f.
        plat::ClearSoundPlayLog();
        SteerDragon();
        for (int32_t h : plat::SoundPlayLog())
            if (h == sndDragonFire) firstVolley = f;
    }
    // 24 frames to drift out at 256 twips a frame, then 40 frames of 5 counts.
    EXPECT_EQ(firstVolley, 64);
    EXPECT_EQ(g.dragonVolleyDelay(0), 5);
    EXPECT_TRUE(g.dragonStreamVolley(0));  // the first volley is a stream
}

struct VolleyCase {
    const char* name;
    // The flag as it stands before the volley. Each volley flips it first, so kFalse here produces
    // a stream and kTrue a fan.
    Flag streamBefore;
    int16_t spread;
    float headings[5];  // relative to the head, in turn steps
    float speeds[5];
};

class VolleyTest : public DragonTest, public ::testing::WithParamInterface<VolleyCase> {};

// Spread acts differently in the two patterns. In a fan it is the angle between neighbours in turn
// steps, all at 256. In a stream all fly along the head's course and spread raises the speed: 128
// times spread + 1, plus 25.6 for each place in the row. With spread 2 the first has 384 + 25.6 =
// 409.6 and the last 512.
TEST_P(VolleyTest, FanAndStreamAlternate) {
    const VolleyCase& c = GetParam();
    const float h = 0.7f;
    StraightDragon(0, 6000, 4000, h);
    // With no delay left, the volley starts within the single SteerDragon call below.
    g.dragonVolleyDelay(0) = 0;
    g.dragonStreamVolley(0) = c.streamBefore;
    g.dragonSpread(0) = c.spread;
    // The ship's place does not matter here: with a gain of 0 every candidate is the same heading.
    g.playerX = 100;
    g.playerY = 100;
    g.enemyIndex = 0;
    SteerDragon();
    ASSERT_FLOAT_EQ(g.dragonHeading(0, 0), h);  // gain 0: the head keeps its course
    const float hx = g.dragonX(0, 0), hy = g.dragonY(0, 0);
    EXPECT_EQ(g.dragonStreamVolley(0), ToFlag(!c.streamBefore));
    EXPECT_EQ(g.dragonVolleyDelay(0), 5);
    for (int i = 0; i < 5; i++) {
        const float a = h + c.headings[i] * g.dragonTurnStep;
        // The fireballs start from the head's new place and have already made one move when the
        // call returns, so each is one frame's speed away from it.
        EXPECT_NEAR(g.dragonHeading(97 + i, 0), a, 1e-5) << i;
        EXPECT_NEAR(g.dragonX(97 + i, 0), hx + c.speeds[i] * std::cos(a), 0.05) << i;
        EXPECT_NEAR(g.dragonY(97 + i, 0), hy + c.speeds[i] * std::sin(a), 0.05) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, VolleyTest,
    ::testing::Values(VolleyCase{"Stream", kFalse, 2, {0, 0, 0, 0, 0}, {409.6f, 435.2f, 460.8f, 486.4f, 512}},
                      VolleyCase{"Fan", kTrue, 2, {0, 2, -2, 4, -4}, {256, 256, 256, 256, 256}},
                      VolleyCase{"FanOwnSpread", kTrue, 3, {0, 3, -3, 6, -6}, {256, 256, 256, 256, 256}},
                      VolleyCase{"StreamOwnSpread", kFalse, 3, {0, 0, 0, 0, 0}, {537.6f, 563.2f, 588.8f, 614.4f, 640}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the death chain ---

struct BlastStep {
    int bodyPic, headPic;  // explosion picture index, -1 nothing drawn
    int sounds;
};

struct BlastCase {
    const char* name;
    // The game clock on the first frame after the kill. Its parity decides how long the first
    // picture stays.
    int16_t startClock;
    std::vector<BlastStep> steps;
};

class BlastTest : public DragonTest, public ::testing::WithParamInterface<BlastCase> {};

// The blast timer steps only on even clocks, after the body is drawn and before the head. On such
// a frame the head is already one picture ahead, as in 40 for the body and 42 for the head. A kill
// seen first on an odd clock therefore shows picture 40 for both and sounds 33 times, then 32
// times more on the next frame for the body alone.
TEST_P(BlastTest, KilledDragonBurstsAlongItsChain) {
    const BlastCase& c = GetParam();
    soundEnabled = kTrue;
    BlankDragonArt();
    for (int p = 40; p <= 46; p += 2) {
        // Each picture is filled with its own index as colour, so a sampled pixel can be compared
        // directly with the expected index.
        SetPic(kImage1, p, Solid(8, 8, static_cast<plat::Color>(p)));
        SetPic(kImage1, p + 1, Solid(8, 8, 0));
    }
    // Facing left: the body stretches to the right of the standing head.
    StraightDragon(0, 1000, 4000, 3.14159f);
    // Set before the hit so that ApplyDamage runs as it does in a game.
    g.gameActive = kTrue;
    ApplyDamage(0, 1000, 4000, 96);
    ASSERT_EQ(g.dragonHp(0), 0);
    ASSERT_EQ(g.dragonBlastTimer(0), 3);
    for (size_t i = 0; i < c.steps.size(); i++) {
        const BlastStep& st = c.steps[i];
        // RunSlot does not advance the clock, so the test sets it by hand for every step.
        g.gameClock = static_cast<int16_t>(c.startClock + i);
        plat::BackBuffer().Clear(0);
        plat::ClearSoundPlayLog();
        RunSlot(0);
        const plat::Color head = At(RoundI(g.dragonX(0, 0) / 15), RoundI(g.dragonY(0, 0) / 15));
        // Point 24 is a multiple of three and so one of the points that are drawn. It lies at
        // least 3072 twips from the head, too far for the two explosions to cover each other.
        const plat::Color body = At(RoundI(g.dragonX(24, 0) / 15), RoundI(g.dragonY(24, 0) / 15));
        EXPECT_EQ(head, st.headPic < 0 ? 0u : static_cast<plat::Color>(st.headPic)) << i;
        EXPECT_EQ(body, st.bodyPic < 0 ? 0u : static_cast<plat::Color>(st.bodyPic)) << i;
        int hakai = 0;
        for (int32_t h : plat::SoundPlayLog()) hakai += h == sndHakai;
        EXPECT_EQ(hakai, st.sounds) << i;
        EXPECT_FLOAT_EQ(g.dragonX(0, 0), 1000);  // the dead head stands still
    }
}

// 32 body points and the head are drawn; frame 3 sounds for each.
INSTANTIATE_TEST_SUITE_P(
    Clocks, BlastTest,
    ::testing::Values(BlastCase{"KilledOnEvenFrame",
                                0,
                                {{40, 42, 32}, {42, 42, 0}, {42, 44, 0}, {44, 44, 0}, {44, 46, 0}, {-1, -1, 0}}},
                      BlastCase{"KilledOnOddFrame",
                                1,
                                {{40, 40, 33}, {40, 42, 32}, {42, 42, 0}, {42, 44, 0}, {44, 44, 0}, {44, 46, 0},
                                 {-1, -1, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FreeCase {
    int16_t speed;
    int frames;
};

class BreakUpTest : public DragonTest, public ::testing::WithParamInterface<FreeCase> {};

// The speed of a dead dragon is the spacing of its chain and grows by about a tenth each frame.
// From 128 it is still below 3000 after 33 frames and near 3270 after 34. From 160, the speed in
// the rush, it takes 31.
TEST_P(BreakUpTest, DeadDragonsSlotIsFreedOnceItsSpeedPasses2999) {
    const FreeCase& c = GetParam();
    StraightDragon(0, 6000, 4000, 0);
    g.dragonSpeed(0) = c.speed;
    g.dragonHp(0) = 0;
    g.enemyIndex = 0;
    int frames = 0;
    // The bound of 100 ends the loop if the speed should stop growing.
    while (g.dragonSpeed(0) <= 2999 && frames < 100) {
        SteerDragon();
        frames++;
        // The body stretches away at the current spacing.
        EXPECT_NEAR(g.dragonX(0, 0) - g.dragonX(1, 0), g.dragonSpeed(0), 0.5);
    }
    EXPECT_EQ(frames, c.frames);
    const int16_t freed = g.dragonSpeed(0);
    SteerDragon();
    // Growth ends with the first value past 2999, which also keeps the number well inside 16 bits.
    EXPECT_EQ(g.dragonSpeed(0), freed);  // no longer grows
}

INSTANTIATE_TEST_SUITE_P(Speeds, BreakUpTest, ::testing::Values(FreeCase{128, 34}, FreeCase{160, 31}));

// A speed of 3000 or more is the mark of a free slot; there is no separate flag. 2999 is still in
// use and grows once more, to 3299.
TEST_F(DragonTest, SlotAt3000IsFreeAndSkippedWhile2999StillRuns) {
    struct {
        int16_t speed;
        int16_t after;
    } cases[] = {{3000, 3000}, {2999, 3299}};
    for (auto c : cases) {
        StraightDragon(0, 6000, 4000, 0);
        g.dragonHp(0) = 0;
        g.dragonSpeed(0) = c.speed;
        RunFrame();  // a title frame
        EXPECT_EQ(g.dragonSpeed(0), c.after) << c.speed;
    }
}

TEST_F(DragonTest, KilledDragonsSlotIsReusedInAGame) {
    g.gameActive = kTrue;
    ResetRound();
    Frames(3);
    // A full 96 points kills at once and starts the break-up from speed 128, the case that takes
    // 34 frames.
    ApplyDamage(0, g.dragonX(0, 0), g.dragonY(0, 0), 96);
    ASSERT_EQ(g.progressCount, 1);
    // The spawn clock is past 10 by now: the slot is taken again on the
    // frame its break-up ends.
    int respawnedAt = -1;
    for (int f = 1; f <= 80 && respawnedAt < 0; f++) {
        RunFrame();
        // The kill leaves 0 hit points, so 96 can only mean that a new dragon was set up in the
        // slot.
        if (g.dragonHp(0) == 96) respawnedAt = f;
        if (respawnedAt < 0) {
            EXPECT_LT(g.dragonSpeed(0), 3000) << f;
        }
    }
    EXPECT_EQ(respawnedAt, 34);
    EXPECT_EQ(g.dragonSpeed(0), 128);
}

// --- contact with the ship ---

struct ContactCase {
    const char* name;
    bool alive;
    // eyeCycle matters only to kind 3 and transform only to kind 7. The other rows leave them at
    // 0.
    int16_t kind, eyeCycle, transform;
    Flag gameActive;
    float playerX, playerY;
    bool killed;
};

class ContactTest : public DragonTest, public ::testing::WithParamInterface<ContactCase> {};

// The head at (6000, 3000) heading right moves to (6128, 3000) when alive;
// its body lies 128 twips a point behind. Fireball 97 flies from (3000, 6000)
// to (3256, 6000).
TEST_P(ContactTest, HeadBodyAndFireballBoxesAreStrict) {
    // The ship is placed relative to where things are after the move, since contact is tested with
    // the new positions. A dead head does not move, which is why that row uses 6000 instead of
    // 6128.
    const ContactCase& c = GetParam();
    StraightDragon(0, 6000, 3000, 0);
    if (!c.alive) g.dragonHp(0) = 0;
    g.dragonX(97, 0) = 3000;
    g.dragonY(97, 0) = 6000;
    g.playerKind = c.kind;
    g.brummokEyeCycle = c.eyeCycle;
    g.vantroxTransform = c.transform;
    g.gameActive = c.gameActive;
    // -1 means that no death is under way. A fatal touch sets the timer to 0, the value checked at
    // the end.
    g.playerDeathTimer = -1;
    g.respawnTimer = 0;
    g.playerX = c.playerX;
    g.playerY = c.playerY;
    RunSlot(0);
    EXPECT_EQ(g.playerDeathTimer, c.killed ? 0 : -1);
}

// The pairs around each limit show strict comparison: 479 touches and 480 does not for the head,
// 127 and 128 for a fireball. The head's box is square, as the corner row shows. Kinds 3 and 7 add
// their own protection, which ends by eye cycle 172 and at transform 40.
INSTANTIATE_TEST_SUITE_P(
    Boxes, ContactTest,
    ::testing::Values(ContactCase{"HeadInside", true, 0, 0, 0, kTrue, 6128 + 479, 3000, true},
                      ContactCase{"HeadEdge", true, 0, 0, 0, kTrue, 6128 + 480, 3000, false},
                      ContactCase{"HeadCorner", true, 0, 0, 0, kTrue, 6128 + 479, 3000 - 479, true},
                      ContactCase{"BodyPoint", true, 0, 0, 0, kTrue, 6128 - 128 * 20, 3000 + 200, true},
                      ContactCase{"BesideBody", true, 0, 0, 0, kTrue, 6128 - 128 * 20, 3000 + 300, false},
                      ContactCase{"FireballInside", true, 0, 0, 0, kTrue, 3256 + 127, 6000, true},
                      ContactCase{"FireballEdge", true, 0, 0, 0, kTrue, 3256 + 128, 6000, false},
                      ContactCase{"DeadHeadHarmless", false, 0, 0, 0, kTrue, 6000, 3000, false},
                      ContactCase{"DeadDragonsFireball", false, 0, 0, 0, kTrue, 3256, 6000, true},
                      ContactCase{"BrummokEyeShut", true, 3, 100, 0, kTrue, 6128, 3000, false},
                      ContactCase{"BrummokEyeOpen", true, 3, 172, 0, kTrue, 6128, 3000, true},
                      ContactCase{"VantroxTransforming", true, 7, 0, 39, kTrue, 3256, 6000, false},
                      ContactCase{"VantroxTransformed", true, 7, 0, 40, kTrue, 3256, 6000, true},
                      ContactCase{"TitleScreen", true, 0, 0, 0, kFalse, 6128, 3000, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct RangeCase {
    const char* name;
    bool alive;
    int16_t kind;
    bool boxes;
};

class HitRangeTest : public DragonTest, public ::testing::WithParamInterface<RangeCase> {};

// The boxes appear only where a touch would count: a dead dragon has none, nor does one facing
// kind 3 with its eye shut.
TEST_P(HitRangeTest, HitRangeBoxesOfALiveDragon) {
    const RangeCase& c = GetParam();
    BlankDragonArt();
    g.showHitRange = kTrue;
    g.playerKind = c.kind;
    g.brummokEyeCycle = 0;
    StraightDragon(0, 6000, 3000, 0);
    if (!c.alive) g.dragonHp(0) = 0;
    RunSlot(0);
    const plat::Color expected = c.boxes ? kYellow : 0u;
    // The head is at 6128 after its move. 450 twips to the side is inside the 480 box and 540,
    // checked below, is outside. Row 200 is y 3000.
    EXPECT_EQ(At(RoundI((6128 + 450) / 15.0), 200), expected);  // head box: 480 either side
    // Body point 40 is at 6128 - 5120 = 1008. Its box ends somewhere between 220 and 300 twips
    // from the centre.
    EXPECT_EQ(At(RoundI((6128 - 128 * 40) / 15.0), RoundI((3000 + 220) / 15.0)), expected);  // a body box
    EXPECT_EQ(At(RoundI((6128 + 540) / 15.0), 200), 0u);
    EXPECT_EQ(At(RoundI((6128 - 128 * 40) / 15.0), RoundI((3000 + 300) / 15.0)), 0u);
}

INSTANTIATE_TEST_SUITE_P(States, HitRangeTest,
                         ::testing::Values(RangeCase{"Alive", true, 0, true}, RangeCase{"Dead", false, 0, false},
                                           RangeCase{"Shielded", true, 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- spawning ---

struct InitCase {
    const char* name;
    int16_t gameClock, progressCount;
    Flag rush;
    // Where the whole chain starts: half a field width outside the left or right edge at the top
    // or bottom, or, in the rush, at x 12000 and half the field height.
    float x, y;
    bool fromRight;
};

class InitDragonTest : public DragonTest, public ::testing::WithParamInterface<InitCase> {};

TEST_P(InitDragonTest, SideAndHeightFromClockAndProgress) {
    const InitCase& c = GetParam();
    g.gameClock = c.gameClock;
    g.progressCount = c.progressCount;
    g.bossRushActive = c.rush;
    g.optionCount = 2;
    // Set to an unusual value beforehand, because InitDragon must leave the gain of the slot's
    // earlier dragon in place.
    g.dragonTurnGain(0, 4) = 0.3f;
    g.dragonBlastTimer(4) = 0;
    InitDragon(4);
    // All points start on one spot, and the body is drawn out behind the head as it flies. From
    // the right the heading is half the wrap value, which points left, with a slight turn already
    // in it.
    for (int e = 0; e <= 96; e++) {
        EXPECT_FLOAT_EQ(g.dragonX(e, 4), c.x) << e;
        EXPECT_FLOAT_EQ(g.dragonY(e, 4), c.y) << e;
        EXPECT_FLOAT_EQ(g.dragonHeading(e, 4), c.fromRight ? g.dragonHeadingWrap / 2 : 0) << e;
        EXPECT_FLOAT_EQ(g.dragonTurn(e, 4), c.fromRight ? g.dragonTurnStep / 4 : 0) << e;
    }
    for (int e = 97; e <= 101; e++) {
        EXPECT_FLOAT_EQ(g.dragonX(e, 4), 18000);
        EXPECT_FLOAT_EQ(g.dragonY(e, 4), 0);
        EXPECT_FLOAT_EQ(g.dragonHeading(e, 4), 0);
    }
    EXPECT_EQ(g.dragonSpeed(4), c.rush ? 160 : 128);
    // In the rush the dragon has twelve times the hit points, 1152, and flies at 160.
    EXPECT_EQ(g.dragonHp(4), c.rush ? 96 * 12 : 96);
    EXPECT_EQ(g.dragonSpread(4), 2);
    EXPECT_EQ(g.dragonVolleyDelay(4), 200);
    EXPECT_EQ(g.dragonStreamVolley(4), kFalse);
    EXPECT_FLOAT_EQ(g.dragonTurnGain(0, 4), 0.3f);  // the gain is kept
}

INSTANTIATE_TEST_SUITE_P(
    Sides, InitDragonTest,
    ::testing::Values(InitCase{"RightTop", 6, 0, kFalse, 18000, 0, true},
                      InitCase{"LeftBottom", 3, 4, kFalse, -6000, 8610, false},
                      InitCase{"LeftTop", 8, 0, kFalse, -6000, 0, false},
                      InitCase{"RightBottom", 9, 0, kFalse, 18000, 8610, true},
                      InitCase{"Rush", 7, 30, kTrue, 12000, 4305, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct SpawnCase {
    const char* name;
    int16_t progressCount, lastSlot;
    // Speeds of the first three slots, which also say whether each is free: 3000 and above is
    // free.
    int16_t speeds[3];
    bool spawned;
    int slot;
};

class TrySpawnTest : public DragonTest, public ::testing::WithParamInterface<SpawnCase> {};

// Slots are searched from 0 up to lastDragonSlot, and the first free one is taken. None is taken
// once progress has reached 30, however many are free.
TEST_P(TrySpawnTest, FirstFreeSlotInPlayGetsANewDragon) {
    const SpawnCase& c = GetParam();
    g.progressCount = c.progressCount;
    g.lastDragonSlot = c.lastSlot;
    for (int s = 0; s <= 8; s++) {
        // The slots from 3 on are all free, so a search running past lastDragonSlot would find one
        // and fail the test.
        g.dragonSpeed(s) = s < 3 ? c.speeds[s] : 3000;
        g.dragonHp(s) = 0;
    }
    EXPECT_EQ(TrySpawnDragon(), ToFlag(c.spawned));
    // Every slot is looked at, so a second dragon or one in the wrong slot is caught as well.
    for (int s = 0; s <= 8; s++) {
        const bool isNew = c.spawned && s == c.slot;
        EXPECT_EQ(g.dragonHp(s), isNew ? 96 : 0) << s;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Slots, TrySpawnTest,
    ::testing::Values(SpawnCase{"FreeSlot0", 0, 0, {3000, 128, 128}, true, 0},
                      SpawnCase{"NotYetFree", 0, 0, {2999, 3000, 3000}, false, -1},
                      SpawnCase{"SecondSlot", 5, 2, {128, 3100, 3000}, true, 1},
                      SpawnCase{"BeyondLastSlot", 0, 0, {128, 3000, 3000}, false, -1},
                      SpawnCase{"RoundsThirtyReached", 30, 2, {3000, 3000, 3000}, false, -1}),
    [](const auto& info) { return std::string(info.param.name); });

struct ClockCase {
    const char* name;
    int16_t clock, lastSlot, playMode;
    bool slotFree;
    Flag rush;
    // level is the starting value of both the shutter and the blue ball level, so a rise in the
    // wrong one shows.
    int16_t progress, level;
    int16_t clockAfter, lastSlotAfter;
    bool spawned;
    int16_t shutterAfter, blueBallAfter;
};

class SpawnClockTest : public DragonTest, public ::testing::WithParamInterface<ClockCase> {};

// From 10 on the clock tries to spawn and goes back to 0 when it succeeds. If no slot is free or
// progress has reached 30, it keeps counting, 10 to 11 or 50 to 51. At 100 it starts over and
// opens one more slot, up to 8. In modes 2 and 3 the slots stop at 2, and the mode's own level
// rises as well, up to 4. In the rush it is simply set to 0.
TEST_P(SpawnClockTest, ClockSpawnsOrWidensThePlay) {
    const ClockCase& c = GetParam();
    g.dragonSpawnClock = c.clock;
    g.lastDragonSlot = c.lastSlot;
    g.playMode = c.playMode;
    g.bossRushActive = c.rush;
    g.progressCount = c.progress;
    g.shutterLevel = c.level;
    g.blueBallLevel = c.level;
    for (int s = 0; s <= 8; s++) {
        g.dragonSpeed(s) = 128;
        // A value that no new dragon has, so 96 in slot 0 proves a spawn.
        g.dragonHp(s) = 5;
    }
    if (c.slotFree) g.dragonSpeed(0) = 3000;
    RunDragonSpawnClock();
    EXPECT_EQ(g.dragonSpawnClock, c.clockAfter);
    EXPECT_EQ(g.lastDragonSlot, c.lastSlotAfter);
    EXPECT_EQ(g.dragonHp(0) == 96, c.spawned);
    EXPECT_EQ(g.shutterLevel, c.shutterAfter);
    EXPECT_EQ(g.blueBallLevel, c.blueBallAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SpawnClockTest,
    ::testing::Values(ClockCase{"Counting", 5, 0, 0, true, kFalse, 0, 1, 6, 0, false, 1, 1},
                      ClockCase{"SpawnsAt10", 10, 0, 0, true, kFalse, 0, 1, 0, 0, true, 1, 1},
                      ClockCase{"NoFreeSlot", 10, 0, 0, false, kFalse, 0, 1, 11, 0, false, 1, 1},
                      ClockCase{"RoundsThirty", 50, 0, 0, true, kFalse, 30, 1, 51, 0, false, 1, 1},
                      ClockCase{"Widens", 100, 3, 0, false, kFalse, 0, 1, 0, 4, false, 1, 1},
                      ClockCase{"WidensAtMost8", 100, 8, 0, false, kFalse, 0, 1, 0, 8, false, 1, 1},
                      ClockCase{"ShutterWidens", 100, 0, 2, false, kFalse, 0, 1, 0, 1, false, 2, 1},
                      ClockCase{"ShutterHeldAt2", 100, 2, 2, false, kFalse, 0, 4, 0, 2, false, 4, 4},
                      ClockCase{"BlueBallHeldAt2", 100, 2, 3, false, kFalse, 0, 3, 0, 2, false, 3, 4},
                      ClockCase{"RushResets", 40, 0, 5, false, kTrue, 30, 1, 0, 0, false, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// --- whole rounds ---

TEST_F(DragonTest, TitleRoundFliesTheFirstDragonButSpawnsNoMore) {
    const float x0 = g.dragonX(0, 0);
    Frames(150);
    EXPECT_NE(g.dragonX(0, 0), x0);
    EXPECT_EQ(g.lastDragonSlot, 0);
    // The clock does not even count on the title, so no second slot can open.
    EXPECT_EQ(g.dragonSpawnClock, 0);
    EXPECT_EQ(g.playerDeathTimer, -1);  // dragons cannot kill on the title
}

TEST_F(DragonTest, NoviceGameDragonsSpawnAndKillTheShipWhichRespawns) {
    // A fixed seed makes the round repeat itself, so the 1500 frames are either always enough or
    // never.
    SeedRandom(3);
    g.gameActive = kTrue;
    ResetRound();
    bool died = false, respawned = false;
    for (int f = 0; f < 1500 && !respawned; f++) {
        RunFrame();
        died = died || g.playerDeathTimer >= 0;
        // A miss counted after a death was seen is taken as the sign that the ship came back.
        respawned = died && g.missCount > 0;
    }
    EXPECT_TRUE(died);
    EXPECT_TRUE(respawned);
    EXPECT_GE(g.lastDragonSlot, 1);  // the spawn clock widened the play
}

// Everything the dragons, the ship and its death leave in the record.
std::vector<float> Snapshot() {
    // Values go in by a fixed order of loops, so the same index means the same field in two
    // snapshots. Whole numbers are stored as floats to keep one list.
    std::vector<float> v;
    for (int s = 0; s <= 8; s++) {
        for (int e = 0; e <= 101; e++) {
            v.push_back(g.dragonX(e, s));
            v.push_back(g.dragonY(e, s));
            v.push_back(g.dragonHeading(e, s));
            v.push_back(g.dragonTurnGain(e, s));
        }
        v.push_back(g.dragonSpeed(s));
        v.push_back(g.dragonHp(s));
        v.push_back(g.dragonVolleyDelay(s));
    }
    for (int i = 0; i <= 30; i++) {
        v.push_back(g.trailX(i));
        v.push_back(g.trailY(i));
        v.push_back(g.debrisX(i));
        v.push_back(g.debrisY(i));
    }
    v.push_back(g.playerX);
    v.push_back(g.playerY);
    v.push_back(g.shipBank);
    v.push_back(g.playerDeathTimer);
    v.push_back(g.missCount);
    v.push_back(g.lastDragonSlot);
    // An FNV-1a style hash taken over whole pixels. Each step depends on the one before, so the
    // order of the pixels counts as well as their values.
    uint32_t hash = 2166136261u;
    for (plat::Color c : plat::BackBuffer().pixels) hash = (hash ^ c) * 16777619u;
    // Cut to 24 bits because a float holds every whole number of that size exactly. More bits
    // would be rounded and could hide a difference.
    v.push_back(static_cast<float>(hash & 0xFFFFFF));
    return v;
}

// The parameter is the value for gameActive, so the same run is made once on the title and once in
// a game.
class DeterminismTest : public DragonTest, public ::testing::WithParamInterface<Flag> {
protected:
    std::vector<float> Run() {
        // Seeded before ResetRound, so that random numbers drawn during the reset repeat too.
        SeedRandom(2024);
        g.gameActive = GetParam();
        ResetRound();
        for (int f = 0; f < 400; f++) {
            // The pointer sweeps a figure over the field.
            PointAt(6000 + 4500 * std::sin(f * 0.05f), 4000 + 3000 * std::sin(f * 0.031f));
            RunFrame();
        }
        return Snapshot();
    }
};

TEST_P(DeterminismTest, SameSeedAndPointerGiveTheSameRound) {
    const std::vector<float> first = Run();
    // Tearing down and setting up by hand gives the second run a new harness. The framework's own
    // calls still enclose the test, so every SetUp keeps its matching TearDown.
    TearDown();
    SetUp();
    const std::vector<float> second = Run();
    ASSERT_EQ(first.size(), second.size());
    // Compared exactly, without tolerance, since the same steps must give the same bits. The first
    // difference stops the test and prints its index in the snapshot.
    for (size_t i = 0; i < first.size(); i++) ASSERT_EQ(first[i], second[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(Rounds, DeterminismTest, ::testing::Values(kFalse, kTrue),
                         [](const auto& info) { return info.param ? std::string("Novice") : std::string("Title"); });

}  // namespace
