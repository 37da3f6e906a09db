#include "stages/stages.h"

void DrawEndingSequence() {}
