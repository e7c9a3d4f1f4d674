#pragma once
// The application icon: a rounded garden tile with the apple and, from 48 pixels up, the
// carrot in front of it.

#include <cairo.h>

#include <array>
#include <string>

namespace content::icon {

// The sizes a desktop's icon theme expects (hicolor NxN folders).
inline constexpr std::array kIconSizes{16, 24, 32, 48, 64, 128, 256, 512};

// "zanthorel-icon-<size>.png", the name in the content folder.
inline std::string iconFileName(int size) {
    return "zanthorel-icon-" + std::to_string(size) + ".png";
}

// Paints the icon into a size x size ARGB32 surface (transparent outside the tile).
void paintAppIcon(cairo_t* cr, int size);

} // namespace content::icon
