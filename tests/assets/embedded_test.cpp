// What the programs embed: every resource well formed, the explosion and the
// blank pointer as the game draws them, sounds and tunes only with sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "pic_file.h"
#include "platform/resources.h"

namespace fs = std::filesystem;

namespace {

// Checks the embedded resource table by walking it linearly and matching names and types as text.
// Pictures are decoded and inspected pixel by pixel, the font is compared with its file, and
// sounds and tunes are matched against their source folders before their headers are read. The
// build flag ZEPHRANE_SILENT_TABLE swaps the sound and tune tests for one that demands none are
// present. Lookups return null for a missing entry, so tests assert the pointer before using it.
const plat::ResourceEntry* Find(const std::string& name, const std::string& type) {
    for (size_t i = 0; i < zephrane_resource_count; ++i)
        if (name == zephrane_resources[i].name && type == zephrane_resources[i].type) return &zephrane_resources[i];
    return nullptr;
}

// A set ignores table order, so it can be compared directly with SourceStems; a missing or an
// extra name fails alike.
std::set<std::string> NamesOfType(const std::string& type) {
    std::set<std::string> out;
    for (size_t i = 0; i < zephrane_resource_count; ++i)
        if (type == zephrane_resources[i].type) out.insert(zephrane_resources[i].name);
    return out;
}

#ifndef ZEPHRANE_SILENT_TABLE
// Turns source file names into the resource names expected from them: with suffix ".mid", a tune
// x.abc becomes x.mid. A missing folder gives an empty set, so the table must then hold none of
// that type.
std::set<std::string> SourceStems(const std::string& folder, const std::string& ext, const std::string& suffix) {
    std::set<std::string> out;
    const fs::path dir = fs::path(ASSETS_DIR) / folder;
    if (!fs::exists(dir)) return out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ext) out.insert(e.path().stem().string() + suffix);
    return out;
}
#endif

TEST(EmbeddedResources, EveryPictureIsWellFormedAndNamedSheetColonIndex) {
    size_t pictures = 0;
    for (size_t i = 0; i < zephrane_resource_count; ++i) {
        const plat::ResourceEntry& e = zephrane_resources[i];
        if (std::string(e.type) != "PIC") continue;
        ++pictures;
        SCOPED_TRACE(e.name);
        const std::string name = e.name;
        const size_t colon = name.find(':');
        // Must stop the test here, because the checks below use colon as a position.
        ASSERT_NE(colon, std::string::npos);
        EXPECT_GT(colon, 0u);
        // The length check is needed because all_of is true for an empty range, which would let a
        // name ending in its colon pass.
        EXPECT_TRUE(colon + 1 < name.size() &&
                    std::all_of(name.begin() + colon + 1, name.end(), [](char c) { return std::isdigit(c); }));
        plat::Surface s;
        EXPECT_TRUE(assets_test::DecodePic(e.data, e.size, s));
    }
    // Keeps a table without pictures from passing through a loop that checked nothing.
    EXPECT_GT(pictures, 0u);
}

struct Frame {
    int picture, mask;
};

// In a mask, black marks the pixels the picture covers and white the surroundings. The picture
// must be black under the white part.
TEST(EmbeddedResources, ExplosionFramesAre128SquarePairsBlackOutsideTheirMasks) {
    for (Frame f : {Frame{40, 41}, Frame{42, 43}, Frame{44, 45}, Frame{46, 47}}) {
        SCOPED_TRACE("image1:" + std::to_string(f.picture));
        const plat::ResourceEntry* pe = Find("image1:" + std::to_string(f.picture), "PIC");
        const plat::ResourceEntry* me = Find("image1:" + std::to_string(f.mask), "PIC");
        ASSERT_TRUE(pe && me);
        plat::Surface pic, mask;
        ASSERT_TRUE(assets_test::DecodePic(pe->data, pe->size, pic));
        ASSERT_TRUE(assets_test::DecodePic(me->data, me->size, mask));
        // Equal sizes must be settled first, since one index walks both pixel arrays below.
        ASSERT_EQ(pic.width, 128);
        ASSERT_EQ(pic.height, 128);
        ASSERT_EQ(mask.width, 128);
        ASSERT_EQ(mask.height, 128);
        size_t covered = 0, lit = 0;
        for (size_t i = 0; i < pic.pixels.size(); ++i) {
            ASSERT_TRUE(mask.pixels[i] == 0 || mask.pixels[i] == 0xFFFFFF) << "mask pixel " << i;
            if (mask.pixels[i] == 0) {
                ++covered;
                lit += pic.pixels[i] != 0;
            } else {
                ASSERT_EQ(pic.pixels[i], 0u) << "picture pixel " << i << " outside the mask";
            }
        }
        // A frame that vanished or filled its whole square would be a broken drawing.
        EXPECT_GT(covered, 128u * 128 / 20);
        EXPECT_LT(covered, 128u * 128);
        // More than nine tenths of the covered area must be lit: 1000 covered pixels need at least
        // 901 that are not black.
        EXPECT_GT(lit, covered * 9 / 10);
    }
}

