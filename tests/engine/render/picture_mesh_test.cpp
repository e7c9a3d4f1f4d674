// Tight picture meshes: reading the mesh file (broken ones refused with one log line) and
// drawing with it, which must give exactly the pixels of the whole rectangle.
#include "engine_fixture.h"
#include "tests/engine/render/sprite_poses.h"
#include "tests/support/gl_required.h"
#include "tests/support/pictures.h"

#include "engine/core/sprite.h"
#include "engine/platform/file_utils.h"
#include "engine/render/picture_mesh.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A 64 x 64 picture, transparent but for two soft-edged blobs: x 18..40 by y 18..30 and
// x 18..28 by y 32..44 (image rows). With their one-pixel filtering margin they reach the
// 16-pixel cells (1, 1), (2, 1) and (1, 2).
std::string writeBlobPicture(const std::string& dir) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, 0);
    auto paint = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const bool edge = x == x0 || x == x1 || y == y0 || y == y1;
                auto* p = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
                p[0] = static_cast<Uint8>(40 + 9 * x);
                p[1] = static_cast<Uint8>(250 - 5 * y);
                p[2] = static_cast<Uint8>(17 * (x + y));
                p[3] = edge ? 90 : 255;
            }
    };
    paint(18, 18, 40, 30);
    paint(18, 32, 28, 44);
    IMG_SavePNG(surface, (dir + "/blobs.png").c_str());
    SDL_FreeSurface(surface);
    return "blobs.png";
}

const char* const kBlobMesh = "zmesh 1\n64 64 16\n....\n.##.\n.#..\n....\n";

TEST(PictureMeshFile, NameReplacesTheExtension) {
    EXPECT_EQ(ze::pictureMeshFile("Fruits_7_Part_3.png"), "Fruits_7_Part_3.mesh");
    EXPECT_EQ(ze::pictureMeshFile("/a.b/c"), "/a.b/c.mesh");
    EXPECT_EQ(ze::pictureMeshFile("dir/pic.v2.png"), "dir/pic.v2.mesh");
}

TEST(PictureMeshFile, GridBecomesTrianglesThatShareTheirCorners) {
    std::string error;
    // 40 x 20 in cells of 16: three columns (the last 8 wide), two rows (the last 4 high).
    auto mesh = ze::parsePictureMesh("zmesh 1\n40 20 16\n.##\n..#\n", 40, 20, error);
    ASSERT_TRUE(mesh) << error;
    EXPECT_EQ(mesh->indices.size(), 18u); // three cells
    EXPECT_EQ(mesh->corners.size(), 8u);  // 6 on the first cell row, 2 more below the last cell
    float maxX = 0, maxY = 0;
    for (const ze::Vec2& corner : mesh->corners) {
        maxX = std::max(maxX, corner.x);
        maxY = std::max(maxY, corner.y);
        EXPECT_GE(corner.x, 16.0f); // the first column is skipped
    }
    EXPECT_EQ(maxX, 40.0f); // cut at the picture's edge
    EXPECT_EQ(maxY, 20.0f);
}

