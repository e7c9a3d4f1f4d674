// The fruit and vegetable level selections, headless in simulated time: the
// intro, choosing a level, the page indicators, the remembered page, the ways
// out, the button wave and the full-screen ad. Shared behaviour is tested over
// both categories.

#include "catalogue/level_buttons.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/input/input_queue.h"
#include "engine/input/menu.h"
#include "engine/input/menu_item.h"
#include "game/core/game_state.h"
#include "game/core/navigation.h"
#include "game/selection/level_selection_screen.h"
#include "game/selection/scroll_layer.h"
#include "selection_fixture.h"

#include <algorithm>
#include <set>
#include <vector>

using game_test::fingerDown;
using game_test::fingerMove;
using game_test::fingerUp;
using game_test::stroke;
using zanthorel::Category;
using zanthorel::LevelSelectionScreen;

namespace {

// Length of one simulated frame. A change is noticed at a frame boundary, so timings are compared
// with this tolerance plus a little for rounding.
constexpr double kFrame = 1.0 / 60;

const char* categoryName(Category category) {
    return category == Category::Fruit ? "fruits" : "vegetables";
}

// Returns a reference, so a test can both read the page and set it before a screen is built. Zero
// means the category has not been shown yet and makes the screen play its intro.
int& rememberedPage(Category category) {
    return category == Category::Fruit ? zanthorel::Fruits_Which_Page : zanthorel::Vegetable_Which_Page;
}

// The pager's x when the given page is in view: 0 for page 1, minus two page widths for page 3.
float anchorOf(int page) {
    return -(page - 1) * game_test::kDesignSize.width; // a page is as wide as the design area
}

// Drives the selection screen through real touches and steps of simulated time. The helpers look
// the screen up anew on each call, because reopening replaces it. Within a test the first screen
// comes from open or openOn, and later ones from reopen or reopenOn.
class LevelSelectionTest : public game_test::SelectionTest {
protected:
    zanthorel::ScrollLayer* pager() const { return screen()->scrollLayer(); }
    ze::Vec2 indicator(int k) const { return screen()->selectedIndicator(k)->getPosition(); }
    // Opens the selection on a remembered page (touch on at once, no intro).
    LevelSelectionScreen* openOn(Category category, int page, int windowWidth = 128, int windowHeight = 96) {
        // Has to be set before the screen is built, since the starting page and the choice between
        // intro and no intro depend on it.
        rememberedPage(category) = page;
        return open(category, windowWidth, windowHeight);
    }
    LevelSelectionScreen* reopenOn(Category category, int page) {
        rememberedPage(category) = page;
        return reopen(category);
    }
    // An indicator tap, then the 1 s pause it gives the screen's touch handling.
    void jumpTo(int page) {
        fingerDown(indicator(page));
        fingerUp(indicator(page));
        // The extra 0.05 s is three frames of margin; a touch made before the pause ends would be
        // ignored by the screen.
        stepFor(1.05);
    }
};

// Expected intro timetable of one category, in seconds since the screen was built. The screen's
// touch handling and the pager's are separate switches, so they have separate times.
struct IntroCase {
    Category category;
    int pages;
    double onPageOneBy;                             // the last glide ends
    double screenTouchOn;                           // the screen's own touch handling comes on
    std::vector<std::pair<double, double>> blocked; // the pager ignores touches
};

TEST_F(LevelSelectionTest, FirstVisitGlidesFromTheLastPageToTheFirstWithTouchesBlocked) {
    // Glide g, counted from 0, starts at 0.5 + 0.5 * g and ends 0.3 s later, so the last one ends
    // at 2.8 s with five pages and at 2.3 s with four. The fruits' fifth glide starts at 2.5 s,
    // after the first block has ended, and a second block starts with it. The vegetables' fourth
    // starts at 2.0 s, still inside their single block.
    const IntroCase cases[] = {
        {Category::Fruit, 5, 2.8, 3.5, {{0.5, 2.3}, {2.5, 4.3}}},
        {Category::Vegetable, 4, 2.3, 3.0, {{0.5, 2.3}}},
    };
    for (const IntroCase& c : cases) {
        SCOPED_TRACE(categoryName(c.category));
        LevelSelectionScreen* selection =
            c.category == Category::Fruit ? open(c.category) : reopen(c.category);
        ASSERT_NE(selection, nullptr);
        EXPECT_EQ(runningSceneName(),
                  c.category == Category::Fruit ? "Level_Selection" : "Level_Selection_Vegetables");
        EXPECT_EQ(selection->pageCount(), c.pages);
        EXPECT_EQ(zanthorel::Which_Page, c.pages);
        EXPECT_FLOAT_EQ(pager()->getPositionX(), anchorOf(c.pages));
        EXPECT_EQ(selection->background()->getContentSize().width, game_test::kMenuBackgroundSize.width);

        // The loop watches every frame and notes the time whenever one of the two switches flips,
        // so an extra or missing flip is caught as well as a late one.
        std::vector<double> blockChanges, touchOn;
        bool allowed = true, touch = selection->isTouchEnabled();
        EXPECT_FALSE(touch);
        double onPageOne = -1;
        int glide = 0; // each glide starts 0.5 s after the previous and lasts 0.3 s
        // Runs past the latest expected event, the end of the fruits' second block at 4.3 s.
        while (elapsed() < 5.0) {
            ze::stepFrames(1);
            if (pager()->isTouchAllowed() != allowed) {
                allowed = !allowed;
                blockChanges.push_back(elapsed());
            }
            if (selection->isTouchEnabled() != touch) {
                touch = !touch;
                touchOn.push_back(elapsed());
            }
            // Page 1 lies at exactly 0, so the plain comparison works. The negative start value
            // makes sure that just the first arrival is kept.
            if (onPageOne < 0 && pager()->getPositionX() == 0) onPageOne = elapsed();
            // Samples 0.05 s after a glide has ended and before the next one starts. For the
            // fruits, glide 0 is read at 0.85 s on page 5 and glide 4 at 2.85 s on page 1.
            if (glide < c.pages && elapsed() >= 0.85 + 0.5 * glide) {
                EXPECT_FLOAT_EQ(pager()->getPositionX(), anchorOf(c.pages - glide)) << "glide " << glide;
                ++glide;
            }
        }
        // Each blocked stretch gives two flips, off and on again, so stretch i sits at entries 2 *
        // i and 2 * i + 1.
        ASSERT_EQ(blockChanges.size(), 2 * c.blocked.size());
        for (std::size_t i = 0; i < c.blocked.size(); ++i) {
            EXPECT_NEAR(blockChanges[2 * i], c.blocked[i].first, kFrame + 1e-6);
            EXPECT_NEAR(blockChanges[2 * i + 1], c.blocked[i].second, kFrame + 1e-6);
        }
        // One flip in the whole run: the screen's touch handling comes on and is not taken away
        // again.
        ASSERT_EQ(touchOn.size(), 1u);
        EXPECT_NEAR(touchOn[0], c.screenTouchOn, kFrame + 1e-6);
        EXPECT_NEAR(onPageOne, c.onPageOneBy, kFrame + 1e-6);
        EXPECT_EQ(zanthorel::Which_Page, 1);
        EXPECT_TRUE(selection->selectedIndicator(1)->isVisible());
        EXPECT_FALSE(selection->selectedIndicator(2)->isVisible());
    }
}

TEST_F(LevelSelectionTest, FirstDragAfterTheIntroPagesOnlyWhereTheIntroLeavesDraggingOn) {
    struct Case {
        Category category;
        double dragAt;
        int pageAfterFirstDrag;
    };
    const Case cases[] = {
        {Category::Fruit, 4.4, 1},     // the first release only turns dragging back on
        {Category::Vegetable, 2.4, 2}, // pager free again, the screen's touch still off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(categoryName(c.category));
        if (c.category == Category::Fruit)
            open(c.category);
        else
            reopen(c.category);
        // The fruits' pager is free from 4.3 s. The vegetables' is free from 2.3 s, but their
        // screen takes touches from 3.0 s, so 2.4 s falls in between.
        stepTo(c.dragAt);
        stroke({{800, 650}, {600, 650}, {400, 650}});
        stepFor(0.5);
        EXPECT_EQ(pager()->getCurrentPage(), c.pageAfterFirstDrag);
        EXPECT_EQ(zanthorel::Which_Page, c.pageAfterFirstDrag);
        // The same stroke again must turn one page in both categories: fruits go from 1 to 2,
        // vegetables from 2 to 3.
        stroke({{800, 650}, {600, 650}, {400, 650}});
        stepFor(0.5);
        EXPECT_EQ(pager()->getCurrentPage(), c.pageAfterFirstDrag + 1);
    }
}

TEST_F(LevelSelectionTest, ATapOnAButtonOpensItsLevel) {
    struct Case {
        Category category;
        int page;
        int button; // display number d
        int level;
    };
    // Fruit buttons and levels drift apart because some levels have no button. Levels 5, 11, 12
    // and 14 are left out, so button 11 carries level 15. Vegetable buttons carry their own
    // number.
    const Case cases[] = {
        {Category::Fruit, 1, 5, 6},     {Category::Fruit, 2, 11, 15},     {Category::Fruit, 5, 46, 59},
        {Category::Vegetable, 1, 1, 1}, {Category::Vegetable, 4, 39, 39},
    };
    openOn(Category::Fruit, 1);
    // The names are read from the scenes themselves, so the test does not depend on how they are
    // spelled.
    const std::string fruitPlay = nameOf(zanthorel::playScene(Category::Fruit));
    const std::string vegetablePlay = nameOf(zanthorel::playScene(Category::Vegetable));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << categoryName(c.category) << " button " << c.button);
        // No button carries level 0, so a value left over from the case before cannot pass for
        // this one's choice.
        zanthorel::Current_Level = 0;
        LevelSelectionScreen* selection = reopenOn(c.category, 1);
        if (c.page != 1) jumpTo(c.page);
        const ze::Vec2 at = buttonCentre(c.button);
        const double chosenAt = now();
        fingerDown(at);
        fingerUp(at);
        // The level and the remembered page are set when the finger lifts, half a second before
        // the scene changes. During that wait the screen and the back button's menu are both dead,
        // so nothing can compete with the choice.
        EXPECT_EQ(zanthorel::Current_Level, c.level);
        EXPECT_FALSE(selection->isTouchEnabled());
        EXPECT_FALSE(static_cast<ze::Menu*>(selection->backButton()->getParent())->isEnabled());
        EXPECT_EQ(rememberedPage(c.category), c.page);
        stepFor(0.45);
        EXPECT_EQ(screen(), selection) << "the play screen comes 0.5 s after the tap";
        stepFor(0.5);
        EXPECT_EQ(runningSceneName(), c.category == Category::Fruit ? fruitPlay : vegetablePlay);
        const std::vector<std::string> sounds = soundsSince(chosenAt);
        // Counted instead of comparing the whole list, because other sounds may fall into the same
        // stretch of time.
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "particle.mp3"), 1);
    }
}

