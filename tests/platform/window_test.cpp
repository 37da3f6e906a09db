// The window on the headless host: sizes in twips, the resize handler run at
// once, maximising, and the message pump's delivery of fed events.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/window.h"

namespace {

// What the handlers saw, in order.
std::vector<std::string> g_seen;

// Runs the window against the headless host and checks what its handlers are told and when. Each
// handler appends a line of text to g_seen, so a test compares one list to check the events, their
// arguments and their order. The fixture starts the platform, creates a hidden 800 by 600 window
// and only then installs the handlers. Resizing calls reach the handler straight away, while fed
// keys, clicks and closing wait in a queue until PumpMessages runs.
void OnResize() {
    // The back buffer already has the new size when the handler runs.
    g_seen.push_back("resize " + std::to_string(plat::WindowWidth()) + "x" + std::to_string(plat::WindowHeight()) +
                     " buffer " + std::to_string(plat::BackBuffer().width) + "x" +
                     std::to_string(plat::BackBuffer().height));
}
void OnKeyDown(int16_t k, int16_t s) { g_seen.push_back("down " + std::to_string(k) + " " + std::to_string(s)); }
void OnKeyUp(int16_t k, int16_t s) { g_seen.push_back("up " + std::to_string(k) + " " + std::to_string(s)); }
// The casts drop any fraction, so the recorded text can be compared exactly.
void OnMouse(int16_t b, int16_t s, float x, float y) {
    g_seen.push_back("mouse " + std::to_string(b) + " " + std::to_string(s) + " at " +
                     std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)));
}
void OnClose() { g_seen.push_back("close"); }
// The line is recorded before the throw, so g_seen still shows that the handler ran.
void Throwing(int16_t k, int16_t) {
    g_seen.push_back("throw " + std::to_string(k));
    throw std::runtime_error("shutdown");
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::PlatformInit(plat::Host::Headless);
        // g_seen is a global that outlives each fixture object, so lines from an earlier test must
        // be dropped here.
        g_seen.clear();
        ASSERT_TRUE(plat::WindowCreate(800, 600));
        plat::WindowHandlers h;
        h.resize = OnResize;
        h.keyDown = OnKeyDown;
        h.keyUp = OnKeyUp;
        h.mouseDown = OnMouse;
        h.close = OnClose;
        plat::WindowSetHandlers(h);
    }
    void TearDown() override { plat::PlatformQuit(); }
};

}  // namespace

TEST_F(WindowTest, StartsHiddenAtItsSizeCentredOnTheScreen) {
    EXPECT_FALSE(plat::WindowVisible());
    // Sizes are in twips at 15 to the pixel, so 800 by 600 pixels reads 12000 by 9000, while the
    // back buffer is measured in pixels.
    EXPECT_EQ(12000, plat::WindowWidth());
    EXPECT_EQ(9000, plat::WindowHeight());
    EXPECT_EQ(800, plat::BackBuffer().width);
    EXPECT_EQ(600, plat::BackBuffer().height);
    EXPECT_EQ(1280 * 15, plat::ScreenWidth());
    EXPECT_EQ(1024 * 15, plat::ScreenHeight());
    // Half the spare width is 240 pixels, or 3600 twips; half the spare height is 212 pixels, or
    // 3180 twips.
    EXPECT_EQ((1280 - 800) / 2 * 15, plat::WindowLeft());
    EXPECT_EQ((1024 - 600) / 2 * 15, plat::WindowTop());
    EXPECT_TRUE(g_seen.empty()) << "creating the window runs no handler";
}

TEST_F(WindowTest, ShowingAndResizingRunTheHandlerAtOnce) {
    // The first showing runs the resize handler although the size has not changed; the list below
    // starts with that line.
    plat::WindowShow();
    EXPECT_TRUE(plat::WindowVisible());
    plat::WindowMove(3000, 1500, 12000, 9000);  // a move alone
    // Painting the buffer white first gives the black pixel check below its meaning: 6000 by 4500
    // twips is 400 by 300 pixels, so (399,299) is the new buffer's last pixel.
    plat::BackBuffer().Clear(0xFFFFFF);
    plat::WindowMove(0, 0, 6000, 4500);
    EXPECT_EQ((std::vector<std::string>{"resize 12000x9000 buffer 800x600", "resize 6000x4500 buffer 400x300"}),
              g_seen);
    EXPECT_EQ(0u, plat::BackBuffer().Get(399, 299)) << "a resized back buffer starts black";
    // The size stays as it was, so the count of handler lines must remain 2.
    plat::WindowMove(4500, 750, 6000, 4500);
    EXPECT_EQ(4500, plat::WindowLeft());
    EXPECT_EQ(750, plat::WindowTop());
    EXPECT_EQ(2u, g_seen.size());
}

