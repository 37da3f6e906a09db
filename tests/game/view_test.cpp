// Mouse buttons, key release and the sizes the resize handler derives.
#include "harness.h"
#include "platform/host.h"
#include "core/pictures.h"

namespace {

// Drives the mouse, key-release and resize handlers and compares the shared game state g with what
// they should leave in it. The fixture runs the harness set-up first and resets the round after
// it, so a test begins from a fresh round. Table-driven tests seed g, call the handler directly
// and check the result against their row. One test queues headless input instead and lets a frame
// deliver it, and the last follows a resize through to the pixels CopyToZoom writes.
class ViewTest : public GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        ResetRound();
    }
};

// Buttons are numbered 1 left, 2 right and 4 middle; shift is 1 for Shift and 2 for Ctrl, and the
// rows expect it to make no difference.
struct ButtonCase {
    const char* name;
    int16_t button, shift;
    Flag weapon1, weapon2;
    bool message;
};

class MouseButtonTest : public ViewTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(MouseButtonTest, ButtonsRunZAndA) {
    const ButtonCase& c = GetParam();
    // Seeded so that a button without a weapon shows it left the message alone: the middle button
    // must keep 0 and KEPT, while left and right must give 100 and a single blank.
    g.messageFrames = 0;
    g.messageText = "KEPT";
    Form1_MouseDown(c.button, c.shift, 10, 10);
    EXPECT_EQ(g.weapon1On, c.weapon1);
    EXPECT_EQ(g.weapon2On, c.weapon2);
    EXPECT_EQ(g.messageFrames, c.message ? 100 : 0);
    EXPECT_EQ(g.messageText, c.message ? " " : "KEPT");
}

