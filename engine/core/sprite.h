#pragma once
// A node that draws a picture. Its content size is the picture's size in pixels (design units)
// and its anchor point starts at the centre. A picture that is missing or broken gives one log
// line and an empty sprite of size 0 (drawn as nothing).

#include "engine/core/node.h"
#include "engine/render/blend_mode.h"

#include <memory>
#include <string>

namespace ze {

class Texture;

class Sprite : public Node {
public:
    // `file` resolves against the content dir through the texture cache.
    static std::unique_ptr<Sprite> create(const std::string& file);
    static std::unique_ptr<Sprite> createWithTexture(std::shared_ptr<Texture> texture);
    Sprite();

    // Changes the picture; the content size follows it.
    void setTexture(const std::string& file);
    void setTexture(std::shared_ptr<Texture> texture);
    const std::shared_ptr<Texture>& getTexture() const { return texture_; }

    // Mirrors the picture left-right within its content box (children are not mirrored).
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    void setBlendMode(BlendMode mode) { blendMode_ = mode; }
    BlendMode getBlendMode() const { return blendMode_; }

    void draw(Renderer& renderer, const Affine& transform) override;

private:
    std::shared_ptr<Texture> texture_;
    bool flippedX_ = false;
    BlendMode blendMode_ = BlendMode::Alpha;
};

} // namespace ze
