#include "writers/FoodTables.h"

#include <string>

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

DbfWriter set_quota_table(const std::vector<int>& quotas) {
    DbfWriter w = table_of(food_columns::set_quota);
    for (int q : quotas) w.row({std::to_string(q)});
    return w;
}

}  // namespace writers
