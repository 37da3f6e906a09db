// Masked sprites: a picture and its mask scaled into a scratch pair, then
// copied mask with AND, picture with XOR. And the four-frame explosion.
#include <algorithm>
#include <cassert>

#include "audio/sound_effects.h"
#include "platform/window.h"
#include "core/pictures.h"
#include "core/vbmath.h"
#include "core/sprites.h"
#include "core/sprites.h"
#include "core/game_state.h"

namespace {

// Sprites pass through two pairs of scratch surfaces in picture1: a load scales mask and picture
// into a pair, and a draw combines that pair with its target. The pair follows from the size and
// the big flag, so a draw must pass values that select the pair its load filled. A pair keeps its
// contents until the next load into it, which lets one load serve a row of explosions. Sizes are
// half-extents in pixels: w 32 gives a sprite 64 pixels wide, centred when the offset is 32 too.
int PairFor(float w, float h, Flag big) { return (big || w > 128 || h > 96) ? 2 : 0; }

// A missing picture must stay invisible: white mask, black picture.
void Stretch(plat::Surface& dst, int dx, int dy, int dw, int dh, const plat::Surface& src, plat::Color blank) {
    // ANDing with white and XORing with black both leave the target as it was. A mirrored copy has
    // a negative dw or dh, so min and max put the corners in order: dx 64 with dw -65 fills from
    // -1 to 63.
    if (src.width == 0 || src.height == 0) {
        plat::FillBox(dst, static_cast<float>(std::min(dx, dx + dw)), static_cast<float>(std::min(dy, dy + dh)),
                      static_cast<float>(std::max(dx, dx + dw) - 1), static_cast<float>(std::max(dy, dy + dh) - 1), 1,
                      blank);
        return;
    }
    plat::StretchBlt(dst, dx, dy, dw, dh, src, 0, 0, src.width, src.height);
}

}  // namespace

void LoadSpriteBuffers(float w, float h, const plat::Surface& picture, const plat::Surface& mask, Flag flipX,
                       Flag flipY, Flag big) {
    const int k = PairFor(w, h, big);
    // DrawBitmapText skips reloading its glyph sheet while this count stands still, so a load that
    // did not raise it could leave text drawn from another picture.
    pictureChanges++;
    const float W = 30 * w, H = 30 * h;  // twips
    if (k == 2) picture1[2].Resize(RoundI(W / 15), RoundI(H / 15));
    float left = 0, top = 0, width = W, height = H;
    // A mirrored copy runs from the far edge, one screen pixel longer.
    if (flipX) {
        left = W;
        width = -W - 15;
    }
    if (flipY) {
        top = H;
        height = -H - 15;
    }
    const int dx = RoundI(left / 15), dy = RoundI(top / 15), dw = RoundI(width / 15), dh = RoundI(height / 15);
    Stretch(picture1[k], dx, dy, dw, dh, mask, 0xFFFFFF);
    Stretch(picture1[k + 1], dx, dy, dw, dh, picture, 0x000000);
}

void DrawMaskedSprite(float x, float y, float offX, float offY, float w, float h, Flag big, float srcX, float srcY,
                      Flag toDisplay) {
    const int k = PairFor(w, h, big);
    plat::Surface& target = toDisplay ? *g.drawTarget : plat::BackBuffer();
    const int left = RoundI(x / 15 - offX), top = RoundI(y / 15 - offY);
    const int width = RoundI(2 * w), height = RoundI(2 * h);
    const int sx = RoundI(srcX), sy = RoundI(srcY);
    plat::MaskedBlt(target, left, top, width, height, picture1[k], picture1[k + 1], sx, sy);
}

namespace {

void ExplosionAt(float x, float y, float size) { DrawMaskedSprite(x, y, size, size, size, size, kFalse, 0, 0, kFalse); }

void LoadExplosion(int pic, float size) {
    LoadSpriteBuffers(size, size, Pic(kImage1, pic), Pic(kImage1, pic + 1), kFalse, kFalse, kFalse);
}

}  // namespace

void DrawExplosion(int16_t frame, float x, float y, Flag isPlayer, float w, float h) {
    assert(frame >= 0 && frame <= 3);
    if (frame < 0 || frame > 3) return;
    // Callers count the frame down from 3 to 0, so the pictures run up from 40 to 46, with the
    // mask one after its picture.
    const int pic = 46 - 2 * frame;
    if (frame == 3) {
        // The size is tested before isPlayer, so a player explosion passed a w below 96 gets the
        // small sound too. A caller that stays on frame 3 requests the sound again on each call.
        if (w < 96) {
            PlaySoundEffect(sndHakai);
        } else if (isPlayer) {
            PlaySoundEffect(sndZephBossOut);
        } else {
            if (g.bossRushActive && g.bossRushOrder(g.bossRushIndex) == 0) PlaySoundEffect(sndDragonVoice);
            PlaySoundEffect(sndBossCrash);
        }
    }
    if (!isPlayer) {
        LoadSpriteBuffers(w, h, Pic(kImage1, pic), Pic(kImage1, pic + 1), kFalse, kFalse, kFalse);
        DrawMaskedSprite(x, y, w, h, w, h, kFalse, 0, 0, kFalse);
        return;
    }
    // For the player, w and h have served only to choose the sound; the sizes come from the kind.
    switch (g.playerKind) {
        case 2: {  // SPINDRAK: along every arm, then the body
            const int L = g.spindrakArmLength;
            LoadExplosion(pic, 32);
            // With L 20, arm 1 covers segments 20 to 39; the limit of 80 bounds the index when L
            // is larger.
            for (int arm = 0; arm <= 3; arm++)
                for (int s = arm * L; s <= arm * L + L - 1 && s <= 80; s++) {
                    const ChainSegment& seg = g.spindrakArmSegments(s);
                    ExplosionAt(seg.endX + 240, seg.endY, 32);
                }
            LoadExplosion(pic, 72);
            ExplosionAt(x + 240, y, 72);
            break;
        }
        case 3: {  // BRUMMOK: along both tentacles, the body after the first
            for (int t = 0; t <= 1; t++) {
                const int n = g.brummokTentacleJoints(t);
                LoadExplosion(pic, 32);
                for (int s = t * n; s <= t * n + n - 1 && s <= 20; s++) {
                    const ChainSegment& seg = g.brummokTentacleSegments(s);
                    ExplosionAt(seg.endX - 1080, seg.endY + 330, 32);
                }
                if (t == 0) {
                    LoadExplosion(pic, 96);
                    ExplosionAt(x - 1080, y + 330, 96);
                    // Sizes 32 and 96 share the small pair, so the body's load has replaced the 32
                    // picture and it must be loaded again.
                    LoadExplosion(pic, 32);
                    ExplosionAt(x - 1080, y + 330, 32);
                }
            }
            break;
        }
        case 7:
            LoadExplosion(pic, 96);
            ExplosionAt(x, y, 96);
            break;
        default:
            LoadExplosion(pic, 128);
            ExplosionAt(x, y, 128);
            break;
    }
}
