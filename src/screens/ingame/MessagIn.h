// The message panel in the bottom right corner: the day list shows the
// selected restaurant's messages of one day, three rows at a time; the
// message view shows one message and steps through all of them, newest
// first. A message shown in the message view is read, and its waiting game
// event goes.
#pragma once
#include <cstdint>
#include <memory>

#include "screens/Screen.h"
#include "ui/Button.h"
#include "ui/ScrollBar.h"

struct GameMessage;
class ImageSet;
class ScrollBar;
class Texture;

class MessagIn : public Screen {
  public:
    static constexpr int visible_rows = 3;
    static constexpr int row_width = 276, row_height = 40;
    static constexpr uint32_t read_delay_ms = 10;
    enum : int32_t { mode_message = 0, mode_day_list = 1 };

    struct MessageEntry {
        int16_t id = 0;
        uint32_t shown_since = 0;  // 0 none
    };
    struct DayEntry {
        int16_t id = 0;
        Button row;
    };

    using Screen::Screen;
    int init() override;
    int deinit() override;
    int on_detect(uint8_t flag) override;
    int on_draw(uint8_t layer) override;
    void show() override;
    void hide() override;
    void process() override;

    // The restaurant's messages changed: both lists are built again at the
    // next draw.
    void invalidate() { message_list_built = day_list_built = 0; }
    void set_mode();
    void update_message_list();
    void update_day_list();

    // Whether a comes before b in the lists (newest first).
    static bool compare_messages(const GameMessage& a, const GameMessage& b);
    // "hh:mm" and the AM/PM text of a minute of the day.
    static void format_time(char* out, size_t size, int32_t minute);
    // The month, day and two-digit year of a day number.
    static void format_day(char* out, size_t size, int32_t day);

    int32_t mode = mode_day_list;
    int16_t current_index = 0;
    int16_t get_message_count() const { return message_count; }
    int16_t get_day_count() const { return day_count; }
    int16_t get_unread_count() const { return unread_count; }
    int32_t shown_day = 0;
    const MessageEntry* message_entry(int n) const {
        return n >= 0 && n < message_count ? &message_entries[n] : nullptr;
    }
    const DayEntry* day_entry(int n) const { return n >= 0 && n < day_count ? &day_entries[n] : nullptr; }
    // The first day-list entry the rows show.
    int first_visible_row() const;
    bool month_steps(bool* next, bool* previous) const;

    Button close_button, list_button, detail_button, next_message_button, previous_message_button,
        next_month_button, previous_month_button;
    VScrollBar scroll_bar;

  private:
    static int scroll_bar_painter(ScrollBar* bar, uint8_t layer);
    const GameMessage* current_message() const;
    // The screens that share the space, closed by show.
    void hide_visible_screens();
    void draw_message_view(uint8_t layer);
    void draw_day_list(uint8_t layer);
    void step_message(int delta);

    Texture* texture = nullptr;
    const ImageSet* image_set = nullptr;
    std::unique_ptr<MessageEntry[]> message_entries;
    std::unique_ptr<DayEntry[]> day_entries;
    int16_t message_count = 0;
    int16_t unread_count = 0;
    int16_t day_count = 0;
    int16_t message_restaurant = 0;
    int16_t day_restaurant = 0;
    uint8_t message_list_built = 0;
    uint8_t day_list_built = 0;
    int16_t w = 800, h = 600;
};

extern MessagIn message_panel;