TEST_F(LevelSelectionTest, AChildsWobblyTapOpensTheLevelWhateverTheTouchBeforeIt) {
    openOn(Category::Fruit, 1);
    const ze::Vec2 at = buttonCentre(3);
    // A touch before it that ends at the button's x.
    stroke({{at.x + 60, 700}, {at.x, 700}});
    stepFor(0.5);
    zanthorel::Current_Level = 0;
    // The finger moves 8 up and then to 3 below the start, with x unchanged. That must still count
    // as a tap, even though the previous stroke ended at this very x.
    fingerDown(at);
    fingerMove({at.x, at.y + 8}); // up and down only
    fingerMove({at.x, at.y - 3});
    fingerUp({at.x, at.y - 3});
    EXPECT_EQ(zanthorel::Current_Level, 3);
}

TEST_F(LevelSelectionTest, ButtonsCarryTheLevelsOfTheirTable) {
    // Fruit levels that no button may lead to. These 15 and the 46 buttons account for levels 1 to
    // 61 without a gap.
    const int noButton[] = {5, 11, 12, 14, 17, 18, 20, 22, 24, 26, 29, 49, 56, 60, 61};
    LevelSelectionScreen* fruits = openOn(Category::Fruit, 1);
    // A set drops duplicates, so a size of 46 also shows that no two buttons share a level. A
    // button's tag is its level plus 500.
    std::set<int> fruitLevels;
    for (int d = 1; d <= fruits->buttonCount(); ++d)
        fruitLevels.insert(fruits->levelButton(d)->getTag() - 500);
    EXPECT_EQ(fruits->buttonCount(), 46);
    EXPECT_EQ(fruitLevels.size(), 46u);
    for (int level : noButton)
        EXPECT_EQ(fruitLevels.count(level), 0u) << "fruit level " << level;

    LevelSelectionScreen* vegetables = reopenOn(Category::Vegetable, 1);
    ASSERT_EQ(vegetables->buttonCount(), 39);
    for (int d = 1; d <= 39; ++d)
        EXPECT_EQ(vegetables->levelButton(d)->getTag(), 500 + d);

    // The grid: page 5 of the fruits holds 41-45 above and 46 at the left below.
    reopenOn(Category::Fruit, 5);
    // A page has two rows of five. Buttons 41 and 45 are the ends of the upper row, and 46, the
    // sixth on its page, starts the lower row at the same x as 41.
    for (int d : {41, 45, 46}) {
        const ze::Vec2 at = buttonCentre(d);
        EXPECT_FLOAT_EQ(at.x, d == 45 ? 869 : 149);
        EXPECT_FLOAT_EQ(at.y, d == 46 ? 300 : 500);
    }
}

