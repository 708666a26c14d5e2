// The city and interior tables: buildings, cars with their colour textures,
// beverages, furniture sets, suppliers, floor, wall and land texture names,
// and the recipe-type, ingredient and room columns they look up.
#include "Kit.h"

#include "writers/DataWriters.h"
#include "writers/GameTables.h"
#include "writers/ImageWriters.h"

#include <string>

namespace {

using writers::Bytes;

// Restaurants of each kit footprint and city buildings up to type 11, which
// the random population places beside type 2.
Bytes buildings() {
    writers::DbfWriter table = writers::building_table();
    table.row({"REST01", "2", "24", "16", "3", "2"})
        .row({"HOUSE01", "1", "0", "0", "1", "1"})
        .row({"REST01", "1", "16", "16", "2", "2"})
        .row({"REST02", "2", "16", "24", "2", "3"})
        .row({"SHOP01", "2", "0", "0", "1", "2"})
        .row({"SHOP02", "2", "0", "0", "2", "1"})
        .row({"HOUSE02", "2", "0", "0", "2", "2"})
        .row({"HOUSE03", "2", "0", "0", "3", "3"})
        .row({"OFFICE01", "2", "0", "0", "3", "4"})
        .row({"OFFICE02", "2", "0", "0", "4", "4"})
        .row({"TOWER01", "2", "0", "0", "2", "2"})
        // The sandbox's restaurants by kind code, on the map's 2 x 2 sites.
        .row({"STEA01", "1", "16", "16", "2", "2"})
        .row({"HCRT01", "1", "16", "16", "2", "2"})
        .row({"MUS01", "1", "16", "16", "2", "2"})
        .row({"SEA01", "1", "16", "16", "2", "2"})
        .row({"ITAL01", "1", "16", "16", "2", "2"});
    // The restaurant types the player builds, by kind code and footprint
    // name (the name's depth is the footprint's less one: the front row is
    // the pavement's); the older records keep their numbers.
    for (const char* kind : {"STEA", "HCRT", "MUS", "SEA", "ITAL", "ANY"}) {
        const struct {
            const char *name, *width, *depth, *floor_width, *floor_depth;
        } footprints[] = {
            {"3x2", "3", "3", "24", "24"}, {"3x3", "3", "4", "24", "32"}, {"4x3", "4", "4", "32", "32"}};
        for (const auto& f : footprints)
            table.row({std::string(kind) + f.name, "2", f.floor_width, f.floor_depth, f.width, f.depth});
    }
    return table.bytes();
}

Bytes cars() {
    return writers::car_table()
        .row(writers::car_row("SEDAN", 10))
        .row(writers::car_row("VAN", 20, false))
        .row(writers::car_row("TAXI", 30))
        .row(writers::car_row("COUPE", 40, false))
        .bytes();
}

writers::BeverageRow beverage(const char* code, const char* name, const char* type, const char* serving) {
    writers::BeverageRow b;
    b.code = code;
    b.name = name;
    b.type = type;
    b.serving = serving;
    return b;
}

Bytes beverages() {
    writers::BeverageRow cola = beverage("COLA", "Cola", "SOFT", "BoTtLe");
    cola.ingredients[0] = "SUGAR";
    writers::BeverageRow beer = beverage("BEER", "Beer", "BEER", "NORMAL");
    beer.alcohol = "Y";
    writers::BeverageRow tea = beverage("TEA", "Tea", "SOFT", "CUP");
    tea.step = "BOIL";
    writers::DbfWriter table = writers::beverage_table();
    table.row(writers::beverage_row(cola)).row(writers::beverage_row(beer)).row(writers::beverage_row(tea));
    // The beverage panel's beers and wines, one of them without alcohol; the
    // price column is the mark-up on the cost. Their codes sort after BEER,
    // which stays record 1.
    const struct {
        const char *code, *name, *type, *cost, *price, *alcohol;
    } drinks[] = {{"LAGER", "Lager", "BEER", "1.20", "2.50", "Y"},
                  {"NABEER", "Alcohol-free ale", "BEER", "0.90", "2.50", "N"},
                  {"REDWINE", "Red wine", "WINE", "2.50", "2.40", "Y"},
                  {"WHWINE", "White wine", "WINE", "2.20", "2.50", "Y"},
                  {"ROSE", "Rose wine", "WINE", "2.00", "2.50", "Y"}};
    for (const auto& d : drinks) {
        writers::BeverageRow b = beverage(d.code, d.name, d.type, "NORMAL");
        b.cost = d.cost;
        b.price = d.price;
        b.alcohol = d.alcohol;
        table.row(writers::beverage_row(b));
    }
    return table.bytes();
}

Bytes set_classes() {
    return writers::set_class_table().row({"TABLES", "Tables"}).row({"GARDEN", "Garden"}).bytes();
}

Bytes set_types() {
    return writers::set_type_table()
        // Dining sets go anywhere, as their tables and chairs do: the kit's
        // restaurants are rooms from wall to wall, with no open floor, and a
        // set type names no room.
        .row(writers::set_type_row("TABLES", "DINING", "Dining sets", 'O', {"ANY"}))
        .row(writers::set_type_row("GARDEN", "TERRACE", "Terrace sets", 'O', {"GROUND"}))
        .bytes();
}

Bytes sets() {
    writers::SetRow table4{"TABLES", "DINING", "TABLE4", "Table for four", "ANY", "2", "3", {}, ""};
    table4.items = {
        {"TABLE01", "0", "1", "0", "N"}, {"CHAIR01", "0", "0", "0", "S"}, {"CHAIR01", "1", "2", "0", "N"}};
    table4.description = "A square table with its chairs.";
    writers::SetRow bench{"GARDEN", "TERRACE", "BENCH2", "Garden bench", "ITALIAN", "1", "2", {}, ""};
    bench.items = {{"CHAIR01", "0", "0", "0", "E"}};
    writers::SetRow four =
        writers::table_with_four_chairs("TABLE4B", "Table with four chairs", "TABLE01", "CHAIR01");
    four.description = "A square table with a chair on every side.";
    // Table sets with a top that takes decorations: two spots on a set of
    // more than three items, one on a smaller set.
    writers::SetRow topped4{"TABLES", "DINING", "TABLE4T", "Dressed table for two", "ANY", "2", "4", {}, ""};
    topped4.items = {{"TABLE01", "0", "1", "0", "N"},
                     {"CLOTH01", "0", "1", "0", "N"},
                     {"CHAIR01", "0", "0", "0", "S"},
                     {"CHAIR01", "1", "3", "0", "N"}};
    topped4.description = "A square table with a top for decorations and two chairs.";
    writers::SetRow topped3{"TABLES", "DINING", "TABLE3T", "Dressed table for one", "ANY", "2", "3", {}, ""};
    topped3.items = {
        {"TABLE01", "0", "1", "0", "N"}, {"CLOTH01", "0", "1", "0", "N"}, {"CHAIR01", "0", "0", "0", "S"}};
    topped3.description = "A square table with a top for decorations and a chair.";
    return writers::set_table()
        .row(writers::set_row(table4))
        .row(writers::set_row(bench))
        .row(writers::set_row(four))
        .row(writers::set_row(topped4))
        .row(writers::set_row(topped3))
        .bytes();
}

Bytes suppliers() {
    return writers::supplier_table()
        .row(writers::supplier_row("ZZSUPER", "Supermarket"))
        .row(writers::supplier_row("FARM", "Green Farm", "Springfield"))
        .row(writers::supplier_row("MEATCO", "Meat Company", "", "T"))
        .bytes();
}

Bytes supplier_items() {
    return writers::supplier_item_table()
        .row({"FARM", "TOMATO", "1.200", "80", "Farm tomatoes"})
        .row({"FARM", "TOMATO", "1.500", "95", "Best farm tomatoes"})
        .row({"ZZSUPER", "TOMATO", "1.000", "100", "Tomatoes"})
        .row({"ZZSUPER", "SUGAR", "1.000", "100", "Sugar"})
        .row({"MEATCO", "BEEF", "0.900", "90", "Beef"})
        .bytes();
}

Bytes floor_textures() {
    return writers::texture_table()
        .row(writers::texture_row("WOOD01", "ANY", 2, 2, {"ANY"}))
        .row(writers::texture_row("TILE01", "ANY", 4, 4, {"FLOOR", "KITCHEN"}))
        .row(writers::texture_row("STONE01", "ITALIAN", 2, 2, {"GROUND"}))
        .bytes();
}

Bytes wall_textures() {
    return writers::texture_table()
        .row(writers::texture_row("PAINT01", "ANY", 2, 2, {"ANY"}))
        .row(writers::texture_row("BRICK01", "FRENCH", 4, 2, {"DINING"}))
        .bytes();
}

Bytes land_textures() {
    return writers::land_texture_table()
        .row(writers::land_texture_row("GRASS", 0, 0, 63, 63))
        .row(writers::land_texture_row("GRASS", 64, 0, 127, 63))
        .row(writers::land_texture_row("ROAD", 0, 0, 127, 127))
        .bytes();
}

Bytes recipe_types() {
    return writers::recipe_type_table()
        .row({"BREAKFST", "Breakfast"})
        .row({"APPETIZR", "Appetiser"})
        .row({"SOUP", "Soup"})
        .row({"MAIN", "Main dish"})
        .row({"DESSERT", "Dessert"})
        .row({"BEER", "Beer"})
        .row({"WINE", "Wine"})
        .row({"SOFT", "Soft drink"})
        .bytes();
}

// Own units by weight, by volume and by the piece (a tomato is 150 G).
Bytes ingredients() {
    return writers::ingredient_table()
        .row({"TOMATO", "Tomato", "2.50", "F", "Y", "N", "PCS", "1", "G", "150", "6", "TOMATO", "TOMATO"})
        .row({"SUGAR", "Sugar", "1.00", "F", "N", "N", "G", "1000", "KG", "1", "1000", "SUGAR", "SUGAR"})
        .row({"BEEF", "Beef", "8.00", "F", "Y", "Y", "G", "1000", "KG", "1", "500", "BEEF", "BEEF"})
        .row({"MILK", "Milk", "0.90", "F", "Y", "N", "ML", "1000", "L", "1", "1000", "MILK", "MILK"})
        .row({"HERBS", "Secret herbs", "1.50", "T", "N", "N", "PCS", "1", "G", "20", "10", "HERBS", "HERBS"})
        // The chef of the sixth lesson carries capers.
        .row({"CAPER", "Capers", "3.00", "F", "N", "N", "G", "1000", "KG", "1", "100", "CAPER", "CAPER"})
        .bytes();
}

Bytes rooms() {
    return writers::room_table()
        .row({"KITCHEN", "Kitchen", "5000", "10", "0", "5"})
        .row({"DINING", "Dining room", "3000", "20", "15", "10"})
        .row({"TOILET", "Toilets", "1500", "5", "10", "0"})
        .bytes();
}

void write_data(const std::string& out) {
    writers::save(out + "/RESOURCE/BUILDING.DBF", buildings());
    writers::save(out + "/RESOURCE/LAND_T.DBF", land_textures());
    kit::make_dirs(out + "/MODEL/EXTERIOR/CAR");
    const std::vector<uint8_t> car = writers::car_smo();
    for (const char* name : {"SEDAN", "VAN", "TAXI", "COUPE"})
        kit::write_bytes(out + "/MODEL/EXTERIOR/CAR/" + name + ".SMO", car.data(), car.size());
    kit::make_dirs(out + "/TEXTUREL");
    const uint32_t colours[] = {0xFFC0C0C0, 0xFFC02020, 0xFF2040C0};
    const char* const names[] = {"CAR_GROUPED", "CAR_GROUPED2", "CAR_GROUPED3"};
    for (int i = 0; i < 3; ++i)
        writers::save(out + "/TEXTUREL/" + names[i] + ".BMP",
                      plat::make_bmp24(4, 4, std::vector<uint32_t>(16, colours[i])));
    // The storeys' floor and wall textures, each wall's "-s" variant a
    // shade darker, so a room's floor, its walls and the ground tell apart.
    const struct {
        const char* name;
        uint32_t colour;
        bool wall;
    } surfaces[] = {{"WOOD01", 0xFF9A6A3A, false},
                    {"TILE01", 0xFFD8D8D0, false},
                    {"STONE01", 0xFF707070, false},
                    {"PAINT01", 0xFF3A7AB8, true},
                    {"BRICK01", 0xFFA03828, true}};
    for (const auto& t : surfaces) {
        writers::save(out + "/TEXTUREL/" + t.name + ".BMP",
                      plat::make_bmp24(8, 8, std::vector<uint32_t>(64, t.colour)));
        if (t.wall)
            writers::save(
                out + "/TEXTUREL/" + t.name + "-s.BMP",
                plat::make_bmp24(8, 8, std::vector<uint32_t>(64, (t.colour >> 1 & 0x7F7F7F) | 0xFF000000)));
    }
}

kit::Registration reg("tables", 150, write_data, nullptr);
kit::SetTable car_table("STD", "CAR", cars);
kit::SetTable beverage_table("STD", "BEVERAGE", beverages);
kit::SetTable set_class_table("STD", "SETCLASS", set_classes);
kit::SetTable set_type_table("STD", "SETTYPE", set_types);
kit::SetTable set_table("STD", "SET", sets);
kit::SetTable supplier_table("STD", "SUPPLIER", suppliers);
kit::SetTable supplier_item_table("STD", "SUPPINGR", supplier_items);
kit::SetTable floor_t_table("STD", "FLOOR_T", floor_textures);
kit::SetTable wall_t_table("STD", "WALL_T", wall_textures);
kit::SetTable recipe_type_table("STD", "RECIPTYP", recipe_types);
kit::SetTable ingred_table("STD", "INGRED", ingredients);
kit::SetTable room_table("STD", "ROOM", rooms);

}  // namespace
