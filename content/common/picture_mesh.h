#pragma once
// Tight meshes for pictures with large transparent areas: the cells of a coarse grid that the
// renderer must draw so that every pixel with some alpha, and its bilinear neighbourhood, is
// covered. The engine reads them beside the picture and skips the empty cells (docs/formats.md).

#include "content/common/output.h"
#include "content/common/png.h"

#include <optional>
#include <string>
#include <vector>

namespace content {

// Cell side of the grid, in pixels.
inline constexpr int kMeshCell = 32;

// Drawn cells of a grid of `cell` x `cell` pixels, rows top to bottom: a cell is drawn when a
// pixel with non-zero alpha lies in it or within one pixel of it (a bilinear sample reaches
// the texels within one texel of its point).
struct MeshGrid {
    int columns = 0, rows = 0, cell = 0;
    std::vector<bool> drawn; // columns x rows

    bool at(int column, int row) const { return drawn[static_cast<size_t>(row) * columns + column]; }
};
MeshGrid meshGrid(const Image& image, int cell = kMeshCell);

// The mesh file text; nothing when skipping the empty cells would save less than a tenth of
// the picture (an opaque or nearly full picture is drawn whole).
std::optional<std::string> tightMeshText(const Image& image, int cell = kMeshCell);

// "Name.png" -> "Name.mesh".
std::string meshFileName(const std::string& pictureName);

// Writes the picture and, when it pays, its mesh beside it (a mesh left from an earlier run
// is removed when the picture no longer has one). False, after logging, on failure.
bool writePictureWithMesh(const Output& output, const std::string& name, const Image& image);

} // namespace content
