#pragma once
// A picture uploaded to the renderer. Shared by the sprites that show it; freed with the last
// one (the texture cache holds one reference while it lists the texture).

#include "engine/render/visible_bands.h"

#include <memory>
#include <string>
#include <vector>

struct SDL_Texture;
struct SDL_Surface;

namespace ze {

struct PictureMesh;

class Texture {
public:
    // nullptr, with a log line, when there is no renderer or the upload fails. Linear filtering.
    static std::shared_ptr<Texture> createFromSurface(SDL_Surface* surface, std::string name = {});
    // Takes ownership of an SDL texture.
    Texture(SDL_Texture* texture, int width, int height, std::string name);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    SDL_Texture* sdl() const { return texture_; }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    const std::string& getName() const { return name_; }
    // Linear filtering (the default) or nearest, for pictures drawn pixel for pixel.
    void setSmooth(bool smooth);
    bool isSmooth() const { return smooth_; }
    // Every pixel fully opaque (known when made from a surface): drawn without blending.
    bool isOpaque() const { return opaqueInset_ == 0; }
    // Pixels from each edge to the fully opaque inside (a background's transparent border), up
    // to kMaxOpaqueInset; -1 when no such inside exists.
    static constexpr int kMaxOpaqueInset = 4;
    int getOpaqueInset() const { return opaqueInset_; }

    // The runs of cells that can show something (engine/render/visible_bands.h), for a picture
    // with fully transparent parts made from a surface; empty otherwise.
    const std::vector<TexelRect>& getVisibleRuns() const { return visibleRuns_; }

    // The tight mesh the picture is drawn with in place of its whole rectangle (nullptr: none).
    void setMesh(std::shared_ptr<const PictureMesh> mesh) { mesh_ = std::move(mesh); }
    const PictureMesh* getMesh() const { return mesh_.get(); }

    // Counts pictures made, freed or changed: a frame drawn after a change may look different
    // even with the same commands.
    static unsigned changes();

    // Called by the Renderer: textures of a destroyed renderer are already gone with it.
    static void rendererCreated();
    static void rendererDestroyed();

private:
    SDL_Texture* texture_;
    int width_, height_;
    std::string name_;
    unsigned generation_;
    bool smooth_ = true;
    int opaqueInset_ = -1;
    std::shared_ptr<const PictureMesh> mesh_;
    std::vector<TexelRect> visibleRuns_;
};

} // namespace ze
