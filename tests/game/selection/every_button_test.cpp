// Every level button of both selections, reached as a child reaches it (swipes
// or a page indicator), opens the play screen of exactly the level the
// catalogue's button table gives it.
#include "catalogue/level_buttons.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "game/core/game_state.h"
#include "game/core/navigation.h"
#include "game/selection/level_selection_screen.h"
#include "selection_fixture.h"

namespace game_test {
namespace {

using zanthorel::Category;

constexpr int kButtonsPerPage = 10;
constexpr float kSwipeY = 650; // above the buttons, below the back button's row

class EveryButton : public SelectionTest, public testing::WithParamInterface<Category> {
protected:
    // A fresh selection on page 1, as a return visit opens it (no intro, touch on).
    void openOnFirstPage(bool first) {
        rememberedPage() = 1;
        if (first) {
            open(GetParam());
        } else {
            reopen(GetParam());
        }
    }
    int& rememberedPage() const {
        return GetParam() == Category::Fruit ? zanthorel::Fruits_Which_Page : zanthorel::Vegetable_Which_Page;
    }
    void swipeToNextPage() {
        stroke({{800, kSwipeY}, {600, kSwipeY}, {400, kSwipeY}});
        stepFor(0.5);
    }
    // An indicator tap, then the 1 s in which the screen takes no touches.
    void tapIndicator(int page) {
        tapAt(screen()->selectedIndicator(page)->getPosition());
        stepFor(1.05);
    }
};

TEST_P(EveryButton, OpensThePlayScreenOfItsOwnLevel) {
    const std::span<const int> levels = zanthorel::buttonLevels(GetParam());
    const std::string play = nameOf(zanthorel::playScene(GetParam()));
    for (int d = 1; d <= static_cast<int>(levels.size()); ++d) {
        SCOPED_TRACE(testing::Message() << "button " << d);
        openOnFirstPage(d == 1);
        ASSERT_NE(screen(), nullptr);
        const int page = (d - 1) / kButtonsPerPage + 1;
        // Odd buttons by the indicator, even ones by swiping page after page.
        if (page > 1 && d % 2 == 1) {
            tapIndicator(page);
        } else {
            for (int p = 1; p < page; ++p)
                swipeToNextPage();
        }
        ASSERT_EQ(zanthorel::Which_Page, page);
        zanthorel::Current_Level = 0;
        chooseButton(d);
        EXPECT_EQ(zanthorel::Current_Level, levels[d - 1]);
        EXPECT_EQ(runningSceneName(), play);
        EXPECT_EQ(rememberedPage(), page);
    }
}

INSTANTIATE_TEST_SUITE_P(Categories, EveryButton, testing::Values(Category::Fruit, Category::Vegetable),
                         [](const testing::TestParamInfo<Category>& info) {
                             return std::string(info.param == Category::Fruit ? "Fruits" : "Vegetables");
                         });

} // namespace
} // namespace game_test
