#pragma once
// Twirl: the node swirls about a centre and comes back to rest.
//   title->runAction(ze::twirl(2.5f, {20, 10}, {512, 550}, 1, 0.5f));

#include "engine/grid/grid_action.h"

namespace ze {

class Twirl : public GridAction {
public:
    // `centre` in design space; `twirls` swings back and forth over the duration; `amplitude`
    // scales the turn (0.5 turns the far corners of a 20 x 10 grid by about half a radian).
    Twirl(float duration, GridSize gridSize, Vec2 centre, int twirls, float amplitude);
    IntervalActionPtr clone() const override;

protected:
    void deform(GridMesh& mesh, float t) override;

private:
    Vec2 centre_;
    int twirls_;
    float amplitude_;
};

IntervalActionPtr twirl(float duration, GridSize gridSize, Vec2 centre, int twirls, float amplitude);

} // namespace ze
