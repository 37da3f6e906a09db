// The settings file: what Unload writes, what survives a restart, corrupt
// and unwritable files, and where the file lives.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "audio/music.h"
#include "harness.h"
#include "platform/host.h"
#include "platform/profile.h"
#include "platform/system.h"
#include "tests/other_user.h"

namespace {

namespace fs = std::filesystem;

// A file that is missing or cannot be opened gives an empty string, so a comparison with the
// expected text then fails instead of throwing. Binary mode keeps line ends and stray bytes as
// they lie on disk.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Sets an environment variable for the scope of a test.
class EnvVar {
public:
    // The old value is copied into a string before the change, because the pointer from getenv may
    // go stale once setenv or unsetenv runs. A null value removes the variable for the scope.
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // Runs at an early return from ASSERT or GTEST_SKIP too, so a changed HOME does not leak into
    // the next test of the same process.
    ~EnvVar() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // Not copied: the name has to outlive the object, as the string literals passed here do.
    const char* name_;
    // Empty optional means the variable was not set before. That differs from a variable set to an
    // empty string, which is put back as such.
    std::optional<std::string> old_;
};

class SettingsTest : public GameHarness {
protected:
    // The base comes first: it brings the program up, and ResetRound then works on the started
    // state. A fixture that needs a settings file at start-up writes it in BeforeStartUp, since
    // the body of a test runs too late for that.
    void SetUp() override {
        GameHarness::SetUp();
        ResetRound();
    }
    // Form1_Unload leaves by throwing ProgramEnd. The expectation swallows it, so a test can go on
    // to look at the file or restart.
    static void Unload() { EXPECT_THROW(Form1_Unload(), ProgramEnd); }
    // A new run of the program with the same settings folder, or another.
    void Restart() { Restart(settingsDir.string()); }
    // The order matters: the old window and platform go first, the program state is reset, and the
    // folder is set before StartUpSteps reads from it. What a test finds afterwards therefore
    // comes from the file and not from leftover globals. ResetRound is not called here, unlike in
    // SetUp.
    static void Restart(const std::string& folder) {
        plat::WindowDestroy();
        plat::PlatformQuit();
        plat::PlatformInit(plat::Host::Headless);
        ResetProgramState();
        UseSettingsFolder(folder);
        StartUpSteps();
    }
    // A folder that another user can reach, wherever the build tree lies.
    fs::path Reachable(const std::string& name, mode_t mode, other_user::User owner = other_user::Me()) const {
        // The mode is set by chmod after the folder exists, because the process umask would cut
        // bits such as 0777 from a newly created one. Giving the folder to another owner takes
        // root.
        const fs::path folder = fs::path(reach.Path()) / name;
        fs::create_directories(folder);
        ::chown(folder.c_str(), owner.uid, owner.gid);
        ::chmod(folder.c_str(), mode);
        return folder;
    }
    // Runs the body in a child process as the user, its stderr kept in
    // `err`; gives the body's exit code, or the code the program ended with.
    int InChild(other_user::User user, const std::function<int()>& body, std::string& err) const {
        // The parent opens the file before the switch of user, so the child needs no right to
        // create it. O_TRUNC drops the output of an earlier child in the same test. If the open
        // fails, -1 comes back and `err` keeps its old content.
        const fs::path errors = fs::path(reach.Path()) / "stderr.txt";
        const int fd = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) return -1;
        const int code = other_user::RunAs(user, [&] {
            ::dup2(fd, 2);
            // Form1_Unload ends in ProgramEnd, which is turned into the exit code here. A body
            // that calls it and then returns 5 thus gives 0 when the program ended as it should,
            // and 5 when Unload came back.
            try {
                return body();
            } catch (const ProgramEnd& e) {
                return e.code;
            }
        });
        ::close(fd);
        // Read after RunAs has delivered the child's code, so its messages are complete. They come
        // back through this file because changes the child makes to variables stay in the child.
        err = ReadAll(errors);
        return code;
    }

    other_user::ReachableFolder reach;
    std::string FileText() const { return ReadAll(SettingsFile()); }
    // An absent key reads as "none", which keeps it apart from a key stored as "0".
    std::string Stored(const std::string& section, const std::string& key) const {
        return ReadIniValue(section, key, "none");
    }
    // Sets up a round that counts as cleared and lets the result screen score it. The record is
    // 4000 minus the clock, plus 10000 without a miss: clock 3000 with one miss gives 1000, clock
    // 2000 with none gives 12000. playMode and playerKind stay as set here, so a later Unload sees
    // them as changed options.
    void ClearRound(int16_t mode, int16_t kind, int16_t misses, int16_t clock) {
        g.gameActive = kTrue;
        g.playMode = mode;
        g.playerKind = kind;
        g.missCount = misses;
        g.gameClock = clock;
        g.progressCount = 30;
        g.endingFrames = 0;
        ShowResultScreen();
    }
};

