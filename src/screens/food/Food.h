// The food, recipe and purchasing screens.
#pragma once
#include "screens/Screen.h"

extern Screen recipe_menu_interface, food_menu_interface, beverage_panel, supplier_panel,
    buy_ingredients_panel, offer_favor_food_panel;
