#include "shell/shell.h"

void Form1_KeyDown(int16_t, int16_t) {}
