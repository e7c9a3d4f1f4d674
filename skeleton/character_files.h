#pragma once

#include "skeleton/loaded.h"
#include "skeleton/skeleton_data.h"

#include <memory>
#include <string>
#include <vector>

namespace ze {
class Texture;
}

namespace skel {

// A skeleton file read together with its atlas and the atlas's page images.
struct CharacterFiles {
    std::shared_ptr<const SkeletonData> data;
    std::vector<std::shared_ptr<ze::Texture>> pages; // by atlas page index
};

// Both names resolve in the content dir; page images are looked up beside the atlas and loaded
// through the texture cache. The error names the file at fault.
Loaded<CharacterFiles> loadCharacterFiles(const std::string& skeletonFile, const std::string& atlasFile,
                                          float scale);

// The page images loadCharacterFiles asks the texture cache for, by the same names, for a screen
// to name them ahead. Empty when the atlas cannot be read or parsed (loading it tells why).
std::vector<std::string> atlasPagePictures(const std::string& atlasFile);

} // namespace skel
