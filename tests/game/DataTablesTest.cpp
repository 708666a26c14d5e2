// The city and interior data tables on small tables written for each case:
// buildings, cars and their colour groups, beverages, furniture sets,
// suppliers, floor and wall texture names with the player's bitmaps, land
// textures, and the neighbour finds they use.
#include "core/data/GameSet.h"
#include "core/memory/Err.h"
#include "engine/mesh/Plane.h"
#include "engine/model/ActorDef.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureFixture.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "game/characters/CityRes.h"
#include "game/world/BeverageRes.h"
#include "game/world/BuildingRes.h"
#include "game/world/CarRes.h"
#include "game/world/ItemSetRes.h"
#include "game/world/LandTexRes.h"
#include "game/world/SupplRes.h"
#include "game/world/TextureRes.h"
#include "interior/InteriorTables.h"
#include "interior/rooms/RoomRes.h"
#include "support/ScratchFolder.h"
#include "writers/FoodTables.h"
#include "writers/GameTables.h"
#include "writers/ImageWriters.h"
#include "writers/NameTables.h"
#include "writers/StaffTables.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using writers::Bytes;

namespace {

Bytes bmp() {
    return plat::make_bmp24(2, 2, std::vector<uint32_t>(4, 0xFF808080));
}

// The neighbour tables the finds read, as the kit writes them.
Bytes recipe_types() {
    return writers::recipe_type_table().row({"MAIN", "Main"}).row({"SOFT", "Soft"}).bytes();
}
Bytes ingredients() {
    return writers::ingredient_table()
        .row({"TOMATO", "Tomato", "2.50"})
        .row({"SUGAR", "Sugar", "4.00"})
        .bytes();
}
Bytes items() {
    return writers::item_table()
        .row({"TABLE01", "Table", "", "", "", "", "", "", "100.00"})
        .row({"CHAIR01", "Chair", "", "", "", "", "", "", "25.50"})
        .row({"cola_gl", "Glass", "", "", "", "", "", "", "0"})
        .row({"COLA_GL", "Second glass", "", "", "", "", "", "", "0"})
        .bytes();
}
Bytes rooms() {
    return writers::room_table().row({"KITCHEN", "Kitchen"}).row({"DINING", "Dining"}).bytes();
}

class DataTables : public TextureFixture {
  protected:
    void TearDown() override {
        for (ResTable* t : std::initializer_list<ResTable*>{
                 &building_res, &car_res, &beverage_res, &item_set_res, &supplier_res, &floor_texture_res,
                 &land_tex_res, &recipe_res, &ingred_res, &item_res, &room_res})
            t->deinit();
        game_set.deinit();
        TextureFixture::TearDown();
    }
    // The standard set of the neighbour tables and `tables`, opened.
    void open_set(std::vector<writers::ArchiveEntry> tables) {
        tables.push_back({"RECIPTYP", recipe_types()});
        tables.push_back({"RECIPCLS", writers::code_name_table({}).bytes()});
        tables.push_back({"RECIPE", writers::recipe_table({}).bytes()});
        tables.push_back({"RECIPING", writers::recipe_ingredient_table().bytes()});
        tables.push_back({"SETREQIR", writers::set_quota_table({}).bytes()});
        tables.push_back({"INGRUNIT", writers::ingredient_unit_table().bytes()});
        tables.push_back({"INGRED", ingredients()});
        tables.push_back({"ITEMCLAS", writers::item_class_table().bytes()});
        tables.push_back({"ITEMTYPE", writers::item_type_table().bytes()});
        tables.push_back({"ITEM", items()});
        tables.push_back({"ROOM", rooms()});
        dir.write("RESOURCE/STD.SET", writers::make_data_set("STD", "standard", tables));
        game_set.deinit();
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        recipe_res.init();
        ingred_res.init();
        room_res.init();
        item_res.init();
    }
};

TEST_F(DataTables, LaterOfTwoEqualBuildingNames) {
    dir.write("Resource/Building.dbf", writers::building_table()
                                           .row({"REST01", "2", "24", "16", "3", "2"})
                                           .row({"HOUSE", "1", "", "", "1", "1"})
                                           .row({"rest01", "1", "16", "8", "2", "4"})
                                           .bytes());
    building_res.init();
    ASSERT_EQ(building_res.count(), 3);
    EXPECT_EQ(building_res.find_building("Rest01"), 3);
    EXPECT_EQ(building_res.find_building("HOUSE"), 2);
    EXPECT_EQ(building_res.find_building("SHOP"), 0);
    const BuildingRecord& b = *building_res.get(1);
    EXPECT_EQ(b.number, 1);
    EXPECT_EQ(b.storeys, 2);
    EXPECT_EQ(b.floor_width, 24);
    EXPECT_EQ(b.floor_depth, 16);
    EXPECT_EQ(b.footprint_width, 3);
    EXPECT_EQ(b.footprint_depth, 2);
}

const char* stage_0_name(ActorDef* def, int material) {
    const Texture* t = def->get_main_mesh()->get_material(material)->textures[0];
    return t ? t->name : "";
}

TEST_F(DataTables, ColourGroupsRepeatTheCarsWithContinuedWeights) {
    for (const char* name : {"CAR_GROUPED", "CAR_GROUPED2", "CAR_GROUPED3"})
        dir.write(std::string("TEXTUREL/") + name + ".BMP", bmp());
    for (const char* name : {"SEDAN", "VAN", "TAXI", "COUPE"})
        dir.write(std::string("MODEL/EXTERIOR/CAR/") + name + ".SMO", writers::car_smo());
    open_set({{"CAR", writers::car_table()
                          .row(writers::car_row("SEDAN", 10))
                          .row(writers::car_row("VAN", 20))
                          .row(writers::car_row("TAXI", 30))
                          .row(writers::car_row("COUPE", 40))
                          .bytes()}});
    car_res.init();
    ASSERT_EQ(car_res.count(), 12) << "groups 2 and 3 found, group 4 missing";
    EXPECT_EQ(car_res.get_table_count(), 4);
    const int32_t expected[] = {10, 30, 60, 100, 126, 152, 178, 204, 230, 256, 282, 308};
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        const CarRecord& car = *car_res.get(n);
        EXPECT_EQ(car.number, n);
        EXPECT_EQ(car.cumulative_weight, expected[n - 1]);
        EXPECT_STREQ(car.model_name, car_res.get((n - 1) % 4 + 1)->model_name);
        EXPECT_EQ(car.light_x[8], 90);
        EXPECT_EQ(car.light_y[8], -9);
        EXPECT_EQ(car.light_z[8], 9);
        EXPECT_EQ(car.model, nullptr) << "models come on first use";
    }

