// The restaurant panel at the left of the city view: page 0 lists the
// player's restaurants city by city (collapsible headers, revenue and profit
// gauges), page 1 shows one restaurant with its figures, stars and the
// year's profit and revenue graphs.
#pragma once
#include <cstddef>
#include <cstdint>

#include "screens/Screen.h"
#include "ui/Button.h"
#include "ui/ScrollBar.h"

class City;
class Firm;
class Group;
class ImageSet;
class ScrollBar;
class Texture;

class RestPane : public Screen {
  public:
    static constexpr int16_t list_bottom_margin = 72;
    static constexpr int max_cities = 50;  // records 1 to 49
    static constexpr int max_entries = 30;
    static constexpr int first_row_y = 80, row_height = 16;
    static constexpr int name_whole_length = 16, name_cut_length = 12;
    enum : int { page_list = 0, page_detail = 1 };

    struct CityRecord {
        Button expand, collapse;
        Button entries[max_entries];
        uint8_t expanded = 0;
        int16_t header_row = 0;
        int16_t firm_count = 0;  // the city's restaurant count when built
        // The listed (company 1) restaurants: their 0-based city positions.
        int16_t listed_count = 0;
        int16_t listed[max_entries] = {};
    };

    using Screen::Screen;
    int init() override;
    int deinit() override;
    int on_detect(uint8_t) override { return detect(); }
    int on_draw(uint8_t layer) override;
    void show() override;
    void hide() override;
    void process() override;
    void on_hide() {}
    uint8_t get_flag() const { return uint8_t(is_visible()); }

    // Before show: the texture, the lists when not built, the rows laid out.
    void refresh();
    int detect();
    void build_lists();
    void layout_rows();
    void set_scroll_range();
    // Flies the view to the shown restaurant; with enter, into it.
    void go_to_firm(bool enter);

    // The shown restaurant (firm index reset to 1 above the count).
    Firm* shown_firm();
    const CityRecord* city_record(int city) const {
        return city >= 1 && city < max_cities ? &cities[city] : nullptr;
    }
    int16_t get_row_count() const { return row_count; }
    int16_t get_visible_rows() const { return visible_rows; }
    bool lists_built() const { return built != 0; }
    bool steps_shown() const;

    // A restaurant's name as the list shows it: whole up to 16 characters,
    // else its first 12 and "...".
    static void shown_name(const char* name, char* out, size_t size);
    // The graph's plotted month range (indexes into the 120 months, 119 the
    // current one): the completed months of the current calendar year.
    static void graph_range(int current_month, int current_year, int start_month, int start_year, int* first,
                            int* last);
    // Gauge fill: revenue last month / 60000 (0..1) and profit / 30000
    // (-1..1).
    static float revenue_fill(const Firm& firm);
    static float profit_fill(const Firm& firm);
    static int scroll_bar_painter(ScrollBar* bar, uint8_t layer);
    // The 120 months of profit (or income) whole, 119 the current one, and
    // their largest and smallest value with 0; whether they make a line
    // (largest and smallest differ).
    static bool graph_series(const Firm& firm, bool profit, int values[120], int* max, int* min);
    // The x of each star picture, right-aligned to 180: n whole ones, then
    // the half one at 180 when asked; the count of pictures.
    static int star_positions(int n, bool half, int16_t xs[6]);

    int page = page_list;
    uint8_t page_widget_enabled = 0;  // the switch button's enabled state
    int16_t city_id = 0;
    int firm_index = 0;  // 1-based in the city's restaurant list

    Button switch_button, close_button, back_button, next_button, profit_button, revenue_button,
        report_button;
    VScrollBar scroll_bar;

  private:
    void draw_list(uint8_t layer);
    void draw_list_texts();
    void draw_detail_images();
    void draw_detail_lines();
    void draw_detail_texts();
    void draw_stars(const Firm& firm);
    void draw_graph(const Firm& firm);
    void draw_gauge(int x, int top, float fill, const char* image) const;
    int detect_list();
    int detect_detail();
    void select_entry(int city, int n, bool twice);
    void follow_view();
    void deinit_city_buttons();
    bool visible_row(int row) const;

    int16_t scroll_bar_bottom = 0;
    // The whole screen (the panel rectangle stays empty: the panel takes
    // only the input its controls take).
    int16_t screen_x1 = 0, screen_y1 = 0, screen_x2 = 799, screen_y2 = 599;
    int16_t row_count = 0;
    int16_t visible_rows = 28;
    uint8_t built = 0;
    Group* company = nullptr;
    const ImageSet* image_set = nullptr;
    Texture* texture = nullptr;
    int16_t panel_bottom = 528;
    CityRecord cities[max_cities];
};

extern RestPane restaurant_panel;
