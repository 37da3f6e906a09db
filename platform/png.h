// Writes a surface to a PNG file, so a frame or a sheet can be looked at.
#pragma once
#include <string>
#include "platform/surface.h"

namespace plat {

bool WritePng(const Surface& s, const std::string& path);

}  // namespace plat
