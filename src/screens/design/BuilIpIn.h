// The independent restaurant panel: the player picks the cuisine (French,
// Italian, American with a theme box each for seafood, steak house and
// music), one or two storeys and a footprint the site allows, and sees the
// total price and the monthly maintenance. OK hands over to the naming
// panel. The same panel rebuilds one of the player's restaurants in place.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "screens/design/SiteShapePanel.h"
#include "ui/Button.h"

class ImageSet;
class Texture;

class BuilIpIn : public SiteShapePanel {
  public:
    enum ButtonId : int {
        bt_close,
        bt_ok,
        bt_cancel,
        bt_independent_tab,
        bt_franchise_tab,
        bt_french,
        bt_italian,
        bt_american,
        bt_one_storey,
        bt_two_storeys,
        bt_3x3,
        bt_3x2,
        bt_4x3,
        button_count
    };
    enum Cuisine : int8_t { cuisine_french = 0, cuisine_italian = 1, cuisine_american = 2 };
    enum Footprint : int8_t { footprint_3x3 = 0, footprint_3x2 = 1, footprint_4x3 = 2 };
    static constexpr float missing_site_price = 1000000.0f;

    using SiteShapePanel::SiteShapePanel;

    int init() override;
    int deinit() override;
    int on_detect(uint8_t flag) override;
    int on_draw(uint8_t layer) override;
    void show() override;

    // The largest footprint the site allows pressed.
    void apply_site_size() override;
    // Land and building for the choice; 1000000 for a site that is gone.
    float get_total_cost(int storeys, int width, int depth, int kind);
    int get_maintenance_cost(int storeys, int width, int depth, int kind) const;
    void confirm();
    void disable_tabs();
    void enable_tabs();
    // The kind of the cuisine and theme: French 1, Italian 4; American
    // seafood 3, steak house 0, music 2.
    static int kind_of(int cuisine, int theme);
    int theme_box_count() const { return cuisine == cuisine_american ? 3 : 1; }

    // The clicks of the cuisine, footprint and theme groups.
    void choose_cuisine(int8_t c);
    void choose_footprint(int8_t f) override;
    void choose_theme(int8_t box);

    int8_t get_cuisine() const { return cuisine; }
    int8_t get_theme_choice() const { return theme_choice; }
    int8_t get_footprint() const { return footprint; }
    int8_t get_restaurant_kind() const { return restaurant_kind; }
    float get_stored_total_cost() const { return total_cost; }
    const Button& button(int id) const { return buttons[size_t(id)]; }

  private:
    Button* shape_buttons() override { return &buttons[bt_one_storey]; }

    const ImageSet* image_set = nullptr;
    std::array<Button, button_count> buttons;
    int8_t footprint = footprint_3x3;
    int8_t cuisine = cuisine_french;
    int8_t theme_choice = 0;
    int8_t selected_box = 0;
    int8_t hovered_box = -1;
    int8_t restaurant_kind = 1;
    float total_cost = 0;
};

extern BuilIpIn building_resturant_independent_panel;