    ActorDef* six = car_res.load_grouped_models(*car_res.get(6));
    ASSERT_NE(six, nullptr);
    EXPECT_EQ(car_res.load_grouped_models(*car_res.get(6)), six) << "made once";
    EXPECT_STREQ(stage_0_name(six, 0), "CAR_GROUPED2");
    EXPECT_STREQ(stage_0_name(six, 1), "") << "an untextured material stays so";
    EXPECT_STREQ(stage_0_name(car_res.load_grouped_models(*car_res.get(2)), 0), "Car_Grouped");
    EXPECT_STREQ(stage_0_name(car_res.load_grouped_models(*car_res.get(12)), 0), "CAR_GROUPED3");
}

TEST_F(DataTables, WithoutTheSecondColourTheTableHoldsOnlyItsCars) {
    dir.write("TEXTUREL/CAR_GROUPED3.BMP", bmp());
    open_set({{"CAR", writers::car_table().row(writers::car_row("SEDAN", 7)).bytes()}});
    car_res.init();
    EXPECT_EQ(car_res.count(), 1);
    car_res.deinit();
    // No cars: no groups (and no division by the count).
    dir.write("TEXTUREL/CAR_GROUPED2.BMP", bmp());
    open_set({{"CAR", writers::car_table().bytes()}});
    car_res.init();
    EXPECT_EQ(car_res.count(), 0);
}

