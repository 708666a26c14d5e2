// The in-game option menu (Esc): a boxed column of rows at the lower right
// that opens the option tabs, restarts the scenario, leaves for the title
// menu, quits the program or goes back to the game, with its five
// confirmation pop-ups. During a scenario's tutorial lesson the save row
// skips the tutorial instead.
#pragma once
#include <cstdint>

#include "core/values/Color.h"
#include "screens/Screen.h"
#include "ui/Button.h"
#include "ui/PopUpWin.h"

class ImageSet;
class Texture;

class OpMenu : public Screen {
  public:
    enum Row : int8_t { options, save, skip, load, restart, main_menu_row, quit, resume, none = -1 };
    static constexpr int max_rows = 7;
    static constexpr int16_t free_game_height = 244, scenario_height = 276;
    static constexpr int16_t place_view_offset = 40;
    static constexpr int16_t drawn_width = 226;

    using Screen::Screen;

    int init() override;
    int deinit() override;
    int on_detect(uint8_t flag) override;
    int on_draw(uint8_t layer) override;

    void prepare();
    void show() override;
    void hide() override;
    void process() override;
    // The pop-ups and the retry choice's buttons, over every other screen.
    void draw_top(uint8_t layer);

    void use_place_view_layout() { content_offset = place_view_offset; }
    void use_city_view_layout() { content_offset = 0; }
    void forbid_save() { save_allowed = 0; }
    void allow_save() { save_allowed = 1; }
    // Back to the title menu; with `with_progress` under the loading screen.
    void quit_to_main_menu(int with_progress);
    // Sets the quit flag under the loading screen's quitting frames.
    void quit_program();

    // The layout of the current game: rows shown, the box's top and height
    // (also stored in the height field), and what row i is.
    int get_row_count() const;
    int16_t get_base_y() const;
    int16_t get_box_height() const;
    Row get_row(int i) const;
    int16_t row_top(int i) const { return int16_t(get_base_y() + 16 + 35 * i); }
    bool row_enabled(Row r) const;
    bool any_popup_open() const;

    PopUpWin main_menu_confirm, quit_confirm, restart_confirm, retry_choice, skip_confirm;
    Button retry_button, easier_button;
    Color row_colours[max_rows] = {};
    const ImageSet* image_set = nullptr;
    Texture* texture = nullptr;
    uint8_t paused_by_show = 0;
    uint8_t save_allowed = 1;
    uint8_t restart_available = 1;
    int16_t content_offset = 0;

  private:
    void layout();
    PopUpWin* popups[5] = {&main_menu_confirm, &quit_confirm, &restart_confirm, &retry_choice, &skip_confirm};
    void act(Row r);
    bool row_hit(int i, Row r) const;
};

// A running tutorial lesson's clean-up before a retry or a skip.
void end_tutorial_lesson();

extern OpMenu option_menu;
