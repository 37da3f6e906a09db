// The program's own name and folder, its standard files and end signals,
// the single-instance lock and the user's private temporary folder.
#include "platform/system.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace plat {

namespace {

// Finds the program's name and folder once, sets up its descriptors and signals, and keeps two
// long-lived descriptors: the instance lock and the private temporary folder. The file functions
// share g_temp, which PrivateTempFolder fills and CloseTempFolder empties, so WritePrivateFile and
// RemovePrivateFile do nothing until PrivateTempFolder has succeeded. Folders are opened first and
// then checked through the descriptor, so what was checked is what gets used. The signal handler
// only sets a flag, which TakeEndSignal hands on to the caller.
struct ExePath {
    std::string name, folder;
    ExePath() {
        char buf[4096];
        const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
        // readlink adds no terminating zero, so the string is built from the returned length. When
        // the link cannot be read, the fallback has no slash and the folder becomes ".".
        std::string path = n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string("Zephrane");
        const size_t slash = path.rfind('/');
        if (slash == std::string::npos) {
            name = path;
            folder = ".";
        } else {
            name = path.substr(slash + 1);
            // "/opt/game/Zephrane" gives "/opt/game"; a program directly in the root has its slash
            // at 0 and keeps "/" instead of an empty folder.
            folder = slash == 0 ? "/" : path.substr(0, slash);
        }
    }
};

const ExePath& Exe() {
    // Built on the first call and kept until exit, so the references handed out by ProgramName and
    // ProgramFolder stay valid.
    static const ExePath e;
    return e;
}

// Kept open for the life of the process: the kernel drops the lock at exit.
int g_lockFd = -1;

volatile sig_atomic_t g_endSignal = 0;

// Only sets the flag, because little else is allowed inside a signal handler; the work happens
// when TakeEndSignal is polled.
void OnEndSignal(int) { g_endSignal = 1; }

// A variable that is set but empty counts as unset.
std::string EnvOr(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : fallback;
}

// A folder that only this user can change, opened; -1 when it is not one.
int OpenOwnFolder(const std::string& path) {
    if (path.empty()) return -1;
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat st {};
    // Mode 0755 passes, 0775 does not: the mask 022 is write permission for group and others.
    // Reading by others is accepted here, unlike in OpenPrivateFolder.
    if (fd >= 0 && fstat(fd, &st) == 0 && st.st_uid == getuid() && (st.st_mode & 022) == 0) return fd;
    if (fd >= 0) close(fd);
    return -1;
}

// The lock's folder: the session's runtime folder, else the user's cache.
int OpenLockFolder() {
    int fd = OpenOwnFolder(EnvOr("XDG_RUNTIME_DIR", ""));
    if (fd >= 0) return fd;
    const std::string home = EnvOr("HOME", "");
    const std::string cache = EnvOr("XDG_CACHE_HOME", home.empty() ? "" : home + "/.cache");
    if (cache.empty()) return -1;
    // The result is ignored because the folder usually exists already; OpenOwnFolder decides
    // whether it can be used.
    mkdir(cache.c_str(), 0700);
    return OpenOwnFolder(cache);
}

// The private temporary folder, held by descriptor: its parent, its name
// there and its identity, so a swap of the name is noticed.
struct TempFolder {
    std::string base, name, path;
    int baseFd = -1, fd = -1;
    dev_t dev = 0;
    ino_t ino = 0;
};

TempFolder g_temp;

// A link put in the folder's place is examined itself, not followed, so its inode differs. The
// open descriptor keeps the held inode number from being reused meanwhile.
bool IsHeldFolder(int baseFd, const std::string& name) {
    struct stat st {};
    return fstatat(baseFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && st.st_dev == g_temp.dev &&
           st.st_ino == g_temp.ino;
}

void CloseTempFolder() {
    if (g_temp.fd >= 0) close(g_temp.fd);
    if (g_temp.baseFd >= 0) close(g_temp.baseFd);
    // Resets the descriptors to -1, which the other functions read as no folder held.
    g_temp = TempFolder{};
}

void SayNoTempFolder(const std::string& why) {
    std::fprintf(stderr, "%s: %s; no music\n", ProgramName().c_str(), why.c_str());
}

// Opens name in the parent as a private folder of this user; on failure
// `why` says what is wrong with it.
int OpenPrivateFolder(int baseFd, const std::string& name, std::string& why, struct stat& st) {
    // On success st describes the opened folder, and PrivateTempFolder records its identity from
    // there.
    const int fd = openat(baseFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        why = errno == ENOTDIR || errno == ELOOP ? "is a link or not a folder" : std::strerror(errno);
        return -1;
    }
    if (fstat(fd, &st) != 0 || st.st_uid != getuid()) why = "belongs to another user";
    else if ((st.st_mode & 077) != 0) why = "is open to other users";
    else return fd;
    close(fd);
    return -1;
}

// Keeps the name inside the held folder: a slash or ".." would lead openat elsewhere.
bool PlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

const std::string& ProgramName() { return Exe().name; }
const std::string& ProgramFolder() { return Exe().folder; }

void OpenStandardFiles() {
    for (int fd = 0; fd <= 2; fd++) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free number is the one that is closed.
        const int null = open("/dev/null", O_RDWR);
        if (null >= 0 && null != fd) {
            dup2(null, fd);
            close(null);
        }
    }
}

void CatchEndSignals() {
    struct sigaction sa {};
    sa.sa_handler = OnEndSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESETHAND | SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
        // One ignored by whoever started the game (nohup) stays ignored.
        struct sigaction old {};
        // With a null new action sigaction only reports the current one.
        if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
        sigaction(sig, &sa, nullptr);
    }
    std::signal(SIGPIPE, SIG_IGN);
}

