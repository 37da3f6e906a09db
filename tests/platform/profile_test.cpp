// Profile strings: what a read returns for a given file, what a write makes
// of a given file, and files that are missing, broken or too large.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/profile.h"
#include "tests/other_user.h"

namespace {

// Every test gets a new folder with one settings path in it. The helpers set up and inspect files
// with plain streams and system calls, so what a test expects does not depend on the profile code
// it checks. A typical test puts raw bytes in place, calls plat:: functions on the path, then
// compares the exact bytes and the folder's listing.
class ProfileTest : public ::testing::Test {
protected:
    // The folder lies where another user can reach it, for the tests that
    // write as one.
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test works on a path
        // built from an empty folder name.
        ASSERT_FALSE(reach.Path().empty());
        dir = reach.Path() + "/d";
        // Mode 0700 shuts other users out at first. Tests that act as another user must open the
        // folder with chmod before they switch.
        ASSERT_EQ(0, mkdir(dir.c_str(), 0700));
        // This names the file without creating it, so a test that needs one calls Put, and one
        // that does not starts with the file missing.
        path = dir + "/Zephrane.ini";
    }

    // Overwrites in place, so an existing file keeps its inode and mode. The stream closes at the
    // end of the method, so the bytes are in the file when the next call reads it. Binary mode
    // states that line ends are to stay as given.
    void Put(const std::string& bytes) const {
        std::ofstream f(path, std::ios::binary | std::ios::trunc);
        f << bytes;
    }
    // A missing file and an empty one both give an empty string here.
    std::string Contents() const {
        std::ifstream f(path, std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }
    bool Exists() const { return access(path.c_str(), F_OK) == 0; }
    // Everything in the folder but the settings file (a write leaves no temporary file behind).
    std::vector<std::string> Others() const {
        std::vector<std::string> out = Names(dir);
        // Erasing keeps the order, so the list is still sorted and can be compared directly with a
        // sorted vector.
        out.erase(std::remove(out.begin(), out.end(), "Zephrane.ini"), out.end());
        return out;
    }
    static std::vector<std::string> Names(const std::string& folder) {
        std::vector<std::string> out;
        DIR* d = opendir(folder.c_str());
        while (dirent* e = readdir(d)) {
            // The name is copied because the next readdir may overwrite the entry it came from.
            const std::string n = e->d_name;
            if (n != "." && n != "..") out.push_back(n);
        }
        closedir(d);
        // readdir promises no order, so the names are sorted to make whole-list comparisons
        // repeatable.
        std::sort(out.begin(), out.end());
        return out;
    }
    static bool IsLink(const std::string& p) {
        struct stat st {};
        // lstat looks at the link itself, where stat would follow it and report the target. A path
        // that does not exist counts as no link.
        return lstat(p.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
    }
    static std::string Read(const std::string& p) {
        std::ifstream f(p, std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }

    other_user::ReachableFolder reach;
    std::string dir, path;
};

using other_user::kNoUser;

}  // namespace

// Each row is read with the default "def", so a wanted "def" means the key must not be found,
// while a wanted empty string means it was found with nothing in it.
TEST_F(ProfileTest, ReadsFollowTheProfileRules) {
    // Longer than the 255 characters a read returns when no length is passed, so the cut shows.
    const std::string longValue(300, 'v');
    const struct {
        const char* what;
        // A std::string can hold NUL bytes where a char pointer would end at the first. Such rows
        // pass their length: "[S]\nK=ab\0cd\n" is 12 bytes, and the value read from it is "ab".
        std::string file;
        const char* section;
        const char* key;
        // Null marks the row whose expected text is the first 255 characters of longValue, which
        // is compared separately below.
        const char* want;
    } cases[] = {
        {"plain", "[ZEPHRANE]\nSOUND=1\n", "ZEPHRANE", "SOUND", "1"},
        {"names without regard to case", "[Zephrane]\nsound=1\n", "ZEPHRANE", "SOUND", "1"},
        {"blanks around names and values", "  [ ZEPHRANE ]  \n  SOUND  =   1   \n", "ZEPHRANE", "SOUND", "1"},
        {"tabs count as blanks", "[\tS\t]\n\tK\t=\tv\t\n", "S", "K", "v"},
        {"blank arguments are trimmed too", "[S]\nK=v\n", " S ", " K ", "v"},
        {"double quotes removed, inner blanks kept", "[S]\nK=\"  a b  \"\n", "S", "K", "  a b  "},
        {"apostrophes removed", "[S]\nK='   '\n", "S", "K", "   "},
        {"only one pair of quotes", "[S]\nK=''x''\n", "S", "K", "'x'"},
        {"unmatched quotes stay", "[S]\nK=\"abc'\n", "S", "K", "\"abc'"},
        {"a lone quote stays", "[S]\nK=\"\n", "S", "K", "\""},
        {"CRLF lines", "[S]\r\nA=1\r\nK=v\r\n", "S", "K", "v"},
        {"last line without an end", "[S]\nK=v", "S", "K", "v"},
        {"empty value is not the default", "[S]\nK=\n", "S", "K", ""},
        {"value with equals signs", "[S]\nK=a=b\n", "S", "K", "a=b"},
        {"first of two keys", "[S]\nK=1\nK=2\n", "S", "K", "1"},
        {"blanks inside a section name count", "[ZEPHRANE(BOSS RUSH )]\nHI10=123\n", "ZEPHRANE(BOSS RUSH )", "HI10",
         "123"},
        {"key in a second section of the same name", "[S]\nA=1\n[T]\nK=0\n[s]\nK=2\n", "S", "K", "2"},
        {"lines without equals sign are skipped", "[S]\nK\nK=3\n", "S", "K", "3"},
        {"a value stops at a NUL byte", std::string("[S]\nK=ab\0cd\n", 12), "S", "K", "ab"},
        {"UTF-8 mark before the first section", "\xEF\xBB\xBF[S]\nK=v\n", "S", "K", "v"},
        {"at most 255 characters", "[S]\nK=" + longValue + "\n", "S", "K", nullptr},
        // The default:
        {"missing key", "[S]\nA=1\n", "S", "K", "def"},
        {"missing section", "[T]\nK=1\n", "S", "K", "def"},
        {"key of another section", "[S]\n[T]\nK=1\n", "S", "K", "def"},
        {"section name differs by a blank", "[ZEPHRANE(BOSS RUSH )]\nHI10=123\n", "ZEPHRANE(BOSS RUSH)", "HI10", "def"},
        {"comment lines are not keys", "[S]\n;K=v\n  ; K=w\n", "S", "K", "def"},
        {"keys before any section", "K=1\n[S]\n", "S", "K", "def"},
        {"empty file", "", "S", "K", "def"},
        {"binary garbage", std::string("\0\x01\xff[\x80\0=\0\n\0\0", 12), "S", "K", "def"},
    };
    for (const auto& c : cases) {
        Put(c.file);
        // The rows follow each other quickly on one path, so a parse kept from the previous row
        // would show up here as a wrong value.
        const std::string got = plat::GetProfileString(c.section, c.key, "def", path);
        if (c.want) EXPECT_EQ(c.want, got) << c.what;
        else EXPECT_EQ(longValue.substr(0, 255), got) << c.what;
    }
}

// Control characters go from the end of a section name, key or value, but stay in the middle of
// one. The quoted row also fixes an order: in "' 12 '" followed by Ctrl-Z, the control character
// must go before the quotes are matched, or the value would not end in an apostrophe and would
// keep both.
TEST_F(ProfileTest, EveryLineEndReadsAndTrailingControlCharactersAreDropped) {
    const struct {
        const char* what;
        // The literal "\x1A" "34" is split because a hex escape takes every hex digit that follows
        // it, so joined up it would swallow the 34.
        std::string file;
        const char* key;
        const char* want;
    } cases[] = {
        {"lone CR", "[ZEPHRANE]\rPLAYMODE=3\rHI=1234\r", "HI", "1234"},
        {"lone CR, first key", "[ZEPHRANE]\rPLAYMODE=3\r", "PLAYMODE", "3"},
        {"lone CR without a last one", "[ZEPHRANE]\rHI=1234", "HI", "1234"},
        {"CR CR LF", "[ZEPHRANE]\r\r\nHI=1234\r\r\nX=1\r\r\n", "HI", "1234"},
        {"CR CR without LF", "[ZEPHRANE]\r\rHI=1234\r\r", "HI", "1234"},
        {"LF CR", "[ZEPHRANE]\n\rHI=1234\n\r", "HI", "1234"},
        {"mixed line ends", "[ZEPHRANE]\nA=1\r\nB=2\rHI=1234\r\r\n", "HI", "1234"},
        {"Ctrl-Z after the last value", "[ZEPHRANE]\r\nHI=1234\x1A", "HI", "1234"},
        {"Ctrl-Z on a line of its own", "[ZEPHRANE]\r\nHI=1234\r\n\x1A", "HI", "1234"},
        {"VT and FF after a value", "[ZEPHRANE]\nHI=1234\v\f\n", "HI", "1234"},
        {"controls after a quoted value", "[ZEPHRANE]\nHI=' 12 '\x1A\n", "HI", " 12 "},
        {"controls after a section name", "[ZEPHRANE]\f\nHI=1234\n", "HI", "1234"},
        {"controls after a key name", "[ZEPHRANE]\nHI\v=1234\n", "HI", "1234"},
        {"a control inside a value stays", "[ZEPHRANE]\nHI=12\x1A" "34\n", "HI", "12\x1A" "34"},
        {"a NUL after a value still cuts it", std::string("[ZEPHRANE]\nHI=1234\0\x1A\n", 21), "HI", "1234"},
    };
    for (const auto& c : cases) {
        Put(c.file);
        EXPECT_EQ(c.want, plat::GetProfileString("ZEPHRANE", c.key, "def", path)) << c.what;
    }
}

TEST_F(ProfileTest, MissingOrUnreadableFilesGiveTheDefault) {
    // SetUp has only named the file, so nothing lies at the path yet.
    EXPECT_EQ("7", plat::GetProfileString("S", "K", "7", path)) << "no file";
    // Linux lets a folder be opened for reading and fails at the read itself, so this is a
    // different failure from a missing file.
    EXPECT_EQ("7", plat::GetProfileString("S", "K", "7", dir)) << "a folder";
    EXPECT_EQ("7", plat::GetProfileString("S", "K", "7", dir + "/none/x.ini")) << "no folder";
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here. A
    // reader that waited would hang the whole test run instead of failing one check.
    ASSERT_EQ(0, mkfifo(path.c_str(), 0600));
    EXPECT_EQ("7", plat::GetProfileString("S", "K", "7", path)) << "a FIFO must not hang the reader";
    // The last argument is the greatest length: with 2, "abc" becomes "ab". Naming a folder as the
    // file forces the default to be used.
    EXPECT_EQ("ab", plat::GetProfileString("S", "K", "abc", dir, 2)) << "the default is cut to the length too";
}

TEST_F(ProfileTest, EnormousFilesAreReadOnlyAsFarAsTheCap) {
    // The key stands at the very start, inside the part that is read even when the rest is cut
    // off.
    std::string big = "[S]\nK=found\n";
    // Each filler line is a comment of 1003 bytes, repeated until the text reaches 6 MiB. The test
    // relies on the cap lying below that, so a cap raised past it needs a larger file here.
    const std::string filler = "; " + std::string(1000, 'x') + "\n";
    while (big.size() < (6u << 20)) big += filler;
    big += "[T]\nLATE=1\n";
    Put(big);
    EXPECT_EQ("found", plat::GetProfileString("S", "K", "def", path));
    // LATE lies behind the filler and beyond the cap, so it reads as missing although it is in the
    // file.
    EXPECT_EQ("def", plat::GetProfileString("T", "LATE", "def", path));
    // A file that cannot be read whole is not rewritten from a part of it.
    EXPECT_FALSE(plat::WriteProfileString("S", "K", "new", path));
    // A rewrite from the part that was read would leave a shorter file, so the size is enough to
    // reveal it.
    EXPECT_EQ(big.size(), Contents().size());
}

// A replaced line is written anew with the key as the caller spells it, so "  sound = 0  " becomes
// "SOUND=1" under an unchanged "[zephrane]". An added key goes after the section's last line that
// is not blank, so Z=3 lands before the empty line that precedes [B].
TEST_F(ProfileTest, WritesChangeOneLineAndKeepTheRest) {
    const struct {
        const char* what;
        const char* before;  // null: no file
        const char* section;
        const char* key;
        const char* value;
        // The whole file byte for byte, so a changed line end or a lost comment fails the row as
        // surely as a wrong value.
        const char* after;
    } cases[] = {
        {"creates the file", nullptr, "ZEPHRANE", "SOUND", "1", "[ZEPHRANE]\nSOUND=1\n"},
        {"replaces the value", "[ZEPHRANE]\nSOUND=0\nPLAYER=3\n", "ZEPHRANE", "SOUND", "1",
         "[ZEPHRANE]\nSOUND=1\nPLAYER=3\n"},
        {"matches names without regard to case", "[zephrane]\n  sound = 0  \n", "ZEPHRANE", "SOUND", "1",
         "[zephrane]\nSOUND=1\n"},
        {"adds a key at the end of its section", "[A]\nX=1\n\n[B]\nY=2\n", "A", "Z", "3",
         "[A]\nX=1\nZ=3\n\n[B]\nY=2\n"},
        {"adds a section at the end", "; settings\n[A]\nX=1\n", "B", "Y", "2", "; settings\n[A]\nX=1\n[B]\nY=2\n"},
        {"ends an unended last line first", "[A]\nX=1", "B", "Y", "2", "[A]\nX=1\n[B]\nY=2\n"},
        {"ends an unended line inside the section", "[A]\nX=1", "A", "Y", "2", "[A]\nX=1\nY=2\n"},
        {"keeps CRLF files CRLF", "[A]\r\nX=1\r\n", "A", "Y", "2", "[A]\r\nX=1\r\nY=2\r\n"},
        {"keeps a mixed file's other lines as they are", "[A]\r\nX=1\nW=0\r\n", "A", "X", "5",
         "[A]\r\nX=5\nW=0\r\n"},
        {"keeps comments, garbage and other sections", "junk line\n[A]\n;X=9\nX=1\n[B]\nX=2\n", "B", "X", "7",
         "junk line\n[A]\n;X=9\nX=1\n[B]\nX=7\n"},
        {"keeps lone CR files CR", "[A]\rX=1\r", "A", "Y", "2", "[A]\rX=1\rY=2\r"},
        {"keeps CR CR LF line ends", "[A]\r\r\nX=1\r\r\n", "A", "X", "5", "[A]\r\r\nX=5\r\r\n"},
        {"adds a key before an end-of-file mark", "[A]\r\nX=1\r\n\x1A", "A", "Y", "2",
         "[A]\r\nX=1\r\nY=2\r\n\x1A"},
        {"replaces a value with a control character after it", "[A]\nX=1\x1A", "A", "X", "5", "[A]\nX=5"},
        {"blank value between apostrophes", "[A]\n", "A", "K", "'   '", "[A]\nK='   '\n"},
        {"section names with inner blanks", nullptr, "ZEPHRANE(VANTROX MEDLAY )", "HI10", "10500",
         "[ZEPHRANE(VANTROX MEDLAY )]\nHI10=10500\n"},
    };
    for (const auto& c : cases) {
        // Rows without a starting file need the previous row's result gone. On the first row there
        // is nothing to remove, and the failed unlink does no harm.
        unlink(path.c_str());
        if (c.before) Put(c.before);
        EXPECT_TRUE(plat::WriteProfileString(c.section, c.key, c.value, path)) << c.what;
        EXPECT_EQ(c.after, Contents()) << c.what;
        EXPECT_TRUE(Others().empty()) << c.what << ": a temporary file was left behind";
    }
}

TEST_F(ProfileTest, WhatIsWrittenReadsBack) {
    const struct {
        const char* section;
        const char* key;
        const char* value;
        // Differs from the value only where quotes were written: "'   '" reads back as three
        // blanks, which would be trimmed away without the apostrophes.
        const char* readBack;
    } cases[] = {
        {"ZEPHRANE", "SOUND", "1", "1"},
        {"ZEPHRANE(BOSS RUSH )", "HI10", "-5", "-5"},
        {"ZEPHRANE", "BLANKS", "'   '", "   "},
        {"ZEPHRANE", "EMPTY", "", ""},
    };
    // The file is not reset between rows, so each write has to fit into what the earlier ones
    // left. The third row, for example, returns to the first section after a second one has been
    // added.
    for (const auto& c : cases) {
        ASSERT_TRUE(plat::WriteProfileString(c.section, c.key, c.value, path));
        EXPECT_EQ(c.readBack, plat::GetProfileString(c.section, c.key, "def", path)) << c.key;
    }
    // Earlier keys survive later writes.
    EXPECT_EQ("1", plat::GetProfileString("zephrane", "sound", "def", path));
}

// The refused texts would change the file's structure. Written as it stands, the value "2\n[B]"
// would end the line after X=2 and open a new section. The key of two blanks counts as empty
// because names are trimmed.
TEST_F(ProfileTest, FailedWritesReportFalseAndChangeNothing) {
    Put("[A]\nX=1\n");
    const struct {
        const char* what;
        // Strings, not char pointers, so that the value made of "2" and a NUL reaches the call
        // with both its bytes.
        std::string section, key, value, file;
    } cases[] = {
        {"no such folder", "A", "X", "2", dir + "/none/Zephrane.ini"},
        {"a folder in the file's place", "A", "X", "2", dir},
        {"line break in the value", "A", "X", "2\n[B]", path},
        {"carriage return in the key", "A", "X\r", "2", path},
        {"NUL in the value", "A", "X", std::string("2\0", 2), path},
        {"equals sign in the key", "A", "X=Y", "2", path},
        {"bracket in the section", "A]", "X", "2", path},
        {"empty key", "A", "  ", "2", path},
        {"empty section", "", "X", "2", path},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(plat::WriteProfileString(c.section, c.key, c.value, c.file)) << c.what;
        // This looks at the usual file even when the row aimed elsewhere, so a failed write to
        // another path must leave it alone too.
        EXPECT_EQ("[A]\nX=1\n", Contents()) << c.what;
    }
    EXPECT_TRUE(Others().empty());
}

TEST_F(ProfileTest, RewritingKeepsTheFileMode) {
    Put("[A]\nX=1\n");
    // 0640 is set explicitly because the mode of a new file depends on the umask. It also differs
    // from the common 0644 and 0600, so a replacement file that kept its own mode would be
    // noticed.
    ASSERT_EQ(0, chmod(path.c_str(), 0640));
    ASSERT_TRUE(plat::WriteProfileString("A", "X", "2", path));
    struct stat st {};
    ASSERT_EQ(0, stat(path.c_str(), &st));
    // The mask removes the file type bits from st_mode and leaves the permission, set-id and
    // sticky bits.
    EXPECT_EQ(0640u, st.st_mode & 07777);
}

// The user made the file read-only: the write fails and the file stays,
// although the folder would let a rename replace it.
TEST_F(ProfileTest, AReadOnlyFileIsNotReplaced) {
    Put("[A]\nX=1\n");
    ASSERT_EQ(0, chmod(path.c_str(), 0444));
    // The other user can now create and rename files here, so the folder's mode cannot be what
    // stops the write.
    ASSERT_EQ(0, chmod(dir.c_str(), 0777));
    const std::string other = dir + "/Other.ini";
    // Root passes over permission bits, so the check has to run as an ordinary user. The lambda
    // returns a number for the step that went wrong, since gtest's fatal assertions need a
    // function that returns void.
    const int code = other_user::RunAs(other_user::Bound(), [&] {
        if (!plat::WriteProfileString("A", "X", "2", other)) return 1;  // the folder is writable
        if (plat::WriteProfileString("A", "X", "2", path)) return 2;
        // errno is read straight after the failed call, before another one can change it.
        if (errno != EACCES) return 3;
        // Adding a new section must be refused just like changing a value.
        if (plat::WriteProfileString("B", "Y", "3", path)) return 4;
        return 0;
    });
    if (code == kNoUser) GTEST_SKIP() << "no user other than root to run as (nobody cannot be switched to)";
    EXPECT_EQ(0, code);
    EXPECT_EQ("[A]\nX=1\n", Contents());
    struct stat st {};
    ASSERT_EQ(0, stat(path.c_str(), &st));
    EXPECT_EQ(0444u, st.st_mode & 07777);
    // The control file has to go first, so that whatever Others still lists is a leftover.
    unlink(other.c_str());
    EXPECT_TRUE(Others().empty()) << "a temporary file was left behind";
}

TEST_F(ProfileTest, ALinkedFileIsWrittenThroughTheLink) {
    const std::string real = dir + "/real", target = real + "/target.ini";
    ASSERT_EQ(0, mkdir(real.c_str(), 0755));
    // The unnamed stream is destroyed at the end of the statement, so the text is written and the
    // file closed before the next line.
    std::ofstream(target, std::ios::binary) << "[A]\nX=1\n";
    ASSERT_EQ(0, chmod(target.c_str(), 0640));
    // A relative target counts from the folder that holds the link, not from the working directory
    // of the test.
    ASSERT_EQ(0, symlink("real/target.ini", path.c_str()));

    ASSERT_TRUE(plat::WriteProfileString("A", "X", "2", path));
    // Renaming a new file onto the link's own path would have put a regular file in place of the
    // link.
    EXPECT_TRUE(IsLink(path));
    char link[64] = {};
    // readlink adds no terminating NUL. The zeroed buffer and the byte held back supply it for the
    // string comparison.
    ASSERT_GT(readlink(path.c_str(), link, sizeof link - 1), 0);
    EXPECT_STREQ("real/target.ini", link);
    EXPECT_EQ("[A]\nX=2\n", Read(target));
    EXPECT_EQ("2", plat::GetProfileString("A", "X", "def", path));
    struct stat st {};
    ASSERT_EQ(0, stat(target.c_str(), &st));
    EXPECT_EQ(0640u, st.st_mode & 07777);
    // The link's folder holds nothing new, so no temporary file was left on this side either.
    EXPECT_EQ(std::vector<std::string>{"real"}, Others());
    EXPECT_EQ(std::vector<std::string>{"target.ini"}, Names(real)) << "the temporary file lies beside the target";

    // A chain of links, one of them absolute.
    const std::string first = dir + "/first.ini", second = dir + "/second.ini";
    ASSERT_EQ(0, symlink(target.c_str(), second.c_str()));
    // first.ini leads to second.ini by a relative name, and that leads to the target by an
    // absolute one, so both kinds are resolved in one write.
    ASSERT_EQ(0, symlink("second.ini", first.c_str()));
    ASSERT_TRUE(plat::WriteProfileString("A", "Y", "3", first));
    EXPECT_TRUE(IsLink(first));
    EXPECT_TRUE(IsLink(second));
    EXPECT_EQ("[A]\nX=2\nY=3\n", Read(target));

    // A link whose target is not there yet: the target is made.
    const std::string dangling = dir + "/dangling.ini";
    // The folder real exists and only the file in it is missing, so the write has to create the
    // target without replacing the link.
    ASSERT_EQ(0, symlink("real/new.ini", dangling.c_str()));
    ASSERT_TRUE(plat::WriteProfileString("A", "X", "4", dangling));
    EXPECT_TRUE(IsLink(dangling));
    EXPECT_EQ("[A]\nX=4\n", Read(real + "/new.ini"));

    // Links in a circle cannot be written.
    const std::string loop1 = dir + "/loop1.ini", loop2 = dir + "/loop2.ini";
    ASSERT_EQ(0, symlink("loop2.ini", loop1.c_str()));
    ASSERT_EQ(0, symlink("loop1.ini", loop2.c_str()));
    // The write has to give up rather than follow the two links for ever, and both must still be
    // links afterwards.
    EXPECT_FALSE(plat::WriteProfileString("A", "X", "5", loop1));
    EXPECT_TRUE(IsLink(loop1));
    EXPECT_TRUE(IsLink(loop2));
    EXPECT_EQ("def", plat::GetProfileString("A", "X", "def", loop1));
}

TEST_F(ProfileTest, LeftoversOfInterruptedWritesAreRemoved) {
    Put("[A]\nX=1\n");
    // A leftover's name is a dot, the settings file's name, another dot and exactly six letters or
    // digits. XXXXXX fits that pattern as well.
    const std::vector<std::string> leftovers = {".Zephrane.ini.a1B2c3", ".Zephrane.ini.XXXXXX"};
    // Each name misses the pattern in one way: no leading dot, three or seven characters instead
    // of six, another file's name, or a hyphen among the six.
    std::vector<std::string> kept = {
        "Zephrane.ini.a1B2c3",   ".Zephrane.ini.abc",  ".Zephrane.ini.abcdefg", ".Other.ini.a1B2c3",
        ".Zephrane.ini.a-B2c3", ".Zephrane.ini.bak"};
    for (const auto& n : leftovers) std::ofstream(dir + "/" + n) << "[A]\nX=";
    for (const auto& n : kept) std::ofstream(dir + "/" + n) << "x";
    // Not regular files: a folder and a link of the same pattern.
    ASSERT_EQ(0, mkdir((dir + "/.Zephrane.ini.Dir123").c_str(), 0755));
    // The link points to a regular file, so a check that followed it would take it for one. It has
    // to be judged as a link and kept.
    ASSERT_EQ(0, symlink("Zephrane.ini", (dir + "/.Zephrane.ini.Link12").c_str()));
    kept.push_back(".Zephrane.ini.Dir123");
    kept.push_back(".Zephrane.ini.Link12");
    // Another user's file is not ours to remove.
    if (geteuid() == 0) {
        // Their5 has six characters and fits the pattern, so the owner is the one thing that saves
        // this file.
        const std::string theirs = dir + "/.Zephrane.ini.Their5";
        std::ofstream(theirs) << "x";
        ASSERT_EQ(0, chown(theirs.c_str(), other_user::Nobody().uid, other_user::Nobody().gid));
        kept.push_back(".Zephrane.ini.Their5");
    }
    // Others returns sorted names, and entries were appended above, so the expected list must be
    // sorted before the comparison.
    std::sort(kept.begin(), kept.end());

    plat::RemoveProfileLeftovers(path);
    EXPECT_EQ(kept, Others());
    // Others leaves the settings file out, so its survival is checked separately.
    EXPECT_EQ("[A]\nX=1\n", Contents());

    // Through a link, the leftovers lie beside the target and bear its name.
    const std::string real = dir + "/real";
    ASSERT_EQ(0, mkdir(real.c_str(), 0755));
    std::ofstream(real + "/target.ini") << "[A]\nX=1\n";
    std::ofstream(real + "/.target.ini.Q1w2E3") << "[A]";
    const std::string link = dir + "/linked.ini";
    ASSERT_EQ(0, symlink("real/target.ini", link.c_str()));
    plat::RemoveProfileLeftovers(link);
    EXPECT_EQ(std::vector<std::string>{"target.ini"}, Names(real));
    // There is nothing to compare here: the call just has to return.
    plat::RemoveProfileLeftovers(dir + "/none/Zephrane.ini");  // no folder: nothing to do
}

// A run as root rewrites the player's file as the player's: owner, group
// and mode stay, and the player's own runs can write it afterwards. The
// player (nobody) cannot keep a stranger's owner, so a stranger's file
// that the player may write is not replaced either.
TEST_F(ProfileTest, ARunAsRootLeavesThePlayersFileThePlayers) {
    if (!other_user::CanChangeOwners()) GTEST_SKIP() << "needs root: the test plays a run as root and owns files for others";
    const other_user::User player = other_user::Nobody(), stranger = other_user::Stranger();
    // The player needs a folder of their own, because their later write must be able to put a new
    // file in it.
    ASSERT_EQ(0, chown(dir.c_str(), player.uid, player.gid));
    ASSERT_EQ(0, chmod(dir.c_str(), 0755));
    Put("[A]\nX=1\n");
    ASSERT_EQ(0, chown(path.c_str(), player.uid, player.gid));
    ASSERT_EQ(0, chmod(path.c_str(), 0640));

    // This write runs as root, so a file newly created by it would belong to root unless its owner
    // and group were set back to the player's.
    ASSERT_TRUE(plat::WriteProfileString("A", "X", "2", path));
    struct stat st {};
    ASSERT_EQ(0, stat(path.c_str(), &st));
    EXPECT_EQ(player.uid, st.st_uid);
    EXPECT_EQ(player.gid, st.st_gid);
    EXPECT_EQ(0640u, st.st_mode & 07777);
    EXPECT_EQ("[A]\nX=2\n", Contents());
    EXPECT_TRUE(Others().empty()) << "a temporary file was left behind";

    const std::string theirs = dir + "/Theirs.ini";
    std::ofstream(theirs) << "[A]\nX=1\n";
    ASSERT_EQ(0, chown(theirs.c_str(), stranger.uid, stranger.gid));
    // Everyone may write the stranger's file, so its mode cannot be the reason for the refusal
    // below.
    ASSERT_EQ(0, chmod(theirs.c_str(), 0666));
    const int code = other_user::RunAs(player, [&] {
        // With mode 0640, this write would fail if the run as root had left the file in root's
        // hands.
        if (!plat::WriteProfileString("A", "Y", "3", path)) return 1;
        if (plat::WriteProfileString("A", "X", "5", theirs)) return 2;
        // EPERM sets this apart from a read-only file, which gives EACCES: the player may write
        // the file but could not give a replacement its owner.
        return errno == EPERM ? 0 : 3;
    });
    if (code == kNoUser) GTEST_SKIP() << "nobody cannot be switched to";
    EXPECT_EQ(0, code);
    EXPECT_EQ("[A]\nX=2\nY=3\n", Contents());
    EXPECT_EQ("[A]\nX=1\n", Read(theirs));
    ASSERT_EQ(0, stat(theirs.c_str(), &st));
    EXPECT_EQ(stranger.uid, st.st_uid);
    EXPECT_EQ(0666u, st.st_mode & 07777);
    unlink(theirs.c_str());
    EXPECT_TRUE(Others().empty()) << "a temporary file was left behind";
}

// Another user's link must not lead a write to the user's files: a link is
// followed where the user or root owns it, and in a sticky folder that
// everyone may write only where the user or the folder's owner does.
TEST_F(ProfileTest, LinksAreFollowedOnlyWhereTheirOwnerMayLeadTheWrite) {
    if (!other_user::CanChangeOwners()) GTEST_SKIP() << "needs root to give links other owners";
    using other_user::User;
    const User nobody = other_user::Nobody(), root = other_user::Root(), stranger = other_user::Stranger();
    // In a folder not shared that way, the follower's own link and root's are followed. In a
    // sticky folder open to all, root's link counts only if root owns the folder, so root's link
    // in the stranger's 01777 folder is refused. Root in turn does not follow the player's link,
    // even in the player's own 0755 folder.
    const struct {
        const char* what;
        User follower, linkOwner, folderOwner;
        mode_t folderMode;
        bool followed;
    } cases[] = {
        {"the user's own link", nobody, nobody, nobody, 0755, true},
        {"root's link", nobody, root, nobody, 0755, true},
        {"a stranger's link in the user's folder", nobody, stranger, nobody, 0777, false},
        {"the user's link in a shared sticky folder", nobody, nobody, root, 01777, true},
        {"the folder owner's link in a shared sticky folder", nobody, root, root, 01777, true},
        {"a stranger's link in a shared sticky folder", nobody, stranger, root, 01777, false},
        {"root's link in a stranger's shared sticky folder", nobody, root, stranger, 01777, false},
        {"the player's link, for root", root, nobody, nobody, 0755, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Each case has its own pair of folders, l0 and t0, then l1 and t1, so owners and modes
        // from one case do not carry over to the next.
        const std::string linkDir = dir + "/l" + std::to_string(n), targetDir = dir + "/t" + std::to_string(n);
        n++;
        const std::string link = linkDir + "/Zephrane.ini", target = targetDir + "/target.ini";
        ASSERT_EQ(0, mkdir(targetDir.c_str(), 0755));
        // The target and its folder belong to the follower, so a refusal can only come from the
        // link and the folder it lies in.
        ASSERT_EQ(0, chown(targetDir.c_str(), c.follower.uid, c.follower.gid));
        std::ofstream(target) << "[A]\nX=1\n";
        ASSERT_EQ(0, chown(target.c_str(), c.follower.uid, c.follower.gid));
        ASSERT_EQ(0, mkdir(linkDir.c_str(), 0755));
        ASSERT_EQ(0, symlink(target.c_str(), link.c_str()));
        // lchown changes the link's owner, where chown would follow it and change the target's.
        ASSERT_EQ(0, lchown(link.c_str(), c.linkOwner.uid, c.linkOwner.gid));
        ASSERT_EQ(0, chown(linkDir.c_str(), c.folderOwner.uid, c.folderOwner.gid));
        ASSERT_EQ(0, chmod(linkDir.c_str(), c.folderMode));
        // The outer folder was made with mode 0700, and the follower has to pass through it to
        // reach both inner ones.
        ASSERT_EQ(0, chmod(dir.c_str(), 0755));

        const bool followed = c.followed;
        const int code = other_user::RunAs(c.follower, [&] {
            const bool wrote = plat::WriteProfileString("A", "X", "2", link);
            // Saved at once, because the read that follows may set errno itself.
            const int error = errno;
            const std::string read = plat::GetProfileString("A", "X", "def", link);
            if (followed) return wrote && read == "2" && plat::ProfileReadError(link) == 0 ? 0 : 1;
            // A refusal must show in both directions: the write fails with EACCES, and the read
            // gives the default instead of the X=1 in the target. ProfileReadError then tells this
            // case from a key that is simply missing.
            return !wrote && error == EACCES && read == "def" && plat::ProfileReadError(link) == EACCES ? 0 : 2;
        });
        if (code == kNoUser) GTEST_SKIP() << "nobody cannot be switched to";
        EXPECT_EQ(0, code) << c.what;
        EXPECT_EQ(followed ? "[A]\nX=2\n" : "[A]\nX=1\n", Read(target)) << c.what;
        EXPECT_TRUE(IsLink(link)) << c.what;
    }
}

// Reads come from one parse of the file while it stays as it was; every
// change of it, however quick, is seen by the next read.
TEST_F(ProfileTest, ARunOfReadsParsesTheFileOnceAndSeesEveryChange) {
    Put("[A]\nX=1\n[B]\nY=2\n");
    // Other tests in the same process may have parsed files already, so the count is compared with
    // this starting value instead of with zero.
    const size_t before = plat::ProfileParses();
    for (int i = 0; i < 50; i++) {
        EXPECT_EQ("1", plat::GetProfileString("A", "X", "def", path));
        // A key that is not there must be answered from the kept parse too. The loop makes 100
        // reads in all, and they may cost one parse.
        EXPECT_EQ("def", plat::GetProfileString("A", "K" + std::to_string(i), "def", path));
    }
    EXPECT_EQ(before + 1, plat::ProfileParses());

    const std::string moved = dir + "/moved";
    const struct {
        const char* what;
        // Kept as functions so that each change happens at its turn in the loop, with a read
        // between one and the next. The order matters, as removal needs a file and "made again"
        // needs it gone.
        std::function<void()> change;
        const char* x;
    } changes[] = {
        {"the same size, in place", [&] { Put("[A]\nX=3\n[B]\nY=2\n"); }, "3"},
        {"written by the profile code", [&] { plat::WriteProfileString("A", "X", "4", path); }, "4"},
        {"replaced by a rename",
         [&] {
             // The text is as long as the one it replaces, so the size gives no hint. The stream
             // closes at the end of the statement, before the rename.
             std::ofstream(moved) << "[A]\nX=5\n[B]\nY=2\n";
             rename(moved.c_str(), path.c_str());
         },
         "5"},
        {"grown", [&] { Put("[A]\nX=66\n[B]\nY=2\n"); }, "66"},
        {"removed", [&] { unlink(path.c_str()); }, "def"},
        {"made again", [&] { Put("[A]\nX=7\n"); }, "7"},
    };
    for (const auto& c : changes) {
        c.change();
        EXPECT_EQ(c.x, plat::GetProfileString("A", "X", "def", path)) << c.what;
    }

    // A file that has stood for a while is not read again for each read,
    // and is still seen to change.
    Put("[A]\nX=8\n");
    struct stat st {};
    // The later of the two time stamps decides how long the loop below waits: until it lies at
    // least three seconds back by the clock.
    ASSERT_EQ(0, stat(path.c_str(), &st));
    while (time(nullptr) - std::max(st.st_mtime, st.st_ctime) < 3) usleep(100000);
    EXPECT_EQ("8", plat::GetProfileString("A", "X", "def", path));
    // Again one digit for another in place, so neither the size nor the inode shows that the file
    // has changed.
    Put("[A]\nX=9\n");
    EXPECT_EQ("9", plat::GetProfileString("A", "X", "def", path));
}

// Near the cap, a write that would take the file past it is refused and
// the file stays whole; one that fits is made.
TEST_F(ProfileTest, NoWriteTakesTheFilePastTheCap) {
    std::string big = "[A]\nX=1\n";
    // The start is 8 bytes, and "; " with the line end adds 3. Taking off 4 more than the start
    // therefore leaves the file one byte short of the cap.
    big += "; " + std::string(plat::kProfileMaxBytes - big.size() - 4, 'x') + "\n";
    ASSERT_EQ(plat::kProfileMaxBytes - 1, big.size());
    Put(big);
    EXPECT_TRUE(plat::WriteProfileString("A", "X", "2", path)) << "the same size";
    // "23" is one character longer than "2", which uses up the last free byte.
    EXPECT_TRUE(plat::WriteProfileString("A", "X", "23", path)) << "exactly the cap";
    EXPECT_EQ(plat::kProfileMaxBytes, Contents().size());
    // Cleared so that the EFBIG below must come from the refused write, which would have ended one
    // byte past the cap.
    errno = 0;
    EXPECT_FALSE(plat::WriteProfileString("A", "X", "234", path));
    EXPECT_EQ(EFBIG, errno);
    EXPECT_FALSE(plat::WriteProfileString("B", "Y", "1", path));
    EXPECT_EQ(plat::kProfileMaxBytes, Contents().size());
    // A file of exactly the cap's size is still read, and it holds the last value that fitted.
    EXPECT_EQ("23", plat::GetProfileString("A", "X", "def", path));
    EXPECT_TRUE(Others().empty());
}
