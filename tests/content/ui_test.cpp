// The generated UI pictures: each one the screens load is there, decodes,
// keeps its transparent border and fits where the screens put it; and each
// level button opens, and shows, the level the selection screens expect.

#include "catalogue/design_area.h"
#include "catalogue/level_buttons.h"
#include "catalogue/level_catalogue.h"
#include "catalogue/level_resources.h"
#include "catalogue/resource_name.h"
#include "content/common/output.h"
#include "content/common/png.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Checks the generated pictures against the screen layout, and the button tables against the level
// catalogue. The picture tests take names from a table or from buttonNames(), load them through
// one shared cache and measure size, clear border and painted pixels. A picture that can't be read
// comes back as an empty image, so the tests look at its width before they trust other
// measurements. The button tests use no pictures: they compare the tables with fixed pairs and
// with the catalogue.
const std::filesystem::path kContent = ZANTHOREL_CONTENT_DIR;

// Where a picture goes on screen limits its size (design units, 1 px each).
struct Fit {
    const char* name;
    // Inclusive limit; a picture of exactly this size still fits.
    int maxWidth;
    int maxHeight;
    const char* why;
};

// Where a row names a point, the limit is twice the distance from it to the nearer screen edge.
// The back button at x 100 may be 2 * 100 = 200 wide, the help button at x 44 may be 88. Their
// heights end at the same line: 670 + 196 / 2 and 714 + 108 / 2 are both 768. Moving a button on
// its screen means working out its limits again.
const Fit kFits[] = {
    {"zanthorel.png", 1000, 400, "title across the top"},
    {"play.png", 300, 300, "play button over the stripe"},
    {"play-stripe.png", 700, 700, "stripe behind the play button"},
    {"grass.png", 800, 400, "grass tuft"},
    {"grass1.png", 800, 400, "grass tuft"},
    {"leaf.png", 400, 300, "corner bush"},
    {"leaf1.png", 500, 300, "hanging leaves"},
    {"leaf2.png", 500, 300, "hanging leaves"},
    {"leaf-3.png", 500, 300, "hanging leaves"},
    {"Main_Sound_on.png", 200, 200, "sound button"},
    {"Main_Sound_Off.png", 200, 200, "sound button"},
    {"Level_esy.png", 487, 700, "easy and hard side by side, 50 apart"},
    {"Level_hard.png", 487, 700, "easy and hard side by side, 50 apart"},
    {"Level_fruits.png", 480, 700, "category pictures centred 480 apart"},
    {"Level_vegitable.png", 480, 700, "category pictures centred 480 apart"},
    {"Setting_back.png", 200, 196, "back button at (100, 670) on screen"},
    {"Setting_setting.png", 130, 134, "gear at (959, 701) on screen"},
    {"Setting_menu.png", 130, 150, "panel item under the gear"},
    {"Setting_sound.png", 130, 150, "panel item under the gear"},
    {"Setting_sound-off.png", 130, 150, "panel item under the gear"},
    {"Setting_share.png", 130, 150, "panel item under the gear"},
    {"Level_Selected.png", 50, 50, "page indicators 50 apart"},
    {"Level_UnSelected.png", 50, 50, "page indicators 50 apart"},
    {"help_button.png", 88, 108, "help button at (44, 714) on screen"},
    {"Indication_Hand.png", 400, 400, "hint hand"},
    {"Indication.png", 300, 300, "hint mark"},
};

// Level buttons sit in columns 180 apart and rows 200 apart.
constexpr int kButtonMaxWidth = 180, kButtonMaxHeight = 200;

// Button pictures are numbered from 1 without gaps in each category, whatever level the button
// opens. The count comes from the button table, so a button added there is checked without a
// change here.
std::vector<std::string> buttonNames() {
    std::vector<std::string> names;
    for (const auto category : {zanthorel::Category::Fruit, zanthorel::Category::Vegetable}) {
        const int buttons = static_cast<int>(zanthorel::buttonLevels(category).size());
        for (int d = 1; d <= buttons; ++d)
            names.push_back(zanthorel::resourceName(zanthorel::levelResources(category).levelButton, d));
    }
    return names;
}

