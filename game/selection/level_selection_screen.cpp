/*
 * Lays out one category's level buttons on pages inside a scroll layer and animates them, with the
 * style supplying all that differs between categories. Timers do the work after the build: one
 * runs the intro through the pages, one keeps the page dots in line with Which_Page, and one sends
 * a wave through the buttons of the current page. Which_Page, counted from 1, is the state these
 * share with the scrolling. The vectors of buttons, pages and dots hold plain pointers to nodes
 * owned by the node tree.
 */
#include "game/selection/level_selection_screen.h"

#include "catalogue/design_area.h"
#include "catalogue/resource_name.h"
#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "engine/input/menu.h"
#include "engine/input/menu_item.h"
#include "game/core/demo_class.h"
#include "game/core/game_state.h"
#include "game/core/layout.h"
#include "game/selection/scroll_layer.h"
#include "game/widgets/particle_setup.h"
#include "game/widgets/screen_pieces.h"

#include <algorithm>

namespace zanthorel {

namespace {

// Drawing order of the screen.
constexpr int kScrollZ = 20;
constexpr int kIndicatorZ = 50;
constexpr int kSecondBackZ = 50;
constexpr int kParticlesZ = 50;

// The button grid of a page.
constexpr int kColumns = 5;
// The columns fall at 149, 329, 509, 689 and 869 layout units.
constexpr float kFirstColumnX = 149;
constexpr float kColumnStep = 180;
constexpr float kUpperRowY = 450;
constexpr float kLowerRowY = 250;
constexpr float kRowOffset = 50;

constexpr float kIndicatorY = 124;
constexpr float kIndicatorStep = 50;

constexpr float kAdDelay = 0.2f;
constexpr float kIntroStep = 0.5f;
// A full wave makes its ten calls within about 1 s, so it is over before the next one resets
// waveIndex_.
constexpr float kWaveInterval = 2.2f;
constexpr float kWaveStep = 0.1f;

constexpr const char* kUnselectedIndicator = "Level_UnSelected.png";
constexpr const char* kSelectedIndicator = "Level_Selected.png";

const char* backgroundPicture(const LevelSelectionStyle& style) {
    return style.tallPhoneBackground && isIphone5 ? kTallPhoneBackgroundPicture : kBackgroundPicture;
}

} // namespace

std::vector<std::string> LevelSelectionScreen::pictures(const LevelSelectionStyle& style) {
    std::vector<std::string> files{backgroundPicture(style)};
    // Pictures are numbered by button, not by level, just as createPages asks for them.
    for (int d = 1; d <= static_cast<int>(style.buttonLevels().size()); ++d)
        files.push_back(resourceName(style.buttonPicture, d));
    files.insert(files.end(), {kUnselectedIndicator, kSelectedIndicator, kBackPicture});
    return files;
}

LevelSelectionScreen::LevelSelectionScreen(const LevelSelectionStyle& style) : style_(style) {
    build();
}

void LevelSelectionScreen::build() {
    setTouchOff();
    demoClass::ZEVPromotion_ShowMoreButton();
    scheduleOnce(
        "loadFullAd", [this] { loadFullAd(); }, kAdDelay);
    setKeypadEnabled(true);
    nameOwnPictures(pictures(style_));

    const int pageCount = levelButtonPages(style_.category);
    // Zero stands for no remembered page: the screen then opens on the last page and the intro
    // leads back to the first. Otherwise it opens on the remembered page with touch on at once.
    if (*style_.rememberedPage != 0) {
        Which_Page = *style_.rememberedPage;
        setTouchOn();
    } else {
        introCountdown_ = pageCount;
        Which_Page = pageCount; // touch stays off until the intro ends
    }

    createBackground();
    rowOffset_ = static_cast<int>(kRowOffset * POSY());
    createPages();
    createIndicators();
    schedule("page_select", [this] { page_select(); });
    // Needs the scroll layer that createPages makes.
    scroll_->GoToPage(Which_Page);
    schedule(
        "buttonStart", [this] { buttonStart(); }, kWaveInterval);
    createWaysBack();
    if (*style_.rememberedPage == 0 || style_.introOnEveryVisit)
        schedule(
            "moveFirstTolast", [this] { moveFirstTolast(); }, kIntroStep);
    particles_ = addChild(std::make_unique<ParticleSetup>(), kParticlesZ);
}

void LevelSelectionScreen::createBackground() {
    const bool tall = style_.tallPhoneBackground && isIphone5;
    background_ = addChild(ze::Sprite::create(backgroundPicture(style_)));
    // The tall background is centred on the real screen size, not on the layout's centre point.
    background_->setPosition(tall ? ze::Vec2(My_ScreenSize.width / 2, My_ScreenSize.height / 2)
                                  : layoutPoint(512, 384));
    background_->setScale(POSX(), POSY());
}

void LevelSelectionScreen::createPages() {
    const std::span<const int> levels = style_.buttonLevels();
    std::vector<std::unique_ptr<ze::Layer>> pages;
    // One layer for each started page: 46 buttons give 5 layers and 39 give 4. The raw pointers in
    // pages_ stay behind when ownership moves to the scroll layer below.
    for (std::size_t d = 0; d < levels.size(); d += kButtonsPerPage) {
        pages.push_back(ze::Layer::create());
        pages_.push_back(pages.back().get());
    }
    for (int d = 1; d <= static_cast<int>(levels.size()); ++d) {
        // Fruit button 18 has p = 7 on the second page: lower row, third column, x = 149 + 2 * 180
        // = 509. Its picture carries number 18, but its tag carries level 28, the entry at index
        // 17 of the table.
        const int p = (d - 1) % kButtonsPerPage;
        const float rowY = p / kColumns == 0 ? kUpperRowY : kLowerRowY;
        ze::Sprite* button = pages[static_cast<std::size_t>((d - 1) / kButtonsPerPage)]->addChild(
            ze::Sprite::create(resourceName(style_.buttonPicture, d)), 0,
            kLevelTagBase + levels[static_cast<std::size_t>(d - 1)]);
        button->setScale(isIphone5 ? 0.8f * POSX() : POSX(), POSY());
        button->setPosition((kFirstColumnX + kColumnStep * static_cast<float>(p % kColumns)) * POSX(),
                            rowY * POSY() + static_cast<float>(rowOffset_));
        buttons_.push_back(button);
    }
    scroll_ =
        addChild(ScrollLayer::create(std::move(pages), 0,
                                     ze::Rect(0, 0, kDesignWidth * POSX(), kDesignHeight * POSY()), *this),
                 kScrollZ);
}

void LevelSelectionScreen::createIndicators() {
    for (std::size_t k = 0; k < pages_.size(); ++k) {
        const ze::Vec2 at =
            layoutPoint(style_.firstIndicatorX + kIndicatorStep * static_cast<float>(k), kIndicatorY);
        // Both dots of a page share one spot. The unselected one stays visible throughout, and
        // showing or hiding the selected one marks the page.
        for (auto [file, list] :
             {std::pair{kUnselectedIndicator, &unselected_}, std::pair{kSelectedIndicator, &selected_}}) {
            ze::Sprite* dot = addChild(ze::Sprite::create(file), kIndicatorZ);
            if (isIphone5)
                dot->setScale(POSX(), 1.3f * POSY());
            else
                dot->setScale(MeanUnit());
            dot->setPosition(at);
            list->push_back(dot);
        }
    }
    for (ze::Sprite* dot : selected_)
        dot->setVisible(false);
    if (!selected_.empty()) selected_.front()->setVisible(true);
}

void LevelSelectionScreen::createWaysBack() {
    secondBack_ = addChild(ze::Sprite::create(kBackPicture), kSecondBackZ);
    secondBack_->setPosition(layoutPoint(-150, 670));
    secondBack_->setScale(MeanUnit());

    const BackMenu back = addBackMenu(
        *this, kBackPicture, [this](ze::MenuItem* sender) { Back_Btn(sender); }, kSelectionBackPlacement);
    backMenu_ = back.menu;
    backButton_ = back.button;
}

// ---- Timers

void LevelSelectionScreen::setTouchOn() {
    setTouchEnabled(true);
}

void LevelSelectionScreen::setTouchOff() {
    setTouchEnabled(false);
}

void LevelSelectionScreen::loadFullAd() {
    // The counter lives outside this screen and is reached through the style, so the reset
    // outlasts the visit. Counts other than exactly 3 pass without an ad.
    if (*style_.completionCounter == 3) {
        *style_.completionCounter = 0;
        demoClass::ShowFullScreenAd();
    }
}

void LevelSelectionScreen::moveFirstTolast() {
    // With five pages, five ticks hand 5, 4, 3, 2 and 1 to the scroll layer. The sixth tick
    // schedules touch to come on 0.5 s later and ends this timer.
    if (introCountdown_ >= 1) {
        if (style_.introStopsDragging) scroll_->SetTouchOff(true);
        scroll_->moveToLastToFirst(introCountdown_);
        --introCountdown_;
    } else {
        scheduleOnce(
            "setTouchOn", [this] { setTouchOn(); }, kIntroStep);
        unschedule("moveFirstTolast");
    }
}

void LevelSelectionScreen::page_select() {
    // An out-of-range page leaves the dots as they are and keeps the index below within selected_.
    if (Which_Page < 1 || Which_Page > pageCount()) return;
    for (ze::Sprite* dot : selected_)
        dot->setVisible(false);
    selected_[static_cast<std::size_t>(Which_Page - 1)]->setVisible(true);
}

void LevelSelectionScreen::buttonStart() {
    if (Which_Page < 1 || Which_Page > pageCount()) return;
    waveIndex_ = (Which_Page - 1) * kButtonsPerPage;
    // The last page may be short: on fruit page 5 waveIndex_ is 40 and calls is min(10, 46 - 40) =
    // 6. The timer takes the number of repeats after the first run, hence calls - 1.
    const int calls = std::min(kButtonsPerPage, buttonCount() - waveIndex_);
    if (calls < 1) return;
    schedule(
        "button_effect", [this] { button_effect(); }, kWaveStep, static_cast<unsigned>(calls - 1), kWaveStep);
}

void LevelSelectionScreen::button_effect() {
    if (waveIndex_ < 0 || waveIndex_ >= buttonCount()) return;
    ze::Sprite* button = buttons_[static_cast<std::size_t>(waveIndex_)];
    // The jump has no net offset, so the button lands where createPages put it, however many waves
    // pass.
    button->runAction(
        ze::sequence(ze::delay(0.2f), ze::easeBackInOut(ze::jumpBy(2.0f, {0, 0}, 20 * POSX(), 1))));
    const float m = MeanUnit();
    // The tall-phone branch ends at the scale set in createPages; change the two together or the
    // buttons will alter size after their first wave.
    if (isIphone5) {
        button->runAction(ze::sequence(ze::scaleTo(1.0f, 0.6f * POSX(), 0.8f * POSY()),
                                       ze::easeElasticInOut(ze::scaleTo(2.0f, 0.8f * POSX(), POSY()), 4.0f)));
    } else {
        button->runAction(
            ze::sequence(ze::scaleTo(1.0f, 0.8f * m), ze::easeElasticInOut(ze::scaleTo(2.0f, m), 4.0f)));
    }
    // Each call animates one button; buttonStart moves the index back to the start of the page for
    // the next wave.
    ++waveIndex_;
}

} // namespace zanthorel
