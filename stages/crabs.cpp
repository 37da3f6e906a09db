// The crab corridor and its walking crabs: spawning, the scrolling walls, the
// body and its death chain, the stage rules, the six stepping legs, the hit
// boxes, and the rush finale's crab breaking out of the last opponent's wreck.
#include <algorithm>
#include <cmath>

#include "audio/sound_effects.h"
#include "characters/characters.h"
#include "core/damage.h"
#include "core/draw.h"
#include "core/pictures.h"
#include "core/sprites.h"
#include "core/vbmath.h"
#include "platform/window.h"
#include "stages/stages.h"
#include "core/game_state.h"

namespace {

constexpr int32_t kBlack = 0x000000, kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;

// Picture sizes in px by angle frame: the segment sets 0 to 2 and the claw.
constexpr int kSegW[3][8] = {{66, 58, 50, 42, 34, 26, 18, 12},
                             {71, 64, 56, 48, 40, 28, 20, 12},
                             {71, 64, 56, 48, 40, 28, 20, 12}};
constexpr int kClawW[8] = {11, 11, 10, 11, 10, 11, 10, 10};
constexpr int kClawH = 61;
constexpr Sheet kSegSheet[3] = {kImgcr0, kImgcr1, kImgcr2};

int SegH(int set, int f) {
    if (set == 0) return 36;
    if (set == 1) return f == 7 ? 20 : 21;
    return 20;
}
// Half the drawn size in twips.
float HalfW(int set, int f) { return 15.0f * kSegW[set][f]; }
float HalfH(int set, int f) { return 15.0f * SegH(set, f); }
float ClawHalfW(int f) { return 15.0f * kClawW[f]; }
constexpr float kClawHalfH = 15.0f * kClawH;  // 915
constexpr float kSwingLift = 200;              // H2 / 1.5

float JointReach(int row, int set) {
    const CrabJointPair& j = g.crabJointTable(row, set);
    return j.jointAX - j.jointBX;
}

bool Odd(int v) { return v % 2 != 0; }

// One leg's pose in one frame, from its stored values.
struct LegPose {
    int f = 0, set = 0;
    float sigma = 1, m = 1, yOff = 0;
    bool right = false;
    float fy = 0, px = 0, py = 0, claw = 0, clawY = 0;
};

// The angle frame from the reach point (a planted leg reaches from its claw).
int FrameFor(float reach, float bodyX, float lead) {
    const double d = std::fabs(reach - bodyX - lead) / 8;
    const int k = Trunc(RoundEven(d) / 30);
    return k >= 7 ? 0 : 7 - k;
}

// Pose of leg l on side s of crab c: frame, set, segment centre, claw.
// A frame below 0 asks for the frame from the reach point.
LegPose PoseOf(int16_t c, int l, int s, int forcedFrame) {
    LegPose p;
    const float v = g.crabSpeed(c);
    const float bodyX = g.crabX(c) + v;
    const float F = g.crabFootX(l, s, c);
    const int16_t st = g.crabFootState(l, s, c);
    const int16_t hp = g.crabHp(c);
    p.sigma = s == 0 ? -1.0f : 1.0f;
    p.right = F > bodyX;
    p.m = p.right ? -1.0f : 1.0f;
    p.fy = g.crabFootY(l, s, c);
    if (forcedFrame >= 0) {
        p.f = forcedFrame;
    } else {
        static const float kPlantedReach[3] = {-630, 0, 630};
        const float reach = st != 0 ? F : g.crabClawX(l, s, c) + kPlantedReach[l];
        p.f = FrameFor(reach, bodyX, st != 0 ? v : 0);
    }
    p.set = st == 0 ? 0 : (st == 3 || st == 9) ? 2 : 1;
    p.yOff = p.set == 0 ? 0 : p.set == 1 ? -HalfH(1, p.f) / 2 : -HalfH(2, p.f);
    const CrabJointPair& j = g.crabJointTable(p.f, p.set);
    float yA = 0;
    if (p.set == 0)
        yA = -(j.jointAY + 15 * p.sigma * j.jointBY);
    else if (p.set == 1)
        yA = p.sigma * p.yOff - 2 * j.jointAY - 36 * p.sigma * j.jointBY;
    else
        yA = p.sigma * (p.yOff - 90 * (j.jointAY - j.jointBY));
    p.py = p.fy + yA;
    const float W0 = HalfW(0, p.f);
    if (st == 0) {
        const float gain = l == 1 ? 0.6f : 0.9f;
        p.claw = g.crabClawX(l, s, c);
        p.px = p.claw + p.m * (gain * (W0 - JointReach(p.f, 0)) - JointReach(l, 0));
    } else {
        static const float kBase[3] = {450, 0, -390};
        const float D = (F - bodyX) + (l == 0 ? 160 : l == 1 ? v : -160);
        const float h = l == 1 ? 0.75f : 1.0f;
        p.px = bodyX + kBase[l] + (D > 0 ? h * W0 : -h * W0);
        const int q = p.set == 2 ? p.f : l;
        // A leg whose segment has exploded hangs its claw from the foot.
        const float from = hp < -3 ? F : p.px;
        p.claw = from - p.m * (HalfW(p.set, p.f) - JointReach(q, p.set));
    }
    p.clawY = p.fy + 4 * p.sigma * (kSwingLift + p.yOff);
    return p;
}

void DrawSegment(const LegPose& p) {
    const float w = static_cast<float>(kSegW[p.set][p.f]), h = static_cast<float>(SegH(p.set, p.f));
    LoadSpriteBuffers(w, h, Pic(kSegSheet[p.set], 2 * p.f), Pic(kSegSheet[p.set], 2 * p.f + 1), ToFlag(p.right),
                      ToFlag(p.sigma < 0), kFalse);
    DrawMaskedSprite(p.px, p.py, w, h, w, h, kFalse, 0, 0, kFalse);
}

// The claw; cut, it leaves out the quarter at its tip (still inside the wreck).
void DrawClaw(const LegPose& p, bool cut) {
    const float w = static_cast<float>(kClawW[p.f]), h = static_cast<float>(kClawH);
    LoadSpriteBuffers(w, h, Pic(kImgcrc, 2 * p.f), Pic(kImgcrc, 2 * p.f + 1), ToFlag(p.right), ToFlag(p.sigma < 0),
                      kFalse);
    if (!cut)
        DrawMaskedSprite(p.claw, p.clawY, w, h, w, h, kFalse, 0, 0, kFalse);
    else if (p.sigma > 0)
        DrawMaskedSprite(p.claw, p.clawY, w, h, w, h * 3 / 4, kFalse, 0, 0, kFalse);
    else
        DrawMaskedSprite(p.claw, p.clawY, w, h / 2, w, h * 3 / 4, kFalse, 0, h / 2, kFalse);
}

// Lift test: a leg lifts only while another leg of its side stands, and
// only when the first such leg is the front or the middle one.
bool NeighbourStands(int16_t c, int l, int s) {
    for (int k = 0; k <= 2; k++)
        if (k != l && g.crabFootState(k, s, c) == 0) return k <= 1;
    return false;
}

void StepLeg(int16_t c, int l, int s, float R) {
    const int v = g.crabSpeed(c);
    float& F = g.crabFootX(l, s, c);
    int16_t& st = g.crabFootState(l, s, c);
    if (st == 0) {
        if (F <= R - 600) {
            if (NeighbourStands(c, l, s)) st = 1;
        } else if (F >= R + 600) {
            if (NeighbourStands(c, l, s)) st = 7;
        }
    }
    if (g.crabHp(c) > 0) {
        const bool advance = g.frameTick % 2 == s;
        const float v2 = static_cast<float>(std::abs(2 * v)), v3 = static_cast<float>(std::abs(3 * v));
        switch (st) {
            case 1: case 2: case 4: case 5:
                F += v2;
                if (advance) st++;
                break;
            case 3:
                if (v < 0) {
                    st = 9;
                } else {
                    if (R <= F) st = 4;
                    F += v3;
                }
                break;
            case 6: case 12:
                st = 0;
                PlaySoundEffect(sndOgrumStep);
                break;
            case 7: case 8: case 10: case 11:
                F -= v2;
                if (advance) st++;
                break;
            case 9:
                if (v < 1) {
                    if (R >= F) st = 10;
                    F -= v3;
                } else {
                    st = 3;
                }
                break;
            default: break;
        }
    }
    const int16_t hp = g.crabHp(c);
    if (hp >= -7 && hp <= -4) DrawExplosion(static_cast<int16_t>(hp + 7), F, g.crabFootY(l, s, c), kFalse, 96, 96);
}

// Draws a leg from its pose: the segment, then the claw or its explosion.
void DrawLeg(int16_t c, int l, const LegPose& p, bool cutClaw) {
    const int16_t hp = g.crabHp(c);
    if (hp >= -3) DrawSegment(p);
    if (hp >= -7) {
        DrawClaw(p, cutClaw);
    } else if (hp <= -8 && hp >= -11) {
        const float j = (l == 1 ? 0.5f : 1.0f) * (p.right ? 1.0f : -1.0f);
        const float F = g.crabFootX(l, p.sigma < 0 ? 0 : 1, c);
        DrawExplosion(static_cast<int16_t>(hp + 11), F + j * HalfW(0, p.f), p.clawY, kFalse, 96, 96);
    }
}

// The six legs of a walking crab: step, place, draw; a planted floor claw
// sets the corridor's height.
void WalkLegs(int16_t c) {
    static const int kOrder[3] = {2, 0, 1};
    const float v = g.crabSpeed(c);
    for (int s = 0; s <= 1; s++) {
        const float sigma = s == 0 ? -1.0f : 1.0f;
        for (int l : kOrder) {
            g.crabFootY(l, s, c) = g.crabY(c) + sigma * 1350;
            const float R = l == 0 ? g.crabX(c) + 1140 + 4 * v : l == 1 ? g.crabX(c) : g.crabX(c) - 1140 + 4 * v;
            StepLeg(c, l, s, R);
            const LegPose p = PoseOf(c, l, s, -1);
            if (g.crabFootState(l, s, c) != 0) g.crabClawX(l, s, c) = p.claw;
            DrawLeg(c, l, p, false);
            if (s == 1 && g.crabFootState(l, s, c) == 0)
                g.corridorMargin = g.fieldHeight - (g.crabFootY(l, s, c) + 4 * kSwingLift + kClawHalfH);
        }
    }
}

// The legs while the crab breaks out of the wreck: raised, fixed poses.
void EmergeLegs(int16_t c) {
    static const int kOrder[3] = {2, 0, 1};
    static const float kFootBack[3] = {600, 0, -100};
    const bool cut = g.crabX(c) <= g.fieldWidth * 2 / 3;
    for (int s = 0; s <= 1; s++) {
        const float sigma = s == 0 ? -1.0f : 1.0f;
        for (int l : kOrder) {
            g.crabFootY(l, s, c) = g.crabY(c) + sigma * 1350;
            const float R =
                l == 0 ? g.crabX(c) + 1140 + 4.0f * g.crabSpeed(c)
                       : l == 1 ? g.crabX(c) : g.crabX(c) - 1140 + 4.0f * g.crabSpeed(c);
            g.crabFootState(l, s, c) = l == 0 ? 3 : 9;
            StepLeg(c, l, s, R);
            const LegPose p = PoseOf(c, l, s, l == 1 ? 7 : 6);
            if (g.crabFootState(l, s, c) != 0) g.crabClawX(l, s, c) = p.claw;
            DrawLeg(c, l, p, cut);
            g.crabFootX(l, s, c) = g.crabX(c) + kFootBack[l];
        }
    }
}

bool Inside(float x, float y, float x1, float y1, float x2, float y2) {
    return x > x1 && x < x2 && y > y1 && y < y2;
}

bool TestBox(float x, float y, float x1, float y1, float x2, float y2, int32_t colour) {
    if (g.showHitRange) {
        g.drawWidth = 1;
        BoxTw(x1, y1, x2, y2, colour);
    }
    return Inside(x, y, x1, y1, x2, y2);
}

// The legs' boxes: three cells of each segment along its drawn diagonal, and
// each claw.
bool HitLegs(int16_t c, float x, float y) {
    bool hit = false;
    for (int s = 0; s <= 1; s++)
        for (int l = 0; l <= 2; l++) {
            const LegPose p = PoseOf(c, l, s, -1);
            const float wp = HalfW(p.set, p.f), hp = HalfH(p.set, p.f);
            const float cw = 2 * wp / 3, ch = 2 * hp / 3;
            const float left = p.px - wp, top = p.py - hp;
            // Unmirrored sets 0 and 1 run from the upper right to the lower left.
            bool rising = p.set != 2;
            if (p.right) rising = !rising;
            if (p.sigma < 0) rising = !rising;
            const int cells[3][2] = {{1, 1}, {rising ? 2 : 0, 0}, {rising ? 0 : 2, 2}};
            for (const auto& cell : cells) {
                const float cx = left + cell[0] * cw, cy = top + cell[1] * ch;
                if (TestBox(x, y, cx, cy, cx + cw, cy + ch, kGreen)) hit = true;
            }
            const float clawX = p.px - p.m * (HalfW(0, p.f) - JointReach(l, 1));
            const float reach = 1.5f * ClawHalfW(p.f);
            if (TestBox(x, y, clawX - reach, p.clawY - kClawHalfH, clawX + reach, p.clawY + kClawHalfH, kBlue))
                hit = true;
        }
    return hit;
}

// Point against the plates, the core (the only part that takes damage) and the legs.
Flag HitTestCrab(int16_t i, float x, float y, int16_t damage) {
    if (i < 0 || i > 3 || g.crabHp(i) <= 0) return kFalse;
    const float bodyX = g.crabX(i) + g.crabSpeed(i);
    const float cy = g.crabY(i) + g.crabBob(i);
    bool hit = false;
    if (TestBox(x, y, bodyX - 600, cy - 660, bodyX + 600, cy - 150, kBlue)) hit = true;
    if (TestBox(x, y, bodyX - 600, cy + 150, bodyX + 600, cy + 660, kBlue)) hit = true;
    if (TestBox(x, y, bodyX - 240, cy - 165, bodyX + 240, cy + 165, kRed)) {
        if (damage > 0) ApplyDamage(i, x, y, damage);
        hit = true;
    }
    if (HitLegs(i, x, y)) hit = true;
    return ToFlag(hit);
}

bool AllCrabsGone() {
    for (int c = 0; c <= 3; c++)
        if (g.crabHp(c) != -12) return false;
    return true;
}

// The rush finale's crab is gone: the ending plays and the weapons fall silent.
void EndCrabFinale() {
    g.crabPending = kFalse;
    g.progressCount = 30;
    g.endingFrames = 240;
    g.weapon2On = kFalse;
    g.weapon1On = kFalse;
}

// A gone crab: the clear, the comeback, or the end of the rush.
void GoneCrabRules(int16_t i) {
    if (g.playMode != 5 || !g.gameActive) {
        if (g.progressCount > 29 && AllCrabsGone()) g.roundOver = kTrue;
        if (g.progressCount <= 29 && g.crabKills / 2.0 >= i) SpawnCrab(i);
    } else if (g.crabPending) {
        EndCrabFinale();
    }
}

void BookKill() {
    g.crabKills++;
    g.progressCount++;
    if (g.progressCount > 29) {
        // The round is won: the others blow up uncounted.
        for (int c = 0; c <= 3; c++)
            if (g.crabHp(c) > 0) g.crabHp(c) = -1;
    } else if (g.crabKills / 2.0 > g.crabSlotMax && g.crabSlotMax < 3) {
        g.crabSlotMax++;
        SpawnCrab(g.crabSlotMax);
    }
}

// One frame of a crab: body, death chain, stage rules; the legs after.
void CrabFrame(int16_t i, bool emerging) {
    const float bodyX = g.crabX(i) + g.crabSpeed(i);
    const int16_t hp = g.crabHp(i);
    if (hp <= 0) {
        if (hp >= -3) {
            DrawExplosion(static_cast<int16_t>(hp + 3), bodyX, g.crabY(i), kFalse, 96, 96);
            if (Odd(g.gameClock)) {
                if (hp == 0 && g.gameActive) BookKill();
                g.crabHp(i)--;
            }
        } else if (hp >= -11 && Odd(g.gameClock)) {
            g.crabHp(i)--;
        }
    } else {
        LoadSpriteBuffers(50, 44, Pic(kImgcr, 0), Pic(kImgcr, 1), kFalse, kFalse, kFalse);
        DrawMaskedSprite(bodyX, g.crabY(i) + (emerging ? 0 : g.crabBob(i)), 50, 44, 50, 44, kFalse, 0, 0, kFalse);
    }
    if (g.crabHp(i) == -12) {
        GoneCrabRules(i);
        return;
    }
    if (emerging)
        EmergeLegs(i);
    else
        WalkLegs(i);
}

void SteerCrab(int16_t c) {
    int16_t& v = g.crabSpeed(c);
    if (v > 48 - 8 * c) v = static_cast<int16_t>(RoundI(v / 4.0));
    if (g.playerX < g.crabX(c)) {
        if (v > 6 * c - 40) v = static_cast<int16_t>(v - (c + 1));
    } else if (v < 40 - 6 * c) {
        v = static_cast<int16_t>(v + c + 1);
    }
    int16_t& bob = g.crabBob(c);
    if (Odd(bob))
        bob = static_cast<int16_t>(bob > 31 ? bob - 1 : bob + 4);
    else
        bob = static_cast<int16_t>(bob < -31 ? bob + 1 : bob - 4);
}

// The wreck the finale's crab breaks out of: it opens, closes a little and
// opens again as the crab crosses the middle, then bursts apart.
void RunWreck(int16_t c) {
    const float x = g.crabX(c), W = g.fieldWidth, H = g.fieldHeight;
    float& gap = g.crabEmergeGap;
    if (x < W / 2) {
        g.stageShift = 2000;
        g.shutterPending = kFalse;
    }
    if (x > W * 2 / 3) {
        gap -= (H - gap) / 16;
        if (gap <= 0)
            for (int s = 0; s <= 1; s++) {
                g.crabFootX(0, s, c) = x + 400;
                g.crabFootX(1, s, c) = x;
                g.crabFootX(2, s, c) = x - 1000;
            }
    } else if (x > W * 5 / 9) {
        gap -= (H - gap) / 96;
    } else if (x > W * 4 / 9) {
        gap += (H - gap) / 96;
    } else if (x > W * 3 / 9) {
        gap -= (H - gap) / 96;
    }
    gap = std::min(gap, H / 2);
    int n = g.frameTick % 4;
    if (n == 3) n = 1;
    LoadSpriteBuffers(128, 128, Pic(kImghx, n), Pic(kImghx, 3), kFalse, kFalse, kTrue);
    DrawMaskedSprite(x, gap - 960, 128, 64, 128, 64, kTrue, 0, 0, kFalse);
    DrawMaskedSprite(x, H - gap + 960, 128, 64, 128, 64, kTrue, 0, 128, kFalse);
}

// Blanks the backdrop beyond a wall; the band may come with its edges in
// either order, and one lying wholly off the window draws nothing.
void BlankBand(float y1, float y2) {
    const float winW = static_cast<float>(plat::WindowWidth()), winH = static_cast<float>(plat::WindowHeight());
    const float top = std::max(std::min(y1, y2), 0.0f), bottom = std::min(std::max(y1, y2), winH);
    if (bottom <= top) return;
    BoxTw(0, top, winW, bottom, kBlack);
}

}  // namespace

