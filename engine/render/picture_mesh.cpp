/*
 * Turns the small text grid stored beside a picture into triangles that cover just its marked
 * cells. Loading derives the file name, reads the text and hands it to the parser, which checks it
 * against the picture's real size before building anything. Failures come back as an empty result
 * plus a reason; the loader logs that reason and returns null.
 */
#include "engine/render/picture_mesh.h"

#include "engine/platform/file_reader.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"

#include <charconv>
#include <sstream>

namespace ze {

namespace {

constexpr int kMaxCell = 4096;

// Reads one whole word as a decimal int. from_chars stops at the first character it cannot use, so
// the end check rejects "64px", and a number too large for int fails through ec.
bool readNumber(std::istringstream& in, int& value) {
    std::string word;
    if (!(in >> word)) return false;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    return ec == std::errc() && end == word.data() + word.size();
}

} // namespace

std::string pictureMeshFile(const std::string& pictureFile) {
    const std::size_t slash = pictureFile.find_last_of('/');
    const std::size_t dot = pictureFile.find_last_of('.');
    // A dot counts only after the last slash: "ui/v1.2/hero" has no extension and becomes
    // "ui/v1.2/hero.mesh", while "ui/hero.png" becomes "ui/hero.mesh".
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? pictureFile.substr(0, dot) : pictureFile) + ".mesh";
}

std::optional<PictureMesh> parsePictureMesh(std::string_view text, int width, int height,
                                            std::string& error) {
    std::istringstream in{std::string(text)};
    std::string magic, version;
    int w = 0, h = 0, cell = 0;
    if (!(in >> magic >> version) || magic != "zmesh" || version != "1") {
        error = "not a mesh file";
        return std::nullopt;
    }
    // The cell size is a divisor below, so zero must be refused here; the upper limit also keeps
    // the rounding sums small.
    if (!readNumber(in, w) || !readNumber(in, h) || !readNumber(in, cell) || cell < 1 || cell > kMaxCell) {
        error = "bad size line";
        return std::nullopt;
    }
    if (w != width || h != height) {
        error = "made for a " + std::to_string(w) + " x " + std::to_string(h) + " picture, not " +
                std::to_string(width) + " x " + std::to_string(height);
        return std::nullopt;
    }
    // Rounds up so that a partial last cell still gets a column or row: width 100 with cell 32
    // gives 131 / 32 = 4 columns.
    const int columns = (width + cell - 1) / cell, rows = (height + cell - 1) / cell;
    // Corner (c, r) of the grid gets an index when a drawn cell first uses it.
    std::vector<int> cornerIndex(static_cast<std::size_t>(columns + 1) * (rows + 1), -1);
    PictureMesh mesh;
    mesh.width = width;
    mesh.height = height;
    mesh.cell = cell;
    mesh.columns = columns;
    mesh.rows = rows;
    mesh.drawn.assign(static_cast<std::size_t>(columns) * rows, false);
    // Returns the index of a grid corner, adding it on first use so that neighbouring cells share
    // it. Positions are clamped to the picture: in the 100-wide example, corner 4 lies at 100, not
    // 128.
    auto corner = [&](int c, int r) {
        int& index = cornerIndex[static_cast<std::size_t>(r) * (columns + 1) + c];
        if (index < 0) {
            index = static_cast<int>(mesh.corners.size());
            mesh.corners.push_back({static_cast<float>(std::min(c * cell, width)),
                                    static_cast<float>(std::min(r * cell, height))});
        }
        return index;
    };
    for (int r = 0; r < rows; ++r) {
        std::string line;
        // Extraction skips whitespace, so line breaks only separate rows and blank lines do no
        // harm.
        if (!(in >> line) || static_cast<int>(line.size()) != columns ||
            line.find_first_not_of("#.") != std::string::npos) {
            error = "grid row " + std::to_string(r + 1) + " is not " + std::to_string(columns) +
                    " of '#' and '.'";
            return std::nullopt;
        }
        for (int c = 0; c < columns; ++c) {
            if (line[static_cast<std::size_t>(c)] != '#') continue;
            mesh.drawn[static_cast<std::size_t>(r) * columns + c] = true;
            const int topLeft = corner(c, r), topRight = corner(c + 1, r);
            const int bottomRight = corner(c + 1, r + 1), bottomLeft = corner(c, r + 1);
            // Both triangles share the diagonal from top left to bottom right, so together they
            // cover the cell once.
            for (int i : {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft})
                mesh.indices.push_back(i);
        }
    }
    std::string extra;
    if (in >> extra) {
        error = "more grid rows than the picture has";
        return std::nullopt;
    }
    return mesh;
}

std::shared_ptr<const PictureMesh> loadPictureMesh(const std::string& pictureFile, int width, int height) {
    const std::string file = pictureMeshFile(pictureFile);
    const std::string path = fullPathForFilename(file);
    FileError readError;
    const std::optional<std::string> text = readRegularFile(path, FileKind::Mesh, readError);
    // Most pictures have no mesh: a missing one is no news.
    if (!text && readError.missing) return nullptr;
    // Starts with the read failure's text; the parser replaces it only when the file was read but
    // refused, so the log below fits either case.
    std::string error = readError.text;
    std::optional<PictureMesh> mesh;
    if (text) mesh = parsePictureMesh(*text, width, height, error);
    if (!mesh) {
        log("ze: ignoring mesh \"%s\": %s; the picture is drawn whole", file.c_str(), error.c_str());
        return nullptr;
    }
    return std::make_shared<const PictureMesh>(std::move(*mesh));
}

} // namespace ze
