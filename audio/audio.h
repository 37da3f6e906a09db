// Sound effects and music.
#pragma once
#include <cstdint>
#include <string>

#include "shell/game_state.h"

// --- sound effects ---
extern int32_t sndDragonFire, sndOgrumStep, sndPlanetCrash, sndPlanetMove, sndPowerUpGet, sndShot2,
    sndTitleStart, sndPlayerOut, sndZephBossOut, sndDragonVoice, sndVoLaser, sndVoRipple, sndVoMissile,
    sndVoOption, sndVoStart1, sndVoStart2, sndVoBossStart, sndVoBossOut1, sndVoBossOut2, sndSiren,
    sndShutter, sndShot, sndHakai, sndMissile, sndLaser, sndRipple, sndStart, sndBossLaser, sndAst2Laser,
    sndAst2Missile, sndBossCrash;
void InitSoundEffects();
void PlaySoundEffect(int32_t& handle);
void FreeSoundEffects();
void ResetSoundEffectHandles();  // all 31 back to 0 (tests)

// --- music ---
extern Flag soundEnabled;
extern int16_t currentMusicAlias;
void LoadMusicStep();
void DrawMusicBanner();  // the main loop's banner before the frame wait
void RunMusicControl();  // the music control after the loader step
void SelectMusicTrack(int16_t alias);
void StopMusic();
void KeepMusicLooping();
void SetMusicVolume(int16_t& volume);
int32_t OpenMusicTrack(const std::string& name, const std::string& path);
int32_t CloseMusicTrack();
void CloseAllMusic();
std::string ExtractMusicFiles();
void DeleteMusicFiles();
