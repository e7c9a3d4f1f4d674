/*
 * Loads a particle description into a node, runs its emitter and draws the particles as textured
 * quads. create() gives an empty system, never null, when the file cannot be read or parsed. Each
 * update() hands currentOrigin() to the emitter, which keeps it with the particles born then;
 * draw() maps that stored origin back through originToNode() and adds the particle's own offset.
 * Both origin functions switch on positionType_ and must agree on the space each type stands for.
 */
#include "engine/particles/particle_system.h"

#include "engine/particles/particle_texture.h"
#include "engine/particles/plist_dict.h"
#include "engine/platform/file_reader.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace ze {
namespace {

// Each system draws from its own stream, seeded from the engine's, so the number of particles
// one system makes never changes what another one does.
std::uint32_t nextSeed() {
    // Maps the unit range onto 32 bits, so 0.5 gives 2147483648. The number must stay below 1, as
    // 1 itself would not fit.
    return static_cast<std::uint32_t>(randomUnit() * 4294967296.0);
}

// Rounds to the nearest step: 0.5 gives 128, while -0.2 gives 0 and 1.3 gives 255.
std::uint8_t toByte(float unit) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255));
}

} // namespace

std::unique_ptr<ParticleSystem> ParticleSystem::create(const std::string& file) {
    const std::string path = fullPathForFilename(file);
    FileError readError;
    const std::optional<std::string> text = readRegularFile(path, FileKind::Particle, readError);
    if (!text) {
        log("particles: cannot read \"%s\" (%s), the system stays empty", file.c_str(),
            readError.text.c_str());
        return std::make_unique<ParticleSystem>(ParticleConfig{}, nullptr);
    }
    std::string error;
    const std::optional<PlistDict> dict = PlistDict::parse(*text, error);
    if (!dict) {
        log("particles: \"%s\" is broken (%s), the system stays empty", file.c_str(), error.c_str());
        return std::make_unique<ParticleSystem>(ParticleConfig{}, nullptr);
    }
    ParticleConfig config = ParticleConfig::fromPlist(*dict);
    // Must run before config is moved from below, since it reads the texture settings.
    std::shared_ptr<Texture> texture = loadParticleTexture(config, path);
    return std::make_unique<ParticleSystem>(std::move(config), std::move(texture));
}

ParticleSystem::ParticleSystem(ParticleConfig config, std::shared_ptr<Texture> texture)
    : emitter_(std::move(config), nextSeed()), texture_(std::move(texture)) {
    scheduleUpdate();
}

void ParticleSystem::restart() {
    emitter_.restart();
}

Vec2 ParticleSystem::currentOrigin() const {
    switch (positionType_) {
    case PositionType::Free:
        return convertToWorldSpace(Vec2{});
    case PositionType::Relative:
        return getPosition();
    case PositionType::Grouped:
        break;
    }
    return Vec2{};
}

// Inverse of the space chosen in currentOrigin(). Stored origins carry no type, so changing the
// position type reinterprets those of living particles.
Affine ParticleSystem::originToNode() const {
    switch (positionType_) {
    case PositionType::Free:
        return worldToNodeTransform();
    case PositionType::Relative:
        return nodeToParentTransform().inverse();
    case PositionType::Grouped:
        break;
    }
    return Affine{};
}

Vec2 ParticleSystem::getParticlePosition(std::size_t i) const {
    const Particle& p = emitter_.particles().at(i);
    // The offset is added after the transform, so motion runs along the node's own axes even when
    // the origin is a world point.
    return originToNode().apply(p.origin) + p.pos;
}

void ParticleSystem::update(float dt) {
    emitter_.update(dt, currentOrigin());
}

void ParticleSystem::draw(Renderer& renderer, const Affine& transform) {
    const std::vector<Particle>& particles = emitter_.particles();
    if (particles.empty()) return;

    const Affine toNode = originToNode();
    const Color3B tint = getColor();
    const float opacity = static_cast<float>(getDisplayedOpacity()) / 255;
    constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
    // Corners of the unit square in drawing order and their place in the picture (v down).
    constexpr float kCorner[4][2] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    constexpr float kUv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

    vertices_.clear();
    indices_.clear();
    for (const Particle& p : particles) {
        const Vec2 centre = toNode.apply(p.origin) + p.pos;
        const float half = p.size / 2;
        // Extreme settings can overflow the motion; such a particle is not drawn.
        if (!std::isfinite(centre.x) || !std::isfinite(centre.y) || !std::isfinite(half)) continue;
        // Clockwise turn with y up.
        const float c = std::cos(p.rotation * kRadiansPerDegree),
                    s = std::sin(p.rotation * kRadiansPerDegree);
        // Clamping comes after tinting: a channel of 1.5 under a tint of 128 gives 192, not 128.
        // Alpha follows the node's opacity instead of the tint.
        const Color4B color{toByte(p.color.r * tint.r / 255), toByte(p.color.g * tint.g / 255),
                            toByte(p.color.b * tint.b / 255), toByte(p.color.a * opacity)};
        // Taken from the vertex count, not the particle's index, because skipped particles add no
        // vertices.
        const int first = static_cast<int>(vertices_.size());
        for (int k = 0; k < 4; ++k) {
            const float x = kCorner[k][0] * half, y = kCorner[k][1] * half;
            // At 90 degrees c is 0 and s is 1, so with half 8 the top left corner (-8, 8) lands at
            // (8, 8), the top right.
            vertices_.push_back(
                {{centre.x + x * c + y * s, centre.y - x * s + y * c}, color, {kUv[k][0], kUv[k][1]}});
        }
        // Two triangles sharing the diagonal 0-2; the second quad gets 4, 5, 6, 4, 6, 7.
        for (const int k : {0, 1, 2, 0, 2, 3})
            indices_.push_back(first + k);
    }
    if (vertices_.empty()) return;
    // One call draws the whole system. Only the destination factor picks the blend mode;
    // blendSource has no say here.
    renderer.drawTriangles(texture_.get(), vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()), transform,
                           emitter_.config().isAdditive() ? BlendMode::Additive : BlendMode::Alpha);
}

} // namespace ze
