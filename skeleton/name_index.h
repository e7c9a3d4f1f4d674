#pragma once
// A table from names to positions in a list, looked up by string_view without making a string:
// finding a bone, slot or region by name takes constant time.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace skel {

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

template <class Position>
using NameIndex = std::unordered_map<std::string, Position, NameHash, std::equal_to<>>;

} // namespace skel
