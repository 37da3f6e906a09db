// The key-down handler: messages, the title menu rows, the option and
// test keys, starting and leaving a game, the window size.
#include <algorithm>

#include "audio/music.h"
#include "harness.h"
#include "platform/mci.h"
#include "platform/host.h"
#include "platform/timer.h"
#include "core/pictures.h"

namespace {

// The enum is unscoped with int16_t as its base, so the codes go straight into the int16_t fields
// of the case tables below. Letter and digit keys have the code of their upper-case character, for
// example kA = 65.
enum : int16_t {
    kEnter = 13, kShiftKey = 16, kEscape = 27, kSpace = 32, kPageUp = 33, kPageDown = 34, kEnd = 35, kHome = 36,
    kLeft = 37, kUp = 38, kRight = 39, kDown = 40, k1 = 49, k2 = 50, kA = 65, kB = 66, kC = 67, kD = 68, kE = 69,
    kF = 70, kH = 72, kK = 75, kM = 77, kO = 79, kS = 83, kT = 84, kV = 86, kX = 88, kZ = 90,
};
// Modifier bits that a case can combine: kShift | kCtrl = 3. A command that wants Shift alone must
// therefore compare the whole value, and several cases pass a combination to check exactly that.
constexpr int16_t kShift = 1, kCtrl = 2, kAlt = 4;

// Fixture shared by all the tests here. The harness is set up first and ResetRound runs on top of
// it, so a test begins on the title screen with the menu on row 1 and a frame wait of 60. Many
// expected values below count from these defaults.
class KeyTest : public GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        ResetRound();
    }
    // Calls the handler directly, with no event queue in between, so the effects in g can be
    // checked as soon as it returns.
    static void Key(int16_t code, int16_t shift = 0) { Form1_KeyDown(code, shift); }
    // Searches the whole play log, which keeps growing. A test that wants to know about one key
    // press has to clear the log before it, or an older sound would match.
    static bool Heard(int32_t handle) {
        const auto& log = plat::SoundPlayLog();
        return std::find(log.begin(), log.end(), handle) != log.end();
    }
};

using Setup = void (*)();

// --- messages and the row rule ---

struct MessageCase {
    // Becomes the test's name through the lambda at the end of the instantiation, so it must be
    // unique within the table and made of letters and digits.
    const char* name;
    // Runs after the common preparation and may be null. It is a plain function pointer, so a
    // lambda given here cannot capture anything and works on the globals.
    Setup setup;
    int16_t key, shift;
    const char* message;
    int16_t menuRow;  // after the key; start-up selects row 1
};

// KeyTest already brings in the test base class, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second base.
class KeyMessageTest : public KeyTest, public ::testing::WithParamInterface<MessageCase> {};

// Starts from an old text and a frame count of 0, so both must be rewritten by the key. A key with
// no command still replaces the text, leaving just the blank.
TEST_P(KeyMessageTest, MessageEndsInABlankAndShowsFor100Frames) {
    const MessageCase& c = GetParam();
    g.messageFrames = 0;
    g.messageText = "OLD MESSAGE";
    if (c.setup) c.setup();
    Form1_KeyDown(c.key, c.shift);
    EXPECT_EQ(g.messageText, c.message);
    EXPECT_EQ(g.messageFrames, 100);
    EXPECT_EQ(g.menuRow, c.menuRow);
}

