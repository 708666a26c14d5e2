#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "builtins/BuiltinArgs.h"
#include "builtins/BuiltinIds.h"
#include "builtins/BuiltinIndex.h"
#include "builtins/GameScriptHooks.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/buildings/PlaceBui.h"
#include "core/data/GamePlayRes.h"
#include "core/data/GameSet.h"
#include "engine/model/AnimDef.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/FirmNRes.h"
#include "firm/FirmTables.h"
#include "firm/money/GroupArray.h"
#include "game/KitTablesFixture.h"
#include "game/characters/AnimationRes.h"
#include "game/characters/CityRes.h"
#include "game/characters/CountryRes.h"
#include "game/characters/ModelHeadBodyRes.h"
#include "game/characters/ModelRes.h"
#include "game/characters/RestaurantNameRes.h"
#include "game/characters/StaffRes.h"
#include "game/characters/UnitNameRes.h"
#include "game/world/BuildingRes.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/PNameRes.h"
#include "interior/Place.h"
#include "interior/placeview/PlaceView.h"
#include "interior/rooms/RoomRes.h"
#include "script/ScriptCalls.h"
#include "script/ScriptSimple.h"
#include "script/ScriptStatementCompile.h"
#include "support/SampleData.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/UnitRes.h"
#include "unit/streets/VisitorArray.h"

