// A whole BOSS RUSH as a player plays it: a settings file with the mode and
// the LUMIDRAX unlock, Space on the title, the two mouse buttons for the
// weapons, and from then on only the pointer, set by the scripted player of
// rush_pilot.h before each frame.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "core/vbmath.h"
#include "glyph_sheets.h"
#include "harness.h"
#include "platform/host.h"
#include "rush_pilot.h"

namespace {

using rush_pilot::EntryLog;
using rush_pilot::kCrabFinale;

class RushRoundTest : public GameHarness {
protected:
    void BeforeStartUp() override { std::ofstream(SettingsFile()) << "[ZEPHRANE]\nPLAYMODE=5\nLUMINA=1\n"; }

    // The round as the main loop runs it, the player setting the pointer
    // before each frame; then the result screen.
    void PlayRound() {
        ResetRound();
        int frames = 0;
        while ((g.endingFrames > 0 || g.roundOver == 0) && frames < 6000) {
            float x, y;
            player.Aim(x, y);
            PointAt(x, y);
            player.Track(frames);
            RunFrame();
            frames++;
            if (g.optionCount == 4 && g.weapon1Type == 1 && g.missilesEnabled) fullyArmed = true;
            if (g.endingFrames > 0) endingFramesSeen++;
        }
        player.Track(frames);
        player.Finish(frames);
        clockAtEnd = g.gameClock;
        if (g.gameClock > 1) {
            // The bitmap font's sheets swapped for ones whose cells name their
            // glyphs, so that the result's texts can be read back.
            glyphs::InstallSheets();
            plat::BackBuffer().Clear(0);
            ShowResultScreen();
        }
    }
    std::string TextAt(int y) const { return glyphs::ReadLine(plat::BackBuffer(), y).text; }

    rush_pilot::RushPlayer player;
    int endingFramesSeen = 0, clockAtEnd = 0;
    bool fullyArmed = false;
};

TEST_F(RushRoundTest, AWholeRushIsPlayedFromItsCarriersToItsResult) {
    ASSERT_EQ(g.playMode, 5);
    ASSERT_EQ(g.lumidraxUnlocked, 1);
    SeedRandom(31);
    // The title round; Space starts a game, the buttons switch both weapons on.
    ResetRound();
    plat::HeadlessKeyDown(32, 0);
    RunFrame();
    ASSERT_TRUE(g.roundOver && g.gameActive);
    plat::HeadlessMouseDown(1, 0);
    plat::HeadlessMouseDown(2, 0);
    RunFrame();  // the clicks reach the game in the frame wait
    ASSERT_TRUE(g.weapon1On && g.weapon2On);

    PlayRound();
    const std::vector<EntryLog>& log = player.log;
    const std::string summary = player.Summary(clockAtEnd);
    std::printf("%s", summary.c_str());

    // Every entry of the order, LUMIDRAX included, fought and worn down by
    // the ship's weapons, then the crab.
    std::vector<int16_t> kinds;
    for (const EntryLog& e : log)
        if (e.index != kCrabFinale) kinds.push_back(e.kind);
    EXPECT_EQ(kinds, (std::vector<int16_t>{7, 3, 2, 0, 5, 9, 1, 4, 8})) << summary;
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().index, kCrabFinale) << summary;
    for (const EntryLog& e : log) {
        EXPECT_GT(e.hp, 0) << summary;
        EXPECT_GE(e.dealt, e.hp) << "entry " << e.index << "\n" << summary;
    }
    EXPECT_TRUE(fullyArmed) << "four options, the ripple and the missiles were picked up";
    EXPECT_EQ(endingFramesSeen, 240) << "the ending played to its end";

    // Cleared within the clock: the result, its misses text and the record.
    ASSERT_LE(clockAtEnd, 4000) << summary;
    EXPECT_EQ(g.progressCount, 30);
    EXPECT_EQ(g.endingFrames, 0);
    static const char* const kMisses[] = {"THE END ",     "IUKOTONAINE! ", "MIAGETA MONDA! ", "ANTAWA SUGOI! ",
                                          "NIKUI NIKUI! ", "OMIGOTO! ",     "KANGEKI! "};
    const int misses = g.missCount;
    const int record = 4000 - clockAtEnd + (misses == 0 ? 10000 : 0);
    EXPECT_EQ(g.resultText, misses == 0 ? std::string("NO MISS CLEAR! BONUS +10000 ")
                                        : std::to_string(misses) + " MISSED CLEAR ");
    EXPECT_EQ(TextAt(g.centerYPx - 64), misses <= 6 ? kMisses[misses] : " ");
    EXPECT_EQ(TextAt(g.centerYPx + 64), "UNLOCK APPEND MODE! ");
    if (misses == 0) {
        EXPECT_EQ(TextAt(g.centerYPx + 32), "UNLOCK ALL BG! ");
    }
    EXPECT_EQ(g.fastestRecord(0, 5), record);
    EXPECT_EQ(ReadIniValue(RecordSection(5), RecordKey(0), "none"), std::to_string(record));
    EXPECT_EQ(g.gameActive, kFalse);
}

}  // namespace
