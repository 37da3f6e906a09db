#include "stages/stages.h"
#include "core/game_state.h"

void UpdateFortress() {}
void UpdateBlueBalls() {}

// Sets the blocked point on every call, even where nothing blocks.
Flag CollideFortress(float x, float y, float& outX, float& outY, int16_t) {
    outX = x;
    outY = y;
    return kFalse;
}
