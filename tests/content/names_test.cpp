// Every resource name the game can ask for exists in the generated folder:
// the fixed names of the screens and the names built from the catalogues and
// the level-numbered patterns. Each group reports all its missing files at once.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "catalogue/level_catalogue.h"
#include "catalogue/level_resources.h"
#include "catalogue/resource_name.h"
#include "catalogue/voice_lines.h"
#include "content/common/output.h"

namespace {

const std::filesystem::path kContent = ZANTHOREL_CONTENT_DIR;

using Names = std::vector<std::string>;

// The names of `wanted` that are not a non-empty file of the content folder.
Names missing(const Names& wanted) {
    // Order and duplicates are kept, so a name wanted twice is also listed twice. The error_code
    // overloads do not throw when a path cannot be examined, and || asks for the size only once
    // the path is known to be a regular file.
    Names absent;
    for (const std::string& name : wanted) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(kContent / name, error) ||
            std::filesystem::file_size(kContent / name, error) == 0)
            absent.push_back(name);
    }
    return absent;
}

std::string listed(const Names& names) {
    std::string text;
    // Caps the report at 40 names so a wholly missing folder stays readable: 45 missing files give
    // 40 lines and "... and 5 more".
    for (std::size_t i = 0; i < names.size() && i < 40; ++i)
        text += "\n  \"" + names[i] + "\"";
    if (names.size() > 40) text += "\n  ... and " + std::to_string(names.size() - 40) + " more";
    return text;
}

// A macro rather than a function, so that a failure is reported at the line of the calling test;
// the do-while makes it a single statement. The argument must not use a variable called absent,
// because the macro's own would hide it.
#define EXPECT_ALL_EXIST(names)                                                                              \
    do {                                                                                                     \
        const Names absent = missing(names);                                                                 \
        EXPECT_TRUE(absent.empty()) << absent.size() << " missing:" << listed(absent);                       \
    } while (false)

// Pictures, sounds, particles and the font named by the screens themselves.
TEST(ResourceNames, FixedNamesOfTheScreens) {
    // The list stands in parentheses because braces do not protect commas from the preprocessor,
    // which would otherwise split it into many macro arguments.
    EXPECT_ALL_EXIST(
        (Names{// Main, difficulty and category screens, level selection.
               "bg.png", "backgrounds_ipad.png", "zanthorel.png", "play-stripe.png", "play.png", "leaf.png",
               "grass.png", "grass1.png", "leaf-3.png", "leaf2.png", "leaf1.png", "Main_Sound_on.png",
               "Main_Sound_Off.png", "Level_esy.png", "Level_hard.png", "Level_fruits.png",
               "Level_vegitable.png", "Setting_back.png", "Level_Selected.png", "Level_UnSelected.png",
               // Play screens: help, hint and the settings panel.
               "help_button.png", "Indication_Hand.png", "Indication.png", "Setting_setting.png",
               "Setting_menu.png", "Setting_sound.png", "Setting_sound-off.png", "Setting_share.png",
               // Particles.
               "ToolCompleteParticle.plist", "PhaseCompleteParticle.plist", "Pondrel_logo2.plist",
               "leavesBushes.plist", "sack.plist",
               // Sounds and voices.
               "MUSIC.mp3", "fruit tap.mp3", "Vegetable tap.mp3", "fruit put.mp3", "other button.mp3",
               "Play Button.mp3", "vegetable & fruit break sparkle.mp3", "particle.mp3",
               // The label font, asked for as "Marker Felt" and "Marker Felt.ttf".
               "Marker Felt.ttf"}));
}

TEST(ResourceNames, PraiseAndInstructionLines) {
    Names names;
    for (const zanthorel::VoiceLine& line : zanthorel::praiseLines())
        names.push_back(line.file);
    // Both the even and the odd line of a category are wanted, so a gap in either one shows up.
    for (zanthorel::Category category : zanthorel::kCategories)
        for (const zanthorel::VoiceLine& line :
             {zanthorel::instructionLines(category).even, zanthorel::instructionLines(category).odd})
            names.push_back(line.file);
    EXPECT_ALL_EXIST(names);
}

