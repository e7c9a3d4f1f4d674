// The particle descriptions parse, carry every key the engine reads with
// sensible values, find their texture beside them (and embedded), and behave
// as the screens that place them expect.

#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "content/common/png.h"

namespace {

const std::filesystem::path kContent = ZANTHOREL_CONTENT_DIR;

// The flat key -> value dictionary of a property list; numbers and texts alike as text.
struct Plist {
    bool ok = false;
    std::string error;
    std::map<std::string, std::string> values;

    std::optional<double> number(const std::string& key) const {
        const auto it = values.find(key);
        if (it == values.end()) return std::nullopt;
        char* end = nullptr;
        const double value = std::strtod(it->second.c_str(), &end);
        if (end == it->second.c_str() || *end != '\0' || !std::isfinite(value)) return std::nullopt;
        return value;
    }
};

Plist readPlist(const std::string& file) {
    Plist plist;
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file((kContent / file).c_str());
    if (!parsed) {
        plist.error = parsed.description();
        return plist;
    }
    const pugi::xml_node dict = document.child("plist").child("dict");
    if (!dict) {
        plist.error = "no <plist><dict>";
        return plist;
    }
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        const pugi::xml_node value = key.next_sibling();
        const std::string type = value.name();
        if (type != "real" && type != "integer" && type != "string" && type != "true" && type != "false") {
            plist.error = std::string("key ") + key.text().get() + " has no plain value";
            return plist;
        }
        plist.values[key.text().get()] = type == "true" ? "1" : type == "false" ? "0" : value.text().get();
    }
    plist.ok = true;
    return plist;
}

std::vector<uint8_t> base64Decode(const std::string& text) {
    std::vector<uint8_t> bytes;
    uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        int digit = -1;
        if (c >= 'A' && c <= 'Z')
            digit = c - 'A';
        else if (c >= 'a' && c <= 'z')
            digit = c - 'a' + 26;
        else if (c >= '0' && c <= '9')
            digit = c - '0' + 52;
        else if (c == '+')
            digit = 62;
        else if (c == '/')
            digit = 63;
        if (digit < 0) continue;
        bits = (bits << 6) | static_cast<uint32_t>(digit);
        if (++count == 4) {
            bytes.push_back(static_cast<uint8_t>(bits >> 16));
            bytes.push_back(static_cast<uint8_t>(bits >> 8));
            bytes.push_back(static_cast<uint8_t>(bits));
            bits = 0;
            count = 0;
        }
    }
    if (count == 3)
        bytes.push_back(static_cast<uint8_t>(bits >> 10)), bytes.push_back(static_cast<uint8_t>(bits >> 2));
    if (count == 2) bytes.push_back(static_cast<uint8_t>(bits >> 4));
    return bytes;
}

// Inflates gzip or zlib data (the two forms the engine accepts).
std::vector<uint8_t> inflateAny(const std::vector<uint8_t>& packed) {
    z_stream stream{};
    if (inflateInit2(&stream, 15 + 32) != Z_OK) return {};
    stream.next_in = const_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    std::vector<uint8_t> out;
    int status = Z_OK;
    while (status == Z_OK) {
        uint8_t buffer[16384];
        stream.next_out = buffer;
        stream.avail_out = sizeof buffer;
        status = inflate(&stream, Z_NO_FLUSH);
        out.insert(out.end(), buffer, buffer + (sizeof buffer - stream.avail_out));
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END ? out : std::vector<uint8_t>{};
}

std::vector<uint8_t> readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

constexpr const char* kEffects[] = {"ToolCompleteParticle.plist", "PhaseCompleteParticle.plist",
                                    "Pondrel_logo2.plist", "leavesBushes.plist", "sack.plist"};

class EveryParticleFile : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryParticleFile, HasTheKeysTheEngineReadsWithSaneValues) {
    const Plist plist = readPlist(GetParam());
    ASSERT_TRUE(plist.ok) << plist.error;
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
    for (const char* channel : {"Red", "Green", "Blue", "Alpha"})
        for (const char* end : {"startColor", "finishColor"}) {
            const double value = plist.number(std::string(end) + channel).value_or(-1);
            EXPECT_TRUE(value >= 0.0 && value <= 1.0) << end << channel;
        }
}

