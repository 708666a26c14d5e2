#include "screens/contest/Contest.h"

CCRegIn cook_cont_reg_panel("cook_cont_reg_panel");
Screen cook_cont_cs_panel("cook_cont_cs_panel");
Screen cook_cont_score_broad("cook_cont_score_broad");
Screen cook_cont_win_lose_panel("cook_cont_win_lose_panel");
Screen cc_mini_game1_panel("cc_mini_game1_panel");
Screen cc_mini_game2_panel("cc_mini_game2_panel");
Screen cc_mini_game3_panel("cc_mini_game3_panel");
Screen cc_mini_game4_panel("cc_mini_game4_panel");
Screen cc_mini_game5_panel("cc_mini_game5_panel");

void CCRegIn::show(int32_t place) {
    place_number = place;
    chef = 0;
    Screen::show();
}
