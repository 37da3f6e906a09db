// The music command interpreter on the headless host: command forms, replies
// and the one-tune-at-a-time rule, driven by scripts of commands.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/mci.h"
#include "platform/system.h"
#include "platform/resources.h"

namespace {

// The smallest Standard MIDI File: a header and one empty track.
const char kMidi[] = "MThd\0\0\0\6\0\0\0\1\0\x60MTrk\0\0\0\4\0\xFF\x2F\0";

// Gives each test a headless platform and a new folder holding two playable tunes, an empty file
// and a text file. Tests send commands through Run, which checks the code and the reply of each
// step in order; steps build on the devices that earlier ones opened.
class MciTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::PlatformInit(plat::Host::Headless);
        // mkdtemp overwrites the six X characters in place, so the template must be a writable
        // string, and it holds the real folder name afterwards.
        std::string tmpl = ::testing::TempDir() + "zephrane-mci-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(tmpl.data()));
        dir = tmpl;
        // The tune contains zero bytes, so its length is passed explicitly; a plain C string would
        // end after MThd and its first zero. The 1 taken off is the terminator the compiler adds.
        Write("a.mid", std::string(kMidi, sizeof kMidi - 1));
        Write("with blank.mid", std::string(kMidi, sizeof kMidi - 1));
        Write("empty.mid", "");
        Write("text.mid", "not a tune");
        mkdir((dir + "/theirs").c_str(), 0755);
    }
    void TearDown() override {
        // The recorder points at a vector local to a test, which is gone by now, so the pointer is
        // dropped before the platform shuts down.
        plat::MciSetRecorder(nullptr);
        plat::PlatformQuit();
        std::system(("rm -rf '" + dir + "'").c_str());
    }
    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
    }
    // The quotes keep a path with blanks together as one argument.
    std::string Open(const std::string& file, const std::string& alias) {
        return "open \"" + dir + "/" + file + "\" alias " + alias;
    }

    struct Step {
        std::string command;
        int32_t code;       // 0, or the error expected
        const char* reply;  // expected reply ("" for commands that give none)
    };
    void Run(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            // Starts out filled, so a command that gives no answer must empty the reply rather
            // than leave it as it was.
            std::string reply = "left over";
            const int32_t code = plat::mciSendString(s.command, &reply);
            EXPECT_EQ(s.code, code) << s.command;
            EXPECT_EQ(s.reply, reply) << s.command;
        }
    }

    std::string dir;
};

}  // namespace

// The whole life of a device: opening it does not start it, a volume change leaves it playing, and
// closing it while it plays is allowed and makes the alias unknown. The blank after the alias in
// stop and close must be accepted.
TEST_F(MciTest, TheGamesCommandsOpenPlayPollStopAndClose) {
    Run({
        {Open("a.mid", "MIDI_1"), 0, ""},
        {"status MIDI_1 mode", 0, "stopped"},  // just opened
        {"play MIDI_1 from 0 notify", 0, ""},
        {"status MIDI_1 mode", 0, "playing"},
        {"setaudio MIDI_1 volume to 100", 0, ""},
        {"status MIDI_1 mode", 0, "playing"},
        {"stop MIDI_1 ", 0, ""},
        {"status MIDI_1 mode", 0, "stopped"},
        {"play MIDI_1 from 0 notify", 0, ""},
        {"close MIDI_1 ", 0, ""},
        {"status MIDI_1 mode", plat::kMciUnknownAlias, ""},
        {"play MIDI_1 from 0 notify", plat::kMciUnknownAlias, ""},
    });
}

// Starting MIDI_2 stops MIDI_1 but does not close it, so MIDI_1 still answers stopped at the very
// end, after MIDI_2 has been closed.
TEST_F(MciTest, OneTuneSoundsAtATimeAndATuneThatEndedIsStopped) {
    Run({
        {Open("a.mid", "MIDI_1"), 0, ""},
        {Open("a.mid", "MIDI_2"), 0, ""},  // one file under two aliases
        {"play MIDI_1 from 0 notify", 0, ""},
        {"play MIDI_2 from 0 notify", 0, ""},
        {"status MIDI_1 mode", 0, "stopped"},
        {"status MIDI_2 mode", 0, "playing"},
        {"stop MIDI_1 ", 0, ""},  // stopping another alias leaves the tune alone
        {"status MIDI_2 mode", 0, "playing"},
    });
    // Ends the sounding tune as if it had run out. Its device stays open, which is what allows it
    // to be played again without another open.
    plat::HeadlessFinishMusic();
    Run({
        {"status MIDI_2 mode", 0, "stopped"},
        {"play MIDI_2 from 0 notify", 0, ""},  // the game's loop: a poll that finds it stopped plays it again
        {"status MIDI_2 mode", 0, "playing"},
        {"close MIDI_2 ", 0, ""},
        {"status MIDI_1 mode", 0, "stopped"},
    });
}

