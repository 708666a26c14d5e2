// The firm names and item types of the standard data set ("FIRMNAME",
// "ITEMTYPE", the types the kit's items name) and the place and place-name
// tables (RESOURCE\PLACE.DBF, RESOURCE\PLACENAM.DBF).
#include "Kit.h"

#include "writers/NameTables.h"

#include <string>

namespace {

using writers::Bytes;

Bytes firm_names() {
    return writers::firm_name_table()
        .row({"F", "Maison Zelmora"})
        .row({"I", "Trattoria Zelmora"})
        .row({"AM", "Zelmora Diner"})
        .row({"F", "Le Second Zelmora"})
        .bytes();
}

Bytes item_types() {
    return writers::item_type_table()
        .row({"TABLE", "Table", "Tables for the guests"})
        .row({"SEAT", "Chair", "Seats"})
        .row({"DRINK", "Drink", "Glasses and cups"})
        .row({"DISH", "Food Plate", "A plate of food"})
        .bytes();
}

Bytes places() {
    return writers::place_table().row({"INTRO_HALL", "6", "4"}).row({"ARENA", "8", "8"}).bytes();
}

Bytes place_names() {
    // "\x82" is code page 850's e acute.
    return writers::place_name_table()
        .row({"Intro", "Intro", "3", "2", "4"})
        .row({"Arena", "Ar\x82na", "10", "12", "0"})
        .bytes();
}

void write_data(const std::string& out) {
    writers::save(out + "/RESOURCE/PLACE.DBF", places());
    writers::save(out + "/RESOURCE/PLACENAM.DBF", place_names());
}

// The table fuzz target reads each of them as every table.
void write_seeds(const std::string& dir) {
    kit::make_dirs(dir);
    writers::save(dir + "/firmname.dbf", firm_names());
    writers::save(dir + "/itemtype.dbf", item_types());
    writers::save(dir + "/place.dbf", places());
    writers::save(dir + "/placenam.dbf", place_names());
}

kit::Registration reg("name tables", 150, write_data, nullptr);
kit::Registration seeds("TablePatternFuzz", 150, nullptr, write_seeds);
kit::SetTable firm_name_table("STD", "FIRMNAME", firm_names);
kit::SetTable item_type_table("STD", "ITEMTYPE", item_types);

}  // namespace
