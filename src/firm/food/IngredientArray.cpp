#include "firm/food/IngredientArray.h"

int32_t IngredientArray::add_ingredient(const Ingredient& choice) {
    int32_t n = 0;
    Ingredient* added = store.create(&n);
    *added = choice;
    added->number = n;
    return n;
}
