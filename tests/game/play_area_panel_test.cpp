// The settings panel (gear, menu, sound, share) and the back key.
#include "game_fixture.h"

#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/input/input_queue.h"
#include "engine/input/menu.h"
#include "engine/input/menu_item.h"
#include "engine/render/texture.h"
#include "game/app/game_state.h"
#include "game/app/navigation.h"
#include "game/app/platform_bridge.h"
#include "game/play/play_area.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

namespace game_test {
namespace {

using zanthorel::PlayArea;

// Where the panel's buttons sit on the screen: the menu at (760, -10), the
// gear at (199, 711) in it, the open items one 64-pixel button height apart.
constexpr ze::Vec2 kGear{959, 701};
// The panel's own coordinates plus the menu's offset give these points. The gear is at 760 + 199 =
// 959 and -10 + 711 = 701, and the items follow at 701 - 64 = 637, then 573 and 509.
constexpr ze::Vec2 kMenuItem{959, 637};
constexpr ze::Vec2 kSoundItem{959, 573};
constexpr ze::Vec2 kShareItem{959, 509};
// Unlike the points above, this one is in the menu's coordinates, so it is compared with
// getPosition() and not tapped. Adding (760, -10) turns it into kGear.
constexpr ze::Vec2 kFolded{199, 711};

// Stands in for the platform and keeps its calls as text in the order they came. The test owns it;
// setPlatformBridge gets just a pointer.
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

// Reads a pixel as one 32-bit value, so the surface must have 4 bytes per pixel and (x, y) must
// lie inside it. Rows are stepped by pitch, which may be larger than width * 4.
ze::Color3B pixelAt(SDL_Surface* picture, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(picture->pixels) + y * picture->pitch;
    Uint8 r, g, b;
    SDL_GetRGB(*reinterpret_cast<const Uint32*>(row + x * 4), picture->format, &r, &g, &b);
    return {r, g, b};
}

class PanelTest : public PlayAreaTest {
protected:
    void TearDown() override {
        // A bridge declared in a test body is already destroyed when this runs, so the pointer is
        // cleared before the base fixture tears the game down.
        zanthorel::setPlatformBridge(nullptr);
        PlayAreaTest::TearDown();
    }
    // Presses the gear and waits until the items have slid out and can be pressed.
    void openPanel() {
        tapAt(kGear);
        stepFor(1.05);
    }
};

TEST_F(PanelTest, ItemsStayHiddenAndDeadUntilTheGearOpensThePanel) {
    PlayArea* play = open(1);
    stepTo(0.1);
    tapAt(kMenuItem); // nothing there yet: the items lie disabled under the gear
    EXPECT_EQ(screen(), play);
    EXPECT_FALSE(play->isSettingPanelOpen);

    // The time is taken before the tap, so that the sound of the press falls inside the window
    // soundsSince looks at.
    const double pressed = now();
    tapAt(kGear);
    EXPECT_TRUE(play->isSettingPanelOpen);
    EXPECT_EQ(soundsSince(pressed), std::vector<std::string>{"other button.mp3"});
    // The two waits bracket the moment the items come alive: still disabled at 0.9 s, enabled by
    // 1.05 s.
    stepFor(0.9);
    EXPECT_FALSE(play->Menu_Button->isEnabled());
    stepFor(0.15);
    for (ze::MenuItemImage* item : {play->Menu_Button, play->Sound_Button, play->Share_Button}) {
        EXPECT_TRUE(item->isEnabled());
        EXPECT_FLOAT_EQ(item->getPositionX(), 199);
    }
    // Each item rests 64 below the one before it in menu coordinates: 711 - 64 = 647, then 583 and
    // 519.
    EXPECT_FLOAT_EQ(play->Menu_Button->getPositionY(), 647);
    EXPECT_FLOAT_EQ(play->Sound_Button->getPositionY(), 583);
    EXPECT_FLOAT_EQ(play->Share_Button->getPositionY(), 519);
}

TEST_F(PanelTest, ASecondGearPressWithinASecondSendsTheItemsBackDisabled) {
    PlayArea* play = open(1);
    stepTo(0.1);
    tapAt(kGear);
    stepFor(0.5);
    tapAt(kGear);
    EXPECT_FALSE(play->isSettingPanelOpen);
    // By now 1.6 s have passed since the first press, so an enabling timer left over from it would
    // have fired and shown up in the checks below.
    stepFor(1.1);
    for (ze::MenuItemImage* item : {play->Menu_Button, play->Sound_Button, play->Share_Button}) {
        EXPECT_FALSE(item->isEnabled());
        EXPECT_EQ(item->getPosition(), kFolded);
    }
    EXPECT_FALSE(play->isScheduled("EnabledPanel"));
}

TEST_F(PanelTest, ThePanelCannotBePressedWhileAPartIsDragged) {
    PlayArea* play = open(1);
    stepTo(2.3);
    dragPart(0, {600, 600});
    EXPECT_FALSE(play->Setting_Panel->isVisible());
    tapAt(kGear); // a second finger
    EXPECT_FALSE(play->isSettingPanelOpen);
}

TEST_F(PanelTest, TheSoundSwitchChangesOnlyTheVolumesAndCarriesToTheNextScreen) {
    PlayArea* play = open(1);
    EXPECT_EQ(pictureOf(play->Sound_Button), "Setting_sound.png");
    openPanel();
    // The switch mutes through the two volumes. The click is therefore still requested while the
    // sound is off, and no pause may be traced at any time in the run.
    const double pressed = now();
    tapAt(kSoundItem);
    EXPECT_EQ(zanthorel::music, 0);
    EXPECT_EQ(tracedSince("volume", pressed), (std::vector<std::string>{"music 0.0", "effects 0.0"}));
    EXPECT_EQ(soundsSince(pressed), std::vector<std::string>{"other button.mp3"});
    EXPECT_EQ(pictureOf(play->Sound_Button), "Setting_sound-off.png");
    EXPECT_TRUE(tracedSince("pause", 0).empty());

    ze::queueBackKey();
    stepFor(1.2); // the level selection, then a new play screen
    ze::director().replaceScene(zanthorel::playScene(zanthorel::Category::Fruit));
    ze::stepFrames(1);
    EXPECT_EQ(tracedSince("scene", pressed), (std::vector<std::string>{"Level_Selection", "PlayArea"}));
    PlayArea* next = screen();
    ASSERT_NE(next, nullptr);
    // The new screen has had no tap yet, so its picture can come only from zanthorel::music, which
    // outlives the screen that changed it.
    EXPECT_EQ(pictureOf(next->Sound_Button), "Setting_sound-off.png");

    openPanel();
    tapAt(kSoundItem);
    EXPECT_EQ(zanthorel::music, 1);
    EXPECT_EQ(pictureOf(next->Sound_Button), "Setting_sound.png");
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
    // "share " is six characters long, so substr(6) leaves the image path. Comparing as paths
    // instead of strings keeps differences in separators from mattering.
    EXPECT_EQ(std::filesystem::path(bridge.calls[0].substr(6)), std::filesystem::path(saved));
    EXPECT_TRUE(traced("bridge", "Open_Share_Sheet"));
    // Both were hidden for the picture, as the pixels below show, and must be back on the live
    // screen afterwards.
    EXPECT_TRUE(play->Setting_Panel->isVisible());
    EXPECT_TRUE(play->Help_Button->isVisible());

    SDL_Surface* loaded = IMG_Load(saved.c_str());
    ASSERT_NE(loaded, nullptr);
    // pixelAt needs 32-bit pixels, whatever format the PNG was loaded in. The conversion makes a
    // second surface, so both have to be freed.
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(picture->w, 1024);
    EXPECT_EQ(picture->h, 768);
    // PNG rows run top-down: a design point (x, y) is pixel (x, 768 - y).
    EXPECT_EQ(pixelAt(picture, static_cast<int>(kGear.x), 768 - static_cast<int>(kGear.y)),
              kBackgroundColour);
    EXPECT_EQ(pixelAt(picture, static_cast<int>(kShareItem.x), 768 - static_cast<int>(kShareItem.y)),
              kBackgroundColour);
    EXPECT_EQ(pixelAt(picture, 44, 768 - 714), kBackgroundColour);
    // Without this check an empty picture in the background colour would pass the three checks
    // above.
    EXPECT_NE(pixelAt(picture, 512, 768 - 384), kBackgroundColour); // the board is in the picture
    SDL_FreeSurface(picture);
}

TEST_F(PanelTest, TheMenuButtonLeavesForTheLevelSelectionOfTheCategory) {
    PlayArea* play = open(1);
    openPanel();
    const double pressed = now();
    tapAt(kMenuItem);
    EXPECT_EQ(tracedSince("stopall", pressed).size(), 1u);
    EXPECT_EQ(soundsSince(pressed), std::vector<std::string>{"other button.mp3"});
    stepFor(0.35);
    EXPECT_NE(screen(), play);
    EXPECT_EQ(tracedSince("scene", pressed), std::vector<std::string>{"Level_Selection"});
}

TEST_F(PlayAreaTest, TheBackKeyStopsTheVoiceAndFadesToTheLevelSelection) {
    PlayArea* play = open(1);
    stepTo(1.6); // the instruction is playing
    const double pressed = now();
    ze::queueBackKey();
    ze::stepFrames(1);
    EXPECT_EQ(tracedSince("stopall", pressed).size(), 1u);
    // The fade is still running 0.9 s after the key's frame and has ended 0.2 s later, which pins
    // its length to roughly one second.
    stepFor(0.9);
    EXPECT_TRUE(ze::director().isInTransition());
    stepFor(0.2);
    EXPECT_FALSE(ze::director().isInTransition());
    EXPECT_NE(screen(), play);
    EXPECT_EQ(tracedSince("scene", pressed), std::vector<std::string>{"Level_Selection"});
}

} // namespace
} // namespace game_test