TEST_P(EveryParticleFile, FindsItsTextureBesideItAndEmbedded) {
    const Plist plist = readPlist(GetParam());
    ASSERT_TRUE(plist.ok) << plist.error;
    const std::string texture =
        plist.values.count("textureFileName") ? plist.values.at("textureFileName") : "";
    ASSERT_FALSE(texture.empty());
    const std::optional<content::Image> image = content::readPng(kContent / texture);
    ASSERT_TRUE(image.has_value()) << texture << " missing or not a PNG";
    EXPECT_GE(image->width, 16);
    EXPECT_LE(image->width, 256) << "a particle texture should be small";

    ASSERT_TRUE(plist.values.count("textureImageData"));
    const std::vector<uint8_t> embedded = inflateAny(base64Decode(plist.values.at("textureImageData")));
    EXPECT_EQ(embedded, readBytes(kContent / texture)) << "the embedded picture differs from the file";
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

TEST(ParticleBehaviour, ToolBurstIsAShortBrightRingAboutTheSizeOfAPart) {
    const Plist plist = readPlist("ToolCompleteParticle.plist");
    ASSERT_TRUE(plist.ok) << plist.error;
    const Burst burst = burstOf(plist);
    EXPECT_GT(burst.duration, 0.0);
    EXPECT_LE(burst.duration + burst.lifespan, 1.0);
    // The game draws the twinkles small (4 growing to 10..15): the burst
    // reads by many of them spreading over a part's size (parts are 100 to
    // 200 units across), not by a few dots.
    EXPECT_GE(burst.count, 60.0);
    const double t = burst.lifespan, speed = plist.number("speed").value_or(0);
    const double reach = speed * t + 0.5 * plist.number("radialAcceleration").value_or(0) * t * t;
    EXPECT_GE(reach, 50.0);
    EXPECT_LE(reach, 120.0);
    EXPECT_GT(speed + plist.number("radialAcceleration").value_or(0) * t, 0.0) << "it must not fall back inward";
    // Added light vanishes over white and yellow items: plain alpha blending,
    // and a texture with a dark rim around a light body.
    EXPECT_EQ(plist.number("blendFuncDestination"), 771.0);
    const std::optional<content::Image> texture = content::readPng(kContent / plist.values.at("textureFileName"));
    ASSERT_TRUE(texture.has_value());
    int dark = 0, light = 0;
    for (size_t p = 0; p < texture->rgba.size(); p += 4) {
        if (texture->rgba[p + 3] < 200) continue;
        const int value = texture->rgba[p];
        dark += value < 90;
        light += value > 230;
    }
    EXPECT_GT(dark, 100) << "rim";
    EXPECT_GT(light, 3 * dark) << "body";
}

TEST(ParticleBehaviour, PhaseBurstSweepsOutFromAroundTheNameOverTheWholeScreen) {
    const Plist plist = readPlist("PhaseCompleteParticle.plist");
    ASSERT_TRUE(plist.ok) << plist.error;
    const Burst burst = burstOf(plist);
    EXPECT_GT(burst.duration, 0.0) << "it must end: the system stays in the tree";
    EXPECT_GE(burst.duration + burst.lifespan, 2.0);
    EXPECT_LE(burst.duration + burst.lifespan, 7.0);
    EXPECT_GE(burst.count, 80.0);
    // A radius emitter at (512, 768): stars are born below the band the name
    // label slides along and pulses in (y 625 to 768) and move straight out,
    // past the screen's far corners (923 units away).
    ASSERT_EQ(plist.number("emitterType"), 1.0);
    const double born = plist.number("maxRadius").value_or(0) - plist.number("maxRadiusVariance").value_or(0);
    const double biggestStar = (plist.number("startParticleSize").value_or(0) +
                                plist.number("startParticleSizeVariance").value_or(0)) /
                               2 * std::numbers::sqrt2;
    EXPECT_GE(plist.number("minRadius").value_or(0) - plist.number("minRadiusVariance").value_or(0), 923.0);
    EXPECT_EQ(plist.number("rotatePerSecond").value_or(-1), 0.0);
    EXPECT_EQ(plist.number("rotatePerSecondVariance").value_or(-1), 0.0) << "turning could bring stars up";
    // Placed at angle a on (-cos a, -sin a): the lowest angle is the highest birth place.
    const double angle = plist.number("angle").value_or(0), spread = plist.number("angleVariance").value_or(0);
    EXPECT_LE(angle + spread, 180.0 - (angle - spread) + 1e-9) << "symmetric about the vertical";
    const double highest = 768 - born * std::sin((angle - spread) * std::numbers::pi / 180);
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
        ASSERT_TRUE(plist.ok) << c.file << ": " << plist.error;
        const double duration = plist.number("duration").value_or(0);
        EXPECT_EQ(duration < 0, c.forever) << c.file;
        if (!c.forever) {
            EXPECT_LE(duration + plist.number("particleLifespan").value_or(0), 2.5) << c.file;
        }
    }
}

} // namespace
