// The columns of the game's data tables (buildings, cars, beverages,
// furniture sets, suppliers, texture names and the neighbour tables they
// look up), shared by the kit, the tests, the fuzz seeds and the benchmarks.
// Each returns a table writer with its fields; add rows with `row`, or with
// the row helpers where a row has many columns.
#pragma once
#include <string>
#include <vector>

#include "writers/DataWriters.h"

namespace writers {

using Values = std::vector<std::string>;

DbfWriter building_table();  // NAME, STOREYS, FLOORW, FLOORD, SIZEX, SIZEY
DbfWriter car_table();       // NAME, WEIGHT, then X, Y, Z of nine light points
// Without lights the nine light points are (0, 0, 0): the car has no signal lights.
Values car_row(const std::string& name, int weight, bool lights = true);
// CODE, NAME, DESCR, TYPE, COST, PRICE, ALCOHOL, INGRED1..3, SERVING, STEP,
// STEPT, EAT, EATT
DbfWriter beverage_table();
struct BeverageRow {
    std::string code, name, type, cost = "1.00", price = "2.00", alcohol = "N";
    std::string ingredients[3];
    std::string serving = "NORMAL", step = "POUR", step_time = "3", eat = "DRINK", eat_time = "4";
};
Values beverage_row(const BeverageRow& b);

DbfWriter set_class_table();  // CODE, NAME
DbfWriter set_type_table();   // CLASS, CODE, NAME, DESCR, LETTER, PLACE1..5
Values set_type_row(const std::string& set_class, const std::string& code, const std::string& name,
                    char letter, const std::vector<std::string>& placements);
DbfWriter set_table();  // CLASS, TYPE, CODE, NAME, ..., KIND, ..., SIZE1, SIZE2, 8 item groups, DESCR
struct SetItemRow {
    std::string item, x, y, height, direction;
};
struct SetRow {
    std::string set_class, type, code, name, kind, size_1, size_2;
    std::vector<SetItemRow> items;  // up to 8
    std::string description;
};
Values set_row(const SetRow& s);
// A 4 x 4 dining set ("TABLES", "DINING", any restaurant): the table at
// (1, 1), a chair on each of its sides facing it.
SetRow table_with_four_chairs(const std::string& code, const std::string& name, const std::string& table,
                              const std::string& chair);

DbfWriter supplier_table();  // CODE, NAME, ADDRESS, CITY, VALUE1, VALUE2, HIDDEN
Values supplier_row(const std::string& code, const std::string& name, const std::string& city = "",
                    const std::string& hidden = "F");
DbfWriter supplier_item_table();  // SUPPLIER, INGRED, PRICE, QUALITY, TEXT

DbfWriter texture_table();  // NAME, DISPNAME, DESCR, KIND, WIDTH, HEIGHT, PLACE1..5
Values texture_row(const std::string& name, const std::string& kind, int width, int height,
                   const std::vector<std::string>& placements);
DbfWriter land_texture_table();  // NAME, VALUE1, VALUE2, LEFT, TOP, RIGHT, BOTTOM, REPEATX, REPEATY
Values land_texture_row(const std::string& name, int left, int top, int right, int bottom);

DbfWriter recipe_type_table();  // CODE, NAME
DbfWriter ingredient_table();   // every column of "INGRED" (firm/FoodColumns.h)
// CODE, NAME, CLASS, TYPE, KIND, RATE1..3, PRICE, UPKEEP, SIZEX, SIZEY,
// TOPHGT, MOUNTHGT, (4 unused), POINTS, SPOT1X, SPOT1Y .. SPOT4Y, PARTICLE,
// PALPHA, PANCHX..Z, LRANGE, LOFFX..Z, LRED, LGREEN, LBLUE, SHADOW,
// SHADOWX, SHADOWY, SOUND, DESCR
DbfWriter item_table();
struct ItemRow {
    std::string code, name, item_class, type, kind = "ANY";
    std::string rating[3] = {"0", "0", "0"};
    std::string price = "0", upkeep = "0", size_x = "1", size_y = "1", top_height = "0", mount_height = "0";
    std::string points = "0";
    std::string spots[4][2];
    std::string particle, particle_alpha, anchor[3];
    std::string light_range, light_offset[3], light_colour[3];
    std::string shadow, shadow_offset[2], sound, description;
};
Values item_row(const ItemRow& r);
// A data set "STD": an empty ROOM table and item tables whose classes "C1"
// to "C19" and types "T1" to "T122" have the numbers the item kinds go by,
// with one ITEM record "I<class>_<type>" per (class, type) given, in order.
Bytes item_kind_set(const std::vector<std::pair<int, int>>& kinds);
DbfWriter room_table();  // CODE, NAME, PRICE, VALUE1..3

// "ECOND": DEFAULT, SECOND, DESCR, NOTE (the unread characters 224 to 623),
// NAME, FORMAT at the columns the condition types read.
DbfWriter end_cond_table();
Values end_cond_row(const std::string& threshold, const std::string& second, const std::string& description,
                    const std::string& name, const std::string& format);

// A car model (".SMO", plain version 50): a body drawn with the texture
// "CAR_GROUPED" that the colour groups replace, and untextured windows.
std::vector<uint8_t> car_smo();

}  // namespace writers
