// The silent program: the same game with an empty sound-effect module and
// no embedded effects or tunes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "audio/music.h"
#include "platform/host.h"
#include "platform/resources.h"
#include "platform/soundkit.h"
#include "platform/system.h"
#include "shell/shell.h"

// Checks that the silent program holds no sound data and stays quiet even when sound is switched
// on. Each test starts with a headless platform, reset game state and its own temporary folder,
// which TEMP points to until the fixture removes it. The tests look at the resource table, then at
// the log of played sounds, then at the tune files written to disk.
const char* const kProgramVersion = "29.1.0";

namespace fs = std::filesystem;

namespace {

class SilentTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::PlatformInit(plat::Host::Headless);
        ResetProgramState();
        // The process id keeps test programs running at the same time out of each other's folder.
        temp = fs::temp_directory_path() / ("zephrane-silent-" + std::to_string(getpid()));
        fs::create_directories(temp);
        setenv("TEMP", temp.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("TEMP");
        fs::remove_all(temp);
        plat::PlatformQuit();
    }
    fs::path temp;
};

TEST_F(SilentTest, EmbedsNoEffectsAndNoTunes) {
    for (size_t i = 0; i < zephrane_resource_count; i++) {
        const std::string type = zephrane_resources[i].type;
        EXPECT_NE(type, "WAV") << zephrane_resources[i].name;
        EXPECT_NE(type, "MIDI") << zephrane_resources[i].name;
    }
    plat::Resource r;
    // Finding these also shows that the table is filled, so the loop above did not pass merely for
    // lack of entries.
    EXPECT_TRUE(plat::FindResource("image1:40", "PIC", r));  // the pictures are there
    EXPECT_TRUE(plat::FindResource("SYSTEMFONT", "FONT", r));
}

TEST_F(SilentTest, PlaysNothing) {
    // Sound is switched on so that the silence cannot be put down to the setting.
    soundEnabled = kTrue;
    InitSoundEffects();
    EXPECT_EQ(sndShot, 0);
    EXPECT_EQ(sndBossCrash, 0);
    plat::ClearSoundPlayLog();
    PlaySoundEffect(sndShot);
    int32_t real = plat::dsCreateRes(nullptr, 0, 1);  // even a handle from elsewhere
    PlaySoundEffect(real);
    EXPECT_TRUE(plat::SoundPlayLog().empty());
    FreeSoundEffects();
}

TEST_F(SilentTest, TuneFilesAreEmptyAndNeverReplaceTheGamesOwn) {
    const std::string folder = plat::PrivateTempFolder();
    ASSERT_FALSE(folder.empty());
    // The temporary stream closes at the end of this statement, so all 20 bytes are on disk before
    // the extraction looks at the file.
    std::ofstream(folder + "/ZEPH_EmberTide.mid", std::ios::binary) << "MThd the game's tune";
    EXPECT_EQ(ExtractMusicFiles(), folder);
    EXPECT_EQ(fs::file_size(folder + "/ZEPH_EmberTide.mid"), 20u);
    EXPECT_EQ(fs::file_size(folder + "/ZEPH_ColdOrbit.mid"), 0u);
    DeleteMusicFiles();
    EXPECT_FALSE(fs::exists(folder));
}

}  // namespace
