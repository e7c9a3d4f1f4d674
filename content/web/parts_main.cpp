// Prints the content's level parts, in the order the browser fetches them, as JSON:
// [{"name": "fruit-1", "stems": ["Fruits_1", ...]}, ...]. Every file of the content in no part is
// in the part the page starts with.
#include "catalogue/content_parts.h"

#include <nlohmann/json.hpp>

#include <iostream>

int main() {
    nlohmann::json parts = nlohmann::json::array();
    for (const zanthorel::ContentPart& part : zanthorel::levelParts())
        parts.push_back({{"name", part.name}, {"stems", part.stems}});
    std::cout << parts.dump(1) << "\n";
    return 0;
}
