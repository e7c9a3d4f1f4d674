// The particle descriptions parse, carry every key the engine reads with
// sensible values, find their texture beside them (and embedded), and behave
// as the screens that place them expect.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "content/common/png.h"
#include "engine/particles/image_data.h"
#include "engine/particles/plist_dict.h"

namespace {

const std::filesystem::path kContent = ZANTHOREL_CONTENT_DIR;

ze::Bytes readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A particle description as the engine's own reader sees it.
struct Plist {
    std::optional<ze::PlistDict> dict;
    std::string error;

    bool ok() const { return dict.has_value(); }
    std::optional<double> number(const std::string& key) const { return dict->number(key); }
    std::string text(const std::string& key) const {
        const std::string* value = dict->text(key);
        return value ? *value : std::string();
    }
};

Plist readPlist(const std::string& file) {
    Plist plist;
    const ze::Bytes bytes = readBytes(kContent / file);
    plist.dict = ze::PlistDict::parse(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), plist.error);
    return plist;
}

constexpr const char* kEffects[] = {"ToolCompleteParticle.plist", "PhaseCompleteParticle.plist",
                                    "Pondrel_logo2.plist", "leavesBushes.plist", "sack.plist"};

class EveryParticleFile : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryParticleFile, HasTheKeysTheEngineReadsWithSaneValues) {
    const Plist plist = readPlist(GetParam());
    ASSERT_TRUE(plist.ok()) << plist.error;
    for (const char* key : {"emitterType",
                            "maxParticles",
                            "duration",
                            "particleLifespan",
                            "particleLifespanVariance",
                            "angle",
                            "angleVariance",
                            "sourcePositionVariancex",
                            "sourcePositionVariancey",
                            "startParticleSize",
                            "startParticleSizeVariance",
                            "finishParticleSize",
                            "finishParticleSizeVariance",
                            "rotationStart",
                            "rotationEnd",
                            "startColorRed",
                            "startColorGreen",
                            "startColorBlue",
                            "startColorAlpha",
                            "finishColorRed",
                            "finishColorGreen",
                            "finishColorBlue",
                            "finishColorAlpha",
                            "blendFuncSource",
                            "blendFuncDestination",
                            "speed",
                            "speedVariance",
                            "gravityx",
                            "gravityy"})
        EXPECT_TRUE(plist.number(key).has_value()) << key << " missing or not a number";
    EXPECT_EQ(plist.number("emitterType"), 0.0);
    EXPECT_GT(plist.number("maxParticles").value_or(0), 0.0);
    EXPECT_LE(plist.number("maxParticles").value_or(0), 1000.0) << "keep it light for small devices";
    // Every particle lives: its shortest drawn life is still above zero.
    EXPECT_GT(plist.number("particleLifespan").value_or(0) -
                  plist.number("particleLifespanVariance").value_or(0),
              0.0);
    for (const char* channel : {"Red", "Green", "Blue", "Alpha"})
        for (const char* end : {"startColor", "finishColor"}) {
            const double value = plist.number(std::string(end) + channel).value_or(-1);
            EXPECT_TRUE(value >= 0.0 && value <= 1.0) << end << channel;
        }
}

TEST_P(EveryParticleFile, FindsItsTextureBesideItAndEmbedded) {
    const Plist plist = readPlist(GetParam());
    ASSERT_TRUE(plist.ok()) << plist.error;
    const std::string texture = plist.text("textureFileName");
    ASSERT_FALSE(texture.empty());
    const std::optional<content::Image> image = content::readPng(kContent / texture);
    ASSERT_TRUE(image.has_value()) << texture << " missing or not a PNG";
    EXPECT_GE(image->width, 16);
    EXPECT_LE(image->width, 256) << "a particle texture should be small";

    const std::optional<ze::Bytes> embedded = ze::decodeEmbeddedImage(plist.text("textureImageData"));
    ASSERT_TRUE(embedded.has_value()) << "no embedded picture the engine can decode";
    EXPECT_EQ(*embedded, readBytes(kContent / texture)) << "the embedded picture differs from the file";
}

// Test names from the file names: "sack.plist" -> "sack".
std::string effectName(const ::testing::TestParamInfo<const char*>& info) {
    const std::string file = info.param;
    return file.substr(0, file.find('.'));
}

INSTANTIATE_TEST_SUITE_P(Particles, EveryParticleFile, ::testing::ValuesIn(kEffects), effectName);

// How long a burst emits and how many particles it gives.
struct Burst {
    double duration;
    double lifespan;
    double count;
};

Burst burstOf(const Plist& plist) {
    const double duration = plist.number("duration").value_or(-1);
    const double lifespan = plist.number("particleLifespan").value_or(1);
    const double max = plist.number("maxParticles").value_or(0);
    return {duration, lifespan, std::min(max, duration * max / lifespan)};
}

TEST(ParticleBehaviour, ToolBurstIsShortAndSmallSoItFitsOnAButton) {
    const Plist plist = readPlist("ToolCompleteParticle.plist");
    ASSERT_TRUE(plist.ok()) << plist.error;
    const Burst burst = burstOf(plist);
    EXPECT_GT(burst.duration, 0.0);
    EXPECT_LE(burst.duration + burst.lifespan, 1.0);
    EXPECT_GE(burst.count, 8.0);
    // The game sets start size 4 and end size 10 to 15: the texture is drawn
    // small, so the spread must be small too.
    const double reach = plist.number("speed").value_or(0) + plist.number("speedVariance").value_or(0);
    EXPECT_LE(reach * burst.lifespan, 150.0);
}

TEST(ParticleBehaviour, PhaseBurstShowersTheWholeScreenFromTheTopForAFewSeconds) {
    const Plist plist = readPlist("PhaseCompleteParticle.plist");
    ASSERT_TRUE(plist.ok()) << plist.error;
    const Burst burst = burstOf(plist);
    EXPECT_GT(burst.duration, 0.0) << "it must end: the system stays in the tree";
    EXPECT_GE(burst.duration + burst.lifespan, 2.0);
    EXPECT_LE(burst.duration + burst.lifespan, 7.0);
    EXPECT_GE(burst.count, 80.0);
    // Emitted at (512, 768): spread across the width and moving down.
    EXPECT_GE(plist.number("sourcePositionVariancex").value_or(0), 400.0);
    const double angle = plist.number("angle").value_or(0) * std::numbers::pi / 180.0;
    const double downward = -(plist.number("speed").value_or(0) * std::sin(angle)) * burst.lifespan -
                            0.5 * plist.number("gravityy").value_or(0) * burst.lifespan * burst.lifespan;
    EXPECT_GE(downward, 500.0) << "the stars should fall over most of the screen";
}

TEST(ParticleBehaviour, TitleGlitterRunsForEverAndTheButtonEffectsEnd) {
    struct Case {
        const char* file;
        bool forever;
    };
    for (const Case& c :
         {Case{"Pondrel_logo2.plist", true}, Case{"leavesBushes.plist", false}, Case{"sack.plist", false}}) {
        const Plist plist = readPlist(c.file);
        ASSERT_TRUE(plist.ok()) << c.file << ": " << plist.error;
        const double duration = plist.number("duration").value_or(0);
        EXPECT_EQ(duration < 0, c.forever) << c.file;
        if (!c.forever) {
            EXPECT_LE(duration + plist.number("particleLifespan").value_or(0), 2.5) << c.file;
        }
    }
}

} // namespace
