// What the chained weapons grind at each of their points: the SPINDRAK
// arms, the MIREDOX cover's rays and the HEXAVOND spokes.
#include <cmath>

#include "characters/characters.h"
#include "core/damage.h"
#include "core/draw.h"
#include "core/game_state.h"
#include "stages/stages.h"

// Shared steps for weapons made of points on rays or chains: laying the points out, showing their
// hit ranges, and applying one point to a dragon or to the scenery and crabs. LayRadialPoints
// stores the centre as each point's start, which callers can hand on as the origin of a push. The
// caller loops over the points, and no test ends at its first hit, so one point can affect several
// targets in a call.
void LayRadialPoints(ChainSegment* points, int rays, int n, float angle, float step, float reach, float cx,
                     float cy) {
    for (int i = 0; i < rays; i++) {
        const float a = (angle + step * static_cast<float>(i)) * g.degToRad;
        for (int k = 0; k < n; k++) {
            ChainSegment& p = points[i * n + k];
            p.startX = cx;
            p.startY = cy;
            p.endX = cx + 10 * std::cos(a) * (reach / static_cast<float>(n)) * static_cast<float>(k + 1);
            p.endY = cy + 10 * std::sin(a) * (reach / static_cast<float>(n)) * static_cast<float>(k + 1);
        }
    }
}

void DrawChainPoint(float cx, float cy, float px, float py, float half, int32_t color) {
    if (!g.showHitRange) return;
    g.drawWidth = 1;
    LineTw(cx, cy, px, py, color);
    BoxTw(px - half, py - half, px + half, py + half, color);
}

void GrindDragon(int slot, float px, float py, float cx, float cy, int16_t damage, Flag weapon2) {
    const float turn = weapon2 ? g.deflectAngle : -g.deflectAngle;
    if (HitDragonHead(slot, px, py, 480, 480)) {
        // Each touching point pushes separately, so several at once add up. A point 4000 twips
        // right of the centre moves the head 200 to the right.
        ApplyDamage(static_cast<int16_t>(slot), px, py, damage);
        g.dragonX(0, slot) += (px - cx) / 20;
        g.dragonY(0, slot) += (py - cy) / 20;
        g.dragonHeading(0, slot) += turn;
    }
    HitDragonBody(slot, px, py, 240, 240, px, py);
    // Fireballs are pushed away whether their dragon lives or not.
    for (int e = 97; e <= 101; e++) {
        // Only fireballs in the box are moved, and more strongly than the head: 4000 twips from
        // the centre gives 500.
        if (!WithinBox(px, py, g.dragonX(e, slot), g.dragonY(e, slot), 240, 240)) continue;
        DrawRicochetSpark(px, py);
        g.dragonX(e, slot) += (px - cx) / 8;
        g.dragonY(e, slot) += (py - cy) / 8;
        g.dragonHeading(e, slot) += turn;
    }
}

bool HitChainScenery(float px, float py, int16_t fortressDamage, bool sparkAtBlocked, int16_t crabDamage) {
    bool hit = false;
    if (HitTestProminences(px, py, kFalse)) {
        DrawRicochetSpark(px, py);
        hit = true;
    }
    if (HitTestShutters(px, py)) {
        DrawRicochetSpark(px, py);
        hit = true;
    }
    // CollideFortress is handed blockedX and blockedY, so a spark at that point has to come after
    // the call.
    if (CollideFortress(px, py, g.blockedX, g.blockedY, fortressDamage)) {
        if (sparkAtBlocked)
            DrawRicochetSpark(g.blockedX, g.blockedY);
        else
            DrawRicochetSpark(px, py);
        hit = true;
    }
    if (g.crabActive) {
        for (int16_t c = 0; c <= g.crabSlotMax && c <= 3; c++) {
            if (g.crabHp(c) <= 0 || !UpdateCrab(c, px, py, -1, crabDamage)) continue;
            DrawRicochetSpark(px, py);
            hit = true;
        }
    }
    return hit;
}
