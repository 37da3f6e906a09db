// One frame of the game, scene by scene: the game's own work (RunFrame on the
// headless host, the frame wait on its virtual clock) and the present (the
// composed frame written to a window surface through SDL's dummy video
// driver, so the copy and the colour swap are ours and no X server is timed).
// Each benchmark iteration is one frame; times are per frame.
//
// A scene is a set-up function in kScenes: it starts from the program's
// start-up and brings the game to the moment worth timing. Add a line there
// for each new mode's heaviest scene.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/host.h"
#include "platform/window.h"
#include "core/game_state.h"
#include "core/pictures.h"
#include "shell/shell.h"
#include "stages/stages.h"
#include "core/vbmath.h"

const char* const kProgramVersion = "29.0.0";

namespace {

void Frames(int n) {
    for (int i = 0; i < n; i++) RunFrame();
}

// The title as the program shows it with no settings file.
void TitleScene() { Frames(200); }

// NOVICE with all nine dragon slots open and flying, the ship in the field.
void BusyNoviceScene() {
    g.playMode = 0;
    g.gameActive = kTrue;
    ResetRound();
    g.lastDragonSlot = 8;
    Frames(300);
}

// PROMINENCE: the fire sea with its arches under nine dragons.
void BusyProminenceScene() {
    g.playMode = 1;
    g.gameActive = kTrue;
    ResetRound();
    g.fireSeaActive = g.fireSeaPending;
    g.lastDragonSlot = 8;
    Frames(300);
}

// NEX mkII at full level: seventeen bouncing shots among nine dragons.
void NexShotsScene() {
    g.playMode = 0;
    g.playerKind = 1;
    g.gameActive = kTrue;
    ResetRound();
    g.nexShotsOn = kTrue;
    g.nexShotLevel = 4;
    g.nexLevel = 3;
    g.lastDragonSlot = 8;
    Frames(300);
}

// ARVELIN's string laser from the ship and four options, among nine dragons.
void LaserOptionsScene() {
    g.playMode = 0;
    g.playerKind = 0;
    g.gameActive = kTrue;
    ResetRound();
    g.optionCount = 4;
    g.weapon1On = kTrue;
    g.lastDragonSlot = 8;
    Frames(300);
}

// BOSS RUSH: the first opponent out of the hatch and fighting, with
// carriers and pickups still about.
void RushOpponentScene() {
    g.playMode = 5;
    g.gameActive = kTrue;
    ResetRound();
    Frames(300);
    g.rushPickupStock = 0;
    g.hatchState = 3;
    g.vantroxTransform = 40;
    Frames(100);
}

// BOSS RUSH late on: HEXAVOND's eight stone heads at level 4 hopping along
// the shutters' rails and spitting rings, its spokes whirling, the ship's
// ripples and missiles from four options tested against all of it.
void RushHexavondScene() {
    g.playMode = 5;
    g.gameActive = kTrue;
    ResetRound();
    g.rushPickupStock = 0;
    g.optionCount = 4;
    g.weapon1Type = 1;
    g.missilesEnabled = kTrue;
    g.weapon1On = kTrue;
    g.weapon2On = kTrue;
    g.bossRushIndex = 7;  // MIREDOX, dying: the sequencer brings HEXAVOND in
    g.rivalDeathTimer = 0;
    Frames(200);
}

// BLUE BALL at its fullest: the fortress's four rows with twenty balls in
// flight, three dragons, and the ship's weapon tested against all of it.
// The ship is kept alive so the launches never pause.
void FullBlueBallScene() {
    g.playMode = 3;
    g.gameActive = kTrue;
    ResetRound();
    g.blueBallActive = g.blueBallPending;  // as a game started from the title
    g.blueBallLevel = 4;
    g.lastDragonSlot = 2;
    g.extraOption = kTrue;
    g.weapon1On = kTrue;
    Frames(300);
}

// CRAB RUSH with all four crabs walking the corridor on their legs.
void CrabCorridorScene() {
    g.playMode = 6;
    g.gameActive = kTrue;
    ResetRound();
    g.crabActive = g.crabPending;
    Frames(1);
    g.crabSlotMax = 3;
    for (int16_t c = 1; c <= 3; c++) SpawnCrab(c);
    Frames(300);
}

// LUMIDRAX at full level among nine dragons: eleven laser pairs, both arms
// grinding and throwing shards.
void LumidraxFullScene() {
    g.playMode = 0;
    g.playerKind = 9;
    g.gameActive = kTrue;
    ResetRound();
    g.experience = 15;  // kills keep the level at 4
    g.lumidraxLevel = 4;
    g.weapon1On = kTrue;
    g.lastDragonSlot = 8;
    Frames(300);
}

// MIREDOX at full level among nine dragons: the turning cover's 54 points
// against every dragon's head, body and fireballs, and the bombs of both
// sets in flight (202 slots moved and tested each frame).
void MiredoxBombsScene() {
    g.playMode = 0;
    g.playerKind = 4;
    g.gameActive = kTrue;
    ResetRound();
    g.miredoxLevel = 4;
    g.weapon1On = kTrue;
    g.weapon2On = kTrue;
    g.lastDragonSlot = 8;
    Frames(300);
}

// BRUMMOK at full level as its eye opens among nine dragons: both tentacles
// laid out and grinding, the tip shots leaving the claws.
void BrummokScene() {
    g.playMode = 0;
    g.playerKind = 3;
    g.gameActive = kTrue;
    ResetRound();
    g.brummokLevel = 4;
    g.lastDragonSlot = 8;
    Frames(130);
    g.weapon2On = kTrue;  // holds the eye open
    Frames(100);
}

// VANTROX MEDLAY: the second boss at home, its arms cycling, its spreads and
// pair volleys in flight.
void MedleyBossScene() {
    g.playMode = 7;
    g.gameActive = kTrue;
    ResetRound();
    g.medleyStage = 2;
    Frames(300);
}

// VANTROX MEDLAY: the third boss in its attack cycle, jaws opening and its
// laser charging and sweeping between them.
void MedleyThirdBossScene() {
    g.playMode = 7;
    g.gameActive = kTrue;
    ResetRound();
    g.medleyStage = 4;
    g.playerX = 3000;
    Frames(400);
}

// VANTROX MEDLAY: the fourth boss with both arm cannons far out, its beams
// swinging and their pulses running.
void FourthMedleyBossScene() {
    g.playMode = 7;
    g.gameActive = kTrue;
    ResetRound();
    g.medleyStage = 6;
    Frames(560);
}

struct Scene {
    const char* name;
    void (*setUp)();
};

const Scene kScenes[] = {
    {"title", TitleScene},
    {"novice_busy", BusyNoviceScene},
    {"prominence_busy", BusyProminenceScene},
    {"nex_shots", NexShotsScene},
    {"laser_options", LaserOptionsScene},
    {"boss_rush_opponent", RushOpponentScene},
    {"boss_rush_hexavond", RushHexavondScene},
    {"blue_ball_full", FullBlueBallScene},
    {"crab_corridor", CrabCorridorScene},
    {"lumidrax_full", LumidraxFullScene},
    {"miredox_bombs", MiredoxBombsScene},
    {"brummok_open", BrummokScene},
    {"medley_second_boss", MedleyBossScene},
    {"medley_third_boss", MedleyThirdBossScene},
    {"medley_fourth_boss", FourthMedleyBossScene},
};

constexpr int kTimedFrames = 400;  // the round lasts 4000 frames; stay well inside it

std::filesystem::path SettingsDir() {
    return std::filesystem::temp_directory_path() / ("zephrane-bench-" + std::to_string(::getpid()));
}

// The program's start-up on the headless host, then the scene.
void StartScene(const Scene& scene) {
    plat::PlatformInit(plat::Host::Headless);
    ResetGameState();
    std::filesystem::remove_all(SettingsDir());
    std::filesystem::create_directories(SettingsDir());
    UseSettingsFolder(SettingsDir().string());
    StartUpSteps();
    SeedRandom(1);
    // The pointer over the left of the playfield, where the ship flies.
    plat::HeadlessSetCursor(plat::WindowLeft() / 15 + 150, plat::WindowTop() / 15 + 280);
    scene.setUp();
}

void EndScene() {
    plat::PlatformQuit();
    UseSettingsFolder("");
    std::filesystem::remove_all(SettingsDir());
}

void GameWork(benchmark::State& state, const Scene* scene) {
    StartScene(*scene);
    for (auto _ : state) RunFrame();
    state.counters["dragon_slots"] = g.lastDragonSlot + 1;
    int balls = 0;
    for (int j = 0; j <= 32; j++) balls += g.ballBounces(j) != 0;
    state.counters["blue_balls"] = balls;
    EndScene();
}

void Present(benchmark::State& state, const Scene* scene) {
    StartScene(*scene);
    const plat::Surface frame = plat::BackBuffer();
    const bool zoomed = zoompicVisible;
    const plat::Surface zoom = zoompic;
    EndScene();

    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("ZEPHRANE_PRESENT", "surface", 1);
    plat::PlatformInit(plat::Host::Sdl);
    if (!plat::WindowCreate(frame.width, frame.height)) {
        state.SkipWithError("no window on SDL's dummy video driver");
        plat::PlatformQuit();
        return;
    }
    plat::WindowShow();
    plat::BackBuffer() = frame;
    for (auto _ : state) plat::WindowPresent(zoomed ? &zoom : nullptr);
    plat::PlatformQuit();
}

}  // namespace

int main(int argc, char** argv) {
    for (const Scene& s : kScenes) {
        benchmark::RegisterBenchmark((std::string(s.name) + "/game").c_str(), GameWork, &s)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(kTimedFrames);
        benchmark::RegisterBenchmark((std::string(s.name) + "/present").c_str(), Present, &s)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(kTimedFrames);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
