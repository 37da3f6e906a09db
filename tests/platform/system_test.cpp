// The program's name and folder, the private temporary folder, the
// single-instance lock (taken in child processes, as separate copies would),
// the standard files and the end signals.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/system.h"

namespace {

// Gives each test a fresh directory of its own and puts five environment variables back
// afterwards, so tests can point the platform code at planted folders without touching the real
// ones.
class SystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = ::testing::TempDir() + "zephrane-system-XXXXXX";
        // mkdtemp writes the chosen name over the X's in place, so it needs the string's own
        // writable buffer. The directory it makes has mode 0700, which the lock tests rely on when
        // they use it as a runtime folder.
        ASSERT_NE(nullptr, mkdtemp(tmpl.data()));
        dir = tmpl;
        Save("TEMP");
        Save("TMPDIR");
        Save("XDG_RUNTIME_DIR");
        Save("XDG_CACHE_HOME");
        Save("HOME");
    }
    void TearDown() override {
        // The platform code keeps its folder between calls in process-wide state, so it is let go
        // here, before the directory under it is deleted and before the next test starts.
        plat::ReleasePrivateTempFolder();
        for (auto& [name, value] : saved) {
            if (value.first) setenv(name.c_str(), value.second.c_str(), 1);
            else unsetenv(name.c_str());
        }
        std::system(("rm -rf '" + dir + "'").c_str());
    }
    // The value is copied into a string at once, because a later setenv may invalidate the pointer
    // getenv returned. The flag keeps "unset" apart from "set but empty", which TearDown restores
    // differently.
    void Save(const std::string& name) {
        const char* v = std::getenv(name.c_str());
        saved.push_back({name, {v != nullptr, v ? v : ""}});
    }
    // The path expected when nothing is in the way: base /x/a and user id 1000 give
    // /x/a/zephrane-1000.
    std::string Private(const std::string& base) const { return base + "/zephrane-" + std::to_string(getuid()); }
    static bool Private0700(const std::string& path) {
        struct stat st {};
        // lstat looks at the name itself, so a link to a folder with the right mode and owner
        // still fails here.
        return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & 0777) == 0700 &&
               st.st_uid == getuid();
    }
    // The temporary stream is destroyed at the end of the statement, which flushes and closes it,
    // so the text can be read back as soon as this returns.
    static void WriteText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
    static std::string ReadText(const std::string& path) {
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Takes over the file and closes it. A null file gives a text that matches no tune, so a
    // failed open shows up in the comparison instead of crashing.
    static std::string ReadAll(FILE* f) {
        std::string text;
        if (!f) return "(cannot open)";
        char buf[256];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
        std::fclose(f);
        return text;
    }
    static std::vector<std::string> Entries(const std::string& folder) {
        std::vector<std::string> names;
        if (DIR* d = opendir(folder.c_str())) {
            while (dirent* e = readdir(d))
                if (std::strcmp(e->d_name, ".") && std::strcmp(e->d_name, "..")) names.push_back(e->d_name);
            closedir(d);
        }
        // readdir gives names in no set order, so they are sorted to compare with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string dir;
    // Name, then whether it was set, then its value.
    std::vector<std::pair<std::string, std::pair<bool, std::string>>> saved;
};

// Runs the lock in a child process; its exit status says what it got.
// A holder keeps the lock until the parent writes to `release`.
pid_t Child(int ready, int release) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    const bool got = plat::AcquireInstanceLock();
    // A negative `ready` means no handshake: the child tries the lock and exits at once with 0 or
    // 1.
    if (ready >= 0) {
        char c = got ? 'y' : 'n';
        if (write(ready, &c, 1) != 1) _exit(3);
        // This blocks until the parent writes, which keeps the process alive and the lock with it.
        // Status 3 keeps pipe trouble apart from 1, the lock being taken.
        if (read(release, &c, 1) != 1) _exit(3);
    }
    // _exit skips the exit handlers and stream buffers copied from the parent by fork, so the
    // child cannot print the test output a second time.
    _exit(got ? 0 : 1);
}

