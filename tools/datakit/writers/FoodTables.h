// The columns of the food and upgrade tables ("INGRUNIT", "RECIPING",
// "FUPGRADE"; "INGRED" and "RECIPE" with the city and staff tables), made
// from the column lists the readers use.
#pragma once
#include <cstddef>
#include <vector>

#include "game/tables/TableColumns.h"
#include "writers/DataWriters.h"

namespace writers {

// A table of the columns in their order.
template <size_t N>
DbfWriter table_of(const TableColumn (&columns)[N]) {
    DbfWriter w;
    for (const TableColumn& c : columns) w.field(c.name, c.type, c.width, c.decimals);
    return w;
}

DbfWriter ingredient_unit_table();    // CODE, NAME
DbfWriter recipe_ingredient_table();  // RECIPE, INGRED, AMOUNT, OPTIONAL
DbfWriter upgrade_table();            // CODE, MODEL, NAME, KIND, PLACE, ... REL1..5, DESCR
// "SETREQIR": one MAXNUM row per quota, course kind 1 first.
DbfWriter set_quota_table(const std::vector<int>& quotas);

}  // namespace writers
