// The boss characters' bodies (with the parts that break off the rush
// opponent and VANTROX's transformation) and their glowing cores.
#include <algorithm>

#include "characters/characters.h"
#include "core/draw.h"
#include "core/game_state.h"
#include "core/pictures.h"
#include "core/sprites.h"
#include "core/vbmath.h"

namespace {

// One sprite of a character: the artwork faces left and is mirrored when
// the character faces right.
void DrawPart(Sheet sheet, int picture, int mask, float w, float h, float offX, float offY, float x, float y,
              Flag facingRight) {
    LoadSpriteBuffers(w, h, Pic(sheet, picture), Pic(sheet, mask), facingRight, kFalse, kFalse);
    DrawMaskedSprite(x, y, offX, offY, w, h, kFalse, 0, 0, kFalse);
}

// Breakable parts show on the opponent and on a living player character.
bool PartsShown() { return g.bossRushActive || g.playerDeathTimer == -1; }

// The opponent loses its outermost part first: part i is gone below
// 2 / (a - i) of its start HP.
bool PartGone(int i, int a) {
    // With a = 5 the parts go below 2/3 (i = 2), then 1/2, then 2/5 of the start HP; with a = 6
    // the limits are 2/3, 1/2, 2/5 and 1/3.
    return g.bossRushActive && g.rivalHp < RivalStartHp() / static_cast<float>(a - i) * 2;
}

void DrawArmStubs(int count, int picture, float nearRight, float nearLeft, float x, float y, Flag facingRight) {
    if (!PartsShown()) return;
    for (int i = 0; i < count; i++) {
        // The limit rises with i, so once one part is gone those further out are gone too and the
        // loop can stop.
        if (PartGone(i, count == 3 ? 5 : 6)) break;
        // The two facings' offsets add up to 16, twice the stub's width, which keeps the mirrored
        // stub at the same distance from the body.
        const float offX = facingRight ? -(nearRight + 16.0f * i) : nearLeft + 16.0f * i;
        DrawPart(kImgspp, picture, 0, 8, 16, offX, 16, x, y, facingRight);
    }
}

void DrawVantroxPlates(float x, float y, Flag facingRight) {
    if (!PartsShown()) return;
    for (int i = 0; i < 3; i++) {
        if (PartGone(i, 5)) break;
        const float offX = facingRight ? -(31.0f + 8 * i) : 33.0f + 8 * i;
        DrawPart(kImgvxp, 0, 1, 2, 6, offX, 6, x, y, facingRight);
    }
}

struct Ring {
    int32_t color;
    float a, b;  // radius a n + b twips
};

// The pen width is shared drawing state, so it is saved first and put back after the last ring.
void DrawRings(float x, float y, const Ring (&rings)[3], const int (&widths)[3], int n) {
    const int16_t pen = g.drawWidth;
    for (int k = 0; k < 3; k++) {
        g.drawWidth = static_cast<int16_t>(widths[k]);
        CircleTw(x, y, rings[k].a * n + rings[k].b, rings[k].color);
    }
    g.drawWidth = pen;
}

constexpr int32_t kGrey120 = 0x787878, kGrey160 = 0xA0A0A0, kGrey200 = 0xC8C8C8;

// Drawing also advances the transformation, so an extra call in a frame would speed it up. The
// counter stops at 40, the value Enter waits for before it lets the opponent fight.
void DrawVantrox(float x, float y, Flag facingRight) {
    if (g.vantroxTransform > 39) {
        g.rivalCoreLevel = 15;
    } else if (g.gameClock % 2 != 0 || (g.respawnTimer != 0 && g.respawnTimer % 2 == 0)) {
        g.vantroxTransform++;
    }
    const int n = g.vantroxTransform;
    if (n < 10) {
        DrawPart(kImgvxs, 0, 1, 33, 32, 33, 32, x, y, facingRight);
    } else if (n < 20) {
        // Grows from 33 x 32 at n = 10 to 47.4 x 43.7 at n = 19.
        const float w = 33 + 1.6f * static_cast<float>(n - 10), h = 32 + 1.3f * static_cast<float>(n - 10);
        DrawPart(kImgvxs, 0, 1, w, h, w, h, x, y, facingRight);
    } else if (n < 30) {
        // Growth still counts from n = 10, so this picture starts at 50 x 36 and reaches 60.8 x
        // 46.8 at n = 29, just short of the final 64 x 50.
        const float grow = 1.2f * static_cast<float>(n - 10);
        const float w = 38 + grow, h = 24 + grow;
        DrawPart(kImgvx, 0, 1, w, h, facingRight ? 34 + grow : 41 + grow, h, x, y, facingRight);
        static constexpr Ring kA[3] = {{kGrey120, 7, -116}, {kGrey160, 5, -92}, {kGrey200, 2, -36}};
        DrawRings(x, y, kA, {13, 11, 9}, n);
    } else {
        DrawPart(kImgvx, 0, 1, 64, 50, facingRight ? 60.0f : 67.0f, 50, x, y, facingRight);
        DrawVantroxPlates(x, y, facingRight);
        if (n < 40) {
            // The radii run from 96, 48 and 8 at n = 30 to 186, 165 and 152 at n = 39, while the
            // pen thins from 11 to 2.
            static constexpr Ring kB[3] = {{kGrey120, 10, -204}, {kGrey160, 13, -342}, {kGrey200, 16, -472}};
            DrawRings(x, y, kB, {41 - n, 41 - n, 41 - n}, n);
        }
    }
}

// The player's core brightens over a round's first 12 frames and again
// at the end of the respawn protection; the opponent's follows its level.
int CoreLevel() {
    // Three level steps make one picture step: 0 to 5 give 1, 6 gives 2 and 15 gives the full 5.
    if (g.bossRushActive) return std::clamp(g.rivalCoreLevel / 3, 1, 5);
    const int e = g.gameClock - g.gameClockStart, t = g.respawnTimer;
    if (e < 12 || (t != 0 && t < 14)) {
        // The respawn timer counts first: t = 13 gives 1 and t = 3 gives 4. Without it, e = 0
        // gives 1 and e = 11 gives 5. A long timer in the opening frames would go negative, hence
        // the floor of 1.
        const double level = t != 0 ? 5 - t / 3.0 : e / 3.0 + 1;
        return std::max(RoundI(level), 1);
    }
    return t != 0 ? 1 : 5;
}

}  // namespace