TEST_F(LevelSelectionTest, AReleaseAfterADragChoosesNothingEvenOnAButton) {
    for (Category category : {Category::Fruit, Category::Vegetable}) {
        SCOPED_TRACE(categoryName(category));
        if (category == Category::Fruit)
            openOn(category, 1);
        else
            reopenOn(category, 1);
        zanthorel::Current_Level = 0;
        const ze::Vec2 on = buttonCentre(3);
        // The stroke ends exactly where it began, so comparing the two end points would take it
        // for a tap. The way out to 200 and back has to be remembered for the release to choose
        // nothing.
        stroke({on, {on.x + 200, on.y}, on});
        EXPECT_EQ(zanthorel::Touch_Tap, 2);
        // Longer than the 0.5 s after which a chosen level would open, so a wrong choice would
        // have left this screen by now.
        stepFor(1.0);
        EXPECT_EQ(zanthorel::Current_Level, 0);
        ASSERT_NE(screen(), nullptr);
        EXPECT_TRUE(screen()->isTouchEnabled());
        EXPECT_FLOAT_EQ(pager()->getPositionX(), 0);
    }
}

TEST_F(LevelSelectionTest, AnIndicatorTapShowsItsPageAtOnceAndPausesTouchForOneSecond) {
    struct Case {
        Category category;
        int indicator;
        float x;
    };
    const Case cases[] = {{Category::Fruit, 3, 462}, {Category::Vegetable, 4, 587}};
    for (const Case& c : cases) {
        SCOPED_TRACE(categoryName(c.category));
        LevelSelectionScreen* selection =
            c.category == Category::Fruit ? openOn(c.category, 1) : reopenOn(c.category, 1);
        zanthorel::Current_Level = 0;
        EXPECT_FLOAT_EQ(indicator(c.indicator).x, c.x);
        EXPECT_FLOAT_EQ(indicator(c.indicator).y, 124);
        fingerDown(indicator(c.indicator));
        fingerUp(indicator(c.indicator));
        EXPECT_FLOAT_EQ(pager()->getPositionX(), anchorOf(c.indicator));
        EXPECT_FALSE(selection->isTouchEnabled());
        // The page number and the lit indicator are checked after one more frame, while the
        // pager's position is already right when the finger lifts.
        ze::stepFrames(1);
        EXPECT_EQ(zanthorel::Which_Page, c.indicator);
        for (int k = 1; k <= selection->pageCount(); ++k)
            EXPECT_EQ(selection->selectedIndicator(k)->isVisible(), k == c.indicator) << "indicator " << k;
        // Brackets the one-second pause: touch is still off shortly before it ends and on again
        // just after.
        stepFor(0.9);
        EXPECT_FALSE(selection->isTouchEnabled());
        stepFor(0.1);
        EXPECT_TRUE(selection->isTouchEnabled());
        EXPECT_FLOAT_EQ(pager()->getPositionX(), anchorOf(c.indicator));
        EXPECT_EQ(screen(), selection);
        EXPECT_EQ(zanthorel::Current_Level, 0);
    }
}

