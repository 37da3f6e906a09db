// The sound effects: 31 buffers of the sound kit, played through one gate
// that obeys the sound switch.
#include "audio/sound_effects.h"
#include "platform/resources.h"
#include "platform/soundkit.h"

// Binds each global handle to a WAV resource name through one table, and every load, release and
// reset walks that table. InitSoundEffects must run before an effect can sound, and playing also
// depends on soundEnabled, which the music code shares. A handle of 0 means no buffer was loaded
// for it.
int32_t sndDragonFire, sndOgrumStep, sndPlanetCrash, sndPlanetMove, sndPowerUpGet, sndShot2, sndTitleStart,
    sndPlayerOut, sndZephBossOut, sndDragonVoice, sndVoLaser, sndVoRipple, sndVoMissile, sndVoOption,
    sndVoStart1, sndVoStart2, sndVoBossStart, sndVoBossOut1, sndVoBossOut2, sndSiren, sndShutter, sndShot,
    sndHakai, sndMissile, sndLaser, sndRipple, sndStart, sndBossLaser, sndAst2Laser, sndAst2Missile,
    sndBossCrash;

namespace {

// Holds the handle's address, not its value, so the loops over the table can write the globals.
struct Effect {
    int32_t* handle;
    const char* resource;
};

// Creation order; FreeSoundEffects releases them in the same order.
const Effect kEffects[] = {
    {&sndDragonFire, "DRAGONFIRE"}, {&sndOgrumStep, "OGRUMSTEP"},   {&sndPlanetCrash, "PLANETCRASH"},
    {&sndPlanetMove, "PLANETMOVE"}, {&sndPowerUpGet, "POWERUPGET"}, {&sndShot2, "SHOT2"},
    {&sndTitleStart, "TITLESTART"}, {&sndPlayerOut, "PLAYEROUT"},   {&sndZephBossOut, "ZEPHBOSSOUT"},
    {&sndDragonVoice, "DRAGONVOICE"}, {&sndVoLaser, "VO_LASER"},    {&sndVoRipple, "VO_RIPPLE"},
    {&sndVoMissile, "VO_MISSILE"},  {&sndVoOption, "VO_OPTION"},    {&sndVoStart1, "VO_START1"},
    {&sndVoStart2, "VO_START2"},    {&sndVoBossStart, "VO_BOSSSTART"}, {&sndVoBossOut1, "VO_BOSSOUT1"},
    {&sndVoBossOut2, "VO_BOSSOUT2"}, {&sndSiren, "SIREN"},          {&sndShutter, "SHUTTER"},
    {&sndShot, "SHOT"},             {&sndHakai, "HAKAI"},           {&sndMissile, "MISSILE"},
    {&sndLaser, "LASER"},           {&sndRipple, "RIPPLE"},         {&sndStart, "START"},
    {&sndBossLaser, "BOSSLASER"},   {&sndAst2Laser, "AST2LASER"},   {&sndAst2Missile, "AST2MISSILE"},
    {&sndBossCrash, "BOSSCRASH"},
};

// On the first start the handles are still 0 from static initialisation, so dsFree receives zeros
// then.
void FreeHandles() {
    for (const Effect& e : kEffects) plat::dsFree(*e.handle);
}

}  // namespace

void InitSoundEffects() {
    // A second start (the music loader's) must not leak the first set.
    FreeHandles();
    plat::dsInit(nullptr);
    for (const Effect& e : kEffects) {
        // A resource that is not found stores 0, which also overwrites any handle left from an
        // earlier set.
        plat::Resource r;
        *e.handle = plat::FindResource(e.resource, "WAV", r) ? plat::dsCreateRes(r.data, r.size, 1) : 0;
    }
}

// Tests the switch at each call, so turning sound off blocks later effects but does not stop one
// already playing.
void PlaySoundEffect(int32_t& handle) {
    if (soundEnabled) plat::dsPlay(handle);
}

void FreeSoundEffects() {
    // The buffers go first, while the kit is still up.
    FreeHandles();
    plat::dsQuit();
}

// Writes zeros without calling dsFree, so a buffer still loaded would lose its handle here.
void ResetSoundEffectHandles() {
    for (const Effect& e : kEffects) *e.handle = 0;
}
