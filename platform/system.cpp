// The program's own name and folder, the single-instance lock and the
// user's private temporary folder.
#include "platform/system.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace plat {

namespace {

struct ExePath {
    std::string name, folder;
    ExePath() {
        char buf[4096];
        const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
        std::string path = n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string("Zephrane");
        const size_t slash = path.rfind('/');
        if (slash == std::string::npos) {
            name = path;
            folder = ".";
        } else {
            name = path.substr(slash + 1);
            folder = slash == 0 ? "/" : path.substr(0, slash);
        }
    }
};

const ExePath& Exe() {
    static const ExePath e;
    return e;
}

// Kept open for the life of the process: the kernel drops the lock at exit.
int g_lockFd = -1;

std::string EnvOr(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : fallback;
}

}  // namespace

const std::string& ProgramName() { return Exe().name; }
const std::string& ProgramFolder() { return Exe().folder; }

bool AcquireInstanceLock() {
    if (g_lockFd >= 0) return true;
    const std::string dir = EnvOr("XDG_RUNTIME_DIR", "/tmp");
    const std::string path = dir + "/" + ProgramName() + "-" + std::to_string(getuid()) + ".lock";
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    struct stat st {};
    if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != getuid()) {
        // Someone else's file (or a link) in a shared folder says nothing
        // about another copy of this program: run without the lock.
        std::fprintf(stderr, "%s: cannot use the lock file %s; not checking for another copy\n",
                     ProgramName().c_str(), path.c_str());
        if (fd >= 0) close(fd);
        return true;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        close(fd);
        if (err == EWOULDBLOCK) return false;
        std::fprintf(stderr, "%s: cannot lock %s: %s\n", ProgramName().c_str(), path.c_str(), std::strerror(err));
        return true;
    }
    g_lockFd = fd;
    return true;
}

std::string PrivateTempFolder() {
    const std::string base = EnvOr("TEMP", EnvOr("TMPDIR", "/tmp"));
    const std::string path = base + "/zephrane-" + std::to_string(getuid());
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return "";
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid() || (st.st_mode & 077) != 0)
        return "";
    return path;
}

bool FolderWritable(const std::string& folder) {
    struct stat st {};
    if (folder.empty() || stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    return access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace plat