TEST_F(LevelSelectionTest, ReturnVisitsOpenOnTheRememberedPageOfTheirOwnCategory) {
    open(Category::Fruit);
    // Past 4.3 s, when the fruits' intro gives the pager back. Button 13 below is on page 2, so
    // the jump has to come first.
    stepTo(4.4);
    jumpTo(2);
    chooseButton(13);
    EXPECT_EQ(zanthorel::Fruits_Which_Page, 2);
    EXPECT_EQ(zanthorel::Vegetable_Which_Page, 0);

    // The vegetables have not been shown yet: they start with their intro.
    reopen(Category::Vegetable);
    // Page 4 is the vegetables' last page, which is where an intro begins; the page remembered for
    // the fruits has no influence here.
    EXPECT_EQ(zanthorel::Which_Page, 4);
    // The vegetables' screen takes touches from 3.0 s on.
    stepTo(3.1);
    jumpTo(3);
    chooseButton(22);
    EXPECT_EQ(zanthorel::Current_Level, 22);
    EXPECT_EQ(zanthorel::Vegetable_Which_Page, 3);
    EXPECT_EQ(zanthorel::Fruits_Which_Page, 2);

    // Coming back: the remembered page at once, no intro, touch on.
    for (auto [category, page] : {std::pair{Category::Fruit, 2}, std::pair{Category::Vegetable, 3}}) {
        SCOPED_TRACE(categoryName(category));
        LevelSelectionScreen* selection = reopen(category);
        EXPECT_EQ(zanthorel::Which_Page, page);
        EXPECT_FLOAT_EQ(pager()->getPositionX(), anchorOf(page));
        EXPECT_TRUE(selection->isTouchEnabled());
        // An intro would have blocked the pager and begun gliding at 0.5 s, so unchanged values at
        // 1.5 s rule out one that starts late.
        stepTo(1.5);
        EXPECT_TRUE(pager()->isTouchAllowed());
        EXPECT_TRUE(pager()->isDragEnabled());
        EXPECT_FLOAT_EQ(pager()->getPositionX(), anchorOf(page));
        EXPECT_TRUE(selection->isTouchEnabled());
    }
}

