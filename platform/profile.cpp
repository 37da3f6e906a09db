// Profile strings: "[section]" lines and "key=value" lines of a text file.
// Reads never fail (a missing or broken file gives the default); writes
// keep every other line byte for byte and replace the file atomically.
#include "platform/profile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <vector>

namespace plat {

namespace {

constexpr size_t kMaxBytes = kProfileMaxBytes;

// One line of the file: where its text starts, its length, and how many
// bytes end it (0 for a last line without an end).
struct Line {
    uint32_t start, size, eol;
};

// A key line for the reads, found by the hash of its section's and its own
// names, folded to lower case; equal hashes stay in the order of the file.
struct Entry {
    uint64_t hash;
    uint32_t line, section;  // its line and its section's header line
};

enum class LoadResult { Ok, Missing, Failed };

struct Content {
    std::string data;
    std::vector<Line> lines;
    bool complete = true;  // false when the file was larger than kMaxBytes
    bool existed = false;
    struct stat st {};  // of the file that was read
    std::vector<Entry> index;
    bool indexed = false;

    std::string_view Text(size_t i) const { return std::string_view(data).substr(lines[i].start, lines[i].size); }
};

size_t parses = 0;

LoadResult Load(const std::string& path, Content& c) {
    // Non-blocking open, so that a FIFO in its place cannot hang the game;
    // a link has been followed already, so one here was put there since.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) return errno == ENOENT ? LoadResult::Missing : LoadResult::Failed;
    if (fstat(fd, &c.st) != 0 || !S_ISREG(c.st.st_mode)) {
        const bool folder = S_ISDIR(c.st.st_mode);
        close(fd);
        errno = folder ? EISDIR : EINVAL;
        return LoadResult::Failed;
    }
    c.existed = true;
    // Read straight into place, one byte more than the file holds, so that
    // a file grown since or past the cap shows.
    std::string& data = c.data;
    data.resize(std::min(static_cast<size_t>(std::max<off_t>(c.st.st_size, 0)), kMaxBytes) + 1);
    size_t got = 0;
    for (;;) {
        if (got == data.size()) {
            if (got > kMaxBytes) break;
            data.resize(std::min(2 * got, kMaxBytes + 1));
        }
        const ssize_t n = read(fd, data.data() + got, data.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            close(fd);
            errno = error;
            return LoadResult::Failed;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    close(fd);
    data.resize(got);
    if (c.data.size() > kMaxBytes) {
        c.complete = false;
        c.data.resize(kMaxBytes);
    }
    return LoadResult::Ok;
}

// A line ends at LF, at CR LF, at a lone CR, or at CR CR LF (a file
// converted twice): every CR before an LF belongs to the line end.
void Split(Content& c) {
    parses++;
    const std::string& data = c.data;
    size_t i = 0;
    while (i < data.size()) {
        const size_t end = data.find_first_of("\r\n", i);
        if (end == std::string::npos) {
            c.lines.push_back({static_cast<uint32_t>(i), static_cast<uint32_t>(data.size() - i), 0});
            break;
        }
        size_t next = end;
        while (next < data.size() && data[next] == '\r') next++;
        if (next < data.size() && data[next] == '\n') next++;
        else if (next > end + 1) next = end + 1;  // CR CR without LF: each CR ends a line
        c.lines.push_back(
            {static_cast<uint32_t>(i), static_cast<uint32_t>(end - i), static_cast<uint32_t>(next - end)});
        i = next;
    }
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

Parsed Parse(std::string_view s) {
    Parsed p;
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

// FNV-1a over the names folded to lower case, a byte no name can hold
// between them.
uint64_t Fold(uint64_t h, std::string_view s) {
    for (char ch : s) h = (h ^ static_cast<uint64_t>(std::tolower(static_cast<unsigned char>(ch)))) * 1099511628211u;
    return h;
}
uint64_t SectionHash(std::string_view section) { return (Fold(14695981039346656037u, section) ^ 0x100) * 1099511628211u; }

void BuildIndex(Content& c) {
    long section = -1;
    uint64_t sectionHash = 0;
    for (size_t i = 0; i < c.lines.size(); i++) {
        const Parsed p = Parse(c.Text(i));
        if (p.kind == Parsed::Section) {
            section = static_cast<long>(i);
            sectionHash = SectionHash(p.name);
        } else if (p.kind == Parsed::Pair && section >= 0) {
            c.index.push_back({Fold(sectionHash, p.name), static_cast<uint32_t>(i), static_cast<uint32_t>(section)});
        }
    }
    std::stable_sort(c.index.begin(), c.index.end(), [](const Entry& a, const Entry& b) { return a.hash < b.hash; });
    c.indexed = true;
}

// The first line of the key in any section of that name, or -1.
long Lookup(const Content& c, std::string_view section, std::string_view key) {
    const uint64_t h = Fold(SectionHash(section), key);
    auto it = std::lower_bound(c.index.begin(), c.index.end(), h,
                               [](const Entry& e, uint64_t v) { return e.hash < v; });
    for (; it != c.index.end() && it->hash == h; ++it)
        if (SameName(Parse(c.Text(it->line)).name, key) && SameName(Parse(c.Text(it->section)).name, section))
            return it->line;
    return -1;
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
        const Parsed p = Parse(c.Text(i));
        if (p.kind == Parsed::Section) {
            inside = SameName(p.name, section);
            inFirst = inside && f.section < 0;
            if (inFirst) {
                f.section = static_cast<long>(i);
                f.lastLine = static_cast<long>(i);
            }
            continue;
        }
        if (inFirst && !Trim(c.Text(i)).empty()) f.lastLine = static_cast<long>(i);
        if (inside && p.kind == Parsed::Pair && f.key < 0 && SameName(p.name, key)) f.key = static_cast<long>(i);
    }
    return f;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

// A link is followed when the user or root owns it and, in a sticky folder
// everyone may write, when the user or that folder's owner does: another
// user's link must not lead a write to the user's files.
bool MayFollow(const std::string& link, const struct stat& st) {
    const uid_t me = geteuid();
    if (st.st_uid != me && st.st_uid != 0) return false;
    struct stat folder {};
    if (stat(FolderOf(link).c_str(), &folder) != 0) return false;
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !shared || st.st_uid == me || st.st_uid == folder.st_uid;
}

// The last content read, kept while the file stays as it was.
struct Cache {
    bool valid = false;
    uid_t user = 0;    // who read it: another user may not be let read it
    std::string file;  // with its links followed
    bool settled = false;
    Content content;
} cache;

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size && a.st_mode == b.st_mode &&
           a.st_uid == b.st_uid && a.st_gid == b.st_gid && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
           a.st_mtim.tv_nsec == b.st_mtim.tv_nsec && a.st_ctim.tv_sec == b.st_ctim.tv_sec &&
           a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// File times tick coarsely, so a change made in the same tick as the read
// can leave the size and the times as they were. A file last changed well
// before it was read cannot hide a change that way; a newer one is read
// again each time and compared.
bool Settled(const struct stat& st) {
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec - std::max(st.st_mtim.tv_sec, st.st_ctim.tv_sec) >= 2;
}

// The file's content, parsed only when it differs from the last one read.
// `file` is the path with its links followed.
LoadResult Current(const std::string& path, std::string& file, Content*& out) {
    file = ProfileFile(path);
    if (file.empty()) return LoadResult::Failed;
    const bool same = cache.valid && cache.user == geteuid() && cache.file == file;
    struct stat st {};
    if (same && cache.settled && lstat(file.c_str(), &st) == 0 && SameFile(st, cache.content.st)) {
        out = &cache.content;
        return LoadResult::Ok;
    }
    Content c;
    const LoadResult r = Load(file, c);
    if (r != LoadResult::Ok) {
        const int error = errno;
        cache.valid = false;
        errno = error;
        return r;
    }
    if (same && c.complete == cache.content.complete && c.data == cache.content.data) {
        cache.content.st = c.st;
    } else {
        Split(c);
        cache.content = std::move(c);
        cache.file = file;
        cache.user = geteuid();
        cache.valid = true;
    }
    cache.settled = Settled(cache.content.st);
    out = &cache.content;
    return LoadResult::Ok;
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

// The new file takes the old one's owner and group, so that a run as root
// leaves the player's file the player's. Where the owner cannot be kept
// the file is someone else's, and is not ours to replace; a group we are
// not in is let go on our own file.
bool KeepOwner(int fd, const struct stat& old) {
    struct stat st {};
    if (fstat(fd, &st) != 0) return false;
    if (st.st_uid == old.st_uid && st.st_gid == old.st_gid) return true;
    if (fchown(fd, old.st_uid, old.st_gid) == 0) return true;
    if (old.st_uid == st.st_uid) return true;
    errno = EPERM;
    return false;
}

// Writes the data to a temporary file beside `path` and renames it over.
bool ReplaceFile(const std::string& path, const std::string& data, mode_t mode, const struct stat* old) {
    const std::string dir = FolderOf(path);
    std::string tmp = dir + "/." + path.substr(path.rfind('/') + 1) + ".XXXXXX";
    const int fd = mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = (!old || KeepOwner(fd, *old)) && WriteAll(fd, data) && fchmod(fd, mode) == 0 && fsync(fd) == 0;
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

std::string ProfileFile(const std::string& path) {
    std::string p = path;
    for (int hops = 0; hops < 40; hops++) {
        struct stat st {};
        if (lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        if (!MayFollow(p, st)) {
            errno = EACCES;
            return "";
        }
        std::string target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t n = readlink(p.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<size_t>(n) >= target.size()) return "";
        target.resize(static_cast<size_t>(n));
        p = target.front() == '/' ? target : FolderOf(p) + "/" + target;
    }
    errno = ELOOP;
    return "";
}

int ProfileReadError(const std::string& path) {
    std::string file;
    Content* c = nullptr;
    return Current(path, file, c) == LoadResult::Failed ? errno : 0;
}

size_t ProfileParses() { return parses; }

std::string GetProfileString(std::string_view section, std::string_view key, std::string_view def,
                             const std::string& path, size_t maxLen) {
    const std::string fallback(def.substr(0, std::min(def.size(), maxLen)));
    section = Trim(section);
    key = Trim(key);
    std::string file;
    Content* c = nullptr;
    if (section.empty() || key.empty() || Current(path, file, c) != LoadResult::Ok) return fallback;
    if (!c->indexed) BuildIndex(*c);
    const long at = Lookup(*c, section, key);
    if (at < 0) return fallback;
    std::string_view v = Parse(c->Text(static_cast<size_t>(at))).value;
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
    std::string file;
    Content none;
    Content* c = &none;
    const LoadResult r = Current(path, file, c);
    if (r == LoadResult::Failed) return false;
    if (r == LoadResult::Missing) c = &none;
    // A file that cannot be read whole is not rewritten from a part of it.
    if (!c->complete) {
        errno = EFBIG;
        return false;
    }
    // A file the user may not write stays as it is, although its folder
    // would let a rename replace it.
    if (c->existed && faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0) return false;

    std::string eol = "\n";
    for (const Line& l : c->lines)
        if (l.eol > 0) {
            eol = c->data.substr(l.start + l.size, l.eol);
            break;
        }
    const std::string pair = std::string(key) + "=" + std::string(value);
    const Found f = Find(*c, section, key);
    std::string data;
    if (f.key >= 0) {
        const Line& l = c->lines[static_cast<size_t>(f.key)];
        data = c->data.substr(0, l.start) + pair + c->data.substr(l.start + l.size);
    } else {
        // New lines go after the last line of the section, or at the end;
        // the line before them must be ended first.
        const size_t at = f.section >= 0 ? static_cast<size_t>(f.lastLine) + 1 : c->lines.size();
        std::string text = f.section >= 0 ? pair + eol : "[" + std::string(section) + "]" + eol + pair + eol;
        size_t offset = 0;
        if (at > 0) {
            const Line& before = c->lines[at - 1];
            offset = before.start + before.size + before.eol;
            if (before.eol == 0) text = eol + text;
        }
        data = c->data.substr(0, offset) + text + c->data.substr(offset);
    }
    if (data.size() > kMaxBytes) {
        errno = EFBIG;
        return false;
    }

    mode_t mode = c->st.st_mode & 07777;
    if (!c->existed) {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    const bool ok = ReplaceFile(file, data, mode, c->existed ? &c->st : nullptr);
    const int error = errno;
    cache.valid = false;  // the next read takes the file as it now is
    errno = error;
    return ok;
}

void RemoveProfileLeftovers(const std::string& path) {
    const std::string file = ProfileFile(path);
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
