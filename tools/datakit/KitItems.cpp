// The interior items of the standard data set: their classes ("ITEMCLAS",
// numbered as the game's item kinds go), their types ("ITEMTYPE", 122 of
// them, so that the types the game asks for by number sit at their numbers)
// and the items ("ITEM": seats beside tables, a two-point reception desk, the
// food-lift items, the five entrance doors, "plate01", the contest points, a
// dish per recipe code (the type a click on a table looks for), cutlery, the
// chopping board and pot of the chefs' steps, a table with a use spot on every
// side, an 8 x 9 staircase, the table sets' top and the decorations on it),
// each with its model in MODEL\INTERIOR\ITEM\ (the table's, but a small
// one for the decorations),
// and the television pictures BIG_SCREEN_A01 to A03.
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "Kit.h"
#include "KitLessons.h"
#include "writers/GameTables.h"
#include "writers/ImageWriters.h"
#include "writers/ItemDetailImages.h"
#include "writers/ModelWriters.h"
#include "writers/NameTables.h"

namespace {

using writers::Bytes;

const char* const class_rows[][2] = {
    {"DECOR", "Decoration"},
    {"FURNITURE", "Seats and tables"},
    {"KITCHEN", "Kitchen equipment"},
    {"RESTROOM", "Restroom"},
    {"ROOMDOOR", "Room doors"},
    {"TV", "Television"},
    {"CONTEST", "Contest points"},
    {"FOODLIFT", "Food lift"},
    {"LIGHT", "Lights"},
    {"ENTRANCE", "Entrance doors"},
    {"WALLDECO", "Wall decoration"},
    {"ARROW", "Arrow"},
    {"RECEPTION", "Reception desk"},
    {"STAIRS", "Staircase"},
    {"TABLETOP", "Table tops"},
    {"CARRIED", "Carried things"},
    {"PLANT", "Plants"},
    {"ATTACH", "Table attachments"},
    {"EFFECT", "Effects"},
};

Bytes item_classes() {
    writers::DbfWriter w = writers::item_class_table();
    for (const auto& c : class_rows) w.row({c[0], c[1]});
    return w.bytes();
}

// The named types; every other number up to the last is a plain decoration.
struct TypeRow {
    int number;
    const char* item_class;
    const char* name;
    char placement;
    const char* flags;  // use spots, carried, price with top, detail panel, -, -, bar
    std::vector<std::string> placements;
    // Moves an item placed against a wall off it; wall items ('W') hang
    // in their wall cell, so none has it.
    const char* snap;
};

const TypeRow type_rows[] = {
    {1, "FURNITURE", "Table", 'G', "YNYYNNY", {"ANY"}, "N"},
    {2, "FURNITURE", "Bar Table", 'G', "YNNYNNY", {"FLOOR", "GROUND"}, "N"},
    // A booth's table is a table like any other; type 6 makes an item
    // without a table's body, which no seat links to.
    {3, "FURNITURE", "Booth Table", 'G', "YNYYNNY", {"ANY"}, "N"},
    {4, "FURNITURE", "Booth Seat Left", 'G', "YNNYNNY", {"ANY"}, "N"},
    {5, "FURNITURE", "Booth Seat Right", 'G', "YNNYNNY", {"ANY"}, "N"},
    {7, "FURNITURE", "Chair", 'G', "YNNYNNY", {"ANY"}, "N"},
    {8, "KITCHEN", "Wash Spot", 'G', "YNNYNNY", {"KITCHEN"}, "N"},
    // The equipment a recipe may need beside the station (no items of them).
    {9, "KITCHEN", "Food Processor", 'G', "YNNYNNY", {"KITCHEN"}, "N"},
    {10, "KITCHEN", "Fridge", 'G', "YNNYNNY", {"KITCHEN"}, "N"},
    {11, "KITCHEN", "Grill", 'G', "YNNYNNY", {"KITCHEN"}, "N"},
    {12, "KITCHEN", "Microwave", 'G', "YNNYNNY", {"KITCHEN"}, "N"},
    {14, "KITCHEN", "Pick-up Counter", 'G', "YNNYNNY", {"KITCHEN"}, "N"},
    {15, "KITCHEN", "Kitchen Station", 'G', "YNNYNNY", {"KITCHEN"}, "N"},
    {16, "KITCHEN", "Dish Wash", 'G', "YNNYNNY", {"KITCHEN"}, "N"},
    {20, "RESTROOM", "Toilet", 'G', "YNNNNNY", {"TOILET"}, "N"},
    {21, "RESTROOM", "Wash Basin", 'G', "YNNNNNY", {"TOILET"}, "N"},
    {30, "WALLDECO", "Painting", 'W', "NNNNNNY", {"ANY"}, "N"},
    {31, "PLANT", "Plant", 'G', "NNNNNNY", {"ANY"}, "N"},
    // The table decorations: types 62, 63 and 38 of one cell stand on table tops.
    {38, "DECOR", "Centrepiece", 'O', "NNNNNNY", {"ANY"}, "N"},
    {50, "STAIRS", "Staircase", 'G', "NNNNNNY", {"FLOOR"}, "N"},
    {53, "ROOMDOOR", "Archway", 'W', "NNNNNNN", {"ANY"}, "N"},
    // The room doors head the room lists of the interior bar, which offers
    // only types with the detail panel's flag.
    {54, "ROOMDOOR", "Room Door", 'W', "NNNYNNY", {"ANY"}, "N"},
    {55, "ROOMDOOR", "Swing Door", 'W', "NNNYNNY", {"ANY"}, "N"},
    {56, "TV", "Television", 'W', "NNNYNNY", {"ANY"}, "N"},
    {58, "ENTRANCE", "Entrance Door", 'W', "NNNNNNN", {"ANY"}, "N"},
    // A served dish is clicked on its table by this type.
    {59, "ATTACH", "Dish", 'O', "NYNNNNN", {"ANY"}, "N"},
    {60, "FOODLIFT", "Food Lift Ground", 'G', "YNNYNNY", {"KITCHEN"}, "N"},
    {61, "FOODLIFT", "Food Lift Upper", 'G', "YNNYNNN", {"ANY"}, "N"},
    // A candle is a light whose light cannot be set.
    {62, "LIGHT", "Candle", 'O', "NNNNNNY", {"ANY"}, "N"},
    {63, "DECOR", "Vase", 'O', "NNNNNNY", {"ANY"}, "N"},
    {64, "LIGHT", "Ceiling Light", 'C', "NNNYNNY", {"ANY"}, "N"},
    {65, "LIGHT", "Wall Light", 'W', "NNNYNNY", {"ANY"}, "N"},
    {69, "DECOR", "Story Prop", 'O', "NYNNNNN", {"ANY"}, "N"},
    {73, "CARRIED", "Tray", 'O', "NYNNNNN", {"ANY"}, "N"},
    {75, "CARRIED", "Held Drink", 'O', "NYNNNNN", {"ANY"}, "N"},
    {78, "ARROW", "Arrow", 'X', "NYNNNNN", {}, "N"},
    {90, "CONTEST", "CCSTATION", 'G', "YNNNNNN", {"ANY"}, "N"},
    {91, "CONTEST", "CCPOINT2", 'G', "YNNNNNN", {"ANY"}, "N"},
    {92, "CONTEST", "CCPOINT3", 'G', "YNNNNNN", {"ANY"}, "N"},
    {93, "CONTEST", "CCPRESENT", 'G', "YNNNNNN", {"ANY"}, "N"},
    // The tutorial's reception desk.
    {106, "RECEPTION", "Host Stand", 'G', "YNNYNNY", {"DINING", "FLOOR"}, "N"},
    // A table set's top: decorations stand on it, so it is no 'O' item.
    {109, "TABLETOP", "Table Top", 'G', "NNNYNNN", {"ANY"}, "N"},
    {110, "RECEPTION", "Reception Desk", 'G', "YNNYNNY", {"DINING", "FLOOR"}, "N"},
    // What the sixth lesson furnishes dining rooms and toilets with.
    {112, "DECOR", "Wall Mirror", 'W', "NNNYNNY", {"DINING", "TOILET"}, "N"},
    {113, "DECOR", "Flower Stand", 'G', "NNNYNNY", {"DINING", "TOILET"}, "N"},
    // What a chef's chopping and boiling steps put beside the station.
    {114, "ATTACH", "Cooking Pot", 'O', "NYNNNNN", {"ANY"}, "N"},
    {116, "ATTACH", "Chopping Board", 'O', "NYNNNNN", {"ANY"}, "N"},
    {117, "ATTACH", "Table Setting", 'O', "NYNNNNN", {"ANY"}, "N"},
    {118, "ATTACH", "Cutlery", 'O', "NYNNNNN", {"ANY"}, "N"},
    {119, "ATTACH", "Used Piece", 'O', "NYNNNNN", {"ANY"}, "N"},
    {120, "ATTACH", "Food Plate", 'O', "NYNNNNN", {"ANY"}, "N"},
    {122, "ATTACH", "Glass", 'O', "NYNNNNN", {"ANY"}, "N"},
};
constexpr int type_count = 122;

Bytes item_types() {
    writers::DbfWriter w = writers::item_type_table();
    size_t next = 0;
    for (int n = 1; n <= type_count; ++n) {
        if (next < std::size(type_rows) && type_rows[next].number == n) {
            const TypeRow& t = type_rows[next++];
            w.row(writers::item_type_row(t.item_class, t.name, std::string(t.name) + " items", t.placement,
                                         t.flags, t.placements, t.snap));
        } else {
            char name[16];
            std::snprintf(name, sizeof name, "Decoration %d", n);
            w.row(writers::item_type_row("DECOR", name, "", 'G', "NNNNNNN", {"ANY"}));
        }
    }
    return w.bytes();
}

writers::ItemRow item(const char* code, const char* name, const char* item_class, const char* type,
                      const char* price, int size_x = 1, int size_y = 1) {
    writers::ItemRow r;
    r.code = code;
    r.name = name;
    r.item_class = item_class;
    r.type = type;
    r.price = price;
    r.size_x = std::to_string(size_x);
    r.size_y = std::to_string(size_y);
    r.description = std::string(name) + ".";
    return r;
}

// Use spots: side k + 1's corner in the item's own axes.
void use_spots(writers::ItemRow& r, const std::vector<std::pair<int, int>>& spots) {
    r.points = std::to_string(spots.size());
    for (size_t k = 0; k < spots.size(); ++k) {
        r.spots[k][0] = std::to_string(spots[k].first);
        r.spots[k][1] = std::to_string(spots[k].second);
    }
}

// The kit's recipe codes (the staff tables' kit): class letter, course 1 to
// 5, then 1, and a second soup and main dish.
std::vector<std::string> recipe_codes() {
    std::vector<std::string> codes;
    for (const char* c : {"A", "F", "I"})
        for (int t = 1; t <= 5; ++t) {
            codes.push_back(std::string(c) + std::to_string(t) + "_1");
            if (t == 3 || t == 4) codes.push_back(std::string(c) + std::to_string(t) + "_2");
        }
    return codes;
}

std::vector<writers::ItemRow> item_rows() {
    std::vector<writers::ItemRow> rows;
    writers::ItemRow table = item("TABLE01", "Square table", "FURNITURE", "Table", "120.00", 2, 2);
    table.rating[0] = "10";
    table.rating[1] = "5";
    table.top_height = "34";
    table.upkeep = "2";
    table.shadow = "128x128c";
    use_spots(table, {{0, -2}});  // where the waiter serves
    rows.push_back(table);
    writers::ItemRow round = item("TABLE02", "Round table", "FURNITURE", "Table", "150.00", 2, 2);
    round.kind = "ITALIAN";
    round.top_height = "34";
    use_spots(round, {{0, -2}});
    rows.push_back(round);
    writers::ItemRow chair = item("CHAIR01", "Wooden chair", "FURNITURE", "Chair", "45.50");
    chair.rating[0] = "5";
    chair.rating[1] = "10";
    use_spots(chair, {{0, 1}});
    rows.push_back(chair);
    writers::ItemRow arm = item("CHAIR02", "Armchair", "FURNITURE", "Chair", "80.00");
    arm.kind = "FRENCH";
    arm.rating[1] = "20";
    use_spots(arm, {{0, 1}});
    rows.push_back(arm);
    for (const char* side : {"L", "R"}) {
        writers::ItemRow booth = item(side[0] == 'L' ? "BOOTH_L" : "BOOTH_R", "Booth seat", "FURNITURE",
                                      side[0] == 'L' ? "Booth Seat Left" : "Booth Seat Right", "90.00", 2, 1);
        use_spots(booth, {{0, 1}});
        rows.push_back(booth);
    }
    writers::ItemRow booth_table =
        item("BOOTHTAB", "Booth table", "FURNITURE", "Booth Table", "110.00", 2, 1);
    booth_table.top_height = "34";
    // Two cells off, as at the other tables: a person's block is 2 x 2.
    use_spots(booth_table, {{-2, 0}});
    rows.push_back(booth_table);
    writers::ItemRow desk = item("DESK01", "Reception desk", "RECEPTION", "Reception Desk", "400.00", 2, 1);
    desk.top_height = "40";
    use_spots(desk, {{0, -2}, {0, 1}});
    rows.push_back(desk);
    writers::ItemRow stove = item("STOVE01", "Stove", "KITCHEN", "Kitchen Station", "800.00", 2, 1);
    use_spots(stove, {{0, 1}});
    stove.particle = "SMOKE";
    stove.particle_alpha = "128";
    stove.anchor[2] = "30.0";
    stove.sound = "CLICK";
    rows.push_back(stove);
    writers::ItemRow counter =
        item("COUNTER01", "Pick-up counter", "KITCHEN", "Pick-up Counter", "300.00", 2, 1);
    use_spots(counter, {{0, 1}, {0, -2}});
    rows.push_back(counter);
    writers::ItemRow sink = item("SINK01", "Sink", "KITCHEN", "Wash Spot", "250.00");
    use_spots(sink, {{0, 1}});
    rows.push_back(sink);
    writers::ItemRow wash = item("WASH01", "Dish washer", "KITCHEN", "Dish Wash", "600.00");
    use_spots(wash, {{0, 1}});
    rows.push_back(wash);
    writers::ItemRow toilet = item("TOILET01", "Toilet", "RESTROOM", "Toilet", "200.00");
    use_spots(toilet, {{0, 1}});
    rows.push_back(toilet);
    writers::ItemRow basin = item("BASIN01", "Wash basin", "RESTROOM", "Wash Basin", "150.00");
    use_spots(basin, {{0, 1}});
    rows.push_back(basin);
    writers::ItemRow painting = item("PAINT01", "Painting", "WALLDECO", "Painting", "500.00", 2, 1);
    painting.mount_height = "60";
    painting.rating[0] = "30";
    rows.push_back(painting);
    rows.push_back(item("PLANT01", "Potted plant", "PLANT", "Plant", "35.00"));
    // Doors are passed from the block in front of them to the one behind.
    for (const auto& [code, name, type, price] :
         {std::tuple{"ARCH01", "Archway", "Archway", "100.00"},
          std::tuple{"DOOR01", "Room door", "Room Door", "150.00"},
          std::tuple{"DOOR02", "Swing door", "Swing Door", "180.00"}}) {
        writers::ItemRow door = item(code, name, "ROOMDOOR", type, price, 2, 1);
        use_spots(door, {{0, -2}, {0, 1}});
        rows.push_back(door);
    }
    writers::ItemRow tv = item("TV01", "Big screen", "TV", "Television", "1500.00", 2, 1);
    tv.mount_height = "80";
    tv.rating[2] = "40";
    rows.push_back(tv);
    const char* const doors[][2] = {{"sh_autodoor", "STEAK_HOUSE"},
                                    {"L_door", "FRENCH"},
                                    {"MU_door", "MUSIC"},
                                    {"sf_autodoor", "SEAFOOD"},
                                    {"IT_door", "ITALIAN"}};
    for (const auto& d : doors) {
        writers::ItemRow door = item(d[0], "Entrance door", "ENTRANCE", "Entrance Door", "0", 2, 1);
        door.kind = d[1];
        rows.push_back(door);
    }
    writers::ItemRow lift = item("LIFT01", "Food lift", "FOODLIFT", "Food Lift Ground", "2000.00", 2, 2);
    use_spots(lift, {{0, 2}});
    rows.push_back(lift);
    writers::ItemRow lift_up =
        item("LIFT02", "Food lift (upper storey)", "FOODLIFT", "Food Lift Upper", "0", 2, 2);
    use_spots(lift_up, {{0, 2}});
    rows.push_back(lift_up);
    rows.push_back(item("STAIRS01", "Staircase", "STAIRS", "Staircase", "1200.00", 2, 4));
    writers::ItemRow lamp = item("LAMP01", "Ceiling lamp", "LIGHT", "Ceiling Light", "60.00");
    lamp.mount_height = "120";
    lamp.light_range = "250.0";
    lamp.light_offset[2] = "-10.0";
    lamp.light_colour[0] = "255";
    lamp.light_colour[1] = "240";
    lamp.light_colour[2] = "200";
    rows.push_back(lamp);
    writers::ItemRow sconce = item("LAMP02", "Wall lamp", "LIGHT", "Wall Light", "40.00");
    sconce.mount_height = "70";
    sconce.light_range = "120.0";
    sconce.light_colour[0] = sconce.light_colour[1] = sconce.light_colour[2] = "255";
    rows.push_back(sconce);
    rows.push_back(item("PROP01", "Suitcase", "DECOR", "Story Prop", "0"));
    rows.push_back(item("ARROW01", "Arrow", "ARROW", "Arrow", "0"));
    rows.push_back(item("TRAY01", "Tray", "CARRIED", "Tray", "0"));
    rows.push_back(item("COLA_GL", "Cola glass", "CARRIED", "Held Drink", "0"));
    rows.push_back(item("BEER_HA", "Beer mug", "CARRIED", "Held Drink", "0"));
    rows.push_back(item("TEA_PL", "Tea cup", "CARRIED", "Held Drink", "0"));
    // The top of the table sets, which decorations stand on.
    writers::ItemRow cloth = item("CLOTH01", "Table cloth", "TABLETOP", "Table Top", "20.00", 2, 2);
    cloth.top_height = "36";
    cloth.rating[0] = "50";
    cloth.rating[1] = "100";
    cloth.upkeep = "4";
    rows.push_back(cloth);
    rows.push_back(item("SETTING01", "Table setting", "ATTACH", "Table Setting", "0"));
    rows.push_back(item("USED01", "Used plate", "ATTACH", "Used Piece", "0"));
    rows.push_back(item("plate01", "Food plate", "ATTACH", "Food Plate", "0"));
    rows.push_back(item("GLASS01", "Glass", "ATTACH", "Glass", "0"));
    const char* const contest[][2] = {{"CCSTAT01", "CCSTATION"},
                                      {"CCPT2_01", "CCPOINT2"},
                                      {"CCPT3_01", "CCPOINT3"},
                                      {"CCPRES01", "CCPRESENT"}};
    for (const auto& c : contest) {
        writers::ItemRow point = item(c[0], "Contest point", "CONTEST", c[1], "0", 2, 2);
        use_spots(point, {{0, 2}});
        rows.push_back(point);
    }
    for (const std::string& code : recipe_codes())
        rows.push_back(item(code.c_str(), "Dish", "ATTACH", "Dish", "0"));
    // Records added later come last, so that the earlier keep their numbers.
    writers::ItemRow banquet = item("TABLE03", "Banquet table", "FURNITURE", "Table", "240.00", 2, 2);
    banquet.top_height = "34";
    use_spots(banquet, {{0, -2}, {2, 0}, {0, 2}, {-2, 0}});
    rows.push_back(banquet);
    // The foot (and the head upstairs) at use point 1, the exit at the foot
    // coming down at use point 3.
    writers::ItemRow grand = item("STAIRS02", "Grand staircase", "STAIRS", "Staircase", "4000.00", 8, 9);
    use_spots(grand, {{4, -2}, {2, -2}, {6, -2}});
    rows.push_back(grand);
    // The drinks as a waiter carries them on a tray: the beverage's own code.
    for (const char* drink : {"COLA", "BEER", "TEA"})
        rows.push_back(item(drink, "Drink", "ATTACH", "Glass", "0"));
    // The credits' held item, smoking at its tip.
    writers::ItemRow wand = item("WAND01", "Magic wand", "EFFECT", "Story Prop", "0");
    wand.particle = "SMOKE";
    wand.particle_alpha = "200";
    wand.anchor[2] = "8.0";
    rows.push_back(wand);
    rows.push_back(item("CUTLERY01", "Cutlery", "ATTACH", "Cutlery", "0"));
    rows.push_back(item("BOARD01", "Chopping board", "ATTACH", "Chopping Board", "0"));
    rows.push_back(item("POT01", "Cooking pot", "ATTACH", "Cooking Pot", "0"));
    // Last, so the other items keep their records.
    writers::ItemRow stand = item("HOST01", "Host stand", "RECEPTION", "Host Stand", "250.00", 2, 1);
    stand.top_height = "40";
    use_spots(stand, {{0, -2}, {0, 1}});
    rows.push_back(stand);
    // The dish of the kit's recipe of every cuisine.
    rows.push_back(item("M4_1", "Dish", "ATTACH", "Dish", "0"));
    // The decorations the item detail panel puts on table tops (the fruit
    // bowl is too large for a table).
    writers::ItemRow candle = item("CANDLE01", "Candle", "LIGHT", "Candle", "10.00");
    candle.rating[0] = "20";
    candle.light_range = "40.0";
    candle.light_colour[0] = "255", candle.light_colour[1] = "200", candle.light_colour[2] = "120";
    rows.push_back(candle);
    writers::ItemRow vase = item("VASE01", "Flower vase", "DECOR", "Vase", "30.00");
    vase.rating[0] = "40";
    rows.push_back(vase);
    writers::ItemRow basket = item("BASKET01", "Bread basket", "DECOR", "Centrepiece", "12.00");
    basket.rating[1] = "10";
    rows.push_back(basket);
    writers::ItemRow steak = item("GRILL01", "Grill stone", "DECOR", "Centrepiece", "25.00");
    steak.kind = "STEAK_HOUSE";
    rows.push_back(steak);
    rows.push_back(item("FRUIT01", "Fruit bowl", "DECOR", "Centrepiece", "18.00", 2, 1));
    kit_lessons::add_items(rows, item);
    return rows;
}

Bytes items() {
    writers::DbfWriter w = writers::item_table();
    for (const writers::ItemRow& r : item_rows()) w.row(writers::item_row(r));
    return w.bytes();
}

void write_data(const std::string& out) {
    const std::string dir = out + "/MODEL/INTERIOR/ITEM";
    kit::make_dirs(dir);
    const std::vector<uint8_t> model = writers::table_smo();
    for (const writers::ItemRow& r : item_rows())
        kit::write_bytes(dir + "/" + r.code + ".SMO", model.data(), model.size());
    // The table decorations are small in their icons' colours, a foot with
    // an upright on it, so that they stand out on a table.
    const float foot[2][3] = {{0, 0, 1.5f}, {5, 5, 1.5f}}, upright[2][3] = {{0, 0, 9}, {2, 2, 6}};
    for (const writers::DecorationIcon& d : writers::decoration_icons()) {
        const std::vector<uint8_t> m = writers::two_box_model(d.code, d.colour, foot, upright);
        kit::write_bytes(dir + "/" + d.code + ".SMO", m.data(), m.size());
    }
    kit::make_dirs(out + "/TEXTUREL");
    const uint32_t colours[] = {0xFF204080, 0xFF208040, 0xFF804020};
    for (int i = 0; i < 3; ++i)
        writers::save(out + "/TEXTUREL/BIG_SCREEN_A0" + std::to_string(i + 1) + ".BMP",
                      plat::make_bmp24(8, 8, std::vector<uint32_t>(64, colours[i])));
}

// The table fuzz target reads each of them as every table.
void write_seeds(const std::string& dir) {
    kit::make_dirs(dir);
    writers::save(dir + "/itemclas.dbf", item_classes());
    writers::save(dir + "/itemtype.dbf", item_types());
    writers::save(dir + "/item.dbf", items());
}

kit::Registration reg("items", 150, write_data, nullptr);
kit::Registration seeds("TablePatternFuzz", 150, nullptr, write_seeds);
kit::SetTable item_class_table("STD", "ITEMCLAS", item_classes);
kit::SetTable item_type_table("STD", "ITEMTYPE", item_types);
kit::SetTable item_table("STD", "ITEM", items);

}  // namespace