// Values equal to their defaults are not stored, so an untouched run does not even create the
// file.
TEST_F(SettingsTest, UnloadWithDefaultsWritesNothing) {
    Unload();
    EXPECT_FALSE(fs::exists(SettingsFile()));
}

TEST_F(SettingsTest, UnloadEndsTheProgramWithCodeZero) {
    // Caught by hand instead of through the Unload helper, which checks the type of the exception
    // but not its code.
    try {
        Form1_Unload();
        FAIL() << "Unload returned";
    } catch (const ProgramEnd& e) {
        EXPECT_EQ(e.code, 0);
    }
}

TEST_F(SettingsTest, SoundSwitchIsSavedBothWays) {
    Form1_KeyDown(83, 0);  // S
    Unload();
    EXPECT_EQ(Stored("ZEPHRANE", "SOUND"), "1");
    Restart();
    EXPECT_EQ(soundEnabled, kTrue);
    // Switching off returns to the default, yet it must be written this time: the file still holds
    // 1, and leaving it out would bring the sound back at the next start.
    Form1_KeyDown(83, 0);
    Unload();
    EXPECT_EQ(Stored("ZEPHRANE", "SOUND"), "0");
    Restart();
    EXPECT_EQ(soundEnabled, kFalse);
}

// `change` runs between start-up and shutdown, `value` is the text then expected under `key`, and
// `survived` looks at the globals after a restart. The lambdas capture nothing, which lets them
// convert to plain function pointers.
struct OptionCase {
    const char* key;
    void (*change)();
    const char* value;
    bool (*survived)();
};

class OptionSaveTest : public SettingsTest, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(OptionSaveTest, ChangedOptionAloneIsWrittenAndReadBack) {
    const OptionCase& c = GetParam();
    c.change();
    Unload();
    EXPECT_EQ(Stored("ZEPHRANE", c.key), c.value);
    // A new option has to be added to this list, or a stray write of it goes unnoticed.
    const char* keys[] = {"PLAYMODE", "PLAYER",    "BGMODE",  "SOUND",       "FONTPICTURE",
                          "ONEMISSMODE", "BGHITMODE", "ANOTHERAV", "EXTRAOPTION"};
    // Compared as strings, since two equal literals need not share an address.
    for (const char* k : keys)
        if (std::string(k) != c.key) {
            EXPECT_EQ(Stored("ZEPHRANE", k), "none") << k;
        }
    Restart();
    EXPECT_TRUE(c.survived());
}

// The key doubles as the test's name, so it must be unique and free of characters GoogleTest does
// not accept in names.
INSTANTIATE_TEST_SUITE_P(
    Options, OptionSaveTest,
    ::testing::Values(
        OptionCase{"PLAYMODE", [] { g.playMode = 3; }, "3", [] { return g.playMode == 3; }},
        // PLAYER is used when the NOVICE records do not choose the character.
        OptionCase{"PLAYER", [] { g.playerKind = 6; }, "6", [] { return g.playerKind == 6; }},
        OptionCase{"BGMODE", [] { g.backgroundMode = 4; }, "4", [] { return g.backgroundMode == 4; }},
        OptionCase{"FONTPICTURE", [] { g.fontPictureOn = kFalse; }, "0", [] { return g.fontPictureOn == kFalse; }},
        OptionCase{"ONEMISSMODE", [] { g.oneMissMode = kTrue; }, "1", [] { return g.oneMissMode == kTrue; }},
        OptionCase{"BGHITMODE", [] { g.bgHitMode = kTrue; }, "1", [] { return g.bgHitMode == kTrue; }},
        OptionCase{"ANOTHERAV", [] { g.anotherAv = kTrue; }, "1", [] { return g.anotherAv == kTrue; }},
        OptionCase{"EXTRAOPTION", [] { g.extraOption = kTrue; }, "1", [] { return g.extraOption == kTrue; }}),
    [](const auto& info) { return std::string(info.param.key); });

class StoredValueTest : public SettingsTest {
protected:
    void BeforeStartUp() override {
        std::ofstream(SettingsFilePath("")) << "[ZEPHRANE]\nPLAYMODE=3.4\nSOUND=7\nFONTPICTURE=-2\n";
    }
};

TEST_F(StoredValueTest, EqualNumbersStayAndFlagsBecomeOneOrZero) {
    // 3.4 is taken as 3, while for the two switches 7 and -2 both count as on.
    ASSERT_EQ(g.playMode, 3);
    ASSERT_EQ(soundEnabled, kTrue);
    ASSERT_EQ(g.fontPictureOn, kTrue);
    Unload();
    // PLAYMODE keeps its 3.4 because that already reads as the 3 in play. The switches are put
    // into their plain form, 7 and -2 both becoming 1. Comparing the whole text also shows that
    // the order stays and no other key is added.
    EXPECT_EQ(FileText(), "[ZEPHRANE]\nPLAYMODE=3.4\nSOUND=1\nFONTPICTURE=1\n");
}

