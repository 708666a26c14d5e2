#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "AppFixture.h"
#include "app/GameTick.h"
#include "city/decor/DecorRes.h"
#include "core/data/GamePlayRes.h"
#include "engine/view/View3D.h"
#include "firm/FirmTables.h"
#include "game/Game.h"
#include "game/calendar/GameClock.h"
#include "game/calendar/TipsArray.h"
#include "game/characters/AnimationRes.h"
#include "game/characters/ModelRes.h"
#include "interior/InteriorTables.h"
#include "interior/Place.h"
#include "screens/contest/Contest.h"
#include "screens/design/Design.h"
#include "screens/food/Food.h"
#include "screens/report/Report.h"
#include "screens/staff/Staff.h"
#include "support/ShownPlace.h"
#include "system/CpuUsage.h"
#include "unit/streets/VisitorArray.h"
#include "unit/streets/WalkerArray.h"

namespace {

using namespace app_test;

// The screens' order as the tick runs them.
const char* const screen_order[] = {
    "main_menu",
    "recipe_menu_interface",
    "food_menu_interface",
    "game_option_menu",
    "beverage_panel",
    "chef_assignment_panel",
    "supplier_panel",
    "chef_panel",
    "customer_panel",
    "interior_panel",
    "win_lose_screen",
    "mini_map",
    "restaurant_panel",
    "adventure_panel",
    "end_of_month_report",
    "option_menu",
    "close_firm_panel",
    "tips_panel",
    "report_panel",
    "report_management_panel",
    "report_list_panel",
    "report_report_panel",
    "report_goal_panel",
    "building_resturant_rename_panel",
    "building_resturant_building_detail_panel",
    "building_resturant_independent_panel",
    "building_resturant_franchise_panel",
    "upgrade_exterior_panel",
    "buy_ingredients_panel",
    "message_panel",
    "tutorial_panel",
    "item_detail_panel",
    "cook_cont_reg_panel",
    "cook_cont_cs_panel",
    "cook_cont_score_broad",
    "cook_cont_win_lose_panel",
    "cc_mini_game1_panel",
    "cc_mini_game2_panel",
    "cc_mini_game3_panel",
    "cc_mini_game4_panel",
    "cc_mini_game5_panel",
    "sand_box_panel",
    "credits_screen",
    "demo_screen",
    "offer_favor_food_panel",
    "customer_dialog_panel",
    "customer_dialog_select_chef_panel",
    "bot_menu_bar",
};

const Screen* const all_screens[] = {
    &main_menu,
    &recipe_menu_interface,
    &food_menu_interface,
    &game_option_menu,
    &beverage_panel,
    &chef_assignment_panel,
    &supplier_panel,
    &chef_panel,
    &customer_panel,
    &interior_panel,
    &win_lose_screen,
    &mini_map,
    &restaurant_panel,
    &adventure_panel,
    &end_of_month_report,
    &option_menu,
    &close_firm_panel,
    &tips_panel,
    &report_panel,
    &report_management_panel,
    &report_list_panel,
    &report_report_panel,
    &report_goal_panel,
    &building_resturant_rename_panel,
    &building_resturant_building_detail_panel,
    &building_resturant_independent_panel,
    &building_resturant_franchise_panel,
    &upgrade_exterior_panel,
    &buy_ingredients_panel,
    &message_panel,
    &tutorial_panel,
    &item_detail_panel,
    &cook_cont_reg_panel,
    &cook_cont_cs_panel,
    &cook_cont_score_broad,
    &cook_cont_win_lose_panel,
    &cc_mini_game1_panel,
    &cc_mini_game2_panel,
    &cc_mini_game3_panel,
    &cc_mini_game4_panel,
    &cc_mini_game5_panel,
    &sand_box_panel,
    &credits_screen,
    &demo_screen,
    &offer_favor_food_panel,
    &customer_dialog_panel,
    &customer_dialog_select_chef_panel,
    &bot_menu_bar,
};

class GameTick : public AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        if (!game_play_res.is_loaded()) {
            // The city view's activation starts the economy.
            const char text[] = "{SOUND}\n[cbm~Dela]60000\n{ECONOMY}\n[DEFLI]6\n[MAXDI]2\n";
            game_play_res.parse_text(text, sizeof text - 1);
        }
    }
    void tick(uint32_t ms = 20) {
        now += ms;
        sys.now = now;
        sys.frame_ms = ms;
        sys.game_step = int32_t(sys.speed) * int32_t(ms);
        game_process();
    }
};

