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

#include "catalogue/design_area.h"
#include "content/common/png.h"
#include "engine/particles/image_data.h"
#include "engine/particles/plist_dict.h"

namespace {

const std::filesystem::path kContent = ZANTHOREL_CONTENT_DIR;

// Binary mode and istreambuf_iterator keep the bytes exactly as stored, including line ends and
// blanks, which the comparison with the embedded picture depends on. A file that cannot be opened
// gives no bytes.
ze::Bytes readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A particle description as the engine's own reader sees it.
struct Plist {
    // Empty when parsing failed, with the reason in error. number() and text() dereference it
    // unchecked, so a test must assert ok() before it calls them.
    std::optional<ze::PlistDict> dict;
    std::string error;

    bool ok() const { return dict.has_value(); }
    std::optional<double> number(const std::string& key) const { return dict->number(key); }
    // Turns a missing key into an empty string, so callers cannot tell it from a key with an empty
    // value.
    std::string text(const std::string& key) const {
        const std::string* value = dict->text(key);
        return value ? *value : std::string();
    }
};

Plist readPlist(const std::string& file) {
    Plist plist;
    const ze::Bytes bytes = readBytes(kContent / file);
    // The view points into the local bytes and is valid only until this function returns. A
    // missing file arrives here as empty text.
    plist.dict = ze::PlistDict::parse(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), plist.error);
    return plist;
}

// Both tests of EveryParticleFile run once for each name here, so a new effect is covered by
// adding its file name.
constexpr const char* kEffects[] = {"ToolCompleteParticle.plist", "PhaseCompleteParticle.plist",
                                    "Pondrel_logo2.plist", "leavesBushes.plist", "sack.plist"};

class EveryParticleFile : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryParticleFile, HasTheKeysTheEngineReadsWithSaneValues) {
    const Plist plist = readPlist(GetParam());
    ASSERT_TRUE(plist.ok()) << plist.error;
    // Each key is checked with EXPECT, so one run names all the missing ones.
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
    const double type = plist.number("emitterType").value_or(-1);
    EXPECT_TRUE(type == 0.0 || type == 1.0) << "gravity or radius emitter";
    if (type == 1.0) {
        // These keys are asked for only when the emitter is of type 1; a file of type 0 may leave
        // them out.
        for (const char* key : {"maxRadius", "maxRadiusVariance", "minRadius", "minRadiusVariance",
                                "rotatePerSecond", "rotatePerSecondVariance"})
            EXPECT_TRUE(plist.number(key).has_value()) << key << " missing or not a number";
    }
    EXPECT_GT(plist.number("maxParticles").value_or(0), 0.0);
    EXPECT_LE(plist.number("maxParticles").value_or(0), 1000.0) << "keep it light for small devices";
    // Every particle lives: its shortest drawn life is still above zero.
    EXPECT_GT(plist.number("particleLifespan").value_or(0) -
                  plist.number("particleLifespanVariance").value_or(0),
              0.0);
    // The key is put together from both loops, as "startColor" + "Red". A missing one reads as -1,
    // which lies outside the range and fails.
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
    // Must stop here: with an empty name the path below would be the content folder itself.
    ASSERT_FALSE(texture.empty());
    const std::optional<content::Image> image = content::readPng(kContent / texture);
    ASSERT_TRUE(image.has_value()) << texture << " missing or not a PNG";
    EXPECT_GE(image->width, 16);
    EXPECT_LE(image->width, 256) << "a particle texture should be small";

    const std::optional<ze::Bytes> embedded = ze::decodeEmbeddedImage(plist.text("textureImageData"));
    ASSERT_TRUE(embedded.has_value()) << "no embedded picture the engine can decode";
    // Compares the encoded files byte for byte, not their pixels. Saving the texture again with
    // other PNG settings breaks this even if it looks the same, so both copies must be renewed
    // together.
    EXPECT_EQ(*embedded, readBytes(kContent / texture)) << "the embedded picture differs from the file";
}

