// The few routines of the rooms above that the floor calls. Each is listed
// with its reason in docs/ARCHITECTURE.md; add none without a line there.
#pragma once
#include <cstdint>

#include "core/game_state.h"

// stages/: a dragon killed with revenge shots on answers with an aimed volley.
void UpdateAimedShots(int16_t slot, Flag fire, float originX, float originY);
