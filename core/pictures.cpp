// The sprite sheets, decoded once from the embedded pictures.
#include "core/pictures.h"

#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <vector>

#include "platform/resources.h"

// Turns the embedded picture resources into surfaces, kept in one list per sheet and looked up by
// sheet and index. LoadAllPictures fills the lists by matching each resource name to a sheet and
// decoding its bytes; until it has run, Pic gives only the empty surface, except for what SetPic
// has stored. Pic hands out references into the lists, so a reload, or a SetPic that grows the
// sheet, leaves earlier references dangling. Both loading and replacing raise pictureChanges,
// which tells callers that what they kept may be stale.
plat::Surface picture1[4];
uint32_t pictureChanges = 0;
plat::Surface zoompic;
bool zoompicVisible = false;

namespace {

// The order must match enum Sheet, whose values index this array. A new sheet needs its name at
// the same position, and a missing entry would be a null pointer that SheetByName passes to
// strlen.
const char* const kSheetNames[kSheetCount] = {"image1", "imgbr",     "imgav",  "imgav1",    "imgrb",
                                              "imgav3", "imgrp",     "imgst",  "imghx",     "imgbka",
                                              "imggrfont", "picttl", "imgnullico",
                                              "imgnx", "imgsp", "imgbk", "imgmx", "imgspp", "imgvxs", "imgvx",
                                              "imgvxp", "imgnxc", "imgnxm", "imgnxcr", "imgas",
                                              "imgyo", "imged", "imgbg", "imgbgu", "imgfi", "imgtm", "imgzb", "imgit",
                                              "imgwa",
                                              "imgba",
                                              "imgvr",
                                              "imgcr",
                                              "imgcrw",
                                              "imgcr0",
                                              "imgcr1",
                                              "imgcr2",
                                              "imgcrc",
                                              "imglum",
                                              "imglump",
                                              "imglumcr",
                                              "imgluma",
                                              "imglumb",
                                              "imglums",
                                              "imgspa",
                                              "imgspn",
                                              "imgbkc",
                                              "imgbke",
                                              "imgbkt",
                                              "imgog",
                                              "imgla",
                                              "imgvm1",
                                              "imgvm1cr",
                                              "imgvm3p",
                                              "imgvm2",
                                              "imgvm2cr",
                                              "imgvm2p",
                                              "imgvm2fl",
                                              "imgvm2s",
                                              "imgvm2a",
                                              "imgvm2c",
                                              "imgvm3",
                                              "imgvm3cr",
                                              "imgvm3a",
                                              "imgvm3cn",
                                              "imgvm3n",
                                              "imgvm3f",
                                              "imgvm4",
                                              "imgvm4s",
                                              "imgvm4c",
                                              "imgvm4p"};

std::vector<plat::Surface> sheets[kSheetCount];
// Pic returns a reference, so its fallback has to be an object that outlives the call.
const plat::Surface kEmpty;

// Built byte by byte, so neither the machine's byte order nor the alignment of p matters. The
// casts come before the shifts because a byte of 128 or more shifted by 24 would not fit a signed
// int.
uint32_t Le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// "ZPIC", width, height, then the pixels; false for anything else.
bool Decode(const plat::ResourceEntry& e, plat::Surface& out) {
    // The size test comes first, so that the tag and both dimensions can be read within the data.
    if (e.size < 12 || std::memcmp(e.data, "ZPIC", 4) != 0) return false;
    const uint32_t w = Le32(e.data + 4), h = Le32(e.data + 8);
    // The limit of 4096 a side also keeps the byte count from overflowing, at 64 MiB at most. A 2
    // x 3 picture needs 12 + 24 = 36 bytes; extra bytes at the end are ignored.
    if (w == 0 || h == 0 || w > 4096 || h > 4096 || e.size < 12 + static_cast<size_t>(w) * h * 4) return false;
    // Reached only after every check has passed, so a rejected entry leaves the surface as it was.
    out.Resize(static_cast<int>(w), static_cast<int>(h));
    const uint8_t* p = e.data + 12;
    for (size_t i = 0; i < static_cast<size_t>(w) * h; i++, p += 4) out.pixels[i] = Le32(p) & 0xFFFFFF;
    return true;
}

// The name ends at len, not at a terminator, because the caller passes the text before the colon.
// Comparing lengths first keeps "imgav" from matching "imgav1"; case is ignored.
int SheetByName(const char* name, size_t len) {
    for (int s = 0; s < kSheetCount; s++)
        if (std::strlen(kSheetNames[s]) == len && strncasecmp(kSheetNames[s], name, len) == 0) return s;
    return -1;
}

}  // namespace

const char* SheetName(Sheet sheet) { return kSheetNames[sheet]; }

void LoadAllPictures() {
    pictureChanges++;
    // Dropping the old lists means a second load also discards pictures set through SetPic.
    for (auto& s : sheets) s.clear();
    for (size_t i = 0; i < zephrane_resource_count; i++) {
        const plat::ResourceEntry& e = zephrane_resources[i];
        if (!e.name || !e.type || strcasecmp(e.type, "PIC") != 0) continue;
        const char* colon = std::strchr(e.name, ':');
        if (!colon) continue;
        const int sheet = SheetByName(e.name, static_cast<size_t>(colon - e.name));
        char* end = nullptr;
        const long index = std::strtol(colon + 1, &end, 10);
        // Any text after the number, as in "imgcr:3a", rejects the entry, and the limit of 255
        // bounds how far the list can grow below.
        if (sheet < 0 || *end != '\0' || index < 0 || index > 255) continue;
        auto& v = sheets[sheet];
        // Entries may come in any order: index 5 arriving first makes six slots, and slots 0 to 4
        // stay empty until their own entries are decoded. If an index occurs twice, the later
        // valid one wins.
        if (v.size() <= static_cast<size_t>(index)) v.resize(static_cast<size_t>(index) + 1);
        Decode(e, v[static_cast<size_t>(index)]);
    }
}

const plat::Surface& Pic(Sheet sheet, int index) {
    const auto& v = sheets[sheet];
    // Only the index is checked; the sheet must be a real one, below kSheetCount.
    if (index < 0 || static_cast<size_t>(index) >= v.size()) return kEmpty;
    return v[static_cast<size_t>(index)];
}

// The index must be 0 or more, since a negative one would turn into a huge size in the cast. When
// the list has to grow, s must not refer to a picture of the same sheet, because resizing may move
// it.
void SetPic(Sheet sheet, int index, const plat::Surface& s) {
    auto& v = sheets[sheet];
    if (v.size() <= static_cast<size_t>(index)) v.resize(static_cast<size_t>(index) + 1);
    v[static_cast<size_t>(index)] = s;
    pictureChanges++;
}
