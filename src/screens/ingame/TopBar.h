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
    // Steps the view to the next (previous) restaurant that no AI company
    // runs, from the shown one on through the cities and round: enters its
    // first storey and brings the camera to it. 1 when the view went to a
    // restaurant; 0 when switching is refused or there is none.
    int select_next_restaurant() { return select_restaurant(1); }
    int select_previous_restaurant() { return select_restaurant(-1); }
    // False while a screen that works on the shown restaurant holds it.
    bool can_switch() const;

    // The two drop-down lists (cities, restaurants) and the satisfaction
    // box come with the bar.
    void draw_rating_list(uint8_t) {}
    void draw_satisfaction_box(uint8_t) {}

    uint8_t enabled = 1;
    uint8_t city_list_open = 0, restaurant_list_open = 0;
    uint8_t dropdown_shown = 0;  // the satisfaction box
    Button level_up_ok_button;
    // The city the bar shows and the index of the shown restaurant in its
    // list (0 in the city overview), as the last step left them.
    int16_t shown_city = 1, shown_restaurant = 0;

  private:
    int select_restaurant(int step);
};

extern TopBar top_menu_bar;
