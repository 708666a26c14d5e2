// The cooking contest screens.
#pragma once
#include <cstdint>

#include "screens/Screen.h"

// The contest registration screen.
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
extern Screen cook_cont_cs_panel, cook_cont_score_broad, cook_cont_win_lose_panel, cc_mini_game1_panel,
    cc_mini_game2_panel, cc_mini_game3_panel, cc_mini_game4_panel, cc_mini_game5_panel;
