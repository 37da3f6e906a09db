// The fire dragons: spawning, steering toward the ship, volleys of five
// fireballs, drawing by direction sector, the death chain and contact.
#include <algorithm>
#include <cassert>
#include <cmath>

#include "audio/sound_effects.h"
#include "characters/characters.h"
#include "core/pictures.h"
#include "core/vbmath.h"
#include "stages/stages.h"
#include "core/draw.h"
#include "core/sprites.h"
#include "core/game_state.h"

namespace {

// Runs each fire dragon as one pool slot: element 0 is the head, 1 to 96 the body, 97 to 101 the
// fireballs. UpdateDragon steers the slot in g.enemyIndex, then draws it and tests contact, so
// pictures and hit boxes share the positions just computed. Speed doubles as body spacing and as
// slot state: after death it grows past 2999, the value TrySpawnDragon takes for a free slot that
// InitDragon may refill. RunDragonSpawnClock paces the spawning and raises the difficulty when
// nothing can spawn.
constexpr int kHead = 0;
constexpr int kTail = 96;
constexpr int kFirstFireball = 97;
constexpr int kLastFireball = 101;
constexpr int32_t kHitRangeColor = 0x00FFFF;

// Picture offset and mirroring of one direction sector.
struct SectorLook {
    int offset;
    Flag flipX;  // left to right ("horizontal")
    Flag flipY;  // top to bottom ("vertical")
};

// Head and body pictures by sector; the fireballs use the row one sector
// earlier (sector 0's fireball is sector 15's head look).
constexpr SectorLook kBodyLook[16] = {
    {6, kFalse, kTrue}, {4, kFalse, kTrue}, {2, kFalse, kTrue}, {0, kTrue, kTrue},
    {2, kTrue, kTrue},  {4, kTrue, kTrue},  {6, kTrue, kTrue},  {8, kTrue, kTrue},
    {6, kTrue, kFalse}, {4, kTrue, kFalse}, {2, kTrue, kFalse}, {0, kTrue, kFalse},
    {2, kFalse, kFalse}, {4, kFalse, kFalse}, {6, kFalse, kFalse}, {8, kFalse, kFalse},
};
constexpr SectorLook kBandLook = {8, kFalse, kFalse};

SectorLook BodyLook(float heading) {
    const int k = DragonDirectionSector(heading);
    return k < 0 ? kBandLook : kBodyLook[k];
}

SectorLook FireballLook(float heading) {
    const int k = DragonDirectionSector(heading);
    return k < 0 ? kBandLook : kBodyLook[(k + 15) % 16];
}

bool RushDragon() { return g.bossRushActive != 0; }

double Manhattan(double x, double y) { return std::fabs(g.playerX - x) + std::fabs(g.playerY - y); }

// One run of sprite copies: the pair is reloaded only when the picture,
// its size or its mirroring changes.
struct SpriteRun {
    Sheet sheet = kImage1;
    int pic = -1;
    float size = 0;
    Flag flipX = kFalse, flipY = kFalse;

