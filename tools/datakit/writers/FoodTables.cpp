#include "writers/FoodTables.h"

#include "firm/FoodColumns.h"

namespace writers {

DbfWriter ingredient_unit_table() {
    return table_of(food_columns::ingredient_unit);
}

DbfWriter recipe_ingredient_table() {
    return table_of(food_columns::recipe_ingredient);
}

DbfWriter upgrade_table() {
    return table_of(food_columns::upgrade);
}

}  // namespace writers
