/*
 * Runs the skeleton node against a real engine and small files written to a temporary content
 * folder, and checks pixels, bounding boxes, trace lines and log lines. The fixture writes the
 * files, starts the engine, hooks the log and trace sinks and runs a scene; each test then adds a
 * node, changes it, steps simulated time and looks at the result. Some results are checked
 * straight after a call, without a step, where the effect has to show at once. The failure tests
 * damage one file per case and expect a node that can still be used but has nothing in it.
 */
#include "skeleton/skeleton_node.h"

#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/platform/log.h"
#include "engine/platform/trace.h"
#include "engine/render/texture_cache.h"
#include "tests/support/file_faults.h"
#include "tests/support/fixture_size.h"
#include "tests/support/log_capture.h"
#include "tests/support/pictures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace skel {
namespace {

namespace fs = std::filesystem;

// A character whose only attachment is a 100 x 50 white box centred on the root bone.
// "slide" moves the root 100 to the right in 1 s; "wave" turns it.
const char* const kSkeleton = R"({
  "bones": [{"name": "root"}],
  "slots": [{"name": "body", "bone": "root", "attachment": "box"}],
  "skins": {"default": {"body": {"box": {"name": "white", "width": 100, "height": 50}}}},
  "animations": {
    "slide": {"bones": {"root": {"translate": [{"x": 0}, {"time": 1, "x": 100}]}}},
    "wave": {"bones": {"root": {"rotate": [{"angle": 0}, {"time": 1, "angle": 90}]}}}
  }
})";
// The region is the left 32 x 32 of a 64 x 32 page, stretched by the attachment to 100 x 50. The
// page name is relative to the atlas's own folder, so it means chars/char.png.
const char* const kAtlas =
    "\nchar.png\nsize: 64, 32\nfilter: Nearest, Nearest\nwhite\nbounds: 0, 0, 32, 32\n";

class SkeletonNodeTest : public ::testing::Test {
protected:
    // The process id in the folder name keeps test processes that run side by side apart. The
    // files are written before the engine starts, and capture begins after initEngine, so start-up
    // lines are not in logLines_.
    SkeletonNodeTest()
        : dir_(fs::temp_directory_path() / ("skeleton_node_test_" + std::to_string(::getpid()))) {
        fs::create_directories(dir_ / "chars");
        write("chars/char.json", kSkeleton);
        write("chars/char.atlas", kAtlas);
        writePage("chars/char.png");
        ze::EngineConfig config;
        config.width = test_support::kFixtureWidth;
        config.height = test_support::kFixtureHeight;
        config.contentDir = dir_.string();
        config.writableDir = (dir_ / "data").string();
        ze::initEngine(config);
        test_support::captureLog(logLines_);
        ze::setTraceSink([this](double, std::string_view kind, std::string_view details) {
            // The details arrive as a view, so they are copied into a string that lasts until the
            // test compares them.
            if (kind == "skeleton") traces_.emplace_back(details);
        });
        // The raw pointer has to be taken before the move, which leaves `scene` empty; scene_ only
        // observes the scene and does not own it.
        auto scene = ze::Scene::create();
        scene_ = scene.get();
        ze::director().setDesignResolutionSize(test_support::kFixtureSize);
        ze::director().runWithScene(std::move(scene));
    }
    // Both sinks point into this fixture, so they are detached before its members are destroyed.
    // The folder goes last because the engine's writable folder lies inside it.
    ~SkeletonNodeTest() override {
        ze::setTraceSink({});
        test_support::releaseLog();
        ze::shutdownEngine();
        fs::remove_all(dir_);
    }

    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the next call reads it. An existing file is replaced, and the parent folder must already be
    // there.
    void write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }
    // A picture beside the content folder, not in it.
    fs::path outsidePage() const { return dir_.parent_path() / (dir_.filename().string() + "_outside.png"); }
    // Left half white, right half blue: the region must not bleed into the blue.
    void writePage(const std::string& name) { writePageAt(dir_ / name); }
    void writePageAt(const fs::path& path) {
        test_support::writePng(path, 64, 32, {0, 0, 255, 255}, {{{0, 0, 32, 32}, {255, 255, 255, 255}}});
    }

    // The scene holds the node; the returned pointer is for use until the node is removed from its
    // parent. Files that cannot be loaded still give a node, which answers false to isLoaded.
    SkeletonNode* addCharacter(const std::string& json = "chars/char.json",
                               const std::string& atlas = "chars/char.atlas") {
        return scene_->addChild(SkeletonNode::create(json, atlas));
    }

    // Colour of a design point (y up) in a fresh screenshot.
    SDL_Color pixelAt(float x, float y) {
        const auto path = (dir_ / "shot.png").string();
        EXPECT_TRUE(ze::director().saveScreenshot(path));
        SDL_Surface* loaded = IMG_Load(path.c_str());
        // The conversion fixes the byte order to red, green, blue, alpha, whatever format the
        // loader chose, so the four bytes can be read by index.
        SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        // Surface rows run from the top while design y runs up, so y = 10 is row 768 - 1 - 10 =
        // 757. The step between rows is the pitch in bytes, which may include padding.
        const auto* row = static_cast<const Uint8*>(shot->pixels) +
                          (test_support::kFixtureHeight - 1 - static_cast<int>(y)) * shot->pitch;
        const Uint8* p = row + static_cast<int>(x) * 4;
        const SDL_Color color{p[0], p[1], p[2], p[3]};
        SDL_FreeSurface(shot);
        SDL_FreeSurface(loaded);
        return color;
    }

    fs::path dir_;
    ze::Scene* scene_ = nullptr;
    std::vector<std::string> logLines_;
    std::vector<std::string> traces_;
};

