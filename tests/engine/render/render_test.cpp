// Drawing on the software renderer: render-target PNGs, tint x inherited opacity, draw order,
// batching, the texture cache and missing pictures.
#include "engine_fixture.h"
#include "tests/support/file_faults.h"
#include "tests/support/fixture_size.h"
#include "tests/support/pictures.h"

#include "engine/core/sprite.h"
#include "engine/formats/png_chunks.h"
#include "engine/platform/file_utils.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"

#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace {

using test_support::kFixtureCentre;
using test_support::kFixtureHeight;
using test_support::kFixtureWidth;

// The image row (y down from the top) of a design y (up) on a frame of the fixture size.
int imageRow(int designY) {
    return kFixtureHeight - designY;
}

struct Picture {
    explicit Picture(const std::string& path) : surface(IMG_Load(path.c_str())) {
        if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(surface);
            surface = converted;
        }
    }
    ~Picture() { SDL_FreeSurface(surface); }
    // Pixel in image rows (y down from the top).
    SDL_Color at(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        const Uint8* p = row + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    SDL_Surface* surface;
};

void expectColor(SDL_Color actual, SDL_Color expected, int tolerance = 0) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class RenderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        writeSolidPng(dir_, "white.png", 100, 100, {255, 255, 255, 255});
        writeSolidPng(dir_, "blue.png", 100, 100, {0, 0, 255, 255});
    }
    // Renders the layer into a target the size of the frame, saves it and loads it back.
    std::unique_ptr<Picture> capture() {
        auto target = ze::RenderTexture::create(kFixtureWidth, kFixtureHeight);
        target->render(*layer_);
        EXPECT_TRUE(target->saveToFile("Image_Save.png"));
        return std::make_unique<Picture>(ze::writablePath() + "Image_Save.png");
    }
};

TEST_F(RenderTest, RenderTargetPngHoldsTheDrawnPixels) {
    auto* white = layer_->addChild(ze::Sprite::create("white.png"));
    white->setPosition(150, kFixtureHeight - 100); // covers x 100..200, image rows 50..150
    auto* tinted = layer_->addChild(ze::Sprite::create("white.png"));
    tinted->setPosition(400, 384);
    tinted->setColor({255, 0, 0});
    auto picture = capture();
    ASSERT_NE(picture->surface, nullptr);
    EXPECT_EQ(picture->surface->w, kFixtureWidth);
    EXPECT_EQ(picture->surface->h, kFixtureHeight);
    expectColor(picture->at(150, 100), {255, 255, 255, 255});
    expectColor(picture->at(101, 51), {255, 255, 255, 255});
    expectColor(picture->at(98, 100), {0, 0, 0, 0});
    expectColor(picture->at(150, 152), {0, 0, 0, 0});
    expectColor(picture->at(400, imageRow(384)), {255, 0, 0, 255});
}

TEST_F(RenderTest, OpacityIsInheritedAndMultipliedWithTheTint) {
    auto* parent = layer_->addChild(ze::Node::create());
    parent->setOpacity(128);
    auto* child = parent->addChild(ze::Sprite::create("white.png"));
    child->setPosition(300, 300);
    child->setColor({0, 255, 0});
    auto picture = capture();
    expectColor(picture->at(300, imageRow(300)), {0, 128, 0, 128}, 2);
}

TEST_F(RenderTest, NegativeZIsDrawnBehindTheParentAndTiesInOrderOfAdding) {
    auto* parent = layer_->addChild(ze::Sprite::create("white.png"));
    parent->setPosition(500, 384);
    auto* behind = parent->addChild(ze::Sprite::create("blue.png"), -1);
    behind->setPosition(50, 50);
    auto* first = layer_->addChild(ze::Sprite::create("white.png"), 5);
    first->setPosition(800, 384);
    auto* second = layer_->addChild(ze::Sprite::create("blue.png"), 5);
    second->setPosition(800, 384);
    auto picture = capture();
    expectColor(picture->at(500, imageRow(384)), {255, 255, 255, 255});
    expectColor(picture->at(800, imageRow(384)), {0, 0, 255, 255});
}

