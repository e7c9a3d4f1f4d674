#pragma once
// Buttons of a Menu. A MenuItemImage shows its normal picture, the selected picture while it is
// pressed and the disabled picture (or the normal one when none is given) while disabled. Its
// content size is that of the normal picture and its anchor point the centre. The callback
// runs when a press is released on the item; the sender tells items apart (by tag).

#include "engine/core/node.h"

#include <functional>
#include <memory>
#include <string>

namespace ze {

class Sprite;
class MenuItem;
using MenuCallback = std::function<void(MenuItem* sender)>;

class MenuItem : public Node {
public:
    void setCallback(MenuCallback callback) { callback_ = std::move(callback); }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    // Runs the callback when the item is enabled.
    void activate();
    // The item's content rectangle contains the GL point.
    bool hitTest(Vec2 glPoint) const;

protected:
    MenuItem() = default;

private:
    MenuCallback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

class MenuItemImage : public MenuItem {
public:
    // Empty file names leave that picture out. Missing pictures are empty (size 0).
    static std::unique_ptr<MenuItemImage> create(const std::string& normalFile,
                                                 const std::string& selectedFile, MenuCallback callback = {});
    static std::unique_ptr<MenuItemImage> create(const std::string& normalFile,
                                                 const std::string& selectedFile,
                                                 const std::string& disabledFile, MenuCallback callback);
    MenuItemImage();

    void setNormalImage(const std::string& file);
    void setSelectedImage(const std::string& file);
    void setDisabledImage(const std::string& file);
    Sprite* getNormalImage() const { return normalImage_; }
    Sprite* getSelectedImage() const { return selectedImage_; }
    Sprite* getDisabledImage() const { return disabledImage_; }

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;

private:
    Sprite* replaceImage(Sprite* old, const std::string& file);
    void updateImagesVisibility();
    Sprite* normalImage_ = nullptr;
    Sprite* selectedImage_ = nullptr;
    Sprite* disabledImage_ = nullptr;
};

} // namespace ze
