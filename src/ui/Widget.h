// The common head of the 2D widgets (buttons, scroll bars, text boxes), and
// the list through which Tab, Shift+Tab and joystick buttons 8 and 9 move a
// focus among widgets in the order of their ids.
#pragma once
#include <cstdint>

class Widget {
  public:
    Widget() { init(); }

    void init();
    int is_active() const { return visible && enabled ? 1 : 0; }
    int is_visible() const { return visible; }
    void show() { visible = 1; }
    void hide() { visible = 0; }
    void enable() { enabled = 1; }
    void disable() { enabled = 0; }

    int16_t id = 0;
    // The widget's rectangles are in 640 x 480 design pixels.
    uint8_t scaled = 1;
    uint8_t enabled = 1;
    uint8_t visible = 1;
};

class WidgetFocusList {
  public:
    WidgetFocusList() = default;
    ~WidgetFocusList() { clear(); }
    WidgetFocusList(const WidgetFocusList&) = delete;
    WidgetFocusList& operator=(const WidgetFocusList&) = delete;

    int add(Widget* w);
    int remove(Widget* w);
    void clear();
    // Moves the focus for the current key or joystick buttons 8 and 9;
    // the new focus, or null when it did not move.
    Widget* cycle();

    Widget* get_focus() const { return focus; }
    void set_focus(Widget* w) { focus = w; }
    int16_t get_count() const { return count; }

  private:
    int find(const Widget* w) const;
    void sort();

    Widget** widgets = nullptr;
    int16_t count = 0;
    int16_t capacity = 0;
    uint8_t sorted = 0;
    uint8_t previous_button_8 = 0;
    uint8_t previous_button_9 = 0;
    Widget* focus = nullptr;
};
