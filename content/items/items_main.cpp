// zc_items OUTPUT_FOLDER: draws every fruit and vegetable level's puzzle
// pictures to fit the level catalogues. Exits with 1, naming each level, when
// a level cannot be drawn to fit (for example a home outside its item).

#include "content/common/output.h"
#include "content/items/every_level.h"
#include "content/items/level_pictures.h"

int main(int argc, char** argv) {
    const content::Output output = content::Output::fromArgs(argc, argv);
    return content::runForEveryLevel("zc_items",
                                     [&](content::Category category, const zanthorel::LevelEntry& level) {
                                         content::writeLevelPictures(output, category, level);
                                     });
}
