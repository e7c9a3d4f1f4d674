#pragma once
// A layer holding menu items. It claims a touch that begins on an enabled, visible item (topmost
// first), shows that item as selected while the finger stays on it, and activates it when the
// finger is released on it. A disabled or invisible menu (or one under an invisible parent)
// takes no touch. Menus are single-touch handlers of priority -128 that swallow the touches
// they claim. Like every layer, a new menu covers the design area with its position at the
// centre of the screen (the items' origin); set the position you want.

#include "engine/core/layer.h"
#include "engine/input/menu_item.h"

#include <memory>
#include <vector>

namespace ze {

class Menu : public Layer {
public:
    static constexpr int kHandlerPriority = -128;
    static std::unique_ptr<Menu> create();
    // Adds the items as children in order (later items are drawn on top).
    static std::unique_ptr<Menu> create(std::vector<std::unique_ptr<MenuItem>> items);
    Menu();

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

private:
    MenuItem* itemForTouch(const Touch* touch) const;
    bool isItem(const MenuItem* item) const; // still one of this menu's children
    bool enabled_ = true;
    MenuItem* selectedItem_ = nullptr;
    bool tracking_ = false;
};

} // namespace ze
