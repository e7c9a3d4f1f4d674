#pragma once
// The play screen: the fruit (or vegetable) of Current_Level bounces, breaks
// apart and is put together again by the child; then its character comes
// alive, its name slides in and is spoken, and a blinking hand invites a tap.
//
// One implementation serves every category: what differs comes from the
// PlayAreaStyle (tap sound, font, counter, eye blink, pose reset, always-easy
// variant) and from the catalogue of its category (levels, picture and sound
// names, instruction lines and their length). A category's screen is a
// subclass that passes its style; its class name is what the trace shows.

#include "engine/audio/audio_engine.h"
#include "engine/core/director.h"
#include "engine/core/geometry.h"
#include "engine/core/layer.h"
#include "game/play/level_record.h"
#include "game/play/play_area_style.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace ze {
class Label;
class Scene;
class Sprite;
} // namespace ze

namespace skel {
class SkeletonNode;
}

namespace zanthorel {

class HintAnimation;
class ParticleSetup;
class SettingsPanel;

class PlayArea : public ze::Layer, public LevelRecord {
public:
    // A new scene holding a new fruit play screen for Current_Level.
    static std::unique_ptr<ze::Scene> scene();
    // The screen's pictures for a level of the style's category (board, hint, character's
    // atlas pages, settings panel), in the order the screen asks for them: named to the texture
    // cache by the screen itself, and by the host as the engine starts when the run opens
    // on this screen.
    static std::vector<std::string> pictures(const PlayAreaStyle& style, int level, bool easy);

    PlayArea();

    // ---- Board (building)
    void Set_Part_Position();
    void Create_Sedow();
    void Create_Fruit();
    void enableQus();
    void setTrueAppritiationSound();

    // ---- Split and scatter at the start of the level
    void Fire_Devide_Action();
    void Devide_Fruit();

    // ---- Praise and completion
    void ApprisiasionSound();
    void checkLevelComplete();
    void PlayFruitsName();
    void EyeBlink();
    void displayHint();

    // ---- Settings panel: builds Setting_Panel and adds it over everything else
    void create_SettingPanel();

    // ---- Input
    void onTouchesBegan(const ze::TouchSet& touches) override;
    void onTouchesMoved(const ze::TouchSet& touches) override;
    void onTouchesEnded(const ze::TouchSet& touches) override;
    void onTouchesCancelled(const ze::TouchSet& touches) override;
    void keyBackClicked() override;

    // ---- Board
    ze::Sprite* Background = nullptr;
    ze::Sprite* Help_Button = nullptr;
    ze::Sprite* Whole_Sedow = nullptr;
    std::array<ze::Sprite*, kMaxLevelParts> Part_Sedow{};
    ze::Sprite* Whole_Fruit = nullptr;
    std::array<ze::Sprite*, kMaxLevelParts> Fruit_Part{};
    skel::SkeletonNode* Fruit_Animation = nullptr;
    ze::Label* Name_Label = nullptr;
    HintAnimation* Hint = nullptr;
    ParticleSetup* Particles = nullptr;

    // ---- Play state
    std::array<ze::Color3B, 5> Part_Colors{};
    int Color_Index = 0;
    int Selected_Part = -1; // -1 none, 0..11 a held part, kHelpHeld while the help button is held
    ze::Vec2 Pick_Position;
    std::array<bool, kMaxLevelParts> Part_Placed{};
    bool isLevelComplete = false;
    bool isNamePanelShown = false;
    bool isAppritiationSound = false;
    bool isQusEnabled = false;
    bool isAnimationVisible = false;
    ze::SoundId Effect_Id = 0;
    ze::Vec2 Touch_Point;

    // ---- Settings panel
    SettingsPanel* Setting_Panel = nullptr;

    static constexpr int kHelpHeld = 50;

protected:
    explicit PlayArea(const PlayAreaStyle& style);

private:
    void build();
    // A board picture: scaled by the layout units, at `position`, with `zOrder`.
    ze::Sprite* addBoardSprite(const std::string& file, ze::Vec2 position, int zOrder);
    // The touch of the set a handler acts on: while something is held only the
    // finger holding it, else any one; nullptr when the set has none of those.
    const ze::Touch* actingTouch(const ze::TouchSet& touches) const;
    void pickPart(int index);
    void snapPart(int index);
    void holdHelpButton();
    void tapCharacter();
    void resetCharacterPose();
    void holdAboveFinger(ze::Sprite* part);
    void leaveForLevelSelection(ze::Transition transition, float seconds);

    const PlayAreaStyle& style_;
    // The variant this screen plays: the child's choice, unless the style always plays easy.
    // isEasy itself is left alone, so the choice still holds for the next fruit.
    const bool easy_;
    int holdingTouch_ = -1; // id of the finger holding Selected_Part
};

} // namespace zanthorel
