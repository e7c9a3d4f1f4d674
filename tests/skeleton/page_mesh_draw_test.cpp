// A skeleton drawn with its atlas page's tight mesh: only the page's drawn cells show, and a
// missing or broken mesh, or a recording for the plain replay, draws the whole quads.
#include "skeleton/skeleton_node.h"
#include "tests/support/fixture_size.h"
#include "tests/support/gl_required.h"
#include "tests/support/log_capture.h"
#include "tests/support/pictures.h"

#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/platform/log.h"
#include "engine/render/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>

namespace skel {
namespace {

namespace fs = std::filesystem;

// One 64 x 64 attachment showing the whole page, centred on the root bone.
const char* const kSkeleton = R"({
  "bones": [{"name": "root"}],
  "slots": [{"name": "body", "bone": "root", "attachment": "box"}],
  "skins": {"default": {"body": {"box": {"name": "page", "width": 64, "height": 64}}}}
})";
const char* const kAtlas = "\nchar.png\nsize: 64, 64\npage\nbounds: 0, 0, 64, 64\n";
// A red square in the page's top-left cell of 32 and a green one in its bottom-right cell;
// this mesh leaves the green one's cell out.
const char* const kMeshWithoutGreen = "zmesh 1\n64 64 32\n#.\n..\n";
// The character stands in the middle of the frame; the squares' middles land 16 units from it,
// design points (y up).
constexpr ze::Vec2 kCharacterAt = test_support::kFixtureCentre;
constexpr float kRedX = kCharacterAt.x - 16, kRedY = kCharacterAt.y + 16;
constexpr float kGreenX = kCharacterAt.x + 16, kGreenY = kCharacterAt.y - 16;

struct DrawCase {
    const char* what;
    std::optional<std::string> mesh; // beside the page; none: no mesh file
    bool recording;                  // drawn while the renderer records for the plain replay
    bool greenShown;
    size_t meshLogLines;
};

class PageMeshDraw : public ::testing::Test {
protected:
    PageMeshDraw() : dir_(fs::temp_directory_path() / ("page_mesh_draw_test_" + std::to_string(::getpid()))) {
        fs::create_directories(dir_);
        std::ofstream(dir_ / "char.json") << kSkeleton;
        std::ofstream(dir_ / "char.atlas") << kAtlas;
        test_support::writePng(dir_ / "char.png", 64, 64, {0, 0, 0, 0},
                               {{{4, 4, 24, 24}, {255, 0, 0, 255}}, {{36, 36, 24, 24}, {0, 255, 0, 255}}});
    }
    ~PageMeshDraw() override { fs::remove_all(dir_); }

    // The screenshot's colour at a design point (y up).
    SDL_Color pixelAt(SDL_Surface* shot, float x, float y) {
        const auto* row = static_cast<const Uint8*>(shot->pixels) +
                          (test_support::kFixtureHeight - 1 - static_cast<int>(y)) * shot->pitch;
        const Uint8* p = row + static_cast<int>(x) * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    fs::path dir_;
};

TEST_F(PageMeshDraw, OnlyTheDrawnCellsShowUnlessTheMeshIsMissingBrokenOrRecorded) {
    const DrawCase cases[] = {
        {"mesh", kMeshWithoutGreen, false, false, 0},
        {"no mesh", std::nullopt, false, true, 0},
        {"mesh for another picture", "zmesh 1\n32 32 32\n#\n", false, true, 1},
        {"not a mesh", "zmesh 1\n64 64 32\n#.\n", false, true, 1},
        {"recording", kMeshWithoutGreen, true, true, 0},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(dir_ / "char.mesh");
        if (c.mesh) std::ofstream(dir_ / "char.mesh") << *c.mesh;
        ze::EngineConfig config;
        config.backend = ze::RenderBackend::OffscreenGL;
        config.width = test_support::kFixtureWidth;
        config.height = test_support::kFixtureHeight;
        config.contentDir = dir_.string();
        config.writableDir = (dir_ / "data").string();
        ASSERT_TRUE(ze::initEngine(config));
        const bool onOpenGl = ze::director().renderer()->getBackendName().starts_with("opengl");
        if (!onOpenGl) ze::shutdownEngine();
        SKIP_WITHOUT_OPENGL(onOpenGl, "no OpenGL here: pages are drawn whole");
        std::vector<std::string> logLines;
        test_support::captureLog(logLines);
        auto scene = ze::Scene::create();
        ze::director().setDesignResolutionSize(test_support::kFixtureSize);
        auto* character = scene->addChild(SkeletonNode::create("char.json", "char.atlas"));
        character->setPosition(kCharacterAt);
        ze::director().runWithScene(std::move(scene));
        ze::stepFrames(1);

        std::vector<ze::Renderer::RecordedBatch> batches;
        if (c.recording) ze::director().renderer()->setRecording(&batches);
        const std::string path = (dir_ / "shot.png").string();
        EXPECT_TRUE(ze::director().saveScreenshot(path));
        ze::director().renderer()->setRecording(nullptr);
        SDL_Surface* loaded = IMG_Load(path.c_str());
        ASSERT_NE(loaded, nullptr);
        SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        const SDL_Color red = pixelAt(shot, kRedX, kRedY), green = pixelAt(shot, kGreenX, kGreenY);
        SDL_FreeSurface(shot);
        SDL_FreeSurface(loaded);
        EXPECT_EQ(red.r, 255);
        EXPECT_EQ(green.g, c.greenShown ? 255 : 0);
        EXPECT_EQ(test_support::linesAbout(logLines, "char.mesh"), c.meshLogLines);
        test_support::releaseLog();
        ze::shutdownEngine();
    }
}

} // namespace
} // namespace skel
