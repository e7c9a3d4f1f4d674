/*
 * Derives the layout units by dividing the design size by its reference sides, swapped for
 * portrait.
 */
#include "game/core/layout.h"

#include "catalogue/design_area.h"
#include "game/core/game_state.h"

namespace zanthorel {

float POSX() {
    const ze::Size size = My_ScreenSize;
    // Landscape 1024 x 768 gives 1; portrait 768 x 1024 also gives 1, as the width is then divided
    // by 768.
    return size.width < size.height ? size.width / kDesignHeight : size.width / kDesignWidth;
}

float POSY() {
    const ze::Size size = My_ScreenSize;
    return size.width > size.height ? size.height / kDesignHeight : size.height / kDesignWidth;
}

float MeanUnit() {
    return (POSX() + POSY()) / 2;
}

ze::Vec2 layoutPoint(double x, double y) {
    return {static_cast<float>(x * static_cast<double>(POSX())),
            static_cast<float>(y * static_cast<double>(POSY()))};
}

} // namespace zanthorel
