// Weapon 2 of the ships: each source launches a pair when its last pair is
// spent; missile 0 climbs to the ceiling and runs along it, missile 1 falls
// to the floor. At the fortress they crawl along its wall to a core. The
// alternative look gives each ship its own missile (missile 1 alone).
#include <algorithm>

#include "audio/sound_effects.h"
#include "characters/characters.h"
#include "core/damage.h"
#include "core/draw.h"
#include "core/vbmath.h"
#include "platform/window.h"
#include "stages/stages.h"
#include "core/game_state.h"

namespace {

constexpr int32_t kWhite = 0xFFFFFF;

// Where a missile's streak starts this frame.
struct Afterimage {
    float x = 0, y = 0;
    bool greyOnly = false;
};

bool Diver() { return g.anotherAv && g.playerKind == 0; }    // ARVELIN: fast and diving
bool Piercer() { return g.anotherAv && g.playerKind == 5; }  // MORDAYNE: plunges through
bool Bomber() { return g.anotherAv && g.playerKind == 6; }   // ARVELIN(2): a slow bomb

int16_t MissileDamage() {
    if (!g.anotherAv) return 4;
    return Piercer() ? 12 : Bomber() ? 2 : 8;
}

float ScreenH() { return static_cast<float>(plat::ScreenHeight()); }

// How far the active stage's floor and ceiling stand in from the field's edges.
float StageMargin() {
    if (g.crabActive) return g.corridorMargin - g.stageShift + 15;
    if (g.blueBallActive) return static_cast<float>(VbMod(g.fieldHeight, 1920)) / 2 + 480;
    if (g.shutterActive) return 480;
    return 0;
}

bool OutOfField(float y) { return y <= 0 || y >= g.fieldHeight; }

// Both missiles past the ceiling or floor, or both at or beyond the right edge.
bool PairSpent(float x0, float y0, float x1, float y1) {
    return (OutOfField(y0) && OutOfField(y1)) || (x0 >= g.fieldWidth && x1 >= g.fieldWidth);
}

void ParkMissile(int k, int m) {
    g.missileY(k, m) = m == 0 ? 0 : 2 * ScreenH();
    g.missileX(k, m) = 2 * g.fieldWidth;
}

void StartBlast(int k) { g.missileSpeed(k) = -1; }

// A pair that would be spent where it starts (a source at the right edge)
// is not launched: it would launch again, and sound, on every frame.
bool LaunchesSpent(int k) {
    const float x = g.trailX(3 * k), y = g.trailY(3 * k);
    return PairSpent(x, g.anotherAv ? -g.fieldHeight / 2 : y, x, y);
}

void Launch(int k, Afterimage a[2]) {
    g.missileSpeed(k) = g.anotherAv ? (Bomber() ? 60.0f : 180.0f) : 80.0f;
    for (int m = 0; m <= 1; m++) {
        g.missileX(k, m) = g.trailX(3 * k);
        g.missileY(k, m) = g.trailY(3 * k);
    }
    // Only missile 1 flies in the alternative look.
    if (g.anotherAv) g.missileY(k, 0) = -g.fieldHeight / 2;
    for (int m = 0; m <= 1; m++) a[m] = {g.trailX(3 * k), g.trailY(3 * k), false};
    PlaySoundEffect(g.anotherAv ? sndAst2Missile : sndMissile);
}

// Missile 1: down to the floor and along it, or up the fortress wall.
void FlyLower(int k, Afterimage& a, float floorLine, float wall, float margin) {
    float &x = g.missileX(k, 1), &y = g.missileY(k, 1);
    const float speed = g.missileSpeed(k);
    const float s = Piercer() ? 1.75f * speed : speed;
    if (y > g.fieldHeight) {
        x = 2 * g.fieldWidth;
        return;
    }
    if (g.blueBallActive && x + speed >= wall) {
        const bool hit = CollideFortress(x + speed, y, g.blockedX, g.blockedY, MissileDamage());
        if (Bomber()) {
            StartBlast(k);
        } else if (hit && (g.anotherAv || g.blockedX != wall)) {
            DrawRicochetSpark(g.blockedX, g.blockedY);
            y = 2 * ScreenH();
        } else if (hit) {
            y -= speed;  // the armoured wall between cores: climb it
        } else {
            x += s;
        }
        return;
    }
    if (y + s >= floorLine) {
        if (Bomber() && margin != 0) {
            StartBlast(k);
        } else {
            y = floorLine;
            x += s;
        }
        return;
    }
    y += speed;
    if (!g.anotherAv) {
        x += 160.0f / 3;
    } else if (Diver()) {
        x += 160;
    } else if (Bomber()) {
        x += 240 - speed / 2;
    } else {
        // The piercer plunges straight down with a level streak behind it.
        y += 0.75f * speed;
        a.x = x - 1.75f * speed;
        a.y = y;
        a.greyOnly = true;
    }
}

// Missile 0: up to the ceiling and along it, or down the fortress wall.
void FlyUpper(int k, float ceiling, float wall) {
    float &x = g.missileX(k, 0), &y = g.missileY(k, 0);
    const float speed = g.missileSpeed(k);
    if (y < 0) {
        x = 2 * g.fieldWidth;
        return;
    }
    if (g.blueBallActive && x + speed >= wall) {
        if (!CollideFortress(x + speed, y, g.blockedX, g.blockedY, 8)) {
            x += speed;
        } else if (g.blockedX != wall) {
            DrawRicochetSpark(g.blockedX, g.blockedY);
            y = -ScreenH();
        } else {
            y += speed;
        }
        return;
    }
    if (ceiling >= y - speed) {
        y = ceiling;
        x += speed;
    } else {
        y -= speed;
        x += 160.0f / 3;
    }
}

// Returns whether this frame's tests use the blast's 32 points.
bool Fly(int k, Afterimage a[2]) {
    const float margin = StageMargin();
    const float ceiling = margin - g.stageShift, floorLine = g.fieldHeight - margin + g.stageShift;
    const float wall = g.fieldWidth - 1920 + 160 * g.stageShift;
    for (int m = 0; m <= 1; m++)
        a[m] = {static_cast<float>(RoundI(g.missileX(k, m))), static_cast<float>(RoundI(g.missileY(k, m))), false};
    float& speed = g.missileSpeed(k);
    if (speed > 0) {
        if (speed < 240) speed *= 1.1f;
        FlyLower(k, a[1], floorLine, wall, margin);
        FlyUpper(k, ceiling, wall);
        return false;
    }
    if (speed <= -1 && speed >= -3) {
        speed -= 1;
        return true;
    }
    if (speed <= -4) {
        g.missileY(k, 1) = 2 * ScreenH();
        g.missileX(k, 1) = 2 * g.fieldWidth;
        speed = 0;
    }
    return false;
}

bool InPlay(int k, int m) {
    return m == 0 ? g.missileY(k, 0) > 0 : g.missileY(k, 1) < static_cast<float>(plat::WindowHeight());
}

// The blast's 32 points: a 6 x 6 grid 256 twips apart without its corners.
int TestPoints(int k, int m, bool blast, float px[32], float py[32]) {
    const float x = g.missileX(k, m), y = g.missileY(k, m);
    if (!blast) {
        px[0] = x;
        py[0] = y;
        return 1;
    }
    static const float kOff[6] = {-640, -384, -128, 128, 384, 640};
    int n = 0;
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++) {
            if ((i == 0 || i == 5) && (j == 0 || j == 5)) continue;
            px[n] = x + kOff[i];
            py[n] = y + kOff[j];
            n++;
        }
    return n;
}

