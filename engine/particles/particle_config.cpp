/*
 * Fills a particle emitter's settings from a parsed plist dictionary and derives its birth rate.
 * fromPlist() reads the keys through small helpers that build key names, clamp integers and turn
 * missing text into an empty string. An absent key never fails the load: it falls back to a
 * default, so even an empty dictionary gives a complete config.
 */
#include "engine/particles/particle_config.h"

#include "engine/particles/plist_dict.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

namespace ze {
namespace {

// Joins prefix and channel, so "startColorVariance" reads "startColorVarianceRed" and so on. A
// missing alpha reads as 0, fully transparent. Channels are not limited to 0..1 here.
ParticleColor readColor(const PlistDict& dict, std::string_view prefix) {
    const std::string p(prefix);
    return {dict.number(p + "Red", 0), dict.number(p + "Green", 0), dict.number(p + "Blue", 0),
            dict.number(p + "Alpha", 0)};
}

Vec2 readVec(const PlistDict& dict, const std::string& prefix) {
    return Vec2{dict.number(prefix + "x", 0), dict.number(prefix + "y", 0)};
}

// Whole numbers clamped into range: converting an out-of-range float to int is undefined.
int readInt(const PlistDict& dict, std::string_view key, int fallback, int low, int high) {
    const float value = dict.number(key, static_cast<float>(fallback));
    // The cast drops the fraction after clamping: 99.7 becomes 99, and 20000 with a high of 10000
    // becomes 10000. Keep the limits within 16777216, beyond which a float cannot hold every int.
    return static_cast<int>(std::clamp(value, static_cast<float>(low), static_cast<float>(high)));
}

std::string readText(const PlistDict& dict, std::string_view key) {
    const std::string* text = dict.text(key);
    return text ? *text : std::string();
}

} // namespace

float ParticleConfig::emissionRate() const {
    // Without this, 0 particles over 0 seconds would give NaN; callers must be ready for infinity
    // instead. Otherwise 100 particles living 2 seconds give 50 a second.
    if (lifespan <= 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(maxParticles) / lifespan;
}

ParticleConfig ParticleConfig::fromPlist(const PlistDict& d) {
    ParticleConfig c;
    // Exactly 1 selects Radius; a missing key or another number means Gravity.
    c.emitterType = d.number("emitterType", 0) == 1 ? EmitterType::Radius : EmitterType::Gravity;
    c.maxParticles = readInt(d, "maxParticles", 0, 0, kMaxParticles);
    c.duration = d.number("duration", -1);
    c.angle = d.number("angle", 0);
    c.angleVariance = d.number("angleVariance", 0);
    c.lifespan = d.number("particleLifespan", 0);
    c.lifespanVariance = d.number("particleLifespanVariance", 0);
    c.sourcePositionVariance = readVec(d, "sourcePositionVariance");
    c.startSize = d.number("startParticleSize", 0);
    c.startSizeVariance = d.number("startParticleSizeVariance", 0);
    // The file's keys say "finish" where the fields say "end".
    c.endSize = d.number("finishParticleSize", -1);
    c.endSizeVariance = d.number("finishParticleSizeVariance", 0);
    c.rotationStart = d.number("rotationStart", 0);
    c.rotationStartVariance = d.number("rotationStartVariance", 0);
    c.rotationEnd = d.number("rotationEnd", 0);
    c.rotationEndVariance = d.number("rotationEndVariance", 0);
    c.startColor = readColor(d, "startColor");
    c.startColorVariance = readColor(d, "startColorVariance");
    c.endColor = readColor(d, "finishColor");
    c.endColorVariance = readColor(d, "finishColorVariance");
    // GL enum numbers are small; the range only keeps the conversion defined.
    c.blendSource = readInt(d, "blendFuncSource", kBlendSourceAlpha, 0, 0xffff);
    c.blendDestination = readInt(d, "blendFuncDestination", kBlendOneMinusSourceAlpha, 0, 0xffff);

    // The gravity and radius settings are both read, whichever emitter type was chosen above.
    c.gravity = readVec(d, "gravity");
    c.speed = d.number("speed", 0);
    c.speedVariance = d.number("speedVariance", 0);
    c.radialAcceleration = d.number("radialAcceleration", 0);
    c.radialAccelVariance = d.number("radialAccelVariance", 0);
    c.tangentialAcceleration = d.number("tangentialAcceleration", 0);
    c.tangentialAccelVariance = d.number("tangentialAccelVariance", 0);
    c.rotationIsDir = d.number("rotationIsDir", 0) != 0;

    c.maxRadius = d.number("maxRadius", 0);
    c.maxRadiusVariance = d.number("maxRadiusVariance", 0);
    c.minRadius = d.number("minRadius", 0);
    c.minRadiusVariance = d.number("minRadiusVariance", 0);
    c.rotatePerSecond = d.number("rotatePerSecond", 0);
    c.rotatePerSecondVariance = d.number("rotatePerSecondVariance", 0);

    c.textureFileName = readText(d, "textureFileName");
    c.textureImageData = readText(d, "textureImageData");
    return c;
}

} // namespace ze
