// The in-game panels, messages, tips and tutorial.
#pragma once
#include "screens/Screen.h"

// The end-of-month report; the game clock stops while it is shown.
class EndMonth : public Screen {
  public:
    using Screen::Screen;
    void prepare() { prepared = 1; }
    void show() override;
    void hide() override;
    uint8_t prepared = 0;
};

extern Screen mini_map, restaurant_panel, adventure_panel, close_firm_panel, tips_panel, message_panel,
    tutorial_panel, bot_menu_bar;
extern EndMonth end_of_month_report;
