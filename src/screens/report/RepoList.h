// The list page of the report window: four tabs, the ranking of the
// player's restaurants (a fixed name column and three chosen of 26
// statistics, sorting, a city filter and a column chooser over it), the
// items of the company's suppliers, the star chefs and the popular dishes
// of the popularity rankings with their contest awards.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "screens/Screen.h"
#include "screens/report/ReportLook.h"
#include "ui/Button.h"
#include "ui/ScrollBar.h"

class Firm;
class Group;
struct Supplier;
struct SupplierItem;
class ImageSet;
class Texture;

class RepoList : public Screen {
  public:
    static constexpr int16_t ranking_page = 0, supplier_page = 1, chef_page = 2, food_page = 3;
    static constexpr int column_kinds = 26;
    static constexpr int ranking_rows = 13, chooser_rows = 17, supplier_rows = 15;
    static constexpr int max_chefs = 30, max_dishes = 10;
    static constexpr int chef_slots = 3, chef_award_slots = 3, food_award_slots = 4;
    static constexpr int dish_name_keep = 50;

    using Screen::Screen;
    int init() override;
    int deinit() override;
    int on_detect(uint8_t flag) override;
    int on_draw(uint8_t layer) override;
    // Before every show: the company, the textures, the supplier rows, the
    // city list and the current chef or dish list.
    void prepare();
    // The ranking built afresh, then shown.
    void show() override;
    // The hide stamped, the chooser closed.
    void hide() override;
    // Every frame: the company, the textures released 10 s after a hide,
    // the supplier rows checked, the ranking kept to the restaurants, the
    // tabs; off the ranking the chooser closes.
    void process() override;
    // The chooser and the open city list over the pages (the city view's
    // later pass).
    void draw_top(uint8_t layer);

    // The owner-drawn skins of the page's bars.
    static int draw_report_vscroll(ScrollBar* bar, uint8_t layer);
    static int draw_report_hscroll(ScrollBar* bar, uint8_t layer);

    // -- The ranking --
    struct RankingEntry {
        int16_t position;  // 1-based in the city's restaurant list
        int16_t city;
    };
    struct CityEntry {
        Button button;
        int16_t city = 0;  // 0 all cities
        int16_t row = -1;
        bool shown = false;
    };
    // Forced: built afresh; else only when the player's restaurants no
    // longer match the entries.
    void build_ranking_list(bool forced);
    // Entry n (from 1) passes the city filter and is the player's.
    bool is_entry_shown(int n) const;
    // The restaurant of entry n; null when its city or position is gone.
    Firm* entry_firm(int n) const;
    void build_column_list();
    void build_city_list();
    // 1-based entry of the city list naming the city filter, 0 when none.
    int find_city_entry() const;
    // The title of column kind 0..26 with its argument (2 a header, 1 a
    // tooltip or a chooser label); null for another kind.
    static const char* get_column_title(int kind, int argument);
    // The cell's text (kinds drawn as text) into out; false for an icon kind.
    static bool cell_text(int kind, const Firm& f, char* out, size_t size);
    // An icon kind's value (0..5 in halves) and half flag; false otherwise.
    static bool cell_icons(int kind, const Firm& f, float* value, bool* half, int* icon_type);
    // The number an other than text kind sorts by.
    static double sort_value(int kind, const Firm& f);
    // < 0 when a goes before b by the sort column and direction.
    int compare_ranking_entries(const RankingEntry& a, const RankingEntry& b) const;
    // The header button c (1..4) sorts; false when its column is empty.
    bool sort_by_button(int c);
    // Previous (-1) or next (+1) city of the city list, wrapping.
    void step_city(int direction);
    void set_city_filter(int16_t city);

    // -- The suppliers --
    void count_supplier_rows();
    // The items of the company's suppliers that are not hidden.
    int32_t sum_supplier_items() const;
    // Row r (from 1): its supplier and item; false past the last.
    bool find_supplier_row(int r, const Supplier** supplier, const SupplierItem** item) const;

    // -- The star chefs and the popular dishes --
    void build_chef_list();
    void build_food_list();
    // A contest award's class by the first contest name found in its text:
    // 1 medal, 2 plaque, 3 trophy; 0 when none is found.
    static int award_class(const char* text);

    int16_t sub_page = ranking_page;
    Button tab_buttons[4];
    Texture* textures[3] = {};
    const ImageSet* image_set = nullptr;
    const ImageSet* face_set = nullptr;
    const ImageSet* dish_set = nullptr;
    Group* player_group = nullptr;

    uint8_t supplier_count_valid = 0;
    int16_t supplier_row_count = 0;
    int16_t selected_chef = 0, selected_dish = 0;
    VScrollBar supplier_bar, left_bar, right_bar;

    int16_t chosen[column_kinds + 1] = {};
    int16_t chosen_count = column_kinds;
    Button check_boxes[column_kinds];  // kind i is box i - 1
    Button chooser_open_button, chooser_close_button;
    Button sort_buttons[4];
    Button previous_city_button, next_city_button;
    VScrollBar ranking_bar, chooser_bar;
    HScrollBar column_bar;
    int16_t city_filter = 0;
    int16_t sort_column = 0;
    bool sort_direction = true;
    bool city_list_open = false;
    bool chooser_open = false;

    std::vector<RankingEntry> ranking;
    std::vector<std::unique_ptr<CityEntry>> city_entries;
    std::vector<std::unique_ptr<Button>> chef_buttons, dish_buttons;

  private:
    bool blocked() const;
    void place_widgets();
    void release_textures();
    void update_tabs();
    void close_chooser();
    void set_bar_state(bool supplier, bool lists);
    int detect_tabs();
    int detect_city_box();
    int detect_ranking();
    int detect_chooser();
    int detect_city_list();
    int detect_suppliers();
    int detect_chefs();
    int detect_foods();
    void draw_ranking_images();
    void draw_ranking_texts();
    void draw_ranking_row(int y, int n);
    void draw_ranking_cell(int x, int y, int kind, int n);
    void draw_rating_icons(int x, int y, float value, bool half, int type);
    void draw_chooser_images();
    void draw_chooser_texts();
    void draw_city_list_images();
    void draw_city_list_texts();
    void draw_supplier_images();
    void draw_supplier_texts();
    void draw_chef_images();
    void draw_chef_texts();
    void draw_food_images();
    void draw_food_texts();
    int chooser_row(int kind) const;
    // The ranking entries shown, in list order, with their list numbers.
    template <class F>
    void for_each_shown_row(F f) const;
    bool stale_entries() const;
    int32_t count_player_restaurants() const;
    report_look::PlacedOrigin placed;
};