int ExitCode(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal gives -1, which equals none of the statuses Child uses.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A first copy holds the lock while a second one tries, then lets it go.
void ExpectOneCopyAtATime(const std::string& what) {
    int ready[2], release[2];
    ASSERT_EQ(0, pipe(ready));
    ASSERT_EQ(0, pipe(release));
    const pid_t holder = Child(ready[1], release[0]);
    char got = 0;
    // Waiting for this byte fixes the order: without it the second child could try first and win
    // the lock.
    EXPECT_EQ(1, read(ready[0], &got, 1));
    EXPECT_EQ('y', got) << what << ": the first copy takes the lock";
    EXPECT_EQ(1, ExitCode(Child(-1, -1))) << what << ": a second copy finds it taken";
    // The second copy has already ended by now. This byte ends the holder's read, and its exit
    // status 0 confirms again that it had the lock.
    EXPECT_EQ(1, write(release[1], "x", 1));
    EXPECT_EQ(0, ExitCode(holder)) << what;
    for (int fd : {ready[0], ready[1], release[0], release[1]}) close(fd);
}

}  // namespace

TEST_F(SystemTest, ProgramNameAndFolderComeFromTheRunningFile) {
    // The name is the test binary's own, so renaming that binary breaks this line and the lock
    // file names spelled out in the later tests.
    EXPECT_EQ("platform_tests", plat::ProgramName());
    const std::string self = plat::ProgramFolder() + "/" + plat::ProgramName();
    EXPECT_EQ(0, access(self.c_str(), X_OK)) << self;
    // No slash at the end, so callers can join a name with "/" as above.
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
    // Nothing is released between rows, so the folder has to follow the variables even when an
    // earlier one is held. Row three expects the same path as row two: a folder of the user's own
    // that is already there is used again.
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

TEST_F(SystemTest, ANameNotSafeToUseGivesAFreshPrivateFolderAndSaysWhy) {
    setenv("TEMP", dir.c_str(), 1);
    const std::string p = Private(dir);
    const std::string other = dir + "/elsewhere";
    mkdir(other.c_str(), 0700);
    const struct {
        const char* what;
        // Each maker returns 0 on success. Joining two calls with | gives 0 only when both
        // returned 0, and close(open(...)) gives -1 when the open failed. The chmod in the first
        // row is there because a umask such as 077 would turn 0755 into 0700, a folder with
        // nothing wrong.
        int (*make)(const std::string& p, const std::string& other);
        const char* said;
    } cases[] = {
        {"open to others", [](const std::string& p, const std::string&) { return mkdir(p.c_str(), 0755) | chmod(p.c_str(), 0755); },
         "is open to other users"},
        {"a link to a folder", [](const std::string& p, const std::string& o) { return symlink(o.c_str(), p.c_str()); },
         "is a link or not a folder"},
        {"a file", [](const std::string& p, const std::string&) { return close(open(p.c_str(), O_CREAT | O_WRONLY, 0600)); },
         "is a link or not a folder"},
        {"owned by someone else",
         [](const std::string& p, const std::string&) { return mkdir(p.c_str(), 0700) | (getuid() == 0 ? chown(p.c_str(), 65534, 65534) : 0); },
         "belongs to another user"},
    };
    for (const auto& c : cases) {
        // Clears what the row before planted, or the next mkdir or symlink would fail on an
        // existing name. If it is a link, rm removes the link and leaves its target.
        std::system(("rm -rf '" + p + "'").c_str());
        ASSERT_EQ(0, c.make(p, other)) << c.what;
        // Only root can give a folder away. For other users the maker leaves an ordinary private
        // folder, which would rightly be accepted, so the row is left out.
        if (std::string(c.what) == "owned by someone else" && getuid() != 0) continue;  // cannot set up
        ::testing::internal::CaptureStderr();
        const std::string got = plat::PrivateTempFolder();
        const std::string said = ::testing::internal::GetCapturedStderr();
        // rfind with position 0 is a "starts with" test: it gives 0 when the path begins with the
        // usual name and a dash, and npos otherwise.
        ASSERT_EQ(0u, got.rfind(p + "-", 0)) << c.what << ": " << got;
        EXPECT_NE(std::string::npos, said.find(c.said)) << c.what << ": " << said;
        EXPECT_NE(std::string::npos, said.find(got)) << c.what << ": " << said;
        EXPECT_TRUE(Private0700(got)) << c.what;
        EXPECT_EQ(got, plat::PrivateTempFolder()) << c.what << ": held, not made again";
        EXPECT_TRUE(plat::WritePrivateFile("tune.mid", reinterpret_cast<const uint8_t*>("MThd"), 4));
        // This matters most in the link row, where a write that used the usual name would land in
        // this folder.
        EXPECT_TRUE(Entries(other).empty()) << c.what << ": something went into the planted folder";
        plat::RemovePrivateFile("tune.mid");
        // Also lets go of the held folder, so the next row is judged afresh.
        plat::ReleasePrivateTempFolder();
        EXPECT_NE(0, access(got.c_str(), F_OK)) << c.what << ": the fresh folder is removed at the end";
    }
}

TEST_F(SystemTest, ATempFolderAnyoneCanRenameInIsRefused) {
    const std::string shared = dir + "/shared";
    mkdir(shared.c_str(), 0700);
    setenv("TEMP", shared.c_str(), 1);
    // mkdir's mode is cut by the umask, so the open mode is set separately.
    chmod(shared.c_str(), 0777);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ("", plat::PrivateTempFolder());
    EXPECT_NE(std::string::npos, ::testing::internal::GetCapturedStderr().find("without the sticky bit"));
    // The refusal has to come before anything is created.
    EXPECT_TRUE(Entries(shared).empty());
    // With the sticky bit, only an entry's owner, the directory's owner or root can rename or
    // remove it, so other users cannot replace the private folder.
    chmod(shared.c_str(), 01777);  // as /tmp is
    EXPECT_EQ(Private(shared), plat::PrivateTempFolder());
    plat::ReleasePrivateTempFolder();
    setenv("TEMP", (dir + "/no/such/place").c_str(), 1);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ("", plat::PrivateTempFolder()) << "a base that does not exist";
    EXPECT_NE("", ::testing::internal::GetCapturedStderr());
}

// The other user swaps the folder, between the game's check and its writes,
// for a link to a folder of his own that holds links to the player's files
// under the names the game writes.
TEST_F(SystemTest, AFolderSwappedAfterTheCheckIsNeitherWrittenThroughNorReadFrom) {
    setenv("TEMP", dir.c_str(), 1);
    const std::string folder = plat::PrivateTempFolder();
    ASSERT_EQ(Private(dir), folder);
    const std::string victim = dir + "/victim", theirs = dir + "/theirs", moved = dir + "/moved";
    WriteText(victim, "the player's own");
    mkdir(theirs.c_str(), 0777);
    // The two links cover both names a write passes through, the part file and the final one. The
    // plain b.mid below covers reading: opened by its path it would give their tune.
    ASSERT_EQ(0, symlink(victim.c_str(), (theirs + "/a.mid.part").c_str()));
    ASSERT_EQ(0, symlink(victim.c_str(), (theirs + "/a.mid").c_str()));
    WriteText(theirs + "/b.mid", "MThd their tune");
    // A rename changes the path but not the directory itself, so a descriptor opened earlier still
    // leads to it. The writes below are therefore expected in `moved`, while the old path leads to
    // `theirs`.
    ASSERT_EQ(0, rename(folder.c_str(), moved.c_str()));
    ASSERT_EQ(0, symlink(theirs.c_str(), folder.c_str()));

    const std::string ours = "MThd our tune";
    const auto* bytes = reinterpret_cast<const uint8_t*>(ours.data());
    EXPECT_TRUE(plat::WritePrivateFile("a.mid", bytes, ours.size()));
    EXPECT_TRUE(plat::WritePrivateFile("b.mid", bytes, ours.size()));
    EXPECT_EQ("the player's own", ReadText(victim));
    EXPECT_EQ(ours, ReadText(moved + "/a.mid"));
    EXPECT_EQ("MThd their tune", ReadText(theirs + "/b.mid"));
    // The path passed in now leads to their b.mid, yet our text must come back, so the name is
    // looked up in the held folder and not along the path.
    EXPECT_EQ(ours, ReadAll(plat::OpenFileForReading(folder + "/b.mid"))) << "read back through the held folder";

    // The next look notices the swap and goes to a fresh folder of its own.
    ::testing::internal::CaptureStderr();
    const std::string again = plat::PrivateTempFolder();
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(0u, again.rfind(folder + "-", 0)) << again;
    EXPECT_TRUE(Private0700(again));
    plat::ReleasePrivateTempFolder();
    // Exactly the three planted entries remain: nothing was added, replaced or removed in their
    // folder.
    EXPECT_EQ((std::vector<std::string>{"a.mid", "a.mid.part", "b.mid"}), Entries(theirs));
}

TEST_F(SystemTest, ALeftoverPartFileIsReplacedNotWrittenThrough) {
    setenv("TEMP", dir.c_str(), 1);
    const std::string folder = plat::PrivateTempFolder();
    const std::string victim = dir + "/victim";
    WriteText(victim, "the player's own");
    ASSERT_EQ(0, symlink(victim.c_str(), (folder + "/a.mid.part").c_str()));
    // The write goes through the part name, where the link now sits. Opening that name as it
    // stands would overwrite the victim, so the link has to be removed first.
    ASSERT_TRUE(plat::WritePrivateFile("a.mid", reinterpret_cast<const uint8_t*>("MThd"), 4));
    EXPECT_EQ("the player's own", ReadText(victim));
    EXPECT_EQ("MThd", ReadText(folder + "/a.mid"));
    // The part name is gone as well, so a finished write leaves just the tune.
    EXPECT_EQ((std::vector<std::string>{"a.mid"}), Entries(folder));
    // A link in the tune's place is replaced too, and never read through.
    ASSERT_EQ(0, symlink(victim.c_str(), (folder + "/b.mid").c_str()));
    // A link as the last part of the name gives null, even though its target exists and could be
    // read.
    EXPECT_EQ(nullptr, plat::OpenFileForReading(folder + "/b.mid"));
    ASSERT_TRUE(plat::WritePrivateFile("b.mid", reinterpret_cast<const uint8_t*>("MThd"), 4));
    EXPECT_EQ("the player's own", ReadText(victim));
    plat::RemovePrivateFile("a.mid");
    plat::RemovePrivateFile("b.mid");
    plat::ReleasePrivateTempFolder();
    EXPECT_NE(0, access(folder.c_str(), F_OK));
}

// Another process swaps the folder back and forth as fast as it can while
// the tunes are written and read back.
TEST_F(SystemTest, AnotherProcessSwappingTheFolderNeverGetsAWriteThrough) {
    setenv("TEMP", dir.c_str(), 1);
    const std::string folder = plat::PrivateTempFolder();
    const std::string theirs = dir + "/theirs", moved = dir + "/moved";
    mkdir(theirs.c_str(), 0777);
    // Each tune has a victim of its own, linked from both names, so a stray write shows which tune
    // it came from.
    for (int k = 0; k < 13; k++) {
        const std::string victim = dir + "/victim" + std::to_string(k);
        WriteText(victim, "the player's own");
        for (const char* end : {".mid", ".mid.part"})
            ASSERT_EQ(0, symlink(victim.c_str(), (theirs + "/t" + std::to_string(k) + end).c_str()));
    }
    const pid_t other = fork();
    if (other == 0) {
        for (;;) {
            // Each turn takes the path through four states: absent, a link to their folder, absent
            // again, and the real folder. A failed rename simply tries again.
            if (rename(folder.c_str(), moved.c_str()) != 0) continue;
            symlink(theirs.c_str(), folder.c_str());
            // The link has to go first, since a directory cannot be renamed onto something that is
            // not a directory.
            unlink(folder.c_str());
            rename(moved.c_str(), folder.c_str());
        }
    }
    const std::string tune = "MThd our tune";
    for (int round = 0; round < 40; round++) {
        for (int k = 0; k < 13; k++) {
            const std::string name = "t" + std::to_string(k) + ".mid";
            // 40 rounds of 13 tunes make 520 writes, and each must succeed and read back whole
            // whichever state the path is in at that moment.
            ASSERT_TRUE(plat::WritePrivateFile(name, reinterpret_cast<const uint8_t*>(tune.data()), tune.size()));
            ASSERT_EQ(tune, ReadAll(plat::OpenFileForReading(folder + "/" + name))) << name;
        }
    }
    // The swapper loops forever, so it is killed, and reaped before the victims are read. It may
    // stop in any state, which is why the victims are checked and not the folder's path.
    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
    for (int k = 0; k < 13; k++) EXPECT_EQ("the player's own", ReadText(dir + "/victim" + std::to_string(k))) << k;
    plat::ReleasePrivateTempFolder();
}

TEST_F(SystemTest, FolderWritable) {
    const std::string file = dir + "/file";
    std::ofstream(file) << "x";
    EXPECT_TRUE(plat::FolderWritable(dir));
    // A file that can be written is still not a folder.
    EXPECT_FALSE(plat::FolderWritable(file));
    EXPECT_FALSE(plat::FolderWritable(dir + "/missing"));
    EXPECT_FALSE(plat::FolderWritable(""));
}

TEST_F(SystemTest, OneCopyHoldsTheLockUntilItEnds) {
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    ExpectOneCopyAtATime("a private runtime folder");
    // The lock file is still there after the holder ends, as the stat below shows, so its presence
    // alone does not mean "taken".
    EXPECT_EQ(0, ExitCode(Child(-1, -1))) << "the lock is free once the holder has ended";
    const std::string lock = dir + "/platform_tests-" + std::to_string(getuid()) + ".lock";
    struct stat st {};
    ASSERT_EQ(0, stat(lock.c_str(), &st));
    EXPECT_EQ(0600u, st.st_mode & 0777);
}

TEST_F(SystemTest, TheLockNeverFollowsALink) {
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    const std::string lock = dir + "/platform_tests-" + std::to_string(getuid()) + ".lock";
    const std::string target = dir + "/victim";
    // The link's target does not exist, so an open that followed the link while creating would
    // make it, and the access check below would find it.
    ASSERT_EQ(0, symlink(target.c_str(), lock.c_str()));
    // Status 0 means AcquireInstanceLock returned true: a lock file that cannot be used counts as
    // permission to run, and false is kept for a lock another copy holds.
    EXPECT_EQ(0, ExitCode(Child(-1, -1))) << "a planted link is not another copy: the program runs";
    EXPECT_NE(0, access(target.c_str(), F_OK)) << "nothing was created through the link";
}

// Without a runtime folder of the player's own, the lock goes to the
// player's cache folder; a lock file someone else made first changes nothing.
TEST_F(SystemTest, TheLockStaysWhereOnlyThePlayerCanWrite) {
    const std::string home = dir + "/home", shared = dir + "/shared", others = dir + "/others";
    mkdir(home.c_str(), 0755);
    mkdir(shared.c_str(), 0700);
    // The player owns this folder, but everyone can write in it, so ownership alone must not make
    // it acceptable as a runtime folder.
    chmod(shared.c_str(), 01777);
    mkdir(others.c_str(), 0700);
    const bool root = getuid() == 0;
    const std::string name = "/platform_tests-" + std::to_string(getuid()) + ".lock";
    // Made first by the other user, as he could in a shared folder.
    close(open((shared + name).c_str(), O_CREAT | O_WRONLY, 0644));
    // Without root the file and folder cannot be handed to another user. The file then stays the
    // player's own, and the third row runs with the variable unset, like the first.
    if (root) {
        chown((shared + name).c_str(), 65534, 65534);
        chown(others.c_str(), 65534, 65534);
    }
    setenv("HOME", home.c_str(), 1);
    // With this unset, the cache folder is .cache under HOME. It does not exist before the first
    // row, so the lock code has to create it, with mode 0700.
    unsetenv("XDG_CACHE_HOME");
    const struct {
        const char* what;
        const char* runtime;  // null: unset
    } cases[] = {{"no runtime folder", nullptr}, {"a runtime folder anyone can write", shared.c_str()},
                 {"someone else's runtime folder", root ? others.c_str() : nullptr}};
    for (const auto& c : cases) {
        if (c.runtime) setenv("XDG_RUNTIME_DIR", c.runtime, 1);
        else unsetenv("XDG_RUNTIME_DIR");
        ExpectOneCopyAtATime(c.what);
        EXPECT_TRUE(Private0700(home + "/.cache")) << c.what;
        EXPECT_EQ(0, access((home + "/.cache" + name).c_str(), F_OK)) << c.what;
    }
    struct stat st {};
    ASSERT_EQ(0, stat((shared + name).c_str(), &st));
    // The size and mode are as they were planted, so the lock code neither wrote to the file nor
    // changed its permissions.
    EXPECT_EQ(0, st.st_size) << "the other user's file was not touched";
    EXPECT_EQ(0644u, st.st_mode & 0777);

    // No private place at all: the game runs, unchecked, and says so.
    unsetenv("XDG_RUNTIME_DIR");
    unsetenv("HOME");
    EXPECT_EQ(0, ExitCode(Child(-1, -1)));
}

namespace {

// Runs the body in a child process and gives its wait status.
template <typename Body>
int InChild(Body body) {
    // The raw wait status is returned, not an exit code, because the signal tests need to see
    // which signal ended the child.
    const pid_t pid = fork();
    if (pid == 0) {
        const rlimit none{0, 0};
        setrlimit(RLIMIT_CORE, &none);  // SIGQUIT dumps no core here
        _exit(body());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

}  // namespace

TEST(StandardFiles, ClosedOnesPointAtDevNullSoLaterFilesNeverTakeThem) {
    const struct {
        const char* what;
        std::vector<int> closed;
    } cases[] = {{"all three", {0, 1, 2}}, {"input and errors", {0, 2}}, {"output only", {1}}, {"none", {}}};
    for (const auto& c : cases) {
        const int status = InChild([&c] {
            // Closing happens in the child, so the test runner keeps its own standard files.
            for (int fd : c.closed) close(fd);
            plat::OpenStandardFiles();
            for (int fd : c.closed) {
                char target[64] = {};
                // readlink adds no ending zero. The zero-filled buffer and the one byte held back
                // supply it for strcmp.
                if (readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target - 1) <= 0 ||
                    std::strcmp(target, "/dev/null") != 0)
                    return 10 + fd;
            }
            // open takes the lowest free descriptor, so a result above 2 proves that 0, 1 and 2
            // are all in use.
            const int next = open("/dev/null", O_RDONLY);
            return next > 2 ? 0 : 20;
        });
        // The message prints the raw status, which holds the exit code times 256: descriptor 2 not
        // on /dev/null exits with 12 and shows as 3072, and a low descriptor left free exits with
        // 20 and shows as 5120.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.what << ": status " << status;
    }
}

TEST(EndSignals, EachIsKeptForThePumpOnceAndASecondEndsAtOnce) {
    for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
        // Handlers and the kept signal belong to the whole process, and the last raise is meant to
        // kill it, so each signal gets its own child.
        const int status = InChild([sig] {
            plat::CatchEndSignals();
            if (plat::TakeEndSignal()) return 1;
            raise(sig);
            if (!plat::TakeEndSignal()) return 2;
            if (plat::TakeEndSignal()) return 3;  // taken once only
            // By default SIGPIPE would end the child here, and the check below would see the wrong
            // signal.
            raise(SIGPIPE);                       // ignored
            // The first signal has been taken by now, yet the second must still kill: taking it
            // does not bring back the catching. A child that survives exits with 4.
            raise(sig);                           // the second one ends the program
            return 4;
        });
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << strsignal(sig) << ": status " << status;
    }
}

TEST(EndSignals, OneIgnoredByTheStarterStaysIgnored) {
    const int status = InChild([] {
        // An ignored signal stays ignored across exec, so a program can start this way and has to
        // leave that setting alone.
        std::signal(SIGHUP, SIG_IGN);  // as nohup starts it
        plat::CatchEndSignals();
        // Status 0 needs the signal to vanish: a handler would make TakeEndSignal true and give 1,
        // and the default action would end the child by signal.
        raise(SIGHUP);
        return plat::TakeEndSignal() ? 1 : 0;
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}
