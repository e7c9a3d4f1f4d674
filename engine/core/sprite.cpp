/*
 * Shows a picture at its own pixel size by handing the renderer one tinted quad. Both factory
 * functions and the file name overload of setTexture() end in the overload that takes a texture,
 * so picture and content size change together there.
 */
#include "engine/core/sprite.h"

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"

namespace ze {

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

std::unique_ptr<Sprite> Sprite::create(const std::string& file) {
    auto sprite = std::make_unique<Sprite>();
    sprite->setTexture(file);
    return sprite;
}

std::unique_ptr<Sprite> Sprite::createWithTexture(std::shared_ptr<Texture> texture) {
    auto sprite = std::make_unique<Sprite>();
    sprite->setTexture(std::move(texture));
    return sprite;
}

void Sprite::setTexture(const std::string& file) {
    setTexture(textureCache().addImage(file));
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    // A null texture shrinks the content size to 0, so the size of the previous picture does not
    // linger.
    if (texture_)
        setContentSize(
            Size(static_cast<float>(texture_->getWidth()), static_cast<float>(texture_->getHeight())));
    else
        setContentSize(Size());
}

void Sprite::draw(Renderer& renderer, const Affine& transform) {
    if (!texture_) return;
    Color3B tint = getColor();
    Color4B color{tint.r, tint.g, tint.b, getDisplayedOpacity()};
    Size size = getContentSize();
    renderer.drawQuad(texture_.get(), Rect(0, 0, size.width, size.height), transform, color, blendMode_,
                      Rect(0, 0, 1, 1), flippedX_);
}

} // namespace ze
