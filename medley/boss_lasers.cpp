// The medley bosses' charged lasers on laser slot 11: a 16-frame charge,
// then a pair of thick beams flying out at 800 twips a frame, cut back by
// the scenery and the player's blocking part, deadly to the player.
#include "audio/sound_effects.h"
#include "characters/characters.h"
#include "core/damage.h"
#include "core/draw.h"
#include "core/game_state.h"
#include "core/vbmath.h"
#include "medley/boss_model.h"
#include "medley/medley.h"
#include "stages/stages.h"

namespace {

// The update functions start a charge when the slot is idle; otherwise they describe the beam
// afresh from the boss's current position and hand it to RunBossLaser, which steps it and then
// scans and draws both axes. Slot states 5 to 8 charge, 1 extends from the muzzle, 2 and 3 fly
// free, and 0 is idle. Both beams of a pair share one front, rear and length, and a charge count
// of 0 tells the drawing that the beam is out.
constexpr int16_t kSlot = 11;
constexpr float kStep = 800;
constexpr int32_t kBlue = 0xFF0000, kCyan = 0xFFFF00, kRed = 255, kYellow = 0xFFFF, kWhite = 0xFFFFFF;

float& Front() { return g.laserFrontX(kSlot); }
float& Rear() { return g.laserRearX(kSlot); }
int16_t& State() { return g.laserState(kSlot); }

// True when less than one step of beam remains. Going left with the rear at 5000 and the front at
// 4500, 4500 > 4200 holds and the beam ends.
bool ShorterThanAStep(float d) { return d > 0 ? Rear() + kStep > Front() : Front() > Rear() - kStep; }

// x lies nearer the muzzle than the cut.
bool Nearer(float x, float cut, float d) { return d > 0 ? x < cut : x > cut; }

// Can only shorten the beam, so the order in which obstacles are found doesn't matter.
void CutTo(float& cut, float x, float d) {
    if (Nearer(x, cut, d)) cut = x;
}

void TestSample(const BossLaser& l, float x, float rowY, float& cut) {
    const float d = l.d;
    if (g.showHitRange) {
        g.drawWidth = 1;
        BoxTw(x - 120, rowY - l.debugHalfHeight, x + 120, rowY + l.debugHalfHeight, kRed);
    }
    if (HitTestProminences(x, rowY, kFalse)) {
        CutTo(cut, x, d);
        DrawRicochetSpark(cut, rowY);
    }
    if (HitTestShutters(x, rowY)) {
        CutTo(cut, x, d);
        DrawRicochetSpark(cut, rowY);
    }
    if (CollideFortress(x, rowY, g.blockedX, g.blockedY, 1)) {
        // The cut goes to the blocked point rather than the sample, so it can land between two
        // samples.
        CutTo(cut, g.blockedX, d);
        DrawRicochetSpark(g.blockedX, g.blockedY);
    }
    // The blocking parts keep no point of their own: the fortress's one serves.
    if (MedleyPlayerBlockerStops(x, rowY)) {
        CutTo(cut, g.blockedX, d);
        DrawRicochetSpark(g.blockedX, g.blockedY);
    }
    if (PlayerCharacterShielded()) return;
    // The window is 480 twips wide and samples are 240 apart, so a beam passing right through
    // can't step over the player.
    if (g.playerX - 240 < x && x < g.playerX + 240 && g.playerY - l.playerHalfHeight < rowY &&
        rowY < g.playerY + l.playerHalfHeight)
        KillPlayer();
}

// Every sample from the front back to the muzzle, nine rows 15 twips apart;
// a blocker does not end the row, only a sample beyond the cut does.
void ScanBeam(const BossLaser& l, float axis) {
    const float d = l.d;
    float cut = Front() < 0 ? 0 : Front();
    for (int r = 0; r < 9; r++) {
        const float rowY = axis - 60 + 15 * static_cast<float>(r);
        const float rear = Rear() < 0 ? 0 : Rear();
        // Later rows start from the front already shortened by earlier ones. Going right from 6000
        // with a block at 5500, the next sample at 5760 lies beyond the cut and ends the row; the
        // next row starts at 5500.
        for (float x = Front() < 0 ? 0 : Front(); d > 0 ? x >= rear : x <= rear; x -= d * 240) {
            if (d > 0 ? x > cut : x < cut) break;  // beyond the cut
            TestSample(l, x, rowY, cut);
            Front() = cut;
        }
    }
    if (cut != g.fieldWidth) Front() = cut;
    if (State() < 5 && (d > 0 ? Rear() + 200 > Front() : Rear() + 200 < Front())) Front() = Rear();
}

int32_t LayerColor(int n) { return n == 4 ? g.glowOuterColor : n == 3 ? g.glowInnerColor : kWhite; }

int16_t PenWidth(const BossLaser& l, double v) {
    const int32_t w = RoundI(l.widthNum * v / l.widthDen);
    return static_cast<int16_t>(w < 1 ? 1 : w);
}

void DrawBeam(const BossLaser& l, float axis) {
    // The width factor alternates each clock tick, which makes the beam flicker.
    const double k = g.gameClock % 2 == 0 ? 2.1 : 1.9;
    const float r = Rear() < 0 ? 0 : Rear(), f = Front() < 0 ? 0 : Front();
    static const float kFlareLength[6] = {68, 56, 44, 32, 20, 8};
    static const double kFlareFactor[6] = {0.4, 0.7, 1.5, 2.3, 3.1, 3.5};
    // Widest layer first, so the narrower white ones end up on top of the glow colours.
    for (int n = 4; n >= 1; n--) {
        const int32_t c = LayerColor(n);
        g.drawWidth = PenWidth(l, 4 * n * k);
        LineTw(r, axis, f, axis, c);
        for (int i = 0; i < 6; i++) {
            g.drawWidth = PenWidth(l, kFlareFactor[i] * n * k);
            // The flare tapers backwards: the thinnest line starts 68 * 15 = 1020 twips behind the
            // rear, the thickest only 120. It follows the rear, so it travels with a beam that has
            // left the muzzle.
            LineTw(r - l.d * kFlareLength[i] * 15, axis, r + l.d * l.flareReach, axis, c);
        }
    }
}

// Fans of lines that grow and shrink within each charging stage.
void DrawChargeGlow(const BossLaser& l, float axis) {
    const int c = *l.charge;
    // The fan size peaks in mid-stage: charges 10, 8, 6, 4, 2 give 2, 4, 6, 4, 2.
    const int m = c < 7 ? c : 12 - c;
    g.drawWidth = 2;
    const int32_t colours[3] = {g.glowOuterColor, g.glowInnerColor, kWhite};
    const float spread[3] = {80, 60, 40}, reach[3] = {20, 15, 10};
    for (int p = 0; p < 3; p++) {
        const float far = p == 0 && l.glowCrossed ? -1.0f : 1.0f;
        for (int j = 0; j <= m; j++) {
            const float a = static_cast<float>(m - j) * spread[p] / l.glowQ;
            const float b = far * static_cast<float>(m - j) * reach[p];
            // Line ends spread with the square of j, up to 720 twips at j = 6; the last line of
            // each fan lies on the axis itself.
            const float x1 = l.glowX0 + l.d * 20 * static_cast<float>(j * j);
            LineTw(l.glowX0, axis + a, x1, axis + b, colours[p]);
            LineTw(l.glowX0, axis - a, x1, axis - b, colours[p]);
        }
    }
}

// The glow colours are shared globals, so the player's own must be put back after a boss beam has
// used them.
void RestorePlayerGlow() {
    const bool warm = (g.playerKind == 5 && !g.anotherAv) || g.playerKind == 3 || g.playerKind == 8;
    g.glowOuterColor = warm ? kRed : kBlue;
    g.glowInnerColor = warm ? kYellow : kCyan;
}

// Moves the beam one frame; false when nothing is drawn.
bool StepLaser(const BossLaser& l) {
    int16_t& state = State();
    const float d = l.d;
    if (state >= 5 && state <= 8) {
        if (l.deadWhileCharging) return false;
        // Keeps the front on the moving charge point, so the beam leaves from where the hull is at
        // release. The fourth boss's start code sets no front and relies on this.
        if (l.chargesAtPoint) Front() = l.chargeX;
        int16_t& c = *l.charge;
        // Each stage counts 12 down faster, by 2, 3, 4 and then 5 a frame, taking 6, 4, 3 and 3
        // frames: 16 in all.
        c = static_cast<int16_t>(c - (state - 3));
        if (c < 1) {
            c = 0;
            state++;
            if (state < 9) {
                c = 12;
            } else {
                state = 1;
                PlaySoundEffect(sndLaser);
            }
            return false;
        }
        return true;
    }
    switch (state) {
        case 1:
            if (l.deadWhileExtending) {
                state = 2;
                break;
            }
            // The rear stays pinned to the muzzle while the front advances. The length counts
            // frames, not distance, so a limit of 8 gives nine frames of extension.
            Rear() = l.muzzleX;
            Front() += d * kStep;
            g.laserLength(kSlot) += 1;
            if (g.laserLength(kSlot) > l.extensionLimit) state = 2;
            break;
        case 2:
            Front() += d * kStep;
            Rear() += d * kStep;
            // Counts the extension frames back down, so free flight lasts about as long as the
            // extension unless an edge or a cut ends it sooner.
            g.laserLength(kSlot) -= 1;
            // A beam held by an obstacle ends here: its front keeps being cut back while its rear
            // catches up.
            if (ShorterThanAStep(d)) {
                state = 0;
                return false;
            }
            if (g.laserLength(kSlot) <= 0 || Rear() <= 0 || Front() >= g.fieldWidth) state = 3;
            break;
        case 3:
            Front() += d * kStep;
            Rear() += d * kStep;
            if (ShorterThanAStep(d) || (d > 0 ? Rear() + kStep >= g.fieldWidth : Rear() - kStep <= 0)) {
                state = 0;
                return false;
            }
            break;
        default:
            return false;
    }
    return true;
}

BossLaser Mk2Laser(float x, float y, float halfGap) {
    BossLaser l{};
    l.d = 1;
    l.muzzleX = x + 2000;
    // The two axes lie 120 twips outside the gap on either side.
    l.axis0 = y + halfGap + 120;
    l.axis1 = y - halfGap - 120;
    l.extensionLimit = 8;
    l.deadWhileCharging = l.deadWhileExtending = g.vantroxMk2Hp(0) < 1 && g.vantroxMk2Hp(1) < 1;
    l.charge = &g.vantroxMk2LaserCharge;
    l.glowX0 = x + 1800;
    l.glowQ = 3;
    l.playerHalfHeight = l.debugHalfHeight = 120;
    l.flareReach = 215;
    l.widthNum = 2;
    l.widthDen = 3;
    return l;
}

BossLaser Mk3Laser(float x, float y) {
    BossLaser l{};
    l.d = -1;
    l.muzzleX = x - 2500;
    // JawDy is negative, so the beams run 120 twips inside the jaws: 536 from the centre at rest,
    // 1936 when fully open.
    l.axis0 = y + g.vantroxMk3JawDy + 120;
    l.axis1 = y - g.vantroxMk3JawDy - 120;
    l.extensionLimit = 64;
    l.deadWhileCharging = l.deadWhileExtending =
        g.vantroxMk3Hp(0) < 1 && g.vantroxMk3Hp(1) < 1 && g.vantroxMk3Hp(2) < 1;
    l.charge = &g.vantroxMk3LaserCharge;
    l.glowX0 = x - 2400;
    l.glowQ = 3;
    l.playerHalfHeight = l.debugHalfHeight = 240;
    l.flareReach = 115;
    l.widthNum = 1;
    l.widthDen = 1;
    return l;
}

int Mk4Pattern() { return VbMod(g.vantroxMk4LaserPattern, 3); }

bool Mk4MainCoresGone() { return g.vantroxMk4Hp(0) < 1 && g.vantroxMk4Hp(1) < 1; }

BossLaser Mk4Laser(float x, float y) {
    static const float kMuzzle[3] = {2800, 2000, 1700};
    static const float kAxis[3] = {520, 960, 0};
    const int pattern = Mk4Pattern();
    BossLaser l{};
    l.d = -1;
    l.muzzleX = x - kMuzzle[pattern];
    l.axis0 = y + kAxis[pattern];
    l.axis1 = y - kAxis[pattern];  // pattern 2: one beam, taken twice
    l.extensionLimit = 16;
    // Losing the main cores doesn't stop a charge under way, only the extension; the charge stops
    // when the side cores are dead too.
    l.deadWhileCharging = Mk4MainCoresGone() && g.vantroxMk4Hp(2) < 1 && g.vantroxMk4Hp(3) < 1;
    l.deadWhileExtending = Mk4MainCoresGone();
    l.chargesAtPoint = true;
    l.chargeX = x - (pattern == 0 ? 2100.0f : 1300.0f);
    l.charge = &g.vantroxMk4LaserCharge;
    l.glowX0 = l.chargeX;
    l.glowQ = 6;
    l.glowCrossed = true;
    l.playerHalfHeight = l.debugHalfHeight = 120;
    l.flareReach = 115;
    l.widthNum = 1;
    l.widthDen = 2;
    return l;
}

// With its main cores gone the boss throws aimed shots from the laser's
// charge points, one enemy slot a frame by its cannon hold's timer.
void FireMk4AimedShots(float x, float y) {
    if (g.vantroxMk4Hp(2) < 1 && g.vantroxMk4Hp(3) < 1) return;
    if (g.vantroxMk4Mirrored != 1 || g.vantroxMk4Phase != 9 || g.playerX <= g.fieldWidth / 5 * 3) return;
    // Timer values 1 to 8 pick slots 0 to 7 and 9 starts again at 0. Slots four apart share an
    // origin.
    const int32_t slot = (g.medleyBossTimer - 1) % 8;  // a timer of 0 matches no slot
    if (slot < 0) return;
    const int16_t i = static_cast<int16_t>(slot);
    const float sx = g.aimedShotX(0, i), sy = g.aimedShotY(0, i);
    // A shot still on the field keeps its slot, so nothing in flight is replaced.
    if (sx >= 0 && sx <= g.fieldWidth && sy >= 0 && sy <= g.fieldHeight) return;
    static const float kOrigin[4][2] = {{-2100, -520}, {-1300, -960}, {-2100, 520}, {-1300, 960}};
    UpdateAimedShots(i, kTrue, x + kOrigin[i % 4][0], y + kOrigin[i % 4][1]);
    PlaySoundEffect(sndShot);
}

// The charge must start above 0, since RunBossLaser takes 0 to mean a finished charge. The rear is
// left alone because the extension sets it.
void StartCharge(int16_t& charge, float front) {
    State() = 5;
    charge = 12;
    g.laserLength(kSlot) = 0;
    Front() = front;
}

}  // namespace

