// The host's test scene: a ring of tinted discs turning around the centre on a squashed parent,
// a disc that follows the finger and hops when it is lifted, and a colour change every second,
// with the media on top (see media_showcase.h). Touching plays a sound; lifting the finger, the
// back key and the background and foreground events write log lines.
#include "host/test_scene_app.h"

#include "host/media_showcase.h"

#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/application.h"
#include "engine/core/director.h"
#include "engine/core/layer.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/platform/log.h"
#include "engine/render/texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zanthorel::host {
namespace {

constexpr int kDiscPixels = 64;
constexpr int kRingDiscs = 8;
// Measured in the ring's own space; the ring's 0.8 vertical scale brings it down to 176 from the
// centre at top and bottom.
constexpr float kRingRadius = 220;
constexpr const char* kTapSound = "fruit tap.mp3";

// A white disc with a soft edge, made in memory: the moving parts need no content.
std::shared_ptr<ze::Texture> makeDiscTexture() {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kDiscPixels, kDiscPixels, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    // Serves as both the radius and the centre coordinate, 32 for a 64-pixel disc.
    const float r = kDiscPixels / 2.0f;
    for (int y = 0; y < kDiscPixels; ++y)
        for (int x = 0; x < kDiscPixels; ++x) {
            // The 0.5 measures from the middle of the pixel, which keeps the disc symmetrical.
            // Alpha then falls from full to nothing over the last pixel of radius: at x 63, y 31
            // the distance is about 31.5, leaving 0.496 and an alpha of 126.
            float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            auto alpha = static_cast<Uint8>(255 * std::clamp(r - d, 0.0f, 1.0f));
            // pitch is the row length in bytes and may include padding, so rows are stepped by
            // pitch / 4 pixels instead of by the width.
            pixels[y * (surface->pitch / 4) + x] = SDL_MapRGBA(surface->format, 255, 255, 255, alpha);
        }
    auto texture = ze::Texture::createFromSurface(surface, "host disc");
    SDL_FreeSurface(surface);
    return texture;
}

// Cycles through the five colours, so ring discs 5 to 7 repeat the first three. The step must not
// be negative, since % would then give a negative index.
ze::Color3B hue(int step) {
    static const ze::Color3B colours[] = {
        {235, 80, 70}, {250, 170, 40}, {120, 200, 70}, {70, 160, 230}, {170, 100, 220}};
    return colours[step % 5];
}

class HostTestLayer : public ze::Layer {
public:
    HostTestLayer() {
        setName(kTestSceneName);
        auto disc = makeDiscTexture();

        auto background = ze::Sprite::createWithTexture(disc);
        background->setPosition(512, 384);
        // Stretches the disc to 1.6 times the design size, a scale of 25.6 across and 19.2 down.
        // The resulting ellipse must reach the screen's corners, which takes a factor above the
        // square root of 2, about 1.42.
        background->setScale(1024.0f / kDiscPixels * 1.6f, 768.0f / kDiscPixels * 1.6f);
        background->setColor({40, 60, 90});
        addChild(std::move(background), -1);

        ring_ = addChild(ze::Node::create());
        ring_->setPosition(512, 384);
        ring_->setScale(1.0f, 0.8f); // a squashed parent: the discs turn on an ellipse
        for (int i = 0; i < kRingDiscs; ++i) {
            auto dot = ze::Sprite::createWithTexture(disc);
            // Spaces the discs evenly, 45 degrees apart for eight; disc 2 lands at about (0, 220).
            float angle = 2 * std::numbers::pi_v<float> * i / kRingDiscs;
            dot->setPosition(kRingRadius * std::cos(angle), kRingRadius * std::sin(angle));
            dot->setColor(hue(i));
            ring_->addChild(std::move(dot));
        }
        // Turning the parent carries all the discs with one action, and a full 360 degrees ends
        // where it began, so the repeat shows no jump.
        ring_->runAction(ze::repeatForever(ze::rotateBy(6, 360)));

        finger_ = addChild(ze::Sprite::createWithTexture(disc), 2);
        finger_->setPosition(512, 384);
        finger_->setScale(1.5f);
        // The second half returns to 1.5, the scale set just above, so each repeat joins smoothly
        // to the last.
        finger_->runAction(ze::repeatForever(ze::sequence(ze::easeBackOut(ze::scaleTo(0.4f, 1.8f)),
                                                          ze::easeBackOut(ze::scaleTo(0.4f, 1.5f)))));

        addChild(std::make_unique<MediaShowcase>(), 1);

        // The step is raised before use, so the first tick shows the second colour; until then the
        // disc keeps its untinted look.
        schedule(
            "Recolour", [this] { finger_->setColor(hue(++colourStep_)); }, 1.0f);
        setTouchEnabled(true);
        setKeypadEnabled(true);
    }

    // Only the first touch of the set is followed, and front() needs the set to hold at least one.
    // The position is converted to this layer's space because the disc is its child.
    void onTouchesBegan(const ze::TouchSet& touches) override {
        finger_->setPosition(convertTouchToNodeSpace(touches.front()));
        ze::audio().playEffect(kTapSound);
    }
    void onTouchesMoved(const ze::TouchSet& touches) override {
        finger_->setPosition(convertTouchToNodeSpace(touches.front()));
    }
    void onTouchesEnded(const ze::TouchSet& touches) override {
        ze::Vec2 p = convertTouchToNodeSpace(touches.front());
        finger_->setPosition(p);
        // The zero offset makes the hop land where it started, at the point set just before.
        finger_->runAction(ze::jumpBy(0.4f, {0, 0}, 60, 1));
        ze::log("Touch ended at (%.0f, %.0f)", p.x, p.y);
    }
    void keyBackClicked() override { ze::log("Back key"); }

private:
    // Plain pointers to children handed to addChild: they do not own the nodes and are good only
    // while those nodes exist.
    ze::Node* ring_ = nullptr;
    ze::Sprite* finger_ = nullptr;
    int colourStep_ = 0;
};

class HostTestApplication : public ze::Application {
public:
    bool applicationDidFinishLaunching() override {
        // The layer's fixed coordinates rely on this size: (512, 384) is the middle of the screen.
        ze::director().setDesignResolutionSize({1024, 768});
        // runWindow reads this interval back and uses it as the time step of each frame.
        ze::director().setAnimationInterval(1.0 / 60);
        auto scene = ze::Scene::create();
        scene->addChild(std::make_unique<HostTestLayer>());
        ze::director().runWithScene(std::move(scene));
        return true;
    }
    // Paired with applicationWillEnterForeground, which starts the animation stopped here.
    void applicationDidEnterBackground() override {
        ze::director().stopAnimation();
        ze::log("Background");
    }
    void applicationWillEnterForeground() override {
        ze::director().startAnimation();
        ze::log("Foreground");
    }
};

} // namespace

std::unique_ptr<ze::Application> createTestSceneApplication() {
    return std::make_unique<HostTestApplication>();
}

} // namespace zanthorel::host