// Ranges from 16 without options to 80 with four. It reads the present option count, so a change
// during a fight also moves the limits in PartGone.
float RushHpUnit() { return static_cast<float>(g.optionCount) * 16 + 16; }

// With two options the unit is 48, so the entry at index 3 starts with 192 HP.
float RivalStartHp() { return RushHpUnit() * static_cast<float>(g.bossRushIndex + 1); }

void DrawCharacterBody(float x, float y, Flag facingRight, int16_t kind) {
    const bool right = facingRight != 0;
    switch (kind) {
        case 1:
            // The offsets for right and left add up to twice the width (112 + 80 = 2 * 96), so an
            // offset equal to the width, as kind 4 has, serves both facings.
            DrawPart(kImgnx, 0, 1, 96, 64, right ? 112.0f : 80.0f, 64, x, y, facingRight);
            break;
        case 2:
            DrawArmStubs(3, 1, 24, 40, x, y, facingRight);
            DrawPart(kImgsp, 0, 1, 64, 64, right ? 46.0f : 82.0f, 64, x, y, facingRight);
            break;
        case 3:
            DrawPart(kImgbk, 0, 1, 96, 96, right ? 176.0f : 16.0f, 84, x, y, facingRight);
            break;
        case 4:
            DrawArmStubs(4, 2, 57, 73, x, y, facingRight);
            DrawPart(kImgmx, 0, 1, 128, 128, 128, 128, x, y, facingRight);
            break;
        case 7:
            DrawVantrox(x, y, facingRight);
            break;
        default:
            break;
    }
}

void DrawCharacterCore(float x, float y, Flag facingRight, int16_t kind, Flag weapon2) {
    if (!g.bossRushActive && g.playerDeathTimer != -1) return;
    if (kind == 3) {
        DrawBrummokEye(x, y, facingRight, weapon2);
        return;
    }
    const int level = CoreLevel();
    // Kind 4 has its own pictures 6 to 9 for levels 2 to 5 but shares picture 1 for the lowest
    // level.
    const int picture = (kind == 4 && level >= 2) ? level + 4 : level;
    DrawPart(kImgnxc, picture, 0, 16, 16, 16, 16, x, y, facingRight);
}
