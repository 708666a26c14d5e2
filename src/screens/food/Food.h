// The food, recipe and purchasing screens.
#pragma once
#include <cstdint>

#include "screens/Screen.h"

// The recipe book; its flag tells it is shown.
class RecipeIn : public Screen {
  public:
    using Screen::Screen;
    void show_for_current_firm() { show(); }
    // Shown in its contest view on a recipe-table record.
    void show_contest_view(int16_t recipe_record) {
        contest_recipe = recipe_record;
        contest_view = 1;
        flag = 1;
        show();
    }
    // The dish (a recipe number) the book opens on.
    void select_recipe(int16_t recipe) { selected_recipe = recipe; }
    void reset() {}
    uint8_t get_flag() const { return flag; }
    void set_flag(uint8_t f) { flag = f; }
    void hide() override {
        Screen::hide();
        flag = 0;
        contest_view = 0;
    }
    uint8_t flag = 0;
    int16_t selected_recipe = 0;
    uint8_t contest_view = 0;
    int16_t contest_recipe = 0;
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

// The buy-ingredients panel, with the chef it buys for (a unit number).
class BIngreIn : public Screen {
  public:
    using Screen::Screen;
    using Screen::show;
    void show(int16_t buyer) {
        set_buyer(buyer);
        show();
    }
    void set_buyer(int16_t unit) { chef = unit; }
    void set_int(int32_t value) { chef = value; }
    int32_t chef = 0;
};

extern RecipeIn recipe_menu_interface;
extern FdMenuIn food_menu_interface;
extern Screen beverage_panel, supplier_panel, offer_favor_food_panel;
extern BIngreIn buy_ingredients_panel;