// Clears the flag as it reads it, so several signals arriving between two calls count as one.
bool TakeEndSignal() {
    if (!g_endSignal) return false;
    g_endSignal = 0;
    return true;
}

bool AcquireInstanceLock() {
    // Opening the file again would give a separate flock owner, which would conflict with the lock
    // this process already holds.
    if (g_lockFd >= 0) return true;
    const std::string file = ProgramName() + "-" + std::to_string(getuid()) + ".lock";
    const int dir = OpenLockFolder();
    // O_CLOEXEC also keeps a program started from this one from inheriting the lock and holding it
    // after the game ends.
    const int flags = O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    const int fd = dir < 0 ? -1 : openat(dir, file.c_str(), flags, 0600);
    if (dir >= 0) close(dir);
    struct stat st {};
    if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != getuid()) {
        std::fprintf(stderr, "%s: %s %s; not checking for another copy\n", ProgramName().c_str(),
                     dir < 0 ? "no folder of this user's own for the lock file" : "cannot use the lock file",
                     file.c_str());
        if (fd >= 0) close(fd);
        // True here means go on, not that the lock is held: a lock file that cannot be used does
        // not stop the game, and g_lockFd stays -1.
        return true;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close may change errno.
        const int err = errno;
        close(fd);
        if (err == EWOULDBLOCK) return false;
        std::fprintf(stderr, "%s: cannot lock %s: %s\n", ProgramName().c_str(), file.c_str(), std::strerror(err));
        return true;
    }
    g_lockFd = fd;
    return true;
}

std::string PrivateTempFolder() {
    const std::string base = EnvOr("TEMP", EnvOr("TMPDIR", "/tmp"));
    if (g_temp.fd >= 0) {
        // The held folder is reused only while the environment still names the same parent and the
        // name there still leads to it.
        if (g_temp.base == base && IsHeldFolder(g_temp.baseFd, g_temp.name)) return g_temp.path;
        CloseTempFolder();
    }
    const int baseFd = open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat st {};
    if (baseFd < 0 || fstat(baseFd, &st) != 0) {
        const int err = errno;
        SayNoTempFolder("cannot use the temporary folder " + base + ": " + std::strerror(err));
        if (baseFd >= 0) close(baseFd);
        return "";
    }
    // A usual /tmp of mode 1777 passes; 0777 is refused.
    if ((st.st_mode & S_IWOTH) && !(st.st_mode & S_ISVTX)) {
        // Anyone could rename what the game makes there.
        SayNoTempFolder("the temporary folder " + base + " is writable by everyone without the sticky bit");
        close(baseFd);
        return "";
    }
    std::string name = "zephrane-" + std::to_string(getuid());
    std::string why;
    // An existing entry is no error yet; OpenPrivateFolder judges it next.
    if (mkdirat(baseFd, name.c_str(), 0700) != 0 && errno != EEXIST) {
        const int err = errno;
        SayNoTempFolder("cannot make " + base + "/" + name + ": " + std::strerror(err));
        close(baseFd);
        return "";
    }
    int fd = OpenPrivateFolder(baseFd, name, why, st);
    if (fd < 0) {
        std::string tmpl = base + "/" + name + "-XXXXXX";
        std::string whyFresh;
        if (mkdtemp(tmpl.data()) != nullptr) {
            // With base "/tmp" the cut is at 5, leaving "zephrane-1000-" and six generated
            // characters for user 1000. Opening that through baseFd ties the new folder to the
            // parent that was checked.
            const std::string freshName = tmpl.substr(base.size() + 1);
            fd = OpenPrivateFolder(baseFd, freshName, whyFresh, st);
            if (fd >= 0) {
                std::fprintf(stderr, "%s: %s/%s %s; the tunes go to %s instead\n", ProgramName().c_str(),
                             base.c_str(), name.c_str(), why.c_str(), tmpl.c_str());
                name = freshName;
            } else {
                unlinkat(baseFd, freshName.c_str(), AT_REMOVEDIR);
            }
        }
        if (fd < 0) {
            SayNoTempFolder(base + "/" + name + " " + why + ", and no private folder can be made beside it");
            close(baseFd);
            return "";
        }
    }
    g_temp.base = base;
    g_temp.name = name;
    g_temp.path = base + "/" + name;
    g_temp.baseFd = baseFd;
    g_temp.fd = fd;
    // st was last filled by the successful OpenPrivateFolder, so this is the folder's identity and
    // no longer the parent's.
    g_temp.dev = st.st_dev;
    g_temp.ino = st.st_ino;
    return g_temp.path;
}

