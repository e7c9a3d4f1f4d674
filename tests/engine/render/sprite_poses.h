#pragma once
// Sprites of one picture turned, scaled, mirrored, placed off the pixel grid, half transparent
// or additive: the drawing tests lay them out so that blending and filtering both show.

#include "engine/core/node.h"
#include "engine/core/sprite.h"
#include "engine/render/blend_mode.h"

#include <cstdint>
#include <span>
#include <string>

namespace test_support {

struct SpritePose {
    float x, y, rotation, scaleX, scaleY;
    bool flipped;
    std::uint8_t opacity;
    ze::BlendMode blend;
};

// Adds one sprite of `picture` to `parent` for each pose, in order.
inline void addPosedSprites(ze::Node& parent, const std::string& picture, std::span<const SpritePose> poses) {
    for (const SpritePose& pose : poses) {
        auto* sprite = parent.addChild(ze::Sprite::create(picture));
        sprite->setPosition(pose.x, pose.y);
        sprite->setRotation(pose.rotation);
        sprite->setScaleX(pose.scaleX);
        sprite->setScaleY(pose.scaleY);
        sprite->setFlippedX(pose.flipped);
        sprite->setOpacity(pose.opacity);
        sprite->setBlendMode(pose.blend);
    }
}

} // namespace test_support
