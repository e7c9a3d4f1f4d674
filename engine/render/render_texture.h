#pragma once
// An off-screen picture of a given pixel size. The design area maps onto the whole texture, as
// it maps onto the screen, so a texture of the frame's size captures what the screen shows.
//   auto target = ze::RenderTexture::create(1024, 768);
//   target->render(*layer);
//   target->saveToFile("Image_Save.png"); // in the writable dir

#include "engine/core/geometry.h"

#include <memory>
#include <string>

struct SDL_Texture;

namespace ze {

class Node;
class Texture;

class RenderTexture {
public:
    // nullptr, with a log line, when there is no renderer or the size is not positive.
    static std::unique_ptr<RenderTexture> create(int width, int height);
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int getWidth() const;
    int getHeight() const;
    SDL_Texture* sdl() const;
    // The picture, usable like any texture (e.g. by a sprite or a mesh).
    const std::shared_ptr<Texture>& getTexture() const { return texture_; }

    void clear(Color4B color);
    // Draws the node and its children with the node's own transform (its parent's is not
    // applied), over what is already there. Starts fully transparent.
    void render(Node& node);
    // PNG. A relative name lands in the writable dir; an absolute path is used as it is.
    // False, with a log line, on error.
    bool saveToFile(const std::string& fileName) const;

private:
    explicit RenderTexture(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {}
    std::shared_ptr<Texture> texture_;
};

} // namespace ze
