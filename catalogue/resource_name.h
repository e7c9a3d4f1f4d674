#pragma once
// Resource names from printf patterns: "Fruits_%d_Part_%d.png" with the level
// number and the 1-based part number, "%s.json" with an animation name.

#include <string>

namespace zanthorel {

std::string resourceName(const char* pattern, int level);
std::string resourceName(const char* pattern, int level, int part);
std::string resourceName(const char* pattern, const char* name);

} // namespace zanthorel
