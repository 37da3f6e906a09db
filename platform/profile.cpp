// Profile strings: "[section]" lines and "key=value" lines of a text file.
// Reads never fail (a missing or broken file gives the default); writes
// keep every other line byte for byte and replace the file atomically.
#include "platform/profile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cctype>
#include <vector>

namespace plat {

namespace {

// Larger files are read only this far, and never rewritten.
constexpr size_t kMaxBytes = 4u << 20;

struct Line {
    std::string text;
    std::string eol;  // as it stands in the file; "" for a last line without one
};

enum class LoadResult { Ok, Missing, Failed };

struct Content {
    std::vector<Line> lines;
    bool complete = true;  // false when the file was larger than kMaxBytes
    mode_t mode = 0;
    bool existed = false;
};

LoadResult Load(const std::string& path, Content& c) {
    // Non-blocking open, so that a FIFO in its place cannot hang the game.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return errno == ENOENT ? LoadResult::Missing : LoadResult::Failed;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool folder = S_ISDIR(st.st_mode);
        close(fd);
        errno = folder ? EISDIR : EINVAL;
        return LoadResult::Failed;
    }
    c.existed = true;
    c.mode = st.st_mode & 07777;
    std::string data;
    char buf[65536];
    while (data.size() <= kMaxBytes) {
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            close(fd);
            return LoadResult::Failed;
        }
        if (n == 0) break;
        data.append(buf, static_cast<size_t>(n));
    }
    close(fd);
    if (data.size() > kMaxBytes) {
        c.complete = false;
        data.resize(kMaxBytes);
    }
    // A line ends at LF, at CR LF, at a lone CR, or at CR CR LF (a file
    // converted twice): every CR before an LF belongs to the line end.
    size_t i = 0;
    while (i < data.size()) {
        const size_t end = data.find_first_of("\r\n", i);
        if (end == std::string::npos) {
            c.lines.push_back({data.substr(i), ""});
            break;
        }
        size_t next = end;
        while (next < data.size() && data[next] == '\r') next++;
        if (next < data.size() && data[next] == '\n') next++;
        else if (next > end + 1) next = end + 1;  // CR CR without LF: each CR ends a line
        c.lines.push_back({data.substr(i, end - i), data.substr(end, next - end)});
        i = next;
    }
    return LoadResult::Ok;
}

bool Blank(char ch) { return ch == ' ' || ch == '\t'; }

// Control characters after a name or value (an end-of-file mark Ctrl-Z,
// VT, FF) are dropped along with the blanks; NUL is left for the reader.
bool TrailingJunk(char ch) { return ch == ' ' || (ch > 0 && static_cast<unsigned char>(ch) < 0x20); }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && Blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && TrailingJunk(s.back())) s.remove_suffix(1);
    return s;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); i++)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// What one line is, for the searches.
struct Parsed {
    enum Kind { Other, Section, Pair } kind = Other;
    std::string_view name, value;
};

Parsed Parse(const std::string& text) {
    Parsed p;
    std::string_view s = text;
    if (s.substr(0, 3) == "\xEF\xBB\xBF") s.remove_prefix(3);  // a UTF-8 mark before the first line
    s = Trim(s);
    if (s.empty() || s.front() == ';') return p;
    if (s.front() == '[') {
        s.remove_prefix(1);
        const size_t close = s.find(']');
        p.kind = Parsed::Section;
        p.name = Trim(s.substr(0, close));
        return p;
    }
    const size_t eq = s.find('=');
    if (eq == std::string_view::npos) return p;
    p.kind = Parsed::Pair;
    p.name = Trim(s.substr(0, eq));
    p.value = Trim(s.substr(eq + 1));
    return p;
}

struct Found {
    long section = -1;   // first line of the first matching section's header
    long lastLine = -1;  // last non-blank line of that section
    long key = -1;       // the key's line, in any section of that name
};

Found Find(const Content& c, std::string_view section, std::string_view key) {
    Found f;
    bool inside = false;
    bool inFirst = false;
    for (size_t i = 0; i < c.lines.size(); i++) {
        const Parsed p = Parse(c.lines[i].text);
        if (p.kind == Parsed::Section) {
            inside = SameName(p.name, section);
            inFirst = inside && f.section < 0;
            if (inFirst) {
                f.section = static_cast<long>(i);
                f.lastLine = static_cast<long>(i);
            }
            continue;
        }
        if (inFirst && !Trim(c.lines[i].text).empty()) f.lastLine = static_cast<long>(i);
        if (inside && p.kind == Parsed::Pair && f.key < 0 && SameName(p.name, key)) f.key = static_cast<long>(i);
    }
    return f;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

// The file a path names after following its symbolic links, so that a
// linked settings file is replaced where it really lies and the link stays.
// Empty when the links go round in a circle.
std::string FollowLinks(const std::string& path) {
    std::string p = path;
    for (int hops = 0; hops < 40; hops++) {
        struct stat st {};
        if (lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        std::string target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t n = readlink(p.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<size_t>(n) >= target.size()) return "";
        target.resize(static_cast<size_t>(n));
        p = target.front() == '/' ? target : FolderOf(p) + "/" + target;
    }
    errno = ELOOP;
    return "";
}

bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Writes the data to a temporary file beside `path` and renames it over.
bool ReplaceFile(const std::string& path, const std::string& data, mode_t mode) {
    const std::string dir = FolderOf(path);
    std::string tmp = dir + "/." + path.substr(path.rfind('/') + 1) + ".XXXXXX";
    const int fd = mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, data) && fchmod(fd, mode) == 0 && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    if (ok) ok = rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        const int error = errno;
        unlink(tmp.c_str());
        errno = error;
        return false;
    }
    const int dfd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        fsync(dfd);
        close(dfd);
    }
    return true;
}

