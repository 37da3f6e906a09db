// The sheet compiler, run as the build runs it, on small drawings whose
// every pixel is known.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "pic_file.h"
#include "platform/surface.h"

namespace fs = std::filesystem;
using assets_test::DecodePic;
using assets_test::ReadBytes;
using plat::Color;
using plat::Surface;

namespace {

const Color kBlack = 0x000000, kWhite = 0xFFFFFF;

// Red sits in the low byte, so Rgb(0x20, 0xC0, 0xF0) gives 0xF0C020. Each argument must stay
// within 0 to 255, or it spills into the next channel.
Color Rgb(int r, int g, int b) { return static_cast<Color>(r | (g << 8) | (b << 16)); }

// The process id keeps test programs that run side by side apart, and the name does so for tests
// within one process. Clearing first matters because a process id can come round again and find an
// old folder.
fs::path FreshDir(const std::string& name) {
    // One level only: removing the folder leaves nothing behind.
    fs::path d = fs::temp_directory_path() / ("zephrane-sheetc-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

// Runs sheetc; returns its exit status and what it printed on stderr.
int RunSheetc(const fs::path& manifest, const fs::path& out, std::string& err) {
    // The error file lies beside the output folder, not in it: the redirection must not create
    // that folder, whose absence one test checks. The parent folder must already exist, since the
    // shell opens the file before it starts the compiler.
    fs::path errFile = out.parent_path() / (out.filename().string() + ".err");
    std::string cmd = "'" SHEETC_PATH "' '" + manifest.string() + "' -o '" + out.string() + "' 2> '" +
                      errFile.string() + "'";
    int rc = std::system(cmd.c_str());
    std::ifstream f(errFile);
    std::stringstream s;
    // An empty file makes this insertion set the stream's fail bit, but str() still gives the
    // empty string that is wanted.
    s << f.rdbuf();
    err = s.str();
    // std::system returns a wait status, not the exit code: an exit with 1 typically arrives as
    // 256. A run ended by a signal gives -1, so it cannot pass for an ordinary refusal.
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// A sorted set, because directory_iterator promises no order; two folders with the same files thus
// compare equal.
std::set<std::string> Names(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

Surface LoadPic(const fs::path& p) {
    Surface s;
    std::vector<uint8_t> bytes = ReadBytes(p.string());
    // EXPECT and not ASSERT, since ASSERT can stand only in functions returning void. After a
    // failure the surface comes back as DecodePic left it, and the caller's size checks have to
    // stop the test.
    EXPECT_TRUE(DecodePic(bytes.data(), bytes.size(), s)) << p << " is not a picture";
    return s;
}

// The colours grid.svg gives each pixel (two pixels are left transparent).
Color GridColour(int x, int y) {
    // Transparent pixels are stored as black, which leaves the background as it is under XOR.
    if ((x == 5 && y == 0) || (x == 0 && y == 3)) return kBlack;
    // Red depends on the column alone and green on the row alone, so no two coloured pixels match
    // and a misplaced one shows. For the 6 by 4 grid the channels stay in range: red ends at 220,
    // green at 210, and blue runs from 50 to 230.
    return Rgb(40 * x + 20, 60 * y + 30, 200 - 30 * x + 10 * y);
}

// A picture turned clockwise by quarter turns, then mirrored.
Surface Transformed(const Surface& in, int quarters, bool flipX, bool flipY) {
    // A clockwise quarter turn moves (x, y) to (height - 1 - y, x) and swaps the sides. In a 6 by
    // 4 picture the top-left pixel (0, 0) lands at (3, 0) of the 4 by 6 result, and the
    // bottom-left (0, 3) at (0, 0).
    Surface t = in;
    for (int q = 0; q < quarters; ++q) {
        Surface r;
        r.width = t.height;
        r.height = t.width;
        r.pixels.resize(t.pixels.size());
        for (int y = 0; y < t.height; ++y)
            for (int x = 0; x < t.width; ++x) r.pixels[x * r.width + (t.height - 1 - y)] = t.Get(x, y);
        t = r;
    }
    // The mirrored copy reads from t while writing m; done in place, the second half of a row
    // would read pixels already replaced.
    Surface m = t;
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x)
            m.pixels[y * t.width + x] = t.Get(flipX ? t.width - 1 - x : x, flipY ? t.height - 1 - y : y);
    return m;
}

// Compiles fixture.sheet once per suite and shares the result through static members. SheetcTurns
// inherits this and so compiles it again for itself; as suites run one after another, they can use
// the same folder name and pointers.
class SheetcFixtureSheet : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        out_ = new fs::path(FreshDir("fixture") / "out");
        std::string err;
        rc_ = RunSheetc(fs::path(FIXTURES_DIR) / "fixture.sheet", *out_, err);
        err_ = new std::string(err);
    }
    static void TearDownTestSuite() {
        // Removing the parent takes the error file along with the pictures.
        fs::remove_all(out_->parent_path());
        delete out_;
        delete err_;
    }
    // A failed assertion here skips the test body, so a failed compile reports the compiler's own
    // message and not a string of missing pictures.
    void SetUp() override { ASSERT_EQ(rc_, 0) << *err_; }
    static Surface Pic(int index) { return LoadPic(*out_ / (std::to_string(index) + ".pic")); }

    static fs::path* out_;
    static std::string* err_;
    static int rc_;
};
fs::path* SheetcFixtureSheet::out_ = nullptr;
std::string* SheetcFixtureSheet::err_ = nullptr;
// Starts as a failure, so that tests cannot pass unless the compiler has really run.
int SheetcFixtureSheet::rc_ = -1;

// The game's copy: the mask with AND, then the picture with XOR.
TEST_F(SheetcFixtureSheet, MaskAndThenPictureXorDrawsTheShapeAndLeavesTheBackground) {
    const Surface pic = Pic(0), mask = Pic(1);
    ASSERT_EQ(pic.width, 8);
    ASSERT_EQ(pic.height, 8);
    ASSERT_EQ(mask.width, 8);
    ASSERT_EQ(mask.height, 8);

    // The background differs from pixel to pixel, so a copy that shifts or disturbs it is noticed.
    Surface bg;
    bg.Resize(16, 12);
    for (int y = 0; y < bg.height; ++y)
        for (int x = 0; x < bg.width; ++x) bg.pixels[y * bg.width + x] = Rgb(20 + 9 * x, 200 - 13 * y, 90 + 5 * (x ^ y));
    Surface screen = bg;
    // At this offset the 8 by 8 copy covers columns 5 to 12 and rows 3 to 10, leaving untouched
    // background on all four sides to check.
    const int ox = 5, oy = 3;
    // The mask must go first: AND blackens the covered pixels and keeps those under white, then
    // XOR sets the colours on that black. In the other order the covered pixels would end up
    // black.
    plat::BitBlt(screen, ox, oy, 8, 8, mask, 0, 0, plat::Rop::SrcAnd);
    plat::BitBlt(screen, ox, oy, 8, 8, pic, 0, 0, plat::Rop::SrcInvert);

    for (int y = 0; y < bg.height; ++y)
        for (int x = 0; x < bg.width; ++x) {
            const int px = x - ox, py = y - oy;
            const bool body = px >= 1 && px < 5 && py >= 1 && py < 5;
            // three quarters opaque: covered, its colour taken over black
            const bool corner = px >= 5 && px < 7 && py >= 1 && py < 3;
            const Color got = screen.Get(x, y);
            SCOPED_TRACE(::testing::Message() << "screen pixel " << x << "," << y);
            if (body) {
                EXPECT_EQ(got, Rgb(0x20, 0xC0, 0xF0));
            } else if (corner) {
                // Three quarters of 255 is 191.25, and the tolerance of 1 allows for rounding. The
                // next check wants green and blue at exactly zero.
                EXPECT_NEAR(static_cast<int>(got & 0xFF), 191, 1);
                EXPECT_EQ(got & 0xFFFF00, 0u);
            } else {
                // outside the shape, and under the quarter-opaque strip
                EXPECT_EQ(got, bg.Get(x, y));
            }
        }
}

TEST_F(SheetcFixtureSheet, PictureKeepsTheDrawingsColoursPixelForPixel) {
    // Picture 2 is also the reference for the turning and scaling tests, so look here first when
    // those fail too.
    const Surface grid = Pic(2);
    ASSERT_EQ(grid.width, 6);
    ASSERT_EQ(grid.height, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(grid.Get(x, y), GridColour(x, y)) << x << "," << y;
}

struct TurnCase {
    int index;
    // Used only in the printed test parameter. The compiler reads fixture.sheet, so a change there
    // must be repeated here and in the fields below.
    const char* line;  // as written in fixture.sheet
    int quarters;      // clockwise
    bool flipX, flipY;
};

void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.index << " pic grid.svg " << c.line; }

class SheetcTurns : public SheetcFixtureSheet, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(SheetcTurns, MatchesThePlainPictureTurnedThenMirrored) {
    const TurnCase& c = GetParam();
    const Surface want = Transformed(Pic(2), c.quarters, c.flipX, c.flipY);
    const Surface got = Pic(c.index);
    ASSERT_EQ(got.width, want.width);
    ASSERT_EQ(got.height, want.height);
    for (int y = 0; y < want.height; ++y)
        for (int x = 0; x < want.width; ++x) EXPECT_EQ(got.Get(x, y), want.Get(x, y)) << x << "," << y;
}

// The turn comes before the mirroring whatever the order in the manifest, as index 10 shows: grid
// pixel (0, 0) turns to (3, 0) and mirrors to (0, 0), while mirroring first would put it at (3,
// 5). Quarter turns need size=4x6 because the 6 by 4 sides swap.
INSTANTIATE_TEST_SUITE_P(
    Fixture, SheetcTurns,
    ::testing::Values(TurnCase{3, "rot=90 size=4x6", 1, false, false},
                      TurnCase{4, "rot=180", 2, false, false},
                      TurnCase{5, "rot=270 size=4x6", 3, false, false},
                      TurnCase{6, "rot=-90 size=4x6", 3, false, false},
                      TurnCase{7, "flipx", 0, true, false},
                      TurnCase{8, "flipy", 0, false, true},
                      TurnCase{9, "flipy flipx", 0, true, true},
                      TurnCase{10, "flipx rot=90 size=4x6", 1, true, false}),
    [](const auto& info) { return "index" + std::to_string(info.param.index); });

TEST_F(SheetcFixtureSheet, SizeScalesTheDrawingToFit) {
    const Surface grid = Pic(2), big = Pic(11);
    ASSERT_EQ(big.width, 12);
    ASSERT_EQ(big.height, 8);
    // Each source pixel must become a sharp 2 by 2 block without blending: (10, 6) to (11, 7) all
    // equal grid pixel (5, 3).
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x) EXPECT_EQ(big.Get(x, y), grid.Get(x / 2, y / 2)) << x << "," << y;
}

TEST_F(SheetcFixtureSheet, MaskIsBlackWhereCoveredAndWhiteElsewhere) {
    const Surface mask = Pic(12);
    ASSERT_EQ(mask.width, 6);
    ASSERT_EQ(mask.height, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            const bool clear = (x == 5 && y == 0) || (x == 0 && y == 3);
            EXPECT_EQ(mask.Get(x, y), clear ? kWhite : kBlack) << x << "," << y;
        }
}

TEST_F(SheetcFixtureSheet, MaskOfSeveralPicturesCoversTheirUnionAndBlacksOutEachOutsideIt) {
    const Surface mask = Pic(15), left = Pic(16), top = Pic(17);
    ASSERT_EQ(mask.width, 4);
    ASSERT_EQ(mask.height, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            SCOPED_TRACE(::testing::Message() << x << "," << y);
            // The union leaves only the lower-right quarter white. Each picture must be black
            // outside its own shape, or XOR would tint the background or the other picture's area.
            const bool inLeft = x < 2, inTop = y < 2;
            EXPECT_EQ(mask.Get(x, y), inLeft || inTop ? kBlack : kWhite);
            // left.svg's faint lower-right square lies outside the mask
            EXPECT_EQ(left.Get(x, y), inLeft ? Rgb(0, 0, 255) : kBlack);
            EXPECT_EQ(top.Get(x, y), inTop ? Rgb(0, 255, 0) : kBlack);
        }
}

TEST_F(SheetcFixtureSheet, MaskOfAnotherSizeIsMadeFromTheDrawingAtThatSize) {
    const Surface mask = Pic(18);
    ASSERT_EQ(mask.width, 8);
    ASSERT_EQ(mask.height, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(mask.Get(x, y), x < 4 ? kBlack : kWhite) << x << "," << y;
}

TEST_F(SheetcFixtureSheet, BlankIsAllBlackAtItsSizeOrOnePixel) {
    const std::vector<uint8_t> raw = ReadBytes((*out_ / "13.pic").string());
    // The raw bytes are compared so that the format is checked without DecodePic: a 12-byte header
    // with width 3 and height 2, low byte first, then 24 zero bytes.
    std::vector<uint8_t> want = {'Z', 'P', 'I', 'C', 3, 0, 0, 0, 2, 0, 0, 0};
    want.resize(12 + 3 * 2 * 4, 0);
    EXPECT_EQ(raw, want);
    const Surface one = Pic(14);
    EXPECT_EQ(one.width, 1);
    EXPECT_EQ(one.height, 1);
    EXPECT_EQ(one.Get(0, 0), kBlack);
}

// --- manifests the compiler must refuse ------------------------------------

struct BadManifest {
    // Becomes part of the test name and of a folder name, so it must be unique and hold only
    // letters and digits.
    const char* name;
    const char* text;
    int line;            // where the message must point
    const char* reason;  // part of the message
};

void PrintTo(const BadManifest& c, std::ostream* os) { *os << c.name; }

class SheetcRefuses : public ::testing::TestWithParam<BadManifest> {};

TEST_P(SheetcRefuses, NamesFileLineAndReasonAndWritesNothing) {
    const BadManifest& c = GetParam();
    const fs::path dir = FreshDir(std::string("bad-") + c.name);
    const fs::path manifest = dir / "err.sheet";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // compiler starts.
    std::ofstream(manifest) << c.text;
    // The link carries the manifest's stem, as the folder fixture does for fixture.sheet, so the
    // drawings are found. The later remove_all deletes the link and not the fixtures behind it.
    fs::create_directory_symlink(fs::path(FIXTURES_DIR) / "fixture", dir / "err");
    std::string err;
    const int rc = RunSheetc(manifest, dir / "out", err);
    // Exactly 1 means a refusal; a crash gives -1 and a program the shell cannot find gives 127.
    EXPECT_EQ(rc, 1);
    EXPECT_NE(err.find("err.sheet:" + std::to_string(c.line) + ": "), std::string::npos) << err;
    EXPECT_NE(err.find(c.reason), std::string::npos) << err;
    // The good entry before the bad one must not have been written either.
    EXPECT_FALSE(fs::exists(dir / "out")) << "pictures written despite the error";
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Manifests, SheetcRefuses,
    ::testing::Values(
        BadManifest{"UnknownKind", "0 pic shape.svg\n1 picture shape.svg\n", 2, "unknown kind 'picture'"},
        BadManifest{"NotAnIndex", "0 pic shape.svg\nx1 pic shape.svg\n", 2, "not an index"},
        BadManifest{"NoKind", "0 pic shape.svg\n1\n", 2, "no kind"},
        BadManifest{"PicWithoutFile", "0 pic shape.svg\n1 pic size=4x4\n", 2, "needs an SVG file name"},
        BadManifest{"ZeroSize", "0 pic shape.svg\n1 pic shape.svg size=0x4\n", 2, "is not a size"},
        BadManifest{"HalfSize", "0 pic shape.svg\n1 blank size=4\n", 2, "is not a size"},
        BadManifest{"BadAngle", "0 pic shape.svg\n1 pic shape.svg rot=left\n", 2, "not an angle"},
        BadManifest{"UnknownOption", "0 pic shape.svg\n1 pic shape.svg spin=90\n", 2, "unknown option 'spin=90'"},
        BadManifest{"RepeatedOption", "0 pic shape.svg\n1 pic shape.svg flipx flipx\n", 2, "flipx given twice"},
        BadManifest{"TurnedMask", "0 pic shape.svg\n1 mask 0 rot=90\n", 2, "pic entries only"},
        BadManifest{"RepeatedIndex", "0 pic shape.svg\n# again\n0 blank\n", 3, "already given on line 1"},
        BadManifest{"MaskOfNothing", "0 pic shape.svg\n1 mask 5\n", 2, "not a pic entry"},
        BadManifest{"MaskOfBlank", "0 pic shape.svg\n1 blank\n2 mask 0,1\n", 3, "not a pic entry"},
        BadManifest{"MaskListGap", "0 pic shape.svg\n1 mask 0,,0\n", 2, "not a list of picture indices"},
        BadManifest{"MaskListTrailingComma", "0 pic shape.svg\n1 mask 0,\n", 2, "not a list of picture indices"},
        BadManifest{"MissingDrawing", "0 pic shape.svg\n1 pic missing.svg\n", 2, "missing.svg"},
        BadManifest{"BrokenDrawing", "0 pic shape.svg\n1 pic broken.svg\n", 2, "broken.svg"},
        BadManifest{"DrawingWithoutSize", "0 pic shape.svg\n1 pic unsized.svg\n", 2, "give size=WxH"},
        BadManifest{"MaskOverTwoSizes", "0 pic shape.svg\n1 pic top.svg\n2 mask 0,1\n", 3, "differ in size"}),
    [](const auto& info) { return std::string(info.param.name); });

// A build may run the same sheet's step twice at once (two targets listing
// its pictures): every run succeeds, and the folder ends with the pictures
// alone, each as one run alone writes it.
TEST(SheetcAtOnce, SeveralRunsIntoOneFolderAllSucceed) {
    const fs::path dir = FreshDir("at-once");
    const fs::path manifest = fs::path(FIXTURES_DIR) / "fixture.sheet";
    std::string err;
    ASSERT_EQ(RunSheetc(manifest, dir / "alone", err), 0) << err;
    for (int round = 0; round < 5; ++round) {
        const fs::path out = dir / ("out" + std::to_string(round));
        // Eight runs start in the background and append to one log, so none overwrites another's
        // message.
        const std::string cmd = "cd '" + dir.string() + "' && for i in 1 2 3 4 5 6 7 8; do ('" SHEETC_PATH "' '" +
                                manifest.string() + "' -o '" + out.string() +
                                "' || echo \"run $i failed\") >>runs.log 2>&1 & done; wait";
        // A plain wait returns 0 whatever the runs returned, so this status does not reveal a
        // failed run; the log does, and must stay empty.
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        std::ifstream log(dir / "runs.log");
        std::stringstream s;
        s << log.rdbuf();
        ASSERT_EQ(s.str(), "") << "round " << round;
        // Equal name sets rule out missing pictures and also temporary files left behind.
        EXPECT_EQ(Names(out), Names(dir / "alone")) << "round " << round;
        for (const auto& e : fs::directory_iterator(dir / "alone"))
            EXPECT_EQ(ReadBytes((out / e.path().filename()).string()), ReadBytes(e.path().string())) << e.path();
    }
    fs::remove_all(dir);
}

// Comments, blank lines, Windows line ends and leading zeros are all fine;
// an index is written under its plain number, which the build relies on.
TEST(SheetcAccepts, LooseButValidManifestAndPlainIndexNames) {
    const fs::path dir = FreshDir("loose");
    std::ofstream(dir / "ok.sheet") << "# comment\r\n\r\n   \r\n  007   blank\tsize=2x2 \r\n  #indented comment\n"
                                       "8 pic shape.svg\n9 mask 8\n";
    fs::create_directory_symlink(fs::path(FIXTURES_DIR) / "fixture", dir / "ok");
    std::string err;
    ASSERT_EQ(RunSheetc(dir / "ok.sheet", dir / "out", err), 0) << err;
    // The entry 007 must come out as 7.pic, and the comments and blank lines must produce no file.
    EXPECT_EQ(Names(dir / "out"), (std::set<std::string>{"7.pic", "8.pic", "9.pic"}));
    fs::remove_all(dir);
}

}  // namespace