bool WritePrivateFile(const std::string& name, const uint8_t* data, size_t size) {
    if (g_temp.fd < 0 || !PlainName(name)) return false;
    const std::string part = name + ".part";
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = openat(g_temp.fd, part.c_str(), flags, 0600);
    if (fd < 0 && errno == EEXIST) {
        // Left by a write that never finished: only the entry goes.
        unlinkat(g_temp.fd, part.c_str(), 0);
        fd = openat(g_temp.fd, part.c_str(), flags, 0600);
    }
    if (fd < 0) return false;
    bool ok = true;
    // write may take only part: of 10000 bytes it may accept 4096, and the next round offers the
    // other 5904. A size of 0 skips the loop and leaves an empty file.
    for (size_t done = 0; ok && done < size;) {
        const ssize_t n = write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<size_t>(n);
    }
    // close stands first so that it runs even after a failed write; it can also report a late
    // write error.
    ok = close(fd) == 0 && ok;
    // The rename replaces an older file of that name in one step; on failure the older file stays
    // as it was.
    if (ok) ok = renameat(g_temp.fd, part.c_str(), g_temp.fd, name.c_str()) == 0;
    if (!ok) unlinkat(g_temp.fd, part.c_str(), 0);
    return ok;
}

void RemovePrivateFile(const std::string& name) {
    if (g_temp.fd >= 0 && PlainName(name)) unlinkat(g_temp.fd, name.c_str(), 0);
}

void ReleasePrivateTempFolder() {
    if (g_temp.fd < 0) return;
    // Removes only the folder that is held, not another one now bearing its name; a folder with
    // files in it stays.
    if (IsHeldFolder(g_temp.baseFd, g_temp.name)) unlinkat(g_temp.baseFd, g_temp.name.c_str(), AT_REMOVEDIR);
    CloseTempFolder();
}

FILE* OpenFileForReading(const std::string& path) {
    const size_t slash = path.rfind('/');
    // With "/tmp/zephrane-1000" held, "/tmp/zephrane-1000/a.mid" has its last slash at 18, the
    // held path's length, and "a.mid" is opened there. A path into a subfolder takes the ordinary
    // fopen below.
    if (g_temp.fd >= 0 && slash != std::string::npos && path.compare(0, slash, g_temp.path) == 0 &&
        slash == g_temp.path.size()) {
        // O_NONBLOCK keeps a named pipe from stalling the open until a writer comes; the check for
        // a regular file then rejects it.
        const int fd = openat(g_temp.fd, path.c_str() + slash + 1, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        struct stat st {};
        if (fd < 0) return nullptr;
        if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == getuid()) {
            // On success the stream owns the descriptor and fclose closes it; otherwise it is
            // closed below.
            if (FILE* f = fdopen(fd, "rb")) return f;
        }
        close(fd);
        return nullptr;
    }
    return std::fopen(path.c_str(), "rbe");
}

bool FolderWritable(const std::string& folder) {
    struct stat st {};
    if (folder.empty() || stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    // Creating a file needs search permission on the folder as well as write permission.
    return access(folder.c_str(), W_OK | X_OK) == 0;
}

bool FolderOpenToAll(const std::string& folder) {
    struct stat st {};
    return stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_IWOTH) != 0;
}

}  // namespace plat
