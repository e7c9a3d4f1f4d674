/*
 * Implements pressable nodes: a generic item that runs a callback, and one that shows pictures
 * held as child sprites. Changes to a picture, the enabled flag or the pressed flag end in
 * updateImagesVisibility(), which chooses the sprite afresh from the current state, so the setters
 * can be called in any order.
 */
#include "engine/input/menu_item.h"

#include "engine/core/sprite.h"

namespace ze {

void MenuItem::activate() {
    // Calling an empty std::function would throw, so an item without a callback does nothing.
    if (enabled_ && callback_) callback_(this);
}

bool MenuItem::hitTest(Vec2 glPoint) const {
    Size size = getContentSize();
    // The rectangle starts at (0, 0) in the item's own space, so the point is converted there
    // first.
    return Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(glPoint));
}

MenuItemImage::MenuItemImage() {
    setAnchorPoint({0.5f, 0.5f});
}

std::unique_ptr<MenuItemImage> MenuItemImage::create(const std::string& normalFile,
                                                     const std::string& selectedFile, MenuCallback callback) {
    // The empty name means no disabled picture, so the normal one stands in.
    return create(normalFile, selectedFile, {}, std::move(callback));
}

std::unique_ptr<MenuItemImage> MenuItemImage::create(const std::string& normalFile,
                                                     const std::string& selectedFile,
                                                     const std::string& disabledFile, MenuCallback callback) {
    auto item = std::make_unique<MenuItemImage>();
    item->setNormalImage(normalFile);
    item->setSelectedImage(selectedFile);
    item->setDisabledImage(disabledFile);
    item->setCallback(std::move(callback));
    return item;
}

// The item owns the sprite as its child and the returned pointer only refers to it. Callers must
// store the result, null included, since the old sprite has been removed and their old pointer no
// longer counts. An empty name thus clears a picture.
Sprite* MenuItemImage::replaceImage(Sprite* old, const std::string& file) {
    if (old) removeChild(old);
    if (file.empty()) return nullptr;
    auto sprite = Sprite::create(file);
    // Puts the picture's corner at the item's origin, so the normal picture fills the rectangle
    // that hitTest() checks.
    sprite->setAnchorPoint({0, 0});
    return addChild(std::move(sprite));
}

void MenuItemImage::setNormalImage(const std::string& file) {
    normalImage_ = replaceImage(normalImage_, file);
    // The touch area follows the normal picture alone; without one it is empty, whatever the other
    // pictures measure.
    setContentSize(normalImage_ ? normalImage_->getContentSize() : Size());
    updateImagesVisibility();
}

void MenuItemImage::setSelectedImage(const std::string& file) {
    selectedImage_ = replaceImage(selectedImage_, file);
    updateImagesVisibility();
}

void MenuItemImage::setDisabledImage(const std::string& file) {
    disabledImage_ = replaceImage(disabledImage_, file);
    updateImagesVisibility();
}

void MenuItemImage::setEnabled(bool enabled) {
    // The base class goes first, because the update reads the flag it sets; selected() and
    // unselected() keep the same order.
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemImage::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemImage::updateImagesVisibility() {
    // One picture at a time: disabled, else selected while pressed, else normal; a missing
    // disabled or selected picture falls back to the normal one.
    Sprite* shown = normalImage_;
    if (!isEnabled() && disabledImage_)
        shown = disabledImage_;
    else if (isEnabled() && isSelected() && selectedImage_)
        shown = selectedImage_;
    // With no normal picture and none for the current state, `shown` is null and every sprite is
    // hidden.
    for (Sprite* s : {normalImage_, selectedImage_, disabledImage_})
        if (s) s->setVisible(s == shown);
}

} // namespace ze