    void Draw(Sheet s, int p, float sz, const SectorLook& look, float x, float y) {
        if (s != sheet || p != pic || sz != size || look.flipX != flipX || look.flipY != flipY) {
            sheet = s;
            pic = p;
            size = sz;
            flipX = look.flipX;
            flipY = look.flipY;
            LoadSpriteBuffers(sz, sz, Pic(s, p), Pic(s, p + 1), flipX, flipY, kFalse);
        }
        DrawMaskedSprite(x, y, sz, sz, sz, sz, kFalse, 0, 0, kFalse);
    }
};

// The timer counts down, so the pictures climb and start over: 7, 6, 5, 4 give 40, 42, 44, 46, and
// 3 gives 40 again.
int BlastPicture(int timer) {
    switch (VbMod(timer, 4)) {
        case 3: return 40;
        case 2: return 42;
        case 1: return 44;
        default: return 46;
    }
}

void DrawFireballs(int s) {
    SpriteRun run;
    for (int e = kFirstFireball; e <= kLastFireball; e++) {
        const SectorLook look = FireballLook(g.dragonHeading(e, s));
        run.Draw(kImgbr, 3 * look.offset + 2 * g.flamePhase, 16, look, g.dragonX(e, s), g.dragonY(e, s));
    }
}

void DrawChain(int s) {
    if (g.dragonHp(s) <= 0 && g.dragonBlastTimer(s) <= 0) return;
    SpriteRun run;
    const bool blasting = g.dragonBlastTimer(s) > 0;
    // Goes from tail to head so the head is drawn last, on top; 96 is a multiple of 3, so the loop
    // does reach element 0.
    for (int n = kTail; n >= kHead; n -= 3) {
        const SectorLook look = BodyLook(g.dragonHeading(n, s));
        const float x = g.dragonX(n, s), y = g.dragonY(n, s);
        if (blasting) {
            if (n == kHead && g.gameClock % 2 == 0) g.dragonBlastTimer(s)--;
            const int pic = BlastPicture(g.dragonBlastTimer(s));
            if (pic == 40) PlaySoundEffect(RushDragon() ? sndDragonVoice : sndHakai);
            run.Draw(kImage1, pic, n == kHead ? 128.0f : 48.0f, look, x, y);
        } else if (n == kHead) {
            run.Draw(kImage1, look.offset, 64, look, x, y);
        } else {
            const int set = n < 64 ? 10 : n < 84 ? 20 : 30;
            run.Draw(kImage1, look.offset + set, 32, look, x, y);
        }
    }
}

// Contact with the ship: the head's and body's boxes while alive, the
// fireballs always.
void TestContact(int s) {
    if (PlayerCharacterShielded()) return;
    const bool alive = g.dragonHp(s) > 0;
    if (alive) {
        if (WithinBox(g.playerX, g.playerY, g.dragonX(kHead, s), g.dragonY(kHead, s), 480, 480)) KillPlayer();
        for (int n = 1; n <= kTail; n++)
            if (WithinBox(g.playerX, g.playerY, g.dragonX(n, s), g.dragonY(n, s), 240, 240)) KillPlayer();
    }
    for (int e = kFirstFireball; e <= kLastFireball; e++)
        if (WithinBox(g.playerX, g.playerY, g.dragonX(e, s), g.dragonY(e, s), 128, 128)) KillPlayer();
    if (alive && g.showHitRange) {
        g.drawWidth = 1;
        const float hx = g.dragonX(kHead, s), hy = g.dragonY(kHead, s);
        BoxTw(hx - 480, hy - 480, hx + 480, hy + 480, kHitRangeColor);
        for (int n = 1; n <= kTail; n++) {
            const float x = g.dragonX(n, s), y = g.dragonY(n, s);
            BoxTw(x - 240, y - 240, x + 240, y + 240, kHitRangeColor);
        }
    }
}

// The point v twips ahead of (x, y) along heading a.
void Ahead(double x, double y, double v, double a, double& ox, double& oy) {
    ox = x + v * std::cos(a);
    oy = y + v * std::sin(a);
}

// Tries three next positions, straight on, more to the right and more to the left, and takes the
// one nearest the ship by Manhattan distance. dragonTurn is the angle added each frame, and
// dragonTurnGain scales how fast it may change: it falls by 0.005 on a straight step and rises by
// 0.005, up to 0.5, on a corrected one.
void SteerHead(int s) {
    const float h = g.dragonHeading(kHead, s), t = g.dragonTurn(kHead, s), gain = g.dragonTurnGain(kHead, s);
    const float v = g.dragonSpeed(s);
    const float m = RushDragon() ? 2.0f : 1.0f;
    const float x = g.dragonX(kHead, s), y = g.dragonY(kHead, s);

    const float keep = h + t;
    float right = h + t + m * g.dragonTurnStep * gain;
    if (right > g.dragonHeadingWrap) right = 0;
    float left = h + t - m * g.dragonTurnStep * gain;
    if (left < 0) left = g.dragonHeadingWrap;

    double keepX, keepY, rightX, rightY, leftX, leftY;
    Ahead(x, y, v, keep, keepX, keepY);
    Ahead(x, y, v, right, rightX, rightY);
    Ahead(x, y, v, left, leftX, leftY);
    const double dKeep = Manhattan(keepX, keepY);
    const double dRight = Manhattan(rightX, rightY);
    const double dLeft = Manhattan(leftX, leftY);

    // Strict comparisons matter at a gain of 0: the three points then coincide unless a heading
    // wraps, so control falls through to the turn below and the gain can grow again. A distance of
    // the field's width plus height or more also forces a turn.
    if (dKeep < g.fieldWidth + g.fieldHeight && dKeep < dRight && dKeep < dLeft) {
        g.dragonX(kHead, s) = static_cast<float>(keepX);
        g.dragonY(kHead, s) = static_cast<float>(keepY);
        g.dragonHeading(kHead, s) = keep;
        g.dragonTurnGain(kHead, s) = std::max(gain - 0.005f, 0.0f);
        return;
    }
    const float step = g.dragonTurnStep * gain;
    float& turn = g.dragonTurn(kHead, s);
    if (dLeft >= dRight) {
        g.dragonX(kHead, s) = static_cast<float>(rightX);
        g.dragonY(kHead, s) = static_cast<float>(rightY);
        g.dragonHeading(kHead, s) = right;
        turn += step;
        if (turn > g.dragonTurnStep) turn = g.dragonTurnLimit;
    } else {
        g.dragonX(kHead, s) = static_cast<float>(leftX);
        g.dragonY(kHead, s) = static_cast<float>(leftY);
        g.dragonHeading(kHead, s) = left;
        turn -= step;
        if (turn < -g.dragonTurnStep) turn = -g.dragonTurnLimit;
    }
    g.dragonTurnGain(kHead, s) = std::min(gain + 0.005f, 0.5f);
}

// Flips the volley kind before launching, so the first volley after InitDragon is a stream and the
// next a fan. A stream sends all five along the head's heading; a fan sets them 0, 1, -1, 2 and -2
// steps from it. Fireballs still in flight are pulled back and reused.
void FireVolley(int s) {
    PlaySoundEffect(sndDragonFire);
    g.dragonStreamVolley(s) = ToFlag(!g.dragonStreamVolley(s));
    if (RushDragon()) g.hatchState = 4;
    const float h = g.dragonHeading(kHead, s);
    const float step = g.dragonTurnStep * g.dragonSpread(s);
    static const float kFan[5] = {0, 1, -1, 2, -2};
    for (int i = 1; i <= 5; i++) {
        const int e = kTail + i;
        g.dragonX(e, s) = g.dragonX(kHead, s);
        g.dragonY(e, s) = g.dragonY(kHead, s);
        g.dragonHeading(e, s) = g.dragonStreamVolley(s) ? h : h + kFan[i - 1] * step;
    }
    g.dragonVolleyDelay(s) = 5;
}

// Also runs the reload: each fireball more than a field's size outside the playfield takes one off
// the delay every frame. After InitDragon the five parked fireballs drift right at 256 until they
// pass twice the field width, then use up the delay of 200 in 40 frames. After a volley, one lost
// fireball alone clears the delay of 5 in five frames.
void MoveFireballs(int s) {
    for (int i = 1; i <= 5; i++) {
        const int e = kTail + i;
        // Stream speed grows with i so the fireballs string out: with a spread of 2 it runs from
        // 409.6 for the first to 512 for the fifth.
        const float speed = g.dragonStreamVolley(s) ? 128.0f * (0.2f * i + g.dragonSpread(s) + 1) : 256.0f;
        const double h = g.dragonHeading(e, s);
        g.dragonX(e, s) = static_cast<float>(g.dragonX(e, s) + speed * std::cos(h));
        g.dragonY(e, s) = static_cast<float>(g.dragonY(e, s) + speed * std::sin(h));
        const float x = g.dragonX(e, s), y = g.dragonY(e, s);
        const bool gone = x < -g.fieldWidth || x > 2 * g.fieldWidth || y < -g.fieldHeight || y > 2 * g.fieldHeight;
        if (gone && g.dragonVolleyDelay(s) > 0) g.dragonVolleyDelay(s)--;
    }
}

}  // namespace

