// The music: the tunes extracted to the temporary folder, the devices, the
// loader's steps and the control that follows wantedMusicTrack.
#pragma once
#include <cstdint>
#include <string>

#include "audio/sound_effects.h"

extern int16_t currentMusicAlias;
void ResetMusicState();  // the switch and the alias back to their start-up values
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
