#pragma once
// The UI pictures: each painter file contributes its pictures to one list,
// which the generator paints in parallel and writes under their file names.

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace content::ui {

struct Picture {
    std::string name; // file name in the content folder
    int width = 0;    // pixels, transparent border included
    int height = 0;
    // Paints onto a cleared surface of width x height pixels (cairo y down).
    std::function<void(cairo_t* cr, double width, double height)> paint;
};

using PictureList = std::vector<Picture>;

void addBackgrounds(PictureList& list);
void addTitle(PictureList& list);
void addPlayButton(PictureList& list);
void addFoliage(PictureList& list);
void addIconButtons(PictureList& list);
void addPageDots(PictureList& list);
void addHints(PictureList& list);
void addChoiceCards(PictureList& list);
void addLevelButtons(PictureList& list);

} // namespace content::ui
