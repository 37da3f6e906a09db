// A program for the program tests: the game on the SDL host, a BOSS RUSH
// played by the scripted player of tests/game/rush_pilot.h, which moves the
// real pointer over the window before each frame; keys and buttons come
// from the test. Arguments: the settings folder, and a folder for the
// test's answers. It prints one line at each step of the round:
//   title, game              the title round, then the game, are running
//   look NAME X Y            a picture worth taking, NAME near window pixel
//                            (X, Y); it waits until the test has made the
//                            file NAME in the answers folder
//   entry ...                the log of each entry (frames, damage, deaths)
//   result TEXT / record N   the result screen
//   done
#include <SDL.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "platform/host.h"
#include "platform/system.h"
#include "platform/window.h"
#include "rush_pilot.h"
#include "shell/shell.h"

const char* const kProgramVersion = "29.1.0";

namespace {

using rush_pilot::Kind;

void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

bool Exists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

// The frame stands on screen until the test has taken its picture.
void Look(const std::string& answers, const std::string& name, float x, float y) {
    Say("look " + name + " " + std::to_string(static_cast<int>(x / 15)) + " " +
        std::to_string(static_cast<int>(y / 15)));
    for (int i = 0; i < 6000 && !Exists(answers + "/" + name); i++) {
        SDL_PumpEvents();
        SDL_Delay(10);
    }
}

// The pointer over the window where the ship should be: the game places the
// ship at the pointer's desktop position less the window's.
void MovePointer(float x, float y) {
    SDL_Window* w = SDL_GetWindowFromID(1);
    if (!w) return;
    int wx = 0, wy = 0;
    SDL_GetWindowPosition(w, &wx, &wy);
    const int px = static_cast<int>((x + plat::WindowLeft()) / 15), py = static_cast<int>((y + plat::WindowTop()) / 15);
    SDL_WarpMouseInWindow(w, px - wx, py - wy);
    SDL_PumpEvents();  // the warp's motion reaches the pointer state before the frame reads it
}

const char* EntryName(int16_t kind) {
    static const char* const kNames[10] = {"arvelin", "nex",     "spindrak", "brummok",  "miredox",
                                           "mordayne", "unused", "vantrox",  "hexavond", "lumidrax"};
    return kind >= 0 && kind <= 9 ? kNames[kind] : "entry";
}

// Where an opponent that fights is worth a picture: in view, and worn a
// third of the way down (HEXAVOND: come in, its heads half gone).
bool WorthALook(const rush_pilot::EntryLog& e, float& x, float& y) {
    if (g.rivalDeathTimer != -1 || e.hp <= 0) return false;
    const float W = g.fieldWidth;
    switch (e.kind) {
        case 0:
            x = g.dragonX(0, 0);
            y = g.dragonY(0, 0);
            break;
        case 5:
            x = W - 700;
            y = g.fieldHeight / 2;
            return g.blueBallActive && e.dealt * 3 >= e.hp;
        case 8:
            x = g.rivalX + 930;
            y = g.rivalY;
            return x > 1500 && x < W - 1000 && e.dealt * 2 >= e.hp;
        default:
            x = g.rivalX;
            y = g.rivalY;
            break;
    }
    return x > 1500 && x < W - 600 && y > 600 && y < g.fieldHeight - 600 && e.dealt * 3 >= e.hp;
}

void Play(const std::string& answers) {
    // The title round until Space starts a game, as the main loop runs it.
    ResetRound();
    Say("title");
    while (g.roundOver == 0) RunFrame();
    ResetRound();
    Say("game");
    rush_pilot::RushPlayer player;
    player.spareLastHeads = true;
    int frames = 0;
    bool looked[11] = {};
    while ((g.endingFrames > 0 || g.roundOver == 0) && frames < 6000) {
        float x, y;
        player.Aim(x, y);
        MovePointer(x, y);
        player.Track(frames);
        RunFrame();
        frames++;
        const rush_pilot::EntryLog& e = player.log.back();
        float lx = 0, ly = 0;
        if (e.index >= 0 && e.index <= 8 && !looked[e.index] && WorthALook(e, lx, ly)) {
            looked[e.index] = true;
            Look(answers, EntryName(e.kind), lx, ly);
        }
        if (!g.bossRushActive && !looked[9] && g.crabActive && g.crabHp(0) > 0 && g.crabHp(0) < 2000 &&
            g.crabEmergeGap <= 0) {
            looked[9] = true;
            Look(answers, "crab", g.crabX(0), g.fieldHeight / 2);
        }
        if (g.endingFrames == 150) Look(answers, "ending-mothership", g.fieldWidth / 2, g.fieldHeight / 2);
        if (g.endingFrames == 75) Look(answers, "ending-blast", g.fieldWidth / 2, g.fieldHeight / 2);
    }
    player.Track(frames);
    player.Finish(frames);
    const int clock = g.gameClock;
    std::string summary = player.Summary(clock);
    for (size_t at = 0; (at = summary.find('\n')) != std::string::npos; summary.erase(0, at + 1))
        Say(summary.substr(0, at));
    if (g.gameClock <= 1) return;
    ShowResultScreen();
    Say("result " + g.resultText);
    Say("record " + std::to_string(g.fastestRecord(0, 5)));
    Look(answers, "result", g.fieldWidth / 2, g.fieldHeight / 2);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: rush_probe SETTINGS_FOLDER ANSWERS_FOLDER\n");
        return 2;
    }
    plat::OpenStandardFiles();
    plat::PlatformInit(plat::Host::Sdl);
    UseSettingsFolder(argv[1]);
    int code = 0;
    try {
        StartUp();
        SeedRandom(31);
        Play(argv[2]);
    } catch (const ProgramEnd& end) {
        code = end.code;
    }
    Say("done");
    plat::PlatformQuit();
    return code;
}
