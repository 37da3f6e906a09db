// The fire sea: the prominences' solid rays at their strict bounds, their
// cycles, the ship's death in them, the weapons' side and the bands.
#include <cmath>

#include "characters/characters.h"
#include "harness.h"
#include "test_pictures.h"
#include "core/pictures.h"
#include "core/vbmath.h"
#include "stages/stages.h"

namespace {

class FireSeaTest : public GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        g.playMode = 1;
        ResetRound();
        g.fireSeaActive = g.fireSeaPending = kTrue;
        g.shutterActive = g.shutterPending = kFalse;
        g.stageShift = 0;
    }
    // Prominence i shown at picture `frame` with its rays built at x; the
    // others re-seeded (hidden) by the same frame.
    void ShowOnly(int i, int16_t frame, float x) {
        for (int k = 0; k <= 3; k++) {
            g.prominenceX(k) = -9600;
            g.prominenceFrame(k) = -10;
        }
        g.prominenceX(i) = x + 30;  // one frame's drift at the slowest speed
        g.prominenceFrame(i) = static_cast<int16_t>(frame - 2);
        g.lastDragonSlot = 0;
        UpdateProminences();
        ASSERT_EQ(g.prominenceFrame(i), frame);
        ASSERT_FLOAT_EQ(g.prominenceX(i), x);
    }
    // The end point of ray j of prominence i, as the game places it.
    static void RayEnd(int i, int j, float& x, float& y) {
        const float cx = g.prominenceX(i) + 6000;
        const float cy = i % 2 != 0 ? 1440 : g.fieldHeight - 1440;
        const double a = 12 * j * 3.14159 / 180;
        x = static_cast<float>(cx + 2100 * std::cos(a));
        y = static_cast<float>(cy + 2100 * std::sin(a));
    }
};

struct RayCase {
    const char* name;
    int prominence;
    int16_t frame;
    int ray;
    float dx, dy;  // from the ray's end point
    Flag hit;
};

class ProminenceHitTest : public FireSeaTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(ProminenceHitTest, StrictBoxAroundSolidRayEnds) {
    const RayCase& c = GetParam();
    ShowOnly(c.prominence, c.frame, 0);
    // The ray's end moved to whole twips, far from the other rays, so that
    // the bounds are exact.
    ChainSegment& ray = g.prominenceRays(c.ray, c.prominence);
    ray.endX = 3000;
    ray.endY = 4000;
    EXPECT_EQ(HitTestProminences(3000 + c.dx, 4000 + c.dy, kFalse), c.hit);
}

INSTANTIATE_TEST_SUITE_P(
    Rays, ProminenceHitTest,
    ::testing::Values(
        // Prominence 0, picture 8: rays 0 to 3 and 18 to 30 are solid.
        RayCase{"EndPointHits", 0, 8, 0, 0, 0, kTrue},
        RayCase{"Inside359Right", 0, 8, 0, 359, 0, kTrue},
        RayCase{"At360RightMisses", 0, 8, 0, 360, 0, kFalse},
        RayCase{"Inside359Up", 0, 8, 24, 0, -359, kTrue},
        RayCase{"At360UpMisses", 0, 8, 24, 0, -360, kFalse},
        RayCase{"At360LeftMisses", 0, 8, 18, -360, 0, kFalse},
        RayCase{"At360DownMisses", 0, 8, 3, 0, 360, kFalse},
        RayCase{"CornerInside", 0, 8, 3, 359, 359, kTrue},
        RayCase{"HollowRayMisses", 0, 8, 10, 0, 0, kFalse},
        // Picture 0 (frames -8 to 0): only the foot, rays 1 to 3.
        RayCase{"PictureZeroFoot", 0, 0, 2, 0, 0, kTrue},
        RayCase{"PictureZeroTopMisses", 0, 0, 24, 0, 0, kFalse},
        RayCase{"WaitingFrameShowsPictureZero", 0, -8, 1, 0, 0, kTrue},
        RayCase{"HiddenProminenceMisses", 0, -10, 2, 0, 0, kFalse},
        // Each orientation has its own column.
        RayCase{"CeilingBothMirroredFoot", 1, 0, 17, 0, 0, kTrue},
        RayCase{"CeilingBothMirroredNotFloorFoot", 1, 0, 2, 0, 0, kFalse},
        RayCase{"FloorMirroredFoot", 2, 0, 13, 0, 0, kTrue},
        RayCase{"CeilingFoot", 3, 0, 28, 0, 0, kTrue},
        RayCase{"CeilingPicture14", 3, 14, 15, 0, 0, kTrue},
        RayCase{"CeilingPicture14Hollow", 3, 14, 19, 0, 0, kFalse}),
    [](const ::testing::TestParamInfo<RayCase>& i) { return std::string(i.param.name); });