TEST_F(WindowTest, MaximisingFillsTheScreenAndRestoringReturns) {
    plat::HeadlessSetScreenSize(1920, 1080);
    // This sets the position to be restored later. The size is unchanged, so it adds no line to
    // g_seen.
    plat::WindowMove(1500, 3000, 12000, 9000);
    plat::WindowSetMaximized(true);
    EXPECT_TRUE(plat::WindowMaximized());
    EXPECT_EQ(1920 * 15, plat::WindowWidth());
    EXPECT_EQ(1080 * 15, plat::WindowHeight());
    EXPECT_EQ(0, plat::WindowLeft());
    EXPECT_EQ(0, plat::WindowTop());
    // A repeated call must also leave the remembered rectangle alone. If it stored the current
    // one, restoring would return 28800 by 16200 at 0,0 and not 12000 by 9000 at 1500,3000.
    plat::WindowSetMaximized(true);  // no change, no handler
    plat::WindowSetMaximized(false);
    EXPECT_EQ(12000, plat::WindowWidth());
    EXPECT_EQ(1500, plat::WindowLeft());
    EXPECT_EQ(3000, plat::WindowTop());
    EXPECT_EQ((std::vector<std::string>{"resize 28800x16200 buffer 1920x1080", "resize 12000x9000 buffer 800x600"}),
              g_seen);
}

TEST_F(WindowTest, PumpDeliversFedEventsInOrderAndOnlyThen) {
    plat::WindowMove(3000, 1500, 12000, 9000);
    // The cursor is set in screen pixels, but the handler gets twips from the window's corner. The
    // window stands at 200,100 pixels, so the click lands at (300 - 200) * 15 = 1500 and (150 -
    // 100) * 15 = 750.
    plat::HeadlessSetCursor(300, 150);
    plat::HeadlessKeyDown(16, 1);
    plat::HeadlessKeyDown(65, 1);
    plat::HeadlessKeyUp(65, 0);
    plat::HeadlessMouseDown(2, 4);
    plat::HeadlessClose();
    // Feeding an event only queues it; no handler may run before the pump.
    EXPECT_TRUE(g_seen.empty());
    plat::PumpMessages();
    EXPECT_EQ((std::vector<std::string>{"down 16 1", "down 65 1", "up 65 0", "mouse 2 4 at 1500,750", "close"}),
              g_seen);
    g_seen.clear();
    plat::PumpMessages();
    EXPECT_TRUE(g_seen.empty()) << "each event is delivered once";
}

TEST_F(WindowTest, AHandlerThatThrowsLeavesTheRestForTheNextPump) {
    plat::WindowHandlers h;
    h.keyDown = Throwing;
    h.keyUp = OnKeyUp;
    plat::WindowSetHandlers(h);
    plat::HeadlessKeyDown(27, 0);
    plat::HeadlessKeyUp(27, 0);
    // The exception passes out through the pump. The key-down event is already used up by then,
    // and the key-up stays queued for the next call.
    EXPECT_THROW(plat::PumpMessages(), std::runtime_error);
    plat::PumpMessages();
    EXPECT_EQ((std::vector<std::string>{"throw 27", "up 27 0"}), g_seen);
}

TEST_F(WindowTest, NullHandlersAreSkipped) {
    // This replaces the fixture's whole set, so a recording handler left in place would show up in
    // g_seen.
    plat::WindowSetHandlers(plat::WindowHandlers{});
    plat::HeadlessKeyDown(65, 0);
    plat::HeadlessMouseDown(1, 0);
    plat::HeadlessClose();
    plat::PumpMessages();
    // Showing and maximising would each run the resize handler, which makes them the test for a
    // null one.
    plat::WindowShow();
    plat::WindowSetMaximized(true);
    EXPECT_TRUE(g_seen.empty());
}

TEST_F(WindowTest, CaptionAndPointer) {
    plat::WindowSetCaption("Zephrane Ver 29.0.0");
    EXPECT_EQ("Zephrane Ver 29.0.0", plat::WindowCaption());
    EXPECT_FALSE(plat::WindowPointerHidden());
    plat::WindowHidePointer(true);
    EXPECT_TRUE(plat::WindowPointerHidden());
}
