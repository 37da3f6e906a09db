// BOSS RUSH: the opponents in their fixed order, each driven by its
// character's routines facing left; the dragon and fortress entries that the
// main loop fights; the carriers and pickups that open the rush; and the
// hand-over to the crab finale.
#include <algorithm>
#include <cmath>

#include "audio/sound_effects.h"
#include "characters/characters.h"
#include "core/damage.h"
#include "core/draw.h"
#include "core/game_state.h"
#include "core/pictures.h"
#include "core/sprites.h"
#include "core/vbmath.h"
#include "platform/timer.h"
#include "stages/stages.h"

namespace {

constexpr int16_t kVantrox = 7, kNex = 1, kBrummok = 3, kSpindrak = 2, kMiredox = 4, kHexavond = 8, kLumidrax = 9,
                  kArvelin = 0, kMordayne = 5;

// The index must be within the order, so DeathStep checks for the end before anything calls this
// again.
int16_t Kind() { return g.bossRushOrder(g.bossRushIndex); }

float TwoThirds() { return g.fieldWidth * 2 / 3; }

// Adds one per call, so a level climbs over several frames. A value already above the cap is
// pulled down to it.
void RaiseTo(int16_t& v, int cap) { v = static_cast<int16_t>(std::min<int>(v + 1, cap)); }

bool Within240(float x, float y) { return std::fabs(x - g.playerX) < 240 && std::fabs(y - g.playerY) < 240; }

void DrawHexavondPicture() {
    // Frame 3 shows picture 1 again, so the animation runs 0, 1, 2, 1; picture 3 is the mask.
    int frame = g.frameTick % 4;
    if (frame == 3) frame = 1;
    LoadSpriteBuffers(128, 128, Pic(kImghx, frame), Pic(kImghx, 3), kFalse, kFalse, kFalse);
    DrawMaskedSprite(g.rivalX + 930, g.rivalY, 128, 128, 128, 128, kFalse, 0, 0, kFalse);
}

// --- movement phases ---

// Kinds 1, 2, 3, 4 and 7 come in from the right to two thirds of the field.
void Enter(int16_t k) {
    // The max stops the approach exactly on the line. It also puts an opponent that is left of the
    // line straight onto it, which can happen when VANTROX comes back here from phase 4.
    g.rivalX = std::max(g.rivalX - 120, TwoThirds());
    if (g.rivalX > TwoThirds()) return;
    if ((k == kVantrox && g.vantroxTransform < 40) || (k == kBrummok && g.brummokEyeCycle < 161)) {
        g.rivalCoreLevel = 15;  // holds in front of the open hatch until it is ready
        return;
    }
    g.hatchState = 4;
    g.rivalPhase = 1;
    g.rivalWeapon2On = kTrue;
    // Track uses the counter as vertical speed, so it must start at rest. The circling kinds reset
    // it themselves at the end of their phase 1.
    if (k == kVantrox || k == kNex) g.rivalPhaseCounter = 0;
}

// NEX mkII and VANTROX follow the player's height.
void Track(int16_t k) {
    const bool nex = k == kNex;
    // A player right of the line is out of reach of the height duel: NEX charges left, while
    // VANTROX homes in until the player is back on the left side.
    if (g.playerX > TwoThirds()) {
        g.rivalPhase = nex ? 2 : 4;
        g.rivalWeapon1On = kFalse;
        g.rivalWeapon2On = kFalse;
        return;
    }
    const int limit = nex ? 4 : 8;
    int16_t& c = g.rivalPhaseCounter;
    // Away from the player's height NEX keeps its first weapon on only while laser 11 is still
    // out; VANTROX fires regardless.
    const Flag fire = (nex && g.laserState(11) == 0) ? kFalse : kTrue;
    if (g.rivalY > g.playerY + 240) {
        if (c > -limit) c = static_cast<int16_t>(c - 2);
        g.rivalWeapon1On = fire;
    } else if (g.rivalY < g.playerY - 240) {
        if (c < limit) c = static_cast<int16_t>(c + 2);
        // Level with the player, VANTROX may charge only at a speed of 4 or less. When faster it
        // runs past, and the opposite branch then slows it by 2 per frame.
        g.rivalWeapon1On = fire;
    } else if (std::abs(c) <= 4) {
        if (nex) {
            g.rivalWeapon1On = kTrue;
        } else {
            g.rivalPhase = 2;
            c = 0;
            return;
        }
    }
    // NEX holds its height while its first weapon is on.
    if (nex && g.rivalWeapon1On) return;
    g.rivalY += static_cast<float>(c) * (nex ? 15.0f : 30.0f);
    // Reached when the speed passes through zero during a reversal, for example from 2 to 0; each
    // such turn strengthens NEX by one step.
    if (nex && c == 0) {
        RaiseTo(g.nexShotLevel, 4);
        RaiseTo(g.nexLevel, 3);
    }
}

void ChargeLeft() {
    if (g.rivalX > 0) {
        // The charge goes on only while the opponent is right of this laser position; once level
        // with it or past it, the charge is broken off.
        if (g.rivalX > g.vantroxLaserX(0, 0)) {
            g.rivalX -= 240;
            g.rivalWeapon1On = kFalse;
            g.rivalWeapon2On = kFalse;
        } else {
            // Speed 8 is above the 4 that Track accepts for a new charge, so VANTROX cannot charge
            // again at once and has to lose speed first.
            g.rivalPhaseCounter = 8;
            g.rivalPhase = 1;
        }
    } else {
        g.rivalPhase = 3;
    }
}

// Also brings HEXAVOND in from behind the left edge; its first weapon flag is left alone.
void ReturnRight(bool hexavond) {
    if (!hexavond) g.rivalWeapon1On = kTrue;
    g.rivalX += 240;
    if (g.rivalX > TwoThirds()) {
        g.rivalX = TwoThirds();
        g.rivalPhase = 1;
    }
}

// The step is split by the shares of dx and dy, which saves a square root: at speed 100, dx = 300
// and dy = 100 give 75 and 25. Diagonal flight is therefore slower in a straight line. The step is
// not shortened near the target, so the opponent can overshoot the player.
void Home(float speed) {
    const float dx = g.playerX - g.rivalX, dy = g.playerY - g.rivalY;
    float d = std::fabs(dx) + std::fabs(dy);
    // Exactly on the player both differences are 0; the 1 only prevents a division by zero and the
    // opponent stays put.
    if (d == 0) d = 1;
    g.rivalX += dx * speed / d;
    g.rivalY += dy * speed / d;
    // Besides firing, this flag lets VANTROX go from phase 4 back to phase 0 without being held as
    // waiting in PhaseStep, which would also refill its HP.
    g.rivalWeapon1On = kTrue;
    RaiseTo(g.brummokLevel, 3);
}

// SPINDRAK and MIREDOX fly circles; the angle is the phase counter in degrees.
struct Circle {
    float cx, cy, rx, ry;
};

Circle CircleOf(int16_t k) {
    if (k == kSpindrak) return {g.fieldWidth / 2, g.fieldHeight / 2, 3600, 2400};
    return {g.fieldWidth * 3 / 4, g.fieldHeight / 2, 1200, 900};
}

// The position depends on the counter alone, so reversing the count retraces the path without a
// jump. Angle 0 is the rightmost point, where phase 1 ends. The added 360 is a full turn and does
// not change the angle.
void PlaceOnCircle(int16_t k) {
    const Circle c = CircleOf(k);
    const double a = (g.rivalPhaseCounter + 360) * static_cast<double>(g.degToRad);
    g.rivalX = c.cx + c.rx * static_cast<float>(std::cos(a));
    g.rivalY = c.cy + c.ry * static_cast<float>(std::sin(a));
}

// The opponent's damage so far, against its HP unit times its index.
float Worn() { return static_cast<float>(g.rivalHp) / (RushHpUnit() * static_cast<float>(g.bossRushIndex)); }

// Worn divides by the rush index, so these kinds need an index of at least 1. It is the remaining
// HP ratio: above 1 at full HP and falling to 0.
void CircleWeapons(int16_t k, bool forward) {
    if (k == kSpindrak) {
        const bool curled = std::fabs(g.spindrakCurl) >= 48;
        if (forward) {
            if (g.rivalPhaseCounter == 360) g.rivalWeapon2On = kFalse;
            if (curled) {
                g.rivalWeapon2On = kTrue;
                g.rivalWeapon1On = kFalse;
            }
            RaiseTo(g.rivalCoreLevel, 15);
        } else {
            g.rivalWeapon1On = kTrue;
        }
        // The arms lengthen as HP is lost. At index 3 the ratio starts at 4/3, which would give
        // about -7 and is held at 5; a ratio of 0.5 gives 10, and 0 gives the full 20.
        g.spindrakArmLength = static_cast<int16_t>(std::clamp(RoundI(20 - 20 * Worn()), 5, 20));
    } else {
        // Rises towards 4 as the HP runs out.
        g.miredoxLevel = static_cast<int16_t>(RoundI(4 - 4 * Worn()));
    }
}

void CirclePhase(int16_t k) {
    switch (g.rivalPhase) {
        case 1: {
            const Circle c = CircleOf(k);
            if (k == kSpindrak) g.rivalWeapon2On = kTrue;
            // Slides right from the entry line to the rightmost point of the circle. The exact
            // clamp makes the first PlaceOnCircle continue from there.
            g.rivalX += 60;
            if (g.rivalX >= c.cx + c.rx) {
                g.rivalX = c.cx + c.rx;
                g.rivalPhaseCounter = 0;
                g.rivalPhase = 2;
            }
            break;
        }
        case 2:
            g.rivalPhaseCounter = static_cast<int16_t>(g.rivalPhaseCounter + 2);
            // Two full laps at 2 degrees a frame take 360 frames; phase 3 then flies them
            // backwards to 0.
            if (g.rivalPhaseCounter >= 720) g.rivalPhase = 3;
            PlaceOnCircle(k);
            CircleWeapons(k, true);
            break;
        case 3:
            g.rivalPhaseCounter = static_cast<int16_t>(g.rivalPhaseCounter - 2);
            if ((k == kSpindrak && g.rivalPhaseCounter < 1) || (k == kMiredox && g.rivalPhaseCounter <= 0)) {
                g.rivalPhase = 2;
                if (k == kSpindrak && std::fabs(g.spindrakCurl) < 48) g.rivalWeapon2On = kFalse;
            }
            PlaceOnCircle(k);
            CircleWeapons(k, false);
            break;
        default:
            break;
    }
}

void HexavondPhase() {
    switch (g.rivalPhase) {
        case 0:
            // Behind the left edge, gathering its stone heads.
            g.hatchState = 4;
            g.rivalX = -g.fieldWidth;
            g.rivalWeapon2On = kTrue;
            g.rivalWeapon1On = kFalse;
            g.rivalPhaseCounter++;
            // The wait runs 41 frames per level. From level 0 that is four raises and one more
            // wait, 205 frames, before phase 3 brings it in.
            if (g.rivalPhaseCounter > 40) {
                g.rivalPhaseCounter = 0;
                if (g.ogrumLevel > 3)
                    g.rivalPhase = 3;
                else
                    g.ogrumLevel++;
            }
            break;
        case 1:
            // It drifts slowly left across the field, so the player has limited time; the round
            // ends once it is 256 pixels beyond the left edge.
            g.rivalX -= 30;
            if (g.rivalX < -3840) g.roundOver = kTrue;  // it got away
            break;
        case 3:
            ReturnRight(true);
            break;
        default:
            break;
    }
}

// LUMIDRAX keeps its own position and HP. They are copied into the shared opponent fields after
// the move so that the common code for shots, explosion and entry change works on current values.
void LumidraxStep() {
    MoveLumidraxBoss();
    UpdateLumidraxArm(0, g.lumidraxX, g.lumidraxY, kFalse, g.rivalWeapon1On, kFalse);
    UpdateLumidraxArm(1, g.lumidraxX, g.lumidraxY, kFalse, g.rivalWeapon1On, kFalse);
    DrawLumidraxBody(g.lumidraxX, g.lumidraxY, kFalse);
    g.rivalHp = g.lumidraxHp;
    // Starts the death sequence. UpdateBossRush reads the timer again after PhaseStep, so a dead
    // opponent gets no body or weapon step in this frame.
    if (g.rivalHp < 1) g.rivalDeathTimer = 6;
    g.rivalX = g.lumidraxX;
    g.rivalY = g.lumidraxY;
}

// One frame of a living opponent's movement; true while it waits behind
// the hatch.
bool PhaseStep(int16_t k) {
    if (k == kLumidrax) {
        LumidraxStep();
        return false;
    }
    // Only an opponent that has not begun to fight waits: phase 0 with both weapons off. Hatch
    // state 3 releases it. HEXAVOND is exempt because it does not come through the hatch.
    if (g.rivalPhase == 0 && !g.rivalWeapon1On && !g.rivalWeapon2On && g.hatchState != 3 && k != kHexavond) {
        g.rivalHp = static_cast<int16_t>(RoundI(RivalStartHp()));  // options picked up meanwhile count
        return true;
    }
    // Fifteen frames take the core from 0 to 15, which CoreLevel turns into its brightest picture.
    if (g.rivalPhase == 1) RaiseTo(g.rivalCoreLevel, 15);
    if (k == kHexavond) {
        HexavondPhase();
        return false;
    }
    if (g.rivalPhase == 0) {
        Enter(k);
        return false;
    }
    switch (k) {
        case kVantrox:
            switch (g.rivalPhase) {
                case 1: Track(k); break;
                case 2: ChargeLeft(); break;
                case 3: ReturnRight(false); break;
                case 4:
                    Home(150);
                    // Back to the entry phase, which places it on the two-thirds line again.
                    if (g.playerX < TwoThirds()) g.rivalPhase = 0;
                    break;
                default: break;
            }
            break;
        case kNex:
            switch (g.rivalPhase) {
                case 1: Track(k); break;
                case 2: ChargeLeft(); break;
                case 3: ReturnRight(false); break;
                default: break;
            }
            break;
        case kBrummok:
            // Phase 1 lasts a single frame here; BRUMMOK then homes in on the player.
            if (g.rivalPhase == 1) {
                g.rivalPhase = 4;
                g.rivalWeapon1On = kTrue;
            } else if (g.rivalPhase == 4) {
                Home(100);
                g.rivalWeapon2On = kFalse;
            }
            break;
        case kSpindrak:
        case kMiredox:
            CirclePhase(k);
            break;
        default:
            break;
    }
    return false;
}

// --- the living opponent's weapons and body ---

void FirstWeapon(int16_t k) {
    switch (k) {
        case kNex: UpdateBeamLaser(11, g.rivalX, g.rivalY, g.playerKind, g.rivalWeapon1On); break;
        case kSpindrak: UpdateSpindrakArms(g.rivalX, g.rivalY, kFalse, g.rivalWeapon1On, g.rivalWeapon2On); break;
        case kBrummok: UpdateBrummokTentacle(0, g.rivalX, g.rivalY, kFalse, g.rivalWeapon1On); break;
        case kHexavond: UpdateHexavondSpokes(g.rivalX, g.rivalY); break;
        default: break;
    }
}

void HexavondHeads() {
    g.ogrumHeadsOn = kTrue;
    g.shutterPending = kTrue;
    g.lastSirenTime = static_cast<int32_t>(plat::TimeGetTime());  // the siren stays silent
    if (HitTestOgrumHeads(g.playerX, g.playerY, 0)) KillPlayer();
    int destroyed = 0;
    // Level L has heads 0 to 2L - 1, so level 4 has eight.
    for (int h = 0; h <= 2 * g.ogrumLevel - 1 && h <= 8; h++)
        if (g.ogrumHp(h) < 1) destroyed++;
    // The progress count follows the destroyed heads: 22 with none and 30 with eight. It is
    // recomputed each frame, so it cannot drift.
    g.progressCount = static_cast<int16_t>(22 + destroyed);
    // With the eighth head gone the body takes its whole remaining HP as damage. The level test
    // keeps the kill tied to the full set of heads.
    if (g.ogrumLevel == 4 && g.progressCount == 30) ApplyDamage(0, g.rivalX, g.rivalY, g.rivalHp);
    DrawHexavondPicture();
}

void BodyAndParts(int16_t k) {
    DrawCharacterBody(g.rivalX, g.rivalY, kFalse, k);
    // VANTROX, HEXAVOND and LUMIDRAX have no separate core picture here.
    if (k != kVantrox && k != kHexavond && k != kLumidrax)
        DrawCharacterCore(g.rivalX, g.rivalY, kFalse, k, g.rivalWeapon2On);
    switch (k) {
        case kNex:
            UpdateNexShield(g.rivalX, g.rivalY, kFalse, g.rivalWeapon1On, g.rivalWeapon2On);
            if (HitTestNexShield(g.playerX, g.playerY, kFalse)) KillPlayer();
            break;
        case kMiredox:
            UpdateMiredoxCover(g.rivalX, g.rivalY, g.rivalWeapon1On, g.rivalWeapon2On);
            if (HitTestMiredoxCover(g.playerX, g.playerY, g.blockedX, g.blockedY)) KillPlayer();
            break;
        case kBrummok:
            UpdateBrummokTentacle(1, g.rivalX, g.rivalY, kFalse, g.rivalWeapon1On);
            if (g.brummokEyeCycle > 79) {
                LoadSpriteBuffers(16, 16, Pic(kImgbka, 0), Pic(kImgbka, 1), kFalse, kFalse, kFalse);
                // 72 and 22 are pixels, at 15 twips each.
                DrawMaskedSprite(g.rivalX + 72 * 15, g.rivalY + 22 * 15, 16, 16, 16, 16, kFalse, 0, 0, kFalse);
            }
            break;
        case kHexavond:
            HexavondHeads();
            break;
        default:
            break;
    }
    // Touching the body kills only for these kinds. VANTROX becomes solid at transformation step
    // 30, when its full-size body appears.
    const bool solid = !(k == kArvelin || k == kMordayne || k == kHexavond || k == kLumidrax ||
                         (k == kVantrox && g.vantroxTransform < 30));
    if (solid && Within240(g.rivalX, g.rivalY)) KillPlayer();
}

// --- death and the next entry ---

void NextEntry() {
    const int16_t k = Kind();
    // MIREDOX starts 3840 twips further out, which adds 32 frames to its approach at 120 per
    // frame.
    g.rivalX = g.fieldWidth + (k == kMiredox ? 3840.0f : 0.0f);
    g.rivalY = g.fieldHeight / 2;
    g.rivalPhase = 0;
    g.rivalPhaseCounter = 0;
    g.rivalWeapon1On = kFalse;
    g.rivalWeapon2On = kFalse;
    // -1 is the mark of a living opponent that the other routines test.
    g.rivalDeathTimer = -1;
    const float hp = RivalStartHp();
    if (k == kHexavond)
        g.rivalHp = static_cast<int16_t>(RoundI(hp / 4));
    else if (k == kLumidrax)
        g.rivalHp = g.lumidraxHp;
    else
        g.rivalHp = static_cast<int16_t>(RoundI(hp));
    g.rivalCoreLevel = k == kHexavond ? 15 : 0;
    if (k != kMordayne && k != kHexavond) g.hatchState = 0;
    // Must come after DeathStep has set the count to 30: RunBossRushStep ends this entry as soon
    // as the count exceeds 29.
    if (k == kMordayne) g.progressCount = 29;
    switch (k) {
        case kBrummok: g.wantedMusicTrack = 5; break;
        case kMiredox:
        case kLumidrax: g.wantedMusicTrack = 6; break;
        case kHexavond: g.wantedMusicTrack = 7; break;
        default: break;
    }
}

// One call is one frame of the death. From 6 the timer gives seven frames with explosion pictures
// 3, 2, 2, 1, 1, 0, 0. The next entry is set up in the call that brings it to -1, so the old
// opponent is never taken for a living one.
void DeathStep() {
    const int16_t k = Kind();
    if (k == kHexavond && g.rivalDeathTimer > 0) DrawHexavondPicture();
    if (k == kMordayne)
        PlaySoundEffect(sndBossCrash);
    else
        DrawExplosion(static_cast<int16_t>(g.rivalDeathTimer / 2), g.rivalX, g.rivalY, kFalse, 96, 96);
    g.rivalDeathTimer--;
    if (g.rivalDeathTimer >= 0) return;
    g.progressCount = 30;
    g.bossRushIndex++;
    // A locked LUMIDRAX is skipped. If it was the last entry, the index becomes 9 and the finale
    // starts.
    if (g.bossRushIndex <= 8 && Kind() == kLumidrax && g.lumidraxUnlocked != 1) g.bossRushIndex++;
    // The end is tested before the order is read past its last entry.
    if (g.bossRushIndex > 8) {
        StartCrabFinale();
        return;
    }
    NextEntry();
}

// --- pickups ---

constexpr int kSlots = 25;

// Slot states: 0 is free, 1 to 5 a carrier, 6 to 9 its explosion, 10 and 11 the two blink pictures
// of a pickup.
int CarriersAlive() {
    int c = 0;
    for (int i = 0; i < kSlots; i++)
        if (g.pickupState(i) >= 1 && g.pickupState(i) <= 5) c++;
    return c;
}

// Gives a whole number from 0 to span - 1. Rounding can reach the span itself, and the modulo
// turns that into 0.
float RandomIn(float span) { return static_cast<float>(VbMod(RoundEven(Rnd() * span), RoundEven(span))); }

bool PlayerNear(int i) { return WithinBox(g.pickupX(i), g.pickupY(i), g.playerX, g.playerY, 360, 360); }

// Splits a speed of 200 by the shares of dx and dy: 300 and 100 give 150 and 50. Exactly on the
// player the speed stays 0, so StepPickup aims again next frame.
void AimCarrier(int i) {
    const float dx = g.playerX - g.pickupX(i), dy = g.playerY - g.pickupY(i);
    float d = std::fabs(dx) + std::fabs(dy);
    if (d == 0) d = 1;
    g.pickupVX(i) = 200 / d * dx;
    g.pickupVY(i) = 200 / d * dy;
}

void Collect(int i) {
    PlaySoundEffect(sndPowerUpGet);
    g.pickupState(i) = 0;
    // The height decides what the pickup is. Pickups move only sideways, so the kind stays the
    // same while they drift. An odd height is an option.
    const int32_t n = RoundI(g.pickupY(i));
    if (n % 2 != 0) {
        if (g.optionCount < 4) {
            g.optionCount++;
            PlaySoundEffect(sndVoOption);
        }
        return;
    }
    // Even heights leave 0, 2 or 4 here, so r is 0 to 2. A height of 1234 leaves 4 and gives r =
    // 2, the missile. A weapon already owned brings nothing, but the pickup is used up.
    const int r = (n % 6) / 2;
    if (r == 0 && g.weapon1Type != 0) {
        g.weapon1Type = 0;
        PlaySoundEffect(sndVoLaser);
    } else if (r == 1 && g.weapon1Type != 1) {
        g.weapon1Type = 1;
        PlaySoundEffect(sndVoRipple);
    } else if (r == 2 && !g.missilesEnabled) {
        g.missilesEnabled = kTrue;
        PlaySoundEffect(sndVoMissile);
    }
}

void StepPickup(int i, bool& spawned) {
    float& s = g.pickupState(i);
    const bool evenClock = g.gameClock % 2 == 0;
    if (s == 0) {
        // At most one carrier appears per pass, and each one alive delays the next by 4 ticks:
        // with none the tick must exceed 32, with two 40. The stock falls on appearance, and the
        // opponents start once it reaches 0.
        if (g.frameTick / 4.0f > static_cast<float>(CarriersAlive() + 8) && !spawned && g.rushPickupStock > 0) {
            g.pickupX(i) = RandomIn(g.fieldWidth);
            g.pickupY(i) = RandomIn(g.fieldHeight);
            g.pickupVX(i) = 0;
            g.pickupVY(i) = 0;
            s = 1;
            g.rushPickupStock--;
            spawned = true;
        }
    } else if (s >= 1 && s <= 4) {
        // Four steps on even clock values take a new carrier to state 5; until then it neither
        // moves nor hurts.
        if (evenClock) s += 1;
    } else if (s == 5) {
        if (g.pickupVX(i) == 0 && g.pickupVY(i) == 0) {
            AimCarrier(i);  // aimed once; it moves from the next frame
        } else {
            g.pickupX(i) += g.pickupVX(i);
            g.pickupY(i) += g.pickupVY(i);
        }
        if (PlayerNear(i) && g.playerDeathTimer < 0 && g.respawnTimer == 0 && g.gameActive) {
            // The hit starts the death directly and takes the options, the missiles and the
            // weapon; type 2 is neither laser nor ripple.
            g.playerDeathTimer = 0;
            g.optionCount = 0;
            g.missilesEnabled = kFalse;
            g.weapon1Type = 2;
        }
    } else if (s >= 10) {
        // Alternates the two pictures on even clock values.
        if (evenClock) s = s == 10 ? 11 : 10;
        g.pickupX(i) -= 60;
        if (PlayerNear(i) && g.playerDeathTimer < 0) Collect(i);
    }
}

void DrawOptionPickup(float x, float y) {
    static constexpr int32_t kColours[5] = {0, 0xFFFFFF, 0xFFFFFF, 0x7FFF7F, 0x00FF00};
    const int16_t pen = g.drawWidth;
    // Widest line first, so the narrower, brighter ones stay visible on top. The widths switch
    // between 16, 12, 8, 4 and 12, 9, 6, 3, which makes the pickup pulse.
    for (int n = 4; n >= 1; n--) {
        g.drawWidth = static_cast<int16_t>(n * (g.gameClock % 2 == 0 ? 4 : 3));
        LineTw(x - 240, y, x - 125, y, kColours[n]);
    }
    g.drawWidth = pen;
}

void DrawPickup(int i) {
    float& s = g.pickupState(i);
    const float x = g.pickupX(i), y = g.pickupY(i);
    if (s >= 1 && s <= 5) {
        const int k = static_cast<int>(s);
        LoadSpriteBuffers(16, 16, Pic(kImgzb, 2 * k - 1), Pic(kImgzb, 2 * k - 2), kFalse, kFalse, kFalse);
        DrawMaskedSprite(x, y, 16, 16, 16, 16, kFalse, 0, 0, kFalse);
    } else if (s >= 6 && s <= 9) {
        DrawExplosion(static_cast<int16_t>(9 - s), x, y, kFalse, 32, 32);
        // The explosion is advanced here and not in StepPickup. After four drawn frames, states 6
        // to 9, the slot reaches 10 and has become a pickup.
        s += 1;
    } else if (s >= 10) {
        const int32_t n = RoundI(y);
        if (n % 2 != 0) {
            DrawOptionPickup(x, y);
        } else {
            // Must match the choice in Collect, or the picture would promise a different item. For
            // r = 2 the pictures are 7 and 8 with mask 6.
            const int r = (n % 6) / 2;
            const int pic = 3 * r + (s == 10 ? 1 : 2);
            LoadSpriteBuffers(16, 16, Pic(kImgit, pic), Pic(kImgit, 3 * r), kFalse, kFalse, kFalse);
            DrawMaskedSprite(x, y, 16, 16, 16, 16, kFalse, 0, 0, kFalse);
        }
    }
}

}  // namespace

