// The game options window `game_option_menu`: 519 x 407 pixels with three
// tabs chosen by whoever opens it (0 load, 1 save, 2 the options kept in
// CONFIG.DAT). The options change live; OK keeps them (and writes the file
// on tab 2), Cancel and Close put back the values the window was shown with.
// The load and save tabs are in LoadSaveTabs.cpp.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "screens/Screen.h"
#include "ui/Button.h"
#include "ui/InputBox.h"
#include "ui/PopUpWin.h"
#include "ui/ScrollBar.h"

class GameFile;
class ImageSet;
class ScrollBar;
class Texture;

class GameOpti : public Screen {
  public:
    static constexpr int16_t window_width = 519, window_height = 407;
    static constexpr int visible_rows = 13;
    static constexpr int description_length = 100;
    enum Tab : int32_t { tab_load = 0, tab_save = 1, tab_options = 2 };
    enum RowKind : uint8_t { row_game = 0, row_new_save = 3 };
    enum Pending : int8_t {
        pending_delete = 0,
        pending_save_over = 1,
        pending_save_new = 2,
        pending_load = 3
    };

    using Screen::Screen;
    ~GameOpti() override;

    int init() override;
    int deinit() override;
    int on_detect(uint8_t flag) override;
    int on_draw(uint8_t layer) override;
    void show() override;
    void hide() override;
    void process() override;

    void select_tab(int tab);
    int32_t get_tab() const { return tab; }
    void restore_options();

    // The music volume of a slider position 0-100, and back to a position.
    int32_t music_volume_for_slider(int32_t position);
    int32_t slider_for_music_volume(int32_t volume);
    void load_music_volume_table();

    // Rows of the current tab; n (a saved game's record number) is selected
    // and scrolled into view.
    void build_file_list(int16_t n);
    void reset_file_selection();
    // The names the quick save calls.
    void clear_selection() { reset_file_selection(); }
    void rebuild_file_list(int n) { build_file_list(int16_t(n)); }

    // The draw distance of a slider step (0-9) and the step of a distance.
    static int16_t draw_distance_for_step(int step);
    static int step_for_draw_distance(int value);
    // "hh:mm" and the AM/PM text of a minute of the day; empty for a minute
    // that is not a number or lies outside 0 to 1440.
    static void format_time_of_day(float minute, char* out, int out_size);

    // The window's origin as it is now: centred over the title menu, else (8, 32).
    void place_window();
    int32_t get_row_count() const { return int32_t(rows.size()); }
    // Rows are 1-based; 0 when out of range.
    uint8_t get_row_kind(int32_t r) const;
    int32_t get_row_game(int32_t r) const;
    Button* get_row_button(int32_t r) const;
    int32_t get_selected_row() const { return selected_row; }
    // The saved game of the selected row (null for none or the new-save row).
    GameFile* get_selected_game() const;
    int8_t get_pending() const { return pending; }
    bool holds_sheet() const { return sheet != nullptr; }
    bool holds_preview() const { return preview != nullptr; }
    Button& get_ok_button() { return ok_button; }
    Button& get_cancel_button() { return cancel_button; }
    Button& get_close_button() { return close_button; }
    Button& get_delete_button() { return delete_button; }
    VScrollBar& get_list_bar() { return list_bar; }
    PopUpWin& get_popup() { return popup; }
    InputBox& get_input_box() { return input_box; }
    HScrollBar& get_slider(int n);  // 0 draw distance, 1 brightness, 2 sound, 3 music, 4 scroll speed
    Button& get_radio(int n);       // the 8 option radios, then the 3 help-mode radios

  private:
    struct Row {
        Button button;
        uint8_t kind = row_game;
        int32_t game = 0;  // the record number in game_file_array, also the button's user value
    };
    struct Remembered {
        uint8_t option_18 = 0;
        int16_t draw_distance = 0;
        uint8_t brightness = 0, filter = 0, camera = 0, option_c = 0;
        int16_t sound = 0, music = 0;
        uint8_t option_91 = 0, scroll_speed = 0, help_mode = 0, city_view = 0;
    };

    void prepare();
    void remember_options();
    void set_controls_from_options();
    void take_options_from_controls();
    void move_widgets();
    void set_help_items();
    int detect_options_tab();
    void draw_options_tab(uint8_t layer);
    void draw_ticks(const ScrollBar& bar, int first_x, int step_x);
    int press_inside() const;
    static int draw_slider(ScrollBar* bar, uint8_t layer);
    static int draw_list_bar(ScrollBar* bar, uint8_t layer);

    // LoadSaveTabs.cpp
    int detect_load_tab();
    int detect_save_tab();
    void draw_file_tab(uint8_t layer);
    void draw_game_info(GameFile& g, uint8_t layer);
    void draw_rows(uint8_t layer);
    void load_preview();
    void release_preview();
    void delete_selected_game();
    void load_game(GameFile& g, bool confirmed);
    void save_game(GameFile& g, const char* description);
    int click_row(bool* double_click);
    int detect_ok_or_delete();
    void open_save_box();
    bool selected_game_in_range() const;

    const ImageSet* image_set = nullptr;
    Texture* sheet = nullptr;
    Texture* preview = nullptr;
    Button ok_button, cancel_button, close_button;
    Button tab_buttons[3];
    std::vector<std::unique_ptr<Row>> rows;
    int32_t selected_row = -1;
    Button delete_button;
    VScrollBar list_bar;
    PopUpWin popup;
    int8_t pending = pending_delete;
    InputBox input_box;
    HScrollBar draw_distance_bar, brightness_bar;
    // filter 0/1, camera 1/0, option C 1/0, city-view option 1/0
    Button radios[8];
    HScrollBar sound_bar, music_bar, scroll_bar;
    Button help_radios[3];
    uint8_t volume_table_loaded = 0;
    int32_t music_table[11] = {};
    int32_t tab = tab_load;
    uint8_t paused_by_show = 0;
    uint8_t created = 0;
    Remembered remembered;
};

extern GameOpti game_option_menu;
