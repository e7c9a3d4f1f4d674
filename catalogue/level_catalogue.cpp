#include "catalogue/level_catalogue.h"

namespace zanthorel {

const LevelEntry* findLevel(std::span<const LevelEntry> levels, int number) {
    // Entries are stored in level order, so the number is the index plus one.
    if (number < 1 || number > static_cast<int>(levels.size())) return nullptr;
    const LevelEntry& entry = levels[static_cast<size_t>(number - 1)];
    return entry.number == number ? &entry : nullptr;
}

std::span<const LevelEntry> categoryLevels(Category category) {
    return category == Category::Fruit ? fruitLevels() : vegetableLevels();
}

} // namespace zanthorel
