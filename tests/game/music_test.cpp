// Music: the loader, the command strings sent, looping, and the tune files
// in the user's private temporary folder.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "audio/music.h"
#include "harness.h"
#include "platform/mci.h"
#include "platform/resources.h"
#include "platform/system.h"

namespace fs = std::filesystem;

namespace {

// Drives the music loader one step at a time and checks the exact command strings it sends, the
// tune files it writes and what is left after unloading. The fixture points TEMP at a folder of
// its own, then has a recorder append the commands to sent, which most tests clear just before the
// action they measure. A load runs from step -2 to step 16: files first, sound effects next, then
// fifteen devices. The names below are indexed by file, not by alias: the last one, index 12, is
// opened as MIDI_15.
const char* const kTunes[13] = {"ZEPH_EmberTide",      "ZEPH_ColdOrbit",       "ZEPH_VenomSpiral",
                                "Astrava1_Boss",       "Astrava2_StayAlert!",  "Astrava3_StoneVigil",
                                "Astrava2_LastWarden", "Astrava3_NightEngine", "astrava5_boss",
                                "ZEPH_GlassEternal",   "ZEPH_BreakThemDown",   "Astrava3_TideMirage",
                                "ZEPH_ScorchTheSky"};

class MusicTest : public GameHarness {
protected:
    // TEMP has to be redirected before SetUp asks for the private folder, or the tunes would land
    // in the real temporary folder of whoever runs the tests.
    void BeforeStartUp() override {
        tempBase = settingsDir / "temp";
        fs::create_directories(tempBase);
        setenv("TEMP", tempBase.c_str(), 1);
    }
    // The recorder is attached last, so sent starts empty whatever the base start-up did.
    void SetUp() override {
        GameHarness::SetUp();
        ResetRound();
        folder = plat::PrivateTempFolder();
        plat::MciSetRecorder(&sent);
    }
    // The recorder goes first: it points at a member of this fixture, and the commands of the
    // closing should not be written there.
    void TearDown() override {
        plat::MciSetRecorder(nullptr);
        plat::MciCloseAll();
        unsetenv("TEMP");
        GameHarness::TearDown();
    }
    // Eighteen calls take the step from -2 to 16: one for the files, one for the effects, fifteen
    // for the devices and a last one that ends the load. Sound must be on, because the loader does
    // not advance without it.
    void LoadAll() {
        soundEnabled = kTrue;
        for (int i = 0; i < 18; i++) LoadMusicStep();
    }
    std::string Tune(int i) const { return folder + "/" + kTunes[i] + ".mid"; }
    std::vector<uint8_t> Bytes(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path tempBase;
    std::string folder;
    std::vector<std::string> sent;
};

TEST_F(MusicTest, LoaderWaitsForSoundThenOpensFifteenDevicesOneAFrame) {
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(fs::path(folder).parent_path(), tempBase);
    // Masking with all and comparing for equality demands the owner's three bits and no others, so
    // any access for group or others fails the test.
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    LoadMusicStep();  // sound off: nothing happens
    EXPECT_EQ(g.musicLoadStep, -2);
    EXPECT_FALSE(fs::exists(Tune(0)));
    soundEnabled = kTrue;
    LoadMusicStep();  // -2: the files
    for (int i = 0; i < 13; i++) EXPECT_TRUE(fs::exists(Tune(i))) << kTunes[i];
    EXPECT_TRUE(sent.empty());
    // Together with the call above these make eighteen steps, -2 + 18 = 16. Two of the seventeen
    // send nothing, which leaves fifteen open commands.
    for (int i = 0; i < 17; i++) LoadMusicStep();
    EXPECT_EQ(g.musicLoadStep, 16);
    ASSERT_EQ(sent.size(), 15u);
    EXPECT_EQ(sent[0], "open \"" + Tune(0) + "\" alias MIDI_1");
    EXPECT_EQ(sent[2], "open \"" + Tune(2) + "\" alias MIDI_3");
    EXPECT_EQ(sent[14], "open \"" + Tune(12) + "\" alias MIDI_15");
    // One file serves several slots, each under its own alias.
    EXPECT_EQ(g.musicTrackAlias(2), 3);
    EXPECT_EQ(g.musicTrackAlias(3), 4);
    EXPECT_EQ(g.musicTrackAlias(5), 6);
    EXPECT_EQ(g.musicTrackPath(3), g.musicTrackPath(5));
    // Slot 15 lies past the last opened one (14), and an unused slot reads as alias 0 with an
    // empty path.
    EXPECT_EQ(g.musicTrackAlias(15), 0);
    EXPECT_TRUE(g.musicTrackPath(15).empty());
    LoadMusicStep();  // ready: no more steps
    EXPECT_EQ(sent.size(), 15u);
}

TEST_F(MusicTest, MissingTuneFileShiftsTheAliasesAfterIt) {
    soundEnabled = kTrue;
    LoadMusicStep();  // -2 writes the files
    // The file has to vanish between the writing step and the opening steps. Slot 1 then finds
    // nothing to open and takes no number, so slot 2 gets alias 2 instead of 3 and slot 14 gets 14
    // instead of 15.
    fs::remove(Tune(1));
    for (int i = 0; i < 17; i++) LoadMusicStep();
    EXPECT_EQ(g.musicTrackAlias(0), 1);
    EXPECT_EQ(g.musicTrackAlias(1), 0);
    EXPECT_TRUE(g.musicTrackPath(1).empty());
    EXPECT_EQ(g.musicTrackAlias(2), 2);
    EXPECT_EQ(g.musicTrackAlias(14), 14);
}

TEST_F(MusicTest, TuneFilesWrittenOnceReusedWhenIntactAndAllDeletedAtTheEnd) {
    soundEnabled = kTrue;
    ExtractMusicFiles();
    plat::Resource r;
    ASSERT_TRUE(plat::FindResource("ZEPH_EmberTide.mid", "MIDI", r));
    EXPECT_EQ(Bytes(Tune(0)), std::vector<uint8_t>(r.data, r.data + r.size));
    // The write time of an untouched tune shows whether the second extraction rewrote it;
    // comparing contents could not, as a rewrite gives the same bytes.
    const auto written = fs::last_write_time(Tune(3));
    std::ofstream(Tune(4), std::ios::trunc) << "not a tune";  // damaged
    ExtractMusicFiles();
    EXPECT_EQ(fs::last_write_time(Tune(3)), written);  // intact: left alone
    ASSERT_TRUE(plat::FindResource("Astrava2_StayAlert!.mid", "MIDI", r));
    EXPECT_EQ(Bytes(Tune(4)), std::vector<uint8_t>(r.data, r.data + r.size));  // written again
    // The swapped-folder test below shows the temporary name, the tune's name plus .mid.part. A
    // leftover of that kind would have the extension .part and fail here.
    for (const auto& e : fs::directory_iterator(folder))
        EXPECT_EQ(e.path().extension(), ".mid") << e.path();  // no leftovers of the writes
    DeleteMusicFiles();
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(MusicTest, AFolderInTheWayGivesAFreshOneAndTheMusicStillPlays) {
    // Something else under the folder's name: not ours, so not used.
    fs::remove_all(folder);
    // A plain file now holds the folder's name, so the folder cannot simply be created again.
    std::ofstream(folder) << "in the way";
    ::testing::internal::CaptureStderr();
    LoadAll();
    const std::string said = ::testing::internal::GetCapturedStderr();
    const std::string fresh = fs::path(g.musicTrackPath(0)).parent_path().string();
    // A search from the end limited to position 0 is a prefix test: the fresh folder keeps the old
    // name and adds a dash and a suffix.
    EXPECT_EQ(fresh.rfind(folder + "-", 0), 0u) << fresh;
    // The fallback must also be reported, with the new path in the message on standard error.
    EXPECT_NE(said.find(fresh), std::string::npos) << said;
    EXPECT_EQ(sent.size(), 15u);
    EXPECT_EQ(Bytes(folder), std::vector<uint8_t>({'i', 'n', ' ', 't', 'h', 'e', ' ', 'w', 'a', 'y'}));
    // Unloading ends the program, which shows here as a ProgramEnd exception. The fresh folder is
    // deleted before that happens.
    EXPECT_THROW(Form1_Unload(), ProgramEnd);
    EXPECT_FALSE(fs::exists(fresh));
}

// The other user swaps the folder for a link to one of his own, holding
// links to the player's files under the tunes' names and his own tunes.
TEST_F(MusicTest, ASwappedFolderNeitherTakesTheTunesNorGivesItsOwn) {
    const fs::path theirs = settingsDir / "theirs", victim = settingsDir / "victim";
    fs::create_directories(theirs);
    std::ofstream(victim) << "the player's own";
    for (int i = 0; i < 13; i++) {
        // Every tune gets a link under its temporary name. The final names alternate: odd indices
        // are links to the victim, even ones are real files with other contents, so both writing
        // through a link and accepting a foreign tune would show.
        fs::create_symlink(victim, theirs / (std::string(kTunes[i]) + ".mid.part"));
        if (i % 2) fs::create_symlink(victim, theirs / (std::string(kTunes[i]) + ".mid"));
        else std::ofstream(theirs / (std::string(kTunes[i]) + ".mid")) << "MThd their tune";
    }
    // The real folder is moved aside, not deleted, to free its name for the link.
    fs::rename(folder, settingsDir / "moved");
    fs::create_directory_symlink(theirs, folder);
    ::testing::internal::CaptureStderr();
    LoadAll();
    ::testing::internal::GetCapturedStderr();
    // One write through any of the links would have replaced this text.
    EXPECT_EQ(Bytes(victim.string()), std::vector<uint8_t>({'t', 'h', 'e', ' ', 'p', 'l', 'a', 'y', 'e', 'r', '\'', 's',
                                                            ' ', 'o', 'w', 'n'}));
    plat::Resource r;
    ASSERT_TRUE(plat::FindResource("ZEPH_EmberTide.mid", "MIDI", r));
    EXPECT_EQ(Bytes(g.musicTrackPath(0)), std::vector<uint8_t>(r.data, r.data + r.size));
    EXPECT_EQ(fs::path(g.musicTrackPath(0)).parent_path().string().rfind(folder + "-", 0), 0u);
    EXPECT_THROW(Form1_Unload(), ProgramEnd);
    // Thirteen .mid.part entries and thirteen .mid entries make 26. Fewer would mean that the
    // clean-up followed the link, more that tunes were written there.
    EXPECT_EQ(std::distance(fs::directory_iterator(theirs), fs::directory_iterator()), 26)
        << "his folder is left alone";
}

TEST_F(MusicTest, GameSelectsTheWantedTuneAndLoopsItByPolling) {
    LoadAll();
    sent.clear();
    g.gameActive = kTrue;
    g.wantedMusicTrack = 1;
    // Another alias is made current so that the first call has a tune to stop. Tracks count from 0
    // and aliases from 1, so wanted track 1 becomes MIDI_2.
    currentMusicAlias = 15;
    RunMusicControl();
    EXPECT_EQ(sent, (std::vector<std::string>{"stop MIDI_15 ", "status MIDI_2 mode", "play MIDI_2 from 0 notify"}));
    sent.clear();
    RunMusicControl();  // playing: only the poll
    EXPECT_EQ(sent, (std::vector<std::string>{"status MIDI_2 mode"}));
    sent.clear();
    // Ends the tune in the headless player, so the next status poll no longer finds it playing.
    // Looping rests on that poll, not on the notify in the play command.
    plat::HeadlessFinishMusic();
    RunMusicControl();  // ended: started again from the beginning
    EXPECT_EQ(sent, (std::vector<std::string>{"status MIDI_2 mode", "play MIDI_2 from 0 notify"}));
    sent.clear();
    g.wantedMusicTrack = 3;  // a mode change
    RunMusicControl();
    EXPECT_EQ(sent, (std::vector<std::string>{"stop MIDI_2 ", "status MIDI_4 mode", "play MIDI_4 from 0 notify"}));
    sent.clear();
    g.endingFrames = 100;  // nothing is controlled while an ending runs
    RunMusicControl();
    EXPECT_TRUE(sent.empty());
}

TEST_F(MusicTest, TitleStopsTheMusicButLetsTheResultTunePlayOut) {
    LoadAll();
    sent.clear();
    currentMusicAlias = 4;
    g.gameActive = kFalse;
    g.wantedMusicTrack = 0;
    RunMusicControl();
    EXPECT_EQ(sent, (std::vector<std::string>{"stop MIDI_4 "}));
    sent.clear();
    // Track 11 is the one ShowResultScreen selects. With the game inactive it is exempt from the
    // stop that track 0 got above.
    g.wantedMusicTrack = 11;
    RunMusicControl();
    EXPECT_TRUE(sent.empty());
}

TEST_F(MusicTest, SoundSwitchStopsTheTuneThenSilencesEveryCommand) {
    LoadAll();
    g.gameActive = kTrue;
    g.wantedMusicTrack = 0;
    RunMusicControl();
    sent.clear();
    // The stop has to go out before the switch takes effect, since RunMusicControl sends nothing
    // once sound is off.
    Form1_KeyDown(83, 0);  // S
    EXPECT_EQ(soundEnabled, 0);
    EXPECT_EQ(sent, (std::vector<std::string>{"stop MIDI_1 "}));
    sent.clear();
    RunMusicControl();
    EXPECT_TRUE(sent.empty());
    Form1_KeyDown(83, 0);  // on again: the poll starts the tune from the beginning
    RunMusicControl();
    EXPECT_EQ(sent, (std::vector<std::string>{"status MIDI_1 mode", "play MIDI_1 from 0 notify"}));
}

TEST_F(MusicTest, VolumeIsClampedAndSentEvenWithSoundOff) {
    // The volume is passed by reference and clamped in place: 1300 comes back as 1000 and -5 as 0,
    // and the command carries the clamped value.
    int16_t v = 1300;
    currentMusicAlias = 7;
    SetMusicVolume(v);
    EXPECT_EQ(v, 1000);
    v = -5;
    SetMusicVolume(v);
    EXPECT_EQ(v, 0);
    EXPECT_EQ(sent, (std::vector<std::string>{"setaudio MIDI_7 volume to 1000", "setaudio MIDI_7 volume to 0"}));
}

TEST_F(MusicTest, UnloadClosesEveryDeviceAndDeletesTheFiles) {
    LoadAll();
    soundEnabled = kFalse;  // closed even with sound off
    sent.clear();
    EXPECT_THROW(Form1_Unload(), ProgramEnd);
    // Fifteen devices with a stop and a close each give 30 commands, paired in alias order: alias
    // n has its stop at index 2n - 2 and its close at 2n - 1.
    ASSERT_EQ(sent.size(), 30u);
    EXPECT_EQ(sent[0], "stop MIDI_1 ");
    EXPECT_EQ(sent[1], "close MIDI_1 ");
    EXPECT_EQ(sent[29], "close MIDI_15 ");
    for (int i = 0; i < 13; i++) EXPECT_FALSE(fs::exists(Tune(i)));
    for (int32_t* h : {&sndDragonFire, &sndHakai, &sndBossCrash}) EXPECT_EQ(*h, 0);
}

TEST_F(MusicTest, LoaderStartsTheSoundEffectsAgainWithoutKeepingTheFirstSet) {
    // Handles from the first start-up. If the loader created a second set without releasing this
    // one, the numbers after the second step would differ.
    EXPECT_EQ(sndDragonFire, 1);
    EXPECT_EQ(sndBossCrash, 31);
    soundEnabled = kTrue;
    LoadMusicStep();
    LoadMusicStep();  // -1: the effects once more
    EXPECT_EQ(sndDragonFire, 1);  // the first buffers were released and their handles reused
    EXPECT_EQ(sndBossCrash, 31);
    plat::ClearSoundPlayLog();
    PlaySoundEffect(sndHakai);
    EXPECT_EQ(plat::SoundPlayLog(), std::vector<int32_t>{sndHakai});
}

TEST_F(MusicTest, LoadingBannerCountsTheOpenedDevices) {
    soundEnabled = kTrue;
    // Steps -2 and -1 open nothing, so five calls open three devices and leave alias 3 current,
    // the number the banner goes by.
    for (int i = 0; i < 5; i++) LoadMusicStep();
    EXPECT_EQ(currentMusicAlias, 3);
    plat::BackBuffer().Clear(0);
    DrawMusicBanner();
    // Pen AND NOT screen turns black blue inside the band.
    EXPECT_EQ(plat::BackBuffer().Get(700, 15), 0xFF0000u);
    EXPECT_EQ(plat::BackBuffer().Get(700, 30), 0u);
}

}  // namespace

namespace {

TEST_F(MusicTest, ResultTuneStartsFromItsBeginningOnce) {
    LoadAll();
    g.gameActive = kTrue;
    g.gameClock = 4001;  // a played round that ran out of time
    // Only the last two commands are checked, because the result screen may send others, such as a
    // stop, before them.
    sent.clear();
    ShowResultScreen();
    EXPECT_EQ(g.wantedMusicTrack, 11);
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[sent.size() - 2], "status MIDI_12 mode");
    EXPECT_EQ(sent.back(), "play MIDI_12 from 0 notify");
}

}  // namespace
