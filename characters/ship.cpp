// The ships' own drawing: bank frames and engine flame, the comet tail of
// respawn protection, and the player's death (for every character).
#include "audio/sound_effects.h"
#include "characters/characters.h"
#include "core/pictures.h"
#include "core/vbmath.h"
#include "core/draw.h"
#include "core/sprites.h"
#include "core/game_state.h"

namespace {

// Draws the player from counters in the global state g and advances two of them, shipBank and
// playerDeathTimer, so an extra call in a frame would speed the animation up. DrawPlayerShip lays
// down the respawn streak, then the flame, then the hull, each over the one before; the bank frame
// comes before the flame because the flame rows depend on it. DrawPlayerExplosion is a separate
// entry driven by the death timer. Line thickness travels through the shared g.drawWidth, so it is
// set right before drawing.
constexpr int32_t kWhite = 0xFFFFFF;

// Bank frame from shipBank, with the lower flame row of the banked frames;
// the counter settles one step a frame toward -1..1.
int BankFrame(float& lowerRow) {
    // The outer thresholds are tested first: 9 gives frame 8 and drops to 8, while 5 gives frame 6
    // and drops to 4. Results are even because DrawPlayerShip loads each picture together with the
    // next index.
    const int b = g.shipBank;
    if (b >= 8) {
        g.shipBank--;
        lowerRow = g.playerY + 80;
        return 8;
    }
    if (b >= 2) {
        g.shipBank--;
        lowerRow = g.playerY + 40;
        return 6;
    }
    if (b <= -8) {
        g.shipBank++;
        lowerRow = g.playerY + 80;
        return 4;
    }
    if (b <= -2) {
        g.shipBank++;
        lowerRow = g.playerY + 20;
        return 2;
    }
    lowerRow = g.playerY + 15;
    return 0;
}

void FlameLine(float x1, float x2, float y, int width, int32_t color) {
    g.drawWidth = static_cast<int16_t>(width);
    LineTw(x1, y, x2, y, color);
}

void DrawEngineFlame(int frame, float lowerRow) {
    const float r = g.playerX - 360;  // the ship's rear edge
    const bool odd = g.gameClock % 2 != 0;
    const bool twinNozzle = (g.playerKind == 0 || g.playerKind == 6) && !g.anotherAv;
    if (twinNozzle) {
        float rows[2];
        int n = 0;
        // A level ship shows one flame row; a banked one shows two, the upper fixed at 80 above
        // playerY and the lower from BankFrame.
        if (frame == 0) {
            rows[n++] = g.playerY + 15;
        } else {
            rows[n++] = g.playerY - 80;
            rows[n++] = lowerRow;
        }
        // The flame flickers with the clock's parity: a thin line on odd frames, a longer wide one
        // with a white core on even frames.
        if (odd) {
            for (int i = 0; i < n; i++) FlameLine(r - 70, r - 50, rows[i], 1, g.glowInnerColor);
        } else {
            for (int i = 0; i < n; i++) FlameLine(r - 120, r - 50, rows[i], 3, g.glowOuterColor);
            for (int i = 0; i < n; i++) FlameLine(r - 70, r - 50, rows[i], 1, kWhite);
        }
        return;
    }
    const float y = g.anotherAv ? g.playerY - 30 : g.playerY;
    if (odd) {
        FlameLine(r - 60, r, y, 3, g.glowInnerColor);
    } else {
        FlameLine(r - 70, r, y, 5, g.glowOuterColor);
        FlameLine(r - 60, r, y, 1, kWhite);
    }
}

}  // namespace