// The level-numbered pictures and the spoken name of every level of a category.
Names levelNames(zanthorel::Category category) {
    // A level of 3 parts gives 3 names for the level and 2 for each part, 9 in all. With hard
    // pictures there is one more for the level and one more for each part, which makes 13.
    const zanthorel::LevelResources& patterns = zanthorel::levelResources(category);
    Names names;
    for (const zanthorel::LevelEntry& level : zanthorel::categoryLevels(category)) {
        const int n = level.number;
        names.push_back(zanthorel::resourceName(patterns.wholePicture, n));
        names.push_back(zanthorel::resourceName(patterns.wholeShadow, n));
        names.push_back(zanthorel::resourceName(patterns.spokenName, n));
        if (patterns.hardWholePicture) names.push_back(zanthorel::resourceName(patterns.hardWholePicture, n));
        for (int p = 1; p <= level.parts; ++p) {
            names.push_back(zanthorel::resourceName(patterns.partPicture, n, p));
            names.push_back(zanthorel::resourceName(patterns.partShadow, n, p));
            if (patterns.hardPartPicture)
                names.push_back(zanthorel::resourceName(patterns.hardPartPicture, n, p));
        }
    }
    return names;
}

// Holds no state; it only carries the category to TEST_P, so each category passes or fails as a
// test of its own.
class EveryLevel : public ::testing::TestWithParam<zanthorel::Category> {};

TEST_P(EveryLevel, HasItsPicturesShadowsAndSpokenName) {
    // An empty catalogue would give an empty list of names, and the check below would then pass
    // without looking at any file.
    ASSERT_FALSE(zanthorel::categoryLevels(GetParam()).empty());
    EXPECT_ALL_EXIST(levelNames(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(ResourceNames, EveryLevel, ::testing::ValuesIn(zanthorel::kCategories),
                         [](const ::testing::TestParamInfo<zanthorel::Category>& info) {
                             // gtest needs unique test names made of letters, digits and
                             // underscores. Whatever is not Fruit is called Vegetables, so a third
                             // category would need its own name here.
                             return std::string(info.param == zanthorel::Category::Fruit ? "Fruits"
                                                                                         : "Vegetables");
                         });

TEST(ResourceNames, LevelButtonsOfBothSelections) {
    struct Selection {
        zanthorel::Category category;
        // The number is given by hand and not taken from the catalogues, so it has to be changed
        // together with the selection. Buttons count from 1; 46 and 39 make 85 names.
        int buttons;
    };
    Names names;
    for (const Selection& selection :
         {Selection{zanthorel::Category::Fruit, 46}, Selection{zanthorel::Category::Vegetable, 39}})
        for (int d = 1; d <= selection.buttons; ++d)
            names.push_back(
                zanthorel::resourceName(zanthorel::levelResources(selection.category).levelButton, d));
    EXPECT_ALL_EXIST(names);
}

// The page images an atlas names: the first line of the file and the first
// line after every blank line.
Names atlasPages(const std::filesystem::path& atlas) {
    Names pages;
    std::ifstream in(atlas);
    // Set while the next non-empty line is a page name. The lines "a.png", "size: 8,8", "" and
    // "b.png" give a.png and b.png; the size line is passed over because the flag was cleared. A
    // file that cannot be opened gives no pages.
    bool expectPage = true;
    for (std::string line; std::getline(in, line);) {
        // Trimming also removes the "\r" of Windows line ends, which would keep a blank line from
        // looking empty. On a line of blanks the search gives npos, so this erase clears it; in
        // the next one npos + 1 wraps to 0, which is valid on an empty string.
        line.erase(0, line.find_first_not_of(" \t\r"));
        line.erase(line.find_last_not_of(" \t\r") + 1);
        if (line.empty()) {
            expectPage = true;
        } else if (expectPage) {
            pages.push_back(line);
            expectPage = false;
        }
    }
    return pages;
}

TEST(ResourceNames, CharacterSkeletonsWithTheirAtlasPages) {
    Names names;
    for (zanthorel::Category category : zanthorel::kCategories)
        for (const zanthorel::LevelEntry& level : zanthorel::categoryLevels(category)) {
            const std::string atlas = zanthorel::resourceName(zanthorel::kCharacterAtlas, level.animation);
            names.push_back(zanthorel::resourceName(zanthorel::kCharacterData, level.animation));
            names.push_back(atlas);
            const Names pages = atlasPages(kContent / atlas);
            // A missing atlas is already in the list checked at the end, so exists() keeps it from
            // being reported twice. Only an atlas that is there but names no page fails here.
            if (std::filesystem::exists(kContent / atlas) && pages.empty())
                ADD_FAILURE() << atlas << " names no page image";
            // Pages are added as written in the atlas, so they are looked up from the content
            // folder itself. Levels that share an animation add the same names again, which does
            // no more than repeat them in a report.
            names.insert(names.end(), pages.begin(), pages.end());
        }
    EXPECT_ALL_EXIST(names);
}

} // namespace
