// zc_characters OUTPUT_FOLDER: writes the animated character of every fruit
// and vegetable level ("%s.json", "%s.atlas" and its page, named after the
// level's animation). Exits with 1, naming each level, when a character
// cannot be laid out to fit its level.

#include "content/characters/character_model.h"
#include "content/common/output.h"
#include "content/items/every_level.h"

int main(int argc, char** argv) {
    const content::Output output = content::Output::fromArgs(argc, argv);
    return content::runForEveryLevel(
        "zc_characters", [&](content::Category category, const zanthorel::LevelEntry& level) {
            content::writeCharacterFiles(output, content::makeCharacter(category, level));
        });
}
