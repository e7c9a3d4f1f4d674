// The settings panel: gear, menu, sound and share.
#include "game_fixture.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/input/input_queue.h"
#include "engine/input/menu.h"
#include "engine/input/menu_item.h"
#include "engine/render/texture.h"
#include "game/core/game_state.h"
#include "game/core/layout.h"
#include "game/core/navigation.h"
#include "game/core/platform_bridge.h"
#include "game/play/play_area.h"
#include "game/play/settings_panel.h"
#include "skeleton/skeleton_node.h"

#include <algorithm>
#include <filesystem>
#include <typeinfo>

namespace game_test {
namespace {

using zanthorel::PlayArea;

// Where the panel's buttons sit on the screen: the menu at (760, -10), the
// gear at (199, 711) in it, the open items one 64-pixel button height apart.
constexpr ze::Vec2 kGear{959, 701};
constexpr ze::Vec2 kMenuItem{959, 637};
constexpr ze::Vec2 kSoundItem{959, 573};
constexpr ze::Vec2 kShareItem{959, 509};
constexpr ze::Vec2 kFolded{199, 711};

class RecordingBridge : public zanthorel::PlatformBridge {
public:
    void showFullScreenAd() override { calls.push_back("ad"); }
    void openShareSheet(const std::string& imagePath) override { calls.push_back("share " + imagePath); }
    void mainActivityBackKey() override { calls.push_back("back"); }
    std::vector<std::string> calls;
};

std::string pictureOf(const ze::MenuItemImage* item) {
    return item->getNormalImage()->getTexture()->getName();
}

class PanelTest : public PlayAreaTest {
protected:
    void TearDown() override {
        zanthorel::setPlatformBridge(nullptr);
        PlayAreaTest::TearDown();
    }
    // Presses the gear and waits until the items have slid out and can be pressed.
    void openPanel() {
        tapAt(kGear);
        stepFor(1.05);
    }
};

// The panel lies over everything else the screen shows: a held part, the hint, the
// particles and the finished character.
TEST_F(PanelTest, ThePanelIsDrawnOverEveryOtherPartOfTheScreen) {
    PlayArea* play = open(1);
    const auto expectPanelOnTop = [&](const char* when) {
        SCOPED_TRACE(when);
        for (const auto& child : play->getChildren()) {
            if (child.get() == play->Setting_Panel) continue;
            EXPECT_LT(child->getZOrder(), play->Setting_Panel->getZOrder()) << typeid(*child).name();
        }
    };
    expectPanelOnTop("built");
    stepTo(4.2);
    dragPart(0, {600, 400});
    expectPanelOnTop("a part held");
    fingerUp({600, 400});
    completePuzzle();
    stepFor(4.0);
    ASSERT_TRUE(play->isLevelComplete);
    expectPanelOnTop("the character shown");
}

TEST_F(PanelTest, ItemsStayHiddenAndDeadUntilTheGearOpensThePanel) {
    PlayArea* play = open(1);
    stepTo(0.1);
    tapAt(kMenuItem); // nothing there yet: the items lie disabled under the gear
    EXPECT_EQ(screen(), play);
    EXPECT_FALSE(play->Setting_Panel->isSettingPanelOpen);

    const double pressed = now();
    tapAt(kGear);
    EXPECT_TRUE(play->Setting_Panel->isSettingPanelOpen);
    EXPECT_EQ(soundsSince(pressed), std::vector<std::string>{"other button.mp3"});
    stepFor(0.9);
    EXPECT_FALSE(play->Setting_Panel->Menu_Button->isEnabled());
    stepFor(0.15);
    for (ze::MenuItemImage* item : {play->Setting_Panel->Menu_Button, play->Setting_Panel->Sound_Button,
                                    play->Setting_Panel->Share_Button}) {
        EXPECT_TRUE(item->isEnabled());
        EXPECT_FLOAT_EQ(item->getPositionX(), 199);
    }
    EXPECT_FLOAT_EQ(play->Setting_Panel->Menu_Button->getPositionY(), 647);
    EXPECT_FLOAT_EQ(play->Setting_Panel->Sound_Button->getPositionY(), 583);
    EXPECT_FLOAT_EQ(play->Setting_Panel->Share_Button->getPositionY(), 519);
}

TEST_F(PanelTest, ASecondGearPressWithinASecondSendsTheItemsBackDisabled) {
    PlayArea* play = open(1);
    stepTo(0.1);
    tapAt(kGear);
    stepFor(0.5);
    tapAt(kGear);
    EXPECT_FALSE(play->Setting_Panel->isSettingPanelOpen);
    stepFor(1.1);
    for (ze::MenuItemImage* item : {play->Setting_Panel->Menu_Button, play->Setting_Panel->Sound_Button,
                                    play->Setting_Panel->Share_Button}) {
        EXPECT_FALSE(item->isEnabled());
        EXPECT_EQ(item->getPosition(), kFolded);
    }
    EXPECT_FALSE(play->Setting_Panel->isScheduled("EnabledPanel"));
}

TEST_F(PanelTest, ThePanelCannotBePressedWhileAPartIsDragged) {
    PlayArea* play = open(1);
    stepTo(2.3);
    dragPart(0, {600, 600});
    EXPECT_FALSE(play->Setting_Panel->isVisible());
    tapAt(kGear); // a second finger
    EXPECT_FALSE(play->Setting_Panel->isSettingPanelOpen);
}

TEST_F(PanelTest, TheSoundSwitchChangesOnlyTheVolumesAndCarriesToTheNextScreen) {
    PlayArea* play = open(1);
    EXPECT_EQ(pictureOf(play->Setting_Panel->Sound_Button), "Setting_sound.png");
    openPanel();
    const double pressed = now();
    tapAt(kSoundItem);
    EXPECT_EQ(zanthorel::music, 0);
    EXPECT_EQ(tracedSince("volume", pressed), (std::vector<std::string>{"effects 0.0", "music 0.0"}));
    EXPECT_EQ(soundsSince(pressed), std::vector<std::string>{"other button.mp3"});
    EXPECT_EQ(pictureOf(play->Setting_Panel->Sound_Button), "Setting_sound-off.png");
    EXPECT_TRUE(tracedSince("pause", 0).empty());

    ze::queueBackKey();
    stepFor(1.2); // the level selection, then a new play screen
    ze::director().replaceScene(zanthorel::playScene(zanthorel::Category::Fruit));
    ze::stepFrames(1);
    EXPECT_EQ(tracedSince("scene", pressed), (std::vector<std::string>{"Level_Selection", "PlayArea"}));
    PlayArea* next = screen();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(pictureOf(next->Setting_Panel->Sound_Button), "Setting_sound-off.png");

    openPanel();
    tapAt(kSoundItem);
    EXPECT_EQ(zanthorel::music, 1);
    EXPECT_EQ(pictureOf(next->Setting_Panel->Sound_Button), "Setting_sound.png");
}

TEST_F(PanelTest, ShareSavesTheScreenWithoutPanelAndHelpButtonAndHandsItOn) {
    RecordingBridge bridge;
    zanthorel::setPlatformBridge(&bridge);
    PlayArea* play = open(1);
    stepTo(2.3);
    openPanel();
    tapAt(kShareItem);

    const std::string saved = writableDir_ + "/Image_Save.png";
    ASSERT_TRUE(std::filesystem::exists(saved));
    EXPECT_EQ(bridge.calls.size(), 1u);
    EXPECT_EQ(std::filesystem::path(bridge.calls[0].substr(6)), std::filesystem::path(saved));
    EXPECT_TRUE(traced("bridge", "Open_Share_Sheet"));
    EXPECT_TRUE(play->Setting_Panel->isVisible());
    EXPECT_TRUE(play->Help_Button->isVisible());

    const Picture picture(saved);
    EXPECT_EQ(picture.width(), kDesignSize.width);
    EXPECT_EQ(picture.height(), kDesignSize.height);
    EXPECT_EQ(picture.at(kGear), kBackgroundColour);
    EXPECT_EQ(picture.at(kShareItem), kBackgroundColour);
    EXPECT_EQ(picture.at({44, 714}), kBackgroundColour);
    EXPECT_NE(picture.at(kDesignCentre), kBackgroundColour); // the board is in the picture
}

// The width and height of the pixels of `colour` in a picture: 0 x 0 when there are none.
ze::Size extentOf(const Picture& picture, ze::Color3B colour) {
    const std::vector<std::uint8_t> bytes = picture.rgbaBytes();
    int left = picture.width(), right = -1, top = picture.height(), bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const std::uint8_t* pixel = &bytes[4 * (static_cast<size_t>(y) * picture.width() + x)];
            if (pixel[0] != colour.r || pixel[1] != colour.g || pixel[2] != colour.b) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {0, 0};
    return {static_cast<float>(right - left + 1), static_cast<float>(bottom - top + 1)};
}

// Tall phones squeeze the play layer horizontally; for the shared picture its height is squeezed
// as well (the background stretched back to fill it), so the square shadow stays square, and both scales
// are back when the picture has been taken.
TEST_F(PanelTest, ShareOnATallPhoneKeepsTheBoardUndistortedAndRestoresTheScales) {
    RecordingBridge bridge;
    zanthorel::setPlatformBridge(&bridge);
    launch({.scene = "PlayArea", .level = 1}, 568, 320);
    PlayArea* play = screen();
    ASSERT_TRUE(zanthorel::isIphone5);
    stepFor(2.3);
    // Where a button lies on the squeezed screen.
    const auto onScreen = [&](const ze::MenuItemImage* item) {
        return play->Setting_Panel->convertToWorldSpace(item->getPosition());
    };
    tapAt(onScreen(play->Setting_Panel->Setting_Button));
    stepFor(1.05);
    tapAt(onScreen(play->Setting_Panel->Share_Button));

    ASSERT_EQ(bridge.calls.size(), 1u);
    const Picture picture(writableDir_ + "/Image_Save.png");
    const ze::Size shadow = extentOf(picture, kShadowColour);
    EXPECT_GT(shadow.width, 200);
    EXPECT_EQ(shadow.width, shadow.height);
    // The background fills the height: its top and bottom rows.
    for (const ze::Vec2 edge :
         {ze::Vec2{kDesignCentre.x, 1}, ze::Vec2{kDesignCentre.x, kDesignSize.height - 2}})
        EXPECT_EQ(picture.at(edge), kBackgroundColour);
    EXPECT_EQ(extentOf(picture, kGearColour), ze::Size(0, 0));
    EXPECT_FLOAT_EQ(play->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(play->getScaleY(), zanthorel::POSY());
    EXPECT_FLOAT_EQ(play->Background->getScaleY(), zanthorel::POSY());
    EXPECT_TRUE(play->Setting_Panel->isVisible());
    EXPECT_TRUE(play->Help_Button->isVisible());
}

// The screen being left starts nothing during the 1.0 s fade: not the break
// and the instruction due at 1.5 s, not the name due 1.5 s after the last snap.
struct LeavingCase {
    const char* name;
    bool complete;        // finish the puzzle first
    double backAt;        // seconds since the build, or since the last snap
    const char* notHeard; // the sound the screen had due during the fade
};

std::ostream& operator<<(std::ostream& os, const LeavingCase& c) {
    return os << c.name;
}

class BackKeyDuringTheShow : public PlayAreaTest, public ::testing::WithParamInterface<LeavingCase> {};

TEST_P(BackKeyDuringTheShow, TheScreenBeingLeftStartsNoSound) {
    const LeavingCase& c = GetParam();
    PlayArea* play = open(1);
    double from = 0;
    if (c.complete) {
        stepTo(4.2); // the voice gate is open for the name
        from = completePuzzle() - buildTime_;
    }
    stepTo(from + c.backAt);
    const double pressed = now();
    ze::queueBackKey();
    ze::stepFrames(1);
    ASSERT_TRUE(ze::director().isInTransition());
    EXPECT_EQ(tracedSince("stopall", pressed).size(), 1u);
    // It stands still while it fades out: the bounce, the hiding of the parts wait.
    const float scale = play->Whole_Fruit->getScaleX();
    const bool partShown = play->Fruit_Part[0]->isVisible();
    const bool characterShown = play->Fruit_Animation->isVisible();
    ze::stepFrames(29);
    EXPECT_EQ(play->Whole_Fruit->getScaleX(), scale);
    EXPECT_EQ(play->Fruit_Part[0]->isVisible(), partShown);
    EXPECT_EQ(play->Fruit_Animation->isVisible(), characterShown);

    while (ze::director().isInTransition())
        ze::stepFrames(1);
    EXPECT_NEAR(now() - pressed, 1.0, 0.02);
    EXPECT_EQ(soundsSince(pressed), std::vector<std::string>{});
    EXPECT_EQ(soundTime(c.notHeard), -1);
    EXPECT_EQ(tracedSince("scene", pressed), std::vector<std::string>{"Level_Selection"});
}

INSTANTIATE_TEST_SUITE_P(
    Moments, BackKeyDuringTheShow,
    ::testing::Values(LeavingCase{"at_the_split", false, 1.3, "vegetable & fruit break sparkle.mp3"},
                      LeavingCase{"at_the_completion", true, 0.6, "Fruits_English_1.mp3"}));

} // namespace
} // namespace game_test
