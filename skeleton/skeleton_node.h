#pragma once

#include "skeleton/animation_state.h"
#include "skeleton/skeleton.h"

#include "engine/core/node.h"
#include "engine/render/vertex.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ze {
class Texture;
}

namespace skel {

// A skeleton animation in the scene. It plays animations on tracks as the frame loop runs and
// draws the shown attachments as textured triangles, tinted by the node's colour and opacity.
//
// Position, scale, rotation (clockwise) and visibility work as on any node. The skeleton's
// origin sits at the node's position, and scale and rotation pivot on it. The node keeps its
// content size and anchor point fitted to the shown attachments, so getBoundingBox() is the
// character's box in the parent's space, ready for hit tests.
//
// A file that cannot be loaded gives one log line and an empty node: it draws nothing, its box
// is empty and its calls do nothing. An unknown animation name gives one log line (once per
// name) and leaves the tracks unchanged. Calls are traced as `skeleton <file> <call>`.
class SkeletonNode : public ze::Node {
public:
    // Both files resolve in the content dir; the atlas's page images are found beside it.
    // Lengths in the skeleton file are multiplied by scale.
    static std::unique_ptr<SkeletonNode> create(const std::string& skeletonFile, const std::string& atlasFile,
                                                float scale = 1);
    SkeletonNode(const std::string& skeletonFile, const std::string& atlasFile, float scale);

    bool isLoaded() const { return skeleton_ != nullptr; }

    // Replaces what the track plays. False for an unknown name.
    bool setAnimation(int track, const std::string& name, bool loop);
    // Queues after the track's last entry; delay <= 0 starts it when that entry ends (a looping
    // one at the end of its current loop), delay > 0 that many seconds after it started.
    bool addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    void clearTrack(int track = 0);
    // Speed of every track: 1 normal, 0.5 half speed.
    void setTimeScale(float scale);

    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();

    // Null when the node is empty.
    const AnimationState* getAnimationState() const { return state_.get(); }

    void update(float dt) override;
    void draw(ze::Renderer& renderer, const ze::Affine& transform) override;

private:
    // After the pose changed: world transforms, then content box and anchor point.
    void refreshPose();
    bool knownAnimation(const std::string& name);
    void traceCall(const std::string& call) const;

    std::string file_;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    std::vector<std::shared_ptr<ze::Texture>> pages_;
    std::set<std::string> reportedNames_;
    ze::Vec2 origin_; // the skeleton's origin in node space
    std::vector<SkeletonQuad> quads_;
    std::vector<ze::Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace skel