TEST_F(LevelSelectionTest, WaysBackLeadToTheCategoryScreenAndAllButTheBackKeyRememberThePage) {
    enum class Way { BackButton, SecondBackPicture, BackKey };
    struct Case {
        Category category;
        Way way;
        // The two pages differ so that the result tells the cases apart: 3 means the page was
        // stored on leaving, 2 means the old value was left alone.
        int remembered; // opened on page 2, left from page 3
        const char* sound;
    };
    const Case cases[] = {
        {Category::Fruit, Way::BackButton, 3, "other button.mp3"},
        {Category::Fruit, Way::SecondBackPicture, 3, "other button.mp3"},
        {Category::Fruit, Way::BackKey, 2, nullptr},
        {Category::Vegetable, Way::BackButton, 3, "other button.mp3"},
        {Category::Vegetable, Way::SecondBackPicture, 3, "other button.mp3"},
        {Category::Vegetable, Way::BackKey, 2, nullptr},
    };
    openOn(Category::Fruit, 2);
    const std::string category = nameOf(zanthorel::categoryScene());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << categoryName(c.category) << " way " << static_cast<int>(c.way));
        LevelSelectionScreen* selection = reopenOn(c.category, 2);
        jumpTo(3);
        const double leftAt = now();
        switch (c.way) {
        case Way::BackButton:
            fingerDown({100, 670});
            fingerUp({100, 670});
            break;
        case Way::SecondBackPicture:
            fingerDown(selection->secondBackPicture()->getPosition());
            fingerUp(selection->secondBackPicture()->getPosition());
            break;
        case Way::BackKey:
            ze::queueBackKey();
            // The key is only queued, so a frame has to run before its effect, the stopped sounds,
            // can be traced.
            ze::stepFrames(1);
            EXPECT_FALSE(tracedSince("stopall", leftAt).empty());
            break;
        }
        stepFor(1.2);
        EXPECT_EQ(runningSceneName(), category);
        EXPECT_EQ(rememberedPage(c.category), c.remembered);
        const std::vector<std::string> sounds = soundsSince(leftAt);
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "other button.mp3"), c.sound ? 1 : 0);
    }
}