// Allows 2 steps per channel for rounding in blending. Alpha is not compared.
void expectColor(SDL_Color actual, SDL_Color expected, const std::string& where) {
    EXPECT_NEAR(actual.r, expected.r, 2) << where;
    EXPECT_NEAR(actual.g, expected.g, 2) << where;
    EXPECT_NEAR(actual.b, expected.b, 2) << where;
}

TEST_F(SkeletonNodeTest, DrawsItsAttachmentTintedAtItsPosition) {
    auto* character = addCharacter();
    ASSERT_TRUE(character->isLoaded());
    const ze::Vec2 at = test_support::kFixtureCentre;
    character->setPosition(at);
    ze::stepFrames(1);
    // Around the centre (512, 384) the box covers x 462 to 562 and y 359 to 409, so (10, 10) shows
    // the bare background, whatever its colour.
    const SDL_Color background = pixelAt(10, 10);
    expectColor(pixelAt(at.x, at.y), {255, 255, 255, 255}, "centre");
    // This point lies 2 units inside the right edge and 3 inside the top one; the next two lie 3
    // outside. Together they pin the drawn size to a few pixels.
    expectColor(pixelAt(at.x + 48, at.y + 22), {255, 255, 255, 255}, "near the top-right corner");
    expectColor(pixelAt(at.x + 53, at.y), background, "right of the box");
    expectColor(pixelAt(at.x, at.y + 28), background, "above the box");

    character->setColor({255, 0, 128});
    character->setOpacity(128);
    ze::stepFrames(1);
    // Opacity 128 weighs the tint by 128/255 and the background by 127/255. The texture is white
    // there, so the tint comes through unchanged: blue 128 over a background of 0 gives 16384 /
    // 255, cut to 64.
    const auto blend = [&](int value, Uint8 under) {
        return static_cast<Uint8>((value * 128 + under * 127) / 255);
    };
    expectColor(pixelAt(at.x, at.y),
                {blend(255, background.r), blend(0, background.g), blend(128, background.b), 255},
                "tint x opacity");

    character->setVisible(false);
    ze::stepFrames(1);
    expectColor(pixelAt(at.x, at.y), background, "hidden");
}

void expectBox(const ze::Rect& box, const ze::Rect& expected) {
    EXPECT_NEAR(box.getMinX(), expected.getMinX(), 0.01) << "min x";
    EXPECT_NEAR(box.getMinY(), expected.getMinY(), 0.01) << "min y";
    EXPECT_NEAR(box.size.width, expected.size.width, 0.01) << "width";
    EXPECT_NEAR(box.size.height, expected.size.height, 0.01) << "height";
}