// Stored values start-up takes other than they stand: shutdown must write
// the value in play, or the next start reads the old one again.
struct StoredCase {
    const char* name;
    const char* key;
    const char* value;  // as the file holds it before start-up
    // Checked before the key press, so that a wrong reading at start-up is not mistaken for a
    // wrong write at shutdown.
    bool (*atStart)();
    int16_t press;  // the key that changes the option on the title, 0 for none
    const char* stored;
    bool (*afterRestart)();
};

class StoredRewriteTest : public SettingsTest, public ::testing::WithParamInterface<StoredCase> {
protected:
    void BeforeStartUp() override {
        std::ofstream(SettingsFilePath("")) << "[ZEPHRANE]\n" << GetParam().key << "=" << GetParam().value << "\n";
    }
};

// Take SOUND=0.4: it is not zero, so start-up switches the sound on, and the key switches it off.
// Rounded, 0.4 would look equal to the 0 in play; a shutdown that skipped the write for that
// reason would leave 0.4, and the next start would have sound again.
TEST_P(StoredRewriteTest, ShutdownWritesWhatStartUpWouldReadOtherwise) {
    const StoredCase& c = GetParam();
    ASSERT_TRUE(c.atStart());
    if (c.press) Form1_KeyDown(c.press, 0);
    Unload();
    EXPECT_EQ(Stored("ZEPHRANE", c.key), c.stored);
    Restart();
    EXPECT_TRUE(c.afterRestart());
}

// 40000 lies beyond a 16-bit integer and still has to count as on. Modes out of range, such as 12
// or -1, fall back to 0, and that 0 is written although it is the default, because the file holds
// something else.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredRewriteTest,
    ::testing::Values(
        StoredCase{"FractionalSoundSwitchedOff", "SOUND", "0.4", [] { return soundEnabled == kTrue; }, 83,
                   "0", [] { return soundEnabled == kFalse; }},
        StoredCase{"LargeSoundSwitchedOff", "SOUND", "40000", [] { return soundEnabled == kTrue; }, 83, "0",
                   [] { return soundEnabled == kFalse; }},
        StoredCase{"FractionalFontPictureSwitchedOff", "FONTPICTURE", "-0.4",
                   [] { return g.fontPictureOn == kTrue; }, 77, "0", [] { return g.fontPictureOn == kFalse; }},
        StoredCase{"FractionalSoundLeftOn", "SOUND", "0.4", [] { return soundEnabled == kTrue; }, 0, "1",
                   [] { return soundEnabled == kTrue; }},
        StoredCase{"PlayModeOutOfRange", "PLAYMODE", "12", [] { return g.playMode == 0; }, 0, "0",
                   [] { return g.playMode == 0; }},
        StoredCase{"BackgroundOutOfRange", "BGMODE", "9", [] { return g.backgroundMode == 0; }, 0, "0",
                   [] { return g.backgroundMode == 0; }},
        StoredCase{"PlayModeBelowRange", "PLAYMODE", "-1", [] { return g.playMode == 0; }, 0, "0",
                   [] { return g.playMode == 0; }}),
    [](const auto& info) { return std::string(info.param.name); });

class CorruptFileTest : public SettingsTest {
protected:
    void BeforeStartUp() override {
        std::ofstream(SettingsFilePath(""), std::ios::binary)
            << "[ZEPHRANE]\nPLAYMODE=abc\nSOUND=loud\nFONTPICTURE=\nHI=zz\nLUMINA=yes\n"
               "[ZEPHRANE(PROMINENCE)]\nHI3=1e99\n";
    }
};

// Text that is no number, and a number as large as 1e99, must not stop the start. HI3 in the
// PROMINENCE section is character 2 in mode 1, hence fastestRecord(2, 1).
TEST_F(CorruptFileTest, ReadsDefaultsAndIsHealedByTheNextWrites) {
    EXPECT_EQ(g.playMode, 0);
    EXPECT_EQ(soundEnabled, kFalse);
    EXPECT_EQ(g.fontPictureOn, kTrue);
    EXPECT_EQ(g.fastestRecord(0, 0), 0);
    EXPECT_EQ(g.fastestRecord(2, 1), 0);
    EXPECT_EQ(g.lumidraxUnlocked, 0);

    // The unreadable HI counts as 0, so 4000 - 3000 = 1000 beats it and replaces the text.
    ClearRound(0, 0, 1, 3000);  // a first NOVICE record
    EXPECT_EQ(Stored("ZEPHRANE", "HI"), "1000");
    // Both switches are moved off their defaults, which makes shutdown write over the broken text.
    // PLAYMODE is left alone for contrast.
    soundEnabled = kTrue;
    g.fontPictureOn = kFalse;
    Unload();
    EXPECT_EQ(Stored("ZEPHRANE", "SOUND"), "1");
    EXPECT_EQ(Stored("ZEPHRANE", "FONTPICTURE"), "0");
    EXPECT_EQ(Stored("ZEPHRANE", "PLAYMODE"), "abc");  // still the default: nothing to heal

    Restart();
    EXPECT_EQ(g.fastestRecord(0, 0), 1000);
    EXPECT_EQ(soundEnabled, kTrue);
    EXPECT_EQ(g.fontPictureOn, kFalse);
}