// One screen up, once: the chosen level waits on a timer of this screen, which ends with it.
TEST_F(LevelSelectionTest, TheBackKeyRightAfterALevelWasChosenGoesToTheCategoryScreenOnce) {
    openOn(Category::Fruit, 1);
    const double chosenAt = now();
    fingerDown(buttonCentre(2));
    fingerUp(buttonCentre(2));
    // Well inside the 0.5 s wait for the play screen, so the level's timer is still pending when
    // the key arrives.
    stepFor(0.1);
    ze::queueBackKey();
    // Long enough for the pending level to have opened if its timer had survived the screen, which
    // the count of zero play scenes below rules out.
    stepFor(2.0);
    const std::string category = nameOf(zanthorel::categoryScene());
    EXPECT_EQ(runningSceneName(), category);
    const std::vector<std::string> scenes = tracedSince("scene", chosenAt);
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), category), 1);
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), nameOf(zanthorel::playScene(Category::Fruit))), 0);
    EXPECT_EQ(tracedSince("stopall", chosenAt).size(), 1u);
}

TEST_F(LevelSelectionTest, AFullScreenAdIsAskedForOnTheThirdCompletionOfItsOwnCategory) {
    struct Case {
        Category category;
        int fruitCount, vegetableCount;
        bool ad;
        int fruitAfter, vegetableAfter;
    };
    // The second and fourth rows fill the other category's counter. It must neither bring up an ad
    // here nor be reset, while a counter that does trigger one goes back to 0.
    const Case cases[] = {
        {Category::Fruit, 3, 0, true, 0, 0},
        {Category::Fruit, 2, 3, false, 2, 3},
        {Category::Vegetable, 0, 3, true, 0, 0},
        {Category::Vegetable, 3, 2, false, 3, 2},
    };
    openOn(Category::Fruit, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << categoryName(c.category) << " " << c.fruitCount << "/" << c.vegetableCount);
        zanthorel::level_count = c.fruitCount;
        zanthorel::level_count_veggie = c.vegetableCount;
        reopenOn(c.category, 1);
        const double built = now();
        // The request is due at 0.2 s: nothing may be traced at 0.18 s, and it must be there at
        // 0.23 s.
        stepFor(0.18);
        EXPECT_TRUE(tracedSince("bridge", built) == std::vector<std::string>{}) << "nothing before 0.2 s";
        stepFor(0.05);
        const std::vector<std::string> calls = tracedSince("bridge", built);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "ShowFullScreenAd"), c.ad ? 1 : 0);
        EXPECT_EQ(zanthorel::level_count, c.fruitAfter);
        EXPECT_EQ(zanthorel::level_count_veggie, c.vegetableAfter);
        stepFor(1.0);
    }
}

