/*
 * Paints three pictures in memory and builds from them a scene that comes out the same in each
 * run, because positions, angles and tints follow from loop indices and not from random numbers.
 * The surfaces from makePictures belong to the caller: buildScene reads them to create textures,
 * and freePictures releases them. While buildScene fills the node tree it also records each sprite
 * in `drawOrder`, background first and sparkles last. Those pointers are borrowed, since the nodes
 * belong to the tree under the returned scene.
 */
#include "bench/bench_scene.h"

#include "engine/actions/actions.h"
#include "engine/core/layer.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/render/texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace bench {
namespace {

using PixelFn = Uint32 (*)(const SDL_PixelFormat*, int x, int y, int w, int h);

// Calls `pixel` once per pixel and hands it the surface's own format, so the colour is packed the
// way the surface stores it. The caller owns the result.
SDL_Surface* paint(int w, int h, PixelFn pixel) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    auto* row = static_cast<Uint8*>(s->pixels);
    // Rows advance by the pitch, which is in bytes and may exceed w * 4 when SDL pads a row.
    for (int y = 0; y < h; ++y, row += s->pitch)
        for (int x = 0; x < w; ++x)
            reinterpret_cast<Uint32*>(row)[x] = pixel(s->format, x, y, w, h);
    return s;
}

Uint8 discAlpha(int x, int y, int w, int h) {
    float r = std::min(w, h) / 2.0f;
    // Measured from the pixel's centre, so the edge fades over about one pixel. In the 12 x 12
    // picture r is 6; pixel (0, 5) lies 5.52 from the middle, which leaves 0.477 and an alpha of
    // 121.
    float d = std::hypot(x + 0.5f - w / 2.0f, y + 0.5f - h / 2.0f);
    return static_cast<Uint8>(255 * std::clamp(r - d, 0.0f, 1.0f));
}

// Drifts the sparkles every frame, the way a particle system moves its particles.
class SparkleField : public ze::Node {
public:
    void update(float dt) override {
        phase_ += dt;
        int i = 0;
        // Neighbouring children are one radian apart, so they head in different directions. The
        // angle grows by one radian per second at a speed of 20 units per second, which bends each
        // path into a circle of roughly 20 units radius.
        for (const auto& child : getChildren()) {
            float a = phase_ + static_cast<float>(i++);
            child->setPosition(child->getPositionX() + std::cos(a) * 20 * dt,
                               child->getPositionY() + std::sin(a) * 20 * dt);
        }
    }

private:
    float phase_ = 0;
};

} // namespace

Pictures makePictures() {
    return {
        paint(1024, 768,
              [](const SDL_PixelFormat* f, int x, int y, int, int) {
                  // 1023 / 4 and 767 / 3 both give 255, so each gradient spans a full byte without
                  // wrapping.
                  return SDL_MapRGBA(f, static_cast<Uint8>(x / 4), static_cast<Uint8>(y / 3), 160, 255);
              }),
        paint(200, 200,
              [](const SDL_PixelFormat* f, int x, int y, int w, int h) {
                  return SDL_MapRGBA(f, 255, static_cast<Uint8>(x), static_cast<Uint8>(y),
                                     discAlpha(x, y, w, h));
              }),
        paint(12, 12,
              [](const SDL_PixelFormat* f, int x, int y, int w, int h) {
                  return SDL_MapRGBA(f, 255, 240, 200, discAlpha(x, y, w, h));
              }),
    };
}

void freePictures(Pictures& pictures) {
    for (SDL_Surface* s : {pictures.background, pictures.sprite, pictures.sparkle})
        SDL_FreeSurface(s);
    // SDL_FreeSurface ignores null, so cleared pointers make a second call do nothing.
    pictures = {};
}

std::unique_ptr<ze::Scene> buildScene(const Pictures& pictures, std::vector<ze::Sprite*>& drawOrder) {
    auto backgroundTexture = ze::Texture::createFromSurface(pictures.background, "background");
    auto spriteTexture = ze::Texture::createFromSurface(pictures.sprite, "sprite");
    auto sparkleTexture = ze::Texture::createFromSurface(pictures.sparkle, "sparkle");

    auto scene = ze::Scene::create();
    ze::Layer* layer = scene->addChild(ze::Layer::create());
    drawOrder.clear();

    ze::Sprite* background = layer->addChild(ze::Sprite::createWithTexture(backgroundTexture));
    background->setPosition(512, 384);
    drawOrder.push_back(background);

    // Stays null for sprites 0 to 19, which hang on the layer; 20 to 29 go under the parent.
    // Creating it in mid-loop places it after the first twenty siblings, so a depth-first walk of
    // the tree matches `drawOrder`.
    ze::Node* parent = nullptr;
    for (int i = 0; i < kSprites; ++i) {
        ze::Node* holder = layer;
        if (i == kSprites - kSpritesInScaledParent) {
            parent = layer->addChild(ze::Node::create());
            parent->setPosition(300, 200);
            parent->setScale(1.4f, 0.6f); // rotated children are drawn skewed
            parent->runAction(ze::repeatForever(ze::rotateBy(8, 360)));
        }
        if (parent) holder = parent;
        ze::Sprite* sprite = holder->addChild(ze::Sprite::createWithTexture(spriteTexture));
        // The remainders scatter the sprites: i = 7 gives x = 80 + 959 % 880 = 159 and y = 90 +
        // 623 % 600 = 113. For the last ten these are coordinates inside the scaled parent.
        sprite->setPosition(static_cast<float>(80 + (i * 137) % 880),
                            static_cast<float>(90 + (i * 89) % 600));
        sprite->setRotation(static_cast<float>(i * 23));
        sprite->setScale(0.6f + 0.05f * static_cast<float>(i % 9), 0.7f + 0.04f * static_cast<float>(i % 7));
        // The casts fit a byte for 30 sprites: i = 29 gives red 236, blue 110 and opacity 247. At
        // i = 32 the opacity would reach 256 and wrap to 0.
        sprite->setColor({static_cast<Uint8>(120 + i * 4), 200, static_cast<Uint8>(255 - i * 5)});
        sprite->setOpacity(static_cast<Uint8>(160 + i * 3));
        sprite->runAction(ze::repeatForever(ze::rotateBy(2.0f + static_cast<float>(i % 5), 360)));
        drawOrder.push_back(sprite);
    }

    auto field = std::make_unique<SparkleField>();
    for (int i = 0; i < kSparkles; ++i) {
        ze::Sprite* sparkle = field->addChild(ze::Sprite::createWithTexture(sparkleTexture));
        sparkle->setPosition(static_cast<float>((i * 53) % 1024), static_cast<float>((i * 31) % 768));
        sparkle->setBlendMode(ze::BlendMode::Additive);
        sparkle->setColor({255, static_cast<Uint8>(150 + i % 100), 80});
        drawOrder.push_back(sparkle);
    }
    // The field joins the layer last, so its sparkles follow the other sprites in the tree as they
    // do in `drawOrder`.
    layer->addChild(std::move(field))->scheduleUpdate();
    return scene;
}

} // namespace bench
