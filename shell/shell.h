// Routines of the game shell: start-up, the main loop, round set-up,
// settings, input handlers, sprites, texts, damage and power growth.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/surface.h"
#include "shell/game_state.h"

// Thrown by the window's Unload to end the program from inside the frame
// wait; main() catches it (tests catch it too).
struct ProgramEnd {
    int code = 0;
};

// The program's version, "29.0.0" or "29.1.0"; defined by each program.
extern const char* const kProgramVersion;

// --- start-up and the main loop ---
void Form1_Load();  // never returns; ends by throwing ProgramEnd
void StartUp();       // Form1_Load without the call of RunGameLoop
void StartUpSteps();  // StartUp after the single-instance check
void ReadSettings();  // start-up steps 16 to 19
[[noreturn]] void RunGameLoop();
void RunRound();    // one round: set-up, frames, result screen
void RunFrame();    // the 40 steps of one frame
Flag WaitFrame(int32_t& ms);
int16_t SlowDownFactor();  // the frame wait's multiplier while a boss character dies
void CopyToZoom();     // frame step 25
bool ZoomedView();     // ARCADE, or NORMAL in a maximised window
void PresentWindow();  // shows the back buffer (and the zoom picture)
extern uint32_t lastFrameEnd;

// --- round set-up ---
void ResetRound();
void ScatterStars();

// --- settings file ---
std::string SettingsFilePath(const std::string& fileName);
std::string ReadIniValue(const std::string& section, const std::string& key, const std::string& def,
                         const std::string& fileName = "");
void WriteIniValue(const std::string& section, const std::string& key, const std::string& value,
                   const std::string& fileName = "");
int16_t IniNumber(const std::string& text, int16_t def, int16_t lo, int16_t hi);
Flag IniFlag(const std::string& text, Flag def);
std::string RecordKey(int kind);
std::string RecordSection(int mode);
void ChooseSettingsFolder();  // decided once at start-up
void ChooseSettingsFolderBeside(const std::string& programFolder);  // the choice, for any folder
void UseSettingsFolder(const std::string& folder);  // tests, and the choice above
bool SettingsFolderChosen();
void RemoveSettingsLeftovers();  // temporaries of interrupted writes
void Form1_Unload();          // throws ProgramEnd
extern Flag skipEmptyWrites;

// --- input and the view ---
void Form1_KeyDown(int16_t keyCode, int16_t shift);
void Form1_KeyUp(int16_t keyCode, int16_t shift);
void Form1_MouseDown(int16_t button, int16_t shift, float x, float y);
void Form1_Resize();
void Form1_Paint();
void Form1_Close();

// --- stage switching and ship limits ---
void ApplyStageLimits();
void UpdateStageTransition();
void SoundSiren();
void RunMedleyStageSteps();

// --- title, HUD and result screen ---
void DrawGameTexts();   // frame step 26 while playing
void DrawTitle();       // frame step 26 on the title
void DrawMessageLine(); // frame step 27
void DrawTitleRecordLine();  // frame step 28
void DrawFpsLine();     // frame step 31
void DrawMissReticle(); // frame step 32
void ShowResultScreen();

// --- text ---
void DrawHudText(std::string_view text, int32_t color, int32_t shadow, float x, float y, Flag centre);
void DrawBitmapText(std::string_view text, float x, float y, int32_t color, int32_t shadow);
int BitmapSheetFor(int32_t color, int32_t shadow);

// --- drawing in twips on the window's back buffer or any surface ---
// Lines and boxes use the window's pen (g.drawWidth, g.drawMode).
void LineTw(float x1, float y1, float x2, float y2, int32_t color);
void BoxTw(float x1, float y1, float x2, float y2, int32_t color);
void CircleTw(float cx, float cy, float r, int32_t color);
void PointTw(float x, float y, int32_t color);
void LineTwOn(plat::Surface& s, float x1, float y1, float x2, float y2, int32_t color);

// --- sprites and explosions ---
void LoadSpriteBuffers(float w, float h, const plat::Surface& picture, const plat::Surface& mask,
                       Flag flipX, Flag flipY, Flag big);
void DrawMaskedSprite(float x, float y, float offX, float offY, float w, float h, Flag big,
                      float srcX, float srcY, Flag toDisplay);
void DrawExplosion(int16_t frame, float x, float y, Flag isPlayer, float w, float h);
void ResizeScratchForRound();

// --- hits, damage and power growth ---
void DrawRicochetSpark(float x, float y);
void ApplyDamage(int16_t index, float x, float y, int16_t damage);
void GainPower();