TEST_F(MciTest, VerbsAndAliasesIgnoreCase) {
    Run({
        {"OPEN \"" + dir + "/with blank.mid\" ALIAS Midi_7", 0, ""},
        {"Play midi_7 From 0 Notify", 0, ""},
        {"STATUS MIDI_7 MODE", 0, "playing"},
        {"SetAudio MIDI_7 Volume To 1000", 0, ""},
        {"StOp mIdI_7", 0, ""},
        {"status midi_7 mode", 0, "stopped"},
        {"CLOSE Midi_7", 0, ""},
    });
}

// A missing file, an empty one, plain text and a folder all give the same error. The last step
// shows that midi_5 collides with the open MIDI_5, since case does not tell aliases apart.
TEST_F(MciTest, FilesThatAreNotTunesDoNotOpen) {
    Run({
        {Open("missing.mid", "MIDI_1"), plat::kMciCannotOpen, ""},
        {Open("empty.mid", "MIDI_2"), plat::kMciCannotOpen, ""},
        {Open("text.mid", "MIDI_3"), plat::kMciCannotOpen, ""},
        {"open \"" + dir + "\" alias MIDI_4", plat::kMciCannotOpen, ""},
        // A device that failed to open leaves its alias unknown.
        {"status MIDI_2 mode", plat::kMciUnknownAlias, ""},
        {"setaudio MIDI_2 volume to 100", plat::kMciUnknownAlias, ""},
        {Open("a.mid", "MIDI_5"), 0, ""},
        {Open("a.mid", "midi_5"), plat::kMciAliasInUse, ""},
    });
}

TEST_F(MciTest, MalformedCommandsAreRefused) {
    // An open device makes the refusals below come from the wording of the command and not from an
    // unknown alias.
    Run({{Open("a.mid", "MIDI_1"), 0, ""}});
    const struct {
        const char* command;
        int32_t code;
    } cases[] = {
        {"", plat::kMciUnknownCommand},
        {"   ", plat::kMciUnknownCommand},
        {"pause MIDI_1", plat::kMciUnknownCommand},
        {"close all", plat::kMciUnknownAlias},
        {"play", plat::kMciBadArgument},
        {"play MIDI_1 from", plat::kMciBadArgument},
        {"play MIDI_1 from 5", plat::kMciBadArgument},
        {"play MIDI_1 from zero", plat::kMciBadArgument},
        {"play MIDI_1 from 0 notify now", plat::kMciBadArgument},
        {"stop MIDI_1 now", plat::kMciBadArgument},
        {"status MIDI_1", plat::kMciBadArgument},
        {"status MIDI_1 position", plat::kMciBadArgument},
        {"setaudio MIDI_1 volume 100", plat::kMciBadArgument},
        {"setaudio MIDI_1 volume to loud", plat::kMciBadArgument},
        {"setaudio MIDI_1 volume to -5", plat::kMciBadArgument},
        {"open a.mid alias", plat::kMciBadArgument},
        {"open \"a.mid alias MIDI_2", plat::kMciUnknownCommand},
        {"open \"\" alias MIDI_2", plat::kMciBadArgument},
    };
    // An unknown verb and a known verb with wrong arguments have separate codes. The word all gets
    // no special treatment in close and is looked up as an alias, and play accepts 0 as a start
    // but refuses 5.
    for (const auto& c : cases) {
        std::string reply = "x";
        EXPECT_EQ(c.code, plat::mciSendString(c.command, &reply)) << '"' << c.command << '"';
        EXPECT_EQ("", reply) << c.command;
    }
    // The device is untouched by all of that.
    Run({{"status MIDI_1 mode", 0, "stopped"}});
    EXPECT_EQ(0, plat::mciSendString("play MIDI_1 from 0 notify", nullptr)) << "no reply buffer is fine";
}