void RunBossLaser(const BossLaser& l) {
    // Leaves before the glow colours are touched, so this exit has nothing to restore.
    if (!StepLaser(l)) return;
    g.glowOuterColor = kBlue;
    g.glowInnerColor = kCyan;
    const float axes[2] = {l.axis0, l.axis1};
    // A cut found on the first axis also shortens the second in the same frame, because they share
    // the front.
    for (float axis : axes) {
        if (*l.charge == 0) {
            ScanBeam(l, axis);
            DrawBeam(l, axis);
        } else {
            DrawChargeGlow(l, axis);
        }
    }
    RestorePlayerGlow();
}

void UpdateVantroxMk2Laser(int16_t, float x, float y, float halfGap, Flag) {
    if (State() == 0) {
        // This beam flies right, so it needs the player on that side and the boss in the left
        // half.
        if (g.playerX > x && x < g.fieldWidth / 2) StartCharge(g.vantroxMk2LaserCharge, x + 2000);
        return;
    }
    RunBossLaser(Mk2Laser(x, y, halfGap));
}

void UpdateVantroxMk3Laser(int16_t, float x, float y, float, Flag) {
    if (State() == 0) {
        const int16_t s = g.vantroxMk3AttackStep;
        // Starts only while the jaws are opening or in the hold up to step 90, never while they
        // close, and only with the player to the left.
        if (((s >= 3 && s <= 13) || (s >= 25 && s <= 90)) && x > g.playerX)
            StartCharge(g.vantroxMk3LaserCharge, x - 2500);
        return;
    }
    RunBossLaser(Mk3Laser(x, y));
}

void UpdateVantroxMk4Laser(int16_t, float x, float y, float, Flag) {
    if (State() == 0) {
        // Reached only with the slot idle, so a beam already under way plays out before the aimed
        // shots begin.
        if (Mk4MainCoresGone()) {
            FireMk4AimedShots(x, y);
            return;
        }
        const int16_t phase = g.vantroxMk4Phase;
        const bool walking = x < g.fieldWidth / 4 * 3 && phase != 0;
        const bool spreading = phase == g.vantroxMk4SpreadPhase && x > g.playerX;
        if (g.medleyBossOpening == 35 && g.vantroxMk4LaserArmed && (walking || spreading)) {
            // Advances before the charge, so one pattern holds for the whole shot. InitVantroxMk4
            // sets 2, which makes the first shot pattern 0.
            g.vantroxMk4LaserPattern = static_cast<float>(VbMod(g.vantroxMk4LaserPattern + 1, 3));
            State() = 5;
            g.vantroxMk4LaserCharge = 12;
            g.laserLength(kSlot) = 0;
        }
        return;
    }
    RunBossLaser(Mk4Laser(x, y));
}
