// The 31 sound effects: their handles and the one gate that plays them.
// Anything may play an effect; it needs nothing but the platform.
#pragma once
#include <cstdint>

extern int32_t sndDragonFire, sndOgrumStep, sndPlanetCrash, sndPlanetMove, sndPowerUpGet, sndShot2,
    sndTitleStart, sndPlayerOut, sndZephBossOut, sndDragonVoice, sndVoLaser, sndVoRipple, sndVoMissile,
    sndVoOption, sndVoStart1, sndVoStart2, sndVoBossStart, sndVoBossOut1, sndVoBossOut2, sndSiren,
    sndShutter, sndShot, sndHakai, sndMissile, sndLaser, sndRipple, sndStart, sndBossLaser, sndAst2Laser,
    sndAst2Missile, sndBossCrash;

// The sound switch (-1 on, 0 off): effects and music play only while it is on.
extern int16_t soundEnabled;

void InitSoundEffects();
void PlaySoundEffect(int32_t& handle);
void FreeSoundEffects();
void ResetSoundEffectHandles();  // all 31 back to 0 (tests)
