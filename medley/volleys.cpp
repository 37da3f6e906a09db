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

// Colours keep red in the low byte and blue in the high one, which is why 255 is red and 0xFF0000
// blue.
constexpr int32_t kBlue = 0xFF0000, kCyan = 0xFFFF00, kRed = 255, kYellow = 0xFFFF, kWhite = 0xFFFFFF;

// A table of bolts indexed (bolt, row), seen without its template sizes.
struct BoltRows {
    // These point straight into the game state, so writes through X and Y move the real bolts.
    // Rows is the stride: bolt 2, row 1 of a table with 2 rows is element 5.
    float* x;
    float* y;
    int bolts, rows;
    float& X(int b, int r) const { return x[b * rows + r]; }
    float& Y(int b, int r) const { return y[b * rows + r]; }
};

// Nothing checks bolts and rows against the table, so they must match its two dimensions in that
// order.
template <class T>
BoltRows RowsOf(T& x, T& y, int bolts, int rows) {
    return BoltRows{&x.v[0][0], &y.v[0][0], bolts, rows};
}

// Only x counts, and both field edges are outside. A live bolt is one that is tested, drawn and
// keeps its row busy.
bool BoltLive(float x) { return x > 0 && x < g.fieldWidth; }

// One live bolt is enough to hold the whole row back from firing.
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

// Sizes the buffers of RowPass. It must be at least the bolt count of the largest table, the 14 of
// the second boss.
constexpr int kMaxBolts = 14;

// One row's pass within a call: the previous points of its bolts.
struct RowPass {
    float prevX[kMaxBolts], prevY[kMaxBolts];
};

// The previous point is set to the start as well. Without that, the first glow would stretch from
// the bolt's old resting place to the muzzle.
void StartBolt(const BoltRows& t, RowPass& p, int b, int r, float x, float y) {
    t.X(b, r) = x;
    t.Y(b, r) = y;
    p.prevX[b] = static_cast<float>(RoundI(x));
    p.prevY[b] = static_cast<float>(RoundI(y));
}

// Setting volley lets the fire rules of later rows hold back, so that rows coming free together do
// not all fire in one call.
void FireSound(Flag& volley) {
    PlaySoundEffect(sndBossLaser);
    volley = kTrue;
}

// One glowing line: outer, middle, then a white core one pixel wide.
void GlowLine(float x1, float y1, float x2, float y2, const Glow& glow) {
    const int32_t colours[3] = {glow.outer, glow.middle, kWhite};
    const int16_t widths[3] = {glow.outerWidth, glow.middleWidth, 1};
    // The widest line goes first, so the narrower ones stay visible on top of it.
    for (int k = 0; k < 3; k++) {
        g.drawWidth = widths[k];
        LineTw(x1, y1, x2, y2, colours[k]);
    }
}

// A bolt's glow: a dash from a third of the way along its last move.
// v: the bolt's velocity, negative to the left.
void DrawBoltGlow(float px, float py, float x, float y, float v, const Glow& glow) {
    // The dash also reaches o beyond both ends. A bolt going from 3000 to 2600 at -400 has its
    // tail at about 2867 and, with o at 120, is drawn from about 2987 to 2480.
    const float tailX = px - (px - x) / 3, tailY = py - (py - y) / 3;
    // The limit is strict: speed 400 gets the short dash, 500 the long one.
    const float o = std::fabs(v) > 400 ? 300.0f : 120.0f;
    const float s = v <= 0 ? 1.0f : -1.0f;
    GlowLine(tailX + s * o, tailY, x - s * o, y, glow);
}

// What sets one straight volley apart from the others.
struct VolleyRules {
    // A pointer and not a copy, because the fire rule may set the speed during the call. It must
    // be set whenever speeds is null.
    const float* speed;   // one value for every bolt...
    float* speeds;        // ...or one a bolt, indexed as the positions
    bool widerLongBolts;  // long bolts test a box twice as wide
    bool boxesOfAll;      // the debug boxes show parked bolts too
    Glow glow;
};

float SpeedOf(const VolleyRules& v, const BoltRows& t, int b, int r) {
    return v.speeds ? v.speeds[b * t.rows + r] : *v.speed;
}