void RunBossRushStep() {
    const int16_t k = Kind();
    const bool alive = g.rivalDeathTimer == -1;
    if (k == kArvelin && alive) {
        if (!(g.hatchState > 2 || g.hatchState == -1)) return;
        if (g.dragonHp(0) > 0) {
            // UpdateDragon takes no argument; the shared enemyIndex tells it which slot to handle.
            for (g.enemyIndex = 0; g.enemyIndex <= g.lastDragonSlot; g.enemyIndex++) UpdateDragon();
        } else {
            g.rivalDeathTimer = 6;
            // The explosion in DeathStep is drawn at the opponent's position, so it is moved to
            // the dragon's first segment.
            g.rivalX = g.dragonX(0, 0);
            g.rivalY = g.dragonY(0, 0);
            g.progressCount--;  // the kill counted one
            g.hatchState = 4;
        }
        return;
    }
    if (k == kMordayne && alive) {
        if (g.progressCount > 29) {
            // One DeathStep call is enough: it plays the crash and moves on to the next entry.
            g.rivalDeathTimer = 0;
            return;
        }
        // The voice countdown is set only on the first step, before the flag below is raised.
        if (!g.blueBallPending) g.startVoiceFrames = 80;
        g.blueBallPending = kTrue;
        // The level rises every 42 steps, up to 4; steps during a stage shift do not count.
        if (g.rivalPhaseCounter > 40) {
            g.rivalPhaseCounter = 0;
            RaiseTo(g.blueBallLevel, 4);
        } else if (g.stageShift == 0) {
            g.rivalPhaseCounter++;
        }
        return;
    }
    g.blueBallPending = kFalse;
    // The opponents, and the death sequences too, hold until the carrier stock has been handed
    // out.
    if (g.rushPickupStock == 0) UpdateBossRush();
}

