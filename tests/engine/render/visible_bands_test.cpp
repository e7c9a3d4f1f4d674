// A large picture with transparent parts, turned or scaled, is drawn only over the bands of rows its
// visible parts reach: the bands hold every pixel that could take anything from the picture,
// and the drawing gives the same pixels as the whole quad.
#include "engine_fixture.h"
#include "tests/engine/render/sprite_poses.h"
#include "tests/support/gl_required.h"
#include "tests/support/pictures.h"

#include "engine/core/sprite.h"
#include "engine/platform/file_utils.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/render/visible_bands.h"

#include <SDL_image.h>

#include <cmath>
#include <vector>

namespace {

// A sunburst: a soft-edged disc of rays with a hole in the middle, in a 256 x 256 picture.
SDL_Surface* sunburst() {
    // RGBA32 lays out the bytes as red, green, blue, alpha on either byte order, which the writes
    // to p[0] to p[3] rely on. The caller owns the returned surface and has to free it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // Distances are taken from texel centres, so the middle of the disc falls on the
            // corner between texels 127 and 128.
            const double dx = x + 0.5 - 128, dy = y + 0.5 - 128, r = std::hypot(dx, dy);
            // atan2 gives -pi to pi, and adding 7 keeps the angle positive, so fmod cannot return
            // a negative remainder that would count as a ray. Each ray is 0.25 radians wide and
            // the gap after it is as wide.
            const bool ray = std::fmod(std::atan2(dy, dx) + 7, 0.5) < 0.25;
            // Opacity is full from radius 21 to 109 and fades to nothing at 20 and 110. At r =
            // 109.5 the edge is 0.5, which stores an alpha of 127.
            const double edge = std::clamp(110 - r, 0.0, 1.0) * std::clamp(r - 20, 0.0, 1.0);
            auto* p = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
            // Red and green hold the texel's own column and row, so a picture sampled at a
            // slightly wrong place also shows a different colour.
            p[0] = static_cast<Uint8>(x), p[1] = static_cast<Uint8>(y), p[2] = 200;
            p[3] = static_cast<Uint8>(ray ? 255 * edge : 0);
        }
    return surface;
}

TEST(VisibleBands, EveryPixelThatCanSampleAVisibleTexelLiesInOneBand) {
    SDL_Surface* picture = sunburst();
    const std::vector<ze::TexelRect> runs = ze::visibleRuns(picture);
    SDL_FreeSurface(picture);
    ASSERT_FALSE(runs.empty());
    const ze::Size target(640, 480);
    struct Case {
        const char* what;
        ze::Affine texelToTarget;
    };
    const Case cases[] = {
        {"placed", ze::Affine::translation(100.5f, 50.25f)},
        {"turned and scaled", ze::Affine::translation(320, 240) * ze::Affine::rotationDegrees(33) *
                                  ze::Affine::scaling(1.7f, 1.3f) * ze::Affine::translation(-128, -128)},
        {"mirrored, half off the target", ze::Affine::translation(600, 20) *
                                              ze::Affine::scaling(-1.2f, 0.9f) *
                                              ze::Affine::rotationDegrees(-80)},
    };
    // Each case is checked from both sides: the bands are first painted into a count per pixel,
    // then every target pixel is mapped back into the picture to see whether it needed a band.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<ze::PixelRect> bands = ze::clipBands(runs, c.texelToTarget, target);
        ASSERT_FALSE(bands.empty());
        std::vector<int> covered(640 * 480, 0);
        long inBands = 0;
        for (const ze::PixelRect& band : bands) {
            // The bands must be clipped to the target before they are counted, because the loop
            // below uses their pixels as indexes into `covered`.
            ASSERT_TRUE(band.x >= 0 && band.y >= 0 && band.x + band.w <= 640 && band.y + band.h <= 480);
            for (int y = band.y; y < band.y + band.h; ++y)
                for (int x = band.x; x < band.x + band.w; ++x)
                    ++covered[static_cast<size_t>(y * 640 + x)];
            inBands += static_cast<long>(band.w) * band.h;
        }
        const ze::Affine toTexels = c.texelToTarget.inverse();
        long reaching = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                const int n = covered[static_cast<size_t>(y * 640 + x)];
                // A pixel in two bands would be blended twice, which shows wherever the picture is
                // half transparent or additive.
                ASSERT_LE(n, 1) << "pixel " << x << ", " << y << " is in two bands";
                // Filtering at t reads the texels whose centres lie within one texel of it.
                const ze::Vec2 t = toTexels.apply(ze::Vec2(x + 0.5f, y + 0.5f));
                // x1 and y1 lie one past the last texel. A run with x0 = 10 and x1 = 12 has
                // centres at 10.5 and 11.5, so it can affect samples with t.x between 9.5 and
                // 12.5.
                bool reaches = false;
                for (const ze::TexelRect& run : runs)
                    reaches = reaches || (t.x > run.x0 - 0.5f && t.x < run.x1 + 0.5f && t.y > run.y0 - 0.5f &&
                                          t.y < run.y1 + 0.5f);
                reaching += reaches;
                // Only pixels that can take something from the picture must be covered; a band may
                // also hold others, and their number is limited below.
                if (reaches) {
                    ASSERT_EQ(n, 1) << "pixel " << x << ", " << y << " can show the picture";
                }
            }
        // Without this limit a single band over the whole target would pass. That would be 307200
        // pixels, while the placed picture reaches about 65536 at the most.
        EXPECT_LT(inBands, 2 * reaching) << "the bands follow the visible parts";
    }
}

