// The medley bosses' bolt volleys: rows of short glowing bolts flying
// straight across; a row fires again only once all its bolts are gone.
#include <cmath>

#include "audio/sound_effects.h"
#include "characters/characters.h"
#include "core/damage.h"
#include "core/draw.h"
#include "core/game_state.h"
#include "core/vbmath.h"
#include "medley/boss_model.h"
#include "medley/medley.h"
#include "platform/window.h"
#include "stages/stages.h"

namespace {

constexpr int32_t kBlue = 0xFF0000, kCyan = 0xFFFF00, kRed = 255, kYellow = 0xFFFF, kWhite = 0xFFFFFF;

// A table of bolts indexed (bolt, row), seen without its template sizes.
struct BoltRows {
    float* x;
    float* y;
    int bolts, rows;
    float& X(int b, int r) const { return x[b * rows + r]; }
    float& Y(int b, int r) const { return y[b * rows + r]; }
};

template <class T>
BoltRows RowsOf(T& x, T& y, int bolts, int rows) {
    return BoltRows{&x.v[0][0], &y.v[0][0], bolts, rows};
}

bool BoltLive(float x) { return x > 0 && x < g.fieldWidth; }

bool RowLive(const BoltRows& t, int r) {
    for (int b = 0; b < t.bolts; b++)
        if (BoltLive(t.X(b, r))) return true;
    return false;
}

struct Glow {
    int32_t outer;
    int16_t outerWidth;
    int32_t middle;
    int16_t middleWidth;
};

constexpr int kMaxBolts = 14;

// One row's pass within a call: the previous points of its bolts.
struct RowPass {
    float prevX[kMaxBolts], prevY[kMaxBolts];
};

void StartBolt(const BoltRows& t, RowPass& p, int b, int r, float x, float y) {
    t.X(b, r) = x;
    t.Y(b, r) = y;
    p.prevX[b] = static_cast<float>(RoundI(x));
    p.prevY[b] = static_cast<float>(RoundI(y));
}

void FireSound(Flag& volley) {
    PlaySoundEffect(sndBossLaser);
    volley = kTrue;
}

// A bolt's glow: a dash from a third of the way along its last move.
// v: the bolt's velocity, negative to the left.
void DrawBoltGlow(float px, float py, float x, float y, float v, const Glow& glow) {
    const float tailX = px - (px - x) / 3, tailY = py - (py - y) / 3;
    const float o = std::fabs(v) > 400 ? 300.0f : 120.0f;
    const float s = v <= 0 ? 1.0f : -1.0f;
    const int32_t colours[3] = {glow.outer, glow.middle, kWhite};
    const int16_t widths[3] = {glow.outerWidth, glow.middleWidth, 1};
    for (int k = 0; k < 3; k++) {
        g.drawWidth = widths[k];
        LineTw(tailX + s * o, tailY, x - s * o, y, colours[k]);
    }
}

// The skeleton every straight volley shares: move, fire, test and draw, row
// by row. fire(row, pass, volley) may start bolts in a row that is not live.
template <class Fire>
void RunStraightVolley(const BoltRows& t, float facing, const float& speed, const Glow& glow, float boxX,
                       float boxY, Fire fire) {
    const float d = facing != 0 ? 1.0f : -1.0f;
    const float screenW = static_cast<float>(plat::ScreenWidth());
    Flag volley = kFalse;
    for (int r = 0; r < t.rows; r++) {
        RowPass p;
        for (int b = 0; b < t.bolts; b++) {
            p.prevX[b] = static_cast<float>(RoundI(t.X(b, r)));
            p.prevY[b] = static_cast<float>(RoundI(t.Y(b, r)));
        }
        if (RowLive(t, r)) {
            for (int b = 0; b < t.bolts; b++) {
                float& x = t.X(b, r);
                if (x > -0.5f * screenW && x < 2 * screenW) x += d * speed;
            }
        } else {
            fire(r, p, volley);
        }
        if (g.showHitRange) {
            g.drawWidth = 1;
            for (int b = 0; b < t.bolts; b++)
                if (BoltLive(t.X(b, r)))
                    BoxTw(t.X(b, r) - 240, t.Y(b, r) - 120, t.X(b, r) + 240, t.Y(b, r) + 120, kBlue);
        }
        for (int b = 0; b < t.bolts; b++)
            if (BoltLive(t.X(b, r)) && MedleyBoltStopped(t.X(b, r), t.Y(b, r), boxX, boxY)) t.X(b, r) = ParkX();
        for (int b = 0; b < t.bolts; b++)
            if (BoltLive(t.X(b, r))) DrawBoltGlow(p.prevX[b], p.prevY[b], t.X(b, r), t.Y(b, r), d * speed, glow);
    }
}

}  // namespace

