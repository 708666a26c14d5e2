// The ingredient units of the standard data set ("INGRUNIT": grams and
// kilograms, millilitres and litres, pieces) and the ingredients' models.
#include "Kit.h"

#include "writers/FoodTables.h"
#include "writers/ModelWriters.h"

#include <string>

namespace {

writers::Bytes ingredient_units() {
    return writers::ingredient_unit_table()
        .row({"G", "g"})
        .row({"KG", "kg"})
        .row({"ML", "ml"})
        .row({"L", "l"})
        .row({"PCS", "pcs"})
        .bytes();
}

void write_data(const std::string& out) {
    const std::string dir = out + "/MODEL/INTERIOR/INGRED";
    kit::make_dirs(dir);
    const auto model = writers::table_smo();
    for (const char* name : {"TOMATO", "SUGAR", "BEEF", "MILK", "HERBS", "CAPER"})
        kit::write_bytes(dir + "/" + name + ".SMO", model.data(), model.size());
}

kit::Registration reg("food", 150, write_data, nullptr);
kit::SetTable unit_table("STD", "INGRUNIT", ingredient_units);

}  // namespace
