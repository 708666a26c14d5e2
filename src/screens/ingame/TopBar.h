// The top bar of the city and place views.
#pragma once
#include <cstdint>

#include "screens/Screen.h"

class TopBar : public Screen {
  public:
    using Screen::Screen;
    // The satisfaction drop-down's input while it is shown; it comes with
    // the bar.
    int detect_dropdown() { return 0; }
    // Selects the shown city's next or previous restaurant, round the list.
    void select_next_restaurant() { select_restaurant(1); }
    void select_previous_restaurant() { select_restaurant(-1); }

    uint8_t enabled = 1;
    uint8_t dropdown_shown = 0;  // the satisfaction box

  private:
    void select_restaurant(int step);
};

extern TopBar top_menu_bar;
