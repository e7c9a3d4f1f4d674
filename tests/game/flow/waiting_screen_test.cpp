// A play screen whose level's content part is not there yet (the browser, before the part has
// arrived): the waiting screen stands in, asks for that part first, and the play screen is built
// whole once the part is there. Without a host's gate the play screen comes at once.
#include "navigation_fixture.h"

#include "engine/platform/content_gate.h"
#include "game/play/play_area.h"
#include "game/play/play_area_vegetables.h"

#include <set>
#include <string>
#include <vector>

namespace game_test {
namespace {

class FakeGate : public ze::ContentGate {
public:
    bool has(const std::string& part) override { return here.count(part) != 0; }
    void fetchFirst(const std::string& part) override { asked.push_back(part); }
    std::set<std::string> here;
    std::vector<std::string> asked;
};

class WaitingScreenTest : public NavigationTest {
protected:
    void TearDown() override {
        ze::setContentGate(nullptr);
        NavigationTest::TearDown();
    }
    FakeGate gate_;
};

struct WaitCase {
    const char* scene;
    const char* part;
    bool vegetable;
};

class WaitingScreenCases : public WaitingScreenTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitingScreenCases, APlayScreenWaitsForItsLevelsPartThenComesWhole) {
    const WaitCase c = GetParam();
    gate_.here = {"fruit-2"}; // another level's part changes nothing
    ze::setContentGate(&gate_);
    openScene(c.scene);
    EXPECT_EQ(screen<zanthorel::PlayArea>(), nullptr);
    EXPECT_TRUE(traced("scene", "WaitingScreen"));
    EXPECT_EQ(gate_.asked, std::vector<std::string>{c.part});
    EXPECT_EQ(logsAbout(std::string("waiting: ") + c.part + " is not there yet"), 1u);

    stepFor(2); // however long it takes
    EXPECT_EQ(screen<zanthorel::PlayArea>(), nullptr);
    EXPECT_FALSE(traced("scene", c.scene));

    gate_.here.insert(c.part);
    stepFor(0.1);
    zanthorel::PlayArea* play = screen<zanthorel::PlayArea>();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(dynamic_cast<zanthorel::PlayArea_Vegetables*>(play) != nullptr, c.vegetable);
    EXPECT_TRUE(traced("scene", c.scene));
    EXPECT_EQ(gate_.asked.size(), 1u); // asked once, not every frame
}

INSTANTIATE_TEST_SUITE_P(Categories, WaitingScreenCases,
                         ::testing::Values(WaitCase{"PlayArea", "fruit-1", false},
                                           WaitCase{"PlayArea_Vegetables", "vegetable-1", true}),
                         [](const ::testing::TestParamInfo<WaitCase>& info) {
                             return std::string(info.param.scene);
                         });

TEST_F(WaitingScreenTest, WithItsPartThereThePlayScreenComesAtOnce) {
    gate_.here = {"fruit-1"};
    ze::setContentGate(&gate_);
    openScene("PlayArea");
    EXPECT_NE(screen<zanthorel::PlayArea>(), nullptr);
    EXPECT_FALSE(traced("scene", "WaitingScreen"));
    EXPECT_TRUE(gate_.asked.empty());
}

} // namespace
} // namespace game_test
