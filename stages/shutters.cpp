// The shutters: columns of blocks that come in from the right on the floor
// and ceiling rails, grow toward each other until a narrow gap is left and
// scroll out to the left. They crush the ship, hurt dragon heads and crabs,
// turn fireballs, block shots and wear down the fortress where they meet it.
#include <cmath>

#include "audio/sound_effects.h"
#include "characters/characters.h"
#include "core/damage.h"
#include "core/draw.h"
#include "core/game_state.h"
#include "core/pictures.h"
#include "core/sprites.h"
#include "core/vbmath.h"
#include "stages/stages.h"

namespace {

constexpr float kGp = 30;           // twips per game pixel
constexpr float kBlock = 16 * kGp;  // a block's height
constexpr float kHalf = 240;        // half a block: the hit box
// Left of this a column waits to come in again; it is off screen there.
constexpr float kWaitLine = -8 * kGp;
// Where a column is parked to wait: a block further left, so that it
// counts as waiting at once (the line itself would count as in play).
constexpr float kParked = kWaitLine - kBlock;
constexpr int32_t kHitRangeColor = 0xFF0000;

int LastColumn() { return 2 * g.shutterLevel + 1; }
int Rows() { return Trunc(g.fieldHeight / 480); }

bool Waiting(int i) { return g.shutterX(i) < kWaitLine; }

bool ArmedTest(Flag armed) {
    return armed || g.playMode == 2 || (!g.blueBallActive && g.blueBallLevel == 4);
}

bool OtherColumnAt(int i, float x) {
    for (int k = 0; k <= LastColumn(); k++)
        if (k != i && g.shutterX(k) == x) return true;
    return false;
}

// The x of the next rail joint at or beyond the right edge.
float RespawnPoint() {
    float c = -30.0f * static_cast<float>(g.shutterScroll);
    while (c < g.fieldWidth) c += 48 * kGp;
    return c;
}

void Respawn(int i) {
    g.shutterBaseY(i) = g.fieldHeight - 16 * kGp;
    const float x = RespawnPoint() + 24 * kGp;
    if (OtherColumnAt(i, x)) {
        g.shutterX(i) = kParked;
        return;
    }
    g.shutterX(i) = x;
    g.shutterFloorSegments(i) = 0;
    g.shutterCeilingSegments(i) = 0;
    const int16_t gap = static_cast<int16_t>(VbMod(g.progressCount + g.frameTick + g.shutterScroll, Rows() - 4));
    g.shutterFloorTarget(i) = static_cast<int16_t>(gap + 1);
    g.shutterCeilingTarget(i) = static_cast<int16_t>(Rows() - 4 - gap);
}

// One block out; the first block comes out without a sound.
void Grow(int16_t& extension, int16_t target) {
    if (extension >= target) return;
    if (extension > 0) PlaySoundEffect(sndShutter);
    extension++;
}

// One block in; the last block goes in without a sound.
void Shrink(int16_t& extension) {
    if (extension <= 0) return;
    extension--;
    if (extension > 0) PlaySoundEffect(sndShutter);
}

void MoveColumn(int i, bool armed) {
    g.shutterX(i) -= 2.0f * (g.lastDragonSlot / 2.0f + 1) * kGp;  // the rails' speed
    g.shutterBaseY(i) = g.fieldHeight - 8 * kGp;
    if (g.progressCount < 30 && armed) {
        if (g.shutterX(i) < g.fieldWidth - 8 * kGp) {
            Grow(g.shutterFloorSegments(i), g.shutterFloorTarget(i));
            Grow(g.shutterCeilingSegments(i), g.shutterCeilingTarget(i));
        }
    } else {
        Shrink(g.shutterFloorSegments(i));
        Shrink(g.shutterCeilingSegments(i));
    }
    if (OtherColumnAt(i, g.shutterX(i))) g.shutterX(i) = kParked;
}

// Hit-test centres of block j: one twip toward each shutter's own wall.
float FloorCentreY(int i, int j) { return g.shutterBaseY(i) + 1 - j * kBlock + g.stageShift; }
float CeilingCentreY(int i, int j) {
    return g.fieldHeight - (g.shutterBaseY(i) + 1) + j * kBlock - g.stageShift;
}

void TestDragons() {
    for (g.enemyIndex = 0; g.enemyIndex <= g.lastDragonSlot; g.enemyIndex++) {
        const int s = g.enemyIndex;
        if (g.dragonHp(s) <= 0) continue;
        if (HitTestShutters(g.dragonX(0, s), g.dragonY(0, s))) ApplyDamage(g.enemyIndex, g.dragonX(0, s), g.dragonY(0, s), 8);
        for (int n = 1; n <= 96; n++)
            if (HitTestShutters(g.dragonX(n, s), g.dragonY(n, s))) DrawRicochetSpark(g.dragonX(n, s), g.dragonY(n, s));
        for (int e = 97; e <= 101; e++)
            if (HitTestShutters(g.dragonX(e, s), g.dragonY(e, s))) g.dragonHeading(e, s) -= g.piOver2;
    }
}

void WearShutter(float x, float baseY, int16_t extension, float outward) {
    static constexpr int kReach[] = {0, 3, 6, 9, 12, 15};
    static constexpr int kAcross[] = {-8, 0, 8};
    for (int j = 0; j <= extension; j++)
        for (int t : kReach)
            for (int u : kAcross) {
                const float px = x + u * kGp, py = baseY + outward * static_cast<float>(j * t) * kGp;
                float bx = 0, by = 0;
                if (CollideFortress(px, py, bx, by, 1)) DrawRicochetSpark(px, py);
            }
}

void WearFortress() {
    for (int i = 0; i <= LastColumn(); i++) {
        if (g.shutterFloorSegments(i) > 0)
            WearShutter(g.shutterX(i), g.shutterBaseY(i) + 1, g.shutterFloorSegments(i), -1);
        if (g.shutterCeilingSegments(i) > 0)
            WearShutter(g.shutterX(i), g.fieldHeight - (g.shutterBaseY(i) + 1), g.shutterCeilingSegments(i), 1);
    }
}

// Draws one kind of block of every shutter, so each picture is scaled once.
enum class BlockKind { First, Middle, Last };

bool IsKind(int j, int extension, BlockKind kind) {
    if (j == 0) return kind == BlockKind::First;
    if (j == extension) return kind == BlockKind::Last;
    return kind == BlockKind::Middle;
}

void DrawBlocks(BlockKind kind, bool ceiling) {
    const int pic = kind == BlockKind::First ? 1 : kind == BlockKind::Middle ? 2 : 4;
    const int mask = kind == BlockKind::Last ? 3 : 0;
    LoadSpriteBuffers(16, 16, Pic(kImgba, pic), Pic(kImgba, mask), kFalse, ToFlag(ceiling), kFalse);
    for (int i = 0; i <= LastColumn(); i++) {
        const float x = g.shutterX(i);
        if (x > g.fieldWidth) continue;
        const int16_t ext = ceiling ? g.shutterCeilingSegments(i) : g.shutterFloorSegments(i);
        for (int j = 0; j <= ext && ext > 0; j++) {
            if (!IsKind(j, ext, kind)) continue;
            const float y = ceiling ? g.fieldHeight - g.shutterBaseY(i) + j * kBlock - g.stageShift
                                    : g.shutterBaseY(i) - j * kBlock + g.stageShift;
            DrawMaskedSprite(x, y, 16, 16, 16, 16, kFalse, 0, 0, kFalse);
        }
    }
}

void DrawHitRanges() {
    g.drawWidth = 1;
    for (int i = 0; i <= LastColumn(); i++) {
        const float x = g.shutterX(i);
        if (x > g.fieldWidth) continue;
        for (int j = 0; j <= g.shutterFloorSegments(i) && g.shutterFloorSegments(i) > 0; j++)
            BoxTw(x - kHalf, FloorCentreY(i, j) - kHalf, x + kHalf, FloorCentreY(i, j) + kHalf, kHitRangeColor);
        for (int j = 0; j <= g.shutterCeilingSegments(i) && g.shutterCeilingSegments(i) > 0; j++)
            BoxTw(x - kHalf, CeilingCentreY(i, j) - kHalf, x + kHalf, CeilingCentreY(i, j) + kHalf, kHitRangeColor);
    }
}

}  // namespace

