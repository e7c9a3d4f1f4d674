#include "game/core/game_state.h"

namespace zanthorel {

ze::Size My_ScreenSize;
bool isIphone5 = false;
bool isEasy = true;
int Current_Level = 1;
int Current_Level_Part = 5;
const char* Current_Name = "Apple";
const char* Current_Animation = "Apple";
int music = 1;
int Which_Page = 1;
int Fruits_Which_Page = 0;
int Vegetable_Which_Page = 0;
int Touch_Tap = 1;
int level_count = 0;
int level_count_veggie = 0;
int LanguageID = 10;
ze::Size s;

} // namespace zanthorel
