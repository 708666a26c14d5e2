#include "firm/food/FoodMenuArray.h"

FoodMenuArray food_menu_array;
