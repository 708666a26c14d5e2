// The building and interior design screens.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>

#include "screens/Screen.h"
#include "screens/design/BuilBdIn.h"
#include "screens/design/BuilIpIn.h"
#include "screens/design/BuilRrIn.h"
#include "screens/design/InterIn.h"
#include "screens/design/UgExtIn.h"
#include "ui/Button.h"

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

extern Screen building_resturant_franchise_panel;
extern IDetaiIn item_detail_panel;
