/*
 * Builds the play board for Current_Level and lists the pictures it needs. The constructor fixes
 * style and difficulty, then build() adds the board's sprites, hint, character, panel, label and
 * particles as children of the layer and schedules Fire_Devide_Action to start the play. Level
 * data comes in through Set_Part_Position, which fills the inherited LevelRecord and the globals
 * that later steps read. pictures() makes the same choices from its arguments alone, so it can run
 * before a screen exists.
 */
#include "game/play/play_area.h"

#include "catalogue/level_resources.h"
#include "catalogue/resource_name.h"
#include "engine/actions/actions.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/platform/random.h"
#include "engine/render/texture_cache.h"
#include "engine/text/label.h"
#include "game/core/demo_class.h"
#include "game/core/game_state.h"
#include "game/core/layout.h"
#include "game/core/navigation.h"
#include "game/play/hint_animation.h"
#include "game/play/settings_panel.h"
#include "game/widgets/particle_setup.h"
#include "skeleton/character_files.h"
#include "skeleton/skeleton_node.h"

namespace zanthorel {

namespace {

// Drawing order of the board.
constexpr int kPartZ = -2;
constexpr int kPartShadowZ = -1;
// Parts (-2) and their shadows (-1) are drawn before the background, the whole fruit and its
// shadow after it.
constexpr int kBackgroundZ = 0;
constexpr int kWholeShadowZ = 1;
constexpr int kHelpButtonZ = 2;
constexpr int kWholeFruitZ = 3;
constexpr int kCharacterZ = 10;
constexpr int kNameLabelZ = 20;
constexpr int kHintZ = 40;
constexpr int kParticlesZ = 50;
constexpr int kSettingPanelZ = 110;

// The length is tied to the `% 5` that draws Color_Index in build(); change both together.
constexpr std::array<ze::Color3B, 5> kPartColors{{
    {90, 181, 192},
    {90, 142, 192},
    {192, 140, 90},
    {192, 90, 94},
    {90, 192, 154},
}};

constexpr const char* kBackgroundPicture = "backgrounds_ipad.png";
constexpr const char* kHelpButtonPicture = "help_button.png";

// The hard pictures are plain shapes that take the level's colour.
std::string wholeFruitPicture(const LevelResources& names, bool hard, int level) {
    // `hard` may be true only if the category has hard pictures, so both callers test
    // hardWholePicture first.
    return resourceName(hard ? names.hardWholePicture : names.wholePicture, level);
}

std::string fruitPartPicture(const LevelResources& names, bool hard, int level, int part) {
    return resourceName(hard ? names.hardPartPicture : names.partPicture, level, part);
}

} // namespace

std::unique_ptr<ze::Scene> PlayArea::scene() {
    auto scene = ze::Scene::create();
    scene->addChild(std::make_unique<PlayArea>());
    return scene;
}

PlayArea::PlayArea() : PlayArea(fruitStyle()) {}

// Keeps a reference to the style, which must outlive the screen. isEasy is read once, here, so
// changing it later does not affect a board already built.
PlayArea::PlayArea(const PlayAreaStyle& style) : style_(style), easy_(isEasy || style.alwaysEasy) {
    build();
}

void PlayArea::build() {
    // The default for levels whose entry has no hint point; it has to be set before Create_Sedow
    // makes the first catalogue lookup.
    Hint_Position = layoutPoint(512, 384);
    setKeypadEnabled(true);
    setTouchEnabled(true);
    demoClass::ZEVPromotion_HideMoreButton();
    isQusEnabled = false;

    // Decoded in parallel while the board is built (already under way when the host named
    // them as the engine started).
    ze::textureCache().prefetch(pictures(style_, Current_Level, easy_));

    Background =
        addBoardSprite(kBackgroundPicture, {My_ScreenSize.width / 2, My_ScreenSize.height / 2}, kBackgroundZ);
    if (isIphone5) {
        // Tall phones: the whole screen is compressed horizontally, the background
        // stretched back so that it still fills the width.
        Background->setScaleX(1.25f * POSX());
        setScaleX(0.8f * POSX());
    }

    isAppritiationSound = true;

    Help_Button = addBoardSprite(kHelpButtonPicture,
                                 isIphone5 ? layoutPoint(-174, 842) : layoutPoint(-74, 842), kHelpButtonZ);

    // Reset before the fruit is created: Create_Fruit reads isAnimationVisible, and the lookup
    // writes Animation_Rotation only for entries that have one.
    isLevelComplete = false;
    isAnimationVisible = false;
    Animation_Rotation = 0;

    Hint = addChild(std::make_unique<HintAnimation>(), kHintZ);

    // The call comes after build() has returned, so the fruit and parts created further down exist
    // by then.
    scheduleOnce(
        "Fire_Devide_Action", [this] { Fire_Devide_Action(); }, 0.1f);

    // Only the easy game slides the help button in, from x = -74 to 44, or from -174 to -84 on
    // tall phones. In the hard game it stays where it was created.
    if (easy_) {
        const ze::Vec2 inside = isIphone5 ? layoutPoint(-84, 714) : layoutPoint(44, 714);
        Help_Button->runAction(ze::easeBackInOut(ze::moveTo(0.5f, inside)));
    }

    Part_Colors = kPartColors;
    Selected_Part = -1;
    // Drawn once, before Create_Fruit, so that the whole fruit and all its parts share one colour
    // in the hard game.
    Color_Index = static_cast<int>(ze::arc4random() % 5);

    Create_Sedow();
    Create_Fruit();
    create_SettingPanel();

    // Current_Name belongs to this level only after the lookups in Create_Sedow and Create_Fruit,
    // so the label has to follow them. It waits at x = -500 until checkLevelComplete slides it to
    // 512.
    auto label = ze::Label::create(Current_Name, style_.nameFont, 80);
    label->setScale(MeanUnit());
    label->setColor({255, 0, 0});
    label->setPosition(layoutPoint(-500, 690));
    Name_Label = addChild(std::move(label), kNameLabelZ);

    Part_Placed.fill(false);

    Particles = addChild(std::make_unique<ParticleSetup>(), kParticlesZ);
}

std::vector<std::string> PlayArea::pictures(const PlayAreaStyle& style, int level, bool easy) {
    const LevelResources& names = levelResources(style.category);
    // alwaysEasy is tested here as well because firstScenePictures passes the bare launch choice,
    // whereas build() passes easy_, which already includes it.
    const bool hard = !easy && !style.alwaysEasy && names.hardWholePicture;
    const LevelEntry* entry = findLevel(categoryLevels(style.category), level);
    // A level without an entry counts as having no parts: the list then leaves out part pictures
    // and character pages but keeps the rest.
    const int parts = entry ? entry->parts : 0;
    std::vector<std::string> files{kBackgroundPicture, kHelpButtonPicture};
    const std::vector<std::string> hint = HintAnimation::pictures();
    files.insert(files.end(), hint.begin(), hint.end());
    // From here the order follows Create_Sedow and then Create_Fruit. A level with 3 parts has 12
    // names before the character's pages: 2 for the board, 2 for the hint, 1 + 3 shadows and 1 + 3
    // fruit pictures.
    files.push_back(resourceName(names.wholeShadow, level));
    for (int i = 0; i < parts; ++i)
        files.push_back(resourceName(names.partShadow, level, i + 1));
    files.push_back(wholeFruitPicture(names, hard, level));
    for (int i = 0; i < parts; ++i)
        files.push_back(fruitPartPicture(names, hard, level, i + 1));
    if (entry) {
        const std::vector<std::string> pages =
            skel::atlasPagePictures(resourceName(kCharacterAtlas, entry->animation));
        files.insert(files.end(), pages.begin(), pages.end());
    }
    const std::vector<std::string> panel = SettingsPanel::pictures();
    files.insert(files.end(), panel.begin(), panel.end());
    return files;
}

void PlayArea::create_SettingPanel() {
    // Background and Help_Button are dereferenced here, so build() must have created both before
    // this call.
    Setting_Panel = addChild(std::make_unique<SettingsPanel>(SettingsPanel::Board{
                                 *this, *Background, *Help_Button, Effect_Id,
                                 [this] { leaveForLevelSelection(ze::Transition::ProgressInOut, 0.3f); }}),
                             kSettingPanelZ);
}

ze::Sprite* PlayArea::addBoardSprite(const std::string& file, ze::Vec2 position, int zOrder) {
    ze::Sprite* sprite = addChild(ze::Sprite::create(file), zOrder);
    sprite->setScale(POSX(), POSY());
    sprite->setPosition(position);
    return sprite;
}

void PlayArea::Set_Part_Position() {
    // Passes the screen itself as the LevelRecord, so the lookup writes straight into
    // Part_Position and the other inherited fields. Calling it again for the same level writes the
    // same values.
    lookUpLevel(categoryLevels(style_.category), Current_Level, *this);
}

void PlayArea::Create_Sedow() {
    const LevelResources& names = levelResources(style_.category);
    Whole_Sedow =
        addBoardSprite(resourceName(names.wholeShadow, Current_Level), layoutPoint(512, 384), kWholeShadowZ);
    // Has to come before the loop, which depends on Current_Level_Part and Part_Position. Picture
    // names count parts from 1, the arrays from 0.
    Set_Part_Position();
    for (int i = 0; i < Current_Level_Part; ++i) {
        Part_Sedow[i] = addBoardSprite(resourceName(names.partShadow, Current_Level, i + 1), Part_Position[i],
                                       kPartShadowZ);
    }
}

void PlayArea::Create_Fruit() {
    const LevelResources& names = levelResources(style_.category);
    // easy_ already covers styles that are always easy, so the style is not asked again.
    const bool hard = !easy_ && names.hardWholePicture;
    Whole_Fruit =
        addBoardSprite(wholeFruitPicture(names, hard, Current_Level), layoutPoint(512, 384), kWholeFruitZ);
    if (hard) Whole_Fruit->setColor(Part_Colors[Color_Index]);

    Set_Part_Position();
    for (int i = 0; i < Current_Level_Part; ++i) {
        // Each part starts at its home, the same point as its shadow.
        Fruit_Part[i] =
            addBoardSprite(fruitPartPicture(names, hard, Current_Level, i + 1), Part_Position[i], kPartZ);
        if (hard) Fruit_Part[i]->setColor(Part_Colors[Color_Index]);
    }

    auto character = skel::SkeletonNode::create(resourceName(kCharacterData, Current_Animation),
                                                resourceName(kCharacterAtlas, Current_Animation), 1.0f);
    // The catalogue's scale for this character is multiplied by the layout units, so it keeps its
    // proportion to the board on any screen size.
    character->setScale(POSX() * Animation_ScaleX, POSY() * Animation_ScaleY);
    character->setSlotsToSetupPose();
    character->setTimeScale(1.0f);
    character->setPosition(Animation_Position);
    Fruit_Animation = addChild(std::move(character), kCharacterZ);
    // build() has just cleared the flag, so the character starts hidden; checkLevelComplete shows
    // it one second after the last part is placed.
    Fruit_Animation->setVisible(isAnimationVisible);
    if (Animation_Rotation != 0) Fruit_Animation->setRotation(Animation_Rotation);
}

void PlayArea::enableQus() {
    isQusEnabled = true;
}

// Reopens the voice gate. ApprisiasionSound and PlayFruitsName close it and schedule this call for
// when their line's time is up.
void PlayArea::setTrueAppritiationSound() {
    isAppritiationSound = true;
}

void PlayArea::keyBackClicked() {
    // Silences effects still playing, so that a spoken line does not run on into the selection
    // screen.
    ze::audio().stopAllEffects();
    leaveForLevelSelection(ze::Transition::Fade, 1.0f);
}

// The back key and the settings panel both leave through here, differing only in transition and
// length, and return to the selection of this style's category.
void PlayArea::leaveForLevelSelection(ze::Transition transition, float seconds) {
    ze::director().replaceScene(levelSelectionScene(style_.category), transition, seconds);
}

} // namespace zanthorel
