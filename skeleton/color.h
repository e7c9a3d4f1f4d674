#pragma once

#include <optional>
#include <string_view>

namespace skel {

// Straight (not premultiplied) colour, channels 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
};

inline Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}

// "RRGGBBAA" or "RRGGBB" (alpha FF); nothing for any other text.
std::optional<Color> parseColor(std::string_view hex);

} // namespace skel