// Test names from the file names: "sack.plist" -> "sack".
std::string effectName(const ::testing::TestParamInfo<const char*>& info) {
    // Cuts at the first dot, since gtest allows no dots in test names. Two files that differ only
    // after the first dot would get the same name and clash.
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

// Assumes that particles are emitted at an even rate of max / lifespan. With max 100 and lifespan
// 0.5, a duration of 0.2 gives 40 particles; a duration of 1 would give 200 and is held to 100. A
// missing or negative duration gives a count that is not positive, so the tests' lower limits
// fail.
Burst burstOf(const Plist& plist) {
    const double duration = plist.number("duration").value_or(-1);
    const double lifespan = plist.number("particleLifespan").value_or(1);
    const double max = plist.number("maxParticles").value_or(0);
    return {duration, lifespan, std::min(max, duration * max / lifespan)};
}

TEST(ParticleBehaviour, ToolBurstIsAShortBrightRingAboutTheSizeOfAPart) {
    const Plist plist = readPlist("ToolCompleteParticle.plist");
    ASSERT_TRUE(plist.ok()) << plist.error;
    const Burst burst = burstOf(plist);
    EXPECT_GT(burst.duration, 0.0);
    // The last particle is born when emission ends and then lives its mean lifespan, so the sum is
    // about how long the burst can be seen.
    EXPECT_LE(burst.duration + burst.lifespan, 1.0);
    // The game draws the twinkles small (4 growing to 10..15): the burst
    // reads by many of them spreading over a part's size (parts are 100 to
    // 200 units across), not by a few dots.
    EXPECT_GE(burst.count, 60.0);
    const double t = burst.lifespan, speed = plist.number("speed").value_or(0);
    // Distance under steady acceleration. Speed 200, acceleration -100 and a life of 0.5 give 100
    // - 12.5 = 87.5, inside the limits of 50 and 120.
    const double reach = speed * t + 0.5 * plist.number("radialAcceleration").value_or(0) * t * t;
    EXPECT_GE(reach, 50.0);
    EXPECT_LE(reach, 120.0);
    // The speed left at the end of life, 200 - 50 = 150 for the same numbers. Below zero the
    // particle would have turned round, which the distance alone need not show.
    EXPECT_GT(speed + plist.number("radialAcceleration").value_or(0) * t, 0.0)
        << "it must not fall back inward";
    // Added light vanishes over white and yellow items: plain alpha blending,
    // and a texture with a dark rim around a light body.
    EXPECT_EQ(plist.number("blendFuncDestination"), 771.0);
    const std::optional<content::Image> texture = content::readPng(kContent / plist.text("textureFileName"));
    ASSERT_TRUE(texture.has_value());
    int dark = 0, light = 0;
    for (size_t p = 0; p < texture->rgba.size(); p += 4) {
        // Leaves out the clear surround and the soft edge, whose stored colours say little about
        // what is seen.
        if (texture->rgba[p + 3] < 200) continue;
        const int value = texture->rgba[p];
        dark += value < 90;
        light += value > 230;
    }
    EXPECT_GT(dark, 100) << "rim";
    // The body must outweigh the rim: 150 dark pixels call for more than 450 light ones. Values
    // from 90 to 230 count as neither.
    EXPECT_GT(light, 3 * dark) << "body";
}

TEST(ParticleBehaviour, PhaseBurstSweepsOutFromAroundTheNameOverTheWholeScreen) {
    const Plist plist = readPlist("PhaseCompleteParticle.plist");
    ASSERT_TRUE(plist.ok()) << plist.error;
    const Burst burst = burstOf(plist);
    EXPECT_GT(burst.duration, 0.0) << "it must end: the system stays in the tree";
    EXPECT_GE(burst.duration + burst.lifespan, 2.0);
    EXPECT_LE(burst.duration + burst.lifespan, 7.0);
    EXPECT_GE(burst.count, 80.0);
    // A radius emitter at the top centre: stars are born below the band the name
    // label slides along and pulses in (y 625 to the top) and move straight out,
    // past the screen's far corners (923 units away).
    const double top = zanthorel::kDesignHeight;
    // The emitter sits at the top centre, so the farthest points are the bottom corners, half the
    // width across and the full height down.
    const double farCorner = std::floor(std::hypot(zanthorel::kDesignWidth / 2, top));
    ASSERT_EQ(plist.number("emitterType"), 1.0);
    // The smallest radius at which a star can be born, and so the one nearest to the label.
    const double born = plist.number("maxRadius").value_or(0) - plist.number("maxRadiusVariance").value_or(0);
    // Half the diagonal of the largest star, which is as far as a corner can reach from its centre
    // however the star is turned: size 40 with variance 10 gives 25 * 1.414, about 35.
    const double biggestStar = (plist.number("startParticleSize").value_or(0) +
                                plist.number("startParticleSizeVariance").value_or(0)) /
                               2 * std::numbers::sqrt2;
    // The end radius is checked at its smallest, so even the shortest path leads past the corners.
    EXPECT_GE(plist.number("minRadius").value_or(0) - plist.number("minRadiusVariance").value_or(0),
              farCorner);
    EXPECT_EQ(plist.number("rotatePerSecond").value_or(-1), 0.0);
    EXPECT_EQ(plist.number("rotatePerSecondVariance").value_or(-1), 0.0) << "turning could bring stars up";
    // Placed at angle a on (-cos a, -sin a): the lowest angle is the highest birth place.
    const double angle = plist.number("angle").value_or(0),
                 spread = plist.number("angleVariance").value_or(0);
    // The spread cancels out, leaving an angle of at most 90. The low end of the range is then at
    // least as far from straight down as the high end, so it is enough to look at the low end
    // below.
    EXPECT_LE(angle + spread, 180.0 - (angle - spread) + 1e-9) << "symmetric about the vertical";
    // The lower the angle, the smaller its sine and the less the star is moved down. Born at
    // radius 400 with a lowest angle of 30 degrees, it starts 200 below the top.
    const double highest = top - born * std::sin((angle - spread) * std::numbers::pi / 180);
    // The star's half diagonal is added because its upper corner, not its centre, must stay under
    // the label.
    EXPECT_LE(highest + biggestStar, 625.0) << "stars born over the name label";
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
        // A negative duration stands for an effect without end. A missing key reads as 0, so it
        // counts as ending and fails for the title glitter.
        const double duration = plist.number("duration").value_or(0);
        EXPECT_EQ(duration < 0, c.forever) << c.file;
        if (!c.forever) {
            EXPECT_LE(duration + plist.number("particleLifespan").value_or(0), 2.5) << c.file;
        }
    }
}

} // namespace
