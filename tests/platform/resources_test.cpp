// Resource look-up over the program's embedded table.
#include <gtest/gtest.h>

#include "platform/resources.h"

// Looks entries up in the table built into the program, first with chosen names and then with each
// entry's own name and type. A hit must match both in full, whatever the case, and a miss must
// leave the result empty.
TEST(ResourcesTest, FindsByNameAndTypeWithoutRegardToCase) {
    const struct {
        const char* name;
        const char* type;
        bool found;
    } cases[] = {
        {"SYSTEMFONT", "FONT", true}, {"systemfont", "font", true}, {"SystemFont", "Font", true},
        {"SYSTEMFONT", "WAV", false}, {"SYSTEMFON", "FONT", false}, {"SYSTEMFONTS", "FONT", false},
        {"", "FONT", false},          {"NOSUCHTHING", "PIC", false},
    };
    for (const auto& c : cases) {
        plat::Resource r;
        EXPECT_EQ(c.found, plat::FindResource(c.name, c.type, r)) << c.name << " / " << c.type;
        if (c.found) {
            // Stops the test here on null, before the bytes are read.
            ASSERT_NE(nullptr, r.data);
            EXPECT_GT(r.size, 1000u);
            EXPECT_EQ(0, r.data[0]) << "a TrueType file starts 00 01 00 00";
            EXPECT_EQ(1, r.data[1]);
        } else {
            EXPECT_EQ(nullptr, r.data);
            EXPECT_EQ(0u, r.size);
        }
    }
    plat::Resource r;
    EXPECT_FALSE(plat::FindResource(nullptr, "FONT", r));
    EXPECT_FALSE(plat::FindResource("SYSTEMFONT", nullptr, r));
}

// Two entries that differ only in case would resolve to the same one, which shows here if their
// sizes differ.
TEST(ResourcesTest, EveryEntryIsFoundUnderItsOwnNameAndType) {
    for (size_t i = 0; i < zephrane_resource_count; i++) {
        const plat::ResourceEntry& e = zephrane_resources[i];
        plat::Resource r;
        ASSERT_TRUE(plat::FindResource(e.name, e.type, r)) << e.name;
        EXPECT_EQ(e.size, r.size) << e.name;
    }
}
