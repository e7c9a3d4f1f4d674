#pragma once
// A line of text drawn with a TrueType font. The text is rendered into a texture when it is
// set and again only when it changes; the colour is the node's tint, so changing it costs no
// rendering.
//
//   auto name = ze::Label::create("Pear", "Marker Felt", 80);
//   name->setColor({255, 0, 0});

#include "engine/core/sprite.h"

#include <memory>
#include <string>

namespace ze {

class Label : public Sprite {
public:
    // `fontName` resolves through the content dir ("Marker Felt" finds "Marker Felt.ttf"); a
    // missing font logs and falls back to one that exists.
    static std::unique_ptr<Label> create(const std::string& text, const std::string& fontName,
                                         float fontSize);
    Label(const std::string& fontPath, int pointSize);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    const std::string& getFontPath() const { return fontPath_; }
    int getFontSize() const { return pointSize_; }

private:
    void render();

    std::string fontPath_;
    int pointSize_;
    std::string text_;
    bool rendered_ = false;
};

} // namespace ze
