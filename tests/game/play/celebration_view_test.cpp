// What the child sees of the celebrations on the generated content, rendered
// headless frame by frame: the completion shower leaves the name readable
// while it is spoken, and the placement sparkle covers about a part's area.
#include "game_fixture.h"

#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/text/label.h"
#include "game/core/game_state.h"
#include "game/play/play_area.h"
#include "game/widgets/particle_setup.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace game_test {
namespace {

// Half the design size: enough to see a label or a sparkle, four times cheaper.
constexpr double kPixelsPerUnit = 0.5;
constexpr int kViewWidth = static_cast<int>(kDesignSize.width * kPixelsPerUnit);
constexpr int kViewHeight = static_cast<int>(kDesignSize.height * kPixelsPerUnit);

struct View {
    std::vector<uint8_t> rgba;
    const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * kViewWidth + x) * 4]; }
};

// Draws a node (with its own transform) onto a clear target and reads it back.
View render(ze::Node& node) {
    auto target = ze::RenderTexture::create(kViewWidth, kViewHeight);
    View view;
    if (!target) {
        ADD_FAILURE() << "no render target";
        return view;
    }
    target->render(node);
    view.rgba.resize(static_cast<size_t>(kViewWidth) * kViewHeight * 4);
    ze::Renderer* renderer = ze::director().renderer();
    renderer->pushTarget(target->sdl());
    const int read = SDL_RenderReadPixels(renderer->sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, view.rgba.data(),
                                          kViewWidth * 4);
    renderer->popTarget();
    if (read != 0) ADD_FAILURE() << "cannot read the target back: " << SDL_GetError();
    return view;
}

bool sameColour(const uint8_t* a, const uint8_t* b) {
    constexpr int kTolerance = 24;
    for (int c = 0; c < 3; ++c)
        if (std::abs(a[c] - b[c]) > kTolerance) return false;
    return true;
}

// Living particles of the bursts fired at `point`.
int burstParticles(const zanthorel::ParticleSetup& layer, ze::Vec2 point) {
    int count = 0;
    for (const auto& child : layer.getChildren())
        if (auto* system = dynamic_cast<ze::ParticleSystem*>(child.get());
            system && system->getPosition() == point)
            count += static_cast<int>(system->getParticleCount());
    return count;
}

class CelebrationView : public PlayAreaTest {
protected:
    void SetUp() override {
        PlayAreaTest::SetUp();
        contentDir_ = ZANTHOREL_CONTENT_DIR;
    }
    // The screen as drawn, and as drawn without the particle layer.
    struct Frame {
        View shown, bare;
    };
    Frame frame() {
        zanthorel::PlayArea* play = screen();
        play->Particles->setVisible(false);
        Frame f;
        f.bare = render(*play);
        play->Particles->setVisible(true);
        f.shown = render(*play);
        return f;
    }
};

struct NamedLevel {
    int level;
    const char* name; // long and short names, the longest labels first
};

TEST_F(CelebrationView, TheCompletionShowerLeavesTheNameReadableInEveryFrame) {
    for (const NamedLevel c :
         {NamedLevel{7, "Custard Apple"}, NamedLevel{51, "Strawberries"}, NamedLevel{8, "Date"}}) {
        SCOPED_TRACE(c.name);
        zanthorel::PlayArea* play = open(c.level);
        ASSERT_NE(play, nullptr);
        ASSERT_EQ(play->Name_Label->getString(), c.name);
        stepTo(4.2);
        completePuzzle();
        ASSERT_TRUE(play->isLevelComplete);

        // Frame by frame from the burst until its last star has gone.
        int framesSeen = 0, framesWithLabel = 0, framesWithStars = 0;
        double worst = 1.0;
        bool started = false;
        for (int step = 0; step < 60 * 8; ++step) {
            ze::stepFrames(1);
            const int stars = burstParticles(*play->Particles, kDesignTopCentre);
            started |= stars > 0;
            if (!started) continue;
            if (stars == 0) break;
            ++framesSeen;
            const View label = render(*play->Name_Label);
            const Frame f = frame();
            int pixels = 0, visible = 0, starPixels = 0;
            for (int y = 0; y < kViewHeight; ++y)
                for (int x = 0; x < kViewWidth; ++x) {
                    const bool changed = !sameColour(f.shown.at(x, y), f.bare.at(x, y));
                    starPixels += changed;
                    if (label.at(x, y)[3] < 128) continue;
                    ++pixels;
                    visible += !changed;
                }
            framesWithStars += starPixels > 0;
            if (pixels == 0) continue; // the label is still off screen, sliding in
            ++framesWithLabel;
            worst = std::min(worst, static_cast<double>(visible) / pixels);
        }
        EXPECT_GT(framesSeen, 60) << "the shower should last more than a second";
        EXPECT_GT(framesWithLabel, 30);
        EXPECT_GT(framesWithStars, framesSeen / 2) << "the stars should be seen on the screen";
        EXPECT_GE(worst, 0.8) << "share of the label's pixels left visible in the worst frame";
    }
}

TEST_F(CelebrationView, ThePlacementSparkleSpreadsOverAboutAPartsArea) {
    zanthorel::PlayArea* play = open(1);
    ASSERT_NE(play, nullptr);
    stepTo(4.2);
    snapPart(0);
    fingerUp(play->Part_Position[0]);
    const ze::Vec2 home = play->Part_Position[0];
    // At the height of the burst, a little after it fires (0.3 s after the snap).
    stepFor(0.3 + 0.25);
    ASSERT_GT(burstParticles(*play->Particles, home), 0);
    const Frame f = frame();
    // Changed pixels by distance from the home, in design units.
    int near = 0, nearTotal = 0, far = 0;
    for (int y = 0; y < kViewHeight; ++y)
        for (int x = 0; x < kViewWidth; ++x) {
            const double dx = (x + 0.5) / kPixelsPerUnit - home.x,
                         dy = kDesignSize.height - (y + 0.5) / kPixelsPerUnit - home.y;
            const double distance = std::hypot(dx, dy);
            const bool changed = !sameColour(f.shown.at(x, y), f.bare.at(x, y));
            if (distance < 110) {
                ++nearTotal;
                near += changed;
            } else if (distance > 220) {
                far += changed;
            }
        }
    EXPECT_GT(static_cast<double>(near) / nearTotal, 0.1) << "too little of the part's area sparkles";
    EXPECT_EQ(far, 0) << "the sparkle belongs to the part it rewards";
}

} // namespace
} // namespace game_test