INSTANTIATE_TEST_SUITE_P(Buttons, MouseButtonTest,
                         ::testing::Values(ButtonCase{"Left", 1, 0, kTrue, kFalse, true},
                                           ButtonCase{"LeftWithShift", 1, 1, kTrue, kFalse, true},
                                           ButtonCase{"Right", 2, 0, kFalse, kTrue, true},
                                           ButtonCase{"RightWithCtrl", 2, 2, kFalse, kTrue, true},
                                           ButtonCase{"Middle", 4, 0, kFalse, kFalse, false},
                                           ButtonCase{"NoButton", 0, 0, kFalse, kFalse, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewTest, ClicksReachTheGameThroughTheFrameWait) {
    plat::HeadlessMouseDown(1, 0);
    plat::HeadlessMouseDown(2, 0);
    plat::HeadlessMouseDown(2, 0);
    // The queued clicks take effect here. Two right clicks toggle weapon2 on and off again, so
    // losing one of them would leave it on.
    Frames(1);
    EXPECT_EQ(g.weapon1On, kTrue);
    EXPECT_EQ(g.weapon2On, kFalse);
    plat::HeadlessKeyDown(90, 0);  // Z
    plat::HeadlessKeyUp(39, 0);
    Frames(1);
    EXPECT_EQ(g.weapon1On, kFalse);
}

struct ReleaseCase {
    int16_t key, shift;
    float speedX, speedY;
};

class KeyReleaseTest : public ViewTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(KeyReleaseTest, ReleasingAnArrowStopsItsAxis) {
    const ReleaseCase& c = GetParam();
    // Both axes start with different nonzero speeds, so clearing the wrong one shows. Keys 37 and
    // 39 must zero X only, 38 and 40 Y only, and 32 and 65 neither.
    g.arrowSpeedX = -24;
    g.arrowSpeedY = 16;
    g.messageFrames = 7;
    Form1_KeyUp(c.key, c.shift);
    EXPECT_EQ(g.arrowSpeedX, c.speedX);
    EXPECT_EQ(g.arrowSpeedY, c.speedY);
    EXPECT_EQ(g.messageFrames, 7);  // a release shows no message
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyReleaseTest,
                         ::testing::Values(ReleaseCase{37, 0, 0, 16}, ReleaseCase{39, 1, 0, 16},
                                           ReleaseCase{38, 0, -24, 0}, ReleaseCase{40, 7, -24, 0},
                                           ReleaseCase{32, 0, -24, 16}, ReleaseCase{65, 0, -24, 16}));

// A release clears the axis without asking which arrow is still down: left gives -16, letting go
// of right gives 0, and a new press of left is needed to get -16 back.
TEST_F(ViewTest, ReleasingRightWhileLeftIsHeldStopsAnyway) {
    g.gameActive = kTrue;
    Form1_KeyDown(37, 0);
    Form1_KeyUp(39, 0);
    EXPECT_EQ(g.arrowSpeedX, 0);
    Form1_KeyDown(37, 0);
    EXPECT_EQ(g.arrowSpeedX, -16);
}

// At 15 twips a pixel, a 12000 x 9000 window is 800 x 600 with its centre at 400, 300. The client
// height is 390 twips less, 9000 - 390 = 8610, but the centre still comes from the full height.
struct ResizeCase {
    const char* name;
    int16_t screenMode;
    bool maximized;
    float clientHeight, viewOffsetPx, centerXPx, centerYPx, menuLeftPx;
    bool zoomed;
};

class ResizeTest : public ViewTest, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(ResizeTest, SizesOfTheViewAndTheTextTarget) {
    const ResizeCase& c = GetParam();
    plat::HeadlessSetScreenSize(1280, 1024);
    g.screenMode = c.screenMode;
    // A nonzero start value, so the check for 0 below proves that the resize clears it.
    g.corridorMargin = 900;
    plat::WindowSetMaximized(c.maximized);
    Form1_Resize();
    EXPECT_FLOAT_EQ(g.clientHeight, c.clientHeight);
    EXPECT_NEAR(g.viewOffsetPx, c.viewOffsetPx, 1e-3);
    EXPECT_FLOAT_EQ(g.centerXPx, c.centerXPx);
    EXPECT_FLOAT_EQ(g.centerYPx, c.centerYPx);
    EXPECT_NEAR(g.menuLeftPx, c.menuLeftPx, 1e-3);
    EXPECT_EQ(g.corridorMargin, 0);
    // Arcade mode draws to the zoom picture in either window state, normal mode only when
    // maximised, and full mode in neither.
    EXPECT_EQ(g.drawTarget == &zoompic, c.zoomed);
    if (!c.zoomed) {
        EXPECT_EQ(g.drawTarget, &plat::BackBuffer());
    }
    EXPECT_EQ(zoompicVisible, c.zoomed);
    // The picture is sized even in the cases that do not draw to it: 800 x 574 for the normal
    // window, 1280 x 998 when maximised.
    EXPECT_EQ(zoompic.width, plat::WindowWidth() / 15);
    EXPECT_EQ(zoompic.height, static_cast<int>(c.clientHeight / 15));
}

// Normal window 12000 x 9000 twips; maximised, the 1280 x 1024 screen.
INSTANTIATE_TEST_SUITE_P(
    Modes, ResizeTest,
    ::testing::Values(ResizeCase{"NormalWindowNormal", 0, false, 8610, 17.3333f, 400, 300, 33.3333f, false},
                      ResizeCase{"NormalWindowFull", 1, false, 8610, 17.3333f, 400, 300, 33.3333f, false},
                      ResizeCase{"NormalWindowArcade", 2, false, 8610, 17.3333f, 400, 300, 33.3333f, true},
                      ResizeCase{"MaximisedNormal", 0, true, 14970, -25.3333f, 640, 512, 53.3333f, true},
                      ResizeCase{"MaximisedFull", 1, true, 14970, -25.3333f, 640, 512, 53.3333f, false},
                      ResizeCase{"MaximisedArcade", 2, true, 14970, -25.3333f, 640, 512, 53.3333f, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewTest, ZoomedFrameIsStretchedIntoTheZoomPicture) {
    g.screenMode = 2;
    // In pixels the field is 7680 / 15 = 512 by 6330 / 15 = 422, which puts the mark below in its
    // last four columns and rows.
    g.fieldWidth = 7680;
    g.fieldHeight = 6720 - 390;
    Form1_Resize();
    plat::Surface& back = plat::BackBuffer();
    back.Clear(0);
    // A 4 x 4 pixel mark at the playfield's far corner.
    for (int y = 418; y < 422; y++)
        for (int x = 508; x < 512; x++) back.Row(y)[x] = 0x00FF00;
    CopyToZoom();
    // 512 x 422 stretched to 800 x 574.
    EXPECT_EQ(zoompic.Get(797, 571), 0x00FF00u);
    // The mark's left edge lands at 508 * 800 / 512 = 793.75 and its top at 418 * 574 / 422 =
    // 568.6, so this point lies just outside it and must stay black.
    EXPECT_EQ(zoompic.Get(790, 560), 0u);
}

}  // namespace