TEST(PictureMeshFile, BrokenTextIsRefusedWithAReason) {
    const struct {
        const char* what;
        const char* text;
    } cases[] = {
        {"empty", ""},
        {"other magic", "mesh 1\n40 20 16\n.##\n..#\n"},
        {"other version", "zmesh 2\n40 20 16\n.##\n..#\n"},
        {"other size", "zmesh 1\n41 20 16\n.##\n..#\n"},
        {"no size", "zmesh 1\n"},
        {"size not a number", "zmesh 1\n40 2x 16\n.##\n..#\n"},
        {"cell zero", "zmesh 1\n40 20 0\n"},
        {"cell negative", "zmesh 1\n40 20 -16\n.##\n..#\n"},
        {"cell huge", "zmesh 1\n40 20 99999999999\n#\n"},
        {"short row", "zmesh 1\n40 20 16\n.#\n..#\n"},
        {"long row", "zmesh 1\n40 20 16\n.###\n..#\n"},
        {"other character", "zmesh 1\n40 20 16\n.#x\n..#\n"},
        {"missing row", "zmesh 1\n40 20 16\n.##\n"},
        {"extra row", "zmesh 1\n40 20 16\n.##\n..#\n###\n"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ze::parsePictureMesh(c.text, 40, 20, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

class PictureMeshTest : public EngineTest {
protected:
    void SetUp() override {
        backend_ = ze::RenderBackend::OffscreenGL;
        EngineTest::SetUp();
        picture_ = writeBlobPicture(dir_);
    }
    // The layer drawn into a target, as bytes.
    std::vector<Uint8> drawnPixels() {
        auto target = ze::RenderTexture::create(test_support::kFixtureWidth, test_support::kFixtureHeight);
        target->render(*layer_);
        EXPECT_TRUE(target->saveToFile("Image_Save.png"));
        return test_support::readRgba(ze::writablePath() + "Image_Save.png");
    }
    // Sprites of the picture turned, scaled, mirrored, placed off the pixel grid, half
    // transparent and additive, over a backdrop, so blending and filtering both show.
    void layOutSprites() {
        writeSolidPng(dir_, "backdrop.png", 512, 384, {30, 90, 160, 255});
        layer_->addChild(ze::Sprite::create("backdrop.png"))->setPosition(300, 250);
        const test_support::SpritePose poses[] = {
            {100, 100, 0, 1, 1, false, 255, ze::BlendMode::Alpha},
            {200.5f, 120.25f, 0, 1, 1, true, 255, ze::BlendMode::Alpha},
            {320, 140, 30, 1, 1, false, 255, ze::BlendMode::Alpha},
            {450.3f, 200.7f, -71, 2.7f, 1.9f, false, 200, ze::BlendMode::Alpha},
            {150, 300, 12, 0.6f, 0.45f, true, 255, ze::BlendMode::Alpha},
            {330, 330, 45, 1.4f, 1.4f, false, 128, ze::BlendMode::Additive},
        };
        test_support::addPosedSprites(*layer_, picture_, poses);
    }
    bool onOpenGl() const { return ze::director().renderer()->getBackendName().starts_with("opengl"); }
    std::string picture_;
};

TEST_F(PictureMeshTest, MeshBesideThePictureDrawsTheSamePixelsAsTheWholeRectangle) {
    SKIP_WITHOUT_OPENGL(onOpenGl(), "no OpenGL here: pictures are drawn whole");
    writeText(dir_ + "/blobs.mesh", kBlobMesh);
    auto texture = ze::textureCache().addImage(picture_);
    ASSERT_NE(texture->getMesh(), nullptr);
    EXPECT_TRUE(logLines_.empty());
    layOutSprites();
    const std::vector<Uint8> withMesh = drawnPixels();
    texture->setMesh(nullptr);
    const std::vector<Uint8> whole = drawnPixels();
    ASSERT_EQ(withMesh.size(), whole.size());
    // The triangles of a cell interpolate the texture coordinates from other corners than the
    // whole rectangle's two, so a turned sprite may round a rare channel the other way.
    int maxDifference = 0, differingPixels = 0;
    for (size_t pixel = 0; pixel < whole.size() / 4; ++pixel) {
        int difference = 0;
        for (size_t channel = 0; channel < 4; ++channel)
            difference =
                std::max(difference, std::abs(whole[pixel * 4 + channel] - withMesh[pixel * 4 + channel]));
        maxDifference = std::max(maxDifference, difference);
        differingPixels += difference != 0;
    }
    EXPECT_LE(maxDifference, 1);
    EXPECT_LE(differingPixels, 32) << "of the " << whole.size() / 4 << " pixels";
}

TEST_F(PictureMeshTest, OnlyTheCellsOfTheMeshAreDrawn) {
    SKIP_WITHOUT_OPENGL(onOpenGl(), "no OpenGL here: pictures are drawn whole");
    // This mesh leaves out cell (1, 2), where the lower blob lies.
    writeText(dir_ + "/blobs.mesh", "zmesh 1\n64 64 16\n....\n.##.\n....\n....\n");
    auto* sprite = layer_->addChild(ze::Sprite::create(picture_));
    sprite->setPosition(132, 132); // picture pixel (x, y) lands on image row y + 100, column x + 100
    const std::vector<Uint8> drawn = drawnPixels();
    auto alphaAt = [&](int x, int y) {
        return drawn[(static_cast<size_t>(y) * test_support::kFixtureWidth + x) * 4 + 3];
    };
    const int top = test_support::kFixtureHeight - 132 - 32; // image row of the picture's first row
    EXPECT_EQ(alphaAt(100 + 30, top + 24), 255);             // upper blob: drawn
    EXPECT_EQ(alphaAt(100 + 22, top + 38), 0);               // lower blob: its cell is left out
}

TEST_F(PictureMeshTest, MissingMeshIsQuietAndABrokenOneGivesOneLogLine) {
    EXPECT_EQ(ze::textureCache().addImage(picture_)->getMesh(), nullptr);
    EXPECT_TRUE(logLines_.empty());
    ze::textureCache().removeAllTextures();
    writeText(dir_ + "/blobs.mesh", "zmesh 1\n32 32 16\n##\n##\n"); // made for another picture
    auto texture = ze::textureCache().addImage(picture_);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getMesh(), nullptr);
    ASSERT_EQ(logLines_.size(), 1u);
    EXPECT_EQ(logLines_[0], "ze: ignoring mesh \"blobs.mesh\": made for a 32 x 32 picture, not 64 x 64; the "
                            "picture is drawn whole");
    ze::textureCache().removeAllTextures();
    writeText(dir_ + "/blobs.mesh", std::string(2 << 20, '#'));
    EXPECT_EQ(ze::textureCache().addImage(picture_)->getMesh(), nullptr);
    EXPECT_EQ(logLines_.size(), 2u);
}

} // namespace
