// The fourth boss's arm beams: a chain of 41 points from an emitter on each
// side section to its cannon, swinging in a travelling wave once the cannon
// is off the left edge, with pulses that run along it (plain cycle: they
// kill by contact) or drop vertical bolts (mirrored cycle). Nothing cuts a
// beam: blockers only spark and take their damage.
#include <cmath>

#include "audio/sound_effects.h"
#include "characters/characters.h"
#include "core/draw.h"
#include "core/game_state.h"
#include "core/vbmath.h"
#include "medley/medley.h"

namespace {

// Shapes two waving beams, moves their pulses and bolts, tests for hits and draws, in that order
// within an update. Shaping fills the point tables that the later steps index by pulse position,
// from 0 at the emitter to 40 at the trail end, where 40 also marks an idle pulse. An arm is off
// screen once its trail end has passed x 0, and its pulses are tested only then. Drawing changes
// state as well: it grows the pulses, and a pulse does not move before it reaches full size.
constexpr int32_t kBlue = 0xFF0000, kCyan = 0xFFFF00, kWhite = 0xFFFFFF, kMagenta = 0xFF00FF;
constexpr float kPeak = 1500;
constexpr float kBoltStep = 280;

float Side(int i) { return i == 0 ? 1.0f : -1.0f; }
float Emitter() { return g.vantroxMk4X + g.vantroxMk4SideDx - 2100; }
float TrailEnd(int i) { return g.vantroxMk4X + g.vantroxMk4SideDx + g.vantroxMk4CannonReach(i) + 900; }
// Boss position and side offset cancel out here: the arm is out once the cannon's reach is below
// -3000.
bool ArmOut(int i) { return Emitter() > TrailEnd(i); }
bool OffScreen(int i) { return TrailEnd(i) < 0; }
bool Mirrored() { return g.vantroxMk4Mirrored == 1; }
float PulseFull() { return Mirrored() ? 7.0f : 14.0f; }

// Gives the amplitude that point k should approach. Until the arm is fully out this is 150 along
// the whole beam; afterwards it is 1500, tapered by 300 a point at both ends, so k 3 and k 37 both
// get 900.
float TargetAmplitude(int i, int k) {
    const bool full = i == 0 ? g.vantroxMk4CannonState == 3 && OffScreen(0) : OffScreen(1);
    if (!full) return kPeak / 10;
    float v = kPeak;
    if (k < 5) v = 300.0f * static_cast<float>(k);
    if (k > 35) v = 300.0f * static_cast<float>(40 - k);
    // Amplitudes change by multiplication, so a target of 0 would shrink an end point to nothing,
    // and no factor could raise it again.
    return v == 0 ? 1 : v;
}

void ShapePoint(int i, int k, float axisY) {
    const float e = Emitter();
    const float spacing = (e - TrailEnd(i)) / 40;
    const float v = TargetAmplitude(i, k);
    float& amp = g.vantroxMk4BeamAmp(i, k);
    // The amplitude moves by a fifth per call and stops inside a dead band: growing from 150
    // toward 1500 ends after 12 steps near 1337, since 1.2 times that exceeds the target.
    if (0.8f * amp > v)
        amp *= 0.8f;
    else if (v > 1.2f * amp)
        amp *= 1.2f;
    const float kf = static_cast<float>(k);
    g.vantroxMk4BeamY(i, k) = axisY + std::sin((kf + g.vantroxMk4WavePhase) * 3.14159f / 10) * amp;
    g.vantroxMk4BeamX(i, k) = e - spacing * kf;
}

void Shape(float y) {
    for (int k = 40; k >= 0; k--) {
        // The phase drops on every fourth call, which carries the crests one point toward the
        // trail end. Point 0 is shaped last and uses the new phase at once; points 1 to 40 follow
        // on the next call.
        if (k == 0) {
            if (g.vantroxMk4WaveTick < 3) {
                g.vantroxMk4WaveTick++;
            } else {
                g.vantroxMk4WaveTick = 0;
                g.vantroxMk4WavePhase--;
            }
        }
        for (int i = 0; i <= 1; i++) {
            if (ArmOut(i)) ShapePoint(i, k, y + Side(i) * (g.vantroxMk4SideDy - 250));
            if (Mirrored()) g.vantroxMk4BeamAmp(1, k) = g.vantroxMk4BeamAmp(0, k);
        }
    }
}

// Puts a bolt on its exit edge. Bolt 0 travels down and bolt 1 up, so the next step carries it
// outside the field, which MovePulse takes as free to drop again.
void ParkBolt(int i, int p) { g.vantroxMk4DropY(i, p) = i == 0 ? g.fieldHeight : 0; }

void MovePulse(int i, int p) {
    int16_t& pos = g.vantroxMk4PulsePos(i, p);
    if (g.vantroxMk4PulseSize(i, p) < PulseFull()) return;
    if (!Mirrored()) {
        if (g.vantroxMk4Tick % 2 == 0 && pos < 40) pos++;
        return;
    }
    if (i != 0) return;
    if (g.vantroxMk4Tick % 3 == 0 && pos < 40) pos++;
    g.vantroxMk4PulsePos(1, p) = pos;
    // New bolts start only when both old ones have left the field, one from the current pulse
    // point of each beam.
    if (g.vantroxMk4DropY(0, p) > g.fieldHeight && g.vantroxMk4DropY(1, p) < 0) {
        for (int a = 0; a <= 1; a++) {
            const int16_t at = g.vantroxMk4PulsePos(a, p);
            g.vantroxMk4DropX(a, p) = g.vantroxMk4BeamX(a, at);
            g.vantroxMk4DropY(a, p) = g.vantroxMk4BeamY(a, at);
        }
        PlaySoundEffect(sndBossLaser);
    }
}

void LaunchPulse(int i, int p) {
    if (g.vantroxMk4PulseTimer <= 20) return;
    // One timer serves the pulses of both arms and is cleared before the remaining conditions, so
    // a refused launch also costs a wait of 21 calls.
    g.vantroxMk4PulseTimer = 0;
    if (Mirrored()) {
        if (!(OffScreen(0) && OffScreen(1))) return;
        for (int a = 0; a <= 1; a++) {
            g.vantroxMk4PulsePos(a, p) = 0;
            g.vantroxMk4PulseSize(a, p) = 1;
            g.vantroxMk4DropX(a, p) = g.vantroxMk4BeamX(a, 0);
            ParkBolt(a, p);
        }
        PlaySoundEffect(sndShot);
    } else if (g.vantroxMk4CannonState == 3) {
        g.vantroxMk4PulsePos(i, p) = 0;
        g.vantroxMk4PulseSize(i, p) = 1;
        PlaySoundEffect(sndShot);
    }
}

void StepPulses() {
    if (g.vantroxMk4PulseTimer < 21) g.vantroxMk4PulseTimer++;
    for (int p = 0; p < 8; p++)
        for (int i = 0; i <= 1; i++) {
            if (OffScreen(i) || g.vantroxMk4CannonState == 4) {
                if (g.vantroxMk4PulsePos(i, p) < 40)
                    MovePulse(i, p);
                else
                    LaunchPulse(i, p);
            }
            // Both bolts move in both passes of the inner loop, 560 per call, which is the length
            // DrawArm gives them.
            g.vantroxMk4DropY(0, p) += kBoltStep;
            g.vantroxMk4DropY(1, p) -= kBoltStep;
        }
}

void HitRangeBox(float x, float y, float hx, float hy) {
    if (!g.showHitRange) return;
    g.drawWidth = 1;
    BoxTw(x - hx, y - hy, x + hx, y + hy, kMagenta);
}

// Beam points: blockers spark and take damage; the player dies by contact.
void TestPoints() {
    for (int k = 0; k <= 40; k++)
        for (int i = 0; i <= 1; i++) {
            if (!ArmOut(i)) continue;
            const float bx = g.vantroxMk4BeamX(i, k), by = g.vantroxMk4BeamY(i, k);
            if (!(bx > -240 && bx < g.fieldWidth + 240)) continue;
            MedleyBoltStopped(bx, by, 0, 0);
            if (WithinBox(g.playerX, g.playerY, bx, by, 180, 180)) KillPlayer();
            HitRangeBox(bx, by, 180, 180);
        }
}

// The three boxes of a running pulse, half-sizes x by y.
constexpr float kPulseBox[3][2] = {{690, 690}, {450, 870}, {870, 450}};

void TestPulsesAndBolts() {
    for (int p = 0; p < 8; p++)
        for (int i = 0; i <= 1; i++) {
            if (!OffScreen(i)) continue;
            const int16_t at = g.vantroxMk4PulsePos(i, p);
            const float px = g.vantroxMk4BeamX(i, at), py = g.vantroxMk4BeamY(i, at);
            MedleyBoltStopped(px, py, 0, 0);
            // An idle pulse rests on point 40, whose x is negative while the arm is off screen, so
            // the px test leaves it out.
            if (!Mirrored() && px > 0) {
                for (const auto& b : kPulseBox) {
                    if (WithinBox(g.playerX, g.playerY, px, py, b[0], b[1])) KillPlayer();
                    if (g.showHitRange) {
                        g.drawWidth = 1;
                        BoxTw(px - b[0], py - b[1], px + b[0], py + b[1], kMagenta);
                    }
                }
            }
            const float dx = g.vantroxMk4DropX(i, p), dy = g.vantroxMk4DropY(i, p);
            if (MedleyBoltStopped(dx, dy, 0, 0)) {
                ParkBolt(i, p);
            } else if (g.playerDeathTimer < 0 && g.respawnTimer == 0 && !PlayerCharacterShielded() &&
                       WithinBox(g.playerX, g.playerY, dx, dy, 180, 360)) {
                KillPlayer();
                ParkBolt(i, p);
            }
            HitRangeBox(dx, dy, 180, 360);
        }
}

// A pen never thinner than one pixel: the pulses are dots drawn as lines of
// length zero, which show only with a pen of some width.
void Pen(float width) {
    const int32_t w = RoundI(width);
    g.drawWidth = static_cast<int16_t>(w < 1 ? 1 : w);
}

void DrawArm(int i, int pass) {
    constexpr int32_t kColour[3] = {kWhite, kCyan, kBlue};
    constexpr float kBase[3] = {8, 12, 20}, kPulse[3] = {0, 3, 4};
    constexpr float kDot[3] = {6, 7, 8}, kBolt[3] = {6, 10, 14};
    const int32_t colour = kColour[pass];
    const bool throbbing = OffScreen(i) || g.vantroxMk4CannonState == 4;
    for (int k = 1; k <= 40; k++) {
        float w = kBase[pass];
        // The parity of k minus the wave tick thickens alternate links, and the pattern swaps as
        // the tick changes; the blue pass switches between 20 and 24.
        if (throbbing)
            w += kPulse[pass] *
                 static_cast<float>(VbMod(RoundI(std::fabs(static_cast<float>(k) - g.vantroxMk4WaveTick)), 2));
        Pen(w);
        LineTw(static_cast<float>(RoundI(g.vantroxMk4BeamX(i, k - 1))),
               static_cast<float>(RoundI(g.vantroxMk4BeamY(i, k - 1))),
               static_cast<float>(RoundI(g.vantroxMk4BeamX(i, k))), static_cast<float>(RoundI(g.vantroxMk4BeamY(i, k))),
               colour);
    }
    for (int p = 0; p < 8; p++) {
        float& size = g.vantroxMk4PulseSize(i, p);
        if (OffScreen(i)) {
            // This runs in each of the three passes, so a pulse gains 1.5 per call and needs nine
            // calls to grow from 1 to 14. Idle pulses are resized too.
            if (size < PulseFull()) size += 0.5f;
        } else if (size > 1) {
            size -= 1;
        }
        const int16_t at = g.vantroxMk4PulsePos(i, p);
        if (at == 40) continue;
        const float px = g.vantroxMk4BeamX(i, at), py = g.vantroxMk4BeamY(i, at);
        Pen(size * (static_cast<float>(VbMod(std::abs(p + g.vantroxMk4Tick), 3)) + kDot[pass]));
        LineTw(px, py, px, py, colour);
        if (Mirrored()) {
            Pen(kBolt[pass]);
            const float dx = g.vantroxMk4DropX(i, p), dy = g.vantroxMk4DropY(i, p);
            LineTw(dx, dy - kBoltStep, dx, dy + kBoltStep, colour);
        }
    }
}

}  // namespace

void UpdateVantroxMk4ArmBeams(float, float y, Flag, Flag, Flag) {
    bool anyCore = false;
    for (int c = 0; c < 4; c++)
        if (g.vantroxMk4Hp(c) >= 0) anyCore = true;
    if (!anyCore) return;
    Shape(y);
    StepPulses();
    TestPoints();
    TestPulsesAndBolts();
    // Pass 2 is the wide blue line and pass 0 the narrow white one. With the pass as the outer
    // loop, blue from one arm cannot cover white of the other where they cross.
    for (int pass = 2; pass >= 0; pass--)
        for (int i = 0; i <= 1; i++)
            if (ArmOut(i)) DrawArm(i, pass);
}
