// The food, recipe and purchasing screens.
#pragma once
#include <cstdint>

#include "screens/Screen.h"
#include "ui/PopUpWin.h"

// The recipe book; its flag tells it is shown. Opened from the ingredient
// purchase it shows its ingredient view, which the purchase closes with it;
// its recipe drop-down list takes the mouse wheel while open. Its top layer
// and ingredient view come with the screen.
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
        ingredient_view = 0;
        dropdown_open = 0;
    }
    void draw_top(uint8_t) {}
    void render_ingredient_view() {}
    uint8_t flag = 0;
    uint8_t ingredient_view = 0;
    uint8_t dropdown_open = 0;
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
    PopUpWin popup;
};

// The beverage panel and its two pop-up windows.
class BeverIn : public Screen {
  public:
    using Screen::Screen;
    PopUpWin popups[2];
};

// The offer-favourite-food dialog and its pop-up window.
class OfferFd : public Screen {
  public:
    using Screen::Screen;
    PopUpWin popup;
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
extern BeverIn beverage_panel;
extern OfferFd offer_favor_food_panel;
extern Screen supplier_panel;
extern BIngreIn buy_ingredients_panel;
