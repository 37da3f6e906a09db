// Music: the tunes written to the user's private temporary folder, opened
// as devices "MIDI_1" upwards, chosen by wantedMusicTrack and looped by
// polling their status.
#include <cctype>
#include <cstring>
#include <cstdio>
#include <string>
#include <vector>

#include "audio/music.h"
#include "platform/mci.h"
#include "platform/resources.h"
#include "platform/system.h"
#include "core/draw.h"
#include "core/text.h"
#include "core/game_state.h"

Flag soundEnabled = 0;
int16_t currentMusicAlias = 0;

void ResetMusicState() {
    soundEnabled = 0;
    currentMusicAlias = 0;
}

namespace {

constexpr int32_t kYellow = 0x00FFFF, kRed = 0x0000FF, kBlue = 0xFF0000;

// In the order they are written and deleted.
const char* const kTunes[13] = {"ZEPH_EmberTide",      "ZEPH_ColdOrbit",       "ZEPH_VenomSpiral",
                                "Astrava1_Boss",       "Astrava2_StayAlert!",  "Astrava3_StoneVigil",
                                "Astrava2_LastWarden", "Astrava3_NightEngine", "astrava5_boss",
                                "ZEPH_GlassEternal",   "ZEPH_BreakThemDown",   "Astrava3_TideMirage",
                                "ZEPH_ScorchTheSky"};
// The tune of each track slot 0..14; slot 15 has none.
const int kSlotTune[15] = {0, 1, 2, 2, 3, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12};

std::string Alias() { return "MIDI_" + std::to_string(currentMusicAlias); }

int32_t Send(const std::string& command, std::string* reply = nullptr) {
    return plat::mciSendString(command, reply);
}

// Tune files are read through the platform, which reads the private
// folder's files through the folder it holds.
bool FileThere(const std::string& path) {
    FILE* f = plat::OpenFileForReading(path);
    if (f) std::fclose(f);
    return f != nullptr;
}

bool FileHolds(const std::string& path, const uint8_t* data, size_t size) {
    FILE* f = plat::OpenFileForReading(path);
    if (!f) return false;
    std::vector<uint8_t> bytes(size + 1);
    const bool same = std::fread(bytes.data(), 1, bytes.size(), f) == size &&
                      (size == 0 || std::memcmp(bytes.data(), data, size) == 0);
    std::fclose(f);
    return same;
}

// Pen AND NOT screen: black turns blue, white turns black.
void BlueBand(float top, float bottom) {
    g.drawMode = 5;
    BoxTw(0, top, g.fieldWidth, bottom, kBlue);
    g.drawMode = 13;
}

}  // namespace

void StopMusic() {
    if (soundEnabled) Send("stop " + Alias() + " ");
}

void SelectMusicTrack(int16_t alias) {
    if (!soundEnabled || alias == currentMusicAlias) return;
    StopMusic();
    currentMusicAlias = alias;
}

void KeepMusicLooping() {
    if (!soundEnabled) return;
    std::string reply(256, ' ');
    Send("status " + Alias() + " mode", &reply);
    std::string head = reply.substr(0, 7);
    for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (head == "stopped") Send("play " + Alias() + " from 0 notify");
}

void SetMusicVolume(int16_t& volume) {
    if (volume < 0) volume = 0;
    if (volume > 1000) volume = 1000;
    Send("setaudio " + Alias() + " volume to " + std::to_string(volume));
}

int32_t OpenMusicTrack(const std::string&, const std::string& path) {
    if (!soundEnabled) return 0;
    currentMusicAlias++;
    return Send("open \"" + path + "\" alias " + Alias());
}

int32_t CloseMusicTrack() {
    if (!soundEnabled || currentMusicAlias <= 0) return 0;
    Send("stop " + Alias() + " ");
    return Send("close " + Alias() + " ");
}

void CloseAllMusic() {
    for (int k = 0; k <= 15; k++) {
        if (g.musicTrackPath(k).empty()) continue;
        currentMusicAlias = static_cast<int16_t>(g.musicTrackAlias(k));
        soundEnabled = kTrue;  // the devices are closed even with sound off
        CloseMusicTrack();
    }
}

std::string ExtractMusicFiles() {
    // Only the user's own private folder: a shared one would let others
    // swap the files the game opens.
    const std::string folder = plat::PrivateTempFolder();
    if (folder.empty()) return folder;
    for (const char* tune : kTunes) {
        const std::string name = std::string(tune) + ".mid";
        const std::string path = folder + "/" + name;
        plat::Resource r;
        if (!plat::FindResource(name.c_str(), "MIDI", r)) {
            // The silent program has no tunes: it never spoils the other's.
            if (!FileThere(path)) plat::WritePrivateFile(name, nullptr, 0);
            continue;
        }
        // A file already there is used only when it holds this tune.
        if (!FileHolds(path, r.data, r.size)) plat::WritePrivateFile(name, r.data, r.size);
    }
    return folder;
}

void DeleteMusicFiles() {
    for (const char* tune : kTunes) plat::RemovePrivateFile(std::string(tune) + ".mid");
    plat::ReleasePrivateTempFolder();  // only when nothing else is left in it
}

void LoadMusicStep() {
    if (g.musicLoadStep >= 16 || !soundEnabled) return;
    BlueBand(20, 340);
    const int step = g.musicLoadStep;
    if (step == -2) {
        DrawHudText("MUSIC INITIALING...", kYellow, kRed, 0, 0, kFalse);
        const std::string folder = ExtractMusicFiles();
        for (int k = 0; k <= 14; k++)
            g.musicTrackPath(k) = folder.empty() ? std::string() : folder + "/" + kTunes[kSlotTune[k]] + ".mid";
    } else if (step == -1) {
        DrawHudText("MUSIC INITIALING...", kYellow, kRed, 0, 0, kFalse);
        InitSoundEffects();
    } else if (step >= 0 && step <= 15) {
        DrawHudText("MUSIC " + std::to_string(step + 1) + "/16 LOADING...", kYellow, kRed, 0, 0, kFalse);
        const std::string& path = g.musicTrackPath(step);
        if (!path.empty() && FileThere(path)) {
            OpenMusicTrack(kTunes[kSlotTune[step]], path);
            g.musicTrackAlias(step) = currentMusicAlias;
        } else {
            g.musicTrackPath(step).clear();
        }
    }
    g.musicLoadStep++;
}

void DrawMusicBanner() {
    if (g.musicLoadStep >= 16 || !soundEnabled) return;
    BlueBand(0, g.fontPictureOn ? 320.0f : 640.0f);
    DrawHudText("MUSIC " + std::to_string(currentMusicAlias) + "/15 LOADING...", kYellow, kRed, -20, 0, kFalse);
}

void RunMusicControl() {
    if (g.endingFrames != -1) return;
    if (g.gameActive) {
        if (g.musicLoadStep > 15 && g.wantedMusicTrack >= 0 && g.wantedMusicTrack <= 15) {
            SelectMusicTrack(static_cast<int16_t>(g.musicTrackAlias(g.wantedMusicTrack)));
            KeepMusicLooping();
        }
    } else if (g.wantedMusicTrack != 11) {
        StopMusic();
    }
}
