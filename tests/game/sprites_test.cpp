// Masked sprites through the scratch pairs, and the explosion's sounds.
#include "audio/music.h"
#include "harness.h"
#include "test_pictures.h"
#include "core/pictures.h"
#include "core/sprites.h"

namespace {

// Checks how a sprite reaches the screen in two steps: LoadSpriteBuffers scales a picture and its
// mask into one of two pairs in picture1, and DrawMaskedSprite then combines that pair with a
// surface. The load has to come first, since the draw is given no picture of its own.
// DrawExplosion is tested from outside, by the pixels it leaves and the sounds it logs. Sizes are
// in game pixels of two screen pixels and positions in twips, 15 to a screen pixel, so the
// expected coordinates are worked out from both.
class SpriteTest : public GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        ResetRound();
        // Dark grey rather than black, so an untouched pixel can be told from one that the mask
        // has blackened.
        plat::BackBuffer().Clear(0x202020);
    }
};

struct PairCase {
    float w, h;
    Flag big;
    int pair;
};

class PairRuleTest : public SpriteTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PairRuleTest, SmallOrBigScratchPair) {
    const PairCase& c = GetParam();
    const plat::Surface mask = Solid(4, 4, 0), pic = Solid(4, 4, 0x00FF00);
    // Both picture halves start black, so green can only come from this load, and the pair not
    // chosen must still read 0 afterwards.
    picture1[1].Clear(0);
    picture1[3].Clear(0);
    LoadSpriteBuffers(c.w, c.h, pic, mask, kFalse, kFalse, c.big);
    EXPECT_EQ(picture1[c.pair + 1].Get(1, 1), 0x00FF00u);
    EXPECT_EQ(picture1[(2 - c.pair) + 1].Get(1, 1), 0u);
    // The big pair is resized to the sprite in screen pixels: 129 x 96 gives 258 x 192.
    if (c.pair == 2) {
        EXPECT_EQ(picture1[2].width, static_cast<int>(2 * c.w));
        EXPECT_EQ(picture1[2].height, static_cast<int>(2 * c.h));
    }
}

// The small pair's limits are inclusive: 128 x 96 still fits, while one more in either direction
// moves the sprite to the big pair. The flag forces the big pair even at 8 x 8.
INSTANTIATE_TEST_SUITE_P(Sizes, PairRuleTest,
                         ::testing::Values(PairCase{128, 96, kFalse, 0}, PairCase{129, 96, kFalse, 2},
                                           PairCase{128, 97, kFalse, 2}, PairCase{8, 8, kTrue, 2},
                                           PairCase{16, 16, kFalse, 0}));

TEST_F(SpriteTest, MaskAndThenPictureLeaveTheBackgroundOutsideTheShape) {
    // A 4 x 2 game-pixel sprite: left half covered (red), right half empty.
    plat::Surface mask = Solid(4, 2, 0xFFFFFF), pic = Solid(4, 2, 0);
    for (int y = 0; y < 2; y++)
        for (int x = 0; x < 2; x++) {
            mask.Row(y)[x] = 0;
            pic.Row(y)[x] = 0x0000FF;
        }
    LoadSpriteBuffers(4, 2, pic, mask, kFalse, kFalse, kFalse);
    // 3000 / 15 = 200 and 1500 / 15 = 100; less the offsets of 4 and 2, the 8 x 4 pixel sprite
    // fills columns 196 to 203 and rows 98 to 101. The red half ends at column 199.
    DrawMaskedSprite(3000, 1500, 4, 2, 4, 2, kFalse, 0, 0, kFalse);  // centred at (200, 100) px
    plat::Surface& back = plat::BackBuffer();
    EXPECT_EQ(back.Get(196, 98), 0x0000FFu);  // covered
    EXPECT_EQ(back.Get(199, 101), 0x0000FFu);
    EXPECT_EQ(back.Get(200, 98), 0x202020u);  // outside the mask
    EXPECT_EQ(back.Get(203, 101), 0x202020u);
    EXPECT_EQ(back.Get(195, 98), 0x202020u);  // beyond the sprite
}

TEST_F(SpriteTest, MirroredLoadSpansOnePixelMoreFromTheFarEdge) {
    // Columns coloured 1..8 left to right.
    plat::Surface pic = Solid(8, 1, 0), mask = Solid(8, 1, 0);
    for (int x = 0; x < 8; x++) pic.Row(0)[x] = static_cast<plat::Color>(x + 1);
    // A colour found in neither source, so the first column that the copy leaves alone shows where
    // it ends.
    picture1[1].Clear(0xABCDEF);
    LoadSpriteBuffers(4, 0.5f, pic, mask, kTrue, kFalse, kFalse);  // 8 x 1 screen pixels
    // The mirrored copy covers columns 0..8: the source's left column at 8.
    EXPECT_EQ(picture1[1].Get(8, 0), 1u);
    EXPECT_EQ(picture1[1].Get(0, 0), 8u);
    EXPECT_EQ(picture1[1].Get(9, 0), 0xABCDEFu);
    picture1[1].Clear(0xABCDEF);
    LoadSpriteBuffers(4, 0.5f, pic, mask, kFalse, kFalse, kFalse);
    EXPECT_EQ(picture1[1].Get(0, 0), 1u);
    EXPECT_EQ(picture1[1].Get(7, 0), 8u);
    EXPECT_EQ(picture1[1].Get(8, 0), 0xABCDEFu);
}

