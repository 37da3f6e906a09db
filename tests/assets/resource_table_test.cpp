// The generated resource table over a few fixture files: every entry's name,
// type and bytes as given to the build, whatever characters the name holds.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "pic_file.h"
#include "platform/resources.h"

namespace {

struct Want {
    const char* name;
    const char* type;
    std::string file;
};

TEST(ResourceTable, HoldsEachFileWholeUnderItsNameAndType) {
    const Want want[] = {
        {"fixture:0", "PIC", FIXTURES_DIR "/fixture/shape.svg"},
        {"Stay Alert!.mid", "MIDI", FIXTURES_DIR "/fixture/grid.svg"},
        {"SYSTEMFONT", "FONT", SYSTEM_FONT},
    };
    ASSERT_EQ(zephrane_resource_count, std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        const plat::ResourceEntry& e = zephrane_resources[i];
        SCOPED_TRACE(want[i].name);
        EXPECT_STREQ(e.name, want[i].name);
        EXPECT_STREQ(e.type, want[i].type);
        const std::vector<uint8_t> bytes = assets_test::ReadBytes(want[i].file);
        ASSERT_FALSE(bytes.empty());
        ASSERT_EQ(e.size, bytes.size());
        EXPECT_EQ(std::memcmp(e.data, bytes.data(), bytes.size()), 0);
        // Pictures are read as 32-bit words.
        EXPECT_EQ(reinterpret_cast<uintptr_t>(e.data) % 4, 0u);
    }
}

}  // namespace
