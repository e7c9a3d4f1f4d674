/*
 * Turns a pattern and its numbers or name into a string through one shared snprintf helper.
 */
#include "catalogue/resource_name.h"

#include <cstdio>

namespace zanthorel {

namespace {

// The first pass only measures, the second writes. Arguments must match the pattern's placeholders
// in type and order; an empty result or a formatting error gives an empty string.
template <class... Args> std::string format(const char* pattern, Args... args) {
    const int length = std::snprintf(nullptr, 0, pattern, args...);
    if (length <= 0) return {};
    std::string text(static_cast<size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, pattern, args...);
    return text;
}

} // namespace

std::string resourceName(const char* pattern, int level) {
    return format(pattern, level);
}

std::string resourceName(const char* pattern, int level, int part) {
    return format(pattern, level, part);
}

std::string resourceName(const char* pattern, const char* name) {
    return format(pattern, name);
}

} // namespace zanthorel
