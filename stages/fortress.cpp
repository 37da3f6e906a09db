// The blue-ball fortress: a wall on the right edge in rows of 64 game
// pixels between two beams, each row with a launcher core that fires blue
// balls at the ship. The cores are armoured above 80 hit points; the wall
// blocks shots and keeps the ship in the band and in front of it.
#include <algorithm>
#include <cmath>

#include "characters/characters.h"
#include "core/damage.h"
#include "core/draw.h"
#include "core/game_state.h"
#include "core/pictures.h"
#include "core/sprites.h"
#include "core/vbmath.h"
#include "platform/window.h"
#include "stages/stages.h"

namespace {

// Runs the wall on the right edge and the balls it fires. UpdateFortress draws beams and rows,
// lets live cores launch, and turns the number still alive into progressCount, which reaches 30
// when none is left. UpdateBlueBalls moves, bounces and removes the balls, while CollideFortress
// tells a caller whether a point is blocked and where. They share the ball pool, in which a ball
// flies while ballBounces is not 0, and the cores' hit points. stageShift slides wall and beams
// out of place and holds back launches.
constexpr float kGp = 30;  // twips per game pixel
constexpr int kLastBall = 32;
constexpr int32_t kHitRangeColor = 0xFF0000;

// The band's margin left over by whole rows, and the row count.
float Margin() { return static_cast<float>(VbMod(g.fieldHeight, 1920)) / 2; }
int RowCount() { return Trunc(g.fieldHeight / 1920); }
// A field height of 14400 holds seven rows of 1920 and leaves 960, so the margin is 480 and row 0
// is centred at 1440.
float RowY(int k) { return 960.0f + 1920.0f * static_cast<float>(k) + Margin(); }
// Rows whose centre lies within the playfield, held to the cores' pool.
int LastRowPosition(float height) {
    // Rounding down gives -1 for a height under 960, so the callers' loops do nothing; the pool
    // limit keeps the index valid for fortressCoreHp.
    const int k = static_cast<int>(std::floor((height - 960) / 1920));
    return std::min(k, g.fortressCoreCount - 1);
}

bool InFlight(int j) { return g.ballBounces(j) != 0; }

void FreeBall(int j) {
    g.ballBounces(j) = 0;
    g.ballX(j) = 2.0f * static_cast<float>(plat::ScreenWidth());
    g.ballY(j) = 2.0f * static_cast<float>(plat::ScreenHeight());
}

bool BallNear(float x, float y) {
    for (int j = 0; j <= kLastBall; j++)
        if (InFlight(j) && WithinBox(x, y, g.ballX(j), g.ballY(j), 240, 240)) return true;
    return false;
}

void Sprite(Sheet sheet, int pic, int mask, float w, float h, Flag flipY, float x, float y) {
    LoadSpriteBuffers(w, h, Pic(sheet, pic), Pic(sheet, mask), kFalse, flipY, kFalse);
    DrawMaskedSprite(x, y, w, h, w, h, kFalse, 0, 0, kFalse);
}

void DrawBeams(float m) {
    LoadSpriteBuffers(128, 48, Pic(kImgvr, 8), Pic(kImgvr, 7), kFalse, kTrue, kFalse);
    for (float x = 0; x <= g.fieldWidth; x += 128 * kGp)
        DrawMaskedSprite(x, m - 8.5f * kGp - g.stageShift, 128, 48, 128, 48, kFalse, 0, 0, kFalse);
    LoadSpriteBuffers(128, 48, Pic(kImgvr, 8), Pic(kImgvr, 7), kFalse, kFalse, kFalse);
    for (float x = 0; x <= g.fieldWidth; x += 128 * kGp)
        DrawMaskedSprite(x, g.fieldHeight - m + 8.5f * kGp + g.stageShift, 128, 48, 128, 48, kFalse, 0, 0, kFalse);
}

// The core opens in five steps from frame 100 of the round on.
int CoreOpening() {
    const int t = g.gameClock - g.gameClockStart - 100;
    if (t < 0) return 1;
    if (t >= 12) return 5;
    // Thirds never land on a half, so the rounding has no ties: t of 0 and 1 give 1, 2 to 4 give
    // 2, 5 to 7 give 3, 8 to 10 give 4, and 11 gives 5.
    return RoundI(t / 3.0 + 1);
}

void DrawCore(int k, float X) {
    const float y = RowY(k), hp = g.fortressCoreHp(k);
    Sprite(kImgnxc, CoreOpening(), 0, 16, 16, kFalse, g.fieldWidth - 24 * kGp + X, y);
    const int top = RoundI(hp);
    if (top < 80) return;
    LoadSpriteBuffers(4, 16, Pic(kImgvr, 9), Pic(kImgvr, 10), kFalse, kFalse, kFalse);
    // One plate for 80 points and one for each further ten, each 7 game pixels farther out: 105
    // draws three, at 48, 55 and 62 from the edge. CoreRowBlocks puts its face at the outermost
    // one.
    for (int v = 80; v <= top; v += 10)
        DrawMaskedSprite(g.fieldWidth - (48 + 7.0f * (v - 80) / 10) * kGp + X, y, 4, 16, 4, 16, kFalse, 0, 0, kFalse);
}

// Launches at most one ball from row k toward the ship.
void Launch(int k) {
    if (g.playerDeathTimer != -1) return;
    const int r = RowCount();
    const int most = r * (g.blueBallLevel + 1);
    for (int j = 0; j <= kLastBall; j++) {
        if (InFlight(j)) continue;
        // Each live row calls this once per frame, so idle balls reload faster the more cores
        // live. With seven rows at level 1 the reload is 140, which seven calls a frame pay off in
        // 20 frames at best, since a launch ends the loop before later balls are counted down.
        if (g.ballReload(j) > 0) {
            g.ballReload(j)--;
            continue;
        }
        g.ballReload(j) = static_cast<int16_t>(r * (g.blueBallLevel + 1) * 10);
        if (j >= most) continue;
        g.ballX(j) = g.fieldWidth - 24 * kGp;
        g.ballY(j) = RowY(k);
        const float dx = g.playerX - g.ballX(j), dy = g.playerY - g.ballY(j);
        float d = std::fabs(dx) + std::fabs(dy);
        // Avoids a division by zero when the ship sits on the launch point. Scaling by the summed
        // distances makes the two speeds add up to 200 in size: dx -3000 and dy 1000 give -150 and
        // 50.
        if (d == 0) d = 1;
        g.ballVX(j) = 200 * dx / d;
        g.ballVY(j) = 200 * dy / d;
        g.ballBounces(j) = 1;
        return;
    }
}

// Draws the rows and launches; returns the number of live cores drawn.
int DrawRows() {
    const float m = Margin(), X = 160 * g.stageShift;
    int live = 0;
    for (int k = 0; 960.0f + 1920.0f * k <= g.fieldHeight && k < g.fortressCoreCount; k++) {
        const bool last = 960.0f + 1920.0f * k + 960 + 2 * m >= g.fieldHeight;
        const float y = RowY(k);
        Sprite(kImgvr, 1 + k % 3, 0, 32, 64, kFalse, g.fieldWidth - 16 * kGp + X, y);
        if (k == 0)
            Sprite(kImgvr, 6, 4, 32, 64, kFalse, g.fieldWidth - 48 * kGp + X, y);
        else if (last)
            Sprite(kImgvr, 6, 4, 32, 64, kTrue, g.fieldWidth - 48 * kGp + X, y);
        else
            Sprite(kImgvr, 5, 4, 32, 64, kFalse, g.fieldWidth - 48 * kGp + X, y);
        if (g.fortressCoreHp(k) > 0) {
            live++;
            DrawCore(k, X);
            if (Trunc(g.stageShift) == 0) Launch(k);
        }
        if (last) break;
    }
    return live;
}

void RunCoreExplosions() {
    for (int k = 0; k <= LastRowPosition(g.fieldHeight); k++) {
        float& hp = g.fortressCoreHp(k);
        if (hp < -3 || hp > 0) continue;
        DrawExplosion(static_cast<int16_t>(3 + hp), g.fieldWidth - 32 * kGp, RowY(k), kFalse, 80, 80);
        // Spent hit points serve as the frame counter: 0, -1, -2 and -3 show frames 3, 2, 1 and 0,
        // and at -4 the row is skipped.
        if (g.gameClock % 2 == 0) hp -= 1;
    }
}

// Where a core's row blocks: -1 blocked at the face, 0 open, 1 not a row.
int CoreRowBlocks(float x, float y, float& outX, float& outY, int16_t damage) {
    const float X = 160 * g.stageShift;
    for (int k = 0; k <= LastRowPosition(static_cast<float>(RoundI(g.fieldHeight))); k++) {
        if (!(std::fabs(y - RowY(k)) < 120)) continue;
        float& hp = g.fortressCoreHp(k);
        if (hp <= 0) return 0;
        const bool armoured = hp >= 80;
        const float face = armoured ? g.fieldWidth - (48 + 7.0f * Trunc((hp - 80) / 10)) * kGp + X
                                    : g.fieldWidth - 32 * kGp + X;
        if (x < face) return 0;
        outX = face;
        // An open core is safe while it opens at the round's start.
        if (armoured || g.gameClock - g.gameClockStart >= 112) {
            // An open core stops at 0, where RunCoreExplosions begins; a value below -3 would skip
            // the explosion.
            hp = armoured ? hp - damage : std::max(0.0f, hp - damage);
            ApplyDamage(-1, outX, outY, 0);
        }
        return -1;
    }
    return 1;
}

}  // namespace