// Commands are logged word for word whether or not they succeed, so bogus appears in the log too.
// After MciCloseAll the alias MIDI_1 is free to be opened again.
TEST_F(MciTest, TheRecorderLogsEveryCommandAndCloseAllForgetsEveryDevice) {
    std::vector<std::string> log;
    plat::MciSetRecorder(&log);
    const std::vector<std::string> sent = {Open("a.mid", "MIDI_1"), "status MIDI_1 mode", "bogus",
                                           "play MIDI_1 from 0 notify"};
    for (const std::string& c : sent) plat::mciSendString(c, nullptr);
    EXPECT_EQ(sent, log);
    plat::MciSetRecorder(nullptr);
    plat::MciCloseAll();
    Run({{"status MIDI_1 mode", plat::kMciUnknownAlias, ""}, {Open("a.mid", "MIDI_1"), 0, ""}});
    EXPECT_EQ(sent.size(), log.size()) << "nothing is logged once the recorder is cleared";
}

namespace {

// A tune in the private temporary folder is read through the folder the
// game holds: a later swap of the folder's name for a link to another
// folder, holding something else under the tune's name, changes nothing.
TEST_F(MciTest, TunesInThePrivateFolderAreReadThroughTheHeldFolder) {
    const char* old = std::getenv("TEMP");
    // Copied at once, because the setenv below may invalidate the pointer that getenv returned.
    const std::string saved = old ? old : "";
    setenv("TEMP", dir.c_str(), 1);
    const std::string folder = plat::PrivateTempFolder();
    ASSERT_FALSE(folder.empty());
    const std::string tune(kMidi, sizeof kMidi - 1);
    ASSERT_TRUE(plat::WritePrivateFile("t.mid", reinterpret_cast<const uint8_t*>(tune.data()), tune.size()));
    Write("theirs/t.mid", "not a tune");
    // The real folder moves aside and a link to theirs takes its name, so the same path now leads
    // to a t.mid that is no tune.
    ASSERT_EQ(0, rename(folder.c_str(), (dir + "/moved").c_str()));
    ASSERT_EQ(0, symlink((dir + "/theirs").c_str(), folder.c_str()));
    // Success shows that the held folder was read: following the path would find the text file and
    // fail, as it does below after the release.
    EXPECT_EQ(0, plat::mciSendString("open \"" + folder + "/t.mid\" alias held", nullptr));
    plat::ReleasePrivateTempFolder();
    EXPECT_EQ(plat::kMciCannotOpen, plat::mciSendString("open \"" + folder + "/t.mid\" alias path", nullptr))
        << "once let go, the path is followed again";
    // A variable that was not set before is removed again, not left behind as an empty one.
    if (old) setenv("TEMP", saved.c_str(), 1);
    else unsetenv("TEMP");
}

// A Standard MIDI File at 480 ticks a beat whose tracks are given as their
// events' bytes (delta times included); each track gets its end 25 ticks
// after its last event, as abc2midi writes them.
std::string Smf(const std::vector<std::string>& tracks) {
    // These 11 bytes stop after the high byte of the track count, and the next line adds the low
    // byte. The two bytes after that, 0x01E0, are the 480 ticks a beat.
    std::string f("MThd\0\0\0\6\0\1\0", 11);
    f += static_cast<char>(tracks.size());
    f += std::string("\x01\xE0", 2);
    for (const std::string& t : tracks) {
        const std::string body = t + std::string("\x19\xFF\x2F\x00", 4);
        f += "MTrk";
        // The chunk length is written high byte first and includes the four bytes of the end
        // event.
        for (int shift : {24, 16, 8, 0}) f += static_cast<char>((body.size() >> shift) & 0xFF);
        f += body;
    }
    return f;
}

// Takes ints because values above 0x7F, such as 0xFF, could not be listed as char without a
// narrowing error where char is signed.
std::string B(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes) s += static_cast<char>(b);
    return s;
}

// 120 beats a minute (half a second a beat) and a 4/4 bar of 1920 ticks.
const std::string kTempo120 = B({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20});
// The last three bytes are microseconds a beat: 0x0F4240 is 1000000, one second, against 0x07A120,
// 500000, in kTempo120.
const std::string kTempo60 = B({0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40});  // its delta time comes before it
// The meter stores its lower number as a power of two, so 3 and 2 mean 3/4, a bar of 3 * 480 =
// 1440 ticks.
const std::string kThreeFour = B({0x00, 0xFF, 0x58, 0x04, 0x03, 0x02, 0x18, 0x08});
const std::string kOn = B({0x00, 0x90, 0x3C, 0x50});

