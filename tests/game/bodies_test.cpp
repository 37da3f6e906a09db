// The boss characters' bodies and cores: placement and mirroring for both
// users, the parts the rush opponent loses, VANTROX's transformation and the
// core's brightness.
#include <string>
#include <vector>

#include "characters/characters.h"
#include "core/pictures.h"
#include "core/vbmath.h"
#include "harness.h"
#include "test_pictures.h"

namespace {

// Paints marker pictures of known plain colours into the character sheets, runs the real drawing
// calls and reads the back buffer to see where those colours landed. BodiesTest first blanks the
// body and part pictures, so a test makes visible just the ones it measures, and Find turns a
// colour into a bounding box and a pixel count. Expected sizes are doubled because one game px
// covers two screen px. The drawing calls also take state from the global g and DrawCharacterBody
// advances some of it, so clocks, timers and HP have to be set before the call.
constexpr plat::Color kLeftHalf = 0x0000C0, kRightHalf = 0x00C000, kStub = 0xC00000, kPlate = 0xC0C000;
constexpr float kX = 6000, kY = 3990;  // (400, 266) screen px
// These are kX / 15 and kY / 15, at 15 twips to a screen px. Drawing takes the twips and the
// expectations use the px, so both pairs must change together.
constexpr int kPx = 400, kPy = 266;

// A picture whose left and right halves tell its facing apart, with a mask
// that shows all of it.
void TwoHalves(Sheet sheet, int picture, int mask, int w, int h) {
    plat::Surface s = Solid(w, h, kLeftHalf);
    for (int y = 0; y < h; y++)
        for (int x = w / 2; x < w; x++) s.Row(y)[x] = kRightHalf;
    SetPic(sheet, picture, s);
    SetPic(sheet, mask, Solid(w, h, 0));
}

// A black picture with a white mask leaves the backdrop as it was, so the drawing code runs in
// full without adding a colour that Find could count.
void Invisible(Sheet sheet, int picture, int mask, int w, int h) {
    SetPic(sheet, picture, Solid(w, h, 0));
    SetPic(sheet, mask, Solid(w, h, 0xFFFFFF));
}

struct Box {
    // The edges are inclusive, and the start values lose against the first matching pixel. With no
    // match, count stays 0 and the edges mean nothing, so check count before using them.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, count = 0;
};

// Matches the exact colour over the whole back buffer, so leftovers of an earlier draw count too;
// clear the buffer between measurements.
Box Find(plat::Color c) {
    Box b;
    const plat::Surface& s = plat::BackBuffer();
    for (int y = 0; y < s.height; y++)
        for (int x = 0; x < s.width; x++)
            if (s.Get(x, y) == c) {
                b.left = std::min(b.left, x);
                b.top = std::min(b.top, y);
                b.right = std::max(b.right, x);
                b.bottom = std::max(b.bottom, y);
                b.count++;
            }
    return b;
}

class BodiesTest : public GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        ResetRound();
        // -1 means the player is alive; 0 and above count as dying, which hides the parts and the
        // core. It is set after ResetRound so that the reset cannot overwrite it.
        g.playerDeathTimer = -1;
        for (Sheet s : {kImgnx, kImgsp, kImgbk, kImgmx, kImgvx, kImgvxs}) Invisible(s, 0, 1, 8, 8);
        // The order is reversed on this sheet: the mask is picture 0, and the part pictures are 1
        // and 2.
        Invisible(kImgspp, 1, 0, 8, 16);
        SetPic(kImgspp, 2, Solid(8, 16, 0));
        Invisible(kImgvxp, 0, 1, 2, 6);
        plat::BackBuffer().Clear(0);
    }
};

// --- placement and facing ---

