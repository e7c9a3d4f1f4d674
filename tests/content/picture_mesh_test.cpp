// Tight meshes: the grid covers every pixel with alpha and its filtering margin and skips the
// rest, and every generated mesh is the one its picture gives.

#include "catalogue/level_catalogue.h"
#include "catalogue/level_resources.h"
#include "content/common/picture_mesh.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Checks the mesh generator on small pictures built in memory and on the files in the content
// directory. The in-memory tests set the alpha of a few pixels in a clear picture and compare the
// result with a plain pixel search and hand-made counts. The directory test makes each mesh text
// again from the picture beside it, so a change to a picture or to the generator needs the meshes
// generated again.
const std::filesystem::path kContent = ZANTHOREL_CONTENT_DIR;

content::Image transparent(int w, int h) {
    return {w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4, 0)};
}

// Drawn when some pixel with alpha lies within one pixel of the cell.
bool cellNeeded(const content::Image& image, int column, int row, int cell) {
    // Runs one pixel past the cell on each side: with cell 16, column 0 looks at x from -1 to 16,
    // so a pixel at 16 counts for columns 0 and 1. Positions outside the picture are skipped
    // before they are read.
    for (int y = row * cell - 1; y <= (row + 1) * cell; ++y)
        for (int x = column * cell - 1; x <= (column + 1) * cell; ++x)
            if (x >= 0 && y >= 0 && x < image.width && y < image.height && image.at(x, y)[3] != 0)
                return true;
    return false;
}

TEST(PictureMesh, GridDrawsExactlyTheCellsWithinOnePixelOfSomethingVisible) {
    const struct {
        const char* what;
        int width, height;
        std::vector<std::pair<int, int>> pixels;
        // Worked out by hand: (15, 15) touches columns 0 and 1 and rows 0 and 1, so 4 cells; (32,
        // 4) touches columns 1 and 2 in row 0, so 2.
        int drawnCells;
    } cases[] = {
        {"inside one cell", 64, 64, {{8, 8}}, 1},
        {"last pixel of a cell", 64, 64, {{15, 15}}, 4},
        {"first pixel of a cell", 64, 64, {{16, 16}}, 4},
        {"picture corner", 64, 64, {{0, 0}}, 1},
        {"edge of a cut last cell", 40, 20, {{39, 19}}, 1},
        {"first pixel of a cut last cell", 40, 20, {{32, 4}}, 2},
        {"nothing visible", 40, 20, {}, 0},
        {"two apart", 64, 64, {{3, 60}, {60, 3}}, 2},
    };
    for (const auto& c : cases) {
        content::Image image = transparent(c.width, c.height);
        for (auto [x, y] : c.pixels)
            image.at(x, y)[3] = 1; // the faintest alpha counts
        const content::MeshGrid grid = content::meshGrid(image, 16);
        // Rounded up, so a cut last cell counts: 40 wide gives 55 / 16 = 3 columns.
        EXPECT_EQ(grid.columns, (c.width + 15) / 16) << c.what;
        EXPECT_EQ(grid.rows, (c.height + 15) / 16) << c.what;
        int drawn = 0;
        for (int row = 0; row < grid.rows; ++row)
            for (int column = 0; column < grid.columns; ++column) {
                EXPECT_EQ(grid.at(column, row), cellNeeded(image, column, row, 16))
                    << c.what << ": cell " << column << ", " << row;
                drawn += grid.at(column, row);
            }
        // The hand count catches a mistake that the grid and cellNeeded might share.
        EXPECT_EQ(drawn, c.drawnCells) << c.what;
    }
}

TEST(PictureMesh, OnlyPicturesWithMuchTransparencyGetAMesh) {
    content::Image full = transparent(40, 20);
    for (size_t i = 3; i < full.rgba.size(); i += 4)
        full.rgba[i] = 255;
    EXPECT_FALSE(content::tightMeshText(full));
    content::Image dot = transparent(40, 20);
    dot.at(20, 5)[3] = 200;
    // x 20 lies in column 1 (16 to 31), more than a pixel from its neighbours, so one cell is
    // drawn.
    EXPECT_EQ(content::tightMeshText(dot, 16), "zmesh 1\n40 20 16\n.#.\n...\n");
    EXPECT_EQ(content::meshFileName("Fruits_7_Part_3.png"), "Fruits_7_Part_3.mesh");
}

std::string readText(const std::filesystem::path& path) {
    // Binary, so that line ends are compared byte for byte.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(PictureMesh, EveryGeneratedMeshIsTheOneItsPictureGives) {
    for (const auto& entry : std::filesystem::directory_iterator(kContent)) {
        if (entry.path().extension() != ".mesh") continue;
        std::filesystem::path picture = entry.path();
        picture.replace_extension(".png");
        const auto image = content::readPng(picture);
        // Must end the test on failure, as the picture is dereferenced next.
        ASSERT_TRUE(image) << picture;
        EXPECT_EQ(content::tightMeshText(*image), readText(entry.path())) << entry.path();
    }
    // The busiest level's pictures, whole and cut, all have one.
    const zanthorel::LevelResources& names = zanthorel::levelResources(zanthorel::Category::Fruit);
    // The loop above also passes when there are no meshes, so here the files are required by name.
    for (const zanthorel::LevelEntry& level : zanthorel::fruitLevels()) {
        if (level.parts != 7) continue;
        char name[128];
        for (const char* pattern : {names.wholePicture, names.wholeShadow, names.hardWholePicture}) {
            // A category may leave a pattern null; it then has no such picture to look for.
            if (!pattern) continue;
            std::snprintf(name, sizeof name, pattern, level.number);
            EXPECT_TRUE(std::filesystem::exists(kContent / content::meshFileName(name))) << name;
        }
        for (const char* pattern : {names.partPicture, names.partShadow, names.hardPartPicture})
            for (int part = 1; pattern && part <= 7; ++part) {
                std::snprintf(name, sizeof name, pattern, level.number, part);
                EXPECT_TRUE(std::filesystem::exists(kContent / content::meshFileName(name))) << name;
            }
        break;
    }
}

} // namespace
