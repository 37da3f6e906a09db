// The sound kit on the headless host: handles without a device, plays seen
// in the play log.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/host.h"
#include "platform/soundkit.h"

namespace {

// A RIFF WAVE file of eight silent 8-bit mono samples at 22050 Hz.
std::vector<uint8_t> Wave() {
    // The numbers are little-endian. The RIFF size 44 is the 52 bytes of the file less the first
    // 8, and 0x22 0x56 is 22050, given twice because one byte per sample makes the byte rate equal
    // the sample rate. 128 is the middle of unsigned 8-bit sound, so silence.
    const uint8_t bytes[] = {'R', 'I', 'F', 'F', 44, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,
                             1,   0,   1,   0,   0x22, 0x56, 0, 0, 0x22, 0x56, 0, 0, 1, 0, 8, 0,
                             'd', 'a', 't', 'a', 8,   0,   0,   0,   128, 128, 128, 128, 128, 128, 128, 128};
    return {bytes, bytes + sizeof bytes};
}

class SoundKitTest : public ::testing::Test {
protected:
    void SetUp() override { plat::PlatformInit(plat::Host::Headless); }
    void TearDown() override { plat::PlatformQuit(); }
    // Gives 0 unless dsInit has run before.
    int32_t Create() {
        const std::vector<uint8_t> w = Wave();
        return plat::dsCreateRes(w.data(), w.size(), 1);
    }
};

}  // namespace

TEST_F(SoundKitTest, HandlesPlayInTheOrderPlayedAndZeroPlaysNothing) {
    plat::dsInit(nullptr);
    // 77 stands for a handle that was never given out.
    int32_t shot = Create(), blast = Create(), none = 0, bogus = 77;
    ASSERT_NE(0, shot);
    ASSERT_NE(0, blast);
    EXPECT_NE(shot, blast);
    plat::dsPlay(shot);
    plat::dsPlay(blast);
    plat::dsPlay(shot);  // replaying restarts the same effect
    plat::dsPlay(none);
    plat::dsPlay(bogus);
    EXPECT_EQ((std::vector<int32_t>{shot, blast, shot}), plat::SoundPlayLog());
    plat::ClearSoundPlayLog();
    EXPECT_TRUE(plat::SoundPlayLog().empty());
}

TEST_F(SoundKitTest, OnlyWholeWaveFilesMakeBuffers) {
    plat::dsInit(nullptr);
    const std::vector<uint8_t> w = Wave();
    const uint8_t junk[] = "RIFF....AVI LIST";
    EXPECT_EQ(0, plat::dsCreateRes(nullptr, 0, 1));
    // One byte short of the 12 that hold the RIFF and WAVE marks.
    EXPECT_EQ(0, plat::dsCreateRes(w.data(), 11, 1));
    EXPECT_EQ(0, plat::dsCreateRes(junk, sizeof junk, 1));
    EXPECT_NE(0, plat::dsCreateRes(w.data(), w.size(), 1));
}

TEST_F(SoundKitTest, FreeZeroesTheHandleAndAFreedHandleIsSilent) {
    plat::dsInit(nullptr);
    int32_t a = Create(), b = Create();
    // dsFree sets the caller's variable to 0, so the old number is saved first.
    const int32_t old = a;
    plat::dsFree(a);
    EXPECT_EQ(0, a);
    int32_t stale = old;
    // Has to come before the next Create, after which the old number may name a live buffer again.
    plat::dsPlay(stale);
    EXPECT_TRUE(plat::SoundPlayLog().empty());
    int32_t c = Create();  // may take the freed slot again
    EXPECT_NE(0, c);
    EXPECT_NE(b, c);
    plat::dsPlay(b);
    plat::dsPlay(c);
    EXPECT_EQ((std::vector<int32_t>{b, c}), plat::SoundPlayLog());
    int32_t zero = 0;
    plat::dsFree(zero);
    EXPECT_EQ(0, zero);
}

TEST_F(SoundKitTest, SecondInitKeepsBuffersAndQuitReleasesThem) {
    EXPECT_EQ(0, Create()) << "no buffers before the kit is started";
    plat::dsInit(nullptr);
    int32_t a = Create();
    // Were this to start the kit anew, the handle would be dead and the log below empty.
    plat::dsInit(nullptr);
    plat::dsPlay(a);
    EXPECT_EQ(1u, plat::SoundPlayLog().size());
    plat::dsQuit();
    plat::dsPlay(a);
    EXPECT_EQ(1u, plat::SoundPlayLog().size()) << "buffers are gone after dsQuit";
    plat::dsInit(nullptr);
    EXPECT_NE(0, Create());
}

TEST_F(SoundKitTest, PlatformInitStartsWithAnEmptyLog) {
    plat::dsInit(nullptr);
    int32_t a = Create();
    plat::dsPlay(a);
    // Called without PlatformQuit in between. The handle stays silent because dsInit has not run
    // since.
    plat::PlatformInit(plat::Host::Headless);
    EXPECT_TRUE(plat::SoundPlayLog().empty());
    plat::dsPlay(a);
    EXPECT_TRUE(plat::SoundPlayLog().empty()) << "the kit starts over with the host";
}
