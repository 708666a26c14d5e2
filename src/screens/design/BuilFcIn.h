// The franchise restaurant panel: instead of designing a restaurant the
// player picks one of the company's franchises, or one of its restaurants in
// none, and puts a copy of it on the chosen site, with one or two storeys
// and a footprint the site allows; each row shows its members, revenue and
// profit, and the total price and monthly maintenance follow the choice.
// OK hands over to the naming panel in its franchise mode. The independent
// panel keeps its tab hidden, so in play nothing opens this panel.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>

#include "screens/design/SiteShapePanel.h"
#include "ui/Button.h"
#include "ui/ScrollBar.h"

class Firm;
class ImageSet;
class Texture;

// A row: a franchise of the company, or one of its restaurants in none.
struct FranchiseSlot {
    Button button;
    int16_t id = 0;         // franchise id, or the restaurant's occupier id
    uint8_t franchise = 0;  // 1 when `id` is a franchise
};

class BuilFcIn : public SiteShapePanel {
  public:
    enum ButtonId : int {
        bt_close,
        bt_ok,
        bt_cancel,
        bt_independent_tab,
        bt_franchise_tab,
        bt_one_storey,
        bt_two_storeys,
        bt_3x3,
        bt_3x2,
        bt_4x3,
        button_count
    };
    static constexpr int16_t row_x = 24, first_row_y = 104, row_height = 80, last_row_y = 264;
    static constexpr int scroll_page = 3;

    using SiteShapePanel::SiteShapePanel;

    int init() override;
    int deinit() override;
    int on_detect(uint8_t flag) override;
    int on_draw(uint8_t layer) override;
    void show() override;

    // The largest footprint the site allows chosen.
    void apply_site_size() override;
    void reset_selection();
    float get_total_cost(int kind);
    void confirm();

    // The rows anew when the company's candidates changed in number, the
    // shown city changed or the list was let go; public for the screens and
    // tests that read the rows before a draw.
    void refresh_list();
    int count_candidates() const;
    int get_entry_count() const { return int(entries.size()); }
    const FranchiseSlot& entry(int n) const { return entries[size_t(n)]; }
    void select_entry(int n) { selected_entry = int16_t(n); }
    int16_t get_selected_entry() const { return selected_entry; }
    // The restaurant a row copies: a franchise's first member or the
    // restaurant itself; null when gone.
    static Firm* source_of(const FranchiseSlot& slot);
    // What a row shows: its members, its revenue and profit per member.
    static int member_count(const FranchiseSlot& slot);
    static int revenue_of(const FranchiseSlot& slot);
    static int profit_of(const FranchiseSlot& slot);
    int16_t row_y(int n) const;

    int8_t get_source_kind() const { return source_kind; }
    float get_stored_total_cost() const { return total_cost; }
    const Button& button(int id) const { return buttons[size_t(id)]; }
    VScrollBar& get_scroll_bar() { return scroll_bar; }

  private:
    Button* shape_buttons() override { return &buttons[bt_one_storey]; }
    void update_source_kind();
    void draw_row(const FranchiseSlot& slot, uint8_t layer);
    static int draw_bar(ScrollBar* bar, uint8_t layer);

    const ImageSet* image_set = nullptr;
    std::array<Button, button_count> buttons;
    VScrollBar scroll_bar;
    int16_t selected_entry = -1;
    int16_t list_city = 0;
    std::deque<FranchiseSlot> entries;
    uint8_t list_built = 0;
    uint8_t list_valid = 0;
    int8_t source_kind = 1;
    float total_cost = 0;
};

extern BuilFcIn building_resturant_franchise_panel;