TEST_F(LevelSelectionTest, EveryTwoSecondsTheButtonsOfThePageOnScreenJumpInTurn) {
    struct Case {
        Category category;
        int page;
        int buttons;
    };
    const Case cases[] = {{Category::Fruit, 1, 10}, {Category::Fruit, 5, 6}, {Category::Vegetable, 4, 9}};
    openOn(Category::Fruit, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << categoryName(c.category) << " page " << c.page);
        LevelSelectionScreen* selection = reopenOn(c.category, c.page);
        // Page 5 of the fruits starts at 41 and holds 41 to 46; page 4 of the vegetables holds 31
        // to 39.
        const int first = (c.page - 1) * 10 + 1;
        // The wave begins at 2.2 s, but its first button jumps 0.1 s later, so all of them are
        // still at rest here.
        stepTo(2.2 + 0.05);
        for (int d = first; d < first + c.buttons; ++d)
            EXPECT_EQ(selection->levelButton(d)->numberOfRunningActions(), 0u) << "button " << d;
        for (int i = 0; i < c.buttons; ++i) {
            // Button i jumps at 2.2 + 0.1 * (i + 1) and is looked at 0.05 s into its turn, before
            // the next one starts. The sixth button of page 5, for example, is read at 2.85 s.
            stepTo(2.2 + 0.1 * (i + 1) + 0.05);
            EXPECT_EQ(selection->levelButton(first + i)->numberOfRunningActions(), 2u)
                << "button " << first + i;
            if (i + 1 < c.buttons) {
                EXPECT_EQ(selection->levelButton(first + i + 1)->numberOfRunningActions(), 0u);
            }
        }
        // A tenth of a second after the next button's turn would have come if the wave ran on past
        // its page. The neighbours on both sides are checked where they exist.
        stepTo(2.2 + 0.1 * (c.buttons + 2));
        if (first + c.buttons <= selection->buttonCount()) {
            EXPECT_EQ(selection->levelButton(first + c.buttons)->numberOfRunningActions(), 0u);
        }
        if (first > 1) {
            EXPECT_EQ(selection->levelButton(first - 1)->numberOfRunningActions(), 0u);
        }
    }
}

TEST_F(LevelSelectionTest, ATapOfASecondFingerChoosesNothing) {
    openOn(Category::Fruit, 1);
    // The first finger rests on an empty spot and stays down while the second one taps a button.
    fingerDown({512, 650}, 0);
    fingerDown(buttonCentre(2), 1);
    fingerUp(buttonCentre(2), 1);
    fingerUp({512, 650}, 0);
    stepFor(1.0);
    EXPECT_NE(screen(), nullptr);
    // Button 2 carries level 2, so the value would have changed from 1 if the second finger's tap
    // had counted.
    EXPECT_EQ(zanthorel::Current_Level, 1);
}

TEST_F(LevelSelectionTest, TallPhonesShowTheVegetablesOnThePlayBackground) {
    // This window shape makes the game take the device for a tall phone, which the next line
    // confirms before the layout is checked.
    LevelSelectionScreen* vegetables = openOn(Category::Vegetable, 1, 1136, 640);
    ASSERT_TRUE(zanthorel::isIphone5);
    EXPECT_EQ(vegetables->background()->getContentSize().width, game_test::kPlayBackgroundSize.width);
    EXPECT_FLOAT_EQ(vegetables->background()->getPositionX(), game_test::kDesignCentre.x);
    EXPECT_FLOAT_EQ(vegetables->levelButton(1)->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(vegetables->selectedIndicator(1)->getScaleY(), 1.3f);
    // The fruits keep the menu background on the same device, so the swap depends on the category
    // as well as on the screen shape.
    LevelSelectionScreen* fruits = reopenOn(Category::Fruit, 1);
    EXPECT_EQ(fruits->background()->getContentSize().width, game_test::kMenuBackgroundSize.width);
}

} // namespace