TEST_F(RenderTest, FlippedSpriteMirrorsItsPicture) {
    test_support::writePng(dir_ + "/half.png", 100, 10, {0, 0, 255, 255},
                           {{{0, 0, 50, 10}, {255, 0, 0, 255}}});
    auto* sprite = layer_->addChild(ze::Sprite::create("half.png"));
    sprite->setPosition(kFixtureCentre);
    sprite->setFlippedX(true);
    auto picture = capture();
    const int x = kFixtureWidth / 2, row = imageRow(kFixtureHeight / 2);
    expectColor(picture->at(x - 32, row), {0, 0, 255, 255});
    expectColor(picture->at(x + 28, row), {255, 0, 0, 255});
}

TEST_F(RenderTest, ConsecutiveQuadsWithTheSameTextureAndBlendShareOneCall) {
    for (int i = 0; i < 30; ++i) {
        auto* s = layer_->addChild(ze::Sprite::create("white.png"));
        s->setPosition(30.0f * i, 300);
        s->setRotation(7.0f * i);
    }
    for (int i = 0; i < 300; ++i) {
        auto* s = layer_->addChild(ze::Sprite::create("blue.png"));
        s->setScale(0.1f);
        s->setPosition(3.0f * i, 500);
        s->setBlendMode(ze::BlendMode::Additive);
    }
    ze::Renderer& r = *ze::director().renderer();
    r.resetDrawCalls();
    ze::director().draw();
    EXPECT_EQ(r.getDrawCalls(), 2);
}

// A sprite faded out to nothing changes no pixel, so it is not drawn: the quads around it share
// one call. A recording (the plain way of drawing, for comparison) still has it.
TEST_F(RenderTest, FullyTransparentQuadsAreLeftOutButRecorded) {
    for (ze::BlendMode blend : {ze::BlendMode::Alpha, ze::BlendMode::Additive}) {
        layer_->removeAllChildren();
        layer_->addChild(ze::Sprite::create("white.png"))->setPosition(200, 200);
        auto* hidden = layer_->addChild(ze::Sprite::create("blue.png"));
        hidden->setPosition(200, 200);
        hidden->setOpacity(0);
        hidden->setBlendMode(blend);
        layer_->addChild(ze::Sprite::create("white.png"))->setPosition(400, 200);
        ze::Renderer& r = *ze::director().renderer();
        r.resetDrawCalls();
        ze::director().draw();
        EXPECT_EQ(r.getDrawCalls(), 1);
        std::vector<ze::Renderer::RecordedBatch> recorded;
        r.setRecording(&recorded);
        ze::director().draw();
        r.setRecording(nullptr);
        EXPECT_EQ(recorded.size(), 3u);
        expectColor(capture()->at(200, imageRow(200)), {255, 255, 255, 255});
    }
}

// Fully opaque pictures are drawn without blending, which must look the same: a sprite made
// translucent by its opacity, or a picture with transparent pixels, still blends.
TEST_F(RenderTest, OpaquePicturesSkipBlendingOnlyWhereItLooksTheSame) {
    writeSolidPng(dir_, "glass.png", 100, 100, {255, 0, 0, 128});
    EXPECT_TRUE(ze::textureCache().addImage("blue.png")->isOpaque());
    EXPECT_FALSE(ze::textureCache().addImage("glass.png")->isOpaque());
    auto* white = layer_->addChild(ze::Sprite::create("white.png"));
    white->setScale(4);
    white->setPosition(200, 200);
    auto* halfBlue = layer_->addChild(ze::Sprite::create("blue.png"));
    halfBlue->setPosition(150, 200);
    halfBlue->setOpacity(128);
    auto* glass = layer_->addChild(ze::Sprite::create("glass.png"));
    glass->setPosition(250, 200);
    auto* blue = layer_->addChild(ze::Sprite::create("blue.png"));
    blue->setPosition(200, 300);
    auto shot = capture();
    expectColor(shot->at(150, imageRow(200)), {127, 127, 255, 255}, 1);
    expectColor(shot->at(250, imageRow(200)), {255, 127, 127, 255}, 1);
    expectColor(shot->at(200, imageRow(300)), {0, 0, 255, 255});
}

