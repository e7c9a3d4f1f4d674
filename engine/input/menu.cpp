/*
 * Turns one touch at a time into the selection and activation of menu items. A press on an item
 * starts tracking, moves shift the selection to whatever item is under the finger, and the release
 * activates the item if the finger is still on it. Between events selectedItem_ is a plain
 * pointer, so it is checked against the current children before use.
 */
#include "engine/input/menu.h"

#include "engine/core/director.h"

#include <algorithm>

namespace ze {

std::unique_ptr<Menu> Menu::create() {
    return std::make_unique<Menu>();
}

std::unique_ptr<Menu> Menu::create(std::vector<std::unique_ptr<MenuItem>> items) {
    auto menu = create();
    for (auto& item : items)
        menu->addChild(std::move(item));
    return menu;
}

Menu::Menu() {
    Size win = director().getWinSize();
    setPosition(win.width / 2, win.height / 2);
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kHandlerPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

MenuItem* Menu::itemForTouch(const Touch* touch) const {
    Vec2 p = touch->getLocation();
    const auto& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) { // topmost first
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (item && item->isVisible() && item->isEnabled() && item->hitTest(p)) return item;
    }
    return nullptr;
}

// Compares addresses without dereferencing item, so it can be asked about an item that has since
// been destroyed.
bool Menu::isItem(const MenuItem* item) const {
    const auto& children = getChildren();
    return item && std::any_of(children.begin(), children.end(),
                               [item](const std::unique_ptr<Node>& n) { return n.get() == item; });
}

bool Menu::onTouchBegan(Touch* touch) {
    // A second finger is refused while the first is being tracked.
    if (tracking_ || !enabled_) return false;
    // A hidden ancestor hides the menu too, so the whole parent chain has to be visible.
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    selectedItem_ = itemForTouch(touch);
    if (!selectedItem_) return false;
    selectedItem_->selected();
    tracking_ = true;
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    MenuItem* item = itemForTouch(touch);
    if (item == selectedItem_) return;
    if (isItem(selectedItem_)) selectedItem_->unselected();
    // May become null when the finger slides off; tracking goes on, and sliding onto an item
    // selects it.
    selectedItem_ = item;
    if (selectedItem_) selectedItem_->selected();
}

void Menu::onTouchEnded(Touch* touch) {
    tracking_ = false;
    MenuItem* item = isItem(selectedItem_) ? selectedItem_ : nullptr;
    // Cleared before the item is called, and activate() comes last, so no member of the menu is
    // used after the item's action has run.
    selectedItem_ = nullptr;
    if (!item) return;
    item->unselected();
    // The release point counts, even when no move event reported the finger leaving. A menu
    // switched off while the finger was down (a choice made elsewhere) activates nothing.
    if (enabled_ && itemForTouch(touch) == item) item->activate();
}

void Menu::onTouchCancelled(Touch* touch) {
    (void)touch;
    tracking_ = false;
    if (isItem(selectedItem_)) selectedItem_->unselected();
    selectedItem_ = nullptr;
}

} // namespace ze