TEST_F(FireSeaTest, NoHitWithoutTheFireSeaOrWhileTheShuttersStand) {
    ShowOnly(0, 8, 0);
    float x, y;
    RayEnd(0, 0, x, y);
    ASSERT_EQ(HitTestProminences(x, y, kFalse), kTrue);
    g.shutterActive = kTrue;
    EXPECT_EQ(HitTestProminences(x, y, kFalse), kFalse);
    g.shutterActive = kFalse;
    g.fireSeaActive = kFalse;
    EXPECT_EQ(HitTestProminences(x, y, kFalse), kFalse);
}

TEST_F(FireSeaTest, RaysIgnoreTheStageShift) {
    g.stageShift = 900;
    ShowOnly(0, 8, 0);
    float x, y;
    RayEnd(0, 27, x, y);
    EXPECT_EQ(HitTestProminences(x, y, kFalse), kTrue);
}

TEST_F(FireSeaTest, CyclesWaitLongerForLaterProminences) {
    for (int i = 0; i <= 3; i++) {
        g.prominenceX(i) = 20000;
        g.prominenceFrame(i) = 14;
    }
    UpdateProminences();  // each restarts its wait
    EXPECT_EQ(g.prominenceFrame(0), -16);
    EXPECT_EQ(g.prominenceFrame(3), -64);
    int cycle0 = 0, cycle3 = 0;
    for (int f = 1; f <= 60; f++) {
        UpdateProminences();
        if (cycle0 == 0 && g.prominenceFrame(0) == -16) cycle0 = f;
        if (cycle3 == 0 && g.prominenceFrame(3) == -64) cycle3 = f;
    }
    EXPECT_EQ(cycle0, 16);
    EXPECT_EQ(cycle3, 40);
}

TEST_F(FireSeaTest, APassedProminenceComesBackFromTheRight) {
    g.prominenceX(2) = -9600;
    g.prominenceFrame(2) = 6;
    UpdateProminences();
    EXPECT_FLOAT_EQ(g.prominenceX(2), 1.5f * g.fieldWidth + 2 * 9600);
    EXPECT_EQ(g.prominenceFrame(2), -10);
    g.lastDragonSlot = 3;  // 2.5 game pixels a frame
    UpdateProminences();
    EXPECT_FLOAT_EQ(g.prominenceX(2), 1.5f * g.fieldWidth + 2 * 9600 - 75);
}

struct KillCase {
    const char* name;
    Flag gameActive;
    int16_t respawn;
    int16_t kind;
    int16_t deathWanted;
};

class ProminenceKillTest : public FireSeaTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(ProminenceKillTest, TouchingASolidRay) {
    const KillCase& c = GetParam();
    g.gameActive = c.gameActive;
    g.respawnTimer = c.respawn;
    g.playerKind = c.kind;
    g.brummokEyeCycle = 0;
    g.vantroxTransform = 0;
    g.playerDeathTimer = -1;
    // The arch will stand at x 0 after the next frame; the ship at ray 24's end.
    g.prominenceFrame(0) = 6;
    for (int k = 1; k <= 3; k++) g.prominenceX(k) = -9600;
    float x, y;
    g.prominenceX(0) = 0;
    RayEnd(0, 24, x, y);
    g.prominenceX(0) = 30;  // one frame's drift to the right of it
    g.playerX = x + 100;
    g.playerY = y - 100;
    UpdateProminences();
    EXPECT_EQ(g.playerDeathTimer, c.deathWanted);
}