class GarbageFileTest : public SettingsTest {
protected:
    void BeforeStartUp() override {
        std::string junk;
        // The step 37 is odd, so the sequence passes through all 256 byte values before it
        // repeats, and 600 bytes cover that cycle more than twice. NUL, line ends, brackets and
        // equals signs are among them, the same on each run.
        for (int i = 0; i < 600; i++) junk += static_cast<char>((i * 37 + 11) % 256);
        std::ofstream(SettingsFilePath(""), std::ios::binary) << junk;
    }
};

TEST_F(GarbageFileTest, GarbageReadsDefaultsAndTakesTheSettingsAfterIt) {
    EXPECT_EQ(g.playMode, 0);
    EXPECT_EQ(g.fontPictureOn, kTrue);
    g.backgroundMode = 3;
    // 4000 - 2000 + 10000 = 12000 for a round without a miss, which also sets noMissUnlocked.
    ClearRound(5, 6, 0, 2000);
    Unload();
    Restart();
    EXPECT_EQ(g.backgroundMode, 3);
    EXPECT_EQ(g.fastestRecord(6, 5), 12000);
    EXPECT_EQ(g.noMissUnlocked, 1);
}

TEST_F(SettingsTest, RecordsUnlocksAndOptionsSurviveARestart) {
    ClearRound(5, 6, 0, 2000);   // rush, no miss: 12000 and every background
    ClearRound(1, 3, 2, 3000);   // PROMINENCE: 1000
    ClearRound(7, 0, 1, 3500);   // VANTROX MEDLAY: 500 and LUMIDRAX
    // The result screen before this left gameActive off, so it is switched on again. 4001 is one
    // past the last clock value that still counts as cleared.
    g.gameActive = kTrue;        // a time over without a miss: MIREDOX
    g.missCount = 0;
    g.playMode = 2;
    g.gameClock = 4001;
    ShowResultScreen();
    // ClearRound and the time over left other values in playMode and playerKind; the options to be
    // saved are therefore set last.
    g.playMode = 4;
    g.playerKind = 5;
    g.backgroundMode = 2;
    g.oneMissMode = kTrue;
    g.anotherAv = kTrue;
    Unload();

    Restart();
    EXPECT_EQ(g.fastestRecord(6, 5), 12000);
    EXPECT_EQ(g.fastestRecord(3, 1), 1000);
    EXPECT_EQ(g.fastestRecord(0, 7), 500);
    EXPECT_EQ(g.noMissUnlocked, 1);
    EXPECT_EQ(g.lumidraxUnlocked, 1);
    EXPECT_EQ(g.secretUnlocked, 1);
    EXPECT_EQ(g.playMode, 4);
    EXPECT_EQ(g.playerKind, 5);
    EXPECT_EQ(g.backgroundMode, 2);
    EXPECT_EQ(g.oneMissMode, kTrue);
    EXPECT_EQ(g.anotherAv, kTrue);
    // The control: an option nobody touched comes back as its default.
    EXPECT_EQ(g.bgHitMode, kFalse);
}

// The character comes first and the mode second, the reverse of ClearRound's parameters: {9, 5} is
// character 9 in mode 5, stored as HI10 in the BOSS RUSH section.
struct RecordPlaceCase {
    int kind, mode;
    const char* section;
    const char* key;
};

class RecordPlaceTest : public SettingsTest, public ::testing::WithParamInterface<RecordPlaceCase> {};

// The key counts characters from one, with character 0 as plain HI, so 4 gives HI5. Clock 3210
// with three misses scores 4000 - 3210 = 790 without the bonus.
TEST_P(RecordPlaceTest, RecordsLieUnderTheirModeAndCharacter) {
    const RecordPlaceCase& c = GetParam();
    EXPECT_EQ(RecordSection(c.mode), c.section);
    EXPECT_EQ(RecordKey(c.kind), c.key);
    ClearRound(static_cast<int16_t>(c.mode), static_cast<int16_t>(c.kind), 3, 3210);
    // The raw text is searched, because the blanks before the closing bracket belong to the
    // section's name. Trimming them would orphan records already stored.
    EXPECT_NE(FileText().find(std::string("[") + c.section + "]\n"), std::string::npos) << FileText();
    EXPECT_NE(FileText().find(std::string(c.key) + "=790"), std::string::npos) << FileText();
}