TEST_F(RenderTest, EachPictureIsDecodedOnceAndPurgeDropsOnlyUnusedOnes) {
    auto a = ze::Sprite::create("white.png");
    auto b = ze::Sprite::create("white.png");
    EXPECT_EQ(a->getTexture(), b->getTexture());
    { auto unused = ze::Sprite::create("blue.png"); }
    EXPECT_EQ(ze::textureCache().count(), 2u);
    ze::textureCache().removeUnusedTextures();
    EXPECT_TRUE(ze::textureCache().contains("white.png"));
    EXPECT_FALSE(ze::textureCache().contains("blue.png"));
    ze::textureCache().removeAllTextures();
    EXPECT_EQ(a->getTexture()->getWidth(), 100); // still alive with its sprites
}

TEST_F(RenderTest, MissingOrBrokenPictureGivesOneLogLineAndAnEmptySprite) {
    std::FILE* broken = std::fopen((dir_ + "/broken.png").c_str(), "wb");
    std::fputs("not a picture", broken);
    std::fclose(broken);
    for (const char* name : {"missing.png", "broken.png"}) {
        logLines_.clear();
        auto* sprite = layer_->addChild(ze::Sprite::create(name));
        EXPECT_EQ(sprite->getContentSize(), ze::Size(0, 0));
        ASSERT_EQ(logLines_.size(), 1u);
        EXPECT_NE(logLines_[0].find(name), std::string::npos);
    }
    ze::stepFrames(1);
}

// The signature, an IHDR chunk claiming `width` x `height` RGBA pixels, and IEND: a few dozen
// bytes that would make a decoder allocate width x height x 4 bytes.
std::string pngClaiming(std::uint32_t width, std::uint32_t height) {
    std::string header;
    ze::appendBigEndian32(header, width);
    ze::appendBigEndian32(header, height);
    header += std::string("\x08\x06\x00\x00\x00", 5);
    std::string bytes(ze::kPngSignature.begin(), ze::kPngSignature.end());
    ze::appendPngChunk(bytes, "IHDR", header);
    ze::appendPngChunk(bytes, "IEND", {});
    return bytes;
}

TEST_F(RenderTest, PictureClaimingMoreThanATextureTakesIsRefusedBeforeDecoding) {
    for (auto [width, height] : {std::pair{30000u, 30000u}, {8193u, 16u}, {16u, 4000000000u}}) {
        std::ofstream(dir_ + "/huge.png", std::ios::binary) << pngClaiming(width, height);
        logLines_.clear();
        ze::textureCache().removeAllTextures();
        EXPECT_EQ(ze::textureCache().addImage("huge.png"), nullptr);
        ASSERT_EQ(logLines_.size(), 1u);
        EXPECT_NE(logLines_[0].find("claims " + std::to_string(width) + "x" + std::to_string(height)),
                  std::string::npos)
            << logLines_[0];
    }
}

// A 54-byte BMP header claiming 30000 x 30000 pixels (2.7 GB once decoded).
std::string bmpClaiming(std::int32_t width, std::int32_t height) {
    std::string bmp(54, '\0');
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bmp[at + i] = static_cast<char>(v >> (8 * i) & 0xff);
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(2, 54);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(width));
    put32(22, static_cast<std::uint32_t>(height));
    bmp[26] = 1;
    bmp[28] = 24;
    return bmp;
}

// The start of a baseline JPEG whose frame claims `side` x `side` pixels.
std::string jpegClaiming(int side) {
    const char hi = static_cast<char>(side >> 8), lo = static_cast<char>(side & 0xff);
    return std::string("\xff\xd8\xff\xc0\x00\x0b\x08", 7) + hi + lo + hi + lo +
           std::string("\x01\x01\x11\x00", 4) + std::string(512, '\0');
}

