/*
 * Keeps a sprite's texture in step with a string: creation resolves the font and sets the first
 * text, and each change of text renders a new texture in place of the old.
 */
#include "engine/text/label.h"

#include "engine/platform/log.h"
#include "engine/render/texture.h"
#include "engine/text/font_lookup.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace ze {

std::unique_ptr<Label> Label::create(const std::string& text, const std::string& fontName, float fontSize) {
    // Sizes are rounded to whole points and kept at 1 or more: 12.5 becomes 13, and 0.3 becomes 1.
    auto label = std::make_unique<Label>(resolveFontPath(fontName),
                                         std::max(1, static_cast<int>(std::lround(fontSize))));
    label->setString(text);
    return label;
}

Label::Label(const std::string& fontPath, int pointSize) : fontPath_(fontPath), pointSize_(pointSize) {}

void Label::setString(const std::string& text) {
    // Without rendered_, a first empty text would equal the initial text_ and skip render().
    if (rendered_ && text == text_) return;
    text_ = text;
    render();
}

void Label::render() {
    // Set before the outcome is known, so setting the same text again does not retry a failed
    // rendering.
    rendered_ = true;
    TTF_Font* font = openFont(fontPath_, pointSize_);
    // SDL_ttf treats text of zero width as an error, so empty text is dealt with before rendering.
    if (!font || text_.empty()) {
        setTexture(std::shared_ptr<Texture>());
        return;
    }
    // White glyphs: the node's tint colours them when drawn.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text_.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) {
        log("label: cannot render \"%s\": %s", text_.c_str(), TTF_GetError());
        setTexture(std::shared_ptr<Texture>());
        return;
    }
    setTexture(Texture::createFromSurface(surface, "label:" + text_));
    SDL_FreeSurface(surface);
}

} // namespace ze