double Loop(const std::string& file) {
    return plat::MidiLoopSeconds(reinterpret_cast<const uint8_t*>(file.data()), file.size());
}

}  // namespace

// Delta times carry seven bits a byte: 0x9E 0x00 is 30 * 128 = 3840 ticks, exactly two bars or 4
// seconds. 0x92 0x60 is 18 * 128 + 96 = 2400 ticks, which rounds up to the same 3840. With the
// meter change, bars after tick 1920 are 960 long, so 2400 rounds up to 2880, 3 seconds. Without
// notes nothing is rounded: 960 + 25 ticks at 960 a second.
TEST(MidiLoopTest, ATuneLoopsAtTheEndOfTheBarOfItsLastNote) {
    const struct {
        const char* what;
        std::string file;
        double seconds;
    } cases[] = {
        {"the last note ends on the bar line",
         Smf({kTempo120 + kOn + B({0x9E, 0x00, 0x80, 0x3C, 0x40})}), 4.0},
        {"the last note ends inside its bar", Smf({kTempo120 + kOn + B({0x92, 0x60, 0x80, 0x3C, 0x40})}), 4.0},
        {"a note-on at velocity 0 ends a note, in running status",
         Smf({kTempo120 + kOn + B({0x8F, 0x00, 0x3C, 0x00})}), 2.0},
        {"three beats a bar", Smf({kTempo120 + kThreeFour + kOn + B({0x8F, 0x50, 0x80, 0x3C, 0x40})}), 3.0},
        {"the tempo halves after the first bar",
         Smf({kTempo120 + B({0x8F, 0x00}) + kTempo60, kOn + B({0x9E, 0x00, 0x80, 0x3C, 0x40})}), 6.0},
        {"the meter turns to 2/4 after the first bar",
         Smf({kTempo120 + B({0x8F, 0x00, 0xFF, 0x58, 0x04, 0x02, 0x02, 0x18, 0x08}),
              kOn + B({0x92, 0x60, 0x80, 0x3C, 0x40})}),
         3.0},
        {"the later of two tracks' last notes",
         Smf({kTempo120 + kOn + B({0x8F, 0x00, 0x80, 0x3C, 0x40}), kOn + B({0xA8, 0x00, 0x80, 0x3C, 0x40})}), 6.0},
        {"a note never ended does not hold the loop back",
         Smf({kTempo120 + kOn + B({0x8F, 0x00, 0x80, 0x3C, 0x40}), B({0x00, 0x99, 0x30, 0x60})}), 2.0},
        {"no note at all: the end of its tracks", Smf({kTempo120 + B({0x87, 0x40, 0xB0, 0x07, 0x64})}), 985.0 / 960},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.seconds, Loop(c.file), 1e-6) << c.what;
}

TEST(MidiLoopTest, BytesThatAreNoTuneHaveNoLoop) {
    const std::string tune = Smf({kTempo120 + kOn + B({0x9E, 0x00, 0x80, 0x3C, 0x40})});
    EXPECT_EQ(0.0, Loop(""));
    EXPECT_EQ(0.0, Loop("RIFF\0\0\0\0WAVEfmt "));
    // A MIDI header takes 14 bytes, so this one is a byte short.
    EXPECT_EQ(0.0, Loop(tune.substr(0, 13)));
    EXPECT_EQ(0.0, plat::MidiLoopSeconds(nullptr, 100));
    // Cut anywhere, a tune is read no further than its bytes go.
    for (size_t n = 14; n < tune.size(); n++) EXPECT_GE(Loop(tune.substr(0, n)), 0.0) << n;
    // Data bytes before any status byte.
    EXPECT_EQ(0.0, Loop(Smf({B({0x00, 0x3C, 0x40})})));
}

// A beat lasts 60 / 150 = 0.4 seconds, so 32 * 4 = 128 beats take 51.2 seconds.
TEST(MidiLoopTest, TheNoviceTuneLoopsAtItsLastBar) {
    // Ember Tide: 32 bars of 4/4 at 150 beats a minute.
    plat::Resource r;
    // A failed lookup ends the test here, before r is read.
    ASSERT_TRUE(plat::FindResource("ZEPH_EmberTide.mid", "MIDI", r));
    EXPECT_NEAR(51.2, plat::MidiLoopSeconds(r.data, r.size), 1e-6);
}