TEST_F(GameTick, RunsItsStepsInTheirFixedOrder) {
    std::vector<std::pair<const TickStep*, std::string>> named = {{&game.script_step, "script"},
                                                                  {&city_view.process_step, "city_view"},
                                                                  {&visitor_array.process_step, "visitors"},
                                                                  {&walker_array.process_step, "walkers"}};
    for (const Screen* s : all_screens) named.push_back({s, s->name});
    const std::pair<const TickStep*, const char*> tables[] = {
        {&game.animation_step, "animations"},
        {&item_res, "item_res"},
        {&recipe_res, "recipe_res"},
        {&animation_res, "animation_res"},
        {&decor_info_array, "decor_info_array"},
        {&ingred_res, "ingred_res"},
        {&place_res, "place_res"},
        {&model_res, "model_res"},
        {&firm_upgrade_item_res, "firm_upgrade_item_res"},
        {&game_audio().sound_res_step, "sound_res"},
        {&tips_array.check_step, "tips"}};
    for (const auto& [step, name] : tables) named.push_back({step, name});
    std::vector<std::string> expected = {"script", "city_view", "visitors", "walkers"};
    expected.insert(expected.end(), std::begin(screen_order), std::end(screen_order));
    for (const auto& [step, name] : tables) expected.push_back(name);

    steps.ran.clear();
    tick();
    std::vector<std::string> ran;
    for (const TickStep* step : steps.ran) {
        auto it = std::find_if(named.begin(), named.end(), [&](const auto& n) { return n.first == step; });
        ran.push_back(it == named.end() ? "an unknown step" : it->second);
    }
    EXPECT_EQ(ran, expected) << "each ran once, in one tick";
}

TEST_F(GameTick, TheProfilerCountsEachTableUnderTheResources) {
    cpu_usage.init(153);
    tick();
    const std::string path = ::testing::TempDir() + "tick_cpu_report_" + std::to_string(::getpid()) + ".txt";
    cpu_usage.write_report(path.c_str());
    cpu_usage.deinit();
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string report = ss.str();
    const size_t resources = report.find("process resources");
    ASSERT_NE(resources, std::string::npos) << report;
    for (const char* name : {"process ItemRes", "process RecipeRes", "process AnimationRes",
                             "process DecorRes", "process IngreRes", "process PlaceRes", "process ModelRes",
                             "process FUpgrRes", "process SoundRes"}) {
        const size_t at = report.find(name);
        EXPECT_NE(at, std::string::npos) << name;
        EXPECT_GT(at, resources) << name << " is counted inside the resources";
    }
}

TEST_F(GameTick, PausedGameSkipsTheModelButNotTheScreensTablesAndVolumes) {
    sys.pause();
    const long script_runs = steps.runs(game.script_step);
    const long city_runs = steps.runs(city_view.process_step);
    const long bar_runs = steps.runs(bot_menu_bar), item_runs = steps.runs(item_res);
    const float minute = game_clock.minute;
    const int32_t today = game_clock.today;
    tick();
    EXPECT_EQ(steps.runs(game.script_step), script_runs);
    EXPECT_EQ(steps.runs(city_view.process_step), city_runs);
    EXPECT_EQ(steps.runs(bot_menu_bar), bar_runs + 1);
    EXPECT_EQ(steps.runs(item_res), item_runs + 1);
    EXPECT_EQ(audio.music_volume, 80);
    EXPECT_EQ(game_clock.minute, minute);
    EXPECT_EQ(game_clock.today, today);
    sys.resume();
    tick();
    EXPECT_EQ(steps.runs(city_view.process_step), city_runs + 1);
}