struct PlaceCase {
    const char* name;
    int16_t kind;
    Sheet sheet;
    int w, h;          // game px
    // How far the body's left and top edges lie before the anchor. NexMkII is 96 game px, so 192
    // screen px wide: facing right it spans 400 - 112 = 288 to 479, facing left 320 to 511. Its
    // two offsets add up to the width, a true mirror about the anchor; VANTROX's 60 + 67 is one px
    // short of its 128.
    int offRight, offLeft, offY;  // screen px
};

class BodyPlaceTest : public BodiesTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(BodyPlaceTest, BodySitsAtItsOffsetsAndMirrorsForThePlayer) {
    const PlaceCase& c = GetParam();
    TwoHalves(c.sheet, 0, 1, c.w, c.h);
    for (Flag facingRight : {kTrue, kFalse}) {
        SCOPED_TRACE(facingRight ? "facing right" : "facing left");
        plat::BackBuffer().Clear(0);
        // 40 is the finished transformation, which no longer steps, so kind 7 is drawn from its
        // full-size sheet in both passes. The other kinds ignore it.
        g.vantroxTransform = 40;
        DrawCharacterBody(kX, kY, facingRight, c.kind);
        const Box l = Find(kLeftHalf), r = Find(kRightHalf);
        const int left = kPx - (facingRight ? c.offRight : c.offLeft), top = kPy - c.offY;
        // The artwork faces left: facing right, its right half comes first.
        const Box& first = facingRight ? r : l;
        const Box& second = facingRight ? l : r;
        ASSERT_GT(first.count, 0);
        EXPECT_EQ(first.left, left);
        EXPECT_EQ(first.top, top);
        EXPECT_EQ(second.right, left + 2 * c.w - 1);
        EXPECT_EQ(second.bottom, top + 2 * c.h - 1);
        // The halves must not overlap or interleave, which the outer edges alone would not show.
        EXPECT_LT(first.right, second.left);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BodyPlaceTest,
    ::testing::Values(PlaceCase{"NexMkII", 1, kImgnx, 96, 64, 112, 80, 64},
                      PlaceCase{"Spindrak", 2, kImgsp, 64, 64, 46, 82, 64},
                      PlaceCase{"Brummok", 3, kImgbk, 96, 96, 176, 16, 84},
                      PlaceCase{"Miredox", 4, kImgmx, 128, 128, 128, 128, 128},
                      PlaceCase{"VantroxTransformed", 7, kImgvx, 64, 50, 60, 67, 50}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BodiesTest, OtherKindsDrawNothingAndLeaveVantroxAlone) {
    // Every body sheet gets a visible picture, so a stray draw by one of these kinds would leave
    // kLeftHalf behind.
    for (Sheet s : {kImgnx, kImgsp, kImgbk, kImgmx, kImgvx, kImgvxs}) SetPic(s, 0, Solid(8, 8, kLeftHalf));
    for (Sheet s : {kImgnx, kImgsp, kImgbk, kImgmx, kImgvx, kImgvxs}) SetPic(s, 1, Solid(8, 8, 0));
    float x = kX, y = kY;
    for (int16_t kind : {0, 5, 6, 8, 9}) {
        g.vantroxTransform = 12;
        // An odd clock is when kind 7 would step 12 to 13, so an unchanged 12 shows that these
        // kinds never reach that code.
        g.gameClock = 1;
        DrawCharacterBody(x, y, kTrue, kind);
        EXPECT_EQ(g.vantroxTransform, 12) << kind;
    }
    // The buffer is not cleared inside the loop, so this one count covers all five kinds.
    EXPECT_EQ(Find(kLeftHalf).count, 0);
}

// --- parts that break off the rush opponent ---

struct PartsCase {
    const char* name;
    int16_t kind;
    int16_t optionCount, rushIndex, hp;
    int expected;  // parts drawn, nearest the body first
};

class BodyPartsTest : public BodiesTest, public ::testing::WithParamInterface<PartsCase> {};

// Gives the stubs or plates a colour of their own and counts its pixels. The total only comes to
// expected * each if the parts do not overlap, so the count checks their spacing as well as their
// number.
TEST_P(BodyPartsTest, TheOpponentLosesItsOutermostPartsFirst) {
    const PartsCase& c = GetParam();
    SetPic(kImgspp, 1, Solid(8, 16, kStub));
    SetPic(kImgspp, 2, Solid(8, 16, kStub));
    SetPic(kImgvxp, 0, Solid(2, 6, kPlate));
    SetPic(kImgvxp, 1, Solid(2, 6, 0));
    g.bossRushActive = kTrue;
    g.optionCount = c.optionCount;
    g.bossRushIndex = c.rushIndex;
    g.rivalHp = c.hp;
    g.vantroxTransform = 40;
    float x = kX, y = kY;
    DrawCharacterBody(x, y, kFalse, c.kind);
    const bool plates = c.kind == 7;
    const Box b = Find(plates ? kPlate : kStub);
    // The screen area of one part: a 2 x 6 plate covers 4 x 12 px, an 8 x 16 stub 16 x 32.
    const int each = plates ? 4 * 12 : 16 * 32;
    EXPECT_EQ(b.count, c.expected * each);
    // With no part drawn, the box keeps its start value of -1 and has no edge to compare.
    if (c.expected > 0) {
        // Facing left, part 0 lies nearest the body: the drawn run ends there.
        const int nearOff = c.kind == 2 ? 40 : c.kind == 4 ? 73 : 33;
        // The offset gives the left edge of part 0; adding its width less one gives its last
        // column. For SPINDRAK that is 400 - 40 + 15 = 375.
        EXPECT_EQ(b.right, kPx - nearOff + (plates ? 3 : 15));
    }
}

// Start HP 16 (no options, first entry) unless given: SPINDRAK and VANTROX
// lose parts below 2/3, 1/2 and 2/5 of it, MIREDOX below 2/3, 1/2, 2/5, 1/3.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, BodyPartsTest,
    ::testing::Values(PartsCase{"SpindrakWhole", 2, 0, 0, 16, 3}, PartsCase{"SpindrakAtTwoThirds", 2, 0, 0, 11, 3},
                      PartsCase{"SpindrakBelowTwoThirds", 2, 0, 0, 10, 2}, PartsCase{"SpindrakAtHalf", 2, 0, 0, 8, 2},
                      PartsCase{"SpindrakBelowHalf", 2, 0, 0, 7, 1}, PartsCase{"SpindrakBelowTwoFifths", 2, 0, 0, 6, 0},
                      PartsCase{"MiredoxBelowTwoThirds", 4, 0, 0, 10, 3}, PartsCase{"MiredoxBelowHalf", 4, 0, 0, 7, 2},
                      PartsCase{"MiredoxBelowTwoFifths", 4, 0, 0, 6, 1}, PartsCase{"MiredoxBelowThird", 4, 0, 0, 5, 0},
                      PartsCase{"VantroxPlatesBelowHalf", 7, 0, 0, 7, 1},
                      // An option picked up raises the start HP at once: 32 x 2 = 64.
                      PartsCase{"OptionsAndIndexRaiseTheStartHp", 2, 1, 1, 40, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BodiesTest, ThePlayerShowsEveryPartWhileAliveAndNoneWhileDying) {
    SetPic(kImgspp, 1, Solid(8, 16, kStub));
    SetPic(kImgspp, 2, Solid(8, 16, kStub));
    g.rivalHp = 0;  // the opponent's HP means nothing to the player
    float x = kX, y = kY;
    DrawCharacterBody(x, y, kTrue, 4);
    EXPECT_EQ(Find(kStub).count, 4 * 16 * 32);
    plat::BackBuffer().Clear(0);
    g.playerDeathTimer = 2;
    DrawCharacterBody(x, y, kTrue, 4);
    EXPECT_EQ(Find(kStub).count, 0);
}

// --- VANTROX's transformation ---

struct StepCase {
    const char* name;
    int16_t before, gameClock, respawnTimer, after;
};

class VantroxStepTest : public BodiesTest, public ::testing::WithParamInterface<StepCase> {};

// One call moves the transformation by at most one step. A respawnTimer of 0 does not count as
// even: EvenClock has it at 0 and stays at 5, while a count of 12 on the same clock steps 25 to
// 26.
TEST_P(VantroxStepTest, StepsOnOddFramesAndEvenRespawnCounts) {
    const StepCase& c = GetParam();
    g.vantroxTransform = c.before;
    g.gameClock = c.gameClock;
    g.respawnTimer = c.respawnTimer;
    g.rivalCoreLevel = 0;
    float x = kX, y = kY;
    DrawCharacterBody(x, y, kTrue, 7);
    EXPECT_EQ(g.vantroxTransform, c.after);
    // The core level depends on the value before the step. The call that goes from 39 to 40 leaves
    // it at 0, and the next one sets 15, the lowest level sampled that shows the brightest core.
    EXPECT_EQ(g.rivalCoreLevel, c.before > 39 ? 15 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, VantroxStepTest,
    ::testing::Values(StepCase{"OddClock", 5, 7, 0, 6}, StepCase{"EvenClock", 5, 8, 0, 5},
                      StepCase{"EvenRespawnCount", 25, 8, 12, 26}, StepCase{"OddRespawnCount", 25, 8, 13, 25},
                      StepCase{"ReachesForty", 39, 1, 0, 40}, StepCase{"CompleteSetsTheCoreLevel", 40, 1, 0, 40}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BodiesTest, VantroxGrowsThroughItsStages) {
    TwoHalves(kImgvxs, 0, 1, 33, 32);
    TwoHalves(kImgvx, 0, 1, 64, 50);
    float x = kX, y = kY;
    struct Stage {
        int16_t n;  // after the step
        int width;  // screen px, both halves
    };
    // 0..9 the small form; 10..19 it swells; 20..29 the body grows; then full size.
    for (const Stage s : {Stage{5, 66}, Stage{15, RoundI(2 * (33 + 1.6 * 5))}, Stage{25, RoundI(2 * (38 + 1.2 * 15))},
                          Stage{35, 128}}) {
        plat::BackBuffer().Clear(0);
        // The call steps before it draws, so starting one lower on an odd clock draws exactly
        // stage s.n.
        g.vantroxTransform = static_cast<int16_t>(s.n - 1);
        g.gameClock = 1;
        DrawCharacterBody(x, y, kFalse, 7);
        const Box l = Find(kLeftHalf), r = Find(kRightHalf);
        ASSERT_GT(l.count, 0) << s.n;
        EXPECT_NEAR(r.right - l.left + 1, s.width, 1) << s.n;
    }
}

TEST_F(BodiesTest, VantroxRingsAreDrawnWhileItTransforms) {
    // Draws stage n and counts the three ring greys together. The bodies stay invisible from
    // SetUp, so the rings are what is left to find.
    auto grey = [](int16_t n) {
        plat::BackBuffer().Clear(0);
        g.vantroxTransform = static_cast<int16_t>(n - 1);
        g.gameClock = 1;
        DrawCharacterBody(kX, kY, kFalse, 7);
        return Find(0x787878).count + Find(0xA0A0A0).count + Find(0xC8C8C8).count;
    };
    EXPECT_EQ(grey(15), 0);
    EXPECT_GT(grey(25), 0);
    EXPECT_GT(grey(35), 0);
    // The rings go by the value after the step: they are already gone in the call that reaches 40,
    // one call before the core level is set.
    EXPECT_EQ(grey(40), 0);
}

// --- the core ---

class CoreTest : public BodiesTest {
protected:
    void SetUp() override {
        BodiesTest::SetUp();
        SetPic(kImgnxc, 0, Solid(16, 16, 0));
        // Picture i gets the colour 0x10 * i, so Shown can divide the pixel by 0x10 to recover
        // which picture was drawn. A result of 0 means the cleared backdrop, so no core.
        for (int i = 1; i <= 9; i++) SetPic(kImgnxc, i, Solid(16, 16, static_cast<plat::Color>(0x10 * i)));
    }
    // The picture drawn at the core's place, by its colour.
    static int Shown(int16_t kind) {
        plat::BackBuffer().Clear(0);
        float x = kX, y = kY;
        DrawCharacterCore(x, y, kTrue, kind, kFalse);
        const plat::Color c = plat::BackBuffer().Get(kPx, kPy);
        return static_cast<int>(c / 0x10);
    }
};

TEST_F(CoreTest, ThePlayersCoreBrightensOverTheFirstTwelveFrames) {
    const std::vector<int> levels = {1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5};
    // A start other than 0 shows that the elapsed frames count, not the clock itself. The level
    // rises at 2, 5, 8 and 11 frames and then holds at 5.
    g.gameClockStart = 1000;
    g.respawnTimer = 0;
    for (int e = 0; e < 12; e++) {
        g.gameClock = static_cast<int16_t>(1000 + e);
        EXPECT_EQ(Shown(1), levels[e]) << e;
    }
    g.gameClock = 1012;
    EXPECT_EQ(Shown(1), 5);
}

TEST_F(CoreTest, AfterARespawnTheCoreWaitsThenBrightens) {
    const std::vector<int> levels = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5};  // t = 13 down to 1
    g.gameClockStart = 0;
    // 500 elapsed frames alone would give level 5, so the dim core at a count of 20 shows that a
    // running respawnTimer takes precedence. The level then rises at counts 10, 7, 4 and 1.
    g.gameClock = 500;
    g.respawnTimer = 20;
    EXPECT_EQ(Shown(2), 1);
    for (int t = 13; t >= 1; t--) {
        g.respawnTimer = static_cast<int16_t>(t);
        EXPECT_EQ(Shown(2), levels[13 - t]) << t;
    }
}

TEST_F(CoreTest, OnTheTitleTheCoreStaysDim) {
    g.gameClockStart = 0;
    // A clock that only alternates between 0 and 1 never reaches the two elapsed frames that level
    // 2 needs.
    for (int16_t clock : {0, 1, 0, 1}) {
        g.gameClock = clock;
        EXPECT_EQ(Shown(1), 1);
    }
}

// In the samples above level 1 the picture is the level plus 4: 6 elapsed frames give level 3 and
// picture 7, 100 frames give level 5 and picture 9.
TEST_F(CoreTest, MiredoxUsesItsOwnGlowFromLevelTwo) {
    g.gameClockStart = 0;
    g.gameClock = 0;
    EXPECT_EQ(Shown(4), 1);  // level 1: the shared picture
    g.gameClock = 6;
    EXPECT_EQ(Shown(4), 7);  // level 3
    g.gameClock = 100;
    EXPECT_EQ(Shown(4), 9);  // level 5
}

TEST_F(CoreTest, TheOpponentsCoreFollowsItsLevel) {
    g.bossRushActive = kTrue;
    g.playerDeathTimer = 3;  // the player's death does not hide the opponent's core
    // The samples fit the level divided by 3, rounded down and held within 1 to 5: 5 gives 1, 6
    // gives 2, 14 gives 4, and 40 stops at 5.
    for (auto [level, shown] : {std::pair{0, 1}, {5, 1}, {6, 2}, {14, 4}, {15, 5}, {40, 5}}) {
        g.rivalCoreLevel = static_cast<int16_t>(level);
        EXPECT_EQ(Shown(1), shown) << level;
    }
}

TEST_F(CoreTest, ADyingPlayerShowsNoCore) {
    // 0 is the smallest value that counts as dying, so this pins the border with the -1 of a
    // living player.
    g.playerDeathTimer = 0;
    EXPECT_EQ(Shown(1), 0);
}

}  // namespace