INSTANTIATE_TEST_SUITE_P(Places, RecordPlaceTest,
                         ::testing::Values(RecordPlaceCase{0, 0, "ZEPHRANE", "HI"},
                                           RecordPlaceCase{9, 5, "ZEPHRANE(BOSS RUSH )", "HI10"},
                                           RecordPlaceCase{1, 7, "ZEPHRANE(VANTROX MEDLAY )", "HI2"},
                                           RecordPlaceCase{4, 2, "ZEPHRANE(SHUTTER   )", "HI5"}));

// The quotes keep a value of blanks from being lost as padding, and reading takes them off again.
// An empty value leaves no line at all, not even its key.
TEST_F(SettingsTest, BlankValuesAreQuotedAndEmptyOnesSkipped) {
    WriteIniValue("ZEPHRANE", "NAME", "   ");
    EXPECT_NE(FileText().find("NAME='   '"), std::string::npos) << FileText();
    EXPECT_EQ(ReadIniValue("ZEPHRANE", "NAME", "x"), "   ");
    WriteIniValue("ZEPHRANE", "EMPTY", "");
    EXPECT_EQ(FileText().find("EMPTY"), std::string::npos);
}

TEST_F(SettingsTest, FailedWriteIsReportedAndShutdownStillEnds) {
    // A folder in that place makes the write fail for root as well, which a read-only mode would
    // not.
    fs::create_directories(SettingsFile());  // a folder where the file should be
    ::testing::internal::CaptureStderr();
    // The record is written during this call, not at shutdown, so the capture of stderr has to be
    // running already.
    ClearRound(0, 0, 1, 3000);
    soundEnabled = kTrue;
    Unload();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("HI=1000"), std::string::npos) << err;
    EXPECT_NE(err.find("SOUND=1"), std::string::npos) << err;
    EXPECT_EQ(g.fastestRecord(0, 0), 1000);  // kept in memory for the rest of the run
    fs::remove_all(SettingsFile());
}

// The player made the settings file read-only: nothing replaces it, and
// each refused write says so on stderr. Run in a child process as a user
// bound by the mode (root writes through any mode).
TEST_F(SettingsTest, ReadOnlyFileStaysAndEachWriteSaysSo) {
    // The folder is open to everyone, so the child could put a new file over the old one by
    // renaming. A refusal can thus come from the file's own mode alone.
    UseSettingsFolder(Reachable("settings", 0777).string());
    const std::string before = "[ZEPHRANE]\nHI=777\n";
    std::ofstream(SettingsFile()) << before;
    ::chmod(SettingsFile().c_str(), 0444);
    std::string err;
    // 0 here means that Unload ended the program in spite of the refused writes; 5 would mean that
    // it returned.
    const int code = InChild(other_user::Bound(), [&] {
        ClearRound(0, 0, 1, 3000);  // a record, written at once
        soundEnabled = kTrue;
        Form1_Unload();
        return 5;
    }, err);
    if (code == other_user::kNoUser) GTEST_SKIP() << "no user other than root to run as (nobody cannot be switched to)";
    EXPECT_EQ(code, 0);
    EXPECT_NE(err.find("HI=1000 to " + SettingsFile() + ": Permission denied"), std::string::npos) << err;
    EXPECT_NE(err.find("SOUND=1 to " + SettingsFile() + ": Permission denied"), std::string::npos) << err;
    EXPECT_EQ(FileText(), before);
    struct stat st {};
    ASSERT_EQ(::stat(SettingsFile().c_str(), &st), 0);
    // The mask covers the permission bits together with setuid, setgid and sticky. A file put in
    // place of the old one would be likely to show up here by its mode.
    EXPECT_EQ(st.st_mode & 07777, 0444u);
}

