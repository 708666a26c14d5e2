// The building and interior design screens.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>

#include "screens/Screen.h"
#include "screens/design/BuilBdIn.h"
#include "screens/design/BuilIpIn.h"
#include "screens/design/BuilRrIn.h"
#include "ui/Button.h"

// The exterior-upgrade panel: all upgrades or only those that fit.
class UgExtIn : public Screen {
  public:
    using Screen::Screen;
    void build_rows() {}
    // Its top layer comes with the screen.
    void draw_top(uint8_t) {}
    void set_firm(int16_t id) { firm_id = id; }
    uint8_t show_all = 0;
    int scroll_position = 0;
    int16_t firm_id = 0;
    // 0 the given restaurant, 1 none given.
    uint8_t mode = 0;
};

// The item detail panel on one item: page 1 tables, 2 lights, 3 the rest.
class IDetaiIn : public Screen {
  public:
    using Screen::Screen;
    using Screen::show;
    void show(int page_number, int32_t item) {
        page = page_number;
        item_id = item;
        show();
    }
    // Its item list comes with the screen.
    void draw_item_list(uint8_t) {}
    int page = 0;
    int32_t item_id = 0;
};

// The interior panel: its category buttons, the buttons of the selected
// category's groups and those of the selected group's items, shown a page at
// a time from the first shown item, each carrying its value (an item button
// its ITEM record); the selected category and group are 1-based places in
// their lists, 0 for none.
class InterIn : public Screen {
  public:
    using Screen::Screen;
    const Button* selected_category_button() const { return pick(category_buttons, selected_category); }
    const Button* selected_group_button() const { return pick(group_buttons, selected_group); }

    std::deque<Button> category_buttons, group_buttons, item_buttons;
    int selected_category = 0, selected_group = 0;
    int first_item = 0;  // 0-based
    Button add_room_button, delete_room_button, delete_item_button;
    // Not created until the panel draws its item tools.
    Button add_item_button;
    // The room kind whose items the panel offers, -2 for none chosen.
    int edit_mode = 0;
    void set_edit_mode(int mode) { edit_mode = mode; }

  private:
    static const Button* pick(const std::deque<Button>& list, int n) {
        return n >= 1 && n <= int(list.size()) ? &list[size_t(n - 1)] : nullptr;
    }
};

extern InterIn interior_panel;
extern Screen building_resturant_franchise_panel;
extern IDetaiIn item_detail_panel;
extern UgExtIn upgrade_exterior_panel;
