// Aimed enemy shots: small bullets fired straight at where the ship is. A
// dragon killed with revenge shots on fires one from every third point of
// its body; other enemies fire shot 0 of their slot from a point of theirs.
#include <cmath>

#include "characters/characters.h"
#include "core/draw.h"
#include "core/pictures.h"
#include "core/sprites.h"
#include "platform/window.h"
#include "stages/stages.h"
#include "core/game_state.h"

namespace {

constexpr int kShots = 33;
constexpr int kSlots = 9;
constexpr float kSpeed = 150;     // twips a frame, |vx| + |vy|
constexpr float kShotSize = 8;    // game pixels
constexpr float kShipBox = 120;   // strict, on both axes
constexpr float kCorner = 120;    // the scenery is tested at the shot's top-left corner
constexpr int32_t kHitRangeColor = 0xFF0000;

bool Live(int i, int s) { return g.aimedShotVX(i, s) != 0 || g.aimedShotVY(i, s) != 0; }

void Stop(int i, int s) {
    g.aimedShotVX(i, s) = 0;
    g.aimedShotVY(i, s) = 0;
}

void Fire(int i, int s, float x, float y) {
    g.aimedShotX(i, s) = x;
    g.aimedShotY(i, s) = y;
    g.aimedShotFrame(i, s) = 0;
    const float dx = g.playerX - x, dy = g.playerY - y;
    float d = std::fabs(dx) + std::fabs(dy);
    const float reach = 2.0f * static_cast<float>(plat::ScreenWidth() + plat::ScreenHeight());
    if (d >= reach) return;  // too far: the shot keeps the velocity it had
    if (d == 0) d = 1;
    g.aimedShotVX(i, s) = kSpeed * dx / d;
    g.aimedShotVY(i, s) = kSpeed * dy / d;
}

// An axis advances while the shot is inside on it or coming back in.
bool Advances(float p, float v, float limit) { return (p > 0 && v < 0) || (p < limit && v >= 0); }

void Move(int i, int s) {
    if (Advances(g.aimedShotX(i, s), g.aimedShotVX(i, s), g.fieldWidth))
        g.aimedShotX(i, s) += g.aimedShotVX(i, s);
    else
        Stop(i, s);
    if (Advances(g.aimedShotY(i, s), g.aimedShotVY(i, s), g.fieldHeight))
        g.aimedShotY(i, s) += g.aimedShotVY(i, s);
    else
        Stop(i, s);
}

void Draw(int i, int s, int& loaded) {
    const int frame = g.aimedShotFrame(i, s);
    if (frame != loaded) {
        const Flag mirrored = ToFlag(frame >= 2);
        LoadSpriteBuffers(kShotSize, kShotSize, Pic(kImgtm, 1 + frame % 2), Pic(kImgtm, 0), mirrored, mirrored,
                          kFalse);
        loaded = frame;
    }
    const float x = g.aimedShotX(i, s), y = g.aimedShotY(i, s);
    DrawMaskedSprite(x, y, kShotSize, kShotSize, kShotSize, kShotSize, kFalse, 0, 0, kFalse);
    if (g.showHitRange) {
        g.drawWidth = 1;
        BoxTw(x - kCorner, y - kCorner, x + kCorner, y + kCorner, kHitRangeColor);
    }
}

// The ship first (the shot flies on), then the scenery, which stops it.
void Collide(int i, int s) {
    const float x = g.aimedShotX(i, s), y = g.aimedShotY(i, s);
    if (WithinBox(g.playerX, g.playerY, x, y, kShipBox, kShipBox)) KillPlayer();
    const float cx = x - kCorner, cy = y - kCorner;
    if (HitTestProminences(cx, cy, kFalse)) Stop(i, s);
    if (HitTestShutters(cx, cy)) Stop(i, s);
    if (CollideFortress(cx, cy, g.blockedX, g.blockedY, 4)) Stop(i, s);
}

}  // namespace

void UpdateAimedShots(int16_t slot, Flag fire, float originX, float originY) {
    if (slot < 0 || slot >= kSlots) return;
    const bool volley = originX == -1 && originY == -1;
    const int last = volley ? kShots - 1 : 0;
    int loaded = -1;
    for (int i = 0; i <= last; i++) {
        if (fire) {
            if (volley)
                Fire(i, slot, g.dragonX(3 * i, slot), g.dragonY(3 * i, slot));
            else
                Fire(i, slot, originX, originY);
        } else {
            Move(i, slot);
            if (Live(i, slot)) {
                g.aimedShotFrame(i, slot) = static_cast<int16_t>((g.aimedShotFrame(i, slot) + 1) % 4);
                Draw(i, slot, loaded);
            }
        }
        if (!PlayerCharacterShielded() && Live(i, slot)) Collide(i, slot);
    }
}