// Folds the heading into 0 to 360 and finds its 22.5 degree sector, or -1 in the strip above
// 348.5. Sectors are tried in rising order, so the upper bound decides where they overlap: a
// biased 30 fails sector 0's limit of 11.5 and passes sector 1's limit of 34.
int DragonDirectionSector(float heading) {
    float b = 60 * heading;  // radians read as degrees
    while (b > 360) b -= 360;
    while (b < 0) b += 360;
    const float biased = b - g.dragonHeadingBias;
    if (biased > 348.5f) return -1;
    for (int k = 0; k <= 15; k++) {
        if (biased >= 22.5f * k - g.dragonSectorOffset && biased < 22.5f * k + 11.5f) return k;
    }
    assert(!"dragon heading outside its sectors");
    return -1;
}

Flag TrySpawnDragon() {
    if (g.progressCount >= 30) return kFalse;
    for (int16_t s = 0; s <= g.lastDragonSlot; s++) {
        if (g.dragonSpeed(s) > 2999) {
            InitDragon(s);
            return kTrue;
        }
    }
    return kFalse;
}

void InitDragon(int16_t s) {
    const bool rush = RushDragon();
    g.dragonSpeed(s) = static_cast<int16_t>(RoundI(128 * (rush ? 1.25 : 1.0)));
    g.dragonSpread(s) = 2;
    g.dragonVolleyDelay(s) = 200;
    g.dragonStreamVolley(s) = kFalse;
    // The rush dragon grows with the options: two of them give 96 * 12 = 1152 hit points.
    g.dragonHp(s) = static_cast<int16_t>(96 * (rush ? g.optionCount * 4 + 4 : 1));

    // Outside the rush this sum picks the entry: multiples of 3 come from the right, others from
    // the left, odd values at the bottom edge and even ones at the top. So 9 enters right and low,
    // 10 left and high.
    const int k = g.gameClock + g.progressCount;
    float x, heading, turn;
    if (!rush && VbMod(k, 3) != 0) {
        x = -0.5f * g.fieldWidth;  // from the left
        heading = 0;
        turn = 0;
    } else {
        x = rush ? g.fieldWidth : 1.5f * g.fieldWidth;  // from the right
        heading = g.dragonHeadingWrap / 2;
        turn = g.dragonTurnStep / 4;
    }
    float y;
    if (rush)
        y = g.fieldHeight / 2;
    else
        y = VbMod(k, 2) != 0 ? g.fieldHeight : 0;
    // The chain starts folded on one point; the first SteerDragon lays it out behind the head.
    for (int e = kHead; e <= kTail; e++) {
        g.dragonX(e, s) = x;
        g.dragonY(e, s) = y;
        g.dragonHeading(e, s) = heading;
        g.dragonTurn(e, s) = turn;
    }
    for (int e = kFirstFireball; e <= kLastFireball; e++) {
        g.dragonX(e, s) = 1.5f * g.fieldWidth;
        g.dragonY(e, s) = 0;
        g.dragonHeading(e, s) = 0;
        g.dragonTurn(e, s) = 0;
    }
}

