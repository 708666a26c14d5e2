// The built-ins for places, views and contests run from the game's script
// over the kit's tables: view switches by mode and name, place buildings
// added and removed by name, place and contest scripts kept inside
// SCRIPT\RPG\, and the contest of the shown place.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "builtins/BuiltinIndex.h"
#include "builtins/GameScriptHooks.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/buildings/PlaceBui.h"
#include "core/data/GamePlayRes.h"
#include "core/data/GameSet.h"
#include "firm/CookCont.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "game/EndCond.h"
#include "game/EndCondRes.h"
#include "game/Game.h"
#include "game/characters/CityRes.h"
#include "game/characters/CountryRes.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/PNameRes.h"
#include "interior/Place.h"
#include "interior/placeview/PlaceView.h"
#include "screens/contest/Contest.h"
#include "screens/ingame/InGame.h"
#include "script/ScriptCalls.h"
#include "script/ScriptSimple.h"
#include "script/ScriptStatementCompile.h"
#include "support/FakeClock.h"
#include "support/SampleData.h"
#include "system/Sys.h"
#include "view/city/CityView.h"

namespace {

// Cities Paris and Rome; Paris holds the places Intro and Arena, Rome a
// second Arena that the search from the last city finds first.
class PlaceBuiltins : public test_support::SampleDataTest {
  protected:
    void SetUp() override {
        SampleDataTest::SetUp();
        if (IsSkipped()) return;
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        for (ResTable* t : tables()) t->init();
        builtin_index::register_standard();
        set_script_hooks(&game_script_hooks);
        for (int16_t record : {1, 2}) city_array.add_city(city_cells, city_cells, record);
        intro = add_place(1, "Intro");
        arena_paris = add_place(1, "Arena");
        arena = add_place(2, "Arena");
        sys.view_mode = view_modes::city;
    }
    void TearDown() override {
        if (!IsSkipped()) {
            set_script_hooks(nullptr);
            place_view.open_place(0);
            city_view.set_city(0);
            city_view.camera_control = 0;
            cook_cont_reg_panel.hide();
            sys.view_mode = view_modes::none;
            recipe_array.init_game();
            occupier_array.deinit();
            floor_array.delete_all();
            city_array.deinit();
            auto all = tables();
            for (auto t = all.rbegin(); t != all.rend(); ++t) (*t)->deinit();
            game_set.deinit();
        }
        SampleDataTest::TearDown();
    }
    static std::vector<ResTable*> tables() {
        return {&country_res, &city_res, &place_res, &place_name_res, &end_cond_res};
    }
    static Place* add_place(int16_t city, const char* name) {
        const int16_t id = occupier_array.add_place_building(city, 0, 0, 0, 1);
        PlaceBui* building = occupier_array.get(id)->as_place_building();
        Place* place = building->create_place(20, 20);
        place->name_record = int16_t(place_name_res.find_name(name));
        return place;
    }
    // Runs the statements once as the game's script.
    void run(const std::string& body) {
        script = std::make_unique<ScriptStatementCompile>();
        EXPECT_TRUE(script->compile(("\"t\" {\n" + body + "\n}").c_str())) << script->get_result_message();
        script->run(Game::script_owner_kind, &game);
    }
    int32_t integer(const char* name) { return script->find_variable(name)->get_value().integer; }

