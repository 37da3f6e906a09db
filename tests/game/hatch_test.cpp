// The boss hatch: its run from the request to its leaving, its picture, and
// hits counting for nothing while it arrives and opens.
#include <vector>

#include "harness.h"
#include "core/damage.h"
#include "core/pictures.h"
#include "core/vbmath.h"
#include "stages/stages.h"
#include "test_pictures.h"

namespace {

// Drives the boss hatch by setting the shared game state g by hand, calling its update and reading
// back the state and the back buffer. State 0 is a request, 1 slides the shut hatch in, 2 opens
// it, 3 holds it open, 4 takes it out and -1 means gone; the tests set 4 themselves, as an open
// hatch stays open. Step() stands for one frame, and its clock tick matters because the door moves
// only on even clock values. Places are in twips, 30 to a game pixel and 15 to a screen pixel.
class HatchTest : public GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        g.gameActive = kTrue;
        ResetRound();
        plat::BackBuffer().Clear(0);
    }
    // One step of the hatch as the main loop runs it: the clock ticks on after it.
    void Step() {
        UpdateBossHatch();
        g.gameClock++;
    }
    // The centre of the hatch at rest, 960 twips inside the field's right edge.
    float Shut() const { return g.fieldWidth - 32 * 30; }
};

TEST_F(HatchTest, RunsFromTheRequestThroughOpenToGone) {
    g.gameClock = 100;
    g.hatchState = 0;
    Step();
    EXPECT_EQ(g.hatchState, 1);
    EXPECT_FLOAT_EQ(g.hatchX, g.fieldWidth + 64 * 30);
    EXPECT_EQ(g.hatchFrame, 0);

    int slide = 0;
    while (g.hatchState == 1) {
        Step();
        slide++;
        // The bound turns a hatch that never arrives into a failure instead of an endless loop.
        ASSERT_LE(slide, 100);
    }
    // From 1920 twips beyond the edge to 960 inside it is 2880 twips, at 60 a step.
    EXPECT_EQ(slide, 48);  // 96 game pixels at 2 a frame
    EXPECT_FLOAT_EQ(g.hatchX, Shut());
    EXPECT_EQ(g.hatchState, 2);

    std::vector<int16_t> frames;
    int opening = 0;
    while (g.hatchState == 2) {
        Step();
        frames.push_back(g.hatchFrame);
        opening++;
        ASSERT_LE(opening, 100);
    }
    EXPECT_EQ(g.hatchState, 3);
    EXPECT_EQ(g.hatchFrame, 12);
    // Six steps of 2 take the frame from 0 to 12, in 11 updates from an even clock or 12 from an
    // odd one. Here the opening runs from clock 149 to 160, which is 12.
    EXPECT_GE(opening, 11);  // a step on every second frame
    EXPECT_LE(opening, 12);

    for (int f = 0; f < 40; f++) Step();  // it holds open until told
    EXPECT_EQ(g.hatchState, 3);
    EXPECT_FLOAT_EQ(g.hatchX, Shut());

    g.hatchState = 4;
    int leaving = 0;
    std::vector<int16_t> closing;
    while (g.hatchState == 4) {
        Step();
        closing.push_back(g.hatchFrame);
        leaving++;
        ASSERT_LE(leaving, 100);
    }
    // The way out is 1920 twips, from 960 inside the edge to 960 beyond it, again at 60 a step.
    EXPECT_EQ(leaving, 32);  // 64 game pixels
    EXPECT_EQ(g.hatchState, -1);
    EXPECT_EQ(g.hatchFrame, 0);
    EXPECT_FLOAT_EQ(g.hatchX, g.fieldWidth + 32 * 30);
    // The door may keep a frame for several steps but must not open again on its way out.
    for (size_t k = 1; k < closing.size(); k++) EXPECT_LE(closing[k], closing[k - 1]);
}