void SteerDragon() {
    const int s = g.enemyIndex;
    if (g.dragonHp(s) > 0) {
        SteerHead(s);
        if (g.dragonVolleyDelay(s) == 0) FireVolley(s);
        // Headings move back one segment per frame. Going from the tail forward lets each segment
        // read its neighbour before that is overwritten; in rising order the head's heading would
        // reach all 96 at once.
        for (int n = kTail; n >= 1; n--) {
            float h = g.dragonHeading(n - 1, s);
            if (h > g.dragonHeadingWrap)
                h = 0;
            else if (h < 0)
                h = g.dragonHeadingWrap;
            g.dragonHeading(n, s) = h;
            g.dragonTurnGain(n, s) = g.dragonTurnGain(n - 1, s);
        }
    } else if (g.dragonSpeed(s) < 3000) {
        // The dead dragon's body flies apart at a growing spacing.
        g.dragonSpeed(s) = static_cast<int16_t>(RoundI(g.dragonSpeed(s) * 1.1));
    }
    const float v = g.dragonSpeed(s);
    // Runs from the head back, since each position is measured from the segment before it, already
    // moved this frame.
    for (int n = 1; n <= kTail; n++) {
        const float a = g.dragonHeading(n, s) + g.dragonTurnGain(n, s);
        g.dragonX(n, s) = static_cast<float>(g.dragonX(n - 1, s) - v * std::cos(static_cast<double>(a)));
        g.dragonY(n, s) = static_cast<float>(g.dragonY(n - 1, s) - v * std::sin(static_cast<double>(a)));
    }
    MoveFireballs(s);
}

void UpdateDragon() {
    const int s = g.enemyIndex;
    SteerDragon();
    DrawFireballs(s);
    DrawChain(s);
    TestContact(s);
}

// Waits ten calls, then tries to spawn on each one. Failure, from full slots or a progressCount of
// 30, lets the clock run on to 100, and only then is another slot opened, up to index 8. In the
// rush the clock restarts even on failure, so no slot is added there.
void RunDragonSpawnClock() {
    if (g.dragonSpawnClock < 10) {
        g.dragonSpawnClock++;
        return;
    }
    if (TrySpawnDragon() || g.bossRushActive) {
        g.dragonSpawnClock = 0;
        return;
    }
    if (g.dragonSpawnClock < 100) {
        g.dragonSpawnClock++;
        return;
    }
    g.dragonSpawnClock = 0;
    // lastDragonSlot also sets the fire sea's scroll speed, so each added slot speeds that up by
    // half a game pixel a frame.
    g.lastDragonSlot = static_cast<int16_t>(std::min(g.lastDragonSlot + 1, 8));
    if (g.playMode == 2) {
        g.lastDragonSlot = std::min<int16_t>(g.lastDragonSlot, 2);
        g.shutterLevel = static_cast<int16_t>(std::min(g.shutterLevel + 1, 4));
    } else if (g.playMode == 3) {
        g.lastDragonSlot = std::min<int16_t>(g.lastDragonSlot, 2);
        g.blueBallLevel = static_cast<int16_t>(std::min(g.blueBallLevel + 1, 4));
    }
}
