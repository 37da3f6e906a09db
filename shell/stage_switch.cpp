#include "shell/shell.h"

void ApplyStageLimits() {}
void UpdateStageTransition() {}
void SoundSiren() {}
void RunMedleyStageSteps() {}
