#pragma once
// What tells one level selection from another: the fruit and the vegetable
// selections run the same code (LevelSelectionScreen) over a different style.

#include "catalogue/category.h"

#include <span>

namespace zanthorel {

struct LevelSelectionStyle {
    Category category;
    std::span<const int> (*buttonLevels)(); // level of button d at index d - 1; ten a page
    const char* buttonPicture;              // printf pattern with the button number d
    int* rememberedPage;                    // last page shown this run; 0 = not shown yet
    int* completionCounter;                 // puzzles finished since the last full-screen ad
    float firstIndicatorX;                  // page indicators stand 50 apart from here
    bool tallPhoneBackground;               // tall phones show "backgrounds_ipad.png"
    bool introStopsDragging;                // each intro step turns the pager's dragging off
    bool introOnEveryVisit;                 // the intro timer runs on return visits too
};

const LevelSelectionStyle& fruitSelectionStyle();
const LevelSelectionStyle& vegetableSelectionStyle();

} // namespace zanthorel
