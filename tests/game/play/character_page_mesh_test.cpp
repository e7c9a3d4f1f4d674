// The completed puzzle (character, name label, star shower, hint hand) drawn on OpenGL with the
// character's atlas page mesh looks as it does with the character's whole quads.
#include "game_fixture.h"
#include "tests/support/gl_required.h"

#include "engine/core/director.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "game/core/game_state.h"
#include "game/play/play_area.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace game_test {
namespace {

namespace fs = std::filesystem;

struct MeshLevel {
    zanthorel::Category category;
    int level;
};

class CharacterPageMesh : public PlayAreaTest {
protected:
    // The game tests run on SDL's dummy video driver; this one needs the offscreen one, which
    // has OpenGL.
    void SetUp() override {
        PlayAreaTest::SetUp();
        contentDir_ = ZANTHOREL_CONTENT_DIR;
        backend_ = ze::RenderBackend::OffscreenGL;
        if (const char* driver = std::getenv("SDL_VIDEODRIVER")) videoDriver_ = driver;
        unsetenv("SDL_VIDEODRIVER");
    }
    void TearDown() override {
        PlayAreaTest::TearDown();
        if (!videoDriver_.empty()) setenv("SDL_VIDEODRIVER", videoDriver_.c_str(), 1);
    }
    // The frame as a screenshot, RGBA bytes.
    std::vector<Uint8> screenshot() {
        const std::string file = writableDir_ + "_page_mesh.png";
        EXPECT_TRUE(ze::director().saveScreenshot(file));
        std::vector<Uint8> bytes = Picture(file).rgbaBytes();
        fs::remove(file);
        return bytes;
    }

    std::string videoDriver_;
};

TEST_F(CharacterPageMesh, CompletedPuzzleDiffersFromWholeQuadsByAtMostARoundingOnFewPixels) {
    for (const MeshLevel c :
         {MeshLevel{zanthorel::Category::Fruit, 7}, MeshLevel{zanthorel::Category::Vegetable, 1}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        launch({.scene = c.category == zanthorel::Category::Fruit ? "PlayArea" : "PlayArea_Vegetables",
                .level = c.level,
                .hard = true},
               static_cast<int>(kDesignSize.width), static_cast<int>(kDesignSize.height)); // a pixel per unit
        buildTime_ = now();
        SKIP_WITHOUT_OPENGL(ze::director().renderer()->getBackendName().starts_with("opengl"),
                            "no OpenGL here: pages are drawn whole");
        stepTo(4.2);
        completePuzzle();
        ASSERT_TRUE(screen()->isLevelComplete);
        stepFor(2.2); // the character, the label, the shower and the hint all on screen
        const auto page = ze::textureCache().addImage(std::string(zanthorel::Current_Animation) + ".png");
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->getMesh(), nullptr) << "the content has no mesh for " << page->getName();

        const std::vector<Uint8> withMesh = screenshot();
        page->setMesh(nullptr);
        const std::vector<Uint8> whole = screenshot();
        ASSERT_EQ(withMesh.size(), whole.size());
        ASSERT_FALSE(whole.empty());
        // A cell's triangles interpolate the texture coordinates from other corners than the
        // region quad's, so a rare sample rounds the other way.
        int maxDifference = 0;
        long differingPixels = 0;
        const size_t pixels = whole.size() / 4;
        for (size_t pixel = 0; pixel < pixels; ++pixel) {
            int difference = 0;
            for (size_t channel = 0; channel < 4; ++channel)
                difference = std::max(difference,
                                      std::abs(whole[pixel * 4 + channel] - withMesh[pixel * 4 + channel]));
            maxDifference = std::max(maxDifference, difference);
            differingPixels += difference != 0;
        }
        EXPECT_LE(maxDifference, 2) << "on " << differingPixels << " pixels";
        EXPECT_LE(differingPixels, static_cast<long>(pixels / 1000)) << "of the " << pixels << " pixels";
        app_.reset();
        zanthorel::resetGameState();
    }
}

} // namespace
} // namespace game_test
