#pragma once
// A tight mesh for a picture with large transparent areas: the cells of a coarse grid that hold
// (or lie within a filtering margin of) a visible pixel. Drawing only these cells samples and
// blends no cell that is fully transparent, and gives the same pixels as the whole rectangle.
//
// The content tools write it beside the picture, "<picture name without extension>.mesh"
// (docs/formats.md):
//
//   zmesh 1
//   <width> <height> <cell>
//   <one line per grid row, top to bottom: '#' a drawn cell, '.' a skipped one>

#include "engine/core/geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ze {

struct PictureMesh {
    std::vector<Vec2> corners; // picture pixels, x right, y down
    std::vector<int> indices;  // two triangles per drawn cell; neighbours share their corners

    // The grid itself, for drawing a part of the picture (an atlas page's region) by its cells.
    int width = 0, height = 0; // the picture's pixels
    int cell = 0, columns = 0, rows = 0;
    std::vector<bool> drawn; // columns x rows, rows top to bottom

    bool isDrawn(int column, int row) const {
        return drawn[static_cast<std::size_t>(row) * columns + column];
    }
};

// The mesh of a `width` x `height` picture; nothing, with the reason in `error`, when the text
// is not a mesh of a picture of that size.
std::optional<PictureMesh> parsePictureMesh(std::string_view text, int width, int height, std::string& error);

// The mesh file beside `pictureFile` (a content name or an absolute path). nullptr when there is
// none; nullptr and one log line when it is broken or does not fit the picture.
std::shared_ptr<const PictureMesh> loadPictureMesh(const std::string& pictureFile, int width, int height);

// "<pictureFile without its extension>.mesh".
std::string pictureMeshFile(const std::string& pictureFile);

} // namespace ze