class UiPictures : public ::testing::Test {
protected:
    // Decoded once for the whole suite: the checks only read them.
    static const content::Image& picture(const std::string& name) {
        // A map keeps its elements in place when others are added, so a reference handed out
        // earlier stays valid. The page indicator test relies on this when it holds two pictures
        // at once.
        static std::map<std::string, content::Image> cache;
        auto it = cache.find(name);
        if (it == cache.end()) {
            auto image = content::readPng(kContent / name);
            // A failed read is stored too, as an empty image, so the file isn't tried again.
            it = cache.emplace(name, image.value_or(content::Image{})).first;
        }
        return it->second;
    }
};

// Looks at alpha alone: colour left under a fully transparent pixel doesn't matter.
bool borderIsClear(const content::Image& image) {
    const int b = content::kTransparentBorder;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const bool edge = x < b || y < b || x >= image.width - b || y >= image.height - b;
            if (edge && image.at(x, y)[3] != 0) return false;
        }
    return true;
}

// The limit itself counts. Each comparison adds 0 or 1.
int pixelsAtLeast(const content::Image& image, int alpha) {
    int count = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            count += image.at(x, y)[3] >= alpha;
    return count;
}

TEST_F(UiPictures, SpritesDecodeKeepTheirBorderAndFitTheirPlace) {
    for (const Fit& fit : kFits) {
        SCOPED_TRACE(fit.name);
        const content::Image& image = picture(fit.name);
        // Anything narrower would be border and no picture. This also catches the empty image of a
        // failed read.
        ASSERT_GT(image.width, 2 * content::kTransparentBorder) << "missing or broken";
        EXPECT_TRUE(borderIsClear(image));
        EXPECT_LE(image.width, fit.maxWidth) << fit.why;
        EXPECT_LE(image.height, fit.maxHeight) << fit.why;
        // More than a fiftieth of the pixels must be at least half opaque: a 200 by 200 picture
        // needs over 800.
        EXPECT_GT(pixelsAtLeast(image, 128), image.width * image.height / 50) << "nearly empty";
    }
}

TEST_F(UiPictures, PageIndicatorsShareOneSizeSoTheSelectedCoversTheOther) {
    const content::Image& on = picture("Level_Selected.png");
    const content::Image& off = picture("Level_UnSelected.png");
    EXPECT_EQ(on.width, off.width);
    EXPECT_EQ(on.height, off.height);
}

TEST_F(UiPictures, BackgroundsCoverTheScreenWithTheirBorderJustOutside) {
    for (const char* name : {"bg.png", "backgrounds_ipad.png"}) {
        SCOPED_TRACE(name);
        const content::Image& image = picture(name);
        const int b = content::kTransparentBorder;
        constexpr int kWidth = static_cast<int>(zanthorel::kDesignWidth);
        constexpr int kHeight = static_cast<int>(zanthorel::kDesignHeight);
        // The exact size has to hold first, because the pixel count below is compared with the
        // area inside the border.
        ASSERT_EQ(image.width, kWidth + 2 * b);
        ASSERT_EQ(image.height, kHeight + 2 * b);
        EXPECT_TRUE(borderIsClear(image));
        // The border is clear and adds nothing, so the count reaches the screen's area only if
        // each pixel inside is fully opaque.
        EXPECT_EQ(pixelsAtLeast(image, 255), kWidth * kHeight) << "every pixel of the screen is covered";
    }
}

