// The settings file: where it lives, reading and writing one value, and
// the conversions of what was read.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "audio/music.h"
#include "platform/profile.h"
#include "platform/system.h"
#include "shell/shell.h"
#include "core/vbmath.h"
#include "core/game_state.h"

Flag skipEmptyWrites = 0;

namespace {

std::string settingsFolder;  // chosen once at start-up

std::string ConfigFallbackFolder() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg == '/') return std::string(xdg) + "/zephrane";
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return std::string(home) + "/.config/zephrane";
    return "";
}

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// The text as a number; false when it is not one.
bool ParseNumber(const std::string& text, double& out) {
    std::string t = Trim(text);
    if (t.empty()) return false;
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(t.c_str(), &end);
    if (end == t.c_str() || *end != '\0' || errno == ERANGE || !std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace

void ChooseSettingsFolder() { ChooseSettingsFolderBeside(plat::ProgramFolder()); }

void ChooseSettingsFolderBeside(const std::string& beside) {
    // A folder every user may write is no place for the player's records:
    // anyone could put a file or a link there in the settings' name.
    if (plat::FolderWritable(beside) && !plat::FolderOpenToAll(beside)) {
        settingsFolder = beside;
        return;
    }
    // An installed game cannot write beside itself: keep the file in the
    // user's config folder, starting from the one beside the program.
    std::string folder = ConfigFallbackFolder();
    if (folder.empty()) {
        settingsFolder = beside;
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::string name = plat::ProgramName() + ".ini";
    std::filesystem::path target = std::filesystem::path(folder) / name;
    // Only settings that the player or root put there are carried over.
    const std::string shipped = plat::ProfileFile((std::filesystem::path(beside) / name).string());
    struct stat st {};
    if (!std::filesystem::exists(target, ec) && !shipped.empty() && ::stat(shipped.c_str(), &st) == 0 &&
        (st.st_uid == ::geteuid() || st.st_uid == 0))
        std::filesystem::copy_file(shipped, target, ec);
    settingsFolder = folder;
}

void UseSettingsFolder(const std::string& folder) { settingsFolder = folder; }
bool SettingsFolderChosen() { return !settingsFolder.empty(); }

std::string SettingsFilePath(const std::string& fileName) {
    std::string folder = settingsFolder.empty() ? plat::ProgramFolder() : settingsFolder;
    if (folder.empty() || folder.back() != '/') folder += '/';
    if (!fileName.empty()) return folder + fileName + ".dat";
    return folder + plat::ProgramName() + ".ini";
}

std::string ReadIniValue(const std::string& section, const std::string& key, const std::string& def,
                         const std::string& fileName) {
    return plat::GetProfileString(section, key, def, SettingsFilePath(fileName), 255);
}

void WriteIniValue(const std::string& section, const std::string& key, const std::string& value,
                   const std::string& fileName) {
    if (value.empty() && skipEmptyWrites == -1) return;
    std::string path = SettingsFilePath(fileName);
    std::string text = value;
    // Blanks alone would be trimmed away on reading: quote them.
    if (!Trim(key).empty() && Trim(value).empty()) text = "'" + value + "'";
    if (!plat::WriteProfileString(section, key, text, path)) {
        const int error = errno;
        const std::string why = error == EFBIG ? "the file would grow past its limit of " +
                                                     std::to_string(plat::kProfileMaxBytes) + " bytes"
                                               : std::strerror(error);
        std::fprintf(stderr, "Zephrane: could not write %s=%s to %s: %s\n", key.c_str(), text.c_str(), path.c_str(),
                     why.c_str());
    }
}

void RemoveSettingsLeftovers() { plat::RemoveProfileLeftovers(SettingsFilePath("")); }

void ReportUnreadableSettings() {
    const std::string path = SettingsFilePath("");
    if (const int error = plat::ProfileReadError(path))
        std::fprintf(stderr, "Zephrane: the settings file %s cannot be read (%s): its records are not shown, "
                     "and the file is left as it is\n", path.c_str(), std::strerror(error));
}

int16_t IniNumber(const std::string& text, int16_t def, int16_t lo, int16_t hi) {
    double v;
    if (!ParseNumber(text, v)) return def;
    double r = RoundEven(v);
    if (r < lo || r > hi) return def;
    return static_cast<int16_t>(r);
}

Flag IniFlag(const std::string& text, Flag def) {
    double v;
    if (!ParseNumber(text, v)) return def;
    return v != 0 ? kTrue : kFalse;
}

std::string RecordKey(int kind) { return kind == 0 ? "HI" : "HI" + std::to_string(kind + 1); }

std::string RecordSection(int mode) {
    return mode == 0 ? "ZEPHRANE" : "ZEPHRANE(" + g.playModeName(mode) + ")";
}

namespace {

// What the file holds for an option, as a number, without the range that
// start-up applies: a stored value start-up would not take (PLAYMODE=12)
// differs from every value in play and so is written anew. Text that is
// no number reads as the default, as at start-up.
double StoredNumber(const char* key, int def) {
    double v;
    return ParseNumber(ReadIniValue("ZEPHRANE", key, std::to_string(def)), v) ? v : def;
}

// Numbers are compared rounded, as start-up takes them.
void SaveNumberOption(const char* key, int16_t value) {
    if (RoundEven(StoredNumber(key, 0)) != value) WriteIniValue("ZEPHRANE", key, std::to_string(value));
}

// A flag is stored as 1 or 0. Any other stored number is written anew: a
// fraction such as 0.4 reads as on, so switching the option off must
// reach the file.
void SaveFlagOption(const char* key, Flag value, int def) {
    const int wanted = value ? 1 : 0;
    if (StoredNumber(key, def) != wanted) WriteIniValue("ZEPHRANE", key, wanted ? "1" : "0");
}

}  // namespace

void Form1_Unload() {
    SaveNumberOption("PLAYMODE", g.playMode);
    SaveNumberOption("PLAYER", g.playerKind);
    SaveNumberOption("BGMODE", g.backgroundMode);
    SaveFlagOption("SOUND", soundEnabled, 0);
    SaveFlagOption("FONTPICTURE", g.fontPictureOn, 1);
    SaveFlagOption("ONEMISSMODE", g.oneMissMode, 0);
    SaveFlagOption("BGHITMODE", g.bgHitMode, 0);
    SaveFlagOption("ANOTHERAV", g.anotherAv, 0);
    SaveFlagOption("EXTRAOPTION", g.extraOption, 0);
    // The tunes and the sound kit are released whatever became of the file.
    CloseAllMusic();
    DeleteMusicFiles();
    FreeSoundEffects();
    throw ProgramEnd{0};
}
