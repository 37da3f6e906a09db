// The headless clock starts close to the 32-bit wrap; comparisons across it
// must still order times correctly.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/host.h"
#include "platform/timer.h"

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override { plat::PlatformInit(plat::Host::Headless); }
    void TearDown() override { plat::PlatformQuit(); }
};

TEST_F(TimerTest, StartsLargeAndSleepAdvancesAcrossTheWrap) {
    const uint32_t start = plat::TimeGetTime();
    EXPECT_GE(start, 0x80000000u) << "the virtual clock starts large so that wrap bugs show";
    plat::HeadlessSetClock(0xFFFFFFF0u);
    plat::Sleep(10);
    EXPECT_EQ(0xFFFFFFFAu, plat::TimeGetTime());
    plat::Sleep(10);
    EXPECT_EQ(4u, plat::TimeGetTime());
    plat::HeadlessAdvanceClock(6);
    EXPECT_EQ(10u, plat::TimeGetTime());
}

TEST(TimeReachedTest, ComparesAcrossTheWrap) {
    const struct {
        uint32_t now, deadline;
        bool reached;
    } cases[] = {
        {100, 100, true},
        {101, 100, true},
        {99, 100, false},
        {5, 0xFFFFFFF0u, true},            // the clock wrapped past the deadline
        {0xFFFFFFF0u, 5, false},           // the deadline lies past the wrap
        {0x7FFFFFFFu, 0, true},            // just under half the range apart
        {0x80000000u + 10, 10, false},     // more than half apart reads as before
        {4000000000u + 60, 4000000000u, true},
    };
    for (const auto& c : cases) EXPECT_EQ(c.reached, plat::TimeReached(c.now, c.deadline)) << c.now << " vs " << c.deadline;
}

TEST_F(TimerTest, WallClockFollowsTheVirtualClock) {
    plat::HeadlessSetClock(0xFFFFFC00u);  // 1024 ms before the wrap
    const int64_t before = plat::ClockSecond();
    plat::Sleep(2000);
    EXPECT_EQ(before + 2, plat::ClockSecond()) << "seconds keep counting through the 32-bit wrap";
}
