// The silent program's sound effects: the same routines, doing nothing.
#include "audio/sound_effects.h"

// Satisfies the same header as the playing version, so callers link unchanged; the handles start
// at 0 and no routine here writes them, reads the sound switch or touches the platform.
int32_t sndDragonFire, sndOgrumStep, sndPlanetCrash, sndPlanetMove, sndPowerUpGet, sndShot2, sndTitleStart,
    sndPlayerOut, sndZephBossOut, sndDragonVoice, sndVoLaser, sndVoRipple, sndVoMissile, sndVoOption,
    sndVoStart1, sndVoStart2, sndVoBossStart, sndVoBossOut1, sndVoBossOut2, sndSiren, sndShutter, sndShot,
    sndHakai, sndMissile, sndLaser, sndRipple, sndStart, sndBossLaser, sndAst2Laser, sndAst2Missile,
    sndBossCrash;

void InitSoundEffects() {}
void PlaySoundEffect(int32_t&) {}
void FreeSoundEffects() {}
void ResetSoundEffectHandles() {}
