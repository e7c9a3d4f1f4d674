// A level whose pictures, character and sounds are all missing still builds
// and plays to the end: every missing file stands in as an empty node.
#include "game_fixture.h"

#include "engine/core/sprite.h"
#include "game/core/game_state.h"
#include "game/play/play_area.h"
#include "skeleton/skeleton_node.h"

namespace game_test {
namespace {

TEST_F(PlayAreaTest, ALevelWithoutAnyFilesIsStillPlayable) {
    zanthorel::PlayArea* play = open(2); // the fixtures hold nothing for level 2
    ASSERT_NE(play, nullptr);
    EXPECT_GE(logsAbout("Fruits_2_Part_1.png"), 1u);
    EXPECT_GE(logsAbout("Arricot"), 1u);
    EXPECT_FALSE(play->Fruit_Animation->isLoaded());

    stepTo(4.2); // after the instruction, so that the name is spoken at the end
    for (int i = 0; i < zanthorel::Current_Level_Part; ++i) {
        // An empty picture is hit only on its very position.
        fingerDown(play->Fruit_Part[i]->getPosition());
        ASSERT_EQ(play->Selected_Part, i);
        fingerMove(play->Part_Position[i] - ze::Vec2(0, 100));
        fingerUp(play->Part_Position[i]);
    }
    EXPECT_TRUE(play->isLevelComplete);
    stepFor(3);
    EXPECT_GE(soundTime("Fruits_English_2.mp3"), 0);
}

} // namespace
} // namespace game_test