TEST_F(SkeletonNodeTest, BoundingBoxFollowsTheNodeAndTheAnimation) {
    auto* character = addCharacter();
    character->setPosition(200, 300);
    character->setScale(2, 1);
    // The width doubles to 200 around x = 200, giving 100 to 300; the height stays 50 around y =
    // 300, giving 275 to 325.
    expectBox(character->getBoundingBox(), {100, 275, 200, 50});
    character->setRotation(90); // clockwise, about the skeleton's origin
    // Scale applies before rotation: the 200 x 50 box turns to 50 x 200, x 175 to 225 and y 200 to
    // 400. In the other order it would be 100 x 100.
    expectBox(character->getBoundingBox(), {175, 200, 50, 200});
    character->setRotation(0);

    ASSERT_TRUE(character->setAnimation(0, "slide", false));
    ze::stepSeconds(0.5);
    // At rest the left edge is at 100. Half of the slide is 50 skeleton units, which the node's
    // scale makes 100, and the margin of 3.33 is what the box travels in 1/60 s.
    const float moved = character->getBoundingBox().getMinX() - 100;
    EXPECT_NEAR(moved, 2 * 50, 2 * 100.0 / 60) << "half-way through the slide, scaled by 2";
    // The box now spans roughly x 200 to 400, so 300 is inside and 95 is to the left of it.
    EXPECT_TRUE(character->getBoundingBox().containsPoint({300, 300}));
    EXPECT_FALSE(character->getBoundingBox().containsPoint({95, 300}));
}

TEST_F(SkeletonNodeTest, TimeScaleAndSetupPoseAsTheGameUsesThem) {
    auto* character = addCharacter();
    character->setAnimation(0, "slide", false);
    ze::stepSeconds(0.5);
    character->clearTrack(0);
    character->setToSetupPose();
    // No frame is stepped since the reset, so the box has to come from the current pose and not
    // from the last update.
    EXPECT_NEAR(character->getBoundingBox().getMinX(), -50, 0.01) << "back in the setup pose at once";
    character->setTimeScale(0.8f);
    character->addAnimation(0, "slide", false, 0);
    ze::stepSeconds(1.0);
    // One second at time scale 0.8 plays 0.8 s of the slide, which moves the root by 80 and the
    // left edge from -50 to 30.
    EXPECT_NEAR(character->getBoundingBox().getMinX(), -50 + 80, 100.0 / 60);
}

TEST_F(SkeletonNodeTest, CallsAreTraced) {
    auto* character = addCharacter();
    character->clearTrack(0);
    character->setSlotsToSetupPose();
    character->setTimeScale(0.8f);
    character->addAnimation(0, "wave", true, 0);
    character->setAnimation(1, "slide", false);
    // The whole list is compared, so an extra, missing or reordered trace line fails the test. The
    // first line comes from creating the node.
    const std::vector<std::string> expected = {
        "chars/char.json load chars/char.atlas", "chars/char.json clear 0",
        "chars/char.json setup slots",           "chars/char.json timescale 0.80",
        "chars/char.json add 0 wave loop 0.00",  "chars/char.json set 1 slide once"};
    EXPECT_EQ(traces_, expected);
}

TEST_F(SkeletonNodeTest, UnknownAnimationIsLoggedOnceAndChangesNothing) {
    auto* character = addCharacter();
    character->setAnimation(0, "wave", true);
    // Two failing calls with the same name must give one log line between them, and the ten frames
    // afterwards must add none.
    EXPECT_FALSE(character->addAnimation(0, "idle_eyeblink", false, 0));
    EXPECT_FALSE(character->setAnimation(0, "idle_eyeblink", false));
    ze::stepFrames(10);
    EXPECT_EQ(logLines_,
              std::vector<std::string>{"skeleton chars/char.json has no animation 'idle_eyeblink'"});
    EXPECT_EQ(character->getAnimationState()->current(0)->animation->name, "wave");
}