Bytes beverage_table() {
    auto row = [](const char* code, const char* serving) {
        writers::BeverageRow b;
        b.code = code;
        b.name = code;
        b.type = "SOFT";
        b.serving = serving;
        return writers::beverage_row(b);
    };
    writers::BeverageRow beer;
    beer.code = "BEER";
    beer.type = "WINE";
    beer.cost = "2.00";
    beer.price = "1.50";
    beer.alcohol = "Y";
    beer.ingredients[0] = "SUGAR";
    beer.ingredients[1] = "NONE";
    beer.ingredients[2] = "TOMATO";
    beer.step = "STIR";
    beer.step_time = "9";
    beer.eat = "SIP";
    beer.eat_time = "9";
    writers::BeverageRow lower;
    lower.code = "MILK";
    lower.alcohol = "y";
    lower.step = "POUR";
    lower.step_time = "";
    lower.eat = "DRINK";
    lower.eat_time = "";
    return writers::beverage_table()
        .row(row("COLA", "BoTtLe"))
        .row(writers::beverage_row(beer))
        .row(row("TEA", "cup"))
        .row(writers::beverage_row(lower))
        .row(row("Ale", "glass"))
        .bytes();
}

TEST_F(DataTables, BeveragesSortedByCodeAndFoundCaseSensitively) {
    open_set({{"BEVERAGE", beverage_table()}});
    beverage_res.init();
    ASSERT_EQ(beverage_res.count(), 5);
    // Plain byte order: upper case before lower case.
    const char* order[] = {"Ale", "BEER", "COLA", "MILK", "TEA"};
    for (int n = 1; n <= 5; ++n) {
        EXPECT_STREQ(beverage_res.get(n)->code, order[n - 1]);
        EXPECT_EQ(beverage_res.get(n)->number, n);
        EXPECT_EQ(beverage_res.find_beverage(order[n - 1]), n);
    }
    EXPECT_EQ(beverage_res.find_beverage("cola"), -1);
    EXPECT_EQ(beverage_res.find_beverage("ALE"), -1);
    EXPECT_EQ(beverage_res.find_beverage("WATER"), -1);

    const BeverageRecord& cola = *beverage_res.get(beverage_res.find_beverage("COLA"));
    EXPECT_EQ(cola.serving, 2);
    EXPECT_EQ(beverage_res.find_beverage_model(cola, cola.serving), 3)
        << "the first of \"cola_gl\", \"COLA_GL\"";
    EXPECT_EQ(beverage_res.find_beverage_model(cola, 1), 0);
    EXPECT_EQ(beverage_res.get(beverage_res.find_beverage("TEA"))->serving, 3);
    EXPECT_EQ(beverage_res.get(beverage_res.find_beverage("Ale"))->serving, 0);
    EXPECT_EQ(cola.recipe_type, 2);
    EXPECT_EQ(cola.alcoholic, 0);
}

TEST_F(DataTables, BeverageColumnsAndTheirDefaults) {
    open_set({{"BEVERAGE", beverage_table()}});
    beverage_res.init();
    const BeverageRecord& beer = *beverage_res.get(beverage_res.find_beverage("BEER"));
    EXPECT_EQ(beer.alcoholic, 1);
    EXPECT_EQ(beer.recipe_type, 0) << "an unknown type";
    EXPECT_FLOAT_EQ(beer.cost, 2.0f);
    EXPECT_FLOAT_EQ(beer.price, 3.0f) << "the price column times the cost";
    EXPECT_EQ(beer.ingredients[0], 2);
    EXPECT_EQ(beer.ingredients[1], 0);
    EXPECT_EQ(beer.ingredients[2], 1);
    EXPECT_EQ(beer.step_count, 1);
    // Unknown step and eating names give the default step and drink.
    EXPECT_EQ(beer.steps[0].code, 22);
    EXPECT_EQ(beer.steps[0].value, 15);
    EXPECT_EQ(beer.steps[0].time, 5);
    EXPECT_EQ(beer.eat_method.code, 17);
    EXPECT_EQ(beer.eat_method.duration, 5);
    const BeverageRecord& milk = *beverage_res.get(beverage_res.find_beverage("MILK"));
    EXPECT_EQ(milk.alcoholic, 0) << "only an upper-case Y";
    EXPECT_EQ(milk.steps[0].code, 24);
    EXPECT_EQ(milk.steps[0].time, 5) << "a blank time becomes 5";
    EXPECT_EQ(milk.eat_method.code, 17);
    const BeverageRecord& cola = *beverage_res.get(beverage_res.find_beverage("COLA"));
    EXPECT_EQ(cola.steps[0].time, 3);
    EXPECT_EQ(cola.eat_method.duration, 4);
}

