// A fresh program's state: the record and the modules' own variables.
#include "audio/music.h"
#include "shell/shell.h"

void ResetProgramState() {
    ResetGameState();
    skipEmptyWrites = 0;
    lastFrameEnd = 0;
    ResetMusicState();
    ResetSoundEffectHandles();
}
