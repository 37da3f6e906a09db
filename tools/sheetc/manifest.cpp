// Reading a sheet manifest: one entry per line, "#" lines are comments.
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "sheet.h"

namespace sheetc {
namespace {

// Pictures larger than this are a typo, not art.
constexpr int kMaxSide = 16384;

// Turns manifest text into a table of entries keyed by index, or throws an Error naming the path
// and line. LoadManifest reads the file and hands its text to ParseManifest, which splits each
// line at blanks and checks the words with the small parsers here. Masks are checked against the
// pictures they list only after the last line, when all entries are known.
std::vector<std::string> SplitBlanks(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string tok;
    while (in >> tok) out.push_back(tok);
    return out;
}

// Accepts plain digits only. The loop is needed because from_chars would take a minus sign;
// from_chars in turn refuses values that overflow, such as 99999999999. "007" gives 7.
bool ParseInt(const std::string& s, int& out) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// Splits at the first x, so "64x32" gives 64 and 32, while "64x32x2" fails because "32x2" is not
// all digits. w and h may already be changed when it returns false.
bool ParseSize(const std::string& s, int& w, int& h) {
    size_t x = s.find('x');
    if (x == std::string::npos) return false;
    if (!ParseInt(s.substr(0, x), w) || !ParseInt(s.substr(x + 1), h)) return false;
    return w >= 1 && h >= 1 && w <= kMaxSide && h <= kMaxSide;
}

bool ParseDegrees(const std::string& s, double& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    // from_chars does not accept a leading plus, so it is skipped to let "+45" through. It does
    // accept "inf" and "nan", which the isfinite test below turns away.
    if (b != e && *b == '+') ++b;
    auto [p, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && p == e && b != e && std::isfinite(out);
}

std::string BaseName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "art/ui.sheet" gives "art", "/ui.sheet" gives "/" and a bare "ui.sheet" gives ".", so a slash
// and a name can be added to the result.
std::string DirName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

// The path is not opened here; it only supplies the sheet's name, the SVG folder and the prefix of
// error messages.
Manifest ParseManifest(const std::string& text, const std::string& path) {
    Manifest m;
    m.path = path;
    m.name = BaseName(path);
    const std::string ext = ".sheet";
    // "art/ui.sheet" becomes the name "ui" with SVG folder "art/ui". A file called just ".sheet"
    // keeps its name, since cutting it would leave nothing.
    if (m.name.size() > ext.size() && m.name.compare(m.name.size() - ext.size(), ext.size(), ext) == 0)
        m.name.resize(m.name.size() - ext.size());
    m.svgDir = DirName(path) + "/" + m.name;

    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so messages match the line numbers
        // an editor shows.
        ++lineNo;
        // fail always throws, so the code after each check may rely on it, such as reading tok[1]
        // once the word count has been tested.
        auto fail = [&](const std::string& what) {
            throw Error(path + ":" + std::to_string(lineNo) + ": " + what);
        };
        // A carriage return counts as a blank, so files with Windows line ends read the same.
        std::vector<std::string> tok = SplitBlanks(line);
        if (tok.empty() || tok[0][0] == '#') continue;

        Entry e;
        e.line = lineNo;
        if (!ParseInt(tok[0], e.index)) fail("'" + tok[0] + "' is not an index (a whole number from 0)");
        if (tok.size() < 2) fail("index " + tok[0] + " has no kind (pic, mask or blank)");
        size_t opt = 2;
        if (tok[1] == "pic") {
            e.kind = Kind::Pic;
            // Catches a forgotten file name: in "5 pic rot=90" the option would otherwise be taken
            // for the SVG.
            if (tok.size() < 3 || tok[2].find('=') != std::string::npos || tok[2] == "flipx" ||
                tok[2] == "flipy")
                fail("pic needs an SVG file name");
            e.svg = tok[2];
            opt = 3;
        } else if (tok[1] == "mask") {
            e.kind = Kind::Mask;
            if (tok.size() < 3) fail("mask needs the picture indices it covers");
            std::string item;
            std::istringstream list(tok[2]);
            size_t items = 0;
            while (std::getline(list, item, ',')) {
                int idx = 0;
                if (!ParseInt(item, idx)) fail("'" + tok[2] + "' is not a list of picture indices");
                e.covers.push_back(idx);
                ++items;
            }
            // getline yields no empty item after a final comma, so "1,2," needs this test. In
            // "1,,2" the empty item is refused by ParseInt above.
            if (items == 0 || tok[2].back() == ',')
                fail("'" + tok[2] + "' is not a list of picture indices");
            opt = 3;
        } else if (tok[1] == "blank") {
            e.kind = Kind::Blank;
        } else {
            fail("unknown kind '" + tok[1] + "' (pic, mask or blank)");
        }

        bool seenSize = false, seenRot = false;
        for (size_t i = opt; i < tok.size(); ++i) {
            const std::string& t = tok[i];
            bool picOnly = false;
            if (t.rfind("size=", 0) == 0) {
                if (seenSize) fail("size given twice");
                seenSize = true;
                if (!ParseSize(t.substr(5), e.width, e.height))
                    fail("'" + t + "' is not a size (size=WxH, 1 to " + std::to_string(kMaxSide) + ")");
            } else if (t.rfind("rot=", 0) == 0) {
                picOnly = true;
                if (seenRot) fail("rot given twice");
                seenRot = true;
                if (!ParseDegrees(t.substr(4), e.rotDeg)) fail("'" + t + "' is not an angle in degrees");
            } else if (t == "flipx" || t == "flipy") {
                picOnly = true;
                // The entry's own flag also records that the option was seen, so no separate
                // variable is needed.
                bool& flag = t == "flipx" ? e.flipX : e.flipY;
                if (flag) fail(t + " given twice");
                flag = true;
            } else {
                fail("unknown option '" + t + "'");
            }
            // Checked after the option itself is parsed, so a malformed angle on a mask is
            // reported as a bad angle first.
            if (picOnly && e.kind != Kind::Pic) fail("'" + t + "' applies to pic entries only");
        }
        // Must come before the assignment below, which would silently replace the earlier entry.
        if (m.entries.count(e.index))
            fail("index " + std::to_string(e.index) + " already given on line " +
                 std::to_string(m.entries[e.index].line));
        m.entries[e.index] = e;
    }

    // A mask may stand above the pictures it covers, so this cannot be checked while reading.
    // Listing a blank, another mask or the mask itself fails.
    for (const auto& [idx, e] : m.entries) {
        if (e.kind != Kind::Mask) continue;
        for (int c : e.covers) {
            auto it = m.entries.find(c);
            if (it == m.entries.end() || it->second.kind != Kind::Pic)
                throw Error(path + ":" + std::to_string(e.line) + ": mask " + std::to_string(idx) +
                            " lists " + std::to_string(c) + ", which is not a pic entry");
        }
    }
    return m;
}

Manifest LoadManifest(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) throw Error(path + ": cannot be read");
    std::ostringstream s;
    // An empty file adds no text, and parsing then returns a manifest without entries.
    s << f.rdbuf();
    return ParseManifest(s.str(), path);
}

}  // namespace sheetc
