// The program's name and folder, the private temporary folder and the
// single-instance lock (taken in child processes, as separate copies would).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/system.h"

namespace {

class SystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/zephrane-system-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(tmpl));
        dir = tmpl;
        Save("TEMP");
        Save("TMPDIR");
        Save("XDG_RUNTIME_DIR");
    }
    void TearDown() override {
        for (auto& [name, value] : saved) {
            if (value.first) setenv(name.c_str(), value.second.c_str(), 1);
            else unsetenv(name.c_str());
        }
        std::system(("rm -rf '" + dir + "'").c_str());
    }
    void Save(const std::string& name) {
        const char* v = std::getenv(name.c_str());
        saved.push_back({name, {v != nullptr, v ? v : ""}});
    }
    std::string Private(const std::string& base) const { return base + "/zephrane-" + std::to_string(getuid()); }

    std::string dir;
    std::vector<std::pair<std::string, std::pair<bool, std::string>>> saved;
};

// Runs the lock in a child process; its exit status says what it got.
// A holder keeps the lock until the parent writes to `release`.
pid_t Child(int ready, int release) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    const bool got = plat::AcquireInstanceLock();
    if (ready >= 0) {
        char c = got ? 'y' : 'n';
        if (write(ready, &c, 1) != 1) _exit(3);
        if (read(release, &c, 1) != 1) _exit(3);
    }
    _exit(got ? 0 : 1);
}

int ExitCode(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST_F(SystemTest, ProgramNameAndFolderComeFromTheRunningFile) {
    EXPECT_EQ("platform_tests", plat::ProgramName());
    const std::string self = plat::ProgramFolder() + "/" + plat::ProgramName();
    EXPECT_EQ(0, access(self.c_str(), X_OK)) << self;
    EXPECT_NE('/', plat::ProgramFolder().back());
}

TEST_F(SystemTest, PrivateTempFolderIsMadeUnderTempThenTmpdir) {
    const std::string a = dir + "/a", b = dir + "/b";
    mkdir(a.c_str(), 0755);
    mkdir(b.c_str(), 0755);
    const struct {
        const char* temp;  // null: unset
        const char* tmpdir;
        std::string want;
    } cases[] = {
        {"a", "b", Private(a)},
        {nullptr, "b", Private(b)},
        {"", "b", Private(b)},  // an empty variable counts as unset
    };
    for (const auto& c : cases) {
        if (c.temp) setenv("TEMP", c.temp[0] ? (dir + "/" + c.temp).c_str() : "", 1);
        else unsetenv("TEMP");
        setenv("TMPDIR", (dir + "/" + c.tmpdir).c_str(), 1);
        EXPECT_EQ(c.want, plat::PrivateTempFolder());
        struct stat st {};
        ASSERT_EQ(0, lstat(c.want.c_str(), &st));
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(0700u, st.st_mode & 0777);
        EXPECT_EQ(getuid(), st.st_uid);
    }
}

TEST_F(SystemTest, PrivateTempFolderRefusesPlacesItCannotTrust) {
    setenv("TEMP", dir.c_str(), 1);
    const std::string p = Private(dir);
    const std::string other = dir + "/elsewhere";
    mkdir(other.c_str(), 0700);
    const struct {
        const char* what;
        int (*make)(const std::string& p, const std::string& other);
    } cases[] = {
        {"open to others", [](const std::string& p, const std::string&) { return mkdir(p.c_str(), 0755) | chmod(p.c_str(), 0755); }},
        {"a link to a folder", [](const std::string& p, const std::string& o) { return symlink(o.c_str(), p.c_str()); }},
        {"a file", [](const std::string& p, const std::string&) { return close(open(p.c_str(), O_CREAT | O_WRONLY, 0600)); }},
        {"owned by someone else",
         [](const std::string& p, const std::string&) { return mkdir(p.c_str(), 0700) | (getuid() == 0 ? chown(p.c_str(), 65534, 65534) : 0); }},
    };
    for (const auto& c : cases) {
        std::system(("rm -rf '" + p + "'").c_str());
        ASSERT_EQ(0, c.make(p, other)) << c.what;
        if (std::string(c.what) == "owned by someone else" && getuid() != 0) continue;  // cannot set up
        EXPECT_EQ("", plat::PrivateTempFolder()) << c.what;
    }
    setenv("TEMP", (dir + "/no/such/place").c_str(), 1);
    EXPECT_EQ("", plat::PrivateTempFolder()) << "a base that does not exist";
}

TEST_F(SystemTest, FolderWritable) {
    const std::string file = dir + "/file";
    std::ofstream(file) << "x";
    EXPECT_TRUE(plat::FolderWritable(dir));
    EXPECT_FALSE(plat::FolderWritable(file));
    EXPECT_FALSE(plat::FolderWritable(dir + "/missing"));
    EXPECT_FALSE(plat::FolderWritable(""));
}

TEST_F(SystemTest, OneCopyHoldsTheLockUntilItEnds) {
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    int ready[2], release[2];
    ASSERT_EQ(0, pipe(ready));
    ASSERT_EQ(0, pipe(release));
    const pid_t holder = Child(ready[1], release[0]);
    char got = 0;
    ASSERT_EQ(1, read(ready[0], &got, 1));
    EXPECT_EQ('y', got) << "the first copy takes the lock";
    EXPECT_EQ(1, ExitCode(Child(-1, -1))) << "a second copy finds it taken";
    ASSERT_EQ(1, write(release[1], "x", 1));
    EXPECT_EQ(0, ExitCode(holder));
    EXPECT_EQ(0, ExitCode(Child(-1, -1))) << "the lock is free once the holder has ended";
    const std::string lock = dir + "/platform_tests-" + std::to_string(getuid()) + ".lock";
    struct stat st {};
    ASSERT_EQ(0, stat(lock.c_str(), &st));
    EXPECT_EQ(0600u, st.st_mode & 0777);
    for (int fd : {ready[0], ready[1], release[0], release[1]}) close(fd);
}

TEST_F(SystemTest, TheLockNeverFollowsALink) {
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    const std::string lock = dir + "/platform_tests-" + std::to_string(getuid()) + ".lock";
    const std::string target = dir + "/victim";
    ASSERT_EQ(0, symlink(target.c_str(), lock.c_str()));
    EXPECT_EQ(0, ExitCode(Child(-1, -1))) << "a planted link is not another copy: the program runs";
    EXPECT_NE(0, access(target.c_str(), F_OK)) << "nothing was created through the link";
}
