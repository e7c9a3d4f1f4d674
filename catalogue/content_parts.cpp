/*
 * Builds the list of content parts by walking the selection pages first and then both catalogues.
 * Each level becomes one part, whose file names come from the category's patterns and lose their
 * extension. The part's name doubles as the key that keeps a level from being listed twice.
 */
#include "catalogue/content_parts.h"

#include "catalogue/level_buttons.h"
#include "catalogue/level_catalogue.h"
#include "catalogue/level_resources.h"
#include "catalogue/resource_name.h"

#include <algorithm>

namespace zanthorel {
namespace {

// Cuts at the last dot only, so earlier dots stay; a name without a dot comes back whole, as rfind
// then gives npos.
std::string stem(const std::string& fileName) {
    return fileName.substr(0, fileName.rfind('.'));
}

ContentPart partOf(Category category, const LevelEntry& level) {
    const LevelResources& names = levelResources(category);
    ContentPart part{levelPartName(category, level.number), {}};
    // A null pattern means the category has no such file, as with the hard pictures of vegetables,
    // and must not reach the formatter.
    auto add = [&](const char* pattern) {
        if (!pattern) return;
        part.stems.push_back(stem(resourceName(pattern, level.number)));
    };
    auto addParts = [&](const char* pattern) {
        if (!pattern) return;
        for (int i = 1; i <= level.parts; ++i)
            part.stems.push_back(stem(resourceName(pattern, level.number, i)));
    };
    add(names.wholePicture);
    addParts(names.partPicture);
    add(names.wholeShadow);
    addParts(names.partShadow);
    add(names.hardWholePicture);
    addParts(names.hardPartPicture);
    add(names.spokenName);
    part.stems.push_back(stem(resourceName(kCharacterData, level.animation)));
    return part;
}

} // namespace

std::string levelPartName(Category category, int level) {
    return std::string(category == Category::Fruit ? "fruit-" : "vegetable-") + std::to_string(level);
}

std::vector<ContentPart> levelParts() {
    std::vector<ContentPart> parts;
    std::vector<std::string> placed;
    // The first placing of a level wins and fixes its position, so later calls for the same level
    // do nothing.
    auto place = [&](Category category, const LevelEntry& level) {
        const std::string name = levelPartName(category, level.number);
        if (std::find(placed.begin(), placed.end(), name) != placed.end()) return;
        placed.push_back(name);
        parts.push_back(partOf(category, level));
    };
    const int pages = std::max(levelButtonPages(Category::Fruit), levelButtonPages(Category::Vegetable));
    for (int page = 0; page < pages; ++page) {
        for (Category category : kCategories) {
            const std::span<const int> buttons = buttonLevels(category);
            const std::size_t first = static_cast<std::size_t>(page) * kLevelButtonsPerPage;
            // The shorter category runs out first: with 39 vegetable buttons the fifth page starts
            // at index 40, the bound is 39, and the loop adds nothing.
            for (std::size_t d = first; d < std::min(buttons.size(), first + kLevelButtonsPerPage); ++d) {
                if (const LevelEntry* level = findLevel(categoryLevels(category), buttons[d]))
                    place(category, *level);
            }
        }
    }
    // Goes over whole catalogues, yet adds only levels no button has placed, so it has to come
    // after the pages.
    for (Category category : kCategories)
        for (const LevelEntry& level : categoryLevels(category))
            place(category, level);
    return parts;
}

} // namespace zanthorel
