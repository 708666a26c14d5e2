// The building and interior design screens.
#pragma once
#include <cstdint>

#include "screens/Screen.h"

// The exterior-upgrade panel: all upgrades or only those that fit.
class UgExtIn : public Screen {
  public:
    using Screen::Screen;
    void build_rows() {}
    uint8_t show_all = 0;
    int scroll_position = 0;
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
    int page = 0;
    int32_t item_id = 0;
};

extern Screen interior_panel, building_resturant_rename_panel, building_resturant_building_detail_panel,
    building_resturant_independent_panel, building_resturant_franchise_panel;
extern IDetaiIn item_detail_panel;
extern UgExtIn upgrade_exterior_panel;