TEST_F(HatchTest, OpeningStepsOnlyOnEvenClockFrames) {
    g.hatchState = 2;
    g.hatchX = Shut();
    g.hatchFrame = 0;
    g.gameClock = 7;
    UpdateBossHatch();
    EXPECT_EQ(g.hatchFrame, 0);
    g.gameClock = 8;
    UpdateBossHatch();
    EXPECT_EQ(g.hatchFrame, 2);
    // The clock is still 8, so a second update on the same even value steps again: parity decides,
    // not whether the clock has moved.
    g.hatchFrame = 10;
    UpdateBossHatch();
    EXPECT_EQ(g.hatchFrame, 12);
    EXPECT_EQ(g.hatchState, 3);
}

TEST_F(HatchTest, ARequestAtAnyTimeRestartsItClosedBeyondTheEdge) {
    for (int16_t from : {1, 2, 3, 4}) {
        g.hatchState = from;
        g.hatchFrame = 8;
        g.hatchX = Shut();
        // The request has to discard the earlier run's door frame (8 of 12) and its place.
        g.hatchState = 0;
        UpdateBossHatch();
        EXPECT_EQ(g.hatchState, 1) << from;
        EXPECT_EQ(g.hatchFrame, 0);
        EXPECT_FLOAT_EQ(g.hatchX, g.fieldWidth + 64 * 30);
    }
}

TEST_F(HatchTest, HitsDoNothingUntilTheHatchStandsOpen) {
    g.dragonHp(1) = 100;
    g.gameClock = 0;
    g.hatchState = 0;
    int hitsThatCounted = 0;
    std::vector<int16_t> statesSeen;
    // The main loop's hatch step, then a hit on dragon 1 far from the hatch.
    for (int f = 0; f < 80 && g.hatchState != 3; f++) {
        // Cleared each frame so that a spark found below cannot be left over from an earlier one.
        plat::BackBuffer().Clear(0);
        // Taken before the step, so the list holds the state each frame began in. The frame that
        // opens the hatch began in 2, which is why 3 is not in the list.
        const int16_t before = g.hatchState;
        Step();
        if (statesSeen.empty() || statesSeen.back() != before) statesSeen.push_back(before);
        const int16_t hp = g.dragonHp(1);
        ApplyDamage(1, 3000, 3000, 1);
        DrawRicochetSpark(3000, 4500);
        const plat::Surface& b = plat::BackBuffer();
        // Two probes up and to the left of each hit, such as screen pixel (187, 192) for the hit
        // at (200, 200). One lit probe is enough to count as a spark.
        const bool spark = b.Get(RoundI((3000 - 320 * 0.6) / 15), RoundI((3000 - 200 * 0.6) / 15)) != 0 ||
                           b.Get(RoundI((3000 - 200 * 0.6) / 15), RoundI((3000 - 320 * 0.6) / 15)) != 0 ||
                           b.Get(RoundI((3000 - 220 * 0.6) / 15), RoundI((4500 - 100 * 0.6) / 15)) != 0 ||
                           b.Get(RoundI((3000 - 100 * 0.6) / 15), RoundI((4500 - 220 * 0.6) / 15)) != 0;
        if (g.hatchState <= 2) {
            EXPECT_EQ(g.dragonHp(1), hp) << "state " << g.hatchState;
            EXPECT_FALSE(spark) << "state " << g.hatchState;
        } else {
            hitsThatCounted++;
        }
    }
    EXPECT_EQ(statesSeen, (std::vector<int16_t>{0, 1, 2}));
    ASSERT_EQ(g.hatchState, 3);
    // The hit on the frame it stood open was the first to count; closing, they still count.
    EXPECT_EQ(hitsThatCounted, 1);
    EXPECT_EQ(g.dragonHp(1), 99);
    g.hatchState = 4;
    ApplyDamage(1, 3000, 3000, 1);
    EXPECT_EQ(g.dragonHp(1), 98);
}