    static constexpr int16_t city_cells = 40;
    Place *intro = nullptr, *arena_paris = nullptr, *arena = nullptr;
    std::unique_ptr<ScriptStatementCompile> script;
};

TEST_F(PlaceBuiltins, ViewModeNamesACityOrPlaceOnlyWithExactlyTwoArguments) {
    const struct {
        const char* arguments;
        int view_mode;
        const char* place;  // the place shown after, "" none
        int16_t city;       // the city shown after
    } rows[] = {
        {"\"place_view\", \"Intro\"", view_modes::place, "Intro", 1},
        {"\"PLACE_VIEW\", \"Intro\", 1", view_modes::place, "", 1},
        {"\"Place_View\"", view_modes::place, "", 1},
        {"\"CITY_VIEW\"", view_modes::city, "", 1},
        {"\"city_view\", \"Rome\"", view_modes::city, "", 2},
        {"\"CITY_VIEW\", \"Rome\", \"\"", view_modes::city, "", 1},
        {"\"CITY_VIEW\", \"ATLANTIS\"", view_modes::city, "", 1},
        {"\"MAP_VIEW\", \"Intro\"", view_modes::city, "", 1},
        {"\"\"", view_modes::city, "", 1},
    };
    for (const auto& r : rows) {
        sys.view_mode = view_modes::city;
        city_view.set_city(1);
        place_view.open_place(0);
        run(std::string("FUNC(\"set_view_mode\", ") + r.arguments + ")");
        EXPECT_EQ(sys.view_mode, r.view_mode) << r.arguments;
        EXPECT_EQ(place_view.get_place(), *r.place ? intro : nullptr) << r.arguments;
        EXPECT_EQ(city_view.city_id, r.city) << r.arguments;
    }
    // Into the place and back: the city stays.
    run("FUNC(\"set_view_mode\", \"PLACE_VIEW\", \"Arena\") FUNC(\"exit_place_view\")");
    EXPECT_EQ(sys.view_mode, view_modes::city);
    EXPECT_EQ(city_view.city_id, 1);
}

// With no occupier id left the built-in adds nothing, gives 0 and says why.
TEST_F(PlaceBuiltins, AFullOccupierArrayRefusesAPlaceWithAMessage) {
    while (!occupier_array.is_full()) ASSERT_NE(occupier_array.add_empty_space(0, 0, 0, 1, 1, 0, 0), 0);
    const int places = city_array.get(2)->get_place_building_count();
    testing::internal::CaptureStderr();
    run("INT occ occ = 7 occ = FUNC(\"add_place\", \"Rome\", 12, 14, 258, \"ARENA\", \"Ending\")");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(integer("occ"), 0);
    EXPECT_EQ(city_array.get(2)->get_place_building_count(), places);
    EXPECT_NE(said.find("\"add_place\": The cities hold 32767 occupiers"), std::string::npos) << said;
}

TEST_F(PlaceBuiltins, PlaceBuildingsAreAddedOnlyForKnownCitiesAndKinds) {
    // ARENA is 8 x 8 cells.
    const struct {
        const char* city;
        const char* kind;
        int x, y;
        bool added;
    } rows[] = {
        {"Rome", "arena", 12, 14, true},          {"Rome", "ARENA", 32, 32, true},
        {"Rome", "ARENA", 33, 0, false},          {"Rome", "ARENA", 0, -1, false},
        {"Rome", "ARENA", 100000, 100000, false}, {"ATLANTIS", "ARENA", 12, 14, false},
        {"Paris", "NO_KIND", 12, 14, false},      {"", "", 12, 14, false},
    };
    for (const auto& r : rows) {
        const int before = occupier_array.size();
        run(std::string("INT occ occ = 7 occ = FUNC(\"add_place\", \"") + r.city + "\", " +
            std::to_string(r.x) + ", " + std::to_string(r.y) + ", 258, \"" + r.kind + "\", \"Ending\")");
        const int32_t id = integer("occ");
        EXPECT_EQ(id != 0, r.added) << r.city << " " << r.kind << " " << r.x;
        EXPECT_EQ(occupier_array.size() > before, r.added) << r.city << " " << r.kind << " " << r.x;
        if (!r.added) continue;
        PlaceBui* building = occupier_array.get(id)->as_place_building();
        ASSERT_NE(building, nullptr);
        EXPECT_EQ(building->city_id, 2);
        EXPECT_EQ(building->place_type, place_res.find_place("ARENA"));
        ASSERT_NE(building->get_place(), nullptr) << "a place made for it";
        EXPECT_EQ(building->get_place()->name_record, place_name_res.find_name("Ending"));
    }
    // The last new Ending is found by name and removed, then the first; an
    // unknown name removes nothing.
    run("FUNC(\"del_place\", \"Nowhere\") FUNC(\"set_place_access\", \"Ending\", 257)");
    Place* ending = Place::find_by_name_record(int16_t(place_name_res.find_name("Ending")));
    ASSERT_NE(ending, nullptr);
    EXPECT_EQ(ending->open_flag, 1);
    const int16_t building = ending->get_building()->id;
    run("FUNC(\"del_place\", \"Ending\")");
    EXPECT_EQ(occupier_array.get(building), nullptr);
    ASSERT_NE(Place::find_by_name_record(int16_t(place_name_res.find_name("Ending"))), nullptr);
    run("FUNC(\"del_place\", \"Ending\")");
    EXPECT_EQ(Place::find_by_name_record(int16_t(place_name_res.find_name("Ending"))), nullptr);
    EXPECT_NE(occupier_array.get(intro->get_building()->id), nullptr);
}

// A name that would leave the folder is kept as given, for the place and
// the contest to refuse where they open it (the contest at once, naming it).
TEST_F(PlaceBuiltins, PlaceScriptsStayInTheirFolderAndEmptyThePlace) {
    const struct {
        const char* arguments;
        bool changed;
        const char* script;
        const char* contest;
        const char* named;  // in the warning; null for none
    } rows[] = {
        {"\"Arena\", \"ARENA\", \"CONTEST\"", true, "SCRIPT\\RPG\\ARENA", "SCRIPT\\RPG\\CONTEST", nullptr},
        {"\"Arena\", \"\", \"\"", true, "", "", nullptr},
        {"\"Arena\", \"PLACE\\HALL.TXT\", \"\"", true, "SCRIPT\\RPG\\PLACE\\HALL.TXT", "", nullptr},
        {"\"Arena\", \"..\\..\\GAME\", \"\"", true, "..\\..\\GAME", "", nullptr},
        {"\"Arena\", \"A\", \"C:\\WINDOWS\"", true, "SCRIPT\\RPG\\A", "", "contest script \"C:\\WINDOWS\""},
        {"\"Arena\", \"\\ROOT\", \"\"", true, "\\ROOT", "", nullptr},
        {"\"Nowhere\", \"A\", \"B\"", false, "OLD", "OLD", nullptr},
    };
    for (const auto& r : rows) {
        arena->set_script_name("OLD");
        arena->cook_cont.set_script_name("OLD");
        arena->player_unit = 5;
        testing::internal::CaptureStderr();
        run(std::string("FUNC(\"set_place_script\", ") + r.arguments + ")");
        const std::string said = testing::internal::GetCapturedStderr();
        if (r.named) {
            EXPECT_NE(said.find(r.named), std::string::npos) << r.arguments << ": " << said;
        } else {
            EXPECT_EQ(said, "") << r.arguments;
        }
        EXPECT_STREQ(arena->get_script_name(), r.script) << r.arguments;
        EXPECT_STREQ(arena->cook_cont.get_script_name(), r.contest) << r.arguments;
        EXPECT_EQ(arena->player_unit, r.changed ? 0 : 5) << r.arguments << ": emptied";
        EXPECT_STREQ(arena_paris->get_script_name(), "") << "the last city's Arena only";
    }
}

TEST_F(PlaceBuiltins, ContestOfTheShownPlace) {
    // Nothing shown: no contest file set, neither started nor ended.
    run("FUNC(\"set_cook_cont_file_name\", \"CC\") INT started started = FUNC(\"cook_cont_has_started\")\n"
        "INT ended ended = FUNC(\"cook_cont_has_ended\")");
    EXPECT_EQ(integer("started"), 0);
    EXPECT_EQ(integer("ended"), 0);
    EXPECT_STREQ(arena->cook_cont.get_script_name(), "");

    place_view.open_place(arena->id);
    run("FUNC(\"set_cook_cont_file_name\", \"CC_LOCAL\") INT started started = "
        "FUNC(\"cook_cont_has_started\")\n"
        "INT ended ended = FUNC(\"cook_cont_has_ended\")");
    EXPECT_STREQ(arena->cook_cont.get_script_name(), "SCRIPT\\RPG\\CC_LOCAL.TXT");
    EXPECT_EQ(integer("started"), 1) << "a contest set up";
    EXPECT_EQ(integer("ended"), 0);
    run("FUNC(\"set_cook_cont_file_name\", \"..\\CC\")");
    EXPECT_STREQ(arena->cook_cont.get_script_name(), "SCRIPT\\RPG\\CC_LOCAL.TXT")
        << "a name leaving the folder";

    uint8_t block[CookCont::block_size];
    arena->cook_cont.pack(block);
    block[CookCont::state_at] = 5;
    arena->cook_cont.unpack(block);
    run("INT started started = FUNC(\"cook_cont_has_started\") INT ended ended = "
        "FUNC(\"cook_cont_has_ended\")\n"
        "FUNC(\"show_cook_cont_register_interface\")");
    EXPECT_EQ(integer("started"), 0);
    EXPECT_EQ(integer("ended"), 1);
    EXPECT_TRUE(cook_cont_reg_panel.is_shown());
    EXPECT_EQ(cook_cont_reg_panel.place_number, arena->id);
}

TEST_F(PlaceBuiltins, ContestRecipesByTheGamesRecipeName) {
    Recipe* soup = recipe_array.add_loaded();
    std::snprintf(soup->name, sizeof soup->name, "%s", "Onion Soup");
    soup->number = int16_t(recipe_array.size());
    Recipe* stew = recipe_array.add_loaded();
    std::snprintf(stew->name, sizeof stew->name, "%s", "Stew");
    stew->number = int16_t(recipe_array.size());
    arena->cook_cont.round_recipes[2] = soup->number;
    const struct {
        const char* place;
        const char* recipe;
        int32_t in_contest;
    } rows[] = {
        {"Arena", "onion soup", 1}, {"Arena", "Stew", 0},
        {"Arena", "Fish Pie", 0},  // a recipe the game lacks
        {"Intro", "Onion Soup", 0}, {"Nowhere", "Onion Soup", 0},
    };
    for (const auto& r : rows) {
        run(std::string("INT v v = 7 v = FUNC(\"is_cooking_contest_recipe\", \"") + r.place + "\", \"" +
            r.recipe + "\")");
        EXPECT_EQ(integer("v"), r.in_contest) << r.place << " " << r.recipe;
    }
}

TEST_F(PlaceBuiltins, CameraControlTakesTheLowByte) {
    run("FUNC(\"set_city_view_camera_control\", 257) FUNC(\"set_place_view_mode\", 4)");
    EXPECT_EQ(city_view.camera_control, 1);
    EXPECT_EQ(sys.view_mode, view_modes::city);
    run("FUNC(\"set_city_view_camera_control\", 256)");
    EXPECT_EQ(city_view.camera_control, 0);
}

// Scripts do not set the place view's mode: its own entry sets the
// contest's, and the call leaves it and gives no value, whatever it passes.
TEST_F(PlaceBuiltins, ThePlaceViewModeBuiltinChangesNothing) {
    place_view.open_place(arena->id);
    place_view.set_mode(PlaceViewMode::contest);
    run("INT v v = 7 v = FUNC(\"set_place_view_mode\", 0) FUNC(\"set_place_view_mode\", \"PLACE_VIEW\", 6)");
    EXPECT_EQ(integer("v"), 7);
    EXPECT_EQ(place_view.mode.get(), PlaceViewMode::contest);
    EXPECT_EQ(sys.view_mode, view_modes::city);
    place_view.set_mode(0);
}

// The kit's game script in the city: a goal of the second list with its
// threshold set, the intro hall given its visit script and the contest hall
// its contest, the speed raised and, after the wait, restored and the intro
// hall visited once; the visit's own script returns to the city after three
// seconds of each visit.
TEST_F(PlaceBuiltins, KitGameScriptVisitsTheIntroHallAndComesBack) {
    test_support::FakeClock clock{10000};
    game_play_res.load("RESOURCE\\GAMEPLAY.RES", 0);
    Game::load_goal_constants();
    Place* hall = add_place(1, "ContestHall");
    sys.set_speed(1, false);
    game.set_script_name("SCENE1.TXT");
    auto frame = [&] {
        game.process_script();
        if (sys.view_mode == view_modes::place && place_view.get_place())
            place_view.get_place()->process_script();
    };
    frame();
    ASSERT_NE(game.script, nullptr);
    frame();
    EXPECT_EQ(sys.speed, 2);
    ASSERT_EQ(game.goal_count2, 1);
    EXPECT_EQ(game.goal_list2[0].get_type(), end_cond_res.find_type("Customers"));
    EXPECT_FLOAT_EQ(game.goal_list2[0].get_threshold(), 1200.0f);
    EXPECT_STREQ(intro->get_script_name(), "SCRIPT\\RPG\\PLACE\\Visit.txt");
    EXPECT_STREQ(hall->cook_cont.get_script_name(), "SCRIPT\\RPG\\PLACE\\CONTEST1");

    clock.now += 2000;
    for (int n = 0; n < 3; ++n) frame();
    EXPECT_EQ(sys.view_mode, view_modes::city) << "still waiting";
    clock.now += 1000;
    frame();
    EXPECT_EQ(sys.speed, 1) << "restored";
    EXPECT_EQ(sys.view_mode, view_modes::place);
    EXPECT_EQ(place_view.get_place(), intro);

    for (int n = 0; n < 3; ++n) frame();
    ASSERT_TRUE(intro->has_script());
    EXPECT_EQ(sys.view_mode, view_modes::place);
    clock.now += 3000;
    for (int n = 0; n < 3; ++n) frame();
    EXPECT_EQ(sys.view_mode, view_modes::city);

    // One visit: the script, started over, neither speeds up nor visits again.
    for (int n = 0; n < 3; ++n) {
        clock.now += 4000;
        frame();
        EXPECT_EQ(sys.view_mode, view_modes::city);
        EXPECT_EQ(sys.speed, 1);
    }
    // Entered again, the hall takes its three seconds from this visit.
    place_view.open_place(intro->id);
    sys.set_view_mode(view_modes::place, true);
    for (int n = 0; n < 3; ++n) frame();
    EXPECT_EQ(sys.view_mode, view_modes::place) << "not left at once";
    clock.now += 2900;
    frame();
    EXPECT_EQ(sys.view_mode, view_modes::place);
    clock.now += 100;
    frame();
    EXPECT_EQ(sys.view_mode, view_modes::city);
    game.free_goals_and_script();
    game.script_name[0] = 0;
    game_play_res.deinit();
}

}  // namespace
