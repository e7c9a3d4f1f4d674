/*
 * Builds and maintains a tree of owned nodes and draws it in z-order. Tree changes run through
 * addChildNode() and detachChild(), which pass enter and exit calls down the subtree. Geometry
 * setters only mark the local matrix stale; nodeToParentTransform() rebuilds it on demand for
 * drawing and coordinate conversion. Actions and timed callbacks are forwarded to the director's
 * action manager and scheduler, with this node as their key, so they must be withdrawn before the
 * node goes away.
 */
#include "engine/core/node.h"

#include "engine/core/director.h"
#include "engine/core/node_effect.h"
#include "engine/input/touch.h"
#include "engine/platform/log.h"

#include <algorithm>

namespace ze {

Node::Node() = default;

// Covers nodes destroyed without passing through detachChild(): the scheduler holds plain Node
// pointers, so this node's entries have to be withdrawn here.
Node::~Node() {
    Director& d = director();
    d.scheduler().unscheduleAll(this);
    d.actionManager().removeAllActionsFromTarget(this);
    // Children go first, while this node is still whole.
    children_.clear();
}

void Node::addChildNode(std::unique_ptr<Node> child, int zOrder, int tag) {
    if (!child) {
        log("ze: addChild with no node");
        return;
    }
    Node* raw = child.get();
    // Parent and z-order are set before the insert because insertSorted() reads the z-order, and
    // before onEnter() so that an override can already use getParent().
    raw->parent_ = this;
    raw->zOrder_ = zOrder;
    // A tag of -1 means none was given, so a tag set on the child beforehand survives.
    if (tag != -1) raw->tag_ = tag;
    insertSorted(std::move(child));
    if (running_) raw->onEnter();
}

void Node::insertSorted(std::unique_ptr<Node> child) {
    int z = child->zOrder_;
    // upper_bound finds the first sibling with a greater z-order, which puts ties in insertion
    // order. With siblings at -1, 0, 0, 2, a new child at 0 goes to index 3, just before the 2.
    auto at = std::upper_bound(children_.begin(), children_.end(), z,
                               [](int value, const std::unique_ptr<Node>& n) { return value < n->zOrder_; });
    children_.insert(at, std::move(child));
}

std::unique_ptr<Node> Node::detachChild(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const std::unique_ptr<Node>& n) { return n.get() == child; });
    if (it == children_.end()) return nullptr;
    // Ownership moves out before the erase, otherwise erasing the slot would destroy the child.
    // The child has thus already left children_ when onExit() runs, while its parent_ stays set
    // until the end.
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    if (owned->running_) owned->onExit();
    owned->cleanup();
    owned->parent_ = nullptr;
    return owned;
}

void Node::removeChild(Node* child) {
    // A pointer that is not a direct child gives a null result and nothing happens. Otherwise the
    // director takes ownership, so the child outlives this call.
    if (auto owned = detachChild(child)) director().releaseLater(std::move(owned));
}

void Node::removeChildByTag(int tag) {
    if (Node* child = getChildByTag(tag)) removeChild(child);
}

void Node::removeAllChildren() {
    // The list is read afresh on each turn because an onExit() override may change it. Taking the
    // last child avoids shifting the rest.
    while (!children_.empty())
        removeChild(children_.back().get());
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

// Searches direct children only; with duplicate tags the first in drawing order wins.
Node* Node::getChildByTag(int tag) const {
    for (const auto& child : children_)
        if (child->tag_ == tag) return child.get();
    return nullptr;
}

void Node::setPosition(Vec2 position) {
    position_ = position;
    transformDirty_ = true;
}

void Node::setAnchorPoint(Vec2 anchor) {
    anchor_ = anchor;
    transformDirty_ = true;
}

Vec2 Node::getAnchorPointInPoints() const {
    return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchorForPosition_ = ignore;
    transformDirty_ = true;
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    // The anchor is stored as a fraction of the size, so a new size moves the anchor offset in the
    // matrix.
    transformDirty_ = true;
}

void Node::setScale(float scale) {
    setScale(scale, scale);
}

void Node::setScale(float scaleX, float scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    transformDirty_ = true;
}

void Node::setScaleX(float scaleX) {
    setScale(scaleX, scaleY_);
}
void Node::setScaleY(float scaleY) {
    setScale(scaleX_, scaleY);
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformDirty_ = true;
}

Affine Node::nodeToParentTransform() const {
    // The cached matrix is valid only while every setter that feeds it sets transformDirty_; a new
    // geometry field needs the same.
    if (!transformDirty_) return localTransform_;
    // position * rotation * scale * (-anchor): scale and rotation pivot on the anchor point.
    Vec2 anchor = getAnchorPointInPoints();
    Affine m = Affine::rotationDegrees(rotation_) * Affine::scaling(scaleX_, scaleY_);
    Vec2 pivot = ignoreAnchorForPosition_ ? position_ + anchor : position_;
    // Picks the translation that makes the anchor land on the pivot. For size 100x50, anchor (0.5,
    // 0.5), scale 2, no rotation and position (10, 20), the anchor is (50, 25), so tx = 10 - 100 =
    // -90 and ty = 20 - 50 = -30.
    m.tx = pivot.x - (m.a * anchor.x + m.c * anchor.y);
    m.ty = pivot.y - (m.b * anchor.x + m.d * anchor.y);
    localTransform_ = m;
    transformDirty_ = false;
    return m;
}

Affine Node::nodeToWorldTransform() const {
    Affine m = nodeToParentTransform();
    // Each ancestor multiplies from the left, so a point goes through the node's own matrix first
    // and the root's last. The product is not cached.
    for (const Node* p = parent_; p; p = p->parent_)
        m = p->nodeToParentTransform() * m;
    return m;
}

Affine Node::worldToNodeTransform() const {
    return nodeToWorldTransform().inverse();
}

Rect Node::getBoundingBox() const {
    return nodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

void Node::setZOrder(int zOrder) {
    if (zOrder == zOrder_) return;
    zOrder_ = zOrder;
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const std::unique_ptr<Node>& n) { return n.get() == this; });
    // Only the slot in the parent's list changes: the node stays owned throughout and gets no
    // onExit() or onEnter().
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    parent_->insertSorted(std::move(self));
}

