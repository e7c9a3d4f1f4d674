#pragma once
// The vegetable play screen: the play screen over the vegetable style. It is
// always played in the easy variant; the child's choice of Hard is kept for the fruits.

#include "game/play/play_area.h"

namespace zanthorel {

class PlayArea_Vegetables : public PlayArea {
public:
    // A new scene holding a new vegetable play screen for Current_Level.
    static std::unique_ptr<ze::Scene> scene();

    PlayArea_Vegetables();
};

} // namespace zanthorel
