// The VANTROX MEDLAY sequencer: four bosses in turn through the hatch, the
// set-up they share, and the player's contact with the current one.
#include "medley/medley.h"

#include "characters/characters.h"
#include "core/damage.h"
#include "medley/boss_model.h"

namespace {

// The tune of each boss's fight.
constexpr int32_t kBossTune[4] = {4, 6, 9, 10};

// With v at -2 a core still running its explosion countdown counts: -3, -3, -2 gives true, while
// three cores at -3 give false.
bool AnyCoreAtLeast(const int32_t* hp, int n, int32_t v) {
    for (int i = 0; i < n; i++)
        if (hp[i] >= v) return true;
    return false;
}

// The boss k (0..3) can still be touched: a core at -2 or above.
bool BossTouchable(int k) {
    switch (k) {
        case 0: return AnyCoreAtLeast(g.vantroxMk1Hp.v, 1, -2);
        case 1: return AnyCoreAtLeast(g.vantroxMk2Hp.v, 2, -2);
        case 2: return AnyCoreAtLeast(g.vantroxMk3Hp.v, 3, -2);
        default: return AnyCoreAtLeast(g.vantroxMk4Hp.v, 4, -2);
    }
}

// The damage of 0 makes this a pure probe, so touching a boss neither hurts its cores nor draws
// sparks.
Flag HitTestBoss(int k, float x, float y) {
    switch (k) {
        case 0: return HitTestVantroxMk1(x, y, 0);
        case 1: return HitTestVantroxMk2(x, y, 0);
        case 2: return HitTestVantroxMk3(x, y, 0);
        default: return HitTestVantroxMk4(x, y, 0);
    }
}

// Only the player's centre counts against the boss's boxes.
void TestContact(int k) {
    // A player already dying or shielded is left out before the boxes are tested, so one death is
    // not started twice.
    if (g.playerDeathTimer >= 0 || PlayerCharacterShielded() || !BossTouchable(k)) return;
    if (HitTestBoss(k, g.playerX, g.playerY)) KillPlayer();
}

// Called on every frame of an even stage. The first call moves the hatch from -1 to 0; later calls
// wait until it reads 3, then set the boss up.
void RunIntro(int k) {
    if (g.hatchState == -1) {
        g.hatchState = 0;
        // Progress, power and music need an active game, but the hatch starts moving either way.
        if (g.gameActive) {
            g.progressCount++;
            GainPower();
            g.wantedMusicTrack = kBossTune[k];
        }
        return;
    }
    if (g.hatchState != 3) return;
    switch (k) {
        case 0: InitVantroxMk1(); break;
        case 1: InitVantroxMk2(); break;
        case 2: InitVantroxMk3(); break;
        default: InitVantroxMk4(); break;
    }
    // Moving to the odd stage hands the same boss to RunFight: stages 2 and 3 both halve to 1.
    // Set-up has to come first, as the fight works on what it fills in.
    g.medleyStage++;
}

// Contact is tested after the update, so it uses the boss's position of this frame.
void RunFight(int k) {
    switch (k) {
        case 0: UpdateVantroxMk1(); break;
        case 1: UpdateVantroxMk2(); break;
        case 2: UpdateVantroxMk3(); break;
        default: UpdateVantroxMk4(); break;
    }
    TestContact(k);
}

}  // namespace

// Even stages are intros and odd ones fights, so stage 4 is the intro of boss 2 and stage 5 its
// fight. Stages outside 0 to 8 do nothing.
void RunVantroxMedley() {
    const int stage = g.medleyStage;
    if (stage >= 0 && stage <= 7) {
        if (stage % 2 == 0)
            RunIntro(stage / 2);
        else
            RunFight(stage / 2);
        return;
    }
    if (stage == 8 && g.gameActive) {
        g.progressCount++;
        GainPower();
        g.roundOver = kTrue;
    }
}

// Only the fight stages have work here. Weapons run before the boss is drawn, which puts its
// picture over them; the first boss has no draw call because its update already draws it.
void DispatchMedleyBoss() {
    switch (g.medleyStage) {
        case 1:
            UpdateVantroxMk1Volleys(g.vantroxMk1X, g.vantroxMk1Y, kFalse, kTrue, kTrue);
            break;
        case 3:
            UpdateVantroxMk2Laser(11, g.vantroxMk2X, g.vantroxMk2Y, 200, kTrue);
            UpdateVantroxMk2Volleys(g.vantroxMk2X, g.vantroxMk2Y, kFalse, kTrue, kTrue);
            DrawVantroxMk2();
            break;
        case 5:
            // The zigzag bolts read the front and rear of laser slot 11, so they see the values
            // from before the laser call below.
            UpdateVantroxMk3ZigzagBolts(g.vantroxMk3X, g.vantroxMk3Y, kFalse, kTrue, kTrue);
            UpdateVantroxMk3Laser(11, g.vantroxMk3X, g.vantroxMk3Y, g.vantroxMk3JawDy, kTrue);
            UpdateVantroxMk3Volleys(g.vantroxMk3X, g.vantroxMk3Y, kFalse, kTrue, kTrue);
            DrawVantroxMk3();
            break;
        case 7:
            UpdateVantroxMk4Laser(11, g.vantroxMk4X, g.vantroxMk4Y, 0, kTrue);
            UpdateVantroxMk4RearVolley(g.vantroxMk4X, g.vantroxMk4Y, kFalse, kTrue, kTrue);
            UpdateVantroxMk4ArmBeams(g.vantroxMk4X, g.vantroxMk4Y, kFalse, kTrue, kTrue);
            DrawVantroxMk4();
            break;
        default:
            break;
    }
}