namespace {

namespace ids = builtin_ids;

// Two cities, three restaurants (two with name record 5), units with names,
// two visitor groups, places in place buildings.
class BuiltinIds : public ::testing::Test {
  protected:
    void SetUp() override {
        // Restaurants' buildings read their land-value parameters.
        static const char parameters[] = "{BUILDING}\n[LACOCON1]1\n[LACOCON2]1\n[AVLACORG]2\n[ACLACOCO]1\n";
        game_play_res.parse_text(parameters, sizeof parameters - 1);
        group_array.add_group(1, "Player");
        group_array.add_group(3, "Rival");
        city_array.add_city();
        city_array.add_city();
        city_array.get(1)->city_res_id = 4;
        city_array.get(2)->city_res_id = 4;
        for (int16_t record : {5, 5, 6}) {
            const int16_t occupier = occupier_array.add_firm(1, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, "", 0, 0, 0);
            occupier_array.get(occupier)->as_firm()->set_name_record(record);
        }
        for (const char* name : {"Mia", "Leo", "mia"}) unit_array.add(Unit::kind_none, false)->name = name;
        unit_array.get(1)->firm_occupier = 3;
        visitor_array.add_visitor();
        visitor_array.add_visitor();
        visitor_array.get(2)->name = "Tourists";
        for (Place*& p : places) p = new_place();
        places[0]->name_record = 8;
        places[1]->name_record = 8;
        places[2]->name_record = 9;
        add_place_building(1, places[0]);
        add_place_building(2, nullptr);
        add_place_building(2, places[1]);
        add_place_building(1, places[2]);
    }
    void TearDown() override {
        place_view.open_place(0);
        unit_array.clear();
        visitor_array.clear();
        occupier_array.deinit();
        floor_array.delete_all();
        firm_array.clear();
        city_array.deinit();
        group_array.delete_all();
        game_play_res.deinit();
    }
    // A place made outside its building: the building never deletes it.
    static Place* new_place() { return floor_array.get(floor_array.create_place(0, 2, 2))->as_place(); }
    static void add_place_building(int16_t city, Place* place) {
        const int16_t id = occupier_array.add_place_building(city, 0, 0, 0, 0);
        occupier_array.get(id)->as_place_building()->set_place(place ? place->id : 0);
    }
    Place* places[3] = {};
};

TEST_F(BuiltinIds, UnitNumbers) {
    Unit* owner = unit_array.get(2);
    place_view.open_place(places[0]->id);
    places[0]->player_unit = 3;
    struct Row {
        int32_t id;
        uint8_t owner_kind;
        void* owner;
        int32_t number;
    } rows[] = {
        {0, 1, owner, 2},     {0, 2, owner, 2},    // the owner's unit
        {0, 3, places[0], 0}, {0, 4, nullptr, 0},  // a place or the game is no unit
        {-1, 4, nullptr, 3},                       // the shown place's player unit
        {1, 4, nullptr, 1},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(ids::resolve_unit_number(r.id, r.owner_kind, r.owner), r.number)
            << r.id << " " << int(r.owner_kind);
        EXPECT_EQ(ids::find_unit(r.id, r.owner_kind, r.owner), unit_array.get(r.number));
    }
    place_view.open_place(0);
    EXPECT_EQ(ids::resolve_unit_number(-1, 4, nullptr), 0) << "no place shown";
}

TEST_F(BuiltinIds, RestaurantsAreSearchedFromTheLast) {
    EXPECT_EQ(ids::find_firm_by_name_record(5), firm_array.get(2));
    EXPECT_EQ(ids::find_firm_by_name_record(6), firm_array.get(3));
    // A record no firm carries names no restaurant, not the first firm.
    EXPECT_EQ(ids::find_firm_by_name_record(7), nullptr);
    EXPECT_EQ(ids::find_firm_by_name_record(0), nullptr);
    // An empty name is a customer's own restaurant; only for owner kind 2.
    EXPECT_EQ(ids::find_firm("", 2, unit_array.get(1)), firm_array.get(3));
    EXPECT_EQ(ids::find_firm("", 1, unit_array.get(1)), nullptr);
    EXPECT_EQ(ids::find_firm("", 2, unit_array.get(2)), nullptr) << "a customer outside a restaurant";
    EXPECT_EQ(ids::find_firm("Nowhere", 4, nullptr), nullptr);
}

TEST_F(BuiltinIds, CitiesPlacesCompanyCustomersVisitors) {
    EXPECT_EQ(ids::find_city_by_record(4), 2);
    EXPECT_EQ(ids::find_city_by_record(3), 0);
    // Cities from the last, buildings from the last, skipping one without a place.
    EXPECT_EQ(ids::find_place_by_name_record(8), places[1]);
    EXPECT_EQ(ids::find_place_by_name_record(9), places[2]);
    EXPECT_EQ(ids::find_place_by_name_record(1), nullptr);
    EXPECT_EQ(ids::get_player_group(), group_array.get(1));
    EXPECT_EQ(ids::find_customer_by_name("MIA"), unit_array.get(3));
    EXPECT_EQ(ids::find_customer_by_name("Zoe"), nullptr);
    EXPECT_EQ(ids::find_visitor_by_name("tourists"), 2);
    EXPECT_EQ(ids::find_visitor_by_name("Nobody"), 0);
}

TEST_F(BuiltinIds, PlayerCompanyMustBeAPlayerCompany) {
    group_array.delete_all();
    group_array.add_group(3, "Rival");
    EXPECT_EQ(ids::get_player_group(), nullptr);
}

// The kit's tables, as the game loads them, with units, firms and cities
// that carry their records.
class BuiltinIdsByName : public game_test::KitTablesTest {
  protected:
    void SetUp() override {
        // The restaurants' buildings read their land-value parameters.
        KitTablesTest::SetUp();
        if (IsSkipped()) return;
        armand =
            staff_res.find_by_names(unit_name_res.find_name("Armand"), unit_name_res.find_name("LeBoeuf"));
        mario =
            staff_res.find_by_names(unit_name_res.find_name("Mario"), unit_name_res.find_name("Corleone"));
        ASSERT_NE(armand, 0);
        ASSERT_NE(mario, 0);
        // Units 1 and 3 hold Armand's record (1 as a chef), 2 is deleted
        // and held Mario's, 4 holds Mario's.
        const struct {
            int8_t kind;
            int staff;
        } units[] = {{Unit::kind_chef, armand},
                     {Unit::kind_none, mario},
                     {Unit::kind_none, armand},
                     {Unit::kind_none, mario}};
        for (const auto& u : units) unit_array.add(u.kind, false)->staff_record = int16_t(u.staff);
        unit_array.remove(2);
        // Restaurants named "La Cosa Nostra", "Treize a table" and again
        // "La Cosa Nostra"; cities Paris, Rome, Paris.
        const int16_t player = int16_t(group_array.add_group(1, "Player"));
        for (int16_t city_record : {1, 2, 1})
            city_array.get(city_array.add_city())->city_res_id = city_record;
        for (const char* name : {"La Cosa Nostra", "Treize \xE0 table", "La Cosa Nostra"}) {
            const int16_t occupier =
                occupier_array.add_firm(1, 0, 0, 0, 0, 1, 1, player, 1, 0, 0, "", 0, 0, 0);
            occupier_array.get(occupier)->as_firm()->set_name_record(
                int16_t(restaurant_name_res.find_name(name)));
        }
    }
    void TearDown() override {
        unit_array.clear();
        occupier_array.deinit();
        firm_array.clear();
        city_array.deinit();
        group_array.delete_all();
        KitTablesTest::TearDown();
    }
    // In loading order: the staff table reads the character tables, the
    // item types the rooms.
    std::vector<ResTable*> tables() const override {
        return {&unit_res,       &animation_res, &country_res, &recipe_res, &model_head_body_res,
                &model_res,      &unit_name_res, &staff_res,   &city_res,   &restaurant_name_res,
                &building_res,   &ingred_res,    &room_res,    &item_res,   &place_res,
                &place_name_res, &firm_name_res};
    }
    int armand = 0, mario = 0;
};

TEST_F(BuiltinIdsByName, StaffByFirstAndLastName) {
    struct Row {
        const char* first;
        const char* last;
        bool chef;
        int unit;  // 0 for none
    } rows[] = {
        {"Armand", "LeBoeuf", false, 3},  // the last unit with the record
        {"Armand", "LeBoeuf", true, 1},   // the last chef with it
        {"Mario", "Corleone", false, 4},  // the deleted unit 2 is skipped
        {"Mario", "Corleone", true, 0},
        {"armand", "LeBoeuf", false, 0},  // name keys compare exactly
        {"Armand", "LEBOEUF", false, 0},
        {"Mario", "LeBoeuf", false, 0},  // both names known, no record has the pair
        {"Nobody", "LeBoeuf", false, 0},
        {"", "", false, 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ids::find_staff(r.first, r.last, r.chef), unit_array.get(r.unit))
            << r.first << " " << r.last << (r.chef ? " chef" : "");
    // A staff record that no unit holds names no one.
    unit_array.remove(4);
    EXPECT_EQ(ids::find_staff("Mario", "Corleone"), nullptr);
}

TEST_F(BuiltinIdsByName, RestaurantsAndCitiesByName) {
    struct FirmRow {
        const char* name;
        int firm;
    } firms[] = {
        {"La Cosa Nostra", 3},  // the last firm of the name
        {"Treize \xE0 table", 2},
        {"la cosa nostra", 0},  // exact
        {"Nowhere", 0},         // no restaurant, not the first firm
    };
    for (const FirmRow& r : firms)
        EXPECT_EQ(ids::find_firm(r.name, 4, nullptr), firm_array.get(r.firm)) << r.name;
    // A restaurant name no firm carries names none either.
    firm_array.get(2)->set_name_record(0);
    EXPECT_EQ(ids::find_firm("Treize \xE0 table", 4, nullptr), nullptr);

    // The kit shows its cities under their table names: one shown otherwise
    // tells the two apart.
    CityRecord* rome = city_res.get(2);
    std::snprintf(rome->display_name, sizeof rome->display_name, "Roma");
    struct CityRow {
        const char* name;
        int city;
    } cities[] = {
        {"Paris", 3},               // from the last city
        {"Rome", 2},  {"Roma", 0},  // the table name; not the shown name
        {"PARIS", 0}, {"rome", 0},  // exactly
        {"", 0},
    };
    for (const CityRow& r : cities) EXPECT_EQ(ids::find_city(r.name), r.city) << r.name;
    std::snprintf(rome->display_name, sizeof rome->display_name, "Rome");
}

TEST_F(BuiltinIdsByName, TableFinds) {
    struct Row {
        const char* what;
        int32_t (*find)(const std::string&);
        const char* name;
        int32_t record;
    } rows[] = {
        {"recipe", ids::find_recipe_code, "F4_1", recipe_res.find_recipe("F4_1")},
        {"recipe", ids::find_recipe_code, "f4_1", 0},
        {"recipe", ids::find_recipe_code, "NONE", 0},
        {"ingredient", ids::find_ingredient_code, "SUGAR", 2},
        {"ingredient", ids::find_ingredient_code, "sugar", 0},
        {"item", ids::find_item, "chair01", 3},
        {"item", ids::find_item, "CHAIR", 0},
        {"building", ids::find_building, "rest01", 3},  // the later of two
        {"building", ids::find_building, "HOUSE01", 2},
        {"building", ids::find_building, "SHOP", 0},
        {"item type", ids::find_item_type, "food plate", 120},
        {"item type", ids::find_item_type, "Plate", 0},
        {"place", ids::find_place_kind, "arena", 2},
        {"place", ids::find_place_kind, "HALL", 0},
        {"firm name", ids::find_firm_name, "F", 1},  // the first of the key
        {"firm name", ids::find_firm_name, "AM", 3},
        {"firm name", ids::find_firm_name, "am", 0},
    };
    ASSERT_NE(recipe_res.find_recipe("F4_1"), 0);
    for (const Row& r : rows) EXPECT_EQ(r.find(r.name), r.record) << r.what << " " << r.name;

    int set = 0, entry = 0;
    EXPECT_EQ(ids::find_animation("people_eat", &set, &entry), animation_res.get_set(2)->get_animation(2));
    EXPECT_EQ(set, 2);
    EXPECT_EQ(entry, 2);
    const AnimDef* walker = ids::find_animation("Walker", &set, &entry);
    ASSERT_NE(walker, nullptr);
    EXPECT_STREQ(walker->get_name(), "WALKER");
    EXPECT_EQ(walker, animation_res.get_set(set)->definition);
    EXPECT_EQ(entry, 0);
    set = entry = -7;
    EXPECT_EQ(ids::find_animation("RUNNER", &set, &entry), nullptr);
    EXPECT_EQ(set + entry, -14) << "left alone when none";
}

TEST_F(BuiltinIdsByName, PlacesByName) {
    // Paris holds Intro and Arena, Rome a building without a place and an
    // Intro, the second Paris an Arena.
    Place* places[4];
    for (Place*& p : places) p = floor_array.get(floor_array.create_place(0, 2, 2))->as_place();
    const struct {
        int16_t city;
        Place* place;
        const char* name;
    } buildings[] = {{1, places[0], "Intro"},
                     {1, places[1], "Arena"},
                     {2, nullptr, ""},
                     {2, places[2], "Intro"},
                     {3, places[3], "Arena"}};
    for (const auto& b : buildings) {
        if (b.place) b.place->name_record = int16_t(place_name_res.find_name(b.name));
        const int16_t id = occupier_array.add_place_building(b.city, 0, 0, 0, 0);
        occupier_array.get(id)->as_place_building()->set_place(b.place ? b.place->id : 0);
    }
    ASSERT_NE(places[0]->name_record, 0);
    const struct {
        const char* name;
        Place* place;
    } rows[] = {
        {"Intro", places[2]},                      // Rome comes before the first Paris
        {"Arena", places[3]}, {"intro", nullptr},  // keys compare exactly
        {"Hall", nullptr},    {"", nullptr},
    };
    for (const auto& r : rows) EXPECT_EQ(ids::find_place(r.name), r.place) << r.name;
    occupier_array.deinit();
    floor_array.delete_all();
}

// A script names a staff member and a restaurant by text; the bodies here
// stand in for the staff and restaurant built-ins.
void unit_of_staff(ScriptFunctionCall& call, uint8_t, void*) {
    const Unit* u = ids::find_staff(builtin_args::read_text(call, 1), builtin_args::read_text(call, 2));
    builtin_args::set_int(call, u ? u->unit_number : 0);
}
void firm_of_name(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    const Firm* f = ids::find_firm(builtin_args::read_text(call, 1), owner_kind, owner);
    int32_t n = 0;
    for (int i = 1; i <= firm_array.size(); ++i)
        if (firm_array.get(i) == f) n = i;
    builtin_args::set_int(call, n);
}

TEST_F(BuiltinIdsByName, ScriptsNameStaffAndRestaurantsByText) {
    builtin_index::register_body("get_staff_recno", unit_of_staff);
    builtin_index::register_body("get_firm_recipe_id", firm_of_name);
    set_script_hooks(&game_script_hooks);
    ScriptStatementCompile script;
    ASSERT_TRUE(
        script.compile("\"t\" { INT staff staff = FUNC(\"get_staff_recno\", \"Armand\", \"LeBoeuf\")\n"
                       "INT none none = FUNC(\"Get_Staff_Recno\", \"Armand\", \"Corleone\")\n"
                       "INT firm firm = FUNC(\"get_firm_recipe_id\", \"La Cosa Nostra\")\n"
                       "INT nowhere nowhere = FUNC(\"get_firm_recipe_id\", \"Nowhere\")\n"
                       "INT own own = FUNC(\"get_firm_recipe_id\", \"\") }"))
        << script.get_result_message();
    unit_array.get(3)->firm_occupier = firm_array.get(2)->id;
    script.run(2, unit_array.get(3));
    set_script_hooks(nullptr);
    builtin_index::register_standard();
    EXPECT_EQ(script.find_variable("staff")->get_value().integer, 3);
    EXPECT_EQ(script.find_variable("none")->get_value().integer, 0);
    EXPECT_EQ(script.find_variable("firm")->get_value().integer, 3);
    EXPECT_EQ(script.find_variable("nowhere")->get_value().integer, 0);
    EXPECT_EQ(script.find_variable("own")->get_value().integer, 2) << "the customer's own restaurant";
}

}  // namespace