TEST_F(SpriteTest, ToDisplayDrawsOnTheDrawTarget) {
    plat::Surface other;
    other.Resize(800, 600);
    other.Clear(0x111111);
    g.drawTarget = &other;
    const plat::Surface mask = Solid(2, 2, 0), pic = Solid(2, 2, 0x00FF00);
    LoadSpriteBuffers(2, 2, pic, mask, kFalse, kFalse, kFalse);
    // With zero offsets the position is the sprite's top left corner, pixel (100, 100). One load
    // serves both draws; only the last argument changes the surface.
    DrawMaskedSprite(1500, 1500, 0, 0, 2, 2, kFalse, 0, 0, kTrue);
    EXPECT_EQ(other.Get(100, 100), 0x00FF00u);
    EXPECT_EQ(plat::BackBuffer().Get(100, 100), 0x202020u);
    DrawMaskedSprite(1500, 1500, 0, 0, 2, 2, kFalse, 0, 0, kFalse);
    EXPECT_EQ(plat::BackBuffer().Get(100, 100), 0x00FF00u);
}

struct BoomCase {
    const char* name;
    int16_t frame;
    float w;
    Flag isPlayer;
    bool rushDragon;
    // Pointers, because the cases are built when the tests are registered; the handles are read in
    // the test body, after the set-up. Their order is the expected order of play.
    std::vector<int32_t*> sounds;
};

class ExplosionSoundTest : public SpriteTest, public ::testing::WithParamInterface<BoomCase> {};

TEST_P(ExplosionSoundTest, OnlyFrameThreeSoundsItsSize) {
    const BoomCase& c = GetParam();
    soundEnabled = kTrue;
    if (c.rushDragon) {
        g.bossRushActive = kTrue;
        g.bossRushIndex = 3;  // the fire-dragon entry
    }
    // Cleared last, so the exact comparison below sees nothing but what DrawExplosion plays.
    plat::ClearSoundPlayLog();
    DrawExplosion(c.frame, 3000, 3000, c.isPlayer, c.w, c.w);
    std::vector<int32_t> expected;
    for (int32_t* h : c.sounds) expected.push_back(*h);
    EXPECT_EQ(plat::SoundPlayLog(), expected);
}

// Size 96 is where an explosion becomes big: 95.9 gives the small sound even for the player. The
// rush dragon's voice also needs a big explosion and comes before the crash.
INSTANTIATE_TEST_SUITE_P(
    Sizes, ExplosionSoundTest,
    ::testing::Values(BoomCase{"Small", 3, 95.9f, kFalse, false, {&sndHakai}},
                      BoomCase{"SmallPlayer", 3, 95.9f, kTrue, false, {&sndHakai}},
                      BoomCase{"BigPlayer", 3, 96, kTrue, false, {&sndZephBossOut}},
                      BoomCase{"BigBoss", 3, 96, kFalse, false, {&sndBossCrash}},
                      BoomCase{"RushDragon", 3, 128, kFalse, true, {&sndDragonVoice, &sndBossCrash}},
                      BoomCase{"RushDragonSmall", 3, 48, kFalse, true, {&sndHakai}},
                      BoomCase{"FrameTwoSilent", 2, 128, kFalse, false, {}},
                      BoomCase{"FrameZeroSilent", 0, 32, kTrue, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpriteTest, ExplosionFramesUseTheirPictures) {
    for (int frame = 0; frame <= 3; frame++) {
        const plat::Color c = static_cast<plat::Color>(0x10 * (frame + 1));
        // Pictures run backwards in steps of two, each followed by its mask: frame 0 uses 46 and
        // 47, frame 3 uses 40 and 41. An all-black mask covers the whole square.
        SetPic(kImage1, 46 - 2 * frame, Solid(8, 8, c));
        SetPic(kImage1, 47 - 2 * frame, Solid(8, 8, 0));
    }
    for (int16_t frame = 0; frame <= 3; frame++) {
        plat::BackBuffer().Clear(0);
        DrawExplosion(frame, 3000, 3000, kFalse, 32, 32);
        EXPECT_EQ(plat::BackBuffer().Get(200, 200), static_cast<plat::Color>(0x10 * (frame + 1))) << frame;
        // A width of 32 reaches 32 screen pixels either side of the centre, so 33 to the right is
        // outside.
        EXPECT_EQ(plat::BackBuffer().Get(200 + 33, 200), 0u);
    }
}

TEST_F(SpriteTest, PlayerExplosionSizeByCharacter) {
    SetPic(kImage1, 46, Solid(8, 8, 0x00FF00));
    SetPic(kImage1, 47, Solid(8, 8, 0));
    struct {
        int16_t kind;
        int half;  // half the drawn size in screen pixels
    } cases[] = {{7, 96}, {0, 128}, {1, 128}};
    for (auto c : cases) {
        g.playerKind = c.kind;
        plat::BackBuffer().Clear(0);
        // The 20 x 20 passed in must not count for the player: character 7 gets 96 game pixels and
        // the others tested get 128. For 7 the right edge therefore lies between pixels 495 and
        // 497.
        DrawExplosion(0, 6000, 4000, kTrue, 20, 20);
        EXPECT_EQ(plat::BackBuffer().Get(400 + c.half - 1, 266), 0x00FF00u) << c.kind;
        EXPECT_EQ(plat::BackBuffer().Get(400 + c.half + 1, 266), 0u) << c.kind;
    }
}

}  // namespace