TEST_F(SkeletonNodeTest, BrokenFilesLeaveAnEmptyNodeAndOneLogLine) {
    struct Case {
        const char* file;
        std::string content; // empty: remove the file
        // Only the beginning of the expected reason: the check compares as many characters as this
        // holds, so the rest of the message may vary.
        const char* cause;
    };
    const Case cases[] = {
        {"chars/char.json", "", "chars/char.json: cannot be read"},
        {"chars/char.json", "{\"bones\": [{\"name\": ", "chars/char.json: not valid JSON"},
        {"chars/char.json", "{\"bones\": [], \"slots\": [{\"name\": \"s\", \"bone\": \"root\"}]}",
         "chars/char.json: slot 0: unknown bone 'root'"},
        {"chars/char.atlas", "", "chars/char.atlas: cannot be read"},
        {"chars/char.atlas", "char.png\nwhite\nbounds: 0, 0, 4\n", "chars/char.atlas: atlas line 3"},
        {"chars/char.atlas", "other.png\nwhite\nbounds: 0, 0, 4, 4\n",
         "chars/char.atlas: page image 'chars/other.png' cannot be loaded"},
        {"chars/char.atlas", "char.png\nblack\nbounds: 0, 0, 4, 4\n",
         "chars/char.json: skin slot 'body': attachment 'box': region 'white' is not in the atlas"},
        // A page name may not lead out of the content folder, even to a real picture.
        {"chars/char.atlas", "../../" + outsidePage().filename().string() + "\nwhite\nbounds: 0, 0, 4, 4\n",
         "chars/char.atlas: page image '../../"},
        {"chars/char.atlas", outsidePage().string() + "\nwhite\nbounds: 0, 0, 4, 4\n",
         "chars/char.atlas: page image '/"},
    };
    // The last two cases point at this picture, by a relative and by an absolute path. It exists
    // and can be read, so a missing file cannot be what makes them fail.
    writePageAt(outsidePage());
    for (const auto& c : cases) {
        // Both files are restored first, so each case differs from the good set in one file only.
        write("chars/char.json", kSkeleton);
        write("chars/char.atlas", kAtlas);
        if (c.content.empty())
            fs::remove(dir_ / c.file);
        else
            write(c.file, c.content);
        logLines_.clear();
        auto* character = addCharacter();
        EXPECT_FALSE(character->isLoaded()) << c.cause;
        // Everything from here to the box check must do no harm on an empty node, and must not log
        // a second "skeleton" line.
        EXPECT_FALSE(character->setAnimation(0, "wave", true));
        EXPECT_FALSE(character->addAnimation(0, "wave", true, 0));
        character->clearTrack(0);
        character->setToSetupPose();
        character->setTimeScale(0.8f);
        const ze::Vec2 at = test_support::kFixtureCentre;
        character->setPosition(at);
        ze::stepFrames(2);
        // With nothing loaded the box shrinks to a point at the node's position.
        expectBox(character->getBoundingBox(), {at.x, at.y, 0, 0});
        // The texture cache may add its own line for a missing picture; ours comes last.
        ASSERT_FALSE(logLines_.empty()) << c.cause;
        const std::string expected = std::string("skeleton chars/char.json not loaded: ") + c.cause;
        EXPECT_EQ(logLines_.back().substr(0, expected.size()), expected);
        EXPECT_EQ(std::count_if(logLines_.begin(), logLines_.end(),
                                [](const std::string& line) { return line.rfind("skeleton", 0) == 0; }),
                  1);
        character->removeFromParent();
    }
    // It lies beside dir_, so the fixture's own clean-up does not reach it.
    fs::remove(outsidePage());
}

// A skeleton, atlas or page that is no file: the old reader blocked for ever on a FIFO and read a
// device or a huge sparse file until the memory ran out.
TEST_F(SkeletonNodeTest, FilesThatAreNoFileLeaveAnEmptyNodeAndOneLogLine) {
    for (const char* file : {"chars/char.json", "chars/char.atlas", "chars/char.png"}) {
        for (const auto& special : kSpecialFiles) {
            // Without this the page picture from an earlier case could be served from the cache,
            // and the special file in its place would never be opened.
            ze::textureCache().removeAllTextures();
            // This must come before the writes: opening a FIFO for writing waits for a reader, a
            // folder cannot be opened as a file, and a link would send the text to the device.
            fs::remove_all(dir_ / file); // the last case's special file
            write("chars/char.json", kSkeleton);
            write("chars/char.atlas", kAtlas);
            writePageAt(dir_ / "chars/char.png");
            makeSpecialFile((dir_ / file).string(), special.kind);
            logLines_.clear();
            auto* character = addCharacter();
            EXPECT_FALSE(character->isLoaded()) << file << ": " << special.label;
            ASSERT_FALSE(logLines_.empty()) << file << ": " << special.label;
            EXPECT_EQ(logLines_.back().rfind("skeleton chars/char.json not loaded: ", 0), 0u)
                << logLines_.back();
            character->removeFromParent();
        }
    }
}

} // namespace
} // namespace skel