Bytes set_types() {
    return writers::set_type_table()
        .row(writers::set_type_row("TABLES", "DINING", "Dining", 'O', {"FLOOR"}))
        .row(writers::set_type_row("garden", "TERRACE", "Terrace", 'W', {"GROUND", "", "FLOOR"}))
        .row(writers::set_type_row("TABLES", "ANYWHERE", "Anywhere", 'M', {"", "ANY"}))
        .row(writers::set_type_row("NONE", "NOWHERE", "Nowhere", 'O', {"", "floor", "KITCHEN"}))
        .bytes();
}

Bytes sets() {
    writers::SetRow dining{"TABLES", "dining", "TABLE4", "Table for four", "ANY", "2", "3", {}, ""};
    dining.items = {{"TABLE01", "0", "1", "0", "N"},
                    {"chair01", "0", "0", "0", "S"},
                    {"", "", "", "", ""},
                    {"CHAIR01", "1", "2", "0", "W"}};
    dining.description = "A square   table.";
    writers::SetRow bench{"GARDEN", "TERRACE", "BENCH", "Bench", "italian", "1", "2", {}, ""};
    bench.items = {
        {"CHAIR01", "3", "4", "5", "E"}, {"SOFA", "1", "1", "0", "X"}, {"TABLE01", "0", "0", "0", "W"}};
    writers::SetRow lost{"", "NOTYPE", "LOST", "Lost", "", "1", "1", {}, ""};
    return writers::set_table()
        .row(writers::set_row(dining))
        .row(writers::set_row(bench))
        .row(writers::set_row(lost))
        .bytes();
}

class ItemSets : public DataTables {
  protected:
    void SetUp() override {
        DataTables::SetUp();
        open_set({{"SETCLASS",
                   writers::set_class_table().row({"TABLES", "Tables"}).row({"GARDEN", "Garden"}).bytes()},
                  {"SETTYPE", set_types()},
                  {"SET", sets()}});
        item_set_res.init();
    }
};