// A hit consumes the missile, except the piercer; the bomb blasts instead.
void Consume(int k, int m) {
    if (Bomber()) {
        if (g.missileSpeed(k) > 0) StartBlast(k);
    } else if (!Piercer()) {
        ParkMissile(k, m);
    }
}

void TestTargets(int k, bool blast) {
    const int16_t d = MissileDamage();
    float px[32], py[32];
    for (int dr = 0; dr <= g.lastDragonSlot && dr <= 8; dr++) {
        for (int m = 0; m <= 1; m++) {
            if (!InPlay(k, m)) continue;
            const int n = TestPoints(k, m, blast, px, py);
            for (int i = 0; i < n && InPlay(k, m); i++) {
                const float mx = g.missileX(k, m), my = g.missileY(k, m);
                bool hit = false;
                if (HitDragonHead(dr, px[i], py[i], 960, 720)) {
                    ApplyDamage(static_cast<int16_t>(dr), mx, my, d);
                    hit = true;
                }
                if (HitDragonBody(dr, px[i], py[i], 480, 360, mx, my)) hit = true;
                if (hit) Consume(k, m);
            }
        }
    }
    for (int m = 0; m <= 1; m++) {
        if (!InPlay(k, m)) continue;
        const int n = TestPoints(k, m, blast, px, py);
        for (int i = 0; i < n && InPlay(k, m); i++) {
            const float x = px[i], y = py[i], mx = g.missileX(k, m), my = g.missileY(k, m);
            bool hit = HitScenery(x, y, d);
            const RushTest t{x, y, 480, 240, d, mx, my, 480, 480, x, y, x, y, d, true};
            hit = HitRushBlock(t) || hit;
            hit = HitMedleyBoss(x, y, d, true) || hit;
            hit = HitCrabs(x, y, d) || hit;
            if (hit) Consume(k, m);
        }
    }
}

void DrawMissile(int k, int m, const Afterimage& a) {
    const float x = g.missileX(k, m), y = g.missileY(k, m);
    const float speed = g.missileSpeed(k);
    const bool odd = g.gameClock % 2 != 0;
    const bool blast = Bomber() && speed < 0;
    // Missile 1's blast shows as a large disc: a zero-length, very wide line.
    const int scale = (m == 1 && speed < 0) ? 24 : 1;
    auto layer = [&](int width, float from, int32_t color) {
        g.drawWidth = static_cast<int16_t>(width * scale);
        LineTw(a.x + from * (x - a.x), a.y + from * (y - a.y), x, y, color);
    };
    if (!a.greyOnly) {
        if (blast) {
            layer(odd ? 5 : 3, 0, 0xC80000);
            layer(odd ? 4 : 2, 0, 0xFF2814);
        } else {
            layer(odd ? 5 : 3, 0, odd ? g.glowOuterColor : g.glowInnerColor);
            layer(1, 0, odd ? g.glowInnerColor : kWhite);
        }
    }
    if (speed > 0) {
        layer(5, 1.0f / 3, 0x808080);
        layer(3, 0.5f, 0xC8C8C8);
    }
}

}  // namespace

void UpdateMissiles(int16_t source) {
    if (!g.missilesEnabled) return;
    const int k = source;
    Afterimage a[2];
    bool blast = false;
    if (PairSpent(g.missileX(k, 0), g.missileY(k, 0), g.missileX(k, 1), g.missileY(k, 1))) {
        if (g.playerDeathTimer >= 0 || g.weapon2On != kTrue || LaunchesSpent(k)) return;
        Launch(k, a);
    } else {
        blast = Fly(k, a);
    }
    TestTargets(k, blast);
    if (g.missileY(k, 0) > 0) DrawMissile(k, 0, a[0]);
    if (g.missileY(k, 1) < g.fieldHeight) DrawMissile(k, 1, a[1]);
}
