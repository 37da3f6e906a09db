// Resources embedded in the program by the build, found by name and type
// without regard to case.
#pragma once
#include <cstddef>
#include <cstdint>

namespace plat {

struct ResourceEntry {
    const char* name;
    const char* type;
    const uint8_t* data;
    size_t size;
};

struct Resource {
    const uint8_t* data = nullptr;
    size_t size = 0;
};

// False when no resource of that name and type is embedded.
bool FindResource(const char* name, const char* type, Resource& out);

}  // namespace plat

// Each program links exactly one generated table that defines these.
extern "C" const plat::ResourceEntry zephrane_resources[];
extern "C" const size_t zephrane_resource_count;