TEST(VisibleBands, APictureWithoutTransparentTexelsOrAlphaHasNoRuns) {
    // This format has no alpha channel, so there is no transparency to find runs from.
    SDL_Surface* opaque = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGB888);
    EXPECT_TRUE(ze::visibleRuns(opaque).empty());
    SDL_FreeSurface(opaque);
    SDL_Surface* clear = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGBA32);
    // Every texel gets alpha 0, so here the list is empty because nothing is visible.
    SDL_FillRect(clear, nullptr, 0);
    EXPECT_TRUE(ze::visibleRuns(clear).empty());
    SDL_FreeSurface(clear);
}

class VisibleBandsDrawing : public EngineTest {
protected:
    void SetUp() override {
        // The backend has to be chosen before the base SetUp runs, so that what it starts can use
        // the choice.
        backend_ = ze::RenderBackend::OffscreenGL;
        EngineTest::SetUp();
        SDL_Surface* picture = sunburst();
        IMG_SavePNG(picture, (dir_ + "/sunburst.png").c_str());
        SDL_FreeSurface(picture);
    }
    // The layer drawn into a target, as bytes; `plain` draws every picture as its whole quad.
    std::vector<Uint8> drawnPixels(bool plain) {
        std::vector<ze::Renderer::RecordedBatch> batches;
        ze::Renderer& renderer = *ze::director().renderer();
        // Setting a recording is what makes the renderer keep to whole quads; the recorded batches
        // themselves are not looked at.
        if (plain) renderer.setRecording(&batches);
        auto target = ze::RenderTexture::create(test_support::kFixtureWidth, test_support::kFixtureHeight);
        renderer.resetDrawCalls();
        target->render(*layer_);
        // The count is read straight after the render, so it covers this drawing alone.
        drawCalls_ = renderer.getDrawCalls();
        // The renderer holds a pointer to the local `batches`, so recording must end before this
        // method returns.
        renderer.setRecording(nullptr);
        EXPECT_TRUE(target->saveToFile("drawn.png"));
        return test_support::readRgba(ze::writablePath() + "drawn.png");
    }
    // Holds the count of the latest drawnPixels call only; the test copies it before drawing
    // again.
    int drawCalls_ = 0;
};

TEST_F(VisibleBandsDrawing, TurnedPicturesDrawnInBandsGiveThePixelsOfTheirWholeQuads) {
    SKIP_WITHOUT_OPENGL(ze::director().renderer()->getBackendName().starts_with("opengl"), "no OpenGL here");
    writeSolidPng(dir_, "backdrop.png", test_support::kFixtureWidth, test_support::kFixtureHeight,
                  {30, 90, 160, 255});
    // An opaque backdrop under the whole target gives the soft edges and the additive sprite
    // something to blend with.
    layer_->addChild(ze::Sprite::create("backdrop.png"))->setPosition(test_support::kFixtureCentre);
    const test_support::SpritePose poses[] = {
        {300.3f, 400.6f, 17, 1, 1, false, 255, ze::BlendMode::Alpha},
        {700, 300, -63, 2.1f, 1.6f, true, 180, ze::BlendMode::Alpha},
        {520, 600, 45, 1.2f, 1.2f, false, 128, ze::BlendMode::Additive},
        {980, 60, 120, 1.5f, 1.5f, false, 255, ze::BlendMode::Alpha}, // partly off the target
    };
    test_support::addPosedSprites(*layer_, "sunburst.png", poses);
    const std::vector<Uint8> plain = drawnPixels(true);
    const int plainCalls = drawCalls_;
    const std::vector<Uint8> banded = drawnPixels(false);
    // Equal pixels alone would also pass if the bands were never used. The four sunbursts must
    // therefore cost more than four extra calls: with 5 plain calls, at least 10 are needed.
    EXPECT_GT(drawCalls_, plainCalls + 4) << "the sunbursts were drawn in bands";
    ASSERT_EQ(plain.size(), banded.size());
    EXPECT_TRUE(plain == banded);
}

} // namespace
