// The bottom menu bar: the strip along the bottom of the city and
// restaurant view with the buttons that open the in-game screens, the
// restaurant's open, close and reopen button, the floor and wall buttons,
// the pause button and the four-step speed gauge, the date and time, and
// the blinking message and new-event buttons. It owns the game speed.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "screens/Screen.h"
#include "ui/Button.h"
#include "ui/PopUpWin.h"

class Firm;
class ImageSet;
class Texture;
struct GameEvent;

class BotBar : public Screen {
  public:
    enum ButtonIndex : int {
        bt_chef,
        bt_report,
        bt_food_menu,
        bt_recipe,
        bt_rest_panel,
        bt_customer,
        bt_build,
        bt_interior,
        bt_upgrade,
        bt_open,
        bt_close,
        bt_reopen,
        bt_play,
        bt_stop,
        bt_speed1,
        bt_speed2,
        bt_speed3,
        bt_speed4,
        bt_message,
        bt_new_event,
        bt_tips,
        bt_adventure,
        bt_option,
        bt_floor_up,
        bt_floor_down,
        bt_walls_off,
        bt_walls_on,
        button_count
    };
    // The anchors of one screen mode; tips_x -1 where the mode has no
    // tips block.
    struct Layout {
        int16_t adventure_x, report_x, recipe_x, staff_x, build_x, message_x, option_x, tips_x, clock_x,
            floor_x, bar_top, right, bottom;
    };
    static constexpr uint32_t blink_step_ms = 100;
    static constexpr int16_t ff_box_width = 308;
    static constexpr int music_message = 17, music_reopen = 14, music_grand_opening = 15;

    using Screen::Screen;
    ~BotBar() override;

    int init() override;
    int deinit() override;
    int on_detect(uint8_t flag) override;
    int on_draw(uint8_t layer) override;
    // The new-event camera work, every frame.
    void process() override;

    // Index 0 pauses (pause_only) or switches the pause; 1 to 4 set that
    // step of the speed table (4 fast-forwards, closing the screens first).
    // Nothing while the game options or the option menu are shown.
    void set_game_speed(int index, int pause_only);
    // The step (1 to 4) of a speed and fast-forward state; 0 for none.
    static int find_game_speed_index(int speed, bool fast_forward);
    // 1 and the step's speed and fast-forward for 1 to 4, else 0.
    static int get_speed_entry(int index, int& speed, bool& fast_forward);
    static const Layout& layout_for(int screen_mode);

    // Hides the first shown of the rename, building detail, independent and
    // franchise panels, then clears the building detail's map mark.
    void hide_building_panels();
    // The most relevant pending event: the first of the shown restaurant
    // (at once when its unit stands on the shown floor), else the first of
    // the shown city, else the first; null with none.
    GameEvent* pick_event() const;
    void jump_to_event();

    // "<month> <day>, `<yy>"; the time "hh:mm" and its AMPM text number.
    static void format_date(char* out, size_t size, int month, int day, int year);
    static int format_time(char* out, size_t size, float hours, float minute_of_day);
    // The blinking frames: message 1 2 3 2 1 ..., new event 1 2 1 ...
    static int get_message_frame() { return message_blink.frame; }
    static int get_event_frame() { return event_blink.frame; }

    Button& button(int n) { return buttons[size_t(n)]; }
    const Button& button(int n) const { return buttons[size_t(n)]; }
    const Layout& get_layout() const { return layout; }
    bool holds_texture() const { return texture != nullptr; }

    int32_t saved_speed_index = 1;
    std::array<Button, button_count> buttons;
    Button& recipe_button = buttons[bt_recipe];
    Button& food_menu_button = buttons[bt_food_menu];
    Button& chef_button = buttons[bt_chef];
    PopUpWin popup;
    uint8_t event_unit_ready = 0, pending_event_focus = 0, pending_unit_check = 0;

  private:
    // A blinking button's frame, stepped by frame time; program-wide.
    struct Blink {
        int frame = 1;
        int direction = 1;
        uint32_t last_step = 0;
        uint8_t had = 0;
    };
    static Blink message_blink, event_blink;

    void create_button(int n);
    void draw_background();
    void set_button_states();
    void apply_stage_limits(const Firm* firm);
    void set_open_buttons(const Firm* firm);
    void draw_blinking_buttons(uint8_t layer, const Firm* firm);
    void set_floor_buttons(const Firm* firm);
    void draw_texts();
    // The floor storey shown in the restaurant (from 1), 0 when none.
    int shown_storey(const Firm& firm) const;
    void step_storey(int storey);
    void hide_message_panel();
    int detect_buttons(const Firm* firm);

    Layout layout{};
    int16_t message_offset = 39;
    Texture* texture = nullptr;
    const ImageSet* image_set = nullptr;
};

extern BotBar bot_menu_bar;