TEST_F(ItemSets, PlacementCodesRepeatTheCodeBeforeThemInTheRow) {
    struct Case {
        const char* type;
        int16_t codes[5];
        bool floor, ground;
    } cases[] = {
        {"DINING", {-2, -2, -2, -2, -2}, true, false},
        {"TERRACE", {-3, -3, -2, -2, -2}, true, true},
        {"ANYWHERE", {0, -1, -1, -1, -1}, true, true},
        {"NOWHERE", {0, 0, 0, 0, 0}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const ItemSetType& t = *item_set_res.get_type(item_set_res.find_type(c.type));
        for (int j = 0; j < 5; ++j) EXPECT_EQ(t.placement_codes[j], c.codes[j]) << j;
        EXPECT_EQ(t.allows_item_kind(-2), c.floor);
        EXPECT_EQ(t.allows_item_kind(-3), c.ground);
    }
    // The row before does not carry into the next row's first column.
    EXPECT_EQ(item_set_res.get_type(3)->placement_codes[0], 0);
    const ItemSetType& terrace = *item_set_res.get_type(2);
    EXPECT_EQ(terrace.set_class, 2) << "class codes found without case";
    EXPECT_EQ(terrace.letter, 'W');
    EXPECT_EQ(item_set_res.get_type(4)->set_class, 0);
}

TEST_F(ItemSets, SetsReadTheirItemsToTheFirstEmptyName) {
    ASSERT_EQ(item_set_res.get_set_count(), 3);
    const ItemSet& dining = *item_set_res.get_set(item_set_res.find_set("table4"));
    EXPECT_EQ(dining.type, 1);
    EXPECT_EQ(dining.set_class, 1);
    EXPECT_EQ(dining.item_count, 2) << "group 3 is empty, group 4 is not read";
    EXPECT_EQ(dining.items[0].item, 1);
    EXPECT_EQ(dining.items[0].y, 1);
    EXPECT_EQ(dining.items[1].item, 2);
    EXPECT_EQ(dining.items[1].direction, 4);
    EXPECT_STREQ(dining.description, "A square table.");
    EXPECT_FLOAT_EQ(dining.get_total_value(), 125.5f);

    const ItemSet& bench = *item_set_res.get_set(2);
    ASSERT_EQ(bench.item_count, 3);
    EXPECT_EQ(bench.items[0].x, 3);
    EXPECT_EQ(bench.items[0].y, 4);
    EXPECT_EQ(bench.items[0].height, 5);
    EXPECT_EQ(bench.items[0].direction, 2);
    EXPECT_EQ(bench.items[1].item, 0) << "an unknown item still counts";
    EXPECT_EQ(bench.items[1].direction, 0) << "another letter faces north";
    EXPECT_EQ(bench.items[2].direction, 6);
    EXPECT_FLOAT_EQ(bench.get_total_value(), 125.5f);
    EXPECT_EQ(bench.description, nullptr);

    const ItemSet& lost = *item_set_res.get_set(3);
    EXPECT_EQ(lost.type, 0);
    EXPECT_EQ(lost.set_class, 0);
    EXPECT_EQ(lost.item_count, 0);
    EXPECT_EQ(item_set_res.find_set("NONE"), 0);
}

TEST_F(ItemSets, SizesByDirectionAndWhereASetIsAllowed) {
    const ItemSet& dining = *item_set_res.get_set(1);  // 2 x 3, any kind, floor
    EXPECT_EQ(dining.get_size_x(0), 2);
    EXPECT_EQ(dining.get_size_y(0), 3);
    EXPECT_EQ(dining.get_size_x(2), 3);
    EXPECT_EQ(dining.get_size_y(2), 2);
    EXPECT_EQ(dining.get_size_x(4), 2);
    EXPECT_EQ(dining.get_size_x(6), 3);
    EXPECT_EQ(dining.restaurant_kind, -1);
    const ItemSet& bench = *item_set_res.get_set(2);  // Italian, ground or floor
    EXPECT_EQ(bench.restaurant_kind, 4);
    struct Case {
        const ItemSet* set;
        int placement, kind;
        bool allowed;
    } cases[] = {
        {&dining, -2, 0, true},  {&dining, -2, -1, true},
        {&dining, -3, 4, false}, {&bench, -3, 4, true},
        {&bench, -3, -1, true},  {&bench, -3, 1, false},
        {&bench, -2, 4, true},   {&item_set_res.get_set(3)[0], -2, -1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.set->allows(c.placement, c.kind), c.allowed)
            << c.set->code << " " << c.placement << " " << c.kind;
}

TEST_F(DataTables, SuppliersSortedWithTheirPriceListsReversed) {
    writers::DbfWriter cities;
    cities.field("NAME", 'C', 24).field("REST", 'C', CityRes::record_chars - 24);
    cities.row({"Shelbyville", ""}).row({"Springfield", ""});
    open_set({{"CITY", cities.bytes()},
              {"SUPPLIER", writers::supplier_table()
                               .row(writers::supplier_row("ZZSUPER", "Market"))
                               .row(writers::supplier_row("FARM", "Farm", "Springfield", "T"))
                               .row(writers::supplier_row("BAKERY", "Bakery"))
                               .bytes()},
              {"SUPPINGR", writers::supplier_item_table()
                               .row({"FARM", "TOMATO", "2", "80", "A"})
                               .row({"NOBODY", "TOMATO", "1", "80", "lost"})
                               .row({"FARM", "SUGAR", "0.5", "90", "B"})
                               .row({"ZZSUPER", "TOMATO", "1", "100", "first"})
                               .row({"ZZSUPER", "TOMATO", "1.1", "100", "second"})
                               .row({"ZZSUPER", "SUGAR", "1", "99", "poor"})
                               .row({"farm", "TOMATO", "1", "80", "other case"})
                               .bytes()}});
    city_res.init();
    supplier_res.init();
    city_res.deinit();
    ASSERT_EQ(supplier_res.count(), 3);
    EXPECT_EQ(supplier_res.find_supplier("BAKERY"), 1);
    EXPECT_EQ(supplier_res.find_supplier("FARM"), 2);
    EXPECT_EQ(supplier_res.find_supplier("ZZSUPER"), 3);
    EXPECT_EQ(supplier_res.find_supplier("farm"), -1);
    EXPECT_EQ(supplier_res.find_supplier(""), -1);

    const Supplier& farm = *supplier_res.get_supplier(2);
    EXPECT_EQ(farm.number, 2);
    EXPECT_EQ(farm.hidden, 1);
    EXPECT_EQ(farm.city, 2);
    EXPECT_EQ(supplier_res.get_supplier(1)->city, 0) << "no city named";
    EXPECT_EQ(farm.value_1, 1);
    EXPECT_EQ(farm.value_2, 2);
    ASSERT_EQ(farm.item_count, 2) << "rows of an unknown supplier add nothing";
    EXPECT_STREQ(farm.get_item(1)->text, "B");
    EXPECT_STREQ(farm.get_item(2)->text, "A");
    EXPECT_EQ(farm.get_item(1)->number, 1);
    EXPECT_EQ(farm.get_item(1)->supplier, 2);
    EXPECT_EQ(farm.get_item(2)->ingredient, 1);
    EXPECT_FLOAT_EQ(farm.get_item(2)->price, 5.0f) << "2 times the base price 2.50";
    EXPECT_FLOAT_EQ(farm.get_item(1)->price, 2.0f);
    EXPECT_EQ(farm.get_item(2)->quality, 80);
    EXPECT_EQ(farm.find_item(1), 2);
    EXPECT_EQ(farm.find_item(3), 0);
    EXPECT_EQ(supplier_res.get_supplier(1)->item_count, 0);

    // The supermarket's last tomato of quality 100 is its first row.
    EXPECT_STREQ(supplier_res.get_supermarket_item(1, 100.0f), "first");
    EXPECT_EQ(supplier_res.get_supermarket_item(1, 99.5f), nullptr);
    EXPECT_EQ(supplier_res.get_supermarket_item(2, 100.0f), nullptr) << "its sugar is of quality 99";
}

Bytes floor_textures() {
    return writers::texture_table()
        .row(writers::texture_row("WOOD", "ANY", 2, 2, {"FLOOR"}))
        .row(writers::texture_row("TILE", "", 2, 2, {"KITCHEN", "NOROOM"}))
        .row(writers::texture_row("wood", "FRENCH", 4, 4, {"GROUND"}))
        .row(writers::texture_row("STONE", "ITALIAN", 1, 1, {"ANY"}))
        .bytes();
}

TEST_F(DataTables, PlayerBitmapsJoinTheTable) {
    dir.write("USERDATA/FLOOR_T/_hidden.bmp", bmp());
    dir.write("USERDATA/FLOOR_T/.dot.bmp", bmp());
    dir.write("USERDATA/FLOOR_T/Marble.bmp", bmp());
    dir.write("USERDATA/FLOOR_T/" + std::string(40, 'L') + ".bmp", bmp());
    dir.write("USERDATA/FLOOR_T/Broken.bmp", Bytes{'B', 'M', 0, 1});
    dir.write("USERDATA/FLOOR_T/notes.txt", Bytes{'x'});
    open_set({{"FLOOR_T", floor_textures()}});
    floor_texture_res.init("FLOOR_T", "USERDATA\\FLOOR_T\\");
    ASSERT_EQ(floor_texture_res.count(), 5) << "four rows and one bitmap";
    const TextureRecord& marble = *floor_texture_res.get_texture(5);
    EXPECT_STREQ(marble.name, "Marble");
    EXPECT_STREQ(marble.display_name, "Marble");
    EXPECT_EQ(marble.width, 2);
    EXPECT_EQ(marble.height, 2);
    EXPECT_EQ(marble.restaurant_kind, -1);
    for (int16_t code : marble.placement_codes) EXPECT_EQ(code, -1);
    EXPECT_EQ(floor_texture_res.find_name("MARBLE"), 5);

    const TextureRecord& tile = *floor_texture_res.get_texture(2);
    EXPECT_EQ(tile.placement_codes[0], 1) << "a room code";
    EXPECT_EQ(tile.placement_codes[1], 0) << "an unknown room";
    EXPECT_EQ(tile.restaurant_kind, -1);
    EXPECT_EQ(floor_texture_res.get_texture(3)->restaurant_kind, 1);
    EXPECT_EQ(floor_texture_res.get_texture(3)->placement_codes[0], -3);
}

TEST_F(DataTables, PlayerBitmapsWrittenByImageMagick) {
    // A palette BMP and a 32-bit one with alpha, as a paint program leaves them.
    const std::string folder = dir.path("USERDATA/WALL_T");
    std::filesystem::create_directories(folder);
    const std::string command = "convert -size 8x8 xc:red -type Palette 'BMP3:" + folder +
                                "/Bricks.bmp' && convert -size 4x4 xc:'rgba(0,0,255,0.5)' 'BMP:" + folder +
                                "/Glass.bmp' 2>/dev/null";
    if (std::system(command.c_str()) != 0) GTEST_SKIP() << "no ImageMagick convert";
    open_set({{"WALL_T", writers::texture_table().bytes()}});
    wall_texture_res.init("WALL_T", "USERDATA\\WALL_T\\");
    ASSERT_EQ(wall_texture_res.count(), 2);
    // Appended from the last file of the listing to the first.
    EXPECT_STREQ(wall_texture_res.get_texture(1)->name, "Glass");
    EXPECT_STREQ(wall_texture_res.get_texture(2)->name, "Bricks");
    wall_texture_res.deinit();
}

TEST_F(DataTables, TextureFindsByNameRatioAndPlacement) {
    open_set({{"FLOOR_T", floor_textures()}});
    floor_texture_res.init("FLOOR_T", nullptr);
    const TextureRes& t = floor_texture_res;
    EXPECT_EQ(t.find_name("Wood"), 1);
    EXPECT_EQ(t.find_name("OAK"), 0);
    EXPECT_EQ(t.find_texture("WOOD", 4, 4, false), 3);
    EXPECT_EQ(t.find_texture("WOOD", 4, 4, true), 3);
    EXPECT_EQ(t.find_texture("WOOD", 4, 2, false), 1) << "both ratios are 0.5: the earlier";
    EXPECT_EQ(t.find_texture("WOOD", 4, 2, true), 0);
    EXPECT_EQ(t.find_texture("OAK", 2, 2, false), 0);
    EXPECT_EQ(t.find_texture("WOOD", 0, 2, false), 1) << "no ratio to compare: the first of the name";

    // Placement 0 suits every texture; kinds as for sets.
    for (int n = 1; n <= t.count(); ++n) EXPECT_TRUE(t.accepts_placement(*t.get_texture(n), 0, -1)) << n;
    EXPECT_TRUE(t.accepts_placement(*t.get_texture(1), -2, 3));
    EXPECT_FALSE(t.accepts_placement(*t.get_texture(1), -3, 3));
    EXPECT_TRUE(t.accepts_placement(*t.get_texture(2), 1, 0));
    EXPECT_FALSE(t.accepts_placement(*t.get_texture(3), -3, 0));
    EXPECT_TRUE(t.accepts_placement(*t.get_texture(3), -3, 1));
    EXPECT_TRUE(t.accepts_placement(*t.get_texture(4), -3, 4));

    // Ground textures are records 3 (French) and 4 (Italian, any placement).
    EXPECT_EQ(t.find_next_texture(-3, -1, 1), 3);
    EXPECT_EQ(t.find_next_texture(-3, -1, 4), 4);
    EXPECT_EQ(t.find_next_texture(-3, 1, 4), 3) << "wraps to the first acceptable";
    EXPECT_EQ(t.find_next_texture(-3, 1, 9), 3);
    EXPECT_EQ(t.find_next_texture(-3, 2, 1), 0);
    EXPECT_STREQ(TextureRes::get_small_name("WOOD"), "WOOD-s");
}

TEST_F(DataTables, LandTexturesNearestRectangle) {
    dir.write("RESOURCE/LAND_T.DBF", writers::land_texture_table()
                                         .row(writers::land_texture_row("GRASS", 0, 0, 63, 63))
                                         .row(writers::land_texture_row("ROAD", 0, 0, 10, 10))
                                         .row(writers::land_texture_row("grass", 64, 0, 127, 63))
                                         .row(writers::land_texture_row("GRASS", 0, 64, 63, 127))
                                         .bytes());
    land_tex_res.init();
    ASSERT_EQ(land_tex_res.count(), 4);
    EXPECT_EQ(land_tex_res.get(3)->number, 3);
    EXPECT_EQ(land_tex_res.get(3)->repeat_x, 4);
    EXPECT_EQ(land_tex_res.find_texture("Grass"), 1);
    EXPECT_EQ(land_tex_res.find_texture_variant("GRASS", 64, 0, 127, 63, true), 3);
    EXPECT_EQ(land_tex_res.find_texture_variant("GRASS", 60, 0, 120, 63, false), 3);
    EXPECT_EQ(land_tex_res.find_texture_variant("GRASS", 60, 0, 120, 63, true), 0);
    EXPECT_EQ(land_tex_res.find_texture_variant("GRASS", 32, 32, 95, 95, false), 1) << "a tie: the earlier";
    EXPECT_EQ(land_tex_res.find_texture_variant("SAND", 0, 0, 63, 63, false), 0);
}

TEST_F(DataTables, LandTexturesPastRecord254AreRefused) {
    writers::DbfWriter w = writers::land_texture_table();
    for (int i = 1; i <= 256; ++i) w.row(writers::land_texture_row("T" + std::to_string(i), 0, 0, i, i));
    dir.write("RESOURCE/LAND_T.DBF", w.bytes());
    testing::internal::CaptureStderr();
    land_tex_res.init();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("LAND_T.DBF"), std::string::npos) << said;
    ASSERT_EQ(land_tex_res.count(), 254);
    EXPECT_EQ(land_tex_res.get(254)->number, 254);
    EXPECT_EQ(land_tex_res.find_texture("T255"), 0);
}

TEST(RestaurantKind, NamesWithoutCase) {
    struct Case {
        const char* name;
        int kind;
    } cases[] = {{"ANY", 255},   {"", 255},    {"STEAK_HOUSE", 0}, {"steak", 0},
                 {"French", 1},  {"MUSIC", 2}, {"SEAFOOD", 3},     {"ITALIAN", 4},
                 {"FORSALE", 5}, {"ai1", 6},   {"AI2", 7},         {"PIZZA", 255}};
    for (const Case& c : cases) EXPECT_EQ(Firm::get_kind_from_name(c.name), c.kind) << c.name;
}

TEST(RecipeSteps, StepAndEatingNames) {
    RecipeStep step{0, 0, 0};
    RecipRes::get_step_code("PLATE", step);
    EXPECT_EQ(step.code, 35);
    EXPECT_EQ(step.value, 14);
    EXPECT_EQ(step.time, 5);
    step = {0, 0, 7};
    RecipRes::get_step_code("fry", step);
    EXPECT_EQ(step.code, 0) << "names are exact";
    EXPECT_EQ(step.time, 7);
    EatMethod eat{0, 3};
    RecipRes::get_eat_method_code("EAT2", eat);
    EXPECT_EQ(eat.code, 15);
    EXPECT_EQ(eat.duration, 3);
}

}  // namespace
