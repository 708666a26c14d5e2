// Seed corpus of the data-table pattern's fuzz target: small city-like
// tables with blank, full, short and long columns.
#include "Kit.h"

#include "writers/DataWriters.h"
#include "writers/GameTables.h"
#include "writers/HeadBodyWriter.h"

#include <string>
#include <vector>

namespace {

writers::DbfWriter city_columns(int name_width) {
    writers::DbfWriter w;
    w.field("NAME", 'C', name_width)
        .field("SIZE", 'C', 5)
        .field("RATE", 'C', 8)
        .field("DIGIT", 'C', 1)
        .field("FLAG", 'C', 1)
        .field("CODE", 'C', 1)
        .field("COUNTRY", 'C', 4);
    return w;
}

// One small table of each city and interior table's columns; the target
// loads its input as every one of them.
void write_game_table_seeds(const std::string& dir) {
    using namespace writers;
    save(dir + "/building.dbf", building_table()
                                    .row({"REST01", "2", "24", "16", "3", "2"})
                                    .row({"rest01", "x", "-1", "", "9", ""})
                                    .bytes());
    save(dir + "/land_t.dbf", land_texture_table()
                                  .row(land_texture_row("GRASS", 0, 0, 63, 63))
                                  .row(land_texture_row("grass", 64, 0, 127, 63))
                                  .bytes());
    save(dir + "/car.dbf", car_table().row(car_row("SEDAN", 10)).row(car_row("VAN", 9999)).bytes());
    BeverageRow cola;
    cola.code = "COLA";
    cola.type = "SOFT";
    cola.serving = "BoTtLe";
    cola.ingredients[0] = "SUGAR";
    save(dir + "/beverage.dbf",
         beverage_table().row(beverage_row(cola)).row(beverage_row(BeverageRow{})).bytes());
    save(dir + "/setclass.dbf", set_class_table().row({"TABLES", "Tables"}).bytes());
    save(dir + "/settype.dbf", set_type_table()
                                   .row(set_type_row("TABLES", "DINING", "Dining", 'O', {"FLOOR", "", "ANY"}))
                                   .row(set_type_row("", "", "", 'W', {"GROUND", "KITCHEN"}))
                                   .bytes());
    SetRow set{"TABLES", "DINING", "TABLE4", "Table", "ITALIAN", "2", "3", {}, "A table."};
    set.items = {{"TABLE01", "0", "1", "0", "N"}, {"CHAIR01", "9", "9", "9", "W"}};
    save(dir + "/set.dbf", set_table().row(set_row(set)).bytes());
    save(dir + "/supplier.dbf", supplier_table()
                                    .row(supplier_row("ZZSUPER", "Market"))
                                    .row(supplier_row("FARM", "Farm", "Town", "T"))
                                    .bytes());
    save(dir + "/suppingr.dbf", supplier_item_table()
                                    .row({"ZZSUPER", "TOMATO", "1", "100", "Tomatoes"})
                                    .row({"FARM", "TOMATO", "1.5", "80", "Farm"})
                                    .bytes());
    save(dir + "/floor_t.dbf", texture_table()
                                   .row(texture_row("WOOD", "ANY", 2, 2, {"FLOOR"}))
                                   .row(texture_row("wood", "FRENCH", 0, 0, {"KITCHEN", "GROUND"}))
                                   .bytes());
    save(dir + "/ingred.dbf", ingredient_table().row({"TOMATO", "Tomato", "2.50"}).bytes());
    save(dir + "/item.dbf", item_table().row({"TABLE01", "Table", "", "", "ANY", "", "", "", "100"}).bytes());
}

void write_seeds(const std::string& dir) {
    kit::make_dirs(dir);
    writers::DbfWriter cities = city_columns(24);
    cities.row({"Paris", "12", "1.5", "3", "Y", "A", "FR"})
        .row({"Le   Mans  sur  Mer", "-7", "-0.25", "0", "n", "B", "IT"})
        .row({std::string(24, 'x'), "99999", "1e30", "9", "y", "Z", "FR"})
        .row({"", "", "", "", "", "", ""});
    writers::save(dir + "/cities.dbf", cities.bytes());
    writers::save(dir + "/empty.dbf", city_columns(24).bytes());
    writers::save(dir + "/short.dbf",
                  city_columns(6).row({"Nice", "1", "2", "3", "Y", "C", "FR"}).bytes(false));
    writers::DbfWriter wide;
    wide.field("TEXT", 'C', 600).row({std::string(450, '7') + "  a   b"});
    writers::save(dir + "/wide.dbf", wide.bytes());
    write_game_table_seeds(dir);
    // The game core's tables as the sample data has them.
    for (const char* table : {"UNIT",    "MESSAGE", "AWARD",  "TIPSTYPE", "TIPS",   "STAFF",  "RECIPE",
                              "ANIMATE", "M_CLASS", "M_TEX",  "M_UNIQ",   "M_BODY", "M_HEAD", "COUNTRY",
                              "NAME",    "CITY",    "CCNAME", "CCCOMNAM", "AD",     "SDATE",  "FUPGRADE",
                              "RECIPING", "INGRUNIT", "INGRED", "ECOND"})
        for (const kit::TableEntry& t : kit::tables_of_set("STD"))
            if (t.name == table) writers::save(dir + "/" + t.name + ".dbf", t.make());
}

// The player's head and body file: good, with a path for a name, and with
// a wrong magic, version or count.
void write_head_body_seeds(const std::string& dir) {
    using writers::HeadBodyEntry;
    using writers::make_head_body_file;
    kit::make_dirs(dir);
    const std::vector<HeadBodyEntry> people = {
        {"MYBODY", "MYHEAD", "CHEF", 'M', "Jules", 1, 1},
        {std::string(20, 'B'), std::string(20, 'H'), "WAITER", 'F', std::string(31, 'n'), 0, 1},
        {"..\\..\\ESCAPE", "HEAD", "PORTER", 'M', "", 1, 0},
        {"BODY", "", "NOKIND", 'X', "Nobody", 1, 1},
    };
    writers::save(dir + "/people.res", make_head_body_file(people));
    writers::save(dir + "/empty.res", make_head_body_file({}));
    writers::save(dir + "/magic.res", make_head_body_file(people, -1, "MHBX"));
    writers::save(dir + "/version.res", make_head_body_file(people, -1, "MHBR", 2));
    writers::save(dir + "/long-count.res", make_head_body_file(people, 5));
    writers::save(dir + "/negative-count.res", make_head_body_file(people, -2 & 0xFFFF));
}

kit::Registration reg("TablePatternFuzz", 100, nullptr, write_seeds);
kit::Registration head_body_reg("HeadBodyFuzz", 100, nullptr, write_head_body_seeds);

}  // namespace
