/*
 * Holds back the building of a scene until its content part is ready. afterContent either runs the
 * builder at once or moves it into a WaitingScreen, which asks contentReady at each update and
 * then replaces itself with the built scene through the director. Until that happens, the time
 * waited decides which of the dots is shown as selected.
 */
#include "game/flow/waiting_screen.h"

#include "engine/core/director.h"
#include "engine/core/layer.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/platform/content_gate.h"
#include "engine/platform/log.h"
#include "game/core/layout.h"

#include <array>

namespace zanthorel {
namespace {

constexpr int kDots = 3;
constexpr float kDotSpacing = 60;
constexpr float kDotTurnSeconds = 0.3f;

class WaitingScreen : public ze::Layer {
public:
    WaitingScreen(std::string part, SceneBuilder build) : part_(std::move(part)), build_(std::move(build)) {
        setName("WaitingScreen");
        ze::Sprite* background = addChild(ze::Sprite::create("bg.png"));
        background->setPosition(layoutPoint(512, 384));
        background->setScale(POSX(), POSY());
        for (int i = 0; i < kDots; ++i) {
            // Centres the row on x = 512: with three dots the middle index is 1, giving x = 452,
            // 512 and 572. Dividing by 2.0 rather than 2 would keep an even number of dots centred
            // too.
            const ze::Vec2 at = layoutPoint(512 + (i - (kDots - 1) / 2.0) * kDotSpacing, 384);
            // Each dot is two sprites at the same point, so a turn only has to switch which of
            // them is visible.
            for (auto [file, dots] : {std::pair{"Level_UnSelected.png", &unselected_},
                                      std::pair{"Level_Selected.png", &selected_}}) {
                ze::Sprite* dot = addChild(ze::Sprite::create(file));
                dot->setPosition(at);
                dot->setScale(MeanUnit());
                (*dots)[static_cast<std::size_t>(i)] = dot;
            }
        }
        showTurn(0);
        ze::log("waiting: %s is not there yet", part_.c_str());
        scheduleUpdate();
    }

private:
    void showTurn(int turn) {
        for (int i = 0; i < kDots; ++i) {
            selected_[static_cast<std::size_t>(i)]->setVisible(i == turn % kDots);
            unselected_[static_cast<std::size_t>(i)]->setVisible(i != turn % kDots);
        }
    }

    void update(float dt) override {
        if (ze::contentReady(part_)) {
            // Polling ends before the scene is built, so that a further update cannot call build_
            // a second time.
            unscheduleUpdate();
            ze::director().replaceScene(build_());
            return;
        }
        waited_ += dt;
        // Truncation gives the number of full turns: 0.7 s / 0.3 s is turn 2, the third dot, and
        // at 0.95 s turn 3 wraps round to the first.
        showTurn(static_cast<int>(waited_ / kDotTurnSeconds));
    }

    std::string part_;
    SceneBuilder build_;
    std::array<ze::Sprite*, kDots> selected_{};
    std::array<ze::Sprite*, kDots> unselected_{};
    float waited_ = 0;
};

} // namespace

std::unique_ptr<ze::Scene> afterContent(const std::string& part, SceneBuilder build) {
    if (ze::contentReady(part)) return build();
    ze::hurryContent(part);
    auto scene = ze::Scene::create();
    scene->addChild(std::make_unique<WaitingScreen>(part, std::move(build)));
    return scene;
}

} // namespace zanthorel