void DrawPlayerShip() {
    if (g.respawnTimer > 0) DrawRespawnStreak();
    // Set again on each call, because BankFrame takes the counter from 8 to 7; this holds the ship
    // in frame 8.
    if (g.endingFrames > 100) g.shipBank = 8;
    float lowerRow = 0;
    const int frame = BankFrame(lowerRow);
    DrawEngineFlame(frame, lowerRow);

    Sheet sheet;
    float w;
    if (g.playerKind == 5) {
        sheet = g.anotherAv ? kImgav3 : kImgrb;
        w = g.anotherAv ? 25.0f : 24.0f;
    } else {
        sheet = g.anotherAv ? kImgav1 : kImgav;
        w = g.anotherAv ? 23.0f : 24.0f;
    }
    LoadSpriteBuffers(w, 16, Pic(sheet, frame), Pic(sheet, frame + 1), kFalse, kFalse, kFalse);
    DrawMaskedSprite(g.playerX, g.playerY, w, 16, w, 16, kFalse, 0, 0, kFalse);
}

void DrawRespawnStreak() {
    static const int kBack[6] = {68, 58, 48, 38, 28, 18};  // screen px behind the ship
    static const double kWidth[6] = {0.2, 0.4, 1.2, 2, 2.8, 3.6};
    const int f = g.gameClock % 2 == 0 ? 4 : 3;
    // Goes from the widest layer to the narrowest, so the white core ends up on top. With f at 4,
    // the last of the six lines is 3.6 * 4 * 4 = 57.6 wide in the outer layer and 14.4 in the
    // innermost.
    for (int n = 4; n >= 1; n--) {
        const int32_t color = n == 4 ? g.glowOuterColor : n == 3 ? g.glowInnerColor : kWhite;
        for (int i = 0; i < 6; i++) {
            g.drawWidth = static_cast<int16_t>(RoundI(kWidth[i] * n * f));
            LineTw(g.playerX - kBack[i] * 15.0f, g.playerY, g.playerX + 115, g.playerY, color);
        }
    }
}

void DrawPlayerExplosion() {
    if (g.respawnTimer > 0) {
        // Respawn protection cancels any death at once.
        g.playerDeathTimer = -1;
        return;
    }
    const int t = g.playerDeathTimer;
    if (t == 0) {
        for (int i = 0; i <= 30; i++) {
            // A draw that rounds up to 800 wraps to 0, which keeps the x offset within -400..399;
            // y stays within -200..199 likewise.
            const int32_t r1 = RoundI(Rnd() * 800.0);
            const int32_t r2 = RoundI(Rnd() * 400.0);
            g.debrisX(i) = static_cast<int16_t>(RoundI(g.playerX + static_cast<float>(r1 % 800) - 400));
            g.debrisY(i) = static_cast<int16_t>(RoundI(g.playerY + static_cast<float>(r2 % 400) - 200));
        }
        const bool ship = g.playerKind == 0 || g.playerKind == 5 || g.playerKind == 6;
        PlaySoundEffect(ship ? sndPlayerOut : sndHakai);
    } else if (t >= 1 && t <= 9) {
        g.drawWidth = 2;
        for (int i = 0; i <= 30; i++) {
            g.debrisX(i) = static_cast<int16_t>(g.debrisX(i) - 10);
            CircleTw(g.debrisX(i), g.debrisY(i), 20.0f * t, 10 * t + 50);
        }
    } else if (t >= 10 && t <= 19) {
        // The rings shrink as they drift faster: at t = 10 the pen is 19 and the radius 10, at t =
        // 19 they are 17 and 1.
        g.drawWidth = static_cast<int16_t>(RoundI(21 - t / 5.0));
        for (int i = 0; i <= 30; i++) {
            g.debrisX(i) = static_cast<int16_t>(g.debrisX(i) - 50);
            CircleTw(g.debrisX(i), g.debrisY(i), static_cast<float>(20 - t), 10 * t + 50);
        }
    } else if (t > 30) {
        // From 20 to 30 nothing is drawn and the timer just counts. Past 30 it is pulled back and
        // then incremented, so it rests at 31.
        g.playerDeathTimer = 30;
    }
    // This also runs for a timer of -1, turning it into 0, the start of a death; call only when a
    // death is under way.
    g.playerDeathTimer++;
}