void UpdateShutters(Flag armed) {
    const int d = g.bossRushActive ? 3 : g.lastDragonSlot + 2;
    g.shutterScroll = VbMod(g.shutterScroll + d, 48);
    if (g.bossRushActive) return;
    const bool pass = ArmedTest(armed);
    for (int i = 0; i <= LastColumn(); i++) {
        if (Waiting(i)) {
            if (pass) Respawn(i);
        } else {
            MoveColumn(i, pass);
        }
    }
    if (!PlayerCharacterShielded() && HitTestShutters(g.playerX, g.playerY)) KillPlayer();
    if (g.crabActive)
        for (int16_t c = 0; c <= 3; c++)
            if (g.crabHp(c) > 0 && HitTestShutters(g.crabX(c), g.crabY(c))) ApplyDamage(c, g.crabX(c), g.crabY(c), 8);
    TestDragons();
    if (g.blueBallActive) WearFortress();
}

void DrawShutters() {
    LoadSpriteBuffers(48, 16, Pic(kImgwa, 1), Pic(kImgwa, 0), kFalse, kFalse, kFalse);
    const float floorTop = g.fieldHeight - 16 * kGp + 8 + g.stageShift;
    for (float x = -30.0f * static_cast<float>(g.shutterScroll); x < g.fieldWidth; x += 48 * kGp)
        DrawMaskedSprite(x, floorTop, 0, 0, 48, 16, kFalse, 0, 0, kFalse);
    LoadSpriteBuffers(48, 16, Pic(kImgwa, 1), Pic(kImgwa, 0), kFalse, kTrue, kFalse);
    for (float x = -30.0f * static_cast<float>(g.shutterScroll); x < g.fieldWidth; x += 48 * kGp)
        DrawMaskedSprite(x, -g.stageShift, 0, 0, 48, 16, kFalse, 0, 0, kFalse);
    if (g.bossRushActive) return;
    for (bool ceiling : {false, true})
        for (BlockKind kind : {BlockKind::First, BlockKind::Middle, BlockKind::Last}) DrawBlocks(kind, ceiling);
    if (g.showHitRange) DrawHitRanges();
}

// Every used column counts, on screen or not: a waiting one keeps the
// blocks it had until it re-spawns.
Flag HitTestShutters(float x, float y) {
    if (!g.shutterActive || g.bossRushActive) return kFalse;
    for (int i = 0; i <= LastColumn(); i++) {
        if (!(std::fabs(x - g.shutterX(i)) < kHalf)) continue;
        for (int j = 0; j <= g.shutterFloorSegments(i) && g.shutterFloorSegments(i) > 0; j++)
            if (std::fabs(y - FloorCentreY(i, j)) < kHalf) return kTrue;
        for (int j = 0; j <= g.shutterCeilingSegments(i) && g.shutterCeilingSegments(i) > 0; j++)
            if (std::fabs(y - CeilingCentreY(i, j)) < kHalf) return kTrue;
    }
    return kFalse;
}
