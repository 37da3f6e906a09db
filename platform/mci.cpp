// The music command interpreter. Devices are MIDI files opened under an
// alias; SDL_mixer sounds one tune at a time, so playing one alias stops
// any other. Without a device or a soundfont every command still keeps its
// bookkeeping (aliases, status replies), and nothing sounds.
//
// A tune counts as played once the mixer has mixed it up to its loop point
// (the end of its last bar). The synthesiser would go on for seconds (until
// its last voice has died away, and a grace after that), and the game
// restarts a tune only when it reads "stopped", so waiting for it would
// leave a silence before every repeat.
#include "platform/mci.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cmath>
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
    double loopSeconds = 0;  // 0: only the synthesiser's end ends it
};

struct Music {
    std::map<std::string, Device> devices;  // by lower-case alias
    std::string sounding;                   // alias of the tune that plays, or empty
    std::string mixing;                     // alias of the tune in the mixer (its last notes may still ring)
    uint64_t startFrame = 0;                // mixed frames when it started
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
    if (m_.sounding == alias) m_.sounding.clear();
    if (m_.mixing != alias) return;
    if (m_.audio) Mix_HaltMusic();
    m_.mixing.clear();
}

// Frees the synthesisers of every tune but the one given.
void UnloadAllBut(const std::string& alias) {
    for (auto& [a, d] : m_.devices)
        if (a != alias) Unload(d);
}

bool Sounding(const std::string& alias) {
    if (m_.sounding != alias || alias.empty()) return false;
    const Device& d = m_.devices[alias];
    if (m_.audio && d.music) {
        const uint64_t played = detail::MixedFrames() - m_.startFrame;
        const auto loop = static_cast<uint64_t>(d.loopSeconds * detail::MixRate());
        if (!Mix_PlayingMusic() || (loop > 0 && played >= loop)) m_.sounding.clear();
    }
    return m_.sounding == alias;
}

int MixVolume(int v) {
    return static_cast<int>(std::lround(std::clamp(v, 0, 1000) / 1000.0 * MIX_MAX_VOLUME * detail::kMixHeadroom *
                                        detail::kMusicLevel));
}

