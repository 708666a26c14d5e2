// The building site panel: the shown city's buildings on offer and empty
// plots in two groups, each row with its street, usable size and a price
// rating, a detail box for the selected site and a pulsing marker over the
// selected plot. Confirming a site hands it to the independent restaurant
// panel.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>

#include "screens/design/SitePanel.h"
#include "ui/Button.h"
#include "ui/ScrollBar.h"

class Building;
class EmptySpace;
class ImageSet;
class Texture;

class BuilBdIn : public SitePanel {
  public:
    enum SiteKind : int8_t { site_none = 0, site_land = 1, site_building = 2 };
    static constexpr int16_t panel_x1 = 8, panel_y1 = 32, panel_x2 = 351, panel_y2 = 438;
    static constexpr int16_t row_x = 24, row_height = 16, list_top = 248, first_row_y = 264;
    static constexpr int16_t building_row_limit = 408, land_row_limit = 392;
    static constexpr int scroll_page = 10;

    // A row: its toggle button and the occupier id of its site.
    struct SiteSlot {
        Button button;
        int16_t occupier_id = 0;
    };

    using SitePanel::SitePanel;
    ~BuilBdIn() override;

    int init() override;
    int deinit() override;
    int on_detect(uint8_t flag) override;
    int on_draw(uint8_t layer) override;
    void show() override;

    void clear_map_mark();
    void reset_lists();
    // The shown city's buildings in state 3 (for sale).
    int count_buildings_for_sale() const;
    int8_t get_site_kind() const { return site_kind; }
    void set_site_kind(int8_t kind) { site_kind = kind; }
    // The occupier id of the selected row of each list; 0 without one.
    int16_t get_selected_building_id() const;
    int16_t get_selected_land_id() const;
    // The selected site when it still exists and is of its kind.
    Building* selected_building() const;
    EmptySpace* selected_land() const;
    void mark_selected_land();
    void choose_site(int index, int kind);

    // The list refresh of every draw; public for the screens that read the
    // lists before a draw.
    void refresh_lists();
    int get_building_slot_count() const { return int(building_slots.size()); }
    int get_land_slot_count() const { return int(land_slots.size()); }
    const SiteSlot& building_slot(int p) const { return building_slots[size_t(p)]; }
    const SiteSlot& land_slot(int q) const { return land_slots[size_t(q)]; }
    int16_t get_selected_building_slot() const { return selected_building_slot; }
    int16_t get_selected_land_slot() const { return selected_land_slot; }
    void select_building_slot(int p) { selected_building_slot = int16_t(p); }
    void select_land_slot(int q) { selected_land_slot = int16_t(q); }
    VScrollBar& get_scroll_bar() { return scroll_bar; }
    // Row tops for the scroll position; a land row's depends on the
    // building rows.
    int16_t building_row_y(int p) const;
    int16_t land_row_y(int q) const;
    bool building_row_shown(int p) const;
    bool land_row_shown(int q) const;
    // The number of "bd-$sign" pictures for a price (0 draws one "bd-bar").
    static int price_signs(float price, bool building);
    // Where the two headers go; -1 for a header not drawn.
    int16_t building_header_y() const;
    int16_t land_header_y() const;

  private:
    void rebuild_building_list();
    void rebuild_land_list();
    void add_slot(std::deque<SiteSlot>& list, int16_t occupier_id);
    void place_rows();
    void draw_frame(uint8_t layer);
    void draw_rows(uint8_t layer);
    void draw_headers(uint8_t layer);
    void draw_detail(uint8_t layer);
    static int draw_bar(ScrollBar* bar, uint8_t layer);

    const ImageSet* image_set = nullptr;
    Button close_button, confirm_button, cancel_button;
    VScrollBar scroll_bar;
    std::deque<SiteSlot> building_slots, land_slots;
    int16_t selected_building_slot = -1, selected_land_slot = -1;
    int8_t site_kind = site_none;
    int16_t list_city = 0;
    uint8_t lists_stale = 1;
};

extern BuilBdIn building_resturant_building_detail_panel;
