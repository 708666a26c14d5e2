// The in-game panels, messages, tips and tutorial.
#pragma once
#include "screens/Screen.h"
#include "screens/ingame/BotBar.h"
#include "screens/ingame/CloseIn.h"
#include "screens/ingame/EndMonth.h"
#include "screens/ingame/MessagIn.h"
#include "screens/ingame/MiniMap.h"
#include "screens/ingame/RestPane.h"
#include "screens/ingame/TutorIn.h"
#include "ui/Button.h"
#include "ui/PopUpWin.h"

// The adventure panel; a non-zero state keeps the space key from selecting
// restaurants.
class AdventurePanel : public Screen {
  public:
    using Screen::Screen;
    void refresh() {}
    void clear_selection() { selection = 0; }
    uint8_t state = 0;
    int selection = 0;
};

// The tips window; its top layer comes with the screen.
class TipsIn : public Screen {
  public:
    using Screen::Screen;
    void draw_top(uint8_t) {}
};

extern TipsIn tips_panel;
extern TutorIn tutorial_panel;
extern AdventurePanel adventure_panel;
