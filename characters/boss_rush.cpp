#include "characters/characters.h"

void RunBossRushStep() {}
void UpdateBossRush() {}
void UpdateRushPickups() {}
