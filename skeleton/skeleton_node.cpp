/*
 * Loads a skeleton with its atlas pages, plays animations on it and draws the result as textured
 * triangles. An update advances the animation state, applies it to the skeleton and refits the
 * content box; draw then shifts the skeleton's quads by the origin stored in that refit. Track
 * calls change just the animation state, so their effect on the pose waits for the next update,
 * while the setup-pose calls refit at once. Skeleton, state and pages are set together or not at
 * all, which is why testing skeleton_ is enough to detect an empty node.
 */
#include "skeleton/skeleton_node.h"

#include "skeleton/character_files.h"
#include "skeleton/region_cells.h"

#include "engine/platform/log.h"
#include "engine/platform/trace.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace skel {

namespace {

std::uint8_t toByte(float channel) {
    // Clamping comes first because the cast would wrap: 1.2 would become 306 and then 50. lround
    // takes halves away from zero, so 0.5 gives 127.5 and then 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

std::string formatted(const char* format, float value) {
    char text[32];
    // At most 31 characters are kept, so a huge value is cut short instead of overrunning the
    // buffer.
    std::snprintf(text, sizeof text, format, static_cast<double>(value));
    return text;
}

} // namespace

std::unique_ptr<SkeletonNode> SkeletonNode::create(const std::string& skeletonFile,
                                                   const std::string& atlasFile, float scale) {
    return std::make_unique<SkeletonNode>(skeletonFile, atlasFile, scale);
}

SkeletonNode::SkeletonNode(const std::string& skeletonFile, const std::string& atlasFile, float scale)
    : file_(skeletonFile) {
    auto files = loadCharacterFiles(skeletonFile, atlasFile, scale);
    if (!files.ok()) {
        ze::log("skeleton %s not loaded: %s", skeletonFile.c_str(), files.error.c_str());
        // Leaves skeleton_ and state_ null and schedules no updates; create still returns a node.
        return;
    }
    skeleton_ = std::make_unique<Skeleton>(files.value.data);
    state_ = std::make_unique<AnimationState>(files.value.data);
    // Quads refer to their page by its index here, so the loader's order must be kept.
    pages_ = std::move(files.value.pages);
    traceCall("load " + atlasFile);
    // Fits the box to the starting pose, so size and anchor hold before the first update.
    refreshPose();
    scheduleUpdate();
}

// Dereferences skeleton_, so callers must test that first.
bool SkeletonNode::knownAnimation(const std::string& name) {
    if (skeleton_->data().findAnimation(name)) return true;
    if (reportedNames_.insert(name).second)
        ze::log("skeleton %s has no animation '%s'", file_.c_str(), name.c_str());
    return false;
}

void SkeletonNode::traceCall(const std::string& call) const {
    ze::trace("skeleton", file_ + " " + call);
}

bool SkeletonNode::setAnimation(int track, const std::string& name, bool loop) {
    if (!skeleton_ || !knownAnimation(name)) return false;
    traceCall("set " + std::to_string(track) + " " + name + (loop ? " loop" : " once"));
    return state_->setAnimation(track, name, loop);
}

bool SkeletonNode::addAnimation(int track, const std::string& name, bool loop, float delay) {
    if (!skeleton_ || !knownAnimation(name)) return false;
    // A call with track 1, "wave", no loop and delay 0.5 is traced as "add 1 wave once 0.50".
    traceCall("add " + std::to_string(track) + " " + name + (loop ? " loop " : " once ") +
              formatted("%.2f", delay));
    return state_->addAnimation(track, name, loop, delay);
}

void SkeletonNode::clearTrack(int track) {
    if (!skeleton_) return;
    traceCall("clear " + std::to_string(track));
    state_->clearTrack(track);
}

void SkeletonNode::setTimeScale(float scale) {
    if (!skeleton_) return;
    traceCall("timescale " + formatted("%.2f", scale));
    state_->setTimeScale(scale);
}

void SkeletonNode::setToSetupPose() {
    if (!skeleton_) return;
    traceCall("setup all");
    skeleton_->setToSetupPose();
    refreshPose();
}

void SkeletonNode::setBonesToSetupPose() {
    if (!skeleton_) return;
    traceCall("setup bones");
    skeleton_->setBonesToSetupPose();
    refreshPose();
}

void SkeletonNode::setSlotsToSetupPose() {
    if (!skeleton_) return;
    traceCall("setup slots");
    skeleton_->setSlotsToSetupPose();
    refreshPose();
}

void SkeletonNode::update(float dt) {
    if (!skeleton_) return;
    state_->update(dt);
    state_->apply(*skeleton_);
    refreshPose();
}

void SkeletonNode::refreshPose() {
    skeleton_->updateWorldTransform();
    // A box at (-40, -10) of size 100 by 200 gives origin (40, 10) and anchor (0.4, 0.05). An axis
    // without extent gets 0 for both, which avoids dividing by zero.
    const Bounds box = skeleton_->bounds();
    // The content box (0, 0, w, h) covers the attachments; the anchor point is the skeleton's
    // origin, so the position places the origin and scale and rotation pivot on it.
    origin_ = {box.width > 0 ? -box.x : 0, box.height > 0 ? -box.y : 0};
    setContentSize({box.width, box.height});
    setAnchorPoint({box.width > 0 ? origin_.x / box.width : 0, box.height > 0 ? origin_.y / box.height : 0});
}

void SkeletonNode::draw(ze::Renderer& renderer, const ze::Affine& transform) {
    if (!skeleton_) return;
    quads_.clear();
    skeleton_->collectQuads(quads_);
    const ze::Color3B tint = getColor();
    const Color nodeColor{tint.r / 255.0f, tint.g / 255.0f, tint.b / 255.0f, getDisplayedOpacity() / 255.0f};

    // Quads of one page in a row go out in one call. A page with a tight mesh gives each quad
    // only the cells of the page that show something in its region.
    size_t first = 0;
    // Just neighbouring quads share a call: pages 0, 0, 1, 0 take three calls, because merging the
    // last with the first two would change what is blended over what.
    while (first < quads_.size()) {
        const int page = quads_[first].page;
        const ze::Texture* texture = pages_[static_cast<size_t>(page)].get();
        // A null mesh sends the quads of this run down the plain four-corner path below.
        const ze::PictureMesh* mesh = renderer.drawsTightMeshes() ? texture->getMesh() : nullptr;
        vertices_.clear();
        indices_.clear();
        size_t next = first;
        for (; next < quads_.size() && quads_[next].page == page; ++next) {
            const auto& quad = quads_[next];
            const Color color = quad.color * nodeColor;
            const ze::Color4B vertexColor{toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
            // Works on a copy, as the quad is const, and moves it from skeleton space into the
            // content box: with origin (40, 10), corner (-40, -10) lands on (0, 0).
            std::array<float, 8> corners = quad.corners;
            for (int k = 0; k < 8; k += 2) {
                corners[k] += origin_.x;
                corners[k + 1] += origin_.y;
            }
            if (mesh && appendRegionCells(*mesh, corners, *quad.uvs, vertexColor, vertices_, indices_))
                continue;
            // Indices count from the start of this run's vertices, so a second plain quad has base
            // 4 and adds 4, 5, 6 and 6, 7, 4, two triangles sharing a diagonal.
            const int base = static_cast<int>(vertices_.size());
            for (int k = 0; k < 8; k += 2)
                vertices_.push_back(
                    {{corners[k], corners[k + 1]}, vertexColor, {(*quad.uvs)[k], (*quad.uvs)[k + 1]}});
            for (const int corner : {0, 1, 2, 2, 3, 0})
                indices_.push_back(base + corner);
        }
        renderer.drawTriangles(texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                               static_cast<int>(indices_.size()), transform, ze::BlendMode::Alpha);
        first = next;
    }
}

} // namespace skel