bool MedleyPlayerBlockerStops(float x, float y) {
    if (g.playerDeathTimer != -1) return false;
    switch (g.playerKind) {
        case 1: return HitTestNexShield(x, y, kTrue) != 0;
        case 4: return HitTestMiredoxCover(x, y, g.blockedX, g.blockedY) != 0;
        case 8: return HitTestHexavondSpokes(x, y) != 0;
        default: return false;
    }
}

bool MedleyBoltStopped(float x, float y, float boxX, float boxY) {
    if (HitTestProminences(x, y, kFalse)) {
        DrawRicochetSpark(x, y);
        return true;
    }
    if (HitTestShutters(x, y)) {
        DrawRicochetSpark(x, y);
        return true;
    }
    if (CollideFortress(x, y, g.blockedX, g.blockedY, 8)) {
        DrawRicochetSpark(g.blockedX, g.blockedY);
        return true;
    }
    if (MedleyPlayerBlockerStops(x, y)) {
        DrawRicochetSpark(g.blockedX, g.blockedY);
        return true;
    }
    if (g.crabActive) {
        for (int16_t c = 0; c <= g.crabSlotMax && c <= 3; c++) {
            if (g.crabHp(c) > 0 && UpdateCrab(c, x, y, -1, 4)) {
                DrawRicochetSpark(x, y);
                return true;
            }
        }
    }
    const bool open = g.playerDeathTimer < 0 && g.respawnTimer == 0 && !PlayerCharacterShielded();
    if (open && WithinBox(x, y, g.playerX, g.playerY, boxX, boxY)) {
        KillPlayer();
        return true;
    }
    return false;
}

void UpdateVantroxMk1Volleys(float x, float y, Flag facing, Flag, Flag) {
    const BoltRows t = RowsOf(g.vantroxMk1BoltX, g.vantroxMk1BoltY, 4, 2);
    const float d = facing != 0 ? 1.0f : -1.0f;  // start points lie ahead of the boss
    auto fire = [&](int r, RowPass& p, Flag& volley) {
        g.vantroxMk1BoltSpeed = 400;
        if (!(g.vantroxMk1Hp(0) > 0 && g.medleyBossOpening == 34 && !volley && VbMod(g.medleyBossTimer, 8) == 0))
            return;
        StartBolt(t, p, 0, r, x + d * 1450, y - 280);
        StartBolt(t, p, 1, r, x + d * 720, y - 700);
        StartBolt(t, p, 2, r, x + d * 1450, y + 280);
        StartBolt(t, p, 3, r, x + d * 720, y + 700);
        FireSound(volley);
    };
    RunStraightVolley(t, facing, g.vantroxMk1BoltSpeed, Glow{kRed, 7, kYellow, 5}, 240, 120, fire);
}

void UpdateVantroxMk2Volleys(float x, float y, Flag facing, Flag, Flag) {
    const BoltRows t = RowsOf(g.vantroxMk2BoltX, g.vantroxMk2BoltY, 14, 3);
    const float d = facing != 0 ? 1.0f : -1.0f;
    // The spread of one side: bolt 0 always, the others while its core lives.
    static const float kSpread[7][2] = {{1860, 110}, {680, 230}, {680, 620}, {260, 770},
                                        {-280, 1000}, {960, 1260}, {380, 1980}};
    auto fire = [&](int r, RowPass& p, Flag& volley) {
        if (r == 0) {
            g.vantroxMk2BoltSpeed = 400;
            bool open = false;
            for (int k = 0; k <= 1; k++)
                if (g.vantroxMk2ArmStep(k) > 28 && g.vantroxMk2Hp(k) > 0) open = true;
            if (!open) return;
            for (int k = 0; k <= 1; k++) {
                const float s = k == 0 ? -1.0f : 1.0f;
                for (int n = 0; n < 7; n++) {
                    if (n > 0 && g.vantroxMk2Hp(k) <= 0) continue;
                    StartBolt(t, p, 7 * k + n, r, x + d * kSpread[n][0], y + s * kSpread[n][1]);
                }
                FireSound(volley);
            }
            return;
        }
        bool folded = false;
        for (int k = 0; k <= 1; k++)
            if (g.vantroxMk2Hp(k) > 0 && g.vantroxMk2ArmStep(k) < 3) folded = true;
        if (!(x > g.playerX && folded && g.medleyBossOpening == 34 && !volley &&
              VbMod(g.medleyBossTimer, 16) == 0))
            return;
        g.vantroxMk2BoltSpeed = 400;
        for (int b = 0; b < 14; b++) {
            const int k = b < 7 ? 0 : 1;
            const float s = k == 0 ? -1.0f : 1.0f;
            if (b % 2 == 0)
                StartBolt(t, p, b, r, x + d * 1800, y + s * 110);
            else if (g.vantroxMk2Hp(k) > 0)
                StartBolt(t, p, b, r, x + d * 900, y + s * 860);
        }
        FireSound(volley);
    };
    RunStraightVolley(t, facing, g.vantroxMk2BoltSpeed, Glow{kBlue, 7, kCyan, 3}, 240, 120, fire);
}
