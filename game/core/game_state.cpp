/*
 * Defines the shared globals and their reset by expanding one macro list twice, with a different
 * meaning of X each time. A new global takes one entry here and an extern declaration of the same
 * type in the header. The reset only assigns variables; it does not touch the audio volumes or a
 * running scene.
 */
#include "game/core/game_state.h"

namespace zanthorel {

// Every global with the value a run starts with: defined and reset from this one list, so
// that a new global cannot be left out of the reset.
#define ZANTHOREL_GAME_STATE(X)                                                                              \
    X(ze::Size, My_ScreenSize, {})                                                                           \
    X(bool, isIphone5, false)                                                                                \
    X(bool, isEasy, true)                                                                                    \
    X(int, Current_Level, 1)                                                                                 \
    X(int, Current_Level_Part, 5)                                                                            \
    X(const char*, Current_Name, "Apple")                                                                    \
    X(const char*, Current_Animation, "Apple")                                                               \
    X(int, music, 1)                                                                                         \
    X(int, Which_Page, 1)                                                                                    \
    X(int, Fruits_Which_Page, 0)                                                                             \
    X(int, Vegetable_Which_Page, 0)                                                                          \
    X(int, Touch_Tap, 1)                                                                                     \
    X(int, level_count, 0)                                                                                   \
    X(int, level_count_veggie, 0)                                                                            \
    X(int, LanguageID, 10)                                                                                   \
    X(ze::Size, s, {})

// X(int, music, 1) becomes a definition of music with the value 1. An initial value must have no
// comma outside parentheses: {1024, 768} would be split into two macro arguments, while {} is
// fine.
#define ZANTHOREL_DEFINE(type, name, initial) type name = initial;
ZANTHOREL_GAME_STATE(ZANTHOREL_DEFINE)
#undef ZANTHOREL_DEFINE

void switchMusic() {
    // Any value other than 1 turns to 1, so the result is 0 or 1. The volumes stay as they are
    // until applySoundVolumes runs.
    music = music == 1 ? 0 : 1;
}

void resetGameState() {
// The same entry now becomes an assignment to the existing global.
#define ZANTHOREL_RESET(type, name, initial) name = initial;
    ZANTHOREL_GAME_STATE(ZANTHOREL_RESET)
#undef ZANTHOREL_RESET
}

#undef ZANTHOREL_GAME_STATE

} // namespace zanthorel