Action* Node::runAction(ActionPtr action) {
    if (!action) {
        log("ze: runAction with no action");
        return nullptr;
    }
    return director().actionManager().addAction(std::move(action), this);
}

void Node::stopAction(Action* action) {
    director().actionManager().removeAction(action);
}

void Node::stopAllActions() {
    director().actionManager().removeAllActionsFromTarget(this);
}

std::size_t Node::numberOfRunningActions() const {
    return director().actionManager().numberOfRunningActionsInTarget(this);
}

void Node::schedule(const std::string& key, std::function<void()> fn, float interval, unsigned repeat,
                    float delay) {
    director().scheduler().schedule(this, key, std::move(fn), interval, repeat, delay);
}

void Node::scheduleOnce(const std::string& key, std::function<void()> fn, float delay) {
    // Interval 0 with repeat 0 makes the timer die on its first firing. If the key is still
    // pending, the earlier callback and delay stay in force.
    schedule(key, std::move(fn), 0, 0, delay);
}

void Node::unschedule(const std::string& key) {
    director().scheduler().unschedule(this, key);
}

bool Node::isScheduled(const std::string& key) const {
    return director().scheduler().isScheduled(this, key);
}

// Also ends the per-frame update() calls, not just the keyed callbacks.
void Node::unscheduleAllCallbacks() {
    director().scheduler().unscheduleAll(this);
}

void Node::scheduleUpdate() {
    director().scheduler().scheduleUpdate(this);
}

void Node::unscheduleUpdate() {
    director().scheduler().unscheduleUpdate(this);
}

void Node::onEnter() {
    // Set before the loop so that a child added to this node from an onEnter() override enters at
    // once through addChildNode(). The running_ test below then keeps it from entering twice, and
    // indexing tolerates the growing vector.
    running_ = true;
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (!children_[i]->running_) children_[i]->onEnter();
}

void Node::onExit() {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->running_) children_[i]->onExit();
    // Cleared after the children have left, so they still see a running parent in their onExit().
    running_ = false;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->cleanup();
}

void Node::draw(Renderer& renderer, const Affine& transform) {
    (void)renderer;
    (void)transform;
}

void Node::visit(Renderer& renderer, const Affine& parentTransform, std::uint8_t parentOpacity) {
    if (!visible_) return;
    if (effect_) {
        effect_->visit(*this, renderer, parentTransform, parentOpacity);
        return;
    }
    visitWithoutEffect(renderer, parentTransform, parentOpacity);
}

void Node::visitWithoutEffect(Renderer& renderer, const Affine& parentTransform, std::uint8_t parentOpacity) {
    // Checked again because an effect may call this directly instead of through visit().
    if (!visible_) return;
    // Adding 127 rounds to nearest instead of down: 200 under a parent at 200 gives 40127 / 255 =
    // 157, where plain division gives 156. 255 with 255 stays 255.
    displayedOpacity_ = static_cast<std::uint8_t>((opacity_ * parentOpacity + 127) / 255);
    Affine transform = parentTransform * nodeToParentTransform();
    // The index is shared by both loops: children are sorted, so the first loop stops at the first
    // z-order of 0 or more and the second carries on from there, after this node's own drawing.
    std::size_t i = 0;
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i)
        children_[i]->visit(renderer, transform, displayedOpacity_);
    draw(renderer, transform);
    for (; i < children_.size(); ++i)
        children_[i]->visit(renderer, transform, displayedOpacity_);
}

void Node::setEffect(std::unique_ptr<NodeEffect> effect) {
    // The previous effect is destroyed here, so pointers obtained earlier from getEffect() become
    // invalid.
    effect_ = std::move(effect);
}

} // namespace ze
