#pragma once
// The game state shared by all screens: plain process-wide globals, touched
// only on the engine's main thread. Screens never hold references to each
// other; what must survive a scene change lives here. Nothing is stored
// between runs.

#include "engine/core/geometry.h"

namespace zanthorel {

extern ze::Size My_ScreenSize;        // design size, (1024, 768) once launched
extern bool isIphone5;                // tall-phone window: horizontally compressed layout
extern bool isEasy;                   // difficulty: true easy, false hard
extern int Current_Level;             // 1-based level within its category
extern int Current_Level_Part;        // parts of the current puzzle
extern const char* Current_Name;      // display name of the current level
extern const char* Current_Animation; // base name of the character's skeleton files
extern int music;                     // sound switch: 1 on, 0 off (volumes only)
extern int Which_Page;                // page shown by the level-selection pager
extern int Fruits_Which_Page;         // last fruit selection page this run; 0 = not shown
extern int Vegetable_Which_Page;      // the same for vegetables
extern int Touch_Tap;                 // pager: 1 last touch was a tap, 2 a drag
extern int level_count;               // fruit puzzles finished since the last full-screen ad
extern int level_count_veggie;        // the same for vegetables
extern int LanguageID;                // language index, only logged
extern ze::Size s;                    // window size the pager saw when last created

} // namespace zanthorel
