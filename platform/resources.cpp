// Looks up the resources that the build embedded in the program.
#include "platform/resources.h"

#include <strings.h>

namespace plat {

bool FindResource(const char* name, const char* type, Resource& out) {
    if (!name || !type) return false;
    for (size_t i = 0; i < zephrane_resource_count; i++) {
        const ResourceEntry& e = zephrane_resources[i];
        if (e.name && e.type && strcasecmp(e.name, name) == 0 && strcasecmp(e.type, type) == 0) {
            out.data = e.data;
            out.size = e.size;
            return true;
        }
    }
    return false;
}

}  // namespace plat
