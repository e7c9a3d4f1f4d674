#pragma once

#include <string>

namespace skel {

// What a reader returns: the value, or why there is none.
template <class T> struct Loaded {
    T value{};
    std::string error; // empty when value is usable

    bool ok() const { return error.empty(); }
};

} // namespace skel
