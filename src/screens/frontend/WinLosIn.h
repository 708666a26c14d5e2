// The scenario's win and lose screen. Mode 1 closes a won (result 1) or lost
// (result -1) scenario over the whole screen with the goal lists, the score
// and the buttons to go on, retry or leave; mode 2 (result 0) is the monthly
// progress box with the same lists, a gauge of the time used and the months
// left. The actions behind the buttons are in ScenarioEnd.cpp, the texts of
// the goal lists in GoalTexts.cpp.
#pragma once
#include <cstdint>
#include <string>

#include "core/values/Color.h"
#include "screens/Screen.h"
#include "ui/Button.h"
#include "ui/PopUpWin.h"
#include "ui/ScrollBar.h"

class EndCond;
class ImageSet;
class Texture;

class WinLosIn : public Screen {
  public:
    static constexpr int16_t box_width = 536, box_height = 296;
    static constexpr int16_t rows_shown = 2;
    // Goal histories are read at the last completed month.
    static constexpr int history_month = 118;

    using Screen::Screen;

    int init() override;
    int deinit() override;
    int on_detect(uint8_t flag) override;
    int on_draw(uint8_t layer) override;

    using Screen::show;
    void show(int16_t result, int16_t mode);
    void hide() override;
    void process() override;
    void draw_top(uint8_t layer);

    // Scenario end actions.
    // False, nothing changed, when no automatic save is found or its load
    // fails (the game in play is kept).
    bool retry();
    bool easier_goal();
    void next_scenario();
    void quit_to_main_menu();
    static bool has_adjustable_goal();
    // The file named by `autosave_name` exists, or scenario 1 runs.
    static bool retry_possible();

    void set_list_ranges();
    bool detect_scroll_bars();
    void draw_goal_texts();

    int16_t box_x() const { return int16_t((x1 + x2 - box_width) / 2); }
    int16_t box_y() const { return int16_t((y1 + y2 - box_height) / 2); }

    int16_t result = 0;
    int16_t form = 0;  // the mode
    int16_t scenario_shown = 0;
    int16_t list_offset = 0;
    uint8_t music_started = 1;
    char digit_names[10][4] = {};
    const char* level_texts[3] = {};
    const ImageSet* image_set = nullptr;
    Texture* texture = nullptr;

    Button retry_button, easier_button, quit_button, again_button, next_button;
    VScrollBar list1_bar, list2_bar;
    PopUpWin month_box, retry_choice;

  private:
    void build_scroll_bars();
    void draw_goal_results();
    void draw_mode_1_images();
    void draw_mode_1_texts();
    void draw_buttons(uint8_t layer);
    void draw_list_rows(int list);
    // Loads an automatic save for a retry with that easier-goal count.
    bool load_autosave(int16_t easier_goals);
};

// Tens and units of a number: below 10 the tens are 0.
void split_tens_units(int number, int* tens, int* units);
// The fraction of the scenario's time used: full when start and deadline
// are the same day, kept within 0 to 1.
float time_gauge_fraction(int32_t today, int32_t start, int32_t deadline);
// Months from the current day's month to the deadline's.
int months_left(int32_t today, int32_t deadline);
// "WINLOSIN" 6, 7, 8 for one to three months, else 9 with the number.
const char* months_left_text(int months);
// The place "Dazez'a Duzodi Zediri" runs the market-corner scenario's script.
bool is_market_corner_scenario();

// What one goal row shows.
struct GoalRowTexts {
    std::string target, current, heading, label, status;
    bool two_lines = true;
    Color status_colour;
};
GoalRowTexts goal_row_texts(const EndCond& c, const char* const level_texts[3]);
// The summary of a list: met of count with the singular or plural text.
std::string goal_summary_text(int list, int met, int count);

extern WinLosIn win_lose_screen;
