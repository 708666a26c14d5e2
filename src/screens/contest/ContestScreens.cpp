#include "screens/contest/ContestScreens.h"

#include "firm/ContestHooks.h"
#include "screens/contest/Contest.h"
#include "screens/food/Food.h"
#include "screens/frontend/MainMenu.h"

namespace {

CCMGameFrame* const (&games)[5] = cc_mini_games::all;

class ContestScreens : public ContestHooks {
  public:
    bool is_cooks_screen_shown() override { return cook_cont_cs_panel.is_shown(); }
    void show_cooks_screen() override { cook_cont_cs_panel.show(); }
    void hide_cooks_screen() override { cook_cont_cs_panel.hide(); }
    void show_time_up_box() override { cook_cont_cs_panel.show_message_box(CCcksIn::box_time_up); }
    int32_t get_minigame_points() override { return cook_cont_cs_panel.minigame_points; }
    bool hide_minigames() override {
        const bool shown = CCcksIn::is_minigame_shown();
        for (CCMGameFrame* g : games) g->hide();
        return shown;
    }
    void reset_play_counts(int count) override {
        for (int i = 0; i < count && i < 5; ++i) games[i]->play_count = 0;
    }
    void close_recipe_book() override {
        recipe_menu_interface.hide();
        recipe_menu_interface.reset();
    }
    void show_title() override {
        main_menu.prepare();
        main_menu.show();
    }

    bool is_score_board_shown() override { return cook_cont_score_broad.is_shown(); }
    void show_score_board() override { cook_cont_score_broad.show(); }
    void show_result() override { cook_cont_win_lose_panel.show(); }
} screens;

}  // namespace

void contest_screens::install() {
    contest_hooks::install(&screens);
}

void contest_screens::remove() {
    if (&contest_hooks::get() == &screens) contest_hooks::install(nullptr);
}
