// The food, recipe and purchasing screens.
#pragma once
#include <cstdint>

#include "screens/Screen.h"

// The recipe book; its flag tells it is shown.
class RecipeIn : public Screen {
  public:
    using Screen::Screen;
    void show_for_current_firm() { show(); }
    void reset() {}
    uint8_t get_flag() const { return flag; }
    void set_flag(uint8_t f) { flag = f; }
    void hide() override {
        Screen::hide();
        flag = 0;
    }
    uint8_t flag = 0;
};

// The food menu screen; its flag tells it is shown.
class FdMenuIn : public Screen {
  public:
    using Screen::Screen;
    void refresh() {}
    void reset_buttons() {}
    void hide_sub_panels() {}
    uint8_t get_flag() const { return flag; }
    void set_flag(uint8_t f) {
        flag = f;
        if (f) show();
    }
    void hide() override {
        Screen::hide();
        flag = 0;
    }
    uint8_t flag = 0;
};

extern RecipeIn recipe_menu_interface;
extern FdMenuIn food_menu_interface;
extern Screen beverage_panel, supplier_panel, buy_ingredients_panel, offer_favor_food_panel;
