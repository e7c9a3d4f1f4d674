/*
 * Turns one level into a finished character and writes its files. The layout comes first, the
 * parts take their boxes from it, and the rig is built from both, so a model holds no pixels.
 * Writing then paints the parts, packs them into one page and saves the page, the atlas and the
 * skeleton under the layout's animation name.
 */
#include "content/characters/character_model.h"

#include "catalogue/level_resources.h"
#include "catalogue/resource_name.h"
#include "content/characters/atlas_page.h"
#include "content/characters/skeleton_json.h"
#include "content/common/output.h"
#include "content/common/picture_mesh.h"

#include <stdexcept>

namespace content {

CharacterModel makeCharacter(Category category, const zanthorel::LevelEntry& level) {
    CharacterModel model;
    model.layout = layoutCharacter(category, level);
    model.parts = characterParts(model.layout);
    model.rig = buildRig(model.layout, model.parts);
    return model;
}

void writeCharacterFiles(const Output& output, const CharacterModel& character) {
    // The body comes first: the other parts take their colours from it.
    std::vector<Image> pictures{paintPart(character.parts.front(), {})};
    const CharacterColours colours =
        sampleColours(character.layout, character.parts.front(), pictures.front());
    // Names and pictures must keep the same order, as the packer gets them as two separate lists.
    std::vector<std::string> names{character.parts.front().name};
    for (size_t i = 1; i < character.parts.size(); ++i) {
        pictures.push_back(paintPart(character.parts[i], colours));
        names.push_back(character.parts[i].name);
    }
    const AtlasPage page = packAtlasPage(character.pageName(), names, pictures);
    const std::string& base = character.layout.animation;
    // The page's mesh tells the runtime which cells of each region show something.
    const bool ok =
        writePictureWithMesh(output, character.pageName(), page.pixels) &&
        output.write(zanthorel::resourceName(zanthorel::kCharacterAtlas, base.c_str()), atlasText(page)) &&
        output.write(zanthorel::resourceName(zanthorel::kCharacterData, base.c_str()),
                     skeletonJson(character.rig));
    // The chain stops at the first failure, so files written before it stay in the folder and
    // later ones are not tried.
    if (!ok) throw std::runtime_error("cannot write the files of " + base);
}

} // namespace content