TEST_F(GameTick, FramesAdvanceTheCalendarByTheGameSpeed) {
    const char text[] =
        "{PROGAME}\n[PROSPEED]7\n[OPENMAR]30\n[CLOSEMAR]30\n{INITGAME}\n[INITTIME]10\n{EATTIME}\n"
        "[BFBEGIN]7\n[BFEND]10\n[PBFBEGIN]8\n[PBFEND]9\n[LUBEGIN]11\n[LUEND]14\n[PLUBEGIN]12\n[PLUEND]13\n"
        "[ATBEGIN]15\n[ATEND]17\n[PATBEGIN]16\n[PATEND]17\n[DIBEGIN]18\n[DIEND]23\n[PDIBEGIN]19\n[PDIEND]"
        "21\n";
    game_play_res.parse_text(text, sizeof text - 1);
    game_clock.init(2002, 1, 1);
    sys.speed = 1;
    for (int i = 0; i < 50; ++i) tick(20);
    EXPECT_NEAR(game_clock.minute, 600.0f + 7.0f, 1e-3f) << "one real second at speed 1 is PROSPEED minutes";
    sys.speed = 3;
    for (int i = 0; i < 50; ++i) tick(20);
    EXPECT_NEAR(game_clock.minute, 607.0f + 21.0f, 1e-3f);
}

TEST_F(GameTick, APlaceVisitGivesTheCityItsCalendarBack) {
    game_clock.minute = 600;
    sys.set_view_mode(view_modes::place, false);
    game_clock.minute = 900;
    game_clock.today += 1;
    const int32_t today = game_clock.today - 1;
    sys.set_view_mode(view_modes::city, false);
    EXPECT_EQ(game_clock.minute, 600.0f);
    EXPECT_EQ(game_clock.today, today);
}

TEST_F(GameTick, TutorialHalvesTheMusicUntilItEnds) {
    settings.music_volume = 75;
    tutorial.lesson = 1;
    tick();
    EXPECT_EQ(audio.music_volume, 37);
    EXPECT_EQ(audio.effects_volume, 60);
    tutorial.lesson = 0;
    tick();
    EXPECT_EQ(audio.music_volume, 75);
}

TEST_F(GameTick, CityMusicWaitsItsDelayAndNotForTheMainMenu) {
    city_view.last_music_time = now;
    tick(60000);
    EXPECT_EQ(audio.music_events[4], 0) << "not more than the delay yet";
    tick(1);
    EXPECT_EQ(audio.music_events[4], 1);
    main_menu.show();
    for (int i = 0; i < 5; ++i) tick(100000);
    EXPECT_EQ(audio.music_events[4], 1);
}

TEST_F(GameTick, PlaceMusicEveryThreeMinutesExceptIntroAndContest) {
    sys.view_mode = view_modes::place;
    place_view.last_music_time = now;
    tick(180001);
    EXPECT_EQ(audio.music_events[5], 1);
    {
        // A contest counts by its script name, whatever its stage.
        ShownPlace shown;
        Place& place = *shown.place;
        place.cook_cont.stage = CookCont::stage_cooking;
        tick(180001);
        EXPECT_EQ(audio.music_events[5], 2) << "no contest script: the place's music";
        place.cook_cont.stage = 0;
        place.cook_cont.set_script_name("CONTEST1");
        tick(180001);
        EXPECT_EQ(audio.music_events[5], 2);
    }
    ShownPlace intro("Intro");
    tick(180001);
    EXPECT_EQ(audio.music_events[5], 2);
}

TEST_F(GameTick, EnteringAPlacePlaysItsMusicButNotInTheStoryScenes) {
    sys.now = 5000;
    {
        ShownPlace intro("INTRO");
        place_view.enter();
        EXPECT_EQ(audio.music_events[5], 0) << "the key is compared without case";
    }
    ShownPlace shop("Shop");
    place_view.enter();
    EXPECT_EQ(audio.music_events[5], 1);
    EXPECT_EQ(place_view.last_music_time, 5000u);
    EXPECT_EQ(present_hold, 2);
}

