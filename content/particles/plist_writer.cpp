/*
 * Turns one emitter into property list text, built in memory and returned as a string. A small
 * builder collects key and value pairs in call order, and its finish step wraps them in the XML
 * header and footer. The texture bytes take a path of their own: compressed first, then written as
 * base64 text, so a reader has to undo the two steps in reverse. The functions keep nothing
 * between calls.
 */
#include "content/particles/plist_writer.h"

#include <zlib.h>

#include <cstdio>
#include <stdexcept>

namespace content::particles {

namespace {

// Packs three bytes into 24 bits and writes them as four 6-bit digits. `left` guards the reads
// past the end, and missing bytes count as zero and show as '='. The single byte 0x4D gives digits
// 19 and 16, so the text is "TQ==". Empty input gives empty text.
std::string base64(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        const std::uint32_t chunk = (static_cast<std::uint32_t>(bytes[i]) << 16) |
                                    (left > 1 ? static_cast<std::uint32_t>(bytes[i + 1]) << 8 : 0u) |
                                    (left > 2 ? static_cast<std::uint32_t>(bytes[i + 2]) : 0u);
        text += kDigits[(chunk >> 18) & 63];
        text += kDigits[(chunk >> 12) & 63];
        text += left > 1 ? kDigits[(chunk >> 6) & 63] : '=';
        text += left > 2 ? kDigits[chunk & 63] : '=';
    }
    return text;
}

std::vector<std::uint8_t> zlibCompress(const std::vector<std::uint8_t>& bytes) {
    // `size` has two roles: it goes in as the room available, the worst case from compressBound,
    // and comes back as the length really written.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::vector<std::uint8_t> packed(size);
    if (compress2(packed.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION) !=
        Z_OK)
        throw std::runtime_error("cannot compress the particle texture");
    // Without this cut the unused tail of the buffer would be encoded along with the data.
    packed.resize(size);
    return packed;
}

// Builds the dict body by appending, so entries appear in the order of the calls and a key given
// twice would be written twice.
class PlistText {
public:
    void number(const char* key, double value) {
        char text[32];
        // Six significant digits without trailing zeros: 0.25 stays 0.25 and 100.0 becomes 100.
        // The longest result, with sign and exponent, fits well within 32 characters.
        std::snprintf(text, sizeof text, "%.6g", value);
        entry(key, "<real>" + std::string(text) + "</real>");
    }
    void integer(const char* key, int value) {
        entry(key, "<integer>" + std::to_string(value) + "</integer>");
    }
    void flag(const char* key, bool value) { entry(key, value ? "<true/>" : "<false/>"); }
    void text(const char* key, const std::string& value) { entry(key, "<string>" + value + "</string>"); }
    void colour(const char* prefix, const Rgba& c) {
        const std::string name(prefix);
        // The prefix startColor yields startColorRed and so on. The temporary string lives until
        // the end of the statement, long enough for entry to copy the key.
        number((name + "Red").c_str(), c.red);
        number((name + "Green").c_str(), c.green);
        number((name + "Blue").c_str(), c.blue);
        number((name + "Alpha").c_str(), c.alpha);
    }
    // Leaves body_ as it is; only the returned copy has the header and footer.
    std::string finish() const {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + body_ +
               "</dict>\n</plist>\n";
    }

private:
    void entry(const char* key, const std::string& value) {
        body_ += "    <key>" + std::string(key) + "</key>\n    " + value + "\n";
    }
    std::string body_;
};

} // namespace

// Writes the keys of both emitter types whatever emitterType says, so every list has the same set.
// A new field in Emitter reaches the file only when a line is added here.
std::string plistXml(const Emitter& e, const std::vector<std::uint8_t>& texturePng) {
    PlistText p;
    p.integer("emitterType", e.emitterType);
    p.integer("maxParticles", e.maxParticles);
    p.number("duration", e.duration);
    p.number("particleLifespan", e.particleLifespan);
    p.number("particleLifespanVariance", e.particleLifespanVariance);
    p.number("angle", e.angle);
    p.number("angleVariance", e.angleVariance);
    p.number("sourcePositionx", 0.0); // the node's position places the emitter
    p.number("sourcePositiony", 0.0);
    p.number("sourcePositionVariancex", e.sourcePositionVariancex);
    p.number("sourcePositionVariancey", e.sourcePositionVariancey);
    p.number("startParticleSize", e.startParticleSize);
    p.number("startParticleSizeVariance", e.startParticleSizeVariance);
    p.number("finishParticleSize", e.finishParticleSize);
    p.number("finishParticleSizeVariance", e.finishParticleSizeVariance);
    p.number("rotationStart", e.rotationStart);
    p.number("rotationStartVariance", e.rotationStartVariance);
    p.number("rotationEnd", e.rotationEnd);
    p.number("rotationEndVariance", e.rotationEndVariance);
    p.colour("startColor", e.startColor);
    p.colour("startColorVariance", e.startColorVariance);
    p.colour("finishColor", e.finishColor);
    p.colour("finishColorVariance", e.finishColorVariance);
    p.integer("blendFuncSource", e.blendFuncSource);
    p.integer("blendFuncDestination", e.blendFuncDestination);
    p.number("speed", e.speed);
    p.number("speedVariance", e.speedVariance);
    p.number("gravityx", e.gravityx);
    p.number("gravityy", e.gravityy);
    p.number("radialAcceleration", e.radialAcceleration);
    p.number("radialAccelVariance", e.radialAccelVariance);
    p.number("tangentialAcceleration", e.tangentialAcceleration);
    p.number("tangentialAccelVariance", e.tangentialAccelVariance);
    p.flag("rotationIsDir", e.rotationIsDir);
    p.number("maxRadius", e.maxRadius);
    p.number("maxRadiusVariance", e.maxRadiusVariance);
    p.number("minRadius", e.minRadius);
    p.number("minRadiusVariance", e.minRadiusVariance);
    p.number("rotatePerSecond", e.rotatePerSecond);
    p.number("rotatePerSecondVariance", e.rotatePerSecondVariance);
    p.text("textureFileName", e.texture);
    // Compression must come before base64, because the list can hold only text. The base64
    // characters need no XML escaping, so they go in as they are.
    p.text("textureImageData", base64(zlibCompress(texturePng)));
    return p.finish();
}

} // namespace content::particles