void UpdateBossRush() {
    g.lastDragonSlot = 0;
    UpdateLumidraxShards(-1, 0, 0, kFalse, kFalse);
    UpdateLumidraxShards(-1, 1, 0, kFalse, kFalse);
    // Read before DeathStep can move on to the next entry. The old kind does no harm then, since a
    // dying opponent gets no weapon or body step below.
    const int16_t k = Kind();
    const bool alive = g.rivalDeathTimer == -1;
    bool waiting = false;
    if (alive)
        waiting = PhaseStep(k);
    else
        DeathStep();
    if (!g.bossRushActive) return;  // the crab finale has taken over
    const bool fights = alive && !waiting && g.rivalDeathTimer == -1;
    if (fights) FirstWeapon(k);
    // These shots are updated whoever the opponent is, also while it waits or dies, so those still
    // in flight carry on after their owner is gone.
    UpdateNexHomingMissiles(g.rivalX, g.rivalY, g.rivalWeapon1On, g.rivalWeapon2On);
    UpdateVantroxLasers(g.rivalX, g.rivalY, kFalse, g.rivalWeapon1On, g.rivalWeapon2On);
    if (fights) BodyAndParts(k);
    UpdateNexBounceShots(g.rivalX, g.rivalY, kFalse, g.rivalWeapon1On, g.rivalWeapon2On);
    UpdateMiredoxBombs(g.rivalX, g.rivalY, g.rivalWeapon2On);
    UpdateBrummokTipShots(kFalse);
    UpdateLumidraxLasers(g.rivalX, g.rivalY, kFalse, kTrue, kTrue);
}

void StartCrabFinale() {
    g.bossRushActive = kFalse;
    g.ogrumHeadsOn = kFalse;
    g.shutterPending = kFalse;
    g.progressCount = 29;
    g.wantedMusicTrack = 8;
    g.crabPending = kTrue;
    SpawnCrab(0);
    // Set after SpawnCrab so that this position is the one that holds.
    g.crabX(0) = g.rivalX + 930;  // the crab emerges where HEXAVOND's picture was
    g.crabEmergeGap = g.fieldHeight / 2;
    g.bossRushIndex = 0;
}

void UpdateRushPickups() {
    bool spawned = false;
    for (int i = 0; i < kSlots; i++) {
        StepPickup(i, spawned);
        const float x = g.pickupX(i), y = g.pickupY(i);
        // Tested between step and drawing, so a slot that has just left the field is freed and not
        // drawn. It also keeps heights from being negative when Collect takes remainders of them.
        if (x < 0 || x > g.fieldWidth || y < 0 || y > g.fieldHeight) g.pickupState(i) = 0;
        DrawPickup(i);
    }
}
