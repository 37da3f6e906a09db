// Tests that need a user bound by file modes (root writes through any
// mode) or files of several owners. The other user is "nobody", switched to
// in a child process; its files lie in a folder of the test's own under
// /tmp, which it can reach wherever the build tree lies.
#pragma once
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace other_user {

// The exit code of a child that could not become the user it was to be.
constexpr int kNoUser = 77;

struct User {
    uid_t uid;
    gid_t gid;
};

inline User Root() { return {0, 0}; }
inline User Me() { return {geteuid(), getegid()}; }
inline User Nobody() {
    if (const passwd* pw = getpwnam("nobody")) return {pw->pw_uid, pw->pw_gid};
    return {65534, 65534};
}
// An owner for another user's files that is neither the test's user nor
// nobody: root can give a file any owner, named in the password file or not.
inline User Stranger() {
    uid_t id = 65533;
    while (id > 1000 && (getpwuid(id) || id == Nobody().uid)) id--;
    return {id, static_cast<gid_t>(id)};
}

inline bool CanChangeOwners() { return geteuid() == 0; }

// Runs the body in a child process as the user and gives its exit code;
// kNoUser when the switch cannot be made, -1 when the child did not end.
inline int RunAs(User user, const std::function<int()>& body) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (geteuid() != user.uid) {
            if (setgroups(0, nullptr) != 0 || setgid(user.gid) != 0 || setuid(user.uid) != 0) _exit(kNoUser);
        }
        _exit(body());
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// A user bound by file modes: nobody when the test runs as root, else the
// test's own user.
inline User Bound() { return geteuid() == 0 ? Nobody() : Me(); }

// A folder of the test's own under /tmp that other users may pass through
// (mode 0711) but neither list nor write; removed with all it holds.
class ReachableFolder {
public:
    ReachableFolder() {
        char name[] = "/tmp/zephrane-test-XXXXXX";
        if (mkdtemp(name)) {
            path_ = name;
            chmod(name, 0711);
        }
    }
    ~ReachableFolder() {
        if (!path_.empty())
            std::system(("chmod -R u+rwX '" + path_ + "' 2>/dev/null; rm -rf '" + path_ + "'").c_str());
    }
    ReachableFolder(const ReachableFolder&) = delete;
    ReachableFolder& operator=(const ReachableFolder&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace other_user
