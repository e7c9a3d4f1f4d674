/*
 * Works out which grid cells of a picture hold something to draw and stores them as text next to
 * the PNG. The grid is marked from the alpha channel, turned into rows of '#' and '.', and dropped
 * when it would save too little.
 */
#include "content/common/picture_mesh.h"

#include <algorithm>
#include <system_error>

namespace content {

MeshGrid meshGrid(const Image& image, int cell) {
    MeshGrid grid;
    grid.cell = cell;
    // Rounds up so that a partial cell at the edge counts: 100 pixels in cells of 32 give 4
    // columns, the last one 4 pixels wide.
    grid.columns = (image.width + cell - 1) / cell;
    grid.rows = (image.height + cell - 1) / cell;
    grid.drawn.assign(static_cast<size_t>(grid.columns) * grid.rows, false);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // With cells of 32, a visible pixel at x = 31 also marks column 1 through its
            // neighbour at x = 32.
            if (image.at(x, y)[3] == 0) continue;
            // The cells of this pixel and of its eight neighbours.
            for (int ny = std::max(0, y - 1); ny <= std::min(image.height - 1, y + 1); ++ny)
                for (int nx = std::max(0, x - 1); nx <= std::min(image.width - 1, x + 1); ++nx)
                    grid.drawn[static_cast<size_t>(ny / cell) * grid.columns + nx / cell] = true;
        }
    return grid;
}

std::optional<std::string> tightMeshText(const Image& image, int cell) {
    const MeshGrid grid = meshGrid(image, cell);
    long skippedPixels = 0;
    std::string rows;
    for (int r = 0; r < grid.rows; ++r) {
        for (int c = 0; c < grid.columns; ++c) {
            rows += grid.at(c, r) ? '#' : '.';
            // Edge cells count only the pixels inside the picture, or the saving would be
            // overstated.
            if (!grid.at(c, r))
                skippedPixels += static_cast<long>(std::min(cell, image.width - c * cell)) *
                                 std::min(cell, image.height - r * cell);
        }
        rows += '\n';
    }
    // For 100 x 100 pixels the mesh needs at least 1000 skipped pixels; exactly a tenth still
    // earns one.
    if (skippedPixels * 10 < static_cast<long>(image.width) * image.height) return std::nullopt;
    return "zmesh 1\n" + std::to_string(image.width) + " " + std::to_string(image.height) + " " +
           std::to_string(cell) + "\n" + rows;
}

std::string meshFileName(const std::string& pictureName) {
    const size_t dot = pictureName.rfind('.');
    return (dot == std::string::npos ? pictureName : pictureName.substr(0, dot)) + ".mesh";
}

bool writePictureWithMesh(const Output& output, const std::string& name, const Image& image) {
    if (!output.write(name, encodePng(image))) return false;
    const std::string meshName = meshFileName(name);
    if (const std::optional<std::string> mesh = tightMeshText(image)) return output.write(meshName, *mesh);
    std::error_code ignored;
    // A stale mesh would hide cells that the new picture fills. Removing a file that does not
    // exist is no error.
    std::filesystem::remove(output.folder() / meshName, ignored);
    return true;
}

} // namespace content
