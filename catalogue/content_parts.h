#pragma once
// The content split into parts for a host that fetches it piece by piece after the game has
// started (the browser): one part per level with the files only that level reads, everything
// else in the part the game starts with. Files are named by their stems (the file name without
// its extension), so a picture's mesh goes with its picture and a skeleton's atlas and page
// with its data.

#include "catalogue/category.h"

#include <string>
#include <vector>

namespace zanthorel {

struct ContentPart {
    std::string name;               // "fruit-12"
    std::vector<std::string> stems; // "Fruits_12", "Fruits_12_Part_1", ..., "Pear"
};

// The name of a level's part: what a host is asked about before the level is built.
std::string levelPartName(Category category, int level);

// Every level's part, in the order a child is likely to reach them: the selection pages one by
// one, on each the fruit buttons' levels and then the vegetable buttons'; levels no button
// opens come last.
std::vector<ContentPart> levelParts();

} // namespace zanthorel
