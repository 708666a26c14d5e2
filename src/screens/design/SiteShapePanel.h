// What the independent and franchise restaurant panels share: the storeys
// and footprint of the restaurant to build, the footprints the site allows
// (read from the building or land the site panel selected, or from the
// restaurant being rebuilt), and their buttons, made from a table.
#pragma once
#include <cstdint>

#include "screens/design/SitePanel.h"

class Building;
class ImageSet;

class SiteShapePanel : public SitePanel {
  public:
    // A button of a panel's table.
    struct ButtonDef {
        int16_t x, y;
        const char *up, *down, *over;
        uint8_t toggle, initial_down;
        const char* help;
    };

    using SitePanel::SitePanel;

    void refresh_from_place();
    void refresh_from_land();
    // The footprints the site allows enabled and one of them chosen.
    virtual void apply_site_size() = 0;
    void choose_storeys(int8_t s);
    virtual void choose_footprint(int8_t f);

    int8_t get_storeys() const { return storeys; }
    int8_t get_width() const { return width_cells; }
    int8_t get_depth() const { return depth_cells; }

    uint8_t rebuild_flag = 0;
    int16_t rebuild_restaurant_id = 0;

  protected:
    static void create_buttons(Button* buttons, const ButtonDef* defs, int count, const ImageSet* set);
    static void set_help_keys(Button* buttons, const ButtonDef* defs, int count);

    // The storey and footprint buttons, one after the other in a panel's
    // buttons from `shape_buttons()`.
    enum ShapeButton : int { one_storey, two_storeys, size_3x3, size_3x2, size_4x3 };
    virtual Button* shape_buttons() = 0;
    // The footprint buttons the site allows enabled; the largest of them
    // (0 3x3, 1 3x2, 2 4x3).
    int8_t fit_footprint();
    // A click on a storey or footprint button, taken; false when none.
    bool detect_shape_click();
    // The rebuilt restaurant in rebuild mode, else the building selected on
    // the site panel; null when gone or no building.
    Building* site_building() const;

    int8_t storeys = 1;
    int8_t width_cells = 3;
    int8_t depth_cells = 3;
};