// A settings file the player cannot read: start-up says so once, the game
// plays on its defaults, and no write replaces the file.
TEST_F(SettingsTest, AnUnreadableFileIsReportedOnceAndLeftAsItIs) {
    const other_user::User player = other_user::Bound();
    const std::string name = plat::ProgramName() + ".ini";
    // The FIFO case also guards against a hang: an ordinary open for reading waits there until
    // somebody writes.
    const struct {
        const char* what;
        mode_t mode;  // of a file holding a record; 0 with `make` set
        void (*make)(const fs::path&);
    } cases[] = {
        {"no permission at all", 0000, nullptr},
        {"write but not read", 0200, nullptr},
        {"a folder in its place", 0, [](const fs::path& p) { fs::create_directory(p); }},
        {"a FIFO in its place", 0, [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Each case gets a fresh folder owned by the player, who may write in it. What stands in
        // the way is the file itself, not its folder.
        const fs::path folder = Reachable("unreadable" + std::to_string(n++), 0755, player), file = folder / name;
        const std::string record = "[ZEPHRANE]\nHI=777\nSOUND=1\n";
        if (c.make) {
            c.make(file);
        } else {
            std::ofstream(file) << record;
            ::chmod(file.c_str(), c.mode);
        }
        ::lchown(file.c_str(), player.uid, player.gid);
        std::string err;
        const int code = InChild(player, [&] {
            // The whole start-up runs again as the player, with stderr already redirected, so its
            // complaint ends up in `err`.
            Restart(folder.string());
            // 6 means that SOUND=1 or HI=777 got through from a file that should not have been
            // readable.
            if (soundEnabled != kFalse || g.fastestRecord(0, 0) != 0) return 6;
            ClearRound(0, 0, 1, 3000);
            g.playMode = 3;
            Form1_Unload();
            return 5;
        }, err);
        if (code == other_user::kNoUser) GTEST_SKIP() << "no user other than root to run as (nobody cannot be switched to)";
        EXPECT_EQ(code, 0) << c.what;
        size_t said = 0;
        // Counts the hits by searching on from one past the last. Start-up, the record and
        // shutdown may each touch the file, but the message may appear once.
        for (size_t at = err.find("cannot be read"); at != std::string::npos; at = err.find("cannot be read", at + 1))
            said++;
        EXPECT_EQ(said, 1u) << c.what << ": " << err;
        EXPECT_NE(err.find("the settings file " + file.string() + " cannot be read"), std::string::npos) << err;
        EXPECT_NE(err.find("its records are not shown"), std::string::npos) << err;
        if (!c.make) {
            struct stat st {};
            ASSERT_EQ(::stat(file.c_str(), &st), 0);
            // Checked before the mode is opened up for reading the text back; the other way round
            // it would test the test's own chmod.
            EXPECT_EQ(st.st_mode & 07777, c.mode) << c.what;
            ::chmod(file.c_str(), 0644);
            EXPECT_EQ(ReadAll(file), record) << c.what;
        }
    }
}

// A file near its size limit: start-up parses it once, and a record that
// would take the file past the limit is refused with the reason.
class LargeFileTest : public SettingsTest {
protected:
    void BeforeStartUp() override {
        std::string text = "[ZEPHRANE]\nHI=777\nPLAYMODE=3\n";
        while (text.size() + 100 < plat::kProfileMaxBytes) text += "; " + std::string(60, 'x') + "\n";
        // A filler line takes 63 bytes, so the loop stops more than 37 bytes short of the limit
        // and the count of x cannot wrap below zero. The last line adds 2 + count + 1 bytes, which
        // is the limit - 4 - the size so far. The file therefore ends exactly 4 bytes under the
        // limit.
        text += "; " + std::string(plat::kProfileMaxBytes - 4 - text.size() - 3, 'x') + "\n";
        std::ofstream(SettingsFilePath(""), std::ios::binary) << text;
        size = text.size();
        // The counter runs on for the whole process, so its value just before start-up is kept and
        // the test looks at the difference.
        parsesBefore = plat::ProfileParses();
    }
    size_t size = 0, parsesBefore = 0;
};

TEST_F(LargeFileTest, StartUpParsesItOnceAndARecordPastTheLimitIsRefusedAloud) {
    EXPECT_EQ(plat::ProfileParses() - parsesBefore, 1u);
    EXPECT_EQ(g.fastestRecord(0, 0), 777);
    EXPECT_EQ(g.playMode, 3);
    ::testing::internal::CaptureStderr();
    // A section header and HI7=12000 need far more than the 4 bytes left.
    ClearRound(5, 6, 0, 2000);  // a record in a section of its own
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("HI7=12000 to " + SettingsFile() + ": the file would grow past its limit of 4194304 bytes"),
              std::string::npos)
        << err;
    EXPECT_EQ(fs::file_size(SettingsFile()), size);
    EXPECT_EQ(g.fastestRecord(6, 5), 12000);  // kept for the rest of the run
}

class LeftoverTest : public SettingsTest {
protected:
    void BeforeStartUp() override {
        const std::string name = plat::ProgramName() + ".ini";
        // Stands for a write cut off halfway: a dot, the file's name and a random ending, with a
        // key broken off in the middle. The .bak neighbour begins the same way but is no
        // temporary, so the clean-up must go by more than the beginning.
        std::ofstream(settingsDir / ("." + name + ".k3J9q0")) << "[ZEPHRANE]\nSOU";
        std::ofstream(settingsDir / ("." + name + ".bak")) << "kept";
        std::ofstream(SettingsFilePath("")) << "[ZEPHRANE]\nSOUND=1\n";
    }
};

TEST_F(LeftoverTest, StartUpRemovesTheTemporariesOfInterruptedWrites) {
    const std::string name = plat::ProgramName() + ".ini";
    EXPECT_FALSE(fs::exists(settingsDir / ("." + name + ".k3J9q0")));
    EXPECT_TRUE(fs::exists(settingsDir / ("." + name + ".bak")));
    EXPECT_EQ(soundEnabled, kTrue);
}

// --- where the file lives ---

struct FolderCase {
    const char* name;
    const char* xdg;   // relative to the test folder; "" unset, "relative" not absolute
    const char* home;
    // The folder only, relative to the test folder; the test appends the program's file name.
    const char* expected;
};

class FallbackFolderTest : public SettingsTest, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(FallbackFolderTest, UnwritableProgramFolderUsesTheConfigFolder) {
    const FolderCase& c = GetParam();
    const std::string base = settingsDir.string();
    // A path with a leading slash is moved under the test folder. Another one is passed on
    // unchanged, so "relative/xdg" really reaches the program as a relative path.
    const std::string xdg = *c.xdg == '/' ? base + c.xdg : c.xdg;
    EnvVar x("XDG_CONFIG_HOME", *c.xdg ? xdg.c_str() : nullptr);
    EnvVar h("HOME", (base + c.home).c_str());
    // This folder does not exist, so it is unwritable for root too and the test needs no other
    // user.
    ChooseSettingsFolderBeside(base + "/missing/bin");
    const std::string expected = base + c.expected + "/" + plat::ProgramName() + ".ini";
    EXPECT_EQ(SettingsFilePath(""), expected);
    WriteIniValue("ZEPHRANE", "HI", "321");
    EXPECT_TRUE(fs::exists(expected));
    EXPECT_EQ(ReadIniValue("ZEPHRANE", "HI", "0"), "321");
}

INSTANTIATE_TEST_SUITE_P(Places, FallbackFolderTest,
                         ::testing::Values(FolderCase{"Xdg", "/xdg", "/home", "/xdg/zephrane"},
                                           FolderCase{"HomeWithoutXdg", "", "/home", "/home/.config/zephrane"},
                                           FolderCase{"RelativeXdgIgnored", "relative/xdg", "/home",
                                                      "/home/.config/zephrane"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, WritableProgramFolderKeepsTheFileBesideTheProgram) {
    const std::string beside = (settingsDir / "bin").string();
    fs::create_directories(beside);
    // Set so that a wrong choice would have somewhere to go: a writable program folder has to win
    // over the config folder.
    EnvVar x("XDG_CONFIG_HOME", (settingsDir / "xdg").c_str());
    ChooseSettingsFolderBeside(beside);
    EXPECT_EQ(SettingsFilePath(""), beside + "/" + plat::ProgramName() + ".ini");
    EXPECT_EQ(SettingsFilePath("scores"), beside + "/scores.dat");
}

// The program folder cannot be written: records go to the config folder,
// starting from the settings shipped beside the program, which later runs
// do not copy again. Run in a child process as a user who cannot write
// there (root writes everywhere).
TEST_F(SettingsTest, ReadOnlyProgramFolderCarriesTheShippedSettingsOver) {
    // The program folder starts as 0755 so that the shipped file can be laid into it, and is
    // closed to 0555 afterwards. The config folder is open because the child, as another user,
    // must create its own folder inside.
    const fs::path beside = Reachable("bin", 0755), xdg = Reachable("xdg", 0777);
    const std::string name = plat::ProgramName() + ".ini";
    std::ofstream(beside / name) << "[ZEPHRANE]\nHI=777\nSOUND=1\n";
    ::chmod(beside.c_str(), 0555);
    EnvVar x("XDG_CONFIG_HOME", xdg.c_str());
    // Each call is a new child and so a separate run of the program; only the files carry over.
    // The codes 11, 12 and 13 tell which step failed. 11 means the folder was writable after all,
    // and the rest would have proved nothing.
    const auto run = [&](const char* record) {
        std::string err;
        return InChild(other_user::Bound(), [&] {
            if (plat::FolderWritable(beside.string())) return 11;
            ChooseSettingsFolderBeside(beside.string());
            if (ReadIniValue("ZEPHRANE", "HI", "0") != record) return 12;
            WriteIniValue("ZEPHRANE(BOSS RUSH )", "HI10", "1234");
            if (ReadIniValue("ZEPHRANE(BOSS RUSH )", "HI10", "0") != "1234") return 13;
            return 0;
        }, err);
    };
    const int first = run("777");
    if (first == other_user::kNoUser) GTEST_SKIP() << "no user other than root to run as (nobody cannot be switched to)";
    EXPECT_EQ(first, 0);
    const std::string moved = ReadAll(xdg / "zephrane" / name);
    EXPECT_NE(moved.find("HI=777"), std::string::npos) << moved;
    EXPECT_NE(moved.find("HI10=1234"), std::string::npos) << moved;
    EXPECT_EQ(ReadAll(beside / name), "[ZEPHRANE]\nHI=777\nSOUND=1\n");

    // A newer shipped file does not replace what the player has earned.
    ::chmod(beside.c_str(), 0755);
    std::ofstream(beside / name) << "[ZEPHRANE]\nHI=5\n";
    ::chmod(beside.c_str(), 0555);
    // Still 777 and not the 5 now shipped: the file in the config folder exists already, so
    // nothing is copied over it.
    EXPECT_EQ(run("777"), 0);
    ::chmod(beside.c_str(), 0755);
}

// A program folder that every user may write, sticky or not, is treated as
// a read-only one: the settings go to the config folder, the player's own
// shipped settings with them.
TEST_F(SettingsTest, SharedProgramFolderSendsTheSettingsToTheConfigFolder) {
    const std::string name = plat::ProgramName() + ".ini";
    for (const char* tag : {"0777", "1777"}) {
        // Read as octal, so "0777" becomes the mode 0777. The tag also names the folders, which
        // gives each mode its own pair and keeps the second round from finding the first one's
        // settings.
        const mode_t mode = static_cast<mode_t>(std::stoul(tag, nullptr, 8));
        const fs::path beside = settingsDir / (std::string("shared") + tag), xdg = settingsDir / (std::string("xdg") + tag);
        fs::create_directories(beside);
        ::chmod(beside.c_str(), mode);
        std::ofstream(beside / name) << "[ZEPHRANE]\nHI=777\n";
        EnvVar x("XDG_CONFIG_HOME", xdg.c_str());
        ChooseSettingsFolderBeside(beside.string());
        EXPECT_EQ(SettingsFilePath(""), (xdg / "zephrane" / name).string()) << tag;
        EXPECT_EQ(ReadIniValue("ZEPHRANE", "HI", "0"), "777") << tag;
        WriteIniValue("ZEPHRANE", "SOUND", "1");
        // The later write went to the config folder; the file beside the program keeps its single
        // record and gains no SOUND.
        EXPECT_EQ(ReadAll(beside / name), "[ZEPHRANE]\nHI=777\n") << tag;
    }
}

// Another user plants the settings file in a shared folder as a link to a
// file of the player's: the player's file stays as it was, and the link's
// target is not carried over into the player's settings.
TEST_F(SettingsTest, APlantedLinkInASharedFolderChangesNothingOfThePlayers) {
    if (!other_user::CanChangeOwners()) GTEST_SKIP() << "needs root to plant a link as another user";
    const other_user::User player = other_user::Nobody(), stranger = other_user::Stranger();
    // The shared folder belongs to root and is sticky, as a system's folder for temporary files
    // usually is: anyone may add entries, but not remove those of others.
    const fs::path shared = Reachable("shared", 01777, other_user::Root()), home = Reachable("home", 0755, player);
    const fs::path mine = home / "notes.txt", xdg = home / "xdg", link = shared / (plat::ProgramName() + ".ini");
    std::ofstream(mine) << "the player's own notes\n";
    ::chown(mine.c_str(), player.uid, player.gid);
    ASSERT_EQ(::symlink(mine.c_str(), link.c_str()), 0);
    // lchown changes the owner of the link itself; chown would follow it and give away the
    // player's notes.
    ASSERT_EQ(::lchown(link.c_str(), stranger.uid, stranger.gid), 0);
    EnvVar x("XDG_CONFIG_HOME", xdg.c_str());
    std::string err;
    const int code = InChild(player, [&] {
        ChooseSettingsFolderBeside(shared.string());
        WriteIniValue("ZEPHRANE", "HI", "1000");
        return SettingsFilePath("") == (xdg / "zephrane" / (plat::ProgramName() + ".ini")).string() ? 0 : 1;
    }, err);
    if (code == other_user::kNoUser) GTEST_SKIP() << "nobody cannot be switched to";
    EXPECT_EQ(code, 0) << err;
    EXPECT_EQ(ReadAll(mine), "the player's own notes\n");
    // The link must also still be a link, which shows that no settings file was put in its place.
    EXPECT_TRUE(fs::is_symlink(link));
    // The exact text matters: a carried-over target would leave the line of the notes in front of
    // or behind the record.
    EXPECT_EQ(ReadAll(xdg / "zephrane" / (plat::ProgramName() + ".ini")), "[ZEPHRANE]\nHI=1000\n");
}

}  // namespace