void SpawnCrab(int16_t index) {
    if (index < 0 || index > 3) return;
    int live = 0;
    for (int c = 0; c <= 3; c++)
        if (g.crabHp(c) > 0) live++;
    if (live > g.crabSlotMax) return;
    const int16_t i = index;
    if (VbMod(i + g.crabKills, 2) != 0) {
        g.crabX(i) = g.fieldWidth * 1.25f;
        g.crabSpeed(i) = static_cast<int16_t>(8 * i - 16);
    } else {
        g.crabX(i) = -0.25f * g.fieldWidth;
        g.crabSpeed(i) = static_cast<int16_t>(48 - 8 * i);
    }
    g.crabY(i) = g.fieldHeight / 2;
    double hp = (g.optionCount * 16.0 + 16) * 9 * 4 / (i + 1);
    if (g.playMode == 6) hp /= 2;
    g.crabHp(i) = static_cast<int16_t>(RoundI(hp));
    for (int s = 0; s <= 1; s++)
        for (int l = 0; l <= 2; l++) {
            g.crabClawX(l, s, i) = g.crabX(i);
            g.crabFootX(l, s, i) = g.crabX(i);
            g.crabFootY(l, s, i) = g.crabY(i);
            g.crabFootState(l, s, i) = 0;
        }
}

