#pragma once
// A node that shows a particle emitter, loaded from a particle description .plist.
//
//   auto sparks = ze::ParticleSystem::create("ToolCompleteParticle.plist");
//   sparks->setPosition(266, 396);
//   sparks->setEndSize(12);
//   layer->addChild(std::move(sparks), 10000)->restart();
//
// The node updates itself every frame while on stage. When its duration has passed it stops
// emitting, its particles live out, and it stays in the tree, inactive, until removed. A file
// that is missing or broken gives one log line and an empty system.

#include "engine/core/node.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/vertex.h"

#include <memory>
#include <string>
#include <vector>

namespace ze {

class Texture;

class ParticleSystem : public Node {
public:
    enum class PositionType {
        Free,     // particles stay where they were born in the world
        Relative, // particles follow the node's parent, not the node itself
        Grouped,  // particles move with the node
    };

    // `file` resolves against the content dir; the texture beside it.
    static std::unique_ptr<ParticleSystem> create(const std::string& file);
    ParticleSystem(ParticleConfig config, std::shared_ptr<Texture> texture);

    // Emits from the beginning: the clock restarts and living particles are cleared.
    void restart();
    bool isActive() const { return emitter_.isActive(); }
    std::size_t getParticleCount() const { return emitter_.particles().size(); }

    // Apply to particles born from now on.
    void setStartSize(float size) { emitter_.config().startSize = size; }
    float getStartSize() const { return emitter_.config().startSize; }
    void setEndSize(float size) { emitter_.config().endSize = size; }
    float getEndSize() const { return emitter_.config().endSize; }
    void setDuration(float seconds) { emitter_.config().duration = seconds; }
    float getDuration() const { return emitter_.config().duration; }
    void setPositionType(PositionType type) { positionType_ = type; }
    PositionType getPositionType() const { return positionType_; }

    const ParticleEmitter& emitter() const { return emitter_; }
    // Where particle i is drawn, in this node's space (its position type applied).
    Vec2 getParticlePosition(std::size_t i) const;
    const std::shared_ptr<Texture>& getTexture() const { return texture_; }

    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& transform) override;

private:
    // Where a particle born at `origin` (in the space its position type records) sits in this
    // node's space, as a transform of that space.
    Affine originToNode() const;
    Vec2 currentOrigin() const;

    ParticleEmitter emitter_;
    std::shared_ptr<Texture> texture_;
    PositionType positionType_ = PositionType::Free;
    // Kept between frames so drawing allocates nothing once the system has warmed up.
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace ze