TEST(EmbeddedResources, BlankPointerIsAll32x32Black) {
    const plat::ResourceEntry* e = Find("imgnullico:0", "PIC");
    ASSERT_TRUE(e);
    plat::Surface s;
    ASSERT_TRUE(assets_test::DecodePic(e->data, e->size, s));
    EXPECT_EQ(s.width, 32);
    EXPECT_EQ(s.height, 32);
    EXPECT_TRUE(std::all_of(s.pixels.begin(), s.pixels.end(), [](plat::Color c) { return c == 0; }));
}

TEST(EmbeddedResources, SystemFontIsTheTrueTypeFile) {
    const plat::ResourceEntry* e = Find("SYSTEMFONT", "FONT");
    ASSERT_TRUE(e);
    const std::vector<uint8_t> file = assets_test::ReadBytes(SYSTEM_FONT);
    // Sizes are asserted first so that the byte comparison cannot run past the shorter buffer.
    ASSERT_EQ(e->size, file.size());
    EXPECT_EQ(std::memcmp(e->data, file.data(), file.size()), 0);
}

#ifdef ZEPHRANE_SILENT_TABLE

TEST(EmbeddedResources, SilentProgramCarriesNoSoundsOrTunes) {
    EXPECT_TRUE(NamesOfType("WAV").empty());
    EXPECT_TRUE(NamesOfType("MIDI").empty());
}

#else

TEST(EmbeddedResources, EverySoundRecipeIsEmbeddedInTheGamesFormat) {
    EXPECT_EQ(NamesOfType("WAV"), SourceStems("sounds", ".sh", ""));
    for (const std::string& name : NamesOfType("WAV")) {
        SCOPED_TRACE(name);
        const plat::ResourceEntry* e = Find(name, "WAV");
        // 44 bytes is the smallest plain PCM layout: 12 for the RIFF header, 24 for the format
        // chunk and 8 for the data chunk's header.
        ASSERT_GE(e->size, 44u);
        const uint8_t* d = e->data;
        ASSERT_EQ(std::memcmp(d, "RIFF", 4), 0);
        ASSERT_EQ(std::memcmp(d + 8, "WAVE", 4), 0);
        // The RIFF length leaves out its own 8-byte chunk header.
        ASSERT_EQ(assets_test::Le32(d + 4), e->size - 8);
        // Walk the chunks to "fmt ".
        size_t at = 12;
        const uint8_t* fmt = nullptr;
        bool hasData = false;
        // The bound guarantees a whole chunk header before its name and length are read.
        while (at + 8 <= e->size) {
            const uint32_t len = assets_test::Le32(d + at + 4);
            if (std::memcmp(d + at, "fmt ", 4) == 0) fmt = d + at + 8;
            // The sound data must be non-empty and end inside the resource.
            if (std::memcmp(d + at, "data", 4) == 0) hasData = len > 0 && at + 8 + len <= e->size;
            // Chunks are padded to even length: a 5-byte body advances by 8 + 5 + 1 = 14.
            at += 8 + len + (len & 1);
        }
        ASSERT_TRUE(fmt);
        EXPECT_TRUE(hasData);
        // The 16-bit fields are stored low byte first, so they are joined by hand.
        EXPECT_EQ(fmt[0] | fmt[1] << 8, 1);                  // PCM
        EXPECT_EQ(fmt[2] | fmt[3] << 8, 1);                  // mono
        EXPECT_EQ(assets_test::Le32(fmt + 4), 22050u);       // samples a second
        EXPECT_EQ(fmt[14] | fmt[15] << 8, 8);                // bits a sample
    }
}

TEST(EmbeddedResources, EveryTuneIsEmbeddedAsAStandardMidiFile) {
    EXPECT_EQ(NamesOfType("MIDI"), SourceStems("music", ".abc", ".mid"));
    for (const std::string& name : NamesOfType("MIDI")) {
        SCOPED_TRACE(name);
        const plat::ResourceEntry* e = Find(name, "MIDI");
        // A MIDI header chunk takes 14 bytes: 4 of name, 4 of length and 6 of content. Only its
        // name is compared.
        ASSERT_GE(e->size, 14u);
        EXPECT_EQ(std::memcmp(e->data, "MThd", 4), 0);
    }
}

#endif

}  // namespace
