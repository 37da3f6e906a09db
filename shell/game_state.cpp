/*
 * Holds the shared game record and puts it, with the globals kept outside it, back to starting
 * values.
 */
#include "shell/game_state.h"

#include "audio/audio.h"
#include "shell/shell.h"

GameState g;

void ResetGameState() {
    g = GameState{};
    skipEmptyWrites = 0;
    lastFrameEnd = 0;
    soundEnabled = 0;
    currentMusicAlias = 0;
    ResetSoundEffectHandles();
}
