// The item detail panel on one item of the shown restaurant: a turning 3D
// preview of the item (or of its whole table set) above one of three pages:
// the table page chooses the decoration on the tables, the light page sets
// a light's radius and intensity, the information page shows ratings,
// upkeep, description and a status line. The table and light pages end
// with an apply scope: this item, items of its kind, every such item of the
// restaurant, or of the whole franchise.
#pragma once
#include <cstdint>
#include <deque>
#include <vector>

#include "screens/ModelPreview.h"
#include "screens/Screen.h"
#include "ui/Button.h"
#include "ui/PopUpWin.h"
#include "ui/ScrollBar.h"

class Firm;
class Floor;
class ImageSet;
class Item;
class Texture;
struct ItemInfo;

class IDetaiIn : public Screen {
  public:
    enum Page : int8_t { page_table = 1, page_light = 2, page_info = 3 };
    enum Scope : int8_t { scope_item = 0, scope_kind = 1, scope_restaurant = 2, scope_franchise = 3 };
    static constexpr int16_t panel_x1 = 8, panel_y1 = 32, panel_x2 = 247, panel_y2 = 439;
    static constexpr int16_t scope_box_x1 = 43, scope_box_y1 = 368, scope_box_x2 = 207, scope_box_y2 = 386;
    static constexpr int16_t item_box_x1 = 86, item_box_y1 = 307, item_box_x2 = 204, item_box_y2 = 325;
    static constexpr int16_t scope_entry_y = 385, scope_entry_step = 17;
    static constexpr int16_t item_entry_y = 325, item_entry_step = 53;
    static constexpr int visible_entries = 3, description_lines = 6;
    static constexpr int bar_pixels = 93;
    // Item classes and types the pages go by.
    static constexpr int16_t class_table_top = 15, class_light = 9;
    static constexpr int16_t type_candle = 62, type_pick_up_counter = 14, type_dish_wash = 16,
                             type_wash_spot = 8;
    static constexpr int16_t decoration_types[3] = {62, 63, 38};
    // The preview's turn a millisecond, its pitch and the drag's divisor.
    static constexpr float turn_per_ms = 0.0003f, preview_pitch = 0.34906584f, start_pitch = 0.5235988f;
    static constexpr float fit_start = 300.0f, start_distance = 100.0f;

    // One row of a drop-down: its button and its value (an ITEM record, -1
    // for no decoration; or a scope).
    struct ListEntry {
        Button button;
        int16_t value = 0;
    };

    // A spot whose decoration changes: the table's floor, the cell and the
    // decoration standing there now (0 none).
    struct Target {
        int16_t floor;
        int16_t x, y;
        int32_t old_item;
    };

    using Screen::Screen;
    ~IDetaiIn() override;

    int init() override;
    int deinit() override;
    int on_detect(uint8_t taken) override;
    int on_draw(uint8_t layer) override;
    using Screen::show;
    // Page 1 table, 2 light, 3 information; the caller passes an existing item.
    void show(int mode, int32_t item);
    // Closes both drop-downs and empties the preview; the hide time stays.
    void hide() override;
    void process() override;
    void render_view() override;
    // The item list drop-down, drawn above every other screen.
    int draw_item_list(uint8_t layer);

    void set_mode(int8_t m) { mode = m; }
    bool is_scope_list_open() const { return scope_list_open != 0; }
    void open_scope_list() { scope_list_open = 1; }
    void close_scope_list() { scope_list_open = 0; }
    bool is_item_list_open() const { return item_list_open != 0; }
    void open_item_list() { item_list_open = 1; }
    void close_item_list() { item_list_open = 0; }

    void build_scope_list();
    void build_item_list();
    void update_confirm_help();
    void step_scope(int delta);
    void toggle_scope_list();
    // The item number of the entry chosen, 0 for no decoration.
    int chosen_decoration() const;
    // A rating's bar: trunc(r / 100 x 93) pixels.
    static int16_t bar_length(int rating);
    bool has_franchise() const;

    // The preview.
    void build_preview();
    void clear_preview();
    void turn_preview(uint32_t frame_ms);

    // The table page and the decorations.
    int detect_table_page();
    void draw_table_page(uint8_t layer);
    // The two bars (pixels) averaged over the set with the chosen
    // decoration, and the set's upkeep; zero without a set.
    void get_table_values(int16_t& bar1, int16_t& bar2, double& upkeep) const;
    int apply_decoration();
    int collect_decoration_targets(std::vector<Target>& list, int32_t table, int new_item);
    void find_decoration_spots(int32_t table);
    int find_current_decoration() const;
    int find_item_in_rect(int x1, int y1, int x2, int y2, bool on_top_only) const;
    static void remove_item(int32_t item, int8_t book);
    // Every table top of the restaurant, floors and items from the last.
    static void collect_table_tops(const Firm& firm, int item_number, std::vector<int32_t>& out);

    // The light page.
    int detect_light_page();
    void draw_light_page(uint8_t layer);
    void apply_light_settings(int32_t item);
    void read_light_into_sliders();
    static int draw_slider(ScrollBar* bar, uint8_t layer);

    // The information page.
    int detect_info_page();
    void draw_info_page(uint8_t layer);
    void set_description_range();
    // The status line of the item, empty when none.
    const char* status_text() const;

    static int draw_scroll_bar(ScrollBar* bar, uint8_t layer);

    // The item while it exists, with its record; null when gone.
    Item* get_item() const;
    const ItemInfo* get_info() const;

    const ImageSet* image_set = nullptr;
    Texture* texture = nullptr;
    Button close_button, confirm_button;
    Button next_scope_button, prev_scope_button, next_item_button, prev_item_button;
    VScrollBar item_scroll_bar, description_scroll_bar;
    HScrollBar intensity_slider, radius_slider;
    std::deque<ListEntry> item_entries, scope_entries;
    ModelPreview preview;
    std::vector<int32_t> actor_numbers;
    int8_t scope = 0;
    int8_t mode = 0;
    int32_t item_id = 0;
    int16_t spot_x1 = 0, spot_y1 = 0, spot_x2 = 0, spot_y2 = 0;
    char light_scope_names[4][51] = {};
    char table_scope_names[4][51] = {};
    uint8_t scope_list_open = 0, item_list_open = 0;
    int selected_item = 0;
    int16_t bar_length1 = 0, bar_length2 = 0;
    PopUpWin message_box;

  private:
    void draw_common(uint8_t layer);
    void draw_scope_entries(uint8_t layer);
    void draw_item_entry(int k, int first_visible, uint8_t layer);
    void draw_upkeep(float upkeep, int16_t y) const;
    void release_texture();
    int detect_scope_list();
    bool detect_drag();
    void place_camera_fit(float h, bool table_set);
    // The first and last entry numbers (1-based) the drop-down shows.
    void visible_range(int& first, int& last) const;

    uint8_t preview_ready = 0;
};

extern IDetaiIn item_detail_panel;
