// The top bar of the city and place views.
#pragma once
#include <cstdint>

#include "screens/Screen.h"
#include "ui/Button.h"

class TopBar : public Screen {
  public:
    using Screen::Screen;
    // The satisfaction drop-down's input while it is shown; it comes with
    // the bar.
    int detect_dropdown() { return 0; }
    // Selects the shown city's next or previous restaurant, round the list.
    void select_next_restaurant() { select_restaurant(1); }
    void select_previous_restaurant() { select_restaurant(-1); }

    // The two drop-down lists (cities, restaurants) and the satisfaction
    // box come with the bar.
    void draw_rating_list(uint8_t) {}
    void draw_satisfaction_box(uint8_t) {}

    uint8_t enabled = 1;
    uint8_t city_list_open = 0, restaurant_list_open = 0;
    uint8_t dropdown_shown = 0;  // the satisfaction box
    Button level_up_ok_button;

  private:
    void select_restaurant(int step);
};

extern TopBar top_menu_bar;
