/*
 * Keeps one constant table of file name patterns per category and picks between them.
 */
#include "catalogue/level_resources.h"

namespace zanthorel {

namespace {

constexpr LevelResources kFruit{
    .wholePicture = "Fruits_%d.png",
    .partPicture = "Fruits_%d_Part_%d.png",
    .wholeShadow = "Fruits_Sedow_%d.png",
    .partShadow = "Fruits_Sedow_%d_Part_%d.png",
    .hardWholePicture = "Fruits_Color_%d.png",
    .hardPartPicture = "Fruits_Color_%d_Part_%d.png",
    .spokenName = "Fruits_English_%d.mp3",
    .levelButton = "Fruits_Level_%d.png",
};

// Vegetables are only ever played in the easy variant.
constexpr LevelResources kVegetable{
    .wholePicture = "Vagitable_%d.png",
    .partPicture = "Vagitable_%d_Part_%d.png",
    .wholeShadow = "Vagitable_Sedow_%d.png",
    .partShadow = "Vagitable_Sedow_%d_Part_%d.png",
    .hardWholePicture = nullptr,
    .hardPartPicture = nullptr,
    .spokenName = "Vegetables_English_%d.mp3",
    .levelButton = "Vagitable_Level_%d.png",
};

} // namespace

// The reference is to a constant that lives as long as the program, so callers may keep it.
// Patterns can be null for vegetables, so the hard ones need a check before they are formatted.
const LevelResources& levelResources(Category category) {
    return category == Category::Fruit ? kFruit : kVegetable;
}

} // namespace zanthorel