TEST_F(HatchTest, DrawsTheFrameOfItsDoorCentredOnItsPlace) {
    for (int k = 0; k <= 6; k++) {
        // Even numbers are masks and the odd number after each is its picture, so hatchFrame 6
        // draws the pair 6 and 7. A black mask with a coloured picture shows; a white mask with a
        // black picture leaves the backdrop alone.
        SetPic(kImgyo, 2 * k, Solid(64, 224, k == 3 ? 0 : 0xFFFFFF));      // only frame 3 shows
        SetPic(kImgyo, 2 * k + 1, Solid(64, 224, k == 3 ? 0x406080 : 0));
    }
    g.hatchState = 3;
    g.hatchFrame = 6;
    UpdateBossHatch();
    const plat::Surface& b = plat::BackBuffer();
    const int cx = RoundI(Shut() / 15), cy = RoundI((g.fieldHeight * 5 / 9 - 112) / 15);
    EXPECT_EQ(b.Get(cx, cy), 0x406080u);
    EXPECT_EQ(b.Get(cx - 63, cy - 223), 0x406080u);  // 128 x 448 screen pixels
    EXPECT_EQ(b.Get(cx + 63, cy + 223), 0x406080u);
    EXPECT_EQ(b.Get(cx - 65, cy), 0u);
    EXPECT_EQ(b.Get(cx, cy - 226), 0u);
    plat::BackBuffer().Clear(0);
    g.hatchFrame = 4;
    UpdateBossHatch();
    EXPECT_EQ(b.Get(cx, cy), 0u);
}

TEST_F(HatchTest, TheLeavingFrameStillDrawsItJustBeyondTheEdge) {
    for (int k = 0; k <= 6; k++) {
        SetPic(kImgyo, 2 * k, Solid(64, 224, 0));
        SetPic(kImgyo, 2 * k + 1, Solid(64, 224, 0x406080));
    }
    g.hatchState = 4;
    g.hatchFrame = 0;
    // One step of 60 twips short of the end, so this update both ends the run and has to draw.
    g.hatchX = g.fieldWidth + 32 * 30 - 60;
    UpdateBossHatch();
    EXPECT_EQ(g.hatchState, -1);
    // Centred 32 game pixels beyond the edge: its left side touches the edge.
    const int edge = RoundI(g.fieldWidth / 15);
    const int cy = RoundI((g.fieldHeight * 5 / 9 - 112) / 15);
    EXPECT_EQ(plat::BackBuffer().Get(edge - 2, cy), 0u);
    // The back buffer may end at the field's edge, and then there is no pixel beyond it to read.
    if (plat::BackBuffer().width > edge + 1) {
        EXPECT_EQ(plat::BackBuffer().Get(edge + 1, cy), 0x406080u);
    }
}

TEST_F(HatchTest, InTheRushItsOpeningBringsTheEntry) {
    struct Case { int16_t index; bool dragon; int16_t progress; };
    // Order 7, 3, 2, 0, 5, 9, 1, 4, 8: entry 3 is the fire dragon, entry 8 HEXAVOND.
    for (const Case& c : {Case{3, true, 29}, Case{0, false, 29}, Case{8, false, 5}}) {
        g.bossRushActive = kTrue;
        g.bossRushIndex = c.index;
        g.progressCount = 5;
        // A drop below this preset value is the sign that the dragon was brought in.
        g.dragonSpeed(0) = 3000;
        g.hatchState = 2;
        g.hatchFrame = 10;
        // An even clock with the door at 10 makes this very update reach 12 and open the hatch,
        // the moment at which the entry comes.
        g.gameClock = 0;
        UpdateBossHatch();
        EXPECT_EQ(g.hatchState, 3);
        EXPECT_EQ(g.progressCount, c.progress) << c.index;
        EXPECT_EQ(g.dragonSpeed(0) < 3000, c.dragon) << c.index;
    }
}

TEST_F(HatchTest, TheMainLoopRunsItOnlyOnceThePickupsAreOutAndNoEndingRuns) {
    struct Case { int16_t stock; int16_t ending; bool runs; };
    // The first case meets both conditions; each of the others breaks just one, so neither can
    // hide behind the other.
    for (const Case& c : {Case{0, -1, true}, Case{3, -1, false}, Case{0, 50, false}}) {
        g.rushPickupStock = c.stock;
        g.endingFrames = c.ending;
        g.hatchState = 0;
        RunFrame();
        EXPECT_EQ(g.hatchState == 1, c.runs) << c.stock << " " << c.ending;
    }
}

}  // namespace
