// The top bar of the city and place views: the player company's cash and
// last month's result, the shown restaurant's occupancy, its block (cuisine
// flag, name, stars, previous and next arrows, leave) and the city block
// (name, arrows, mini-map button); drop-down lists of the player's
// restaurants and of the cities; the stepping through the player's
// restaurants; and under it the customer-satisfaction widget, which raises
// the shown restaurant's level when its points pay for it and opens the
// level-up box.
#pragma once
#include <cstdint>
#include <memory>

#include "core/values/Color.h"
#include "screens/Screen.h"
#include "ui/Button.h"
#include "ui/ScrollBar.h"

class City;
class Firm;
class Texture;

// Where the bar's pictures and texts go: the 2D layer with the image set
// "TOPBAR" and the standard text font, unless a test records them.
class TopBarCanvas {
  public:
    virtual ~TopBarCanvas() = default;
    // x2 and y2 of -1 keep the picture's size.
    virtual void image(int16_t x, int16_t y, const char* name, int16_t x2 = -1, int16_t y2 = -1);
    virtual void nine_part(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* stem);
    virtual void text(int x, int y, const char* text, Color colour);
    virtual void text_centred(int x1, int y1, int x2, int y2, const char* text, Color colour);
    // Wrapped in the box, each line centred.
    virtual void text_box(int x1, int y1, int x2, int y2, const char* text, Color colour);
};

class TopBar : public Screen {
  public:
    static constexpr int16_t bar_height = 24;
    static constexpr int16_t list_top = 24, row_height = 20;
    static constexpr int16_t list_rows = 7;
    static constexpr int level_up_music = 28;
    static constexpr int16_t box_width = 400, box_height = 305;

    // The blocks' x (every y is 0); occupancy_x is -1 where the layout has
    // no occupancy block.
    struct Anchors {
        int16_t revenue_x, profit_x, occupancy_x, restaurant_x, city_x;
    };
    static Anchors anchors_for(int screen_mode);

    struct RestaurantEntry {
        Button button;
        int16_t city_id = 0;
        int16_t index = 0;  // 1-based in the city's restaurant list
    };

    using Screen::Screen;
    ~TopBar() override { TopBar::deinit(); }

    int init() override;
    int deinit() override;
    int on_detect(uint8_t) override { return detect(); }
    // The bar's draw: list upkeep, layer 1 pictures, layer 4 texts, then
    // the satisfaction widget on every layer.
    int on_draw(uint8_t layer) override;
    void show() override { Panel::show(); }
    void hide() override { Panel::hide(); }

    // 1 when the bar took the current input event.
    int detect();
    void draw_dropdown_lists(uint8_t layer);
    void draw_satisfaction_level(uint8_t layer);
    void draw_satisfaction_box(uint8_t layer);
    int detect_satisfaction_box();

    // 1 when the view went to another of the player's restaurants.
    int select_previous_restaurant() { return select_restaurant(false); }
    int select_next_restaurant() { return select_restaurant(true); }
    // False while a panel that works on the shown restaurant is up.
    bool can_switch() const;
    void set_selected_city(int16_t city);
    // Closes both drop-down lists and the level-up box.
    void close_lists_and_box();
    // A game was loaded: the entries are built again.
    void on_game_loaded() { city_list_built = restaurant_list_built = 0; }

    // The restaurant entries that the open list shows: all but the shown
    // restaurant's; their count.
    bool is_listed(int entry) const;
    int listed_count() const;
    const RestaurantEntry* restaurant_entry(int n) const {
        return n >= 0 && n < restaurant_entry_count ? &restaurant_entries[size_t(n)] : nullptr;
    }
    const Button* city_entry(int n) const {
        return n >= 1 && n <= city_count ? &city_entries[size_t(n) - 1] : nullptr;
    }
    // The stars the bar shows for a restaurant (whole count) and the half
    // star.
    static int star_count(const Firm& firm, bool* half);
    // The picture of a restaurant's cuisine flag; null for none.
    static const char* flag_image(const Firm& firm);

    Anchors anchors{};
    int16_t scroll_x1 = 0, scroll_y1 = 0, scroll_x2 = 0, scroll_y2 = 0, visible_rows = list_rows;
    Button previous_city_button, next_city_button, city_plate_button;
    Button previous_restaurant_button, next_restaurant_button, leave_button, map_button;
    Button level_up_ok_button;
    VScrollBar scroll_bar;

    int16_t shown_city = 1;
    int16_t shown_restaurant = 0;
    uint8_t city_list_open = 0, city_list_built = 0;
    uint8_t restaurant_list_open = 0, restaurant_list_built = 0;
    uint8_t level_up_open = 0;
    int16_t level_up_ca_rating = 0;
    float level_up_customers = 0;

    // Null draws on the 2D layer.
    TopBarCanvas* canvas = nullptr;

  private:
    TopBarCanvas& out();
    int select_restaurant(bool forward);
    void update_lists();
    // The shown city and restaurant index taken from the view.
    void follow_view();
    void build_city_entries();
    void build_restaurant_entries(int count);
    void draw_bar_images();
    void draw_bar_texts();
    void draw_stars(int stars, int16_t y, bool half);
    void draw_list_frame(int16_t x, int16_t width, int rows);
    static int draw_scroll_bar(ScrollBar* bar, uint8_t layer);
    int detect_report_click();
    int detect_city_list();
    int detect_restaurant_list();
    void step_city(bool forward);
    void go_to_city(int16_t city);
    void leave_to_city();
    void press_map();
    void follow_shown_restaurant();
    Firm* shown_firm() const;

    std::unique_ptr<Button[]> city_entries;
    int16_t city_count = 0;
    std::unique_ptr<RestaurantEntry[]> restaurant_entries;
    int16_t restaurant_entry_count = 0;
    Texture* texture = nullptr;
    uint8_t buttons_created = 0;
};

extern TopBar top_menu_bar;
