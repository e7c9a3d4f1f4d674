// Pictures named ahead and decoded on worker threads: the cache behaves as if each had been
// loaded when asked (one texture per file, failures logged once when asked, purges), and the
// decode queue survives being dropped with work in flight.
#include "engine_fixture.h"

#include "engine/core/sprite.h"
#include "engine/platform/file_utils.h"
#include "engine/render/picture_decode_queue.h"
#include "engine/render/picture_decoder.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"

#include <SDL.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

class PicturePrefetchTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ze::textureCache().removeAllTextures();
    }
    void TearDown() override {
        ze::textureCache().removeAllTextures();
        EngineTest::TearDown();
    }
};

std::string sizedName(int i) {
    return "sized" + std::to_string(i) + ".png";
}

TEST_F(PicturePrefetchTest, PrefetchedPicturesLoadAsIfAskedForDirectly) {
    // Every picture a different size and half of them translucent, asked for in another order
    // than named, so a mix-up between decodes shows.
    constexpr int kPictures = 24;
    std::vector<std::string> names;
    for (int i = 0; i < kPictures; ++i) {
        const Uint8 alpha = i % 2 ? 255 : 128;
        names.push_back(writeSolidPng(dir_, sizedName(i), 10 + i, 40 - i, {200, 100, 50, alpha}));
    }
    ze::textureCache().prefetch(names);
    ze::textureCache().prefetch(names); // named twice: still one decode and one texture each
    EXPECT_EQ(ze::textureCache().count(), 0u) << "nothing is listed before it is asked for";

    for (int i = kPictures - 1; i >= 0; --i) {
        auto texture = ze::textureCache().addImage(names[i]);
        ASSERT_NE(texture, nullptr) << names[i];
        EXPECT_EQ(texture->getWidth(), 10 + i);
        EXPECT_EQ(texture->getHeight(), 40 - i);
        EXPECT_EQ(texture->isOpaque(), i % 2 == 1) << names[i];
        EXPECT_EQ(ze::textureCache().addImage(names[i]), texture);
    }
    EXPECT_EQ(ze::textureCache().count(), static_cast<std::size_t>(kPictures));
    EXPECT_TRUE(logLines_.empty());

    // Naming a cached picture again neither decodes nor replaces it.
    auto kept = ze::textureCache().addImage(names[0]);
    writeSolidPng(dir_, names[0], 7, 7, {0, 0, 0, 255});
    ze::textureCache().prefetch({names[0]});
    EXPECT_EQ(ze::textureCache().addImage(names[0]), kept);
}

TEST_F(PicturePrefetchTest, BadPictureGivesItsOneLogLineWhenAskedForAndIsTriedAgainLater) {
    std::ofstream(dir_ + "/broken.png", std::ios::binary) << "not a picture";
    // A header claiming 30000 x 30000 pixels, refused before any pixel is decoded.
    std::ofstream(dir_ + "/huge.png", std::ios::binary)
        << std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x75\x30\0\0\x75\x30\x08\x06\0\0\0\0\0\0\0", 33);
    const std::string good = writeSolidPng(dir_, "good.png", 8, 8, {1, 2, 3, 255});
    for (const char* bad : {"missing.png", "broken.png", "huge.png"}) {
        SCOPED_TRACE(bad);
        ze::textureCache().removeAllTextures();
        logLines_.clear();
        ze::textureCache().prefetch({bad, good});
        EXPECT_TRUE(logLines_.empty()) << "a failure is told when the picture is asked for";

        auto* sprite = layer_->addChild(ze::Sprite::create(bad));
        EXPECT_EQ(sprite->getContentSize(), ze::Size(0, 0));
        ASSERT_EQ(logLines_.size(), 1u);
        EXPECT_NE(logLines_[0].find(bad), std::string::npos) << logLines_[0];
        EXPECT_NE(ze::textureCache().addImage(good), nullptr) << "the other pictures go on";

        EXPECT_EQ(ze::textureCache().addImage(bad), nullptr);
        EXPECT_EQ(logLines_.size(), 2u) << "the failure is not kept: a later ask tries again";
    }
    ze::stepFrames(1);
}

TEST_F(PicturePrefetchTest, PurgesDropPrefetchedPicturesNotTakenYet) {
    for (bool all : {false, true}) {
        SCOPED_TRACE(all ? "removeAllTextures" : "removeUnusedTextures");
        const std::string name = writeSolidPng(dir_, "changing.png", 5, 5, {9, 9, 9, 255});
        ze::textureCache().prefetch({name});
        if (all)
            ze::textureCache().removeAllTextures();
        else
            ze::textureCache().removeUnusedTextures();
        // The file changes after the purge: the picture asked for is decoded afresh.
        writeSolidPng(dir_, name, 6, 3, {9, 9, 9, 255});
        auto texture = ze::textureCache().addImage(name);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->getWidth(), 6);
        EXPECT_EQ(texture->getHeight(), 3);
        ze::textureCache().removeAllTextures();
    }
}

TEST_F(PicturePrefetchTest, QueueDecodesUnstartedJobsOnTheCallerAndDropsWorkInFlight) {
    std::vector<std::string> paths;
    for (int i = 0; i < 16; ++i)
        paths.push_back(
            ze::fullPathForFilename(writeSolidPng(dir_, sizedName(i), 64 + i, 64, {1, 1, 1, 255})));
    {
        // One worker and many jobs: the last ones are still queued when asked for.
        ze::PictureDecodeQueue queue(1);
        std::vector<std::shared_ptr<ze::PictureDecodeQueue::Job>> jobs;
        for (const std::string& path : paths)
            jobs.push_back(queue.submit(path, ze::kMaxPictureSide));
        for (int i = 15; i >= 8; --i) {
            std::string error;
            SDL_Surface* surface = queue.take(jobs[i], error);
            ASSERT_NE(surface, nullptr) << error;
            EXPECT_EQ(surface->w, 64 + i);
            SDL_FreeSurface(surface);
        }
        queue.cancel(jobs[0]);
        // The rest is dropped with the queue, decoded or not; the sanitizers see no leak.
    }
    {
        ze::PictureDecodeQueue queue(2);
        std::string error;
        auto job = queue.submit(dir_ + "/nowhere.png", ze::kMaxPictureSide);
        EXPECT_EQ(queue.take(job, error), nullptr);
        EXPECT_FALSE(error.empty());
    }
    {
        // Without threads (the browser) every job is decoded when it is taken.
        ze::PictureDecodeQueue queue(0);
        auto job = queue.submit(paths[3], ze::kMaxPictureSide);
        std::string error;
        SDL_Surface* surface = queue.take(job, error);
        ASSERT_NE(surface, nullptr) << error;
        EXPECT_EQ(surface->w, 67);
        SDL_FreeSurface(surface);
    }
}

} // namespace
