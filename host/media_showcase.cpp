#include "host/media_showcase.h"

#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "engine/grid/twirl.h"
#include "engine/particles/particle_system.h"
#include "engine/text/label.h"
#include "skeleton/skeleton_node.h"

namespace zanthorel::host {
namespace {

constexpr const char* kTitleText = "Tap anywhere";
constexpr const char* kTitleFont = "Marker Felt";
constexpr float kTitleSize = 64;
constexpr ze::Vec2 kTitlePosition{512, 700};
constexpr ze::Color3B kTitleColour{255, 220, 90};

// The twirl swirls the picture about its own centre, then rests a while before the next one.
// The turn grows with the distance from the middle of the screen, so off to the side it needs
// a larger amplitude to show.
constexpr const char* kTwirlPicture = "Fruits_1.png";
constexpr ze::Vec2 kTwirlPosition{150, 300};
constexpr float kTwirlScale = 0.55f;
constexpr ze::GridSize kTwirlGrid{16, 12};
constexpr float kTwirlAmplitude = 1.5f;
constexpr float kTwirlSeconds = 2.5f;
constexpr float kTwirlRestSeconds = 1.0f;

constexpr const char* kBurstFile = "PhaseCompleteParticle.plist";
constexpr ze::Vec2 kBurstPosition{512, 640};
constexpr float kBurstSeconds = 5.0f;

// The character idles and blinks now and then, as the play screens' characters do.
constexpr const char* kCharacterSkeleton = "Apple.json";
constexpr const char* kCharacterAtlas = "Apple.atlas";
constexpr ze::Vec2 kCharacterPosition{870, 110};
constexpr float kCharacterScale = 0.6f;
constexpr float kBlinkSeconds = 3.0f;

} // namespace

MediaShowcase::MediaShowcase() {
    auto* title = addChild(ze::Label::create(kTitleText, kTitleFont, kTitleSize));
    title->setPosition(kTitlePosition);
    title->setColor(kTitleColour);

    auto* picture = addChild(ze::Sprite::create(kTwirlPicture));
    picture->setPosition(kTwirlPosition);
    picture->setScale(kTwirlScale);
    picture->runAction(ze::repeatForever(
        ze::sequence(ze::twirl(kTwirlSeconds, kTwirlGrid, kTwirlPosition, 1, kTwirlAmplitude),
                     ze::delay(kTwirlRestSeconds))));

    auto* character =
        addChild(skel::SkeletonNode::create(kCharacterSkeleton, kCharacterAtlas, kCharacterScale));
    character->setPosition(kCharacterPosition);
    character->setAnimation(0, "idle", true);
    schedule(
        "Blink",
        [character] {
            character->setAnimation(0, "idle_eyeblink", false);
            character->addAnimation(0, "idle", true);
        },
        kBlinkSeconds);

    auto* burst = addChild(ze::ParticleSystem::create(kBurstFile), 1);
    burst->setPosition(kBurstPosition);
    burst->restart();
    schedule(
        "Burst", [burst] { burst->restart(); }, kBurstSeconds);
}

} // namespace zanthorel::host
