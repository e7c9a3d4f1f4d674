#pragma once
// The game state shared by all screens: plain process-wide globals, touched
// only on the engine's main thread. Screens never hold references to each
// other; what must survive a scene change lives here. Beside each global
// stands the code that writes it; everything else only reads it. Only the
// sound switch is kept between runs (by the host).

#include "engine/core/geometry.h"

namespace zanthorel {

// Design size, (1024, 768) once launched. Written by GameApplication at launch.
extern ze::Size My_ScreenSize;
// Tall-phone window: horizontally compressed layout. Written by GameApplication at launch.
extern bool isIphone5;
// Difficulty: true easy, false hard. Written by the difficulty screen (Level_Type), and by
// the screen directory for a run that opens a play screen first.
extern bool isEasy;
// 1-based level within its category. Written by the level selection's choice, and by the
// screen directory for a run that opens a play screen first.
extern int Current_Level;
// The current puzzle: its parts, display name and the base name of the character's skeleton
// files. Written by lookUpLevel (game/play/level_record.h).
extern int Current_Level_Part;
extern const char* Current_Name;
extern const char* Current_Animation;
// Sound switch: 1 on, 0 off (volumes only, set by applySoundVolumes in
// game/core/sound_switch.h). Written by switchMusic (the home and play screens' sound buttons)
// and, at launch, by the host's kept state.
extern int music;
// Page on screen in the level selection. Written by the level selection screen, from what
// its pager reports.
extern int Which_Page;
// Last fruit / vegetable selection page this run; 0 = not shown. Written by the level
// selection of that category.
extern int Fruits_Which_Page;
extern int Vegetable_Which_Page;
// The pager's judgement of the last touch: 1 a tap, 2 a drag. Written by the pager
// (ScrollLayer) only; it hands the same judgement to its screen through PagerListener.
extern int Touch_Tap;
// Fruit / vegetable puzzles finished since the last full-screen ad. Raised by the play screen
// of that category, set back to 0 by its level selection when it asks for the ad.
extern int level_count;
extern int level_count_veggie;
// Language index, only logged. Never written.
extern int LanguageID;
// Window size the pager saw when last created. Written by ScrollLayer::create.
extern ze::Size s;

// Flips the sound switch.
void switchMusic();

// Puts every global above back to the value a run starts with (for tests that play one
// run after another in one process).
void resetGameState();

} // namespace zanthorel