// ON is padded to the width of OFF, so "SOUND:ON  " is one blank of padding plus the handler's
// own. A key that runs another key gets a blank from each pass, hence the two blanks for Enter.
// The last column holds the row rule: a command that reports something usually drops the selection
// to 0, row 5 survives most of them, and a key that did nothing leaves the row alone.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyMessageTest,
    ::testing::Values(
        MessageCase{"KeyWithoutCommand", nullptr, kShiftKey, kShift, " ", 1},
        MessageCase{"PageUpFromSixty", nullptr, kPageUp, 0, "WAIT:70 ", 0},
        MessageCase{"PageUpAtTheTop", [] { g.frameWaitMs = 120; }, kPageUp, 0, "WAIT:120 ", 0},
        MessageCase{"PageDownAtTheBottom", [] { g.frameWaitMs = 10; }, kPageDown, 0, "WAIT:10 ", 0},
        MessageCase{"RowRuleKeepsTheMiscRow", [] { g.menuRow = 5; }, kPageDown, 0, "WAIT:50 ", 5},
        MessageCase{"VolumeSaysNothing", nullptr, kPageUp, kShift, " ", 1},
        MessageCase{"FireSeaWanted", nullptr, kEnd, kCtrl, "FIRE SEA:ON  ", 0},
        MessageCase{"FireSeaLeaves", [] { g.fireSeaActive = kTrue; }, kEnd, 0, "FIRE SEA:OFF ", 0},
        MessageCase{"Home", [] { g.menuRow = 3; }, kHome, 0, "INITIAL SETTING ", 0},
        MessageCase{"OneMissMode", nullptr, k1, 0, "ONE MISS MODE:ON  ", 0},
        MessageCase{"BgHitModeOff", [] { g.bgHitMode = kTrue; }, k2, 0, "BG HIT MODE:OFF ", 0},
        MessageCase{"WeaponLevelUp", nullptr, kX, 0, "WEAPON LEVEL UP ", 0},
        MessageCase{"WeaponLevelDown", nullptr, kC, 0, "WEAPON LEVEL DOWN ", 0},
        MessageCase{"AddDragon", nullptr, kD, 0, "DRAGONS:2 ", 0},
        MessageCase{"DragonsAtMostNine", [] { g.lastDragonSlot = 8; }, kD, 0, "DRAGONS:9 ", 0},
        MessageCase{"HitRange", nullptr, kH, 0, "HIT RANGE:ON  ", 0},
        MessageCase{"FontPictureOff", nullptr, kM, 0, "FONT PICTURE:OFF ", 0},
        MessageCase{"FontPictureOn", [] { g.fontPictureOn = kFalse; }, kM, 0, "FONT PICTURE:ON(SLOW) ", 0},
        MessageCase{"ExtraOption", nullptr, kO, kShift, "EXTRA OPTION:ON  ", 0},
        MessageCase{"ExtraOptionNeedsShiftAlone", nullptr, kO, kShift | kCtrl, " ", 1},
        MessageCase{"Sound", nullptr, kS, 0, "SOUND:ON  ", 0},
        MessageCase{"WeaponTypeOfAShip", nullptr, kS, kShift, "W1:RIPPLE LASER ", 0},
        MessageCase{"WeaponTypeWraps", [] { g.weapon1Type = 2; }, kS, kCtrl, "W1:STRING LASER ", 0},
        MessageCase{"WeaponTypeNotForBossMachines", [] { g.playerKind = 1; }, kS, kShift, " ", 1},
        MessageCase{"TitleHidden", nullptr, kT, 0, "TITLE DISP:OFF ", 0},
        MessageCase{"TitleShown", [] { g.titleHidden = kTrue; }, kT, 0, "TITLE DISP:ON  ", 0},
        MessageCase{"EnterStartsAGame", nullptr, kEnter, 0, "  ", 0},
        MessageCase{"EnterEndsTheArrowMode", [] { g.arrowKeyMode = kTrue; }, kEnter, kShift,
                    "ARROW KEY MODE:OFF  ", 0},
        MessageCase{"SpaceEndsTheArrowMode", [] { g.arrowKeyMode = kTrue; }, kSpace, 0, "ARROW KEY MODE:OFF ", 1},
        MessageCase{"ArrowModeStarts", [] { g.gameActive = kTrue; }, kLeft, 0, "ARROW KEY MODE:ON  ", 1},
        MessageCase{"ArrowModeAlreadyOn",
                    [] {
                        // Both flags are needed: with the arrow mode already on, the key may still
                        // steer the ship but must not announce the mode a second time.
                        g.gameActive = kTrue;
                        g.arrowKeyMode = kTrue;
                    },
                    kDown, 0, " ", 1},
        MessageCase{"UpWhilePlayingLeavesTheMenu", [] { g.gameActive = kTrue; }, kUp, 0, "ARROW KEY MODE:ON  ", 0},
        MessageCase{"MiscItemRunsItsKey",
                    [] {
                        // Item 9 is the frame wait, so Space runs Page Down: 60 - 10 = 50. The
                        // inner key ends its message with a blank and the outer Space adds
                        // another, and row 5 stays selected for the next press.
                        g.menuRow = 5;
                        g.miscItem = 9;
                    },
                    kSpace, 0, "WAIT:50  ", 5},
        MessageCase{"EscapeWhilePlaying", [] { g.gameActive = kTrue; }, kEscape, 0, "  ", 1},
        MessageCase{"TitleKeyWhilePlaying", [] { g.gameActive = kTrue; }, kEnd, 0, " ", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the frame wait and the music volume ---

TEST_F(KeyTest, FrameWaitStepsByTenBetweenTenAnd120) {
    // 60 + 6 * 10 = 120 reaches the upper limit exactly, so the seventh press below is the one
    // that tests the clamp.
    for (int i = 0; i < 6; i++) Key(kPageUp);
    EXPECT_EQ(g.frameWaitMs, 120);
    Key(kPageUp);
    EXPECT_EQ(g.frameWaitMs, 120);
    // 120 - 11 * 10 = 10 lands exactly on the lower limit, and the next press must leave it there.
    for (int i = 0; i < 11; i++) Key(kPageDown);
    EXPECT_EQ(g.frameWaitMs, 10);
    Key(kPageDown);
    EXPECT_EQ(g.frameWaitMs, 10);
    Key(kPageUp, kCtrl);  // any other modifier does nothing
    Key(kPageDown, kAlt);
    EXPECT_EQ(g.frameWaitMs, 10);
}

TEST_F(KeyTest, ShiftPageKeysSetTheVolumeOfEveryTune) {
    std::vector<std::string> sent;
    // The recorder is handed the address of a local vector and fills it while the keys are
    // handled, so it has to be detached before the vector goes out of scope.
    plat::MciSetRecorder(&sent);
    // Setting the volume goes through all 15 tunes. A value other than the first or last alias
    // shows that the one in use is put back after that loop.
    currentMusicAlias = 4;  // the tune that plays
    Key(kPageUp, kShift);
    // Detached before the later volume keys, so the count of 15 commands belongs to a single
    // press.
    plat::MciSetRecorder(nullptr);
    EXPECT_EQ(g.musicVolume, 100);
    ASSERT_EQ(sent.size(), 15u);
    EXPECT_EQ(sent.front(), "setaudio MIDI_1 volume to 100");
    EXPECT_EQ(sent.back(), "setaudio MIDI_15 volume to 100");
    EXPECT_EQ(currentMusicAlias, 4);  // the next stop still reaches the playing tune
    EXPECT_EQ(g.frameWaitMs, 60);
    // The first press goes from 100 to 0 and the second would go below it.
    Key(kPageDown, kShift);
    Key(kPageDown, kShift);
    EXPECT_EQ(g.musicVolume, 0);  // clamped by the music module
    // Twelve steps of 100 would give 1200, so the result also proves the upper limit of 1000.
    for (int i = 0; i < 12; i++) Key(kPageUp, kShift);
    EXPECT_EQ(g.musicVolume, 1000);
}

// --- the title menu ---

struct RowStepCase {
    int16_t from, key, to;
};

// The rows, as the later tests use them: 1 player, 2 play mode, 3 screen, 4 background, 5 MISC.
// Row 0 means that nothing is selected.
class MenuRowStepTest : public KeyTest, public ::testing::WithParamInterface<RowStepCase> {};

// Up from row 0 behaves as from row 1 and goes to 5, while Down from row 0 enters the menu at 1.
// The title starts hidden so that the key has to bring it back.
TEST_P(MenuRowStepTest, UpAndDownWrapAndShowTheTitle) {
    const RowStepCase& c = GetParam();
    g.menuRow = c.from;
    g.titleHidden = kTrue;
    Key(c.key);
    EXPECT_EQ(g.menuRow, c.to);
    EXPECT_EQ(g.titleHidden, kFalse);
}

INSTANTIATE_TEST_SUITE_P(Steps, MenuRowStepTest,
                         ::testing::Values(RowStepCase{1, kUp, 5}, RowStepCase{5, kUp, 4}, RowStepCase{2, kUp, 1},
                                           RowStepCase{0, kUp, 5}, RowStepCase{1, kDown, 2},
                                           RowStepCase{4, kDown, 5}, RowStepCase{5, kDown, 1},
                                           RowStepCase{0, kDown, 1}));

// The PLAYER row. Records are given as NOVICE and MEDLEY bit masks by character.
struct PlayerCase {
    const char* name;
    int novice, medley;  // bit k: character k has a record
    // secret opens character 4 and lumina opens character 9. mode matters because in mode 5, the
    // boss rush, the selection stops on the ships 0, 5 and 6 and passes over the boss machines.
    int16_t secret, lumina, mode;
    int16_t kind;
    // The look before the key. Both flags off is the plain ship, another is the second look and
    // extra is the EX look. The cases expect at most one of them to be set after a key.
    Flag another, extra;
    int16_t key, shift;
    int16_t toKind;
    Flag toAnother, toExtra;
};

class PlayerRowTest : public KeyTest, public ::testing::WithParamInterface<PlayerCase> {};

// Sets the records, unlocks, mode and look by hand, presses one key on row 1 and checks the
// character together with its look. Looks count as steps of their own, so a key press can leave
// the character unchanged.
TEST_P(PlayerRowTest, SelectionLooksAndLocks) {
    const PlayerCase& c = GetParam();
    for (int k = 0; k <= 9; k++) {
        // Column 0 holds the NOVICE record and column 4 the MEDLEY one, with 0 meaning no record.
        // Writing all ten characters in both columns keeps any other record from opening a lock.
        g.fastestRecord(k, 0) = (c.novice >> k) & 1 ? 100 : 0;
        g.fastestRecord(k, 4) = (c.medley >> k) & 1 ? 100 : 0;
    }
    g.secretUnlocked = c.secret;
    g.lumidraxUnlocked = c.lumina;
    g.playMode = c.mode;
    g.playerKind = c.kind;
    g.anotherAv = c.another;
    g.extraOption = c.extra;
    g.menuRow = 1;
    Key(c.key, c.shift);
    EXPECT_EQ(g.playerKind, c.toKind);
    EXPECT_EQ(g.anotherAv, c.toAnother);
    EXPECT_EQ(g.extraOption, c.toExtra);
    EXPECT_EQ(g.menuRow, 1);
}

// Bits 0 to 9, a record for each of the ten characters, so the record lock cannot interfere with
// what a case is about.
constexpr int kAll = 0x3FF;

// Without Shift the selection reaches no further than the lowest character without a NOVICE
// record. With 0x3 that is 2: Right from 1 may enter 2, and Left from 0, which would wrap to 8, is
// pulled to 2. With 0x1 the limit is 1, so Right from 2 falls back to 0. Going Left, a ship with a
// MEDLEY record shows EX, then the other look, then the plain ship. Going Right, EX comes after
// the plain ship.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerRowTest,
    ::testing::Values(
        PlayerCase{"RightToTheNext", kAll, 0, 0, 0, 0, 0, kFalse, kFalse, kRight, 0, 1, kFalse, kFalse},
        PlayerCase{"RightSkipsLockedMiredox", kAll, 0, 0, 0, 0, 3, kFalse, kFalse, kRight, 0, 5, kFalse, kFalse},
        PlayerCase{"RightReachesUnlockedMiredox", kAll, 0, 1, 0, 0, 3, kFalse, kFalse, kRight, 0, 4, kFalse,
                   kFalse},
        PlayerCase{"RightSkipsLockedLumidrax", kAll, 0, 0, 0, 0, 8, kFalse, kFalse, kRight, 0, 0, kFalse, kFalse},
        PlayerCase{"RightReachesLumidrax", kAll, 0, 0, 1, 0, 8, kFalse, kFalse, kRight, 0, 9, kFalse, kFalse},
        PlayerCase{"RightWrapsFromNine", kAll, 0, 0, 1, 0, 9, kFalse, kFalse, kRight, 0, 0, kFalse, kFalse},
        PlayerCase{"RightDropsTheOtherLook", kAll, 0, 0, 0, 0, 0, kTrue, kFalse, kRight, 0, 1, kFalse, kFalse},
        PlayerCase{"RightLockedBackToArvelin", 0x1, 0, 0, 0, 0, 2, kFalse, kFalse, kRight, 0, 0, kFalse, kFalse},
        PlayerCase{"ShiftLiftsTheLock", 0x1, 0, 0, 0, 0, 2, kFalse, kFalse, kRight, kShift, 3, kFalse, kFalse},
        PlayerCase{"RightUpToTheFirstWithoutRecord", 0x3, 0, 0, 0, 0, 1, kFalse, kFalse, kRight, 0, 2, kFalse,
                   kFalse},
        PlayerCase{"MedleyRecordFirstShowsEx", kAll, 0x1, 0, 0, 0, 0, kFalse, kFalse, kRight, 0, 0, kFalse, kTrue},
        PlayerCase{"SecondRightLeavesEx", kAll, 0x1, 0, 0, 0, 0, kFalse, kTrue, kRight, 0, 1, kFalse, kFalse},
        PlayerCase{"NoExInTheRush", kAll, 0x1, 0, 0, 5, 0, kFalse, kFalse, kRight, kShift, 5, kFalse, kFalse},
        PlayerCase{"LeftWrapsToHexavond", kAll, 0, 0, 0, 0, 0, kFalse, kFalse, kLeft, 0, 8, kFalse, kFalse},
        PlayerCase{"LeftWrapsToLumidrax", kAll, 0, 0, 1, 0, 0, kFalse, kFalse, kLeft, 0, 9, kFalse, kFalse},
        PlayerCase{"LeftLockedToTheLowestWithoutRecord", 0x3, 0, 0, 0, 0, 0, kFalse, kFalse, kLeft, 0, 2, kFalse,
                   kFalse},
        PlayerCase{"LeftWithShiftPassesTheLock", 0x3, 0, 0, 0, 0, 0, kFalse, kFalse, kLeft, kShift, 8, kFalse,
                   kFalse},
        PlayerCase{"LeftSkipsLockedMiredox", kAll, 0, 0, 0, 0, 5, kFalse, kFalse, kLeft, 0, 3, kFalse, kFalse},
        PlayerCase{"LeftOntoAShipWithMedleyRecordShowsEx", kAll, 0x40, 0, 0, 0, 7, kFalse, kFalse, kLeft, 0, 6,
                   kFalse, kTrue},
        PlayerCase{"LeftFromExToTheOtherLook", kAll, 0x40, 0, 0, 0, 6, kFalse, kTrue, kLeft, 0, 6, kTrue, kFalse},
        PlayerCase{"LeftFromTheOtherLookToThePlainShip", kAll, 0x40, 0, 0, 0, 6, kTrue, kFalse, kLeft, 0, 6,
                   kFalse, kFalse},
        PlayerCase{"LeftInTheRushOnlyTheLook", kAll, 0, 0, 0, 5, 5, kFalse, kFalse, kLeft, 0, 5, kTrue, kFalse},
        PlayerCase{"RushRightRepeatsToTheNextShip", kAll, 0, 1, 1, 5, 0, kFalse, kFalse, kRight, kShift, 5,
                   kFalse, kFalse},
        PlayerCase{"RushRightFromTheLastShipWraps", kAll, 0, 1, 1, 5, 6, kFalse, kFalse, kRight, 0, 0, kFalse,
                   kFalse},
        // The lock sends Left to a boss machine that Left can never leave in
        // the rush: the repeat gives up on the first ship.
        PlayerCase{"RushLeftLockedOntoABossEndsOnAShip", 0x1, 0, 0, 0, 5, 5, kFalse, kFalse, kLeft, 0, 0, kTrue,
                   kFalse}),
    [](const auto& info) { return std::string(info.param.name); });

// Expected weapon type and switches after arriving at a character. The mode is part of the case
// because the last row expects the shutter for character 3 in mode 2.
struct ChosenCase {
    int16_t kind, mode;
    int16_t weapon1Type;
    Flag ogrum, shutter, nexShots;
};

class CharacterChosenTest : public KeyTest, public ::testing::WithParamInterface<ChosenCase> {};

// Everything that choosing a character should overwrite is first given a value that differs from
// at least one expected result. A switch left over from the previous character would therefore
// show up.
TEST_P(CharacterChosenTest, SwitchesFollowTheNewCharacter) {
    const ChosenCase& c = GetParam();
    for (int k = 0; k <= 9; k++) g.fastestRecord(k, 0) = 1;
    g.secretUnlocked = 1;
    g.lumidraxUnlocked = 1;
    g.playMode = c.mode;
    // Starts one character earlier, so that a single Right lands on the wanted one: 9 before 0,
    // otherwise kind - 1. Both unlocks are set above because 4 and 9 are among the possible
    // neighbours.
    g.playerKind = static_cast<int16_t>(c.kind == 0 ? 9 : c.kind - 1);
    g.weapon1Type = 1;
    g.playerDeathTimer = 7;
    g.shutterPending = kTrue;
    g.nexShotsOn = kTrue;
    g.menuRow = 1;
    Key(kRight, kShift);
    // Fatal on purpose: on the wrong character the switch checks that follow would say nothing.
    ASSERT_EQ(g.playerKind, c.kind);
    EXPECT_EQ(g.weapon1Type, c.weapon1Type);
    EXPECT_EQ(g.playerDeathTimer, -1);
    EXPECT_EQ(g.ogrumHeadsOn, c.ogrum);
    EXPECT_EQ(g.shutterPending, c.shutter);
    EXPECT_EQ(g.nexShotsOn, c.nexShots);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CharacterChosenTest,
                         ::testing::Values(ChosenCase{0, 0, 0, kFalse, kFalse, kFalse},
                                           ChosenCase{1, 0, 1, kFalse, kFalse, kTrue},
                                           ChosenCase{5, 0, 1, kFalse, kFalse, kFalse},
                                           ChosenCase{6, 0, 2, kFalse, kFalse, kFalse},
                                           ChosenCase{7, 0, 1, kTrue, kFalse, kFalse},
                                           ChosenCase{8, 0, 1, kFalse, kTrue, kFalse},
                                           ChosenCase{3, 2, 1, kFalse, kTrue, kFalse}));

// Moving the clock first gives a time that a field left untouched would not hold by chance. The
// comparison relies on the headless clock standing still between the key and the check.
TEST_F(KeyTest, HexavondArmsTheSirenClock) {
    for (int k = 0; k <= 9; k++) g.fastestRecord(k, 0) = 1;
    g.playerKind = 7;
    g.menuRow = 1;
    plat::HeadlessAdvanceClock(12345);
    Key(kRight);
    EXPECT_EQ(g.playerKind, 8);
    EXPECT_EQ(g.lastSirenTime, static_cast<int32_t>(plat::TimeGetTime()));
}

struct ModeCase {
    const char* name;
    // A record counts here only for a ship. Bits 5 and 6 open all modes, while bit 1 belongs to a
    // boss machine and opens nothing.
    int shipRush;  // bit k: character k has a BOSS RUSH record
    bool hexavondNovice;
    int16_t from, key, shift, to;
};

class ModeRowTest : public KeyTest, public ::testing::WithParamInterface<ModeCase> {};

// There are three degrees of access on row 2. With no record the mode stays put, a NOVICE record
// of character 8 opens modes 0 to 4, and a ship's rush record or Shift alone opens 0 to 7.
TEST_P(ModeRowTest, ModesOpenByRecordsAndTheDemoRestarts) {
    const ModeCase& c = GetParam();
    // Column 5 is the BOSS RUSH record. All ten are written, so the mask alone decides.
    for (int k = 0; k <= 9; k++) g.fastestRecord(k, 5) = (c.shipRush >> k) & 1 ? 50 : 0;
    g.fastestRecord(8, 0) = c.hexavondNovice ? 50 : 0;
    g.playMode = c.from;
    g.menuRow = 2;
    // Set beforehand because a new demo round clears it. The cases expect that even when the mode
    // did not change.
    g.roundOver = kTrue;
    g.messageFrames = 3;
    Key(c.key, c.shift);
    EXPECT_EQ(g.playMode, c.to);
    EXPECT_EQ(g.roundOver, kFalse);  // the demo round was set up again
    EXPECT_EQ(g.menuRow, 2);
}

// With modes 0 to 4 open, starting from 6 checks the way back into range: Left would give 5, which
// is too high, and ends on 4, while Right would give 7 and wraps to 0. Shift together with Ctrl
// does not count as Shift alone, so that case stays on 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, ModeRowTest,
    ::testing::Values(ModeCase{"NoRecordStays", 0, false, 0, kRight, 0, 0},
                      ModeCase{"BossMachineRushRecordDoesNotCount", 0x2, false, 0, kRight, 0, 0},
                      ModeCase{"ShiftAloneOpensAll", 0, false, 7, kRight, kShift, 0},
                      ModeCase{"ShiftAloneLeftWraps", 0, false, 0, kLeft, kShift, 7},
                      ModeCase{"ShiftWithCtrlDoesNot", 0, false, 3, kRight, kShift | kCtrl, 3},
                      ModeCase{"ShipRushRecordOpensAll", 0x20, false, 6, kRight, 0, 7},
                      ModeCase{"ShipRushRecordWraps", 0x40, false, 7, kRight, 0, 0},
                      ModeCase{"HexavondOpensFive", 0, true, 3, kRight, 0, 4},
                      ModeCase{"HexavondRightWraps", 0, true, 4, kRight, 0, 0},
                      ModeCase{"HexavondLeftWraps", 0, true, 0, kLeft, 0, 4},
                      ModeCase{"HexavondLeftFromAboveFive", 0, true, 6, kLeft, 0, 4},
                      ModeCase{"HexavondRightFromAboveFive", 0, true, 6, kRight, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct ScreenCase {
    const char* name;
    int16_t from, key;
    bool startMaximized;
    // The window state remembered for leaving full screen: 2 brings back a maximised window, 0 a
    // normal one.
    int16_t saved;
    int16_t to;
    bool maximized;
    bool zoomed;
};

class ScreenRowTest : public KeyTest, public ::testing::WithParamInterface<ScreenCase> {};

// Screen modes are 0 normal, 1 full and 2 arcade, and both keys wrap around them. Besides the
// mode, the test checks what must change with it: the window, the size of the playfield, the
// surface drawn to and the stars.
TEST_P(ScreenRowTest, ModesWrapAndSizeThePlayfield) {
    const ScreenCase& c = GetParam();
    g.screenMode = c.from;
    g.savedWindowState = c.saved;
    plat::WindowSetMaximized(c.startMaximized);
    g.menuRow = 3;
    Key(c.key);
    EXPECT_EQ(g.screenMode, c.to);
    EXPECT_EQ(plat::WindowMaximized(), c.maximized);
    // The normal size, replaced below for the other two modes. In each mode the playfield is 390
    // lower than the full height.
    float w = 12000, h = 9000 - 390;
    // Full screen takes its size from the platform at run time, so the expected value must be read
    // from there too.
    if (c.to == 1) {
        w = static_cast<float>(plat::ScreenWidth());
        h = static_cast<float>(plat::ScreenHeight() - 390);
    } else if (c.to == 2) {
        w = 7680;
        h = 6720 - 390;
    }
    EXPECT_EQ(g.fieldWidth, w);
    EXPECT_EQ(g.fieldHeight, h);
    // Drawing goes through zoompic in arcade mode, and also in normal mode when the window is
    // maximised. Full mode draws without it even though its window is maximised. The target and
    // the visibility of zoompic must change together.
    EXPECT_EQ(g.drawTarget == &zoompic, c.zoomed);
    EXPECT_EQ(zoompicVisible, c.zoomed);
    // Indexes 0 to 64 are inclusive, 65 stars in all. After a change to a smaller field such as
    // 7680 wide, a star left at its old place could lie outside.
    for (int i = 0; i <= 64; i++) {
        EXPECT_GE(g.starX(i), 0);
        EXPECT_LT(g.starX(i), w);
        EXPECT_LT(g.starY(i), h);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenRowTest,
    ::testing::Values(ScreenCase{"NormalToFull", 0, kRight, false, 0, 1, true, false},
                      ScreenCase{"FullToArcade", 1, kRight, true, 0, 2, false, true},
                      ScreenCase{"ArcadeToNormal", 2, kRight, false, 0, 0, false, false},
                      ScreenCase{"NormalLeftToArcade", 0, kLeft, false, 0, 2, false, true},
                      ScreenCase{"ArcadeLeftToFull", 2, kLeft, false, 0, 1, true, false},
                      ScreenCase{"FullLeftToNormalRestoresMaximised", 1, kLeft, true, 2, 0, true, true},
                      ScreenCase{"ArcadeInTheMaximisedWindow", 0, kLeft, true, 2, 2, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct BackgroundCase {
    int16_t noMiss, shift, from, key, to;
};

class BackgroundRowTest : public KeyTest, public ::testing::WithParamInterface<BackgroundCase> {};

// Background modes 0 to 4 wrap in both directions once the row is open. Shift opens it without the
// unlock but Ctrl does not. With the unlock, a modifier such as Alt does no harm.
TEST_P(BackgroundRowTest, OpenWithTheNoMissUnlockOrShift) {
    const BackgroundCase& c = GetParam();
    g.noMissUnlocked = c.noMiss;
    g.backgroundMode = c.from;
    g.menuRow = 4;
    Key(c.key, c.shift);
    EXPECT_EQ(g.backgroundMode, c.to);
}

INSTANTIATE_TEST_SUITE_P(Cases, BackgroundRowTest,
                         ::testing::Values(BackgroundCase{0, 0, 0, kRight, 0}, BackgroundCase{0, kCtrl, 0, kRight, 0},
                                           BackgroundCase{0, kShift, 0, kRight, 1},
                                           BackgroundCase{1, 0, 4, kRight, 0}, BackgroundCase{1, 0, 0, kLeft, 4},
                                           BackgroundCase{1, kAlt, 2, kLeft, 1}));

// The items are numbered 0 to 16, so Left from 0 gives 16 and seventeen Rights come back to the
// start. Shift makes no difference on this row: two Lefts from 0 end on 15.
TEST_F(KeyTest, MiscRowWrapsThroughSeventeenItems) {
    g.menuRow = 5;
    Key(kLeft);
    EXPECT_EQ(g.miscItem, 16);
    Key(kRight);
    EXPECT_EQ(g.miscItem, 0);
    for (int i = 0; i < 17; i++) Key(kRight);
    EXPECT_EQ(g.miscItem, 0);
    Key(kLeft, kShift);
    Key(kLeft, kShift);
    EXPECT_EQ(g.miscItem, 15);
}

// The keys have no row to act on, yet they still bring back the hidden title.
TEST_F(KeyTest, LeftAndRightWithNoRowChangeNothing) {
    g.menuRow = 0;
    g.titleHidden = kTrue;
    Key(kRight);
    Key(kLeft);
    EXPECT_EQ(g.playerKind, 0);
    EXPECT_EQ(g.playMode, 0);
    EXPECT_EQ(g.miscItem, 0);
    EXPECT_EQ(g.titleHidden, kFalse);
}

// Space on the MISC row runs the item's key.
struct MiscCase {
    const char* name;
    int16_t item, shift;
    // Checks the one effect that the item should have. It is a captureless lambda, like the setup
    // of a message case.
    Setup check;
};

class MiscItemTest : public KeyTest, public ::testing::WithParamInterface<MiscCase> {};

// Each item starts from a fresh fixture with a hidden title, so the test also shows that running
// an item makes the title visible.
TEST_P(MiscItemTest, SpaceRunsTheItem) {
    const MiscCase& c = GetParam();
    g.menuRow = 5;
    g.miscItem = c.item;
    g.titleHidden = kTrue;
    Key(kSpace, c.shift);
    EXPECT_EQ(g.gameActive, kFalse) << "Space on the MISC row never starts a game";
    EXPECT_EQ(g.titleHidden, kFalse);
    c.check();
}

// A modifier turns some items round: 9 raises the wait where it otherwise lowers it, and 12 lowers
// the weapon level where it otherwise raises it. Items 0 and 8 ignore the modifier, although S and
// F pressed directly with Shift do not switch the sound or the FPS display. The messages end in
// one more blank than those of the direct keys.
INSTANTIATE_TEST_SUITE_P(
    Items, MiscItemTest,
    ::testing::Values(MiscCase{"Sound", 0, 0, [] { EXPECT_EQ(soundEnabled, kTrue); }},
                      MiscCase{"SoundEvenWithShift", 0, kShift, [] { EXPECT_EQ(soundEnabled, kTrue); }},
                      MiscCase{"FullScreen", 1, 0,
                               [] {
                                   // The item has the effect of Alt+Enter, which maximises the
                                   // window. Unlike a start from rows 1 or 2, the selection does
                                   // not move to the screen row.
                                   EXPECT_TRUE(plat::WindowMaximized());
                                   EXPECT_EQ(g.menuRow, 5);
                               }},
                      MiscCase{"WeaponOne", 2, 0, [] { EXPECT_EQ(g.weapon1On, kTrue); }},
                      MiscCase{"WeaponTwo", 3, 0, [] { EXPECT_EQ(g.weapon2On, kTrue); }},
                      MiscCase{"OneMiss", 4, 0, [] { EXPECT_EQ(g.oneMissMode, kTrue); }},
                      MiscCase{"BgHit", 5, 0, [] { EXPECT_EQ(g.bgHitMode, kTrue); }},
                      MiscCase{"FontPicture", 6, 0, [] { EXPECT_EQ(g.fontPictureOn, kFalse); }},
                      MiscCase{"HitRange", 7, 0, [] { EXPECT_EQ(g.showHitRange, kTrue); }},
                      MiscCase{"FpsEvenWithShift", 8, kShift, [] { EXPECT_EQ(g.showFps, kTrue); }},
                      MiscCase{"WaitDown", 9, 0, [] { EXPECT_EQ(g.frameWaitMs, 50); }},
                      MiscCase{"WaitUpWithAModifier", 9, kCtrl,
                               [] {
                                   // The item must run the plain Page Up, 60 + 10 = 70. If Ctrl
                                   // were passed on, the wait would stay at 60, and with Shift the
                                   // key would change the volume.
                                   EXPECT_EQ(g.frameWaitMs, 70);
                                   EXPECT_EQ(g.musicVolume, 0);
                               }},
                      MiscCase{"AddDragon", 10, 0, [] { EXPECT_EQ(g.lastDragonSlot, 1); }},
                      MiscCase{"FireSea", 11, 0, [] { EXPECT_EQ(g.fireSeaPending, kTrue); }},
                      MiscCase{"LevelUp", 12, 0, [] { EXPECT_EQ(g.optionCount, 1); }},
                      MiscCase{"LevelDownWithAModifier", 12, kShift, [] { EXPECT_EQ(g.messageText, "WEAPON LEVEL DOWN  "); }},
                      MiscCase{"PlayerOut", 13, 0, [] { EXPECT_EQ(g.playerDeathTimer, 0); }},
                      // T is not preceded by showing the title: it shows it itself.
                      MiscCase{"TitleDisp", 14, 0, [] { EXPECT_EQ(g.messageText, "TITLE DISP:ON   "); }},
                      MiscCase{"Default", 15, 0, [] { EXPECT_EQ(g.messageText, "INITIAL SETTING  "); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The other direction of the same item: a visible title becomes hidden. If the title were shown
// before T ran, T would hide it whatever its state had been, so this item is the exception. Item
// 13 then shows the usual behaviour and brings the title back.
TEST_F(KeyTest, TitleDispItemFlipsTheHiddenTitle) {
    g.menuRow = 5;
    g.miscItem = 14;
    Key(kSpace);
    EXPECT_EQ(g.titleHidden, kTrue);
    EXPECT_EQ(g.messageText, "TITLE DISP:OFF  ");
    g.miscItem = 13;
    Key(kSpace);
    EXPECT_EQ(g.titleHidden, kFalse);
}

TEST_F(KeyTest, ExitItemAndEscapeOnTheTitleEndTheProgram) {
    g.menuRow = 5;
    g.miscItem = 16;
    // Ending the program arrives here as an exception, so the test process survives and can go on
    // to the Escape key with the same state.
    EXPECT_THROW(Key(kSpace), ProgramEnd);
    g.menuRow = 1;
    try {
        Key(kEscape, kCtrl);
        // Reached only if the key returned normally, which would mean that the program had not
        // ended.
        FAIL() << "Escape on the title returned";
    } catch (const ProgramEnd& e) {
        EXPECT_EQ(e.code, 0);
    }
}

// --- starting and leaving a game ---

TEST_F(KeyTest, SpaceOnTheTitleStartsAGameWithTheWantedStage) {
    soundEnabled = kTrue;
    // Leaves only the sounds of the key press below for Heard. The sound is switched on first
    // because it is off by default.
    plat::ClearSoundPlayLog();
    g.fireSeaPending = kTrue;
    g.crabPending = kTrue;
    g.blueBallActive = kTrue;
    g.endingFrames = 120;
    g.titleHidden = kTrue;
    // Alt is passed to show that Space starts a game whatever modifier is held.
    Key(kSpace, kAlt);
    EXPECT_EQ(g.gameActive, kTrue);
    EXPECT_EQ(g.roundOver, kTrue);
    EXPECT_EQ(g.endingFrames, -1);
    EXPECT_EQ(g.titleHidden, kFalse);
    EXPECT_EQ(g.fireSeaActive, kTrue);
    EXPECT_EQ(g.crabActive, kTrue);
    EXPECT_EQ(g.blueBallActive, kFalse);
    EXPECT_EQ(g.shutterActive, kFalse);
    EXPECT_TRUE(Heard(sndTitleStart));
}

// Leaving a game must not go through the start code. roundOver stays clear, and the pending fire
// sea is not made active as it would be by a new start.
TEST_F(KeyTest, SpaceOrEscapeWhilePlayingReturnsToTheTitleInTheSameRound) {
    for (int16_t key : {kSpace, kEscape}) {
        // Set again for each key, since the first pass has already left the game.
        g.gameActive = kTrue;
        g.roundOver = kFalse;
        g.fireSeaPending = kTrue;
        g.fireSeaActive = kFalse;
        Key(key);
        EXPECT_EQ(g.gameActive, kFalse) << key;
        EXPECT_EQ(g.roundOver, kFalse) << key;
        EXPECT_EQ(g.fireSeaActive, kFalse) << key;
    }
}

// Space on this row would run the MISC item, but Enter starts the game and also gives up row 5,
// which most other commands keep.
TEST_F(KeyTest, EnterStartsAGameEvenFromTheMiscRow) {
    g.menuRow = 5;
    Key(kEnter);
    EXPECT_EQ(g.gameActive, kTrue);
    EXPECT_EQ(g.menuRow, 0);
    // Cleared because the start left it set. If the second Enter started another game, the flag
    // would be set again.
    g.roundOver = kFalse;
    Key(kEnter);  // while playing: nothing
    EXPECT_EQ(g.gameActive, kTrue);
    EXPECT_EQ(g.roundOver, kFalse);
}

// Item 2 is the first weapon. Its switch shows that Space was used for the item and was not simply
// ignored.
TEST_F(KeyTest, SpaceWithTheMiscRowSelectedDoesNotStartAGame) {
    g.menuRow = 5;
    g.miscItem = 2;
    Key(kSpace);
    EXPECT_EQ(g.gameActive, kFalse);
    EXPECT_EQ(g.weapon1On, kTrue);
}

struct AltEnterCase {
    const char* name;
    int16_t shift;
    bool startMaximized;
    int16_t screenMode, menuRow;
    int16_t toScreenMode, toMenuRow, toSaved;
    // Expected width after the key: 4321 means that the playfield was left alone, 12000 that it
    // was set to the normal size.
    float fieldWidth;
};

class AltEnterTest : public KeyTest, public ::testing::WithParamInterface<AltEnterCase> {};

// Alt+Enter flips the window between maximised and normal and stores the new state, 2 or 0.
// Leaving full mode 1 also returns to mode 0 and its field size, while the other modes keep
// theirs. The selection moves to row 3. Alt alone leaves row 5 in place, and Ctrl+Alt moves even
// that.
TEST_P(AltEnterTest, TogglesTheMaximisedWindow) {
    const AltEnterCase& c = GetParam();
    plat::WindowSetMaximized(c.startMaximized);
    g.screenMode = c.screenMode;
    // A width that no screen mode uses, so an unwanted resize cannot go unnoticed.
    g.fieldWidth = 4321;
    g.menuRow = c.menuRow;
    Key(kEnter, c.shift);
    EXPECT_EQ(plat::WindowMaximized(), !c.startMaximized);
    EXPECT_EQ(g.screenMode, c.toScreenMode);
    EXPECT_EQ(g.menuRow, c.toMenuRow);
    EXPECT_EQ(g.savedWindowState, c.toSaved);
    EXPECT_EQ(g.fieldWidth, c.fieldWidth);
    // The height is fixed only when the normal size was restored: 9000 - 390 = 8610.
    if (c.fieldWidth == 12000) {
        EXPECT_EQ(g.fieldHeight, 8610);
    }
    EXPECT_EQ(g.gameActive, kFalse);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AltEnterTest,
    ::testing::Values(AltEnterCase{"Maximise", kAlt, false, 0, 1, 0, 3, 2, 4321},
                      AltEnterCase{"RestoreKeepsMisc", kAlt, true, 0, 5, 0, 5, 0, 4321},
                      AltEnterCase{"LeavingFullIsNormal", kAlt, true, 1, 2, 0, 3, 0, 12000},
                      AltEnterCase{"CtrlAltSelectsScreenAlways", kCtrl | kAlt, false, 2, 5, 2, 3, 2, 4321},
                      AltEnterCase{"CtrlAltLeavingFull", kCtrl | kAlt, true, 1, 5, 0, 3, 0, 12000}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the arrow keys while playing ---

TEST_F(KeyTest, ArrowSpeedsStartAt16AndReach24) {
    g.gameActive = kTrue;
    Key(kLeft);
    EXPECT_EQ(g.arrowKeyMode, kTrue);
    EXPECT_EQ(g.arrowSpeedX, -16);
    Key(kLeft);
    EXPECT_EQ(g.arrowSpeedX, -24);
    Key(kLeft);
    EXPECT_EQ(g.arrowSpeedX, -24);
    Key(kRight);  // reverses at once
    EXPECT_EQ(g.arrowSpeedX, 16);
    Key(kRight);
    Key(kRight);
    EXPECT_EQ(g.arrowSpeedX, 24);
    Key(kLeft);
    EXPECT_EQ(g.arrowSpeedX, -16);
    Key(kDown);
    EXPECT_EQ(g.arrowSpeedY, 16);
    Key(kUp);
    EXPECT_EQ(g.arrowSpeedY, -16);
    Key(kUp);
    EXPECT_EQ(g.arrowSpeedY, -24);
    EXPECT_EQ(g.playerKind, 0);  // the title menu is not touched
    // Row 0 is the work of the Up key, which leaves the menu during play. Left and Down alone
    // would have kept row 1.
    EXPECT_EQ(g.menuRow, 0);
}

TEST_F(KeyTest, ArrowKeysMoveTheShipInTheNextFrames) {
    g.gameActive = kTrue;
    PointAt(3000, 3000);
    // One frame lets the ship reach the pointer, so the distance below is measured from a known
    // place.
    Frames(1);
    const float x0 = g.playerX;
    ASSERT_EQ(x0, 3000);
    Key(kRight);
    // The second press brings the speed to 24. Each frame then moves the ship 24 * 15 = 360, and
    // two frames take it from 3000 to 3720.
    Key(kRight);
    Frames(2);
    EXPECT_FLOAT_EQ(g.playerX, x0 + 2 * 24 * 15);
}

// --- test keys and weapons ---

struct LevelCase {
    const char* name;
    int16_t kind, optionsBefore;
    // The switches before the key. A weapon that is on changes its level with the key, whichever
    // character carries it.
    Flag extra, ogrum, shutter, ball;
    int16_t key;
    // Expected levels after the key, including those that must not change. The order is that of
    // the checks in the test.
    int16_t options, nex, arm, brummok, miredox, lumidrax, ogrumLevel, nexShot, shutterLevel, ballLevel;
    Flag ogrumAfter, nexShotsAfter;
};

class WeaponLevelTest : public KeyTest, public ::testing::WithParamInterface<LevelCase> {};

// X raises and C lowers. What changes depends on the character, on the extra option and on the
// weapons switched on. All levels are checked each time, so a key that also touches another
// character's level fails.
TEST_P(WeaponLevelTest, LevelsStepWithinTheirBounds) {
    const LevelCase& c = GetParam();
    g.playerKind = c.kind;
    g.extraOption = c.extra;
    g.ogrumHeadsOn = c.ogrum;
    g.shutterActive = c.shutter;
    g.blueBallActive = c.ball;
    // Character 1 has these shots on, as it does when chosen in the menu. For the others they
    // start off, so a case can show whether the key switches them on.
    g.nexShotsOn = ToFlag(c.kind == 1);
    g.optionCount = c.optionsBefore;
    // Several start at a limit, such as the arm at 20 and the two zeros, so stepping past it would
    // be seen. Others have room in both directions.
    g.nexLevel = 3;
    g.spindrakArmLength = 20;
    g.brummokLevel = 0;
    g.miredoxLevel = 4;
    g.lumidraxLevel = 2;
    g.ogrumLevel = 3;
    g.nexShotLevel = 3;
    g.shutterLevel = 0;
    g.blueBallLevel = 4;
    Key(c.key);
    EXPECT_EQ(g.optionCount, c.options);
    EXPECT_EQ(g.nexLevel, c.nex);
    EXPECT_EQ(g.spindrakArmLength, c.arm);
    EXPECT_EQ(g.brummokLevel, c.brummok);
    EXPECT_EQ(g.miredoxLevel, c.miredox);
    EXPECT_EQ(g.lumidraxLevel, c.lumidrax);
    EXPECT_EQ(g.ogrumLevel, c.ogrumLevel);
    EXPECT_EQ(g.nexShotLevel, c.nexShot);
    EXPECT_EQ(g.shutterLevel, c.shutterLevel);
    EXPECT_EQ(g.blueBallLevel, c.ballLevel);
    EXPECT_EQ(g.ogrumHeadsOn, c.ogrumAfter);
    EXPECT_EQ(g.nexShotsOn, c.nexShotsAfter);
}

// The ship with the extra option is the widest case: options go from 9 to 10, and nex, brummok,
// ogrum and nexShot rise by one, with the heads and shots switched on. The arm stays at its limit
// of 20. In ShipDown the ball goes from 4 to 3 while the shutter, also on, stays at 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, WeaponLevelTest,
    ::testing::Values(
        LevelCase{"ShipUpAtTenStays", 0, 10, kFalse, kFalse, kFalse, kFalse, kX, 10, 3, 20, 0, 4, 2, 3, 3, 0, 4, kFalse,
                  kFalse},
        LevelCase{"ShipDown", 5, 10, kFalse, kFalse, kTrue, kTrue, kC, 9, 3, 20, 0, 4, 2, 3, 3, 0, 3, kFalse, kFalse},
        LevelCase{"ShipWithExtraRaisesTheSmallCharacters", 6, 9, kTrue, kFalse, kFalse, kFalse, kX, 10, 4, 20, 1, 4, 2,
                  4, 4, 0, 4, kTrue, kTrue},
        LevelCase{"NexUp", 1, 10, kFalse, kFalse, kFalse, kFalse, kX, 10, 4, 20, 0, 4, 2, 3, 4, 0, 4, kFalse, kTrue},
        LevelCase{"SpindrakUpAtTwenty", 2, 10, kFalse, kFalse, kFalse, kFalse, kX, 10, 3, 20, 0, 4, 2, 3, 3, 0, 4,
                  kFalse, kFalse},
        LevelCase{"BrummokDownAtZero", 3, 10, kFalse, kFalse, kFalse, kFalse, kC, 10, 3, 20, 0, 4, 2, 3, 3, 0, 4, kFalse,
                  kFalse},
        LevelCase{"MiredoxDown", 4, 10, kFalse, kFalse, kFalse, kFalse, kC, 10, 3, 20, 0, 3, 2, 3, 3, 0, 4, kFalse,
                  kFalse},
        LevelCase{"VantroxRaisesItsHeads", 7, 10, kFalse, kTrue, kTrue, kTrue, kX, 10, 3, 20, 0, 4, 2, 4, 3, 1, 4, kTrue,
                  kFalse},
        LevelCase{"LumidraxDown", 9, 10, kFalse, kFalse, kFalse, kFalse, kC, 10, 3, 20, 0, 4, 1, 3, 3, 0, 4, kFalse,
                  kFalse}),
    [](const auto& info) { return std::string(info.param.name); });

// During play these keys must be silent as well as without effect. The message is checked after
// each press, which points to the key at fault, and the fields are compared once at the end.
TEST_F(KeyTest, TitleOnlyKeysDoNothingWhilePlaying) {
    g.gameActive = kTrue;
    // A full copy of the state, taken after gameActive was set, so the comparison does not depend
    // on what the defaults are.
    const GameState before = g;
    const struct {
        int16_t key, shift;
    } keys[] = {{kEnd, 0}, {k1, 0}, {k2, 0}, {kB, 0}, {kB, kShift}, {kC, 0}, {kD, 0}, {kE, kShift},
                {kK, 0},   {kO, kShift}, {kS, kShift}, {kT, 0}, {kV, 0}, {kX, 0}};
    for (const auto& k : keys) {
        Key(k.key, k.shift);
        EXPECT_EQ(g.messageText, " ") << k.key;
    }
    EXPECT_EQ(g.fireSeaPending, before.fireSeaPending);
    EXPECT_EQ(g.oneMissMode, before.oneMissMode);
    EXPECT_EQ(g.bgHitMode, before.bgHitMode);
    EXPECT_EQ(g.playMode, before.playMode);
    EXPECT_EQ(g.optionCount, before.optionCount);
    EXPECT_EQ(g.lastDragonSlot, before.lastDragonSlot);
    EXPECT_EQ(g.endingFrames, before.endingFrames);
    EXPECT_EQ(g.extraOption, before.extraOption);
    EXPECT_EQ(g.weapon1Type, before.weapon1Type);
    EXPECT_EQ(g.titleHidden, before.titleHidden);
    EXPECT_EQ(g.playerDeathTimer, before.playerDeathTimer);
    EXPECT_EQ(g.gameActive, kTrue);
}

// These keys work during play too. A and Z accept any modifier, F wants none, and S with Shift
// does nothing here because the weapon type belongs to the title.
TEST_F(KeyTest, KeysOfEveryScreen) {
    g.gameActive = kTrue;
    soundEnabled = kTrue;
    plat::ClearSoundPlayLog();
    g.missilesEnabled = kFalse;
    // Character 3 is needed for the eye time, which is set to 80 when the second weapon comes on.
    g.playerKind = 3;
    Key(kA, kCtrl);
    EXPECT_EQ(g.weapon2On, kTrue);
    EXPECT_TRUE(Heard(sndVoStart2));
    EXPECT_EQ(g.brummokEyeOpenTime, 80);
    Key(kZ, kShift);
    EXPECT_EQ(g.weapon1On, kTrue);
    Key(kH);
    EXPECT_EQ(g.showHitRange, kTrue);
    Key(kM);
    EXPECT_EQ(g.fontPictureOn, kFalse);
    Key(kF);
    EXPECT_EQ(g.showFps, kTrue);
    Key(kF, kShift);  // F with a modifier does nothing
    EXPECT_EQ(g.showFps, kTrue);
    Key(kS);
    EXPECT_EQ(soundEnabled, kFalse);
    Key(kS, kShift);  // never the sound with a modifier
    EXPECT_EQ(soundEnabled, kFalse);
    // The first A has already put this voice in the log. Without clearing it, the check after the
    // second A would find the old entry.
    plat::ClearSoundPlayLog();
    g.missilesEnabled = kTrue;
    Key(kA);
    EXPECT_EQ(g.weapon2On, kFalse);
    EXPECT_FALSE(Heard(sndVoStart2));
}

// Home resets the settings in both situations, but a new round is set up only on the title. The
// second half repeats it during play, where roundOver must stay as it was.
TEST_F(KeyTest, HomeRestoresTheDefaultsAndOnTheTitleTheRound) {
    g.frameWaitMs = 90;
    // Each flag is set to the opposite of its default, so one that Home forgot remains visible.
    g.showHitRange = g.showFps = g.titleHidden = g.oneMissMode = g.bgHitMode = g.arrowKeyMode = kTrue;
    g.fontPictureOn = kFalse;
    g.roundOver = kTrue;
    Key(kHome, kCtrl);
    EXPECT_EQ(g.frameWaitMs, 60);
    // The flags are joined with OR, so the result is 0 only if every one of them was cleared.
    EXPECT_EQ(g.showHitRange | g.showFps | g.titleHidden | g.oneMissMode | g.bgHitMode | g.arrowKeyMode, 0);
    EXPECT_EQ(g.fontPictureOn, kTrue);
    EXPECT_EQ(g.roundOver, kFalse);

    g.gameActive = kTrue;
    g.roundOver = kTrue;
    g.frameWaitMs = 90;
    Key(kHome);
    EXPECT_EQ(g.frameWaitMs, 60);
    EXPECT_EQ(g.roundOver, kTrue);  // no new round while playing
}

// Each key switches to its own mode from any other and back to 0 from its own: B is 5, Shift+B is
// 7 and K is 6. So 3 with Shift+B gives 7, and 7 with it gives 0. The selection moves to the mode
// row, the title appears and the demo round starts again.
TEST_F(KeyTest, ModeKeysToggleBossRushMedlayAndCrabs) {
    const struct {
        int16_t key, shift, from, to;
    } cases[] = {{kB, 0, 0, 5}, {kB, kCtrl, 5, 0}, {kB, kShift, 3, 7}, {kB, kShift, 7, 0}, {kK, 0, 2, 6}, {kK, kAlt, 6, 0}};
    for (const auto& c : cases) {
        g.playMode = c.from;
        g.menuRow = 4;
        g.titleHidden = kTrue;
        g.roundOver = kTrue;
        Key(c.key, c.shift);
        EXPECT_EQ(g.playMode, c.to) << c.key << " " << c.shift << " " << c.from;
        EXPECT_EQ(g.menuRow, 2);
        EXPECT_EQ(g.titleHidden, kFalse);
        EXPECT_EQ(g.roundOver, kFalse);
    }
}

// Both tests work on the title. E needs Shift and starts a countdown of 240 frames with the
// weapons switched off. V takes any modifier but waits until the respawn time is over.
TEST_F(KeyTest, EndingAndPlayerOutTests) {
    g.weapon1On = g.weapon2On = kTrue;
    Key(kE);
    EXPECT_EQ(g.endingFrames, -1);  // Shift alone only
    Key(kE, kShift);
    EXPECT_EQ(g.endingFrames, 240);
    EXPECT_EQ(g.weapon1On | g.weapon2On, 0);
    // While this is above 0 the ship cannot be put out, so the death timer must keep its idle
    // value of -1.
    g.respawnTimer = 3;
    Key(kV);
    EXPECT_EQ(g.playerDeathTimer, -1);  // still protected
    g.respawnTimer = 0;
    Key(kV, kCtrl);
    EXPECT_EQ(g.playerDeathTimer, 0);
}

// Slots 0 to 2 are in use and the count shown is the last slot plus one, hence 3. The new dragon
// takes the gap at slot 1, so neither the last slot nor the count grows. Its speed below 3000
// shows that the slot is taken again.
TEST_F(KeyTest, AddDragonSpawnsIntoAFreeSlotFirst) {
    g.lastDragonSlot = 2;
    g.dragonSpeed(1) = 3000;  // free
    Key(kD);
    EXPECT_EQ(g.lastDragonSlot, 2);
    EXPECT_LT(g.dragonSpeed(1), 3000);
    EXPECT_EQ(g.messageText, "DRAGONS:3 ");
}

}  // namespace