INSTANTIATE_TEST_SUITE_P(
    Ship, ProminenceKillTest,
    ::testing::Values(KillCase{"ShipDies", kTrue, 0, 0, 0}, KillCase{"NotOnTheTitle", kFalse, 0, 0, -1},
                      KillCase{"NotWhileRespawning", kTrue, 3, 0, -1},
                      KillCase{"NotTheClosedEyedBrummok", kTrue, 0, 3, -1},
                      KillCase{"NotTheUntransformedVantrox", kTrue, 0, 7, -1}),
    [](const ::testing::TestParamInfo<KillCase>& i) { return std::string(i.param.name); });

TEST_F(FireSeaTest, ShotsSparkOnAProminence) {
    ShowOnly(0, 8, 0);
    float x, y;
    RayEnd(0, 0, x, y);
    EXPECT_TRUE(HitScenery(x, y, 1));
    EXPECT_FALSE(HitScenery(x + 400, y, 1));
}

TEST_F(FireSeaTest, ProminenceIsDrawnMirroredByItsOrientation) {
    // A picture lit only in its left half: prominence 2 (mirrored left to
    // right) shows it on the right of its centre.
    plat::Surface pic = Solid(200, 160, 0), mask = Solid(200, 160, 0xFFFFFF);
    for (int y = 0; y < 160; y++)
        for (int x = 0; x < 100; x++) {
            pic.Row(y)[x] = 0x00A0FF;
            mask.Row(y)[x] = 0;
        }
    SetPic(kImgfi, 8, pic);
    SetPic(kImgfi, 9, mask);
    plat::Surface& back = plat::BackBuffer();
    const int row = RoundI((g.fieldHeight - 2400) / 15);  // the picture's middle row
    for (int i : {0, 2}) {
        back.Clear(0);
        ShowOnly(i, 8, 3000);
        const int cx = RoundI((3000 + 6000) / 15.0);
        const bool leftLit = back.Row(row)[cx - 100] == 0x00A0FF;
        const bool rightLit = back.Row(row)[cx + 100] == 0x00A0FF;
        EXPECT_EQ(leftLit, i == 0) << i;
        EXPECT_EQ(rightLit, i == 2) << i;
    }
}

TEST_F(FireSeaTest, BandsCoverTheFloorAndTheCeilingAndAnimate) {
    for (Sheet s : {kImgbg, kImgbgu})
        for (int k = 0; k <= 3; k++) {
            SetPic(s, 2 * k, Solid(160, 48, static_cast<plat::Color>(0x101010 * (k + 1))));
            SetPic(s, 2 * k + 1, Solid(160, 48, 0));
        }
    plat::Surface& back = plat::BackBuffer();
    back.Clear(0);
    g.frameTick = 0;
    g.fireBandFrame = 2;
    DrawFireSeaBands(0);
    const int floorRow = RoundI(g.fieldHeight / 15) - 2, middle = RoundI(g.fieldHeight / 30);
    for (int x = 0; x < RoundI(g.fieldWidth / 15); x += 37) {
        EXPECT_EQ(back.Row(floorRow)[x], 0x303030u) << x;
        EXPECT_EQ(back.Row(2)[x], 0x303030u) << x;
        EXPECT_EQ(back.Row(middle)[x], 0u) << x;
    }
    EXPECT_EQ(g.fireBandFrame, 3);  // steps on an even frameTick
    g.frameTick = 1;
    DrawFireSeaBands(0);
    EXPECT_EQ(g.fireBandFrame, 3);
}

}  // namespace
