// The building and interior design screens.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>

#include "screens/Screen.h"
#include "screens/design/BuilBdIn.h"
#include "screens/design/BuilFcIn.h"
#include "screens/design/BuilIpIn.h"
#include "screens/design/BuilRrIn.h"
#include "screens/design/IDetaiIn.h"
#include "screens/design/InterIn.h"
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

extern UgExtIn upgrade_exterior_panel;