// Only PNG is shipped, so only PNG is decoded: the old loader took any format SDL_image knows
// and decoded a small BMP or JPEG named ".png" to the size it claimed.
TEST_F(RenderTest, PicturesInAnyOtherFormatAreRefusedUnread) {
    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_SaveBMP(small, (dir_ + "/small.bmp").c_str());
    SDL_FreeSurface(small);
    std::ifstream in(dir_ + "/small.bmp", std::ios::binary);
    const std::string smallBmp{std::istreambuf_iterator<char>(in), {}};
    for (const std::string& bytes : {bmpClaiming(30000, 30000), jpegClaiming(16000), smallBmp}) {
        std::ofstream(dir_ + "/other.png", std::ios::binary) << bytes;
        logLines_.clear();
        ze::textureCache().removeAllTextures();
        EXPECT_EQ(ze::textureCache().addImage("other.png"), nullptr);
        ASSERT_EQ(logLines_.size(), 1u);
        EXPECT_NE(logLines_[0].find("not a PNG picture"), std::string::npos) << logLines_[0];
    }
}

// The share sheet's picture is written beside its place and renamed: a save that stops half way
// (here the file-size limit, as a kill or a full disk would) leaves the previous picture whole.
TEST_F(RenderTest, ASaveThatStopsHalfWayLeavesThePreviousPictureWhole) {
    auto* white = layer_->addChild(ze::Sprite::create("white.png"));
    white->setPosition(kFixtureCentre);
    capture();
    const std::string path = ze::writablePath() + "Image_Save.png";
    std::ifstream in(path, std::ios::binary);
    const std::string before{std::istreambuf_iterator<char>(in), {}};
    constexpr rlim_t kLimit = 256;
    ASSERT_GT(before.size(), kLimit);

    auto target = ze::RenderTexture::create(kFixtureWidth, kFixtureHeight);
    target->render(*layer_);
    bool saved_ok = true;
    {
        FileSizeLimit limit(kLimit);
        saved_ok = target->saveToFile("Image_Save.png");
    }

    EXPECT_FALSE(saved_ok);
    std::ifstream after(path, std::ios::binary);
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(after), {}) == before);
    EXPECT_EQ(namesIn(ze::writablePath()),
              std::vector<std::string>{"Image_Save.png"}); // no temporary file left
}

// A link planted where the old writer put its temporary file ("NAME.tmp") pointed the write at
// any file the game may write; now the temporary file is new and exclusive, so the link's target
// is untouched and the final name is a plain file.
TEST_F(RenderTest, ASavedPictureNeverFollowsALinkPlantedBesideIt) {
    namespace fs = std::filesystem;
    const std::string victim = dir_ + "/victim.txt";
    std::ofstream(victim) << "keep me";
    const std::string path = ze::writablePath() + "Image_Save.png";
    fs::create_symlink(victim, path + ".tmp");
    auto target = ze::RenderTexture::create(64, 64);
    target->render(*layer_);
    ASSERT_TRUE(target->saveToFile("Image_Save.png"));
    EXPECT_EQ(readFile(victim), "keep me");
    EXPECT_FALSE(fs::is_symlink(path));
    EXPECT_EQ(Picture(path).surface->w, 64);

    // A link at the final name is replaced, not written through.
    fs::remove(path);
    fs::create_symlink(victim, path);
    ASSERT_TRUE(target->saveToFile("Image_Save.png"));
    EXPECT_EQ(readFile(victim), "keep me");
    EXPECT_FALSE(fs::is_symlink(path));
    EXPECT_EQ(namesIn(ze::writablePath()),
              (std::vector<std::string>{"Image_Save.png", "Image_Save.png.tmp"}));
}

TEST_F(RenderTest, ScreenshotHasTheFrameSize) {
    auto* white = layer_->addChild(ze::Sprite::create("white.png"));
    white->setPosition(kFixtureCentre);
    std::string path = dir_ + "/shot.png";
    ASSERT_TRUE(ze::director().saveScreenshot(path));
    Picture shot(path);
    ASSERT_NE(shot.surface, nullptr);
    EXPECT_EQ(shot.surface->w, kFixtureWidth);
    expectColor(shot.at(kFixtureWidth / 2, imageRow(kFixtureHeight / 2)), {255, 255, 255, 255});
    expectColor(shot.at(10, 10), {0, 0, 0, 255});
}

} // namespace
