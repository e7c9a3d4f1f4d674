#pragma once
// The scene graph node. A node has a full affine transform (position, anchor point, content
// size, scale x/y, rotation in degrees, positive clockwise), visibility, opacity (0-255,
// inherited: a child's drawn opacity is its own times its parent's), a colour tint, a tag and
// a z-order. Children are drawn in z-order, ties in the order they were added; children with
// a negative z-order are drawn before their parent.
//
// Ownership: a parent owns its children. addChild() takes the unique_ptr and returns a plain
// pointer to keep. Removing a node (or releasing its parent) stops its actions, drops its
// scheduled callbacks and frees it at the end of the current frame, so a node may remove
// itself from inside its own callbacks.

#include "engine/actions/action.h"
#include "engine/core/affine.h"
#include "engine/core/geometry.h"
#include "engine/core/scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ze {

class Renderer;
class Touch;
class NodeEffect;

class Node {
public:
    static std::unique_ptr<Node> create() { return std::make_unique<Node>(); }
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // ---- Tree
    template <class T> T* addChild(std::unique_ptr<T> child, int zOrder = 0, int tag = -1) {
        T* raw = child.get();
        addChildNode(std::unique_ptr<Node>(std::move(child)), zOrder, tag);
        return raw;
    }
    void removeChild(Node* child);
    void removeChildByTag(int tag);
    void removeAllChildren();
    void removeFromParent();
    Node* getChildByTag(int tag) const;
    // In drawing order.
    const std::vector<std::unique_ptr<Node>>& getChildren() const { return children_; }
    Node* getParent() const { return parent_; }

    // ---- Geometry
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    // Normalised: (0, 0) bottom-left, (0.5, 0.5) centre of the content size.
    void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const;
    // When set, the position places the node's bottom-left corner rather than its anchor point;
    // scale and rotation still pivot on the anchor point (layers and scenes work this way).
    void setIgnoreAnchorPointForPosition(bool ignore);
    void setContentSize(Size size);
    Size getContentSize() const { return contentSize_; }
    void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX);
    void setScaleY(float scaleY);
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    // The content rectangle (0, 0, content size) in the parent's space (axis-aligned bounds).
    Rect getBoundingBox() const;
    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const;
    // World space is design space (y up, bottom-left origin).
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;

    // ---- Appearance
    void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    std::uint8_t getOpacity() const { return opacity_; }
    // Own opacity times that of every ancestor; valid while drawing.
    std::uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    void setColor(Color3B color) { color_ = color; }
    Color3B getColor() const { return color_; }

    // ---- Identity and order
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    // Shown in the trace; a scene without a name uses its first child's name or class name.
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getName() const { return name_; }
    // Re-sorts the parent's children: the node goes after every sibling of equal z-order, as if
    // added again. Setting the current z-order changes nothing.
    void setZOrder(int zOrder);
    int getZOrder() const { return zOrder_; }

    // ---- Actions
    Action* runAction(ActionPtr action);
    void stopAction(Action* action);
    void stopAllActions();
    std::size_t numberOfRunningActions() const;

    // ---- Scheduled callbacks (see Scheduler for the rules)
    void schedule(const std::string& key, std::function<void()> fn, float interval = 0,
                  unsigned repeat = kRepeatForever, float delay = 0);
    void scheduleOnce(const std::string& key, std::function<void()> fn, float delay);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Calls update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) { (void)dt; }

    // ---- Stage. A node is running while it is part of the running scene's tree. Overrides
    // must call the base version.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running_; }
    // Stops actions and callbacks of this node and its whole subtree.
    void cleanup();

    // ---- Drawing. draw() paints this node only; `transform` maps node space to the pixels of
    // the current render target.
    virtual void draw(Renderer& renderer, const Affine& transform);
    // Draws the node and its subtree. `parentTransform` maps the parent's space to target
    // pixels. Invisible nodes draw nothing.
    void visit(Renderer& renderer, const Affine& parentTransform, std::uint8_t parentOpacity = 255);
    // The same without the node's effect (for effects that draw the node themselves).
    void visitWithoutEffect(Renderer& renderer, const Affine& parentTransform,
                            std::uint8_t parentOpacity = 255);
    // An effect takes over how the node is drawn (grid effects); nullptr removes it.
    void setEffect(std::unique_ptr<NodeEffect> effect);
    NodeEffect* getEffect() const { return effect_.get(); }

private:
    void addChildNode(std::unique_ptr<Node> child, int zOrder, int tag);
    void insertSorted(std::unique_ptr<Node> child);
    std::unique_ptr<Node> detachChild(Node* child);

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool ignoreAnchorForPosition_ = false;
    bool visible_ = true;
    bool running_ = false;
    std::uint8_t opacity_ = 255;
    std::uint8_t displayedOpacity_ = 255;
    Color3B color_;
    int tag_ = -1;
    int zOrder_ = 0;
    std::string name_;
    std::unique_ptr<NodeEffect> effect_;
    mutable Affine localTransform_;
    mutable bool transformDirty_ = true;
};

} // namespace ze