void UpdateCrabCorridor() {
    const float x0 = -static_cast<float>(g.corridorScroll) * 30;
    if (Odd(g.gameClock)) {
        g.corridorScroll = VbMod(g.corridorScroll + 1, 120);
    } else {
        for (int c = 0; c <= g.crabSlotMax && c <= 3; c++) {
            g.crabX(c) -= 30;
            for (int s = 0; s <= 1; s++)
                for (int l = 0; l <= 2; l++) {
                    g.crabFootX(l, s, c) -= 30;
                    g.crabClawX(l, s, c) -= 30;
                }
        }
    }
    const float floorY = g.fieldHeight - g.corridorMargin + 8 + g.stageShift;
    const float ceilingY = g.corridorMargin - 2400 - g.stageShift;
    g.drawWidth = 1;
    BlankBand(floorY, static_cast<float>(plat::WindowHeight()));
    BlankBand(0, ceilingY);
    LoadSpriteBuffers(120, 80, Pic(kImgcrw, 0), Pic(kImgcrw, 1), kFalse, kFalse, kFalse);
    for (float x = x0; x < g.fieldWidth; x += 3600) DrawMaskedSprite(x, floorY, 0, 0, 120, 80, kFalse, 0, 0, kFalse);
    LoadSpriteBuffers(120, 80, Pic(kImgcrw, 0), Pic(kImgcrw, 1), kFalse, kTrue, kFalse);
    for (float x = x0; x < g.fieldWidth; x += 3600) DrawMaskedSprite(x, ceilingY, 0, 0, 120, 80, kFalse, 0, 0, kFalse);
}

