// The music command interpreter. Devices are MIDI files opened under an
// alias; SDL_mixer sounds one tune at a time, so playing one alias stops
// any other. Without a device or a soundfont every command still keeps its
// bookkeeping (aliases, status replies), and nothing sounds.
#include "platform/mci.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sys/stat.h>

#include "platform/host.h"
#include "platform/internal.h"
#include "platform/system.h"

namespace plat {

namespace {

// The small General MIDI font first: the system default may be a much
// larger one that costs hundreds of megabytes once loaded.
constexpr const char* kSoundFonts[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2"};

// A device keeps its file's bytes; only the tune that sounds holds a
// synthesiser, since each one loads the whole soundfont.
struct Device {
    std::string path;
    std::vector<uint8_t> bytes;
    Mix_Music* music = nullptr;
    int volume = 1000;
};

struct Music {
    std::map<std::string, Device> devices;  // by lower-case alias
    std::string sounding;                   // alias of the tune that sounds, or empty
    bool audio = false;                     // SDL host: device held and soundfont set
    bool audioTried = false;
    std::vector<std::string>* recorder = nullptr;
};

Music m_;

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Words split at blanks; a word that starts with a double quote runs to the
// closing quote and keeps its blanks.
std::vector<std::string> Words(const std::string& cmd) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < cmd.size()) {
        if (std::isspace(static_cast<unsigned char>(cmd[i]))) {
            i++;
            continue;
        }
        if (cmd[i] == '"') {
            const size_t end = cmd.find('"', i + 1);
            if (end == std::string::npos) return {};  // unbalanced quote: nothing valid
            out.push_back(cmd.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        size_t j = i;
        while (j < cmd.size() && !std::isspace(static_cast<unsigned char>(cmd[j]))) j++;
        out.push_back(cmd.substr(i, j - i));
        i = j;
    }
    return out;
}

bool Digits(const std::string& s) {
    return !s.empty() && s.size() <= 9 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

constexpr size_t kMaxTuneBytes = 4 << 20;

std::vector<uint8_t> ReadTune(const std::string& path) {
    std::vector<uint8_t> bytes;
    FILE* f = OpenFileForReading(path);
    if (!f) return bytes;
    uint8_t buf[16384];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0 && bytes.size() < kMaxTuneBytes) bytes.insert(bytes.end(), buf, buf + n);
    std::fclose(f);
    if (bytes.size() > kMaxTuneBytes) bytes.clear();
    return bytes;
}

void Unload(Device& d) {
    if (d.music) Mix_FreeMusic(d.music);
    d.music = nullptr;
}

// The synthesiser of a tune that is about to sound.
void Load(Device& d) {
    if (d.music || d.bytes.empty()) return;
    d.music = Mix_LoadMUS_RW(SDL_RWFromConstMem(d.bytes.data(), static_cast<int>(d.bytes.size())), 1);
    if (!d.music) detail::WarnOnce("midi", std::string("cannot play MIDI (") + Mix_GetError() + "): music stays silent");
}

bool LooksLikeMidi(const std::string& path) {
    FILE* f = OpenFileForReading(path);
    if (!f) return false;
    char head[4] = {};
    const size_t n = std::fread(head, 1, 4, f);
    std::fclose(f);
    return n == 4 && head[0] == 'M' && head[1] == 'T' && head[2] == 'h' && head[3] == 'd';
}

// The mixer and the soundfont, tried once per start of the interpreter.
bool AudioReady() {
    if (detail::Headless()) return false;
    if (m_.audioTried) return m_.audio;
    m_.audioTried = true;
    const char* env = std::getenv("SDL_SOUNDFONTS");
    if (!env || !*env) {
        const char* font = nullptr;
        for (const char* f : kSoundFonts) {
            struct stat st {};
            if (stat(f, &st) == 0) {
                font = f;
                break;
            }
        }
        if (!font) {
            detail::WarnOnce("soundfont", std::string("no soundfont at ") + kSoundFonts[1] + ": music stays silent");
            return false;
        }
        Mix_SetSoundFonts(font);
    }
    if (!detail::AudioAcquire(detail::kAudioMusic)) return false;
    m_.audio = true;
    return true;
}

void Halt(const std::string& alias) {
    if (m_.sounding != alias) return;
    if (m_.audio && m_.devices[alias].music) Mix_HaltMusic();
    m_.sounding.clear();
}

// Frees the synthesisers of every tune but the one given.
void UnloadAllBut(const std::string& alias) {
    for (auto& [a, d] : m_.devices)
        if (a != alias) Unload(d);
}

bool Sounding(const std::string& alias) {
    if (m_.sounding != alias || alias.empty()) return false;
    const Device& d = m_.devices[alias];
    // A tune that has played to its end no longer sounds.
    if (m_.audio && d.music && !Mix_PlayingMusic()) m_.sounding.clear();
    return m_.sounding == alias;
}

// Full volume leaves headroom for the effects mixed over the tune.
int MixVolume(int v) { return std::clamp(v, 0, 1000) * MIX_MAX_VOLUME * 6 / 10000; }

int32_t Open(const std::vector<std::string>& w) {
    if (w.size() != 4 || Lower(w[2]) != "alias" || w[1].empty()) return kMciBadArgument;
    const std::string alias = Lower(w[3]);
    if (m_.devices.count(alias)) return kMciAliasInUse;
    if (!LooksLikeMidi(w[1])) return kMciCannotOpen;
    Device d;
    d.path = w[1];
    if (AudioReady()) d.bytes = ReadTune(d.path);
    m_.devices[alias] = d;
    return 0;
}

int32_t Play(const std::vector<std::string>& w, const std::string& alias) {
    size_t i = 2;
    if (i < w.size() && Lower(w[i]) == "from") {
        if (i + 1 >= w.size() || !Digits(w[i + 1]) || std::atoi(w[i + 1].c_str()) != 0) return kMciBadArgument;
        i += 2;
    }
    if (i < w.size() && Lower(w[i]) == "notify") i++;
    if (i != w.size()) return kMciBadArgument;
    if (!m_.sounding.empty() && m_.sounding != alias) Halt(m_.sounding);
    Device& d = m_.devices[alias];
    if (m_.audio) {
        UnloadAllBut(alias);
        Load(d);
    }
    if (m_.audio && d.music) {
        Mix_VolumeMusic(MixVolume(d.volume));
        Mix_PlayMusic(d.music, 0);
    }
    m_.sounding = alias;
    return 0;
}

int32_t Run(const std::string& command, std::string* reply) {
    const std::vector<std::string> w = Words(command);
    if (w.empty()) return kMciUnknownCommand;
    const std::string verb = Lower(w[0]);
    if (verb == "open") return Open(w);
    if (verb != "play" && verb != "stop" && verb != "close" && verb != "status" && verb != "setaudio")
        return kMciUnknownCommand;
    if (w.size() < 2) return kMciBadArgument;
    const std::string alias = Lower(w[1]);
    auto it = m_.devices.find(alias);
    if (it == m_.devices.end()) return kMciUnknownAlias;
    if (verb == "play") return Play(w, alias);
    if (verb == "stop" || verb == "close") {
        if (w.size() != 2) return kMciBadArgument;
        Halt(alias);
        if (verb == "close") {
            Unload(it->second);
            m_.devices.erase(it);
        }
        return 0;
    }
    if (verb == "status") {
        if (w.size() != 3 || Lower(w[2]) != "mode") return kMciBadArgument;
        if (reply) *reply = Sounding(alias) ? "playing" : "stopped";
        return 0;
    }
    // setaudio <alias> volume to <n>
    if (w.size() != 5 || Lower(w[2]) != "volume" || Lower(w[3]) != "to" || !Digits(w[4])) return kMciBadArgument;
    it->second.volume = std::min(std::atoi(w[4].c_str()), 1000);
    if (Sounding(alias) && m_.audio && it->second.music) Mix_VolumeMusic(MixVolume(it->second.volume));
    return 0;
}

}  // namespace

int32_t mciSendString(const std::string& command, std::string* reply) {
    if (m_.recorder) m_.recorder->push_back(command);
    if (reply) reply->clear();
    return Run(command, reply);
}

void MciCloseAll() {
    if (m_.audio && !m_.sounding.empty()) Mix_HaltMusic();
    m_.sounding.clear();
    for (auto& [alias, d] : m_.devices) Unload(d);
    m_.devices.clear();
    if (m_.audio) detail::AudioRelease(detail::kAudioMusic);
    m_.audio = false;
    m_.audioTried = false;
}

void MciSetRecorder(std::vector<std::string>* log) { m_.recorder = log; }

void HeadlessFinishMusic() { m_.sounding.clear(); }

void detail::ResetMusic() {
    MciCloseAll();
    m_ = Music{};
}

}  // namespace plat
