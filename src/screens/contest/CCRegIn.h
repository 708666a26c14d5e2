// The contest registration screen.
#pragma once
#include <cstdint>

#include "screens/Screen.h"

class CCRegIn : public Screen {
  public:
    using Screen::Screen;
    using Screen::show;
    void show(int32_t place);
    // Its contest list comes with the screen.
    void draw_contest_list(uint8_t) {}

    int32_t place_number = 0;
    int32_t chef = 0;  // a unit number, 0 for none
};

extern CCRegIn cook_cont_reg_panel;
