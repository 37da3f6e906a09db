// The program's own run: start-up, the main loop, round set-up, settings
// and shutdown, input and the view, stage switching, the title, HUD and
// result screen. Only shell/ includes this header.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/surface.h"
#include "core/game_state.h"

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

// The record and every module's variables back to what a fresh program holds.
void ResetProgramState();

// --- round set-up ---
void ResetRound();
void ScatterStars();
void ResizeScratchForRound();  // the scratch pairs sized for the playfield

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
void ReportUnreadableSettings();  // once, at start-up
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
