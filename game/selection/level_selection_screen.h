#pragma once
// The level-selection screen of a category: level buttons on swipeable pages
// of ten, a row of page indicators and a back button. A tap on a button
// chooses its level; half a second later the play screen of the category
// replaces the selection.
//
// The first time in a run the screen opens on its last page and glides back
// page by page to the first; later visits open on the page remembered for the
// category. One implementation serves every category: what differs comes from
// the LevelSelectionStyle. A category's screen is a subclass that passes its
// style; its class name is what the trace shows.

#include "catalogue/level_buttons.h"
#include "game/selection/level_selection_style.h"
#include "game/selection/scroll_layer.h"
#include "game/selection/xt_layer.h"

#include <string>
#include <vector>

namespace ze {
class Menu;
class MenuItem;
class Sprite;
} // namespace ze

namespace zanthorel {

class ParticleSetup;

class LevelSelectionScreen : public XTLayer, public PagerListener {
public:
    using XTLayer::xtTouchesBegan;
    using XTLayer::xtTouchesEnded;
    using XTLayer::xtTouchesMoved;

    static constexpr int kButtonsPerPage = kLevelButtonsPerPage;
    static constexpr int kLevelTagBase = 500; // a button's tag is 500 + its level

    // The pictures the screen of this style shows, in the order it asks for them (see
    // MainScreen::pictures).
    static std::vector<std::string> pictures(const LevelSelectionStyle& style);

    // Switches the screen's own touch handling on (the pager takes touches on its own).
    void setTouchOn();
    // Asks for a full-screen ad when three puzzles of the category were completed.
    void loadFullAd();
    // Every 2.2 s: the buttons of the page on screen jump one after another.
    void buttonStart();
    void button_effect();
    // Every frame: the indicator of the page on screen lights up.
    void page_select();
    // Every 0.5 s on a first visit: the row glides one page back.
    void moveFirstTolast();
    void level_call();
    void home_call();
    void Back_Btn(ze::MenuItem* item);

    void keyBackClicked() override;
    void xtTouchesBegan(const ze::TouchSet& touches) override;
    void xtTouchesMoved(const ze::TouchSet& touches) override;
    void xtTouchesEnded(const ze::TouchSet& touches) override;
    void xtDoubleTapGesture(ze::Vec2 point) override;
    void pagerJudgedRelease(bool tap) override;
    void pagerShowsPage(int page) override;

    // ---- Parts of the screen, for its owner's checks (1-based numbers).
    const LevelSelectionStyle& style() const { return style_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    int buttonCount() const { return static_cast<int>(buttons_.size()); }
    ScrollLayer* scrollLayer() const { return scroll_; }
    ze::Sprite* levelButton(int d) const { return buttons_[static_cast<std::size_t>(d - 1)]; }
    ze::Node* page(int k) const { return pages_[static_cast<std::size_t>(k - 1)]; }
    ze::Sprite* selectedIndicator(int k) const { return selected_[static_cast<std::size_t>(k - 1)]; }
    ze::Sprite* unselectedIndicator(int k) const { return unselected_[static_cast<std::size_t>(k - 1)]; }
    ze::Sprite* background() const { return background_; }
    ze::Sprite* secondBackPicture() const { return secondBack_; }
    ze::MenuItem* backButton() const { return backButton_; }

protected:
    explicit LevelSelectionScreen(const LevelSelectionStyle& style);

private:
    void build();
    void createBackground();
    void createPages();
    void createIndicators();
    void createWaysBack();
    void setTouchOff();
    ze::Vec2 touchPoint(const ze::TouchSet& touches) const;
    void logPoint(ze::Vec2 point);
    bool jumpToIndicator(ze::Vec2 point);
    void chooseLevel(ze::Vec2 point);
    void choose(ze::Sprite* button);

    const LevelSelectionStyle& style_;
    ze::Sprite* background_ = nullptr;
    ze::Sprite* secondBack_ = nullptr; // left of the visible area: a touch on it leaves
    ParticleSetup* particles_ = nullptr;
    ze::MenuItem* backButton_ = nullptr;
    ze::Menu* backMenu_ = nullptr;
    int waveIndex_ = 0;
    int rowOffset_ = 0;
    std::vector<ze::Node*> pages_;
    ScrollLayer* scroll_ = nullptr;
    std::vector<ze::Sprite*> selected_;
    std::vector<ze::Sprite*> unselected_;
    std::vector<ze::Sprite*> buttons_;
    int introCountdown_ = 0;
    ze::Vec2 lastTouchPoint_;
    bool leaving_ = false;      // a way out was taken: no second choice
    bool releaseWasTap_ = true; // the pager's judgement of the last release
};

} // namespace zanthorel