TEST_F(GameTick, CameraFlightEndsInThePlaceViewAtSpeedOneEvenWhenPaused) {
    CameraSetting setting;
    setting.distance = 1000;
    main_view.set_camera(setting);
    city_view.flight.pending = 1;
    city_view.flight.start_time = now;
    city_view.input_enabled = 0;  // as the city's double click leaves it
    sys.pause();
    tick(100);
    EXPECT_TRUE(city_view.is_camera_moving());
    EXPECT_FLOAT_EQ(city_view.camera.to.distance, 700.0f);
    EXPECT_EQ(sys.view_mode, view_modes::city);
    city_view.camera.end_transition();  // the frame steps move the camera, not the tick
    tick(3000);
    EXPECT_EQ(sys.view_mode, view_modes::place);
    EXPECT_EQ(sys.speed, 1);
    EXPECT_EQ(sys.running, 1);
    EXPECT_EQ(city_view.flight.pending, 0);
    EXPECT_EQ(city_view.camera_control, 1);
    EXPECT_EQ(city_view.input_enabled, 1) << "the city takes input again after the visit";
    EXPECT_EQ(present_hold, 2) << "entering the place view holds two presents";
}

TEST_F(GameTick, CameraFlightWithoutTransitionsStartsAtOnce) {
    settings.camera_transitions = 0;
    city_view.flight.pending = 1;
    city_view.flight.start_time = now;
    tick(100);
    EXPECT_EQ(city_view.flight.started, 1);
    city_view.camera.start_transition(CameraSetting{}, CameraSetting{});
    tick(5000);
    EXPECT_EQ(sys.view_mode, view_modes::city) << "waits while the camera moves";
}

TEST_F(GameTick, ContestRegistrationGetsTheFirstLiveSpecialChef) {
    unit_array.add(Unit::kind_chef, false);
    unit_array.add(Unit::kind_chef, true);  // deleted below
    unit_array.add(Unit::kind_none, true);
    unit_array.add(Unit::kind_chef, true);
    unit_array.remove(2);
    const int16_t hall = floor_array.create_place(0, 4, 4);
    Place& place = *floor_array.get(hall)->as_place();
    game.stage = 5;  // lesson 5 offered: the fixture has no lesson files
    city_view.flight.target = &place;
    city_view.flight.registration_pending = 1;
    city_view.input_enabled = 0;  // as the city's double click leaves it
    tick();
    EXPECT_TRUE(cook_cont_reg_panel.is_shown());
    EXPECT_EQ(city_view.input_enabled, 1) << "the screen over the city takes input";
    EXPECT_EQ(cook_cont_reg_panel.place_number, hall) << "the place's floor id";
    EXPECT_EQ(cook_cont_reg_panel.chef, 4);
    EXPECT_EQ(city_view.flight.target, nullptr);
    EXPECT_EQ(city_view.camera_control, 1);

    unit_array.clear();
    city_view.flight.target = &place;
    city_view.flight.registration_pending = 1;
    tick();
    EXPECT_EQ(cook_cont_reg_panel.chef, 0) << "no chef qualifies";
    cook_cont_reg_panel.hide();
    floor_array.delete_floor(hall);
    game.stage = 0;
}

TEST_F(GameTick, ScreensReleaseTheirImagesTenSecondsAfterHiding) {
    // A screen of the plain form, stepped as the game steps its screens
    // (every screen of the game keeps textures of its own).
    Screen plain("plain");
    plain.show();
    tick();
    plain.process();
    plain.hide();
    tick(10000);
    plain.process();
    EXPECT_EQ(plain.images_loaded, 1);
    tick(1);
    plain.process();
    EXPECT_EQ(plain.images_loaded, 0);
}

}  // namespace