void UpdateFortress() {
    DrawBeams(Margin());
    const int live = DrawRows();
    g.progressCount = static_cast<int16_t>(30 - live);
    RunCoreExplosions();
}

void UpdateBlueBalls() {
    const float m = Margin();
    const float R = g.fieldWidth - 64 * kGp, T = m + 16 * kGp, B = g.fieldHeight - m - 16 * kGp;
    LoadSpriteBuffers(16, 16, Pic(kImgnxcr, 0), Pic(kImgnxcr, 1), kFalse, kFalse, kFalse);
    for (int j = 0; j <= kLastBall; j++) {
        if (!InFlight(j)) continue;
        float &x = g.ballX(j), &y = g.ballY(j);
        x += g.ballVX(j);
        y += g.ballVY(j);
        const bool outX = x < 0 || x > R, outY = y < T || y > B;
        // Balls start at the cores, right of R, so being outside is not enough: only a ball still
        // moving outward counts as bouncing. Launch sets the count to 1, so a ball turns back
        // seven times and is freed at the eighth.
        const bool away = (x < 0 && g.ballVX(j) < 0) || (x > R && g.ballVX(j) > 0) || (y < T && g.ballVY(j) < 0) ||
                          (y > B && g.ballVY(j) > 0);
        if (away) {
            g.ballBounces(j)++;
            if (g.ballBounces(j) < 9) {
                if (outX) g.ballVX(j) = -g.ballVX(j);
                if (outY) g.ballVY(j) = -g.ballVY(j);
            } else {
                FreeBall(j);
            }
        }
        DrawMaskedSprite(x, y, 16, 16, 16, 16, kFalse, 0, 0, kFalse);
        if (g.showHitRange) {
            g.drawWidth = 1;
            BoxTw(x - 240, y - 240, x + 240, y + 240, kHitRangeColor);
        }
    }
    if (!PlayerCharacterShielded() && BallNear(g.playerX, g.playerY)) KillPlayer();
    // Balls stopped by flames or shutters are removed after the contact test, so a ball can still
    // hit the ship in the frame that stops it. Clearing the count is enough, since BallNear skips
    // balls not in flight.
    for (int j = 0; j <= kLastBall; j++) {
        if (!InFlight(j)) continue;
        if (HitTestProminences(g.ballX(j), g.ballY(j), kFalse)) {
            DrawRicochetSpark(g.ballX(j), g.ballY(j));
            g.ballBounces(j) = 0;
        }
        if (HitTestShutters(g.ballX(j), g.ballY(j))) {
            DrawRicochetSpark(g.ballX(j), g.ballY(j));
            g.ballBounces(j) = 0;
        }
    }
}

// Sets the blocked point on every call, even where nothing blocks.
Flag CollideFortress(float x, float y, float& outX, float& outY, int16_t damage) {
    outX = x;
    outY = y;
    if (!g.blueBallActive) return kFalse;
    const float m = Margin();
    const float L = g.fieldWidth - 64 * kGp + 160 * g.stageShift;
    const float top = m + 16 * kGp - g.stageShift, bottom = g.fieldHeight - m - 16 * kGp + g.stageShift;
    if (x <= L && y >= top && y <= bottom) return ToFlag(BallNear(x, y));
    const int row = CoreRowBlocks(x, y, outX, outY, damage);
    if (row <= 0) return ToFlag(row < 0);
    // Beyond a beam but left of L, the clamped outY is the only sign of the limit, as the result
    // stays kFalse: at height 14400 with no shift, a y of 100 gives 960.
    outY = std::clamp(y, top, bottom);
    if (x > L) {
        outX = L;
        return kTrue;
    }
    return kFalse;
}
