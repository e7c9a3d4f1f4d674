// A frame that would look like the last one shown is neither drawn nor presented; anything that
// could change what the screen shows gets the next frame drawn, in that same draw.
#include "engine_fixture.h"

#include "engine/core/sprite.h"
#include "engine/input/input_queue.h"
#include "engine/platform/file_utils.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "tests/support/pictures.h"

#include <SDL.h>

#include <functional>
#include <memory>

namespace {

class UnchangedFrameTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        writeSolidPng(dir_, "white.png", 100, 100, {255, 255, 255, 255});
        writeSolidPng(dir_, "blue.png", 100, 100, {0, 0, 255, 128});
        writeSolidPng(dir_, "green.png", 100, 100, {0, 255, 0, 255});
        canvas_ = ze::RenderTexture::create(64, 64);
        sprite_ = layer_->addChild(ze::Sprite::create("white.png"));
        sprite_->setPosition(300, 300);
    }
    ze::Renderer& renderer() { return *ze::director().renderer(); }
    // Draws one frame; true when it was drawn and presented, with its draw calls counted.
    bool drawn() {
        renderer().resetDrawCalls();
        ze::director().draw();
        EXPECT_EQ(renderer().getDrawCalls() > 0, ze::director().lastFrameShown());
        return ze::director().lastFrameShown();
    }
    ze::Sprite* sprite_ = nullptr;
    std::unique_ptr<ze::RenderTexture> canvas_; // made before any frame
};

TEST_F(UnchangedFrameTest, OnlyAFrameThatWouldLookTheSameIsDropped) {
    struct Case {
        const char* change;
        std::function<void()> apply;
    };
    const Case cases[] = {
        {"moved by a hundredth of a pixel", [this] { sprite_->setPosition(300.01f, 300); }},
        {"faded by one step", [this] { sprite_->setOpacity(254); }},
        {"tinted",
         [this] {
             sprite_->setColor({255, 254, 255});
         }},
        {"shown above a new sprite", [this] { layer_->addChild(ze::Sprite::create("blue.png"), -1); }},
        // The same commands, yet the picture behind a texture handle may be another one now.
        {"a picture made", [] { (void)ze::Sprite::create("green.png"); }},
        {"its picture's filter changed", [this] { sprite_->getTexture()->setSmooth(false); }},
        {"a picture drawn into outside a frame",
         [this] {
             renderer().pushTarget(canvas_->sdl());
             renderer().clear({0, 0, 0, 0});
             renderer().popTarget();
         }},
        {"the window exposed",
         [] {
             SDL_Event exposed{};
             exposed.type = SDL_WINDOWEVENT;
             exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
             ze::handleSdlEvent(exposed);
         }},
        {"back from a pause",
         [] {
             ze::director().stopAnimation();
             ze::director().draw();
             ze::director().startAnimation();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        drawn(); // the frame as it stands is shown
        EXPECT_FALSE(drawn());
        c.apply();
        EXPECT_TRUE(drawn()) << "the first frame after the change is drawn at once";
        EXPECT_FALSE(drawn());
    }
}

TEST_F(UnchangedFrameTest, WithTheSkipOffEveryFrameIsDrawnAndStoppedFramesNever) {
    renderer().setSkipsUnchangedFrames(false);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(drawn());
    ze::director().stopAnimation();
    EXPECT_FALSE(drawn());
}

// A frame is sent to SDL only when it is presented: what it draws, in every kind of command
// (targets, clears, clipping, batches of different pictures and blends), must be what the same
// commands draw at once outside a frame.
TEST_F(UnchangedFrameTest, AFrameKeptAndSentLaterDrawsWhatItDrawsAtOnce) {
    auto* blue = layer_->addChild(ze::Sprite::create("blue.png"));
    blue->setPosition(340, 330);
    blue->setRotation(20);
    auto* added = layer_->addChild(ze::Sprite::create("blue.png"));
    added->setPosition(500, 500);
    added->setBlendMode(ze::BlendMode::Additive);
    auto picture = [&](bool inFrame) {
        auto target = ze::RenderTexture::create(test_support::kFixtureWidth, test_support::kFixtureHeight);
        if (inFrame) renderer().beginFrame();
        renderer().pushTarget(target->sdl());
        renderer().clear({10, 20, 30, 255});
        const SDL_Rect clip{250, 250, 400, 400};
        renderer().setClipRect(&clip);
        layer_->visit(renderer(), renderer().projection());
        renderer().setClipRect(nullptr);
        renderer().popTarget();
        if (inFrame) {
            EXPECT_TRUE(renderer().present());
        }
        const std::string file = ze::writablePath() + (inFrame ? "kept.png" : "direct.png");
        EXPECT_TRUE(target->saveToFile(file));
        return test_support::readRgba(file);
    };
    const std::vector<Uint8> direct = picture(false);
    const std::vector<Uint8> kept = picture(true);
    EXPECT_TRUE(direct == kept);
    // The clip held: the corner outside it shows the clear colour.
    ASSERT_GE(kept.size(), 4u);
    EXPECT_EQ(static_cast<unsigned char>(kept[2]), 30);
}

} // namespace
