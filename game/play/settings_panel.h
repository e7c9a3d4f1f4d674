#pragma once
// The fold-out panel in the play screen's upper right corner: a gear that
// slides the menu, sound and share buttons out below it. It is the menu that
// holds the four buttons, added to the play layer above everything else.
// One handler serves all four buttons and tells them apart by tag.
//
// The share renders the play layer without the panel and the help button;
// on tall phones it squeezes the layer's height to match its width for that
// one picture. The play screen hands the panel the pieces it needs for that.

#include "engine/audio/audio_engine.h"
#include "engine/input/menu.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace ze {
class MenuItemImage;
class Sprite;
} // namespace ze

namespace zanthorel {

class SettingsPanel : public ze::Menu {
public:
    // What of the play screen the panel works with.
    struct Board {
        ze::Node& layer;        // the play layer, rendered by the share
        ze::Sprite& background; // stretched back on tall phones while the layer is squeezed
        ze::Sprite& helpButton; // hidden from the shared picture
        ze::SoundId& effectId;  // the play screen's last button or tap sound
        std::function<void()> leaveForLevelSelection; // the menu button's way out
    };

    // The panel's pictures, in the order the panel asks for them.
    static std::vector<std::string> pictures();

    // A closed panel: the three items hidden and disabled under the gear.
    explicit SettingsPanel(Board board);

    void ActionOnSettingPanel(ze::MenuItem* item);
    // Folds out without a click, linearly, pressable after 0.5 s.
    void OpenSettingPanel();
    void HideSettingPanel();
    void ShowSettingPanel();
    void EnabledPanel();
    void DisabledPanel();

    ze::MenuItemImage* Setting_Button = nullptr;
    ze::MenuItemImage* Menu_Button = nullptr;
    ze::MenuItemImage* Sound_Button = nullptr;
    ze::MenuItemImage* Share_Button = nullptr;
    bool isSettingPanelOpen = false;

private:
    void foldOut(bool withClick, bool eased, float enableAfter);
    void foldIn();
    void playClick();
    void toggleSound();
    void shareScreen();
    std::array<ze::MenuItemImage*, 3> foldingItems() const;

    Board board_;
};

} // namespace zanthorel
