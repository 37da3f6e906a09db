// The frame harness: the game on the headless host, started as the program
// starts (without the single-instance check), with its settings file in a
// folder of the test's own.
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "audio/music.h"
#include "platform/host.h"
#include "platform/window.h"
#include "core/game_state.h"
#include "shell/shell.h"

class GameHarness : public ::testing::Test {
protected:
    void SetUp() override {
        plat::PlatformInit(plat::Host::Headless);
        ResetProgramState();
        // Parameterised tests are named "Name/0": one folder, not two.
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : test)
            if (c == '/') c = '_';
        settingsDir = std::filesystem::temp_directory_path() / ("zephrane-test-" + std::to_string(::getpid()) + "-" + test);
        std::filesystem::remove_all(settingsDir);
        std::filesystem::create_directories(settingsDir);
        UseSettingsFolder(settingsDir.string());
        BeforeStartUp();
        StartUpSteps();
    }
    void TearDown() override {
        DeleteMusicFiles();  // as the program's end does: a test with sound on wrote the tunes
        plat::WindowDestroy();
        plat::PlatformQuit();
        UseSettingsFolder("");
        std::filesystem::remove_all(settingsDir);
    }
    // Runs before start-up: a test may write a settings file here.
    virtual void BeforeStartUp() {}

    std::string SettingsFile() const { return SettingsFilePath(""); }

    // The pointer placed so that the ship's position becomes (x, y) twips.
    void PointAt(float x, float y) {
        plat::HeadlessSetCursor(static_cast<int32_t>((x + plat::WindowLeft()) / 15),
                                static_cast<int32_t>((y + plat::WindowTop()) / 15));
    }
    // The pointer chases the leftmost live dragon head on the field from
    // `behind` twips to its left, so that the ship's weapons meet it.
    void AimAtADragon(float behind) {
        int best = -1;
        for (int s = 0; s <= g.lastDragonSlot; s++) {
            if (g.dragonHp(s) <= 0) continue;
            const float x = g.dragonX(0, s), y = g.dragonY(0, s);
            if (x < 0 || x > g.fieldWidth || y < 0 || y > g.fieldHeight) continue;
            if (best < 0 || x < g.dragonX(0, best)) best = s;
        }
        if (best >= 0) PointAt(std::max(300.0f, g.dragonX(0, best) - behind), g.dragonY(0, best));
    }
    void Frames(int n) {
        for (int i = 0; i < n; i++) RunFrame();
    }

    std::filesystem::path settingsDir;
};
