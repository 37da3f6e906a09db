// The rush's SPINDRAK, MIREDOX and HEXAVOND opponents bring their weapons:
// each entry, played on the title (its weapons cannot kill there), lays its
// arms, cover or spokes around itself and MIREDOX throws its bombs.
#include <cmath>
#include <string>

#include "characters/characters.h"
#include "core/vbmath.h"
#include "harness.h"

namespace {

struct EntryCase {
    const char* name;
    int16_t index;  // in the rush order
    int16_t kind;
};

class ChainedRushTest : public GameHarness, public ::testing::WithParamInterface<EntryCase> {
protected:
    // The entry as the sequencer starts it, behind the hatch (HEXAVOND comes in by itself).
    static void StartEntry(const EntryCase& c) {
        g.playMode = 5;
        ResetRound();
        g.gameActive = kFalse;
        g.rushPickupStock = 0;
        g.bossRushIndex = c.index;
        ASSERT_EQ(g.bossRushOrder(c.index), c.kind);
        g.rivalX = g.fieldWidth + (c.kind == 4 ? 3840.0f : 0.0f);
        g.rivalY = g.fieldHeight / 2;
        g.rivalHp = static_cast<int16_t>(RoundI(c.kind == 8 ? RivalStartHp() / 4 : RivalStartHp()));
        g.rivalCoreLevel = c.kind == 8 ? 15 : 0;
        if (c.kind != 8) g.hatchState = 0;
    }
    static bool Near(float ax, float ay, float bx, float by) { return WithinBox(ax, ay, bx, by, 800, 800); }
};

TEST_P(ChainedRushTest, TheOpponentFightsWithItsWeapon) {
    const EntryCase& c = GetParam();
    StartEntry(c);
    PointAt(2000, 4000);
    Frames(200);
    // Worn down to under half once in: MIREDOX's bomb level grows with the damage taken.
    if (c.kind == 4) g.rivalHp = static_cast<int16_t>(RoundI(RushHpUnit() * c.index * 0.45f));
    Frames(200);
    ASSERT_GT(g.rivalHp, 0);
    switch (c.kind) {
        case 2: {
            const ChainSegment& root = g.spindrakArmSegments(0);
            EXPECT_TRUE(Near(root.startX, root.startY, g.rivalX, g.rivalY));
            EXPECT_TRUE(HitTestSpindrakArms(root.endX - 240, root.endY, kFalse));
            break;
        }
        case 4: {
            EXPECT_TRUE(Near(g.miredoxRays(0).startX, g.miredoxRays(0).startY, g.rivalX, g.rivalY));
            EXPECT_NEAR(std::hypot(g.miredoxRays(3).endX - g.miredoxRays(3).startX,
                                   g.miredoxRays(3).endY - g.miredoxRays(3).startY),
                        1600, 0.5);
            int thrown = 0;
            for (int j = 0; j <= 100; j++)
                if (g.miredoxBombVX(j, 0) < 0 || g.miredoxBombVX(j, 1) < 0) thrown++;
            EXPECT_GT(thrown, 0);  // leftward: the opponent's
            break;
        }
        case 8:
            EXPECT_TRUE(Near(g.hexavondSpokes(0).startX, g.hexavondSpokes(0).startY, g.rivalX + 930, g.rivalY));
            EXPECT_TRUE(HitTestHexavondSpokes(g.hexavondSpokes(5).endX, g.hexavondSpokes(5).endY));
            break;
        default:
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, ChainedRushTest,
                         ::testing::Values(EntryCase{"Spindrak", 2, 2}, EntryCase{"Miredox", 7, 4},
                                           EntryCase{"Hexavond", 8, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
