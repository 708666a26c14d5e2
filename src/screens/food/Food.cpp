#include "screens/food/Food.h"

RecipeIn recipe_menu_interface("recipe_menu_interface");
FdMenuIn food_menu_interface("food_menu_interface");
Screen beverage_panel("beverage_panel");
Screen supplier_panel("supplier_panel");
BIngreIn buy_ingredients_panel("buy_ingredients_panel");
Screen offer_favor_food_panel("offer_favor_food_panel");