// The skeleton every straight volley shares: move, fire, test and draw, row
// by row. fire(row, pass, volley) may start bolts in a row that is not live.
// Once coresGone (the later bosses) every row keeps moving.
template <class Fire>
void RunStraightVolley(const BoltRows& t, float facing, const VolleyRules& v, bool coresGone, Fire fire) {
    // Speeds count as positive ahead of the boss. Facing 0 makes d -1, so speed 400 flies left and
    // a negative speed flies right, behind the boss.
    const float d = facing != 0 ? 1.0f : -1.0f;
    const float screenW = static_cast<float>(plat::ScreenWidth());
    Flag volley = kFalse;
    for (int r = 0; r < t.rows; r++) {
        RowPass p;
        for (int b = 0; b < t.bolts; b++) {
            // Taken before the move, since the glow is drawn from the previous point to the new
            // one.
            p.prevX[b] = static_cast<float>(RoundI(t.X(b, r)));
            p.prevY[b] = static_cast<float>(RoundI(t.Y(b, r)));
        }
        // Judged before the move, so a row whose last bolt leaves the field in this frame can fire
        // from the next call on.
        const bool live = RowLive(t, r);
        if (live || coresGone) {
            for (int b = 0; b < t.bolts; b++) {
                float& x = t.X(b, r);
                // ParkX is exactly twice the screen width and fails the strict upper test, so a
                // parked bolt stays put even when coresGone keeps every row moving.
                if (x > -0.5f * screenW && x < 2 * screenW) x += d * SpeedOf(v, t, b, r);
            }
        }
        // Firing follows the move, so a new bolt is tested and drawn at its start point and first
        // advances in the next call.
        if (!live) fire(r, p, volley);
        // Evaluated after fire, so a speed given to a bolt in this call already sets its width:
        // 480 at speed 500, 240 at 400.
        auto halfWidth = [&](int b) {
            return v.widerLongBolts && std::fabs(SpeedOf(v, t, b, r)) > 400 ? 480.0f : 240.0f;
        };
        if (g.showHitRange) {
            g.drawWidth = 1;
            for (int b = 0; b < t.bolts; b++) {
                const float x = t.X(b, r), y = t.Y(b, r), w = halfWidth(b);
                if (v.boxesOfAll || BoltLive(x)) BoxTw(x - w, y - 120, x + w, y + 120, kBlue);
            }
        }
        // All stops are settled before the drawing loop, so a bolt stopped in this frame is not
        // drawn again.
        for (int b = 0; b < t.bolts; b++)
            if (BoltLive(t.X(b, r)) && MedleyBoltStopped(t.X(b, r), t.Y(b, r), halfWidth(b), 120))
                t.X(b, r) = ParkX();
        for (int b = 0; b < t.bolts; b++)
            if (BoltLive(t.X(b, r)))
                DrawBoltGlow(p.prevX[b], p.prevY[b], t.X(b, r), t.Y(b, r), d * SpeedOf(v, t, b, r), v.glow);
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

// The order decides who takes the bolt, and each test runs only if those before it let it pass. A
// blocking part thus covers the body behind it, and a crab can take a bolt meant for the player.
bool MedleyBoltStopped(float x, float y, float boxX, float boxY) {
    if (SceneryStopsFirst(x, y, 8)) return true;
    if (MedleyPlayerBlockerStops(x, y)) {
        DrawRicochetSpark(g.blockedX, g.blockedY);
        return true;
    }
    if (CrabStopsFirst(x, y, 4)) return true;
    // While the player is dying, respawning or shielded the body stops nothing, and the bolt flies
    // on through.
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
        // Fires on every eighth timer value at full opening. The volley flag keeps row 1 from
        // going off in the same call as row 0.
        if (!(g.vantroxMk1Hp(0) > 0 && g.medleyBossOpening == 34 && !volley && VbMod(g.medleyBossTimer, 8) == 0))
            return;
        // Bolts 0 and 1 leave above the centre line, 2 and 3 mirror them below. With x at 10000
        // and facing 0, bolt 0 starts at 8550 and bolt 1 at 9280.
        StartBolt(t, p, 0, r, x + d * 1450, y - 280);
        StartBolt(t, p, 1, r, x + d * 720, y - 700);
        StartBolt(t, p, 2, r, x + d * 1450, y + 280);
        StartBolt(t, p, 3, r, x + d * 720, y + 700);
        FireSound(volley);
    };
    const VolleyRules rules{&g.vantroxMk1BoltSpeed, nullptr, false, false, Glow{kRed, 7, kYellow, 5}};
    RunStraightVolley(t, facing, rules, false, fire);
}

void UpdateVantroxMk2Volleys(float x, float y, Flag facing, Flag, Flag) {
    const BoltRows t = RowsOf(g.vantroxMk2BoltX, g.vantroxMk2BoltY, 14, 3);
    const float d = facing != 0 ? 1.0f : -1.0f;
    // The spread of one side: bolt 0 always, the others while its core lives.
    static const float kSpread[7][2] = {{1860, 110}, {680, 230}, {680, 620}, {260, 770},
                                        {-280, 1000}, {960, 1260}, {380, 1980}};
    auto fire = [&](int r, RowPass& p, Flag& volley) {
        // Row 0 is the spread of the unfolded arms. It waits for neither timer nor opening, only
        // for its own bolts to be gone; rows 1 and 2 are the shots with an arm folded.
        if (r == 0) {
            g.vantroxMk2BoltSpeed = 400;
            bool open = false;
            // One unfolded arm with a living core is enough to fire both sides.
            for (int k = 0; k <= 1; k++)
                if (g.vantroxMk2ArmStep(k) > 28 && g.vantroxMk2Hp(k) > 0) open = true;
            if (!open) return;
            for (int k = 0; k <= 1; k++) {
                const float s = k == 0 ? -1.0f : 1.0f;
                for (int n = 0; n < 7; n++) {
                    if (n > 0 && g.vantroxMk2Hp(k) <= 0) continue;
                    // Side 0 takes bolts 0 to 6 above the centre, side 1 bolts 7 to 13 below: side
                    // 1 with n 2 is bolt 9, started at y + 620.
                    StartBolt(t, p, 7 * k + n, r, x + d * kSpread[n][0], y + s * kSpread[n][1]);
                }
                FireSound(volley);
            }
            return;
        }
        bool folded = false;
        for (int k = 0; k <= 1; k++)
            if (g.vantroxMk2Hp(k) > 0 && g.vantroxMk2ArmStep(k) < 3) folded = true;
        // These rows need the player on the boss's left, a living core whose arm is folded, full
        // opening, and a timer value divisible by 16.
        if (!(x > g.playerX && folded && g.medleyBossOpening == 34 && !volley &&
              VbMod(g.medleyBossTimer, 16) == 0))
            return;
        g.vantroxMk2BoltSpeed = 400;
        for (int b = 0; b < 14; b++) {
            const int k = b < 7 ? 0 : 1;
            const float s = k == 0 ? -1.0f : 1.0f;
            // Even bolts start from the inner points even when their core is dead, odd ones from
            // the outer points only while it lives. The 14 bolts therefore leave from at most four
            // places.
            if (b % 2 == 0)
                StartBolt(t, p, b, r, x + d * 1800, y + s * 110);
            else if (g.vantroxMk2Hp(k) > 0)
                StartBolt(t, p, b, r, x + d * 900, y + s * 860);
        }
        FireSound(volley);
    };
    const VolleyRules rules{&g.vantroxMk2BoltSpeed, nullptr, false, false, Glow{kBlue, 7, kCyan, 3}};
    RunStraightVolley(t, facing, rules, false, fire);
}

void UpdateVantroxMk3Volleys(float x, float y, Flag facing, Flag, Flag) {
    const BoltRows t = RowsOf(g.vantroxMk3BoltX, g.vantroxMk3BoltY, 8, 8);
    const float d = facing != 0 ? 1.0f : -1.0f;
    const int32_t* hp = g.vantroxMk3Hp.v;
    // Once this holds no row fires again, and RunStraightVolley keeps moving all rows instead.
    const bool gone = hp[0] <= 0 && hp[1] <= 0 && hp[2] <= 0;
    // (ahead, up) of each bolt by j Mod 3 or j Mod 4.
    static const float kCruise[3][2] = {{2950, 0}, {2100, 1100}, {2500, 200}};
    static const float kOpen[3][2] = {{1600, 1120}, {1430, 900}, {2000, 200}};
    static const float kBehind[4][2] = {{-200, 0}, {-2000, 600}, {-2000, 300}, {-1000, 920}};
    auto fire = [&](int r, RowPass& p, Flag& volley) {
        // At most one counted volley starts per call, and only on odd clock values.
        if (gone || g.medleyBossOpening != 35 || volley || g.gameClock % 2 == 0) return;
        auto start = [&](int j, const float* at, float speed) {
            const float s = j < 4 ? -1.0f : 1.0f;  // bolts 0..3 above, 4..7 below
            StartBolt(t, p, j, r, x + d * at[0], y + s * at[1]);
            // The speed is kept per bolt, because rows of this table fly at 500, 400 or -400 at
            // the same time.
            g.vantroxMk3BoltSpeed(j, r) = speed;
        };
        const int16_t step = g.vantroxMk3AttackStep;
        // The first two attack steps fire only from the right half of the field. With an outer
        // core alive just row 0 is used, so the next spread waits until the last one is gone.
        if (step == 1 || step == 2) {
            if (x <= g.fieldWidth / 2) return;
            if (hp[0] > 0 || hp[1] > 0) {
                if (r != 0) return;
                for (int j = 0; j < 8; j++) start(j, kCruise[j % 3], 500);
                FireSound(volley);
                return;
            }
            // Both outer cores gone: row 0 does not count as the frame's volley.
            static const float kRow0[2] = {2100, 1100}, kLater[2] = {2000, 200};
            // Leaving volley unset here lets one of rows 1 to 4 start in the same call as row 0.
            if (r == 0) {
                for (int j = 0; j < 8; j++) start(j, kRow0, 500);
            } else if (r <= 4) {
                for (int j = 0; j < 8; j++) start(j, kLater, 400);
                FireSound(volley);
            }
            return;
        }
        // Steps up to 24, apart from 1 and 2, fire nothing.
        if (step <= 24) return;
        if (x > g.playerX) {
            // This pattern waits until both outer cores have counted well below zero, past the 0
            // at which they die.
            if (g.vantroxMk3AltPattern || hp[0] >= -6 || hp[1] >= -2) return;
            for (int j = 0; j < 8; j++)
                if (j % 3 == r % 3) start(j, kOpen[j % 3], 400);
            FireSound(volley);
        } else if (hp[2] > 0 && step % 5 == 0) {
            // A negative distance and a negative speed both point behind the boss. Facing 0, bolt
            // 1 starts at x + 2000 and flies right at 400.
            for (int j = 0; j < 8; j++) start(j, kBehind[j % 4], -400);
            FireSound(volley);
        }
    };
    const VolleyRules rules{nullptr, &g.vantroxMk3BoltSpeed.v[0][0], true, false, Glow{kBlue, 7, kCyan, 3}};
    RunStraightVolley(t, facing, rules, gone, fire);
}

void UpdateVantroxMk4RearVolley(float x, float y, Flag facing, Flag, Flag) {
    const BoltRows t = RowsOf(g.vantroxMk4BoltX, g.vantroxMk4BoltY, 10, 1);
    const float d = facing != 0 ? 1.0f : -1.0f;
    const int32_t* hp = g.vantroxMk4Hp.v;
    const bool gone = hp[0] <= 0 && hp[1] <= 0 && hp[2] <= 0 && hp[3] <= 0;
    // Behind the boss, by j Mod 5: (ahead, up).
    static const float kRear[5][2] = {{-2100, 400}, {-2100, 400}, {-2950, 800}, {-2350, 1100}, {-1200, 1800}};
    auto fire = [&](int r, RowPass& p, Flag& volley) {
        // The comparison with -1400 is exact, so the side sections must rest on that very value.
        // The player also has to be right of the boss.
        if (gone || g.vantroxMk4SideDy != -1400 || g.playerX <= x || g.medleyBossOpening != 35) return;
        for (int j = 0; j < 10; j++) {
            const float s = j < 5 ? -1.0f : 1.0f;
            // Bolts 0 to 4 go above and 5 to 9 mirror them below: bolt 7 uses the third entry and,
            // facing 0, starts at x + 2950, y + 800.
            StartBolt(t, p, j, r, x + d * kRear[j % 5][0], y + s * kRear[j % 5][1]);
            g.vantroxMk4BoltSpeed(j, r) = -500;
        }
        FireSound(volley);
    };
    const VolleyRules rules{nullptr, &g.vantroxMk4BoltSpeed.v[0][0], false, true, Glow{kBlue, 7, kCyan, 3}};
    RunStraightVolley(t, facing, rules, gone, fire);
}

// Pairs of bolts that bounce between the jaws, each trailing a zig-zag of
// up to four segments back toward the boss.
void UpdateVantroxMk3ZigzagBolts(float x, float y, Flag facing, Flag, Flag) {
    const float d = facing != 0 ? 1.0f : -1.0f;
    const float W = g.fieldWidth, lo = -0.5f * W, hi = 1.5f * W;
    // With y growing downward, the upper line lies above the lower one only while the jaw offset
    // is negative.
    const float upper = y + g.vantroxMk3JawDy, lower = y - g.vantroxMk3JawDy;  // the jaw lines
    // Bounces are limited to the span of laser slot 11, widened by 560 at each end; outside it a
    // bolt keeps its vertical speed.
    const float beamLeft = g.laserFrontX(11) - 560, beamRight = g.laserRearX(11) + 560;
    const int32_t* hp = g.vantroxMk3Hp.v;
    const int16_t step = g.vantroxMk3AttackStep;
    const bool alt = g.vantroxMk3AltPattern != 0;
    const float ahead = alt ? 1660.0f : 2020.0f, apart = alt ? 1000.0f : 300.0f;
    Flag volley = kFalse;
    for (int r = 0; r < 8; r++) {
        float& x0 = g.vantroxMk3ZigzagX(0, r);
        float& x1 = g.vantroxMk3ZigzagX(1, r);
        // A row is ready only when both bolts are at hi or beyond. Bolts flying left end at or
        // below lo, and stopped ones are put at lo, so a used row stays spent until it is parked
        // on the right again.
        if (x0 < hi || x1 < hi) {
            for (int b = 0; b < 2; b++) {
                float& bx = g.vantroxMk3ZigzagX(b, r);
                float& by = g.vantroxMk3ZigzagY(b, r);
                float& vy = g.vantroxMk3ZigzagVy(b, r);
                if (!(bx > lo && bx < hi)) continue;
                bx += d * g.vantroxMk3ZigzagVx(b, r);
                if (g.showHitRange) {
                    g.drawWidth = 1;
                    LineTw(beamLeft, upper - 520, beamRight, upper - 520, 0xFF00FF);
                    LineTw(beamLeft, upper + 520, beamRight, upper + 520, kYellow);
                    LineTw(beamLeft, lower - 520, beamRight, lower - 520, 0x00FF00);
                    LineTw(beamLeft, lower + 520, beamRight, lower + 520, kRed);
                }
                const bool between = by >= upper - 520 && by <= lower + 520 && bx > beamLeft && bx < beamRight;
                // The turn comes before y moves. With the upper line at 8000, a bolt at 8400
                // rising at 700 is inside the 520 band, so it turns and goes to 9100.
                if (between && (by < upper + 520 || by > lower - 520)) vy = -vy;
                by += vy;
            }
        } else if (!volley && step % 4 == 0 && x > g.playerX &&
                   ((!alt && (hp[0] > 0 || hp[1] > 0) && step > 12) ||
                    (alt && (hp[0] > 0 || hp[1] > 0 || hp[2] > 0) && step > 36))) {
            // The pair starts mirrored about y, bolt 0 going up and bolt 1 down.
            for (int b = 0; b < 2; b++) {
                const float s = b == 0 ? -1.0f : 1.0f;
                g.vantroxMk3ZigzagVx(b, r) = 300;
                g.vantroxMk3ZigzagVy(b, r) = s * 700;
                g.vantroxMk3ZigzagX(b, r) = x + d * ahead;
                g.vantroxMk3ZigzagY(b, r) = y + s * apart;
            }
            FireSound(volley);
        }
        for (int b = 0; b < 2; b++) {
            const float vx = g.vantroxMk3ZigzagVx(b, r);
            float px = g.vantroxMk3ZigzagX(b, r), py = g.vantroxMk3ZigzagY(b, r), u = g.vantroxMk3ZigzagVy(b, r);
            // Walks back from the head on copies of its position and speed, so the trail is
            // rebuilt in each call and no past points need storing.
            for (int k = 1; k <= 4; k++) {
                if (g.showHitRange) {
                    g.drawWidth = 1;
                    BoxTw(px - 150, py - 390, px + 150, py + 390, kBlue);
                }
                // Breaks once a segment's middle lies behind the start point. With that point at
                // 7980 and vx 300, a head at 7680 gets one segment; a new pair gets none and is
                // not hit-tested until it has moved.
                if (d * (px - d * vx / 2) < d * (x + d * ahead)) break;  // the trail ends short of the boss
                // Every joint of the trail is tested, not just the head, and a hit on one removes
                // the whole bolt. The copies carry on, so the rest of the trail is still drawn in
                // this call.
                if (px > lo && px < hi && MedleyBoltStopped(px, py, 180, 420)) g.vantroxMk3ZigzagX(b, r) = lo;
                // Undoes the bounce: a rising bolt already near the lower jaw must have come down
                // to it, so the earlier segment takes the opposite slope.
                if ((u < 0 && py > lower - 520) || (u >= 0 && py < upper + 520)) u = -u;
                const float nx = px - d * vx, ny = py - u;
                GlowLine(px, py, nx, ny, Glow{kBlue, 4, kCyan, 2});
                px = nx;
                py = ny;
            }
        }
    }
}
