// The version each program defines for itself; the tests play the game.
#include "shell/shell.h"

const char* const kProgramVersion = "29.0.0";