bool Clean(std::string_view s) { return s.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos; }

}  // namespace

std::string GetProfileString(std::string_view section, std::string_view key, std::string_view def,
                             const std::string& path, size_t maxLen) {
    const std::string fallback(def.substr(0, std::min(def.size(), maxLen)));
    section = Trim(section);
    key = Trim(key);
    Content c;
    if (section.empty() || key.empty() || Load(path, c) != LoadResult::Ok) return fallback;
    const Found f = Find(c, section, key);
    if (f.key < 0) return fallback;
    std::string_view v = Parse(c.lines[static_cast<size_t>(f.key)].text).value;
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        v.remove_prefix(1);
        v.remove_suffix(1);
    }
    v = v.substr(0, v.find('\0'));
    return std::string(v.substr(0, std::min(v.size(), maxLen)));
}

bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value,
                        const std::string& path) {
    // Names and values that would change the file's structure are refused.
    if (!Clean(section) || !Clean(key) || !Clean(value)) {
        errno = EINVAL;
        return false;
    }
    section = Trim(section);
    key = Trim(key);
    if (section.empty() || key.empty() || section.find(']') != std::string_view::npos ||
        key.find('=') != std::string_view::npos || key.front() == '[' || key.front() == ';') {
        errno = EINVAL;
        return false;
    }
    const std::string file = FollowLinks(path);
    if (file.empty()) return false;
    Content c;
    const LoadResult r = Load(file, c);
    if (r == LoadResult::Failed) return false;
    if (!c.complete) {
        errno = EFBIG;
        return false;
    }
    // A file the user may not write stays as it is, although its folder
    // would let a rename replace it.
    if (c.existed && faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0) return false;

    std::string eol = "\n";
    for (const Line& l : c.lines)
        if (!l.eol.empty()) {
            eol = l.eol;
            break;
        }
    const std::string pair = std::string(key) + "=" + std::string(value);
    const Found f = Find(c, section, key);
    if (f.key >= 0) {
        c.lines[static_cast<size_t>(f.key)].text = pair;
    } else {
        // A new line after the last one that precedes it must be ended first.
        auto insertAt = [&](size_t at, Line line) {
            if (at > 0 && c.lines[at - 1].eol.empty()) c.lines[at - 1].eol = eol;
            if (at < c.lines.size() || line.eol.empty()) line.eol = eol;
            c.lines.insert(c.lines.begin() + static_cast<long>(at), line);
        };
        if (f.section >= 0) {
            insertAt(static_cast<size_t>(f.lastLine) + 1, {pair, eol});
        } else {
            insertAt(c.lines.size(), {"[" + std::string(section) + "]", eol});
            insertAt(c.lines.size(), {pair, eol});
        }
    }
    std::string data;
    for (const Line& l : c.lines) data += l.text + l.eol;

    mode_t mode = c.mode;
    if (!c.existed) {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    return ReplaceFile(file, data, mode);
}

void RemoveProfileLeftovers(const std::string& path) {
    const std::string file = FollowLinks(path);
    if (file.empty()) return;
    const std::string prefix = "." + file.substr(file.rfind('/') + 1) + ".";
    DIR* d = opendir(FolderOf(file).c_str());
    if (!d) return;
    const uid_t me = geteuid();
    while (const dirent* e = readdir(d)) {
        const std::string_view name = e->d_name;
        // Exactly the names ReplaceFile makes: the prefix and six letters or digits.
        if (name.size() != prefix.size() + 6 || name.substr(0, prefix.size()) != prefix) continue;
        bool ours = true;
        for (char ch : name.substr(prefix.size())) ours = ours && std::isalnum(static_cast<unsigned char>(ch));
        struct stat st {};
        if (!ours || fstatat(dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(st.st_mode) && st.st_uid == me) unlinkat(dirfd(d), e->d_name, 0);
    }
    closedir(d);
}

}  // namespace plat
