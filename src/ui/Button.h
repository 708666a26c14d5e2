// The push button of the screens: one of four pictures of an image set (or
// its owner's drawing) in a rectangle or over a triangle; click buttons
// report on the press, press-and-release buttons on the release and repeat
// while held; keys, a joystick button and double clicks press it too.
#pragma once
#include <cstdint>

#include "core/values/Color.h"
#include "ui/Widget.h"

class Font;
class ImageSet;

class Button : public Widget {
  public:
    using DrawCallback = int (*)(Button* button, uint8_t layer);
    enum State : int { state_up = 0, state_down = 1, state_over = 2, state_disabled = 3 };
    enum Trigger : int32_t { trigger_left = 0, trigger_right = 1, trigger_joystick = 3 };
    enum HelpMode : uint8_t { help_none = 0, help_key = 1, help_text = 2 };

    // The help of one state (enabled or disabled): a key or a direct text.
    struct HelpOffer {
        uint8_t mode = help_none;
        char key[9] = {};
        char title[81] = {};
        char text[201] = {};
        void set_key(const char* k);
        void set_text(const char* t, const char* body);
    };

    struct StatePicture {
        char name[9];
        Color colour;
        int16_t colour_mode, alpha_mode, filter_mode;
    };

    Button();
    virtual ~Button() = default;
    Button(const Button&) = delete;
    Button& operator=(const Button&) = delete;

    int create(int16_t x, int16_t y, const ImageSet* set, const char* up, const char* down, const char* over,
               const char* disabled, uint8_t press_mode, uint8_t initial_down, uint8_t scaled,
               uint8_t enabled, uint8_t visible, uint8_t frame, int16_t width, int16_t height);
    int create_rect(int16_t x1, int16_t y1, int16_t x2, int16_t y2, DrawCallback callback, uint8_t press_mode,
                    uint8_t initial_down, uint8_t scaled, uint8_t enabled, uint8_t visible);
    int set_rect(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t press_mode, uint8_t initial_down,
                 uint8_t scaled, uint8_t enabled, uint8_t visible);
    int deinit();

    // 1 left click, 2 right click, 3 key, 4 joystick button, 0 nothing; a
    // press-and-release button held inside gives -1 (left) or -2 (right) at
    // each repeat.
    int detect(int32_t key1, int32_t key2, int8_t joystick_button, uint8_t right_button, uint8_t stay_down,
               uint8_t repeat);
    int detect_double_click(uint8_t right_button);
    int draw(uint8_t layer);

    void set_state_image(int state, const char* name, Color colour, int16_t colour_mode, int16_t alpha_mode,
                         int16_t filter_mode);
    void set_click_sound(const char* name);
    void set_help_key(const char* key);
    void set_tooltip(const char* title, const char* text);
    void set_disabled_help_key(const char* key);
    void set_disabled_tooltip(const char* title, const char* text);
    void set_label(const char* text, Font* font, Color colour, int16_t colour_mode, int16_t alpha_mode,
                   int16_t filter_mode, int16_t shift_x, int16_t shift_y);
    void set_hit_rect(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t relative);
    void set_hit_triangle(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t x3, int16_t y3,
                          uint8_t relative);
    void move(int16_t x, int16_t y, int16_t x2, int16_t y2, uint8_t relative);
    void set_shortcut_key(uint16_t key);

    void show();
    void hide();
    void set_down() { down = 1; }
    void set_up() { down = 0; }
    void set_user_value(int32_t v);

    bool is_created() const { return created != 0; }
    bool is_down() const { return down != 0; }
    bool is_drawn() const { return drawn != 0; }
    // Answers clicks before its first drawing.
    void mark_drawn() { drawn = 1; }
    int32_t get_trigger() const { return trigger; }
    int32_t get_user_value() const { return user_value; }
    const char* get_click_sound() const { return click_sound; }
    const char* get_caption() const { return caption; }
    // The picture state a draw would show now.
    int get_state() const;
    // Drawn and hit rectangles, in design pixels when scaled.
    int16_t x1 = -1, y1 = -1, x2 = -1, y2 = -1;
    int16_t hit_x1 = -1, hit_y1 = -1, hit_x2 = -1, hit_y2 = -1;
    int16_t triangle[6] = {};

    int32_t second_user_word = 0;

  private:
    struct Area {
        int16_t x1, y1, x2, y2;
        int16_t t[6];
    };
    void start(uint8_t press_mode, uint8_t initial_down, uint8_t scaled, uint8_t enabled, uint8_t visible);
    Area screen_area(bool hit) const;
    bool in_area(const Area& a) const;
    int press_in(const Area& a, int b) const;
    int release_in(const Area& a, int b) const;
    int find_press(const Area& a, int32_t key1, int32_t key2, int8_t joystick_button,
                   uint8_t right_button) const;
    int detect_held(const Area& a, int8_t joystick_button, uint8_t repeat, bool* from_holding) const;
    void play_click() const;
    void offer_help(const Area& a) const;
    void draw_caption(uint8_t layer) const;

    int32_t trigger = 0;
    uint8_t created = 0;
    uint8_t press_mode = 0;
    uint8_t down = 0;
    uint8_t drawn = 0;
    uint8_t hit_kind = 0;
    uint8_t frame = 0;
    uint32_t press_time = 0;
    uint16_t shortcut_key = 0;
    const ImageSet* image_set = nullptr;
    StatePicture pictures[4] = {};
    char click_sound[33] = {};
    HelpOffer enabled_help;
    HelpOffer disabled_help;
    char caption[257] = {};
    Font* caption_font = nullptr;
    Color caption_colour;
    int16_t caption_colour_mode = 0, caption_alpha_mode = 0, caption_filter_mode = 0;
    int16_t caption_shift_x = 0, caption_shift_y = 0;
    DrawCallback callback = nullptr;
    int32_t user_value = 0;
};
