#include "characters/characters.h"

void UpdatePlayerCharacter() {}
void TrackPlayerMotion() {}
void ShiftPlayerTrail() {}
void DrawOptionGlows() {}
void DrawTentacleRoot(float, float) {}
