#include "game/core/tall_phone.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zanthorel {

bool isTallPhoneWindow(int width, int height) {
    // Landscape sizes; a portrait window matches them with its sides swapped.
    static constexpr std::array<std::pair<int, int>, 4> kLandscape{{
        {568, 320},
        {1136, 640},
        {1334, 750},
        {2208, 1242},
    }};
    const std::pair<int, int> landscape =
        width > height ? std::pair{width, height} : std::pair{height, width};
    return std::find(kLandscape.begin(), kLandscape.end(), landscape) != kLandscape.end();
}

} // namespace zanthorel
