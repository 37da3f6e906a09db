#include "shell/shell.h"

void DrawGameTexts() {}
void DrawTitle() {}
void DrawMessageLine() {}
void DrawTitleRecordLine() {}
void DrawFpsLine() {}
void DrawMissReticle() {}
void ShowResultScreen() {}