int32_t Open(const std::vector<std::string>& w) {
    if (w.size() != 4 || Lower(w[2]) != "alias" || w[1].empty()) return kMciBadArgument;
    const std::string alias = Lower(w[3]);
    if (m_.devices.count(alias)) return kMciAliasInUse;
    if (!LooksLikeMidi(w[1])) return kMciCannotOpen;
    Device d;
    d.path = w[1];
    if (AudioReady()) {
        d.bytes = ReadTune(d.path);
        d.loopSeconds = MidiLoopSeconds(d.bytes.data(), d.bytes.size());
    }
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
    if (!m_.mixing.empty() && m_.mixing != alias) Halt(m_.mixing);
    if (!m_.sounding.empty() && m_.sounding != alias) Halt(m_.sounding);
    Device& d = m_.devices[alias];
    if (m_.audio) {
        UnloadAllBut(alias);
        Load(d);
    }
    if (m_.audio && d.music) {
        Mix_VolumeMusic(MixVolume(d.volume));
        Mix_PlayMusic(d.music, 0);
        // Counted from after the start: a buffer mixed in between would
        // make the tune end a buffer late, never early.
        m_.startFrame = detail::MixedFrames();
        m_.mixing = alias;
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

// --- the loop point of a Standard MIDI File -------------------------------

struct Reader {
    const uint8_t* p;
    size_t n;
    size_t i = 0;
    bool ok = true;
    uint32_t Byte() {
        if (i >= n) {
            ok = false;
            return 0;
        }
        return p[i++];
    }
    uint32_t Be(int bytes) {
        uint32_t v = 0;
        while (bytes-- > 0) v = (v << 8) | Byte();
        return v;
    }
    uint32_t Vlq() {
        uint32_t v = 0;
        for (int k = 0; k < 4; k++) {
            const uint32_t c = Byte();
            v = (v << 7) | (c & 0x7F);
            if (!(c & 0x80)) return v;
        }
        ok = false;
        return v;
    }
};

struct TempoAt {
    uint64_t tick;
    uint32_t usPerQuarter;
};
struct MeterAt {
    uint64_t tick;
    uint64_t barTicks;
};

}  // namespace

double MidiLoopSeconds(const uint8_t* bytes, size_t size) {
    if (!bytes || size < 14) return 0;
    Reader r{bytes, size};
    if (r.Be(4) != 0x4D546864) return 0;  // "MThd"
    const uint32_t headLen = r.Be(4);
    r.Be(2);  // format
    const uint32_t tracks = r.Be(2);
    const uint32_t division = r.Be(2);
    if (!r.ok || headLen < 6 || division == 0) return 0;
    r.i = 8 + static_cast<size_t>(headLen);
    const bool smpte = division & 0x8000;
    const uint32_t perQuarter = smpte ? 0 : division;
    std::vector<TempoAt> tempi;
    std::vector<MeterAt> meters;
    uint64_t lastOff = 0, lastEnd = 0;
    bool anyOff = false;
    for (uint32_t t = 0; t < tracks && r.ok && r.i + 8 <= size; t++) {
        const uint32_t id = r.Be(4);
        const size_t len = r.Be(4);
        const size_t end = std::min(size, r.i + len);
        if (id != 0x4D54726B) {  // not "MTrk": a chunk of another kind, skipped
            r.i = end;
            continue;
        }
        uint64_t tick = 0;
        uint32_t status = 0;
        while (r.ok && r.i < end) {
            tick += r.Vlq();
            uint32_t b = r.Byte();
            if (b == 0xFF) {
                const uint32_t type = r.Byte();
                const uint32_t l = r.Vlq();
                const size_t at = r.i;
                if (type == 0x51 && l == 3) tempi.push_back({tick, r.Be(3)});
                if (type == 0x58 && l >= 2 && perQuarter) {
                    const uint32_t num = r.Byte(), den = r.Byte();
                    if (num > 0 && den < 8) meters.push_back({tick, uint64_t{num} * perQuarter * 4 >> den});
                }
                r.i = at + l;
                if (type == 0x2F) break;
                continue;
            }
            if (b == 0xF0 || b == 0xF7) {
                r.i += r.Vlq();
                continue;
            }
            if (b & 0x80) {
                status = b;
                b = r.Byte();
            } else if (!status) {
                return 0;  // data without a status
            }
            const uint32_t kind = status & 0xF0;
            const uint32_t second = (kind == 0xC0 || kind == 0xD0) ? 0 : r.Byte();
            if (kind == 0x80 || (kind == 0x90 && second == 0)) {
                lastOff = std::max(lastOff, tick);
                anyOff = true;
            }
        }
        lastEnd = std::max(lastEnd, tick);
        r.i = end;
    }
    if (!r.ok && !anyOff) return 0;
    uint64_t loop = anyOff ? lastOff : lastEnd;
    // Up to the end of that bar (a file of no notes ends where its tracks do).
    std::sort(meters.begin(), meters.end(), [](const MeterAt& a, const MeterAt& b) { return a.tick < b.tick; });
    MeterAt meter{0, uint64_t{perQuarter} * 4};
    for (const MeterAt& m : meters)
        if (m.tick <= loop) meter = m;
    if (anyOff && meter.barTicks > 0 && loop > meter.tick)
        loop = meter.tick + (loop - meter.tick + meter.barTicks - 1) / meter.barTicks * meter.barTicks;
    // Ticks to seconds through the tempo changes.
    if (smpte) {
        const double fps = 256 - (division >> 8), perFrame = division & 0xFF;
        return perFrame > 0 ? static_cast<double>(loop) / (fps * perFrame) : 0;
    }
    std::stable_sort(tempi.begin(), tempi.end(), [](const TempoAt& a, const TempoAt& b) { return a.tick < b.tick; });
    double seconds = 0;
    uint64_t from = 0;
    uint32_t us = 500000;
    for (const TempoAt& tp : tempi) {
        if (tp.tick >= loop) break;
        seconds += static_cast<double>(tp.tick - from) * us / perQuarter / 1e6;
        from = tp.tick;
        us = tp.usPerQuarter;
    }
    return seconds + static_cast<double>(loop - from) * us / perQuarter / 1e6;
}

int32_t mciSendString(const std::string& command, std::string* reply) {
    if (m_.recorder) m_.recorder->push_back(command);
    if (reply) reply->clear();
    return Run(command, reply);
}

void MciCloseAll() {
    if (m_.audio && !m_.mixing.empty()) Mix_HaltMusic();
    m_.sounding.clear();
    m_.mixing.clear();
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
