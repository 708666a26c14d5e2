// The in-game panels, messages, tips and tutorial.
#pragma once
#include "screens/Screen.h"
#include "screens/ingame/AdventurePanel.h"
#include "screens/ingame/BotBar.h"
#include "screens/ingame/CloseIn.h"
#include "screens/ingame/EndMonth.h"
#include "screens/ingame/TipsIn.h"
#include "screens/ingame/TutorIn.h"
#include "ui/Button.h"
#include "ui/PopUpWin.h"

class MiniMap : public Screen {
  public:
    using Screen::Screen;
    void refresh() {}
    void on_hide() {}
    // 0 owners; the restaurant filter 2 shows the opponents' restaurants.
    void set_overlay(int n) { overlay = n; }
    void set_restaurant_filter(int n) { restaurant_filter = n; }
    int overlay = 0, restaurant_filter = 0;
};

// The restaurant panel: page 0 the city's list, 1 one restaurant. The list
// lies in (8, 32) to (248, screen height - 1 - list_bottom_margin).
class RestPane : public Screen {
  public:
    static constexpr int16_t list_bottom_margin = 72;
    using Screen::Screen;
    void refresh() {}
    void on_hide() {}
    int page = 0;
    uint8_t page_widget_enabled = 0;
    int16_t city_id = 0;
    int firm_index = 0;  // 1-based in the city's restaurant list
};

extern Screen message_panel;
extern TipsIn tips_panel;
extern TutorIn tutorial_panel;
extern MiniMap mini_map;
extern RestPane restaurant_panel;
extern AdventurePanel adventure_panel;
