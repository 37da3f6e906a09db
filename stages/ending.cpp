// The ending: 240 frames in which the stars rush to the centre, a planet (in
// the rush, the mothership) flies in and shrinks, the stars burst outward
// and the planet explodes. The main loop counts endingFrames down.
#include <algorithm>
#include <cmath>

#include "audio/music.h"
#include "core/game_state.h"
#include "core/pictures.h"
#include "core/sprites.h"
#include "core/vbmath.h"
#include "stages/particles.h"
#include "stages/stages.h"

namespace {

// Each particle leaves a short trail of four dots along its line to the centre.
void DrawParticle(int i, float cx, float cy) {
    const float x = g.starX(i), y = g.starY(i);
    const float dx = (x - cx) / 4, dy = (y - cy) / 4;
    const int width = std::max(RoundI(std::fabs(cx - x) / 1600 + 1), 2);
    for (int j = 0; j <= 3; j++) {
        const float a = j <= 1 ? 1.0f : -1.0f;
        const float f = a * static_cast<float>(j);
        Dot(x + f * dx, y - f * dy, width, ParticleColor(i + j));
    }
}

void StreamIn(float w, float h) {
    const float cx = w / 2, cy = h / 2;
    for (int i = 0; i <= 64; i++) {
        float& x = g.starX(i);
        float& y = g.starY(i);
        if (x > cx - 500 && x <= cx + 500 && y > cy - 500 && y <= cy + 500) {
            x = RandomUpTo(2 * w) - w / 2;
            y = RandomUpTo(2 * h) - h / 2;
        } else {
            x -= (x - cx) / 6;
            y -= (y - cy) / 6;
        }
        DrawParticle(i, cx, cy);
    }
}

void BurstOut(float w, float h) {
    const float cx = w / 2, cy = h / 2;
    for (int i = 0; i <= 64; i++) {
        float& x = g.starX(i);
        float& y = g.starY(i);
        if (x <= 0 || x >= w || y <= 0 || y >= h) {
            x = cx + RandomUpTo(1000) - 500;
            y = cy + RandomUpTo(1000) - 500;
        } else {
            x += (x - cx) / 4;
            y += (y - cy) / 4;
        }
        DrawParticle(i, cx, cy);
    }
}

// A copy with its top-left corner at the point less the offsets (screen px).
void Picture(Sheet sheet, int pic, int mask, float w, float h, float x, float y, float offX, float offY) {
    LoadSpriteBuffers(w, h, Pic(sheet, pic), Pic(sheet, mask), kFalse, kFalse, kFalse);
    DrawMaskedSprite(x, y, offX, offY, w, h, kFalse, 0, 0, kFalse);
}

void DrawPlanet(int e, float w, float h) {
    const bool planet = g.playMode != 5;  // the rush ends on the mothership
    const float cx = w / 2, cy = h / 2;
    const float E = static_cast<float>(e);
    if (e > 200) return;
    if (e > 100) {
        if (planet)
            Picture(kImged, 1, 0, 2 * E - 104, 2 * E - 104, cx + 5904 - 60 * E, cy - 6096 + 60 * E, 96, 96);
        else
            Picture(kImged, 3, 2, 2 * E - 72, 2 * E - 144, cx + 5872 - 60 * E, cy - 6056 + 60 * E, 128, 56);
    } else if (e > 80) {
        if (planet)
            Picture(kImged, 1, 0, 96, 96, cx - 96, cy - 96, 96, 96);
        else
            Picture(kImged, 3, 2, 128, 56, cx - 128, cy - 56, 128, 56);
    } else if (e > 40) {
        if (e == 80) PlaySoundEffect(sndPlanetCrash);
        const int frame = (80 - e) / 10;  // 0 for 80 to 71 ... 3 for 50 to 41
        Picture(kImage1, 40 + 2 * frame, 41 + 2 * frame, 128, 128, cx - 64, cy - 64, 128, 128);
    }
}

}  // namespace

void DrawEndingSequence() {
    const int e = g.endingFrames;
    const float w = g.fieldWidth, h = g.fieldHeight;
    if (e == 240) {
        g.vantroxTransform = 40;
        StopMusic();
        PlaySoundEffect(sndPlanetMove);
    }
    if (e >= 101 && e <= 240)
        StreamIn(w, h);
    else if (e >= 81 && e <= 99)
        DrawShootingStarBackdrop();
    else
        BurstOut(w, h);
    DrawPlanet(e, w, h);
}