void RunCrabStep() {
    const int16_t last = std::min<int16_t>(g.crabSlotMax, 3);
    for (int16_t c = 0; c <= last; c++) {
        g.enemyIndex = c;
        if (g.crabHp(c) > 0) {
            if (g.crabEmergeGap > 0)
                g.crabSpeed(c) = 160;
            else
                SteerCrab(c);
            g.crabX(c) += g.crabSpeed(c);
        }
        g.crabY(c) = g.fieldHeight / 2;
        const bool emerging = g.crabEmergeGap > 0;
        if (emerging)
            UpdateEmergingCrab(c, g.crabX(c), g.crabY(c), 0, 0);
        else
            UpdateCrab(c, g.crabX(c), g.crabY(c), 0, 0);
        if (emerging) RunWreck(c);
        const int16_t before = g.crabHp(c);
        const Flag touched = UpdateCrab(c, g.playerX, g.playerY, -1, 0);
        if (before > 0 && touched) KillPlayer();
    }
}

Flag UpdateEmergingCrab(int16_t index, float, float, int16_t, int16_t) {
    if (index >= 0 && index <= 3) CrabFrame(index, true);
    return kFalse;
}

Flag UpdateCrab(int16_t index, float x, float y, int16_t mode, int16_t damage) {
    if (mode != 0) return HitTestCrab(index, x, y, damage);
    if (index < 0 || index > 3) return kFalse;
    CrabFrame(index, false);
    return kFalse;
}
