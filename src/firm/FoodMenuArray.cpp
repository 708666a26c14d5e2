#include "firm/FoodMenuArray.h"

FoodMenuArray food_menu_array;
