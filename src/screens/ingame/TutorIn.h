// The tutorial window: the current lesson step's text in a framed box with
// Next (Complete on the last step) and a minimise button, shrinking to a
// title tab at the top right. It plays the step's voice clip, draws pointer
// arrows at the controls the step talks about and, offered input before the
// other screens, swallows every event the step does not let through.
#pragma once
#include <cstdint>

#include "screens/Screen.h"
#include "ui/Button.h"

class CookCont;
class ImageSet;
class Texture;

class TutorIn : public Screen {
  public:
    enum ButtonValue : int32_t { minimise_value = 0, maximise_value = 1, next_value = 2, complete_value = 3 };
    static constexpr int16_t start_x = 8, start_y = 32, start_size = 200;
    static constexpr int16_t tab_y = 32, tab_width = 120, tab_right_margin = 80;
    static constexpr uint32_t arrow_step_ms = 50;
    static constexpr uint8_t arrow_phases = 10;
    static constexpr int16_t arrow_size = 24, arrow_margin = 34;
    static constexpr int key_enter = 13, key_esc = 27;
    static constexpr int text_line_gap = 2;

    // The values lessons 1 and 2 keep between frames; hide clears them.
    struct LessonScratch {
        int16_t w_count = 0;
        uint8_t menu_hover = 0, page_click = 0, food_menu_hover = 0;
        int16_t dish_count = 0, drink_count = 0;
        uint8_t list_opened = 0, cover_seen = 0;
    };

    // The values lessons 3 to 6 keep across steps; hide leaves them.
    struct LessonValues {
        int32_t staff_kinds = 0;
        int16_t item_count = 0;
        uint8_t speed_changed = 0, start_speed = 0;
        uint8_t table_sets = 0, recipe_count = 0;
        int16_t room_count = 0;
        // Set by the item detail panel when a lesson runs and its confirm
        // put a decoration on every table of the restaurant.
        uint8_t item_confirmed = 0;
        uint8_t restore_pending = 0;
    };

    // Where a step's voice clip goes: the sound manager's stream unless a
    // test listens.
    using VoicePlayer = void (*)(const char* archive_path, const char* entry_name);
    static void set_voice_player(VoicePlayer player);

    using Screen::Screen;
    ~TutorIn() override;

    int init() override;
    int deinit() override;
    int on_detect(uint8_t flag) override;
    int on_draw(uint8_t layer) override;
    void process() override;

    // Expanded at its rectangle, shown.
    void show() override;
    // Clears the lesson scratch and stamps the hide.
    void hide() override;
    // Expanded again at the rectangle saved by minimise; nothing when expanded.
    void restore();
    // Shrunk to its title tab; nothing when minimised.
    void minimise();
    // Placed inside the screen with its buttons (the flag is unused).
    void move_to(int16_t x, int16_t y, int16_t w, int16_t h, int flag = 0);
    bool is_minimised() const { return minimised != 0; }
    bool is_expanded() const { return minimised == 0; }

    // The four corner arrows closing in on a rectangle, those off the view
    // left out; nothing under the in-game menu or the game options.
    void mark_rect(int16_t ax1, int16_t ay1, int16_t ax2, int16_t ay2);
    // Arrows at the interior panel's category button, or its group button
    // once that category is selected.
    void mark_interior_group(int category, int group);
    // Arrows at the item button of that item type (for category 4 the item
    // of that value in group 18), or at the way to it.
    void mark_interior_item(int category, int group, int key);
    // Items of the shown floor's own list in placed table sets (set type 1),
    // in threes.
    int count_table_sets() const;
    // 0 for a left press in the view on a room of that kind of the shown
    // floor, else 1.
    int press_misses_room_kind(int kind) const;
    // The view's selected room is of that kind, on the floor below the top.
    bool selected_room_has_kind(int kind) const;
    // The cooking contest of the place the place view shows; null without one.
    CookCont* get_contest_place() const;
    // 1 when the current mouse event lies on a control every step lets through.
    int is_input_permitted() const;

    void draw_frame(uint8_t layer);
    int draw_button(Button* button, uint8_t layer);

    uint8_t get_arrow_phase() const { return arrow_phase; }
    bool holds_texture() const { return texture != nullptr; }
    bool is_dragging() const;
    // The rectangle minimise saved: x1, y1, x2, y2.
    const int16_t* get_saved_rect() const { return saved_rect; }
    // The title tab's left edge while minimised.
    int16_t tab_x() const;

    Button minimise_button, maximise_button, next_button, complete_button;
    uint8_t voice_played = 0;
    LessonScratch scratch;
    LessonValues values;
    // Set by a cooking contest mini-game's hide while a lesson runs.
    uint8_t mini_game_closed = 0;

  private:
    void play_voice();
    void draw_text(uint8_t layer);
    void show_step_button();
    void complete_lesson();
    bool detect_drag();
    void release_texture();

    Texture* texture = nullptr;
    const ImageSet* image_set = nullptr;
    uint8_t minimised = 0;
    uint8_t arrow_phase = 1;
    int16_t drag_x = 0, drag_y = 0;
    int16_t saved_rect[4] = {};
    uint32_t hide_stamp = 0;
};

extern TutorIn tutorial_panel;
