// The modal message box of the screens: a framed window with a centred
// message, an OK button and optionally a Cancel button, drawn from the
// "POPUPWIN" image set. `rt_popup_window` shows the running game's messages.
#pragma once
#include <cstdint>

#include "ui/Button.h"
#include "ui/ImageSet.h"

class Font;
class Texture;

class PopUpWin {
  public:
    enum Result : int {
        nothing = 0,
        ok_clicked = 1,
        press_inside = 2,
        enter = 3,
        escape = 4,
        cancel_clicked = -1,
    };
    static constexpr int16_t min_width = 269;
    static constexpr int16_t min_height = 127;
    // Filled by the program entry: a tutorial lesson runs with the option
    // menu shown.
    using TutorialTest = bool (*)();

    PopUpWin() = default;
    // Leaves the texture to deinit: the global windows outlive the texture cache.
    ~PopUpWin();
    PopUpWin(const PopUpWin&) = delete;
    PopUpWin& operator=(const PopUpWin&) = delete;

    void init(int16_t x, int16_t y, int16_t width, int16_t height, uint8_t with_cancel, Font* font,
              uint8_t with_ok, int16_t max_length);
    void deinit();

    void open();
    void close() { flags &= uint8_t(~flag_open); }
    bool is_open() const { return (flags & flag_open) != 0; }
    void set_message(const char* text);
    void set_font(Font* f);
    void center_horizontally(int16_t new_width);
    void center_vertically(int16_t new_height);
    void fit_to_message();
    void set_x(int16_t x);
    void set_y(int16_t y);

    int draw(uint8_t layer);
    int detect();

    const char* get_message() const { return message ? message : ""; }
    Button& get_ok_button() { return ok_button; }
    Button& get_cancel_button() { return cancel_button; }
    bool holds_texture() const { return texture != nullptr; }

    static void set_tutorial_test(TutorialTest test) { tutorial_test = test; }
    // True while the tutorial rule hides a pop-up that is not over it.
    static bool tutorial_hides(uint8_t over_tutorial) {
        return !over_tutorial && tutorial_test && tutorial_test();
    }

    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0, width = 0, height = 0;
    // 0: hidden and deaf while the tutorial rule holds.
    uint8_t over_tutorial = 0;

  private:
    static constexpr uint8_t flag_open = 1;
    void place_buttons();
    bool hidden_by_tutorial() const { return tutorial_hides(over_tutorial); }

    int16_t max_length = 0;
    uint8_t flags = 0;
    uint8_t with_cancel = 0;
    uint8_t with_ok = 0;
    const ImageSet* image_set = nullptr;
    Texture* texture = nullptr;
    Button ok_button;
    Button cancel_button;
    Font* font = nullptr;
    char* message = nullptr;

    static inline TutorialTest tutorial_test = nullptr;
};

// Shared with the input box: the window's frame, help cover and bottom band;
// its OK and Cancel buttons (press-and-release, unscaled, y2 - 45); and what
// they and the Enter and Esc keys make of the current event.
void draw_popup_frame(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const ImageSet* set, uint8_t layer);
void create_popup_buttons(Button& ok, Button& cancel, int16_t ok_x, int16_t x2, int16_t y2,
                          const ImageSet* set, const char* ok_help, const char* cancel_help);
enum class PopUpAnswer { none, ok, enter, cancel, escape };
PopUpAnswer detect_popup_buttons(Button& ok, Button& cancel);
// Takes the "POPUPWIN" texture from the cache (null when missing).
Texture* acquire_popup_texture();

// The pictures of the pop-up windows; the game loads it from "POPUPWIN".
extern ImageSet popup_win_res;
extern PopUpWin rt_popup_window;
// The second pop-up window the game sets up beside it at start-up.
extern PopUpWin second_popup_window;
