/*
 * Builds the shared back button, idle motion and tall-phone scaling from engine nodes and actions,
 * sized through MeanUnit and POSX.
 */
#include "game/widgets/screen_pieces.h"

#include "engine/actions/actions.h"
#include "engine/core/layer.h"
#include "engine/input/menu.h"
#include "engine/render/texture_cache.h"
#include "game/core/game_state.h"
#include "game/core/layout.h"

namespace zanthorel {

ze::ActionPtr idleWobble() {
    const float M = MeanUnit();
    // One pass lasts 5 × 0.5 = 2.5 s and ends at 0 degrees and scale M, so a picture resting at
    // scale M repeats without a jump.
    return ze::repeatForever(ze::sequence(
        ze::rotateTo(0.5f, -3), ze::rotateTo(0.5f, 3), ze::rotateTo(0.5f, 0),
        ze::easeBackInOut(ze::scaleTo(0.5f, 1.05f * M)), ze::easeBackInOut(ze::scaleTo(0.5f, M))));
}

BackMenu addBackMenu(ze::Layer& layer, const char* pressedPicture, ze::MenuCallback onPress,
                     BackMenuPlacement placement) {
    auto button = ze::MenuItemImage::create(kBackPicture, pressedPicture, std::move(onPress));
    button->setTag(kBackButtonTag);
    button->setScale(MeanUnit());
    // The button starts just off the menu's origin.
    button->setPosition(placement.startInLayoutUnits ? -180 * POSX() : -180, 0);
    // The easing wraps the delay and the move together, so its curve spans the whole 1 s, not just
    // the 0.5 s of movement.
    button->runAction(ze::easeBackInOut(ze::sequence(ze::delay(0.5f), ze::moveTo(0.5f, {0, 0}))));

    auto menu = ze::Menu::create();
    // The menu takes over the button and the layer takes over the menu; the pointers returned to
    // the caller own nothing.
    ze::MenuItemImage* item = menu->addChild(std::move(button));
    ze::Vec2 position = layoutPoint(100, 670);
    if (placement.tallPhoneShift && isIphone5) position.x -= 120 * POSX();
    menu->setPosition(position);
    return {layer.addChild(std::move(menu)), item};
}

void nameOwnPictures(const std::vector<std::string>& pictures) {
    ze::textureCache().prefetch(pictures);
}

void compressForTallPhone(ze::Layer& layer, ze::Node& background) {
    // The constants cancel, 1.25 × 0.8 = 1, so change them together.
    background.setScaleX(1.25f * POSX());
    layer.setScaleX(0.8f * POSX());
}

} // namespace zanthorel