TEST_F(UiPictures, EveryLevelButtonDecodesKeepsItsBorderAndFitsTheGrid) {
    // Collects the distinct sizes; one entry at the end means that the buttons agree.
    std::set<std::pair<int, int>> sizes;
    for (const std::string& name : buttonNames()) {
        SCOPED_TRACE(name);
        const content::Image& image = picture(name);
        ASSERT_GT(image.width, 0) << "missing or broken";
        EXPECT_TRUE(borderIsClear(image));
        EXPECT_LE(image.width, kButtonMaxWidth);
        EXPECT_LE(image.height, kButtonMaxHeight);
        sizes.insert({image.width, image.height});
    }
    EXPECT_EQ(sizes.size(), 1u) << "all buttons share one size";
}

// A button whose item failed to paint shows an empty window: a smooth
// gradient without a single edge. An item brings outlines and markings.
TEST_F(UiPictures, EveryLevelButtonShowsItsItem) {
    for (const std::string& name : buttonNames()) {
        SCOPED_TRACE(name);
        const content::Image& image = picture(name);
        ASSERT_GT(image.width, 0);
        int edges = 0, total = 0;
        // Samples the middle of the button, away from its frame and lower part: at 100 by 100,
        // rows 15 to 69 and columns 15 to 84, 3850 pixels in total. Stopping at 85 % of the width
        // also keeps x + 1 inside the picture.
        for (int y = image.height * 15 / 100; y < image.height * 70 / 100; ++y)
            for (int x = image.width * 15 / 100; x < image.width * 85 / 100; ++x, ++total) {
                const uint8_t *p = image.at(x, y), *q = image.at(x + 1, y);
                // A pixel is an edge when red, green and blue together differ by more than 40 from
                // the pixel on its right. Neighbours in a smooth gradient stay below that.
                edges += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 40;
            }
        EXPECT_GT(edges, total / 100);
    }
}

// Fruit button d opens level L(d); catalogue fruits without a button are skipped.
struct ButtonCase {
    int button;
    int level;
};

TEST(LevelButtons, FruitButtonsOpenTheLevelsOfTheSelectionTable) {
    // The pairs sit mostly beside gaps. A button's number is its level less the skipped levels
    // below it: level 13 has 5, 11 and 12 below it, so it belongs to button 10.
    const ButtonCase cases[] = {{1, 1},   {4, 4},   {5, 6},   {10, 13}, {11, 15},
                                {13, 19}, {20, 31}, {21, 32}, {30, 41}, {31, 42},
                                {38, 50}, {40, 52}, {41, 53}, {44, 57}, {46, 59}};
    // Ends the test on another size, since the pairs index up to button 46.
    ASSERT_EQ(zanthorel::fruitButtonLevels().size(), 46u);
    for (const ButtonCase& c : cases)
        EXPECT_EQ(zanthorel::fruitButtonLevels()[static_cast<size_t>(c.button - 1)], c.level)
            << "button " << c.button;
}

TEST(LevelButtons, EveryButtonedFruitExistsOnceAndTheSkippedOnesHaveNoButton) {
    const auto& levels = zanthorel::fruitButtonLevels();
    EXPECT_TRUE(std::is_sorted(levels.begin(), levels.end()));
    // In a sorted list equal levels stand side by side, so finding no equal neighbours proves that
    // there are no duplicates.
    EXPECT_EQ(std::adjacent_find(levels.begin(), levels.end()), levels.end());
    for (int level : levels)
        EXPECT_NE(zanthorel::findLevel(zanthorel::fruitLevels(), level), nullptr) << level;
    for (int skipped : {5, 11, 12, 14, 17, 18, 20, 22, 24, 26, 29, 49, 56, 60, 61})
        EXPECT_EQ(std::count(levels.begin(), levels.end(), skipped), 0) << skipped;
    // The 15 numbers skipped above and the buttoned levels must add up to the catalogue. A fruit
    // added without a button fails here until it is listed as skipped.
    EXPECT_EQ(levels.size() + 15, zanthorel::fruitLevels().size());
}

TEST(LevelButtons, EveryVegetableLevelHasItsButton) {
    EXPECT_EQ(zanthorel::vegetableButtonLevels().size(), zanthorel::vegetableLevels().size());
}

} // namespace
