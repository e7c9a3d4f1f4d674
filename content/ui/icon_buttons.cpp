// The round icon buttons: the settings panel ("Setting_setting.png" gear,
// "Setting_menu.png", "Setting_sound.png", "Setting_sound-off.png",
// "Setting_share.png"), the back button "Setting_back.png", the help button
// "help_button.png" and the main screen's sound button ("Main_Sound_on.png",
// "Main_Sound_Off.png"). One face, a colour and a glyph each.

#include "content/common/style.h"
#include "content/ui/icon_glyphs.h"
#include "content/ui/ui_picture.h"
#include "content/ui/ui_shapes.h"

namespace content::ui {
namespace {

struct IconButton {
    const char* name;
    int size;
    Colour body;
    Glyph glyph;
};

const IconButton kButtons[] = {
    {"Setting_setting.png", 96, hexColour("#ff9b21"), Glyph::Gear},
    {"Setting_menu.png", 96, hexColour("#4cbf3a"), Glyph::Menu},
    {"Setting_sound.png", 96, hexColour("#2f9be8"), Glyph::Speaker},
    {"Setting_sound-off.png", 96, hexColour("#2f9be8"), Glyph::SpeakerOff},
    {"Setting_share.png", 96, hexColour("#a25ee0"), Glyph::Share},
    {"Setting_back.png", 110, hexColour("#f2473f"), Glyph::Back},
    {"help_button.png", 88, hexColour("#1fb5a8"), Glyph::Question},
    {"Main_Sound_on.png", 128, hexColour("#f25aa0"), Glyph::Speaker},
    {"Main_Sound_Off.png", 128, hexColour("#f25aa0"), Glyph::SpeakerOff},
};

void paintIconButton(cairo_t* cr, const IconButton& b) {
    const double c = b.size / 2.0;
    // Room for the border and the shadow under the face.
    const double r = c - 2 - b.size * 0.06;
    paintRoundButton(cr, c, c - b.size * 0.02, r, b.body);
    paintGlyph(cr, b.glyph, c, c - b.size * 0.02, r * 0.9, style::outlineFor(b.body));
}

} // namespace

void addIconButtons(PictureList& list) {
    for (const IconButton& b : kButtons)
        list.push_back(
            {b.name, b.size, b.size, [&b](cairo_t* cr, double, double) { paintIconButton(cr, b); }});
}

} // namespace content::ui
