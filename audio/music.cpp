#include "audio/audio.h"

Flag soundEnabled = 0;
int16_t currentMusicAlias = 0;

void LoadMusicStep() {}
void DrawMusicBanner() {}
void RunMusicControl() {}
void SelectMusicTrack(int16_t) {}
void StopMusic() {}
void KeepMusicLooping() {}
void SetMusicVolume(int16_t&) {}
int32_t OpenMusicTrack(const std::string&, const std::string&) { return 0; }
int32_t CloseMusicTrack() { return 0; }
void CloseAllMusic() {}
std::string ExtractMusicFiles() { return ""; }
void DeleteMusicFiles() {}
