// The game object's start-up and shut-down lists on the kit's sample data
// (headless, no device: the loading screen records its texts but draws
// nothing), the in-game data and the game values kept across games.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/decor/Decor.h"
#include "city/roads/TrafficLightRes.h"
#include "core/data/GamePlayRes.h"
#include "core/data/GameSet.h"
#include "core/text/TxtRes.h"
#include "core/values/Date.h"
#include "core/values/Misc.h"
#include "engine/model/ActorDef.h"
#include "engine/model/BoneTree.h"
#include "engine/texture/TextureArray.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/FirmFile.h"
#include "firm/FirmTables.h"
#include "firm/FirmUpgradeArray.h"
#include "firm/ScriptedMonth.h"
#include "firm/food/Ingredient.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "firm/money/FranchiseArray.h"
#include "firm/money/GroupArray.h"
#include "game/Economy.h"
#include "game/EndCond.h"
#include "game/EndCondRes.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "game/KitGameSuite.h"
#include "game/ScenarioRes.h"
#include "game/calendar/GameClock.h"
#include "game/characters/CityRes.h"
#include "game/characters/RestaurantNameRes.h"
#include "game/world/AiResScr.h"
#include "interior/Floor.h"
#include "interior/PNameRes.h"
#include "interior/Place.h"
#include "interior/goods/FoodLift.h"
#include "interior/goods/FoodLiftArray.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/rooms/Room.h"
#include "interior/rooms/RoomArray.h"
#include "interior/rooms/RoomRes.h"
#include "platform/system/Path.h"
#include "screens/contest/Contest.h"
#include "screens/design/Design.h"
#include "screens/food/Food.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/ingame/InGame.h"
#include "screens/staff/Staff.h"
#include "shell/sound/SoundRes.h"
#include "shell/window/DisplayMode.h"
#include "shell/window/Settings.h"
#include "support/RecordingManager.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "system/Sys.h"
#include "ui/LensFlare.h"
#include "ui/PopUpWin.h"
#include "unit/UnitArray.h"
#include "unit/streets/VisitorArray.h"
#include "unit/streets/WalkerEmitter.h"
#include "view/LetterboxOverlay.h"
#include "view/city/CityView.h"

namespace {

const char* const interface_texts[] = {
    "Loading lens_flare_res",
    "Loading recipe_menu_res",
    "Loading recipe_preview_res",
    "Loading ingredient_preview_res",
    "Loading popup_win_res",
    "Loading food_menu_res",
    "Loading game_option_res",
    "Loading beverage_panel_res",
    "Loading chef_assignment_res",
    "Loading supplier_panel_res",
    "Loading main_title_res",
    "Loading main_menu_res",
    "Loading top_bar_res",
    "Loading bottom_bar_res",
    "Loading chef_panel_res",
    "Loading chef_hire_list_res",
    "Loading customer_panel_res",
    "Loading restaurant_panel_res",
    "Loading mini_map_res",
    "Loading adventure_panel_res",
    "Loading chef_face_res",
    "Loading chef_face_small_res",
    "Loading chef_portrait_res",
    "Loading end_of_month_report_res",
    "Loading option_menu_res",
    "Loading report_panel_res",
    "Loading report_management_res",
    "Loading report_list_res",
    "Loading report_report_res",
    "Loading report_goal_res",
    "Loading interior_panel_res",
    "Loading win_lose_screen_res",
    "Loading beverage_preview_res",
    "Loading close_panel_res",
    "Loading tips_panel_res",
    "Loading buy_ingredients_panel_res",
    "Loading building_resturant_build_detail_res",
    "Loading building_resturant_franchise_res",
    "Loading building_resturant_independent_res",
    "Loading building_resturant_rename_rt_res",
    "Loading upgrade_exterior_panel_res",
    "Loading message_panel_res",
    "Loading tutorial_panel_res",
    "Loading item_detail_panel_res",
    "Loading dialog_system_res",
    "Loading place_view_bmp_res",
    "Loading cook_cont_step1_res",
    "Loading cook_cont_cs_res",
    "Loading cook_cont_score_res",
    "Loading cook_cont_winlose_res",
    "Loading cook_cont_winlose_chef_res",
    "Loading cook_cont_minigame1_res",
    "Loading cook_cont_minigame2_res",
    "Loading cook_cont_minigame3_res",
    "Loading cook_cont_minigame4_res",
    "Loading cook_cont_minigame5_res",
    "Loading sand_box_panel_res",
    "Loading offer_favor_food_panel_res",
    "Loading customer_dialog_res",
    "Loading customer_select_chef_res",
    "Loading credits_screen_res[]",
    "Loading demo_screen_res",
};

const char* const step_texts[] = {
    "Loading game_play_res",
    "Loading road_res",
    "Loading bone_name_res",
    "Loading animation_res",
    "Loading country_res",
    "Loading building_res",
    "Loading place_res",
    "Loading decor_info_array",
    "Loading s_date_res",
    "Loading ingred_res",
    "Loading recipe_res",
    "Loading beverage_res",
    "Loading room_res",
    "Loading shadow_res",
    "Loading road_name_res",
    "Loading building_name_res",
    "Loading place_name_res",
    "Loading restaurant_name_res",
    "Loading firm_name_res",
    "Loading item_res",
    "Loading item_set_res",
    "Loading unit_res",
    "Loading model_head_body_res, model_res",
    "Loading walker_res",
    "Loading unit_name_res",
    "Loading staff_res",
    "Loading city_res",
    "Loading car_res",
    "Loading message_res",
    "Loading ad_res",
    "Loading end_cond_res",
    "Loading scenario_res",
    "Loading floor_texture_res",
    "Loading wall_texture_res",
    "Loading land_tex_res",
    "Loading street_light_res",
    "Loading traffic_light_res",
    "Loading opinion_res",
    "Loading supplier_res",
    "Loading firm_upgrade_item_res",
    "Loading award_res",
    "Loading sound_res",
    "Loading cook_cont_name_res",
    "Loading cook_cont_comp_name_res",
    "Loading dialog_text_res",
    "Loading tips_res",
    "Loading sound_man",
    "Loading game_file_array",
    "Loading city_file_array",
    "Loading firm_file_array",
    "Loading BaseView",
    "Loading city_view",
    "Loading place_view",
    "Loading dialog_system",
    "Loading rt_popup_window",
    "Loading food_menu_interface",
    "Loading recipe_menu_interface",
    "Loading game_option_menu",
    "Loading beverage_panel",
    "Loading chef_assignment_panel",
    "Loading supplier_panel",
    "Loading buy_ingredients_panel",
    "Loading upgrade_exterior_panel",
    "Loading message_panel",
    "Loading tutorial_panel",
    "Loading item_detail_panel",
    "Loading building_resturant_building_detail_panel",
    "Loading building_resturant_rename_panel",
    "Loading building_resturant_independent_panel",
    "Loading building_resturant_franchise_panel",
    "Loading city_edit_menu",
    "Loading place_edit_menu",
    "Loading top_menu_bar",
    "Loading bot_menu_bar",
    "Loading chef_panel",
    "Loading customer_panel",
    "Loading restaurant_panel",
    "Loading adventure_panel",
    "Loading mini_map",
    "Loading end_of_month_report",
    "Loading option_menu",
    "Loading close_firm_panel",
    "Loading tips_panel",
    "Loading report_panel",
    "Loading report_management_panel",
    "Loading report_list_panel",
    "Loading report_report_panel",
    "Loading report_goal_panel",
    "Loading interior_panel",
    "Loading credits_screen",
    "Loading demo_screen",
    "Loading win_lose_screen",
    "Loading cook_cont_reg_panel",
    "Loading cook_cont_cs_panel",
    "Loading cook_cont_score_broad",
    "Loading cook_cont_win_lose_panel",
    "Loading cc_mini_game1_panel",
    "Loading cc_mini_game2_panel",
    "Loading cc_mini_game3_panel",
    "Loading cc_mini_game4_panel",
    "Loading cc_mini_game5_panel",
    "Loading sand_box_panel",
    "Loading offer_favor_food_panel",
    "Loading customer_dialog_panel",
    "Loading customer_dialog_select_chef_panel",
    "Loading cinematics_panel",
    "Loading main_menu",
    "Loading path_finder",
};

const char* const interface_free_names[] = {
    "LFLARE",   "RECIPGEN", "RECIPREV", "INGRPREV", "POPUPWIN", "FOODMENU", "FDMUBK0",  "FDMUBK1",
    "FDMUBK2",  "FDMUBK3",  "FDMUBK4",  "FDMUBK5",  "FDMUBK6",  "FDMUBK7",  "FDMUBK8",  "FDMUBK9",
    "GAMEOPTI", "BEVERIN",  "CHEFASS",  "SUPPLIST", "SANDBOXP", "OFFERFD",  "CUST4DLG", "CUST4SEL",
    "CREDITS0", "CREDITS1", "CREDITS2", "CREDITS3", "DEMO",     "MAINTITL", "MAINMENU", "TOPBAR",
    "BOTBAR",   "CHEF",     "CHEFHLST", "CUSTOM",   "RESTPANE", "MINIMAP",  "ADVENT",   "CFACE",
    "CFACES",   "CHEFPORT", "ENDMONTH", "OPMENU",   "WINLOSIN", "INTERIN",  "BEVEPREV", "CLOSEIN",
    "TIPSIN",   "BINGREIN", "BUILBDIN", "BUILFCIN", "BUILIPIN", "BUILRRIN", "UGEXTIN",  "REPORT",
    "REPOMANA", "REPOLIST", "REPOREPO", "REPOGOAL", "DLGSYS",   "PLACEV",   "CCSTEP1",  "CCCOOKS",
    "CCSCORE",  "CCWINLOS", "CCWLCHEF", "CCMGAME1", "CCMGAME2", "CCMGAME3", "CCMGAME4", "CCMGAME5",
    "PROGRESS",
};

std::vector<std::string> shown;

void record(const char* text) {
    shown.emplace_back(text);
}

size_t count_of(const std::vector<std::string>& texts, const std::string& text) {
    size_t n = 0;
    for (const auto& t : texts) n += t == text;
    return n;
}

// The start-up texts recorded (no render target: the loading screen draws
// nothing).
class GameStartupTest : public game_test::KitGameSuite {
  protected:
    void SetUp() override {
        if (!folder) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
        ManagerTest::SetUp();
        start();
        texture_array.init();
        shown.clear();
        Progress::set_watcher(record);
        game.init();
    }
    void TearDown() override {
        if (!folder) return;
        Progress::set_watcher(nullptr);
        end_game();
        ManagerTest::TearDown();
    }
};

TEST_F(GameStartupTest, ShowsEveryStartUpTextInOrderAndKeepsTheOpenDataSet) {
    const int std_set = game_set.get_current_set();
    game.load_resources();

    std::vector<std::string> want(std::begin(interface_texts), std::end(interface_texts));
    want.insert(want.end(), std::begin(step_texts), std::end(step_texts));
    EXPECT_EQ(shown, want);
    EXPECT_STREQ(progress.get_text(), "Loading path_finder");
    EXPECT_EQ(game.resources_loaded, 1);
    EXPECT_EQ(game.interface_loaded, 1);
    EXPECT_EQ(game_set.get_current_set(), std_set) << "the interface step reopens the set that was open";
    EXPECT_TRUE(game_set.is_set_open());
    EXPECT_GT(sound_res.get_count(), 0) << "the steps ran, not only their texts";
    // The standard names and the kit people's spine, thighs, calves, upper
    // arms and forearms that the resident animation definitions load.
    EXPECT_EQ(bone_name_table.size(), 20);
    EXPECT_TRUE(game_play_res.is_loaded());
    // The kit's traffic-light type with its model.
    ASSERT_EQ(traffic_light_res.count(), 1);
    EXPECT_TRUE(traffic_light_res.get(1)->model && traffic_light_res.get(1)->model->is_loaded());
}

TEST_F(GameStartupTest, InterfaceStepLeavesTheInterfaceSetOpenWhenItWasOpen) {
    const int std_set = game_set.get_current_set();
    const int interface_set = game_set.find_set("INTERFAC");
    game_set.close_set();
    game_set.open_set(interface_set);
    game.load_resources_interface();
    EXPECT_EQ(game_set.get_current_set(), interface_set);
    EXPECT_TRUE(lens_flare_images.is_loaded());
    EXPECT_TRUE(popup_win_res.is_loaded());
    EXPECT_TRUE(credits_screen_res[3].is_loaded());
    EXPECT_TRUE(food_menu_bk_res[9].is_loaded());
    EXPECT_TRUE(demo_screen_res.is_loaded());
    game.free_resources_interface();
    game_set.close_set();
    game_set.open_set(std_set);
}

TEST_F(GameStartupTest, ShutDownShowsReloadingAtEveryStepAndFreesTheSetsInTheirOrder) {
    game.load_resources();
    shown.clear();
    std::vector<std::string> free_order;
    for (const char* const* name = interface_free_order(); *name; ++name) free_order.emplace_back(*name);
    EXPECT_EQ(free_order,
              std::vector<std::string>(std::begin(interface_free_names), std::end(interface_free_names)));

    game.free_resources();
    // The start-up sequence still runs here, so finishing it shows its two
    // closing frames.
    EXPECT_EQ(shown.size(), 115u);
    EXPECT_EQ(count_of(shown, "Reloading..."), 113u);
    EXPECT_EQ(count_of(shown, "final"), 2u);
    EXPECT_EQ(game.resources_loaded, 0);
    EXPECT_EQ(game.interface_loaded, 0);
    for (const ImageSet* set :
         {&progress_res, &lens_flare_images, &popup_win_res, &message_panel_res, &tutorial_panel_res,
          &item_detail_panel_res, &credits_screen_res[0], &cook_cont_minigame5_res, &dialog_system_res})
        EXPECT_FALSE(set->is_loaded());
    EXPECT_EQ(sound_res.get_count(), 0);
    EXPECT_EQ(bone_name_table.size(), 0);
    EXPECT_FALSE(traffic_light_res.is_loaded());
}

TEST_F(GameStartupTest, ScreensOpenWithTheirRectanglesOnTheScreenLayout) {
    set_display_mode(1);  // 800 x 600
    game.load_resources();
    const struct {
        const char* name;
        const Panel& panel;
        int x1, y1, width, height, scaled, visible;
    } cases[] = {
        {"beverage_panel (centred by its init)", beverage_panel, (800 - 263) / 2, (600 - 260) / 2, 263, 260,
         0, 0},
        {"end_of_month_report (hidden by its init)", end_of_month_report, -1, -1, 0, 0, 1, 0},
        {"option_menu (hidden by its init)", option_menu, 800 - 224, 600 - 312, 216, 256, 0, 0},
        {"interior_panel", interior_panel, 24, 376, 759, 183, 0, 0},
        {"credits_screen", credits_screen, 0, 0, 799, 599, 0, 0},
        {"win_lose_screen", win_lose_screen, 0, 0, 800, 600, 0, 0},
        {"cc_mini_game5_panel (centred by its init)", cc_mini_game5_panel, (800 - 288) / 2, (600 - 390) / 2, 288, 390,
         0, 0},
        {"customer_dialog_panel (laid out by its init)", customer_dialog_panel, 20, 600 - 275, 400, 225, 0,
         0},
        {"cinematics_panel", cinematics_panel, 0, 0, 800, 600, 0, 0},
        {"main_menu", main_menu, 0, 0, 800, 600, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.panel.is_active());
        EXPECT_EQ(c.panel.x1, c.x1);
        EXPECT_EQ(c.panel.y1, c.y1);
        EXPECT_EQ(c.panel.width, c.width);
        EXPECT_EQ(c.panel.height, c.height);
        EXPECT_EQ(c.panel.scaled, c.scaled);
        EXPECT_EQ(c.panel.input, 1);
        EXPECT_EQ(c.panel.is_visible(), c.visible);
    }
    for (const PopUpWin* p : {&rt_popup_window, &second_popup_window}) {
        EXPECT_EQ(p->x1, (800 - 311) / 2);
        EXPECT_EQ(p->y1, (600 - 150) / 2);
        EXPECT_EQ(p->width, 311);
        EXPECT_EQ(p->height, 150);
    }
    game.free_resources();
    for (const auto& c : cases) EXPECT_FALSE(c.panel.is_active()) << c.name << " is closed";
}

TEST_F(GameStartupTest, SecondCallsDoNothing) {
    game.load_resources();
    shown.clear();
    game.load_resources();
    game.load_resources_interface();
    EXPECT_TRUE(shown.empty());

    game.init_ingame_data();
    EXPECT_EQ(shown.size(), 35u);
    EXPECT_EQ(count_of(shown, "init ingame data..."), shown.size());
    shown.clear();
    game.init_ingame_data();
    EXPECT_TRUE(shown.empty());

    game.deinit_ingame_data();
    EXPECT_EQ(shown.size(), 39u);
    EXPECT_EQ(count_of(shown, "Reloading..."), shown.size());
    shown.clear();
    game.deinit_ingame_data();

    game.free_resources();
    shown.clear();
    game.free_resources();
    game.free_resources_interface();
    EXPECT_TRUE(shown.empty());
}

TEST_F(GameStartupTest, LeavingAGameKeepsScenarioAndDifficulty) {
    game.load_resources();
    game.init_ingame_data();
    game.scenario = 3;
    game.difficulty = 2;
    game.result = -1;
    game.script_value = 7;
    game.duration = 24;
    game.deadline = 800;
    game.start_date = 100;
    game.stage = 5;
    game.goal_score_history[119] = 4.5f;
    std::snprintf(game.script_name, sizeof game.script_name, "%s", "GAME01.TXT");
    game.reload_script = 1;
    game.bonus_base = 1.5f;
    game.goal_list = new EndCond[2];
    game.goal_count = 2;
    unit_array.add(0, false);

    game.deinit_ingame_data();
    EXPECT_EQ(game.scenario, 3);
    EXPECT_EQ(game.difficulty, 2);
    EXPECT_EQ(game.result, 0);
    EXPECT_EQ(game.script_value, 0);
    EXPECT_EQ(game.duration, 0);
    EXPECT_EQ(game.deadline, 0);
    EXPECT_EQ(game.start_date, 0);
    EXPECT_EQ(game.stage, 0);
    EXPECT_EQ(game.goal_score_history[119], 0.0f);
    EXPECT_EQ(game.script_name[0], 0);
    EXPECT_EQ(game.reload_script, 0);
    EXPECT_EQ(game.bonus_base, 0.0f);
    EXPECT_EQ(game.goal_list, nullptr);
    EXPECT_EQ(game.goal_count, 0);
    EXPECT_EQ(game.ingame_data, 0);
    EXPECT_EQ(unit_array.size(), 0) << "the in-game arrays are emptied";
    EXPECT_EQ(progress.exit_dimmed, 1);
}

}  // namespace

namespace {

// A new game on the kit: the city of the kit's map, made under the loading
// screen, which steps through the map's sections in file order; its
// buildings realised, and its restaurant sites made restaurants of the two
// companies the new game makes first.
TEST_F(GameStartupTest, NewGameLoadsTheKitCitySectionBySection) {
    game.load_resources();
    shown.clear();
    testing::internal::CaptureStderr();
    game.new_game();
    const std::string said = testing::internal::GetCapturedStderr();
    std::vector<std::string> sections;
    for (const std::string& text : shown)
        if (text.rfind("Load ", 0) == 0 && (sections.empty() || sections.back() != text))
            sections.push_back(text);
    const std::vector<std::string> want = {"Load Terrain",     "Load Land Texture",   "Load Road",
                                           "Load Decor",       "Load Water",          "Load Street Light",
                                           "Load City Box",    "Load Dummy Building", "Load Dummy Firm",
                                           "Load Empty Space", "Load Water Emitter",  "Load Place Bulding"};
    EXPECT_EQ(sections, want);
    EXPECT_EQ(count_of(shown, "Load Road"), 11u) << "57 roads: a step every fifth record, none after";

    ASSERT_EQ(city_array.size(), 1);
    const City* city = city_view.get_city();
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city, city_array.get(1));
    auto kinds = [&](uint8_t kind) {
        int n = 0;
        for (int id = 1; id <= occupier_array.size(); ++id) {
            const Occupier* o = occupier_array.get(id);
            n += o && o->city_id == city->id && o->kind == kind;
        }
        return n;
    };
    const struct {
        const char* what;
        int count, want;
    } counts[] = {
        {"roads", city->get_road_count(), 57},
        {"bridge pieces", city->get_bridge_count(), 1},
        {"decorations and houses", city->get_decor_count(), 16},
        {"water surfaces", city->get_water_count(), 1},
        {"street lights", city->get_street_light_count(), 2},
        {"city boxes", city->get_city_box_count(), 1},
        {"buildings", kinds(OCCUPIER_BUILDING), 2},
        {"dummy buildings", kinds(OCCUPIER_DUMMY_BUILDING), 0},
        {"restaurants", kinds(OCCUPIER_FIRM), 4},
        {"dummy firms", kinds(OCCUPIER_DUMMY_FIRM), 0},
        {"empty spaces", city->get_empty_space_count(), 2},
        {"walker emitters", city->get_walker_emitter_count(), 5},
        {"place buildings", city->get_place_building_count(), 4},
        {"boundary planes", city->get_boundary_plane_count(), 4},
    };
    for (const auto& c : counts) EXPECT_EQ(c.count, c.want) << c.what;
    for (int n = 1; n <= city->get_decor_count(); ++n)
        EXPECT_NE(city_view.actor_list.get(city->get_decor(n)->actor_id), nullptr) << "decoration " << n;
    EXPECT_EQ(said.find("restaurant sites of city 1"), std::string::npos) << said;
    EXPECT_EQ(group_array.size(), 2);
    EXPECT_EQ(firm_array.size(), 4);
}

}  // namespace

namespace {

// A new game on the kit: the calendar, the goal, the companies, the shown
// city's restaurants rated and upgraded, the recipes, the first visitors and
// cars.
TEST_F(GameStartupTest, NewGameBuildsTheKitsWorld) {
    game.load_resources();
    settings.draw_distance = 300;
    const int16_t difficulty = game.difficulty;
    game.difficulty = 0;
    game.new_game();
    game.difficulty = difficulty;
    EXPECT_EQ(game_clock.today, Date::julian_date(2002, 1, 1));
    EXPECT_GE(game.duration, 12);
    EXPECT_LE(game.duration, 60);
    EXPECT_EQ(game.deadline, Date::add_months(game_clock.today, game.duration));
    ASSERT_EQ(game.goal_count, 1);
    EXPECT_EQ(game.goal_list[0].get_type(), 1);
    EXPECT_FLOAT_EQ(game.goal_list[0].get_threshold(), 2000) << "1997 to two digits at difficulty 0";
    EXPECT_EQ(game.goal_count2, 0);
    ASSERT_EQ(group_array.size(), 2);
    EXPECT_STREQ(group_array.get(1)->get_name(), txt_kq.find_raw("GROUP_P", 1));
    EXPECT_STREQ(group_array.get(2)->get_short_name(), txt_kq.find_raw("GROUP_AI", 2));
    EXPECT_EQ(settings.draw_distance, 1000);

    const City* city = city_view.get_city();
    ASSERT_NE(city, nullptr);
    int upgraded = 0, first_floor_on_one_storey = 0;
    for (int n = 1; n <= city->get_firm_count(); ++n) {
        const Firm* f = city->get_firm(n);
        EXPECT_EQ(f->get_rating(), 100) << f->get_name();
        // Only what comes with the building: the priced ones are the
        // player's to buy on the upgrade screen (a computer company's
        // restaurant also takes those its script puts up).
        if (f->is_ai_firm()) continue;
        for (int u = 1; u <= f->get_upgrade_count(); ++u) {
            const FirmUpgrade* up = f->get_upgrade(u);
            ASSERT_NE(up, nullptr);
            const FirmUpgradeRecord* rec = firm_upgrade_item_res.get(up->record);
            EXPECT_EQ(rec->stars, 0) << f->get_name() << " " << rec->code;
            EXPECT_EQ(rec->price, 0.0f) << f->get_name() << " " << rec->code;
            first_floor_on_one_storey +=
                f->get_firm_storeys() == 1 && rec->placement == FirmUpgradeRecord::placement_first_floor;
            ++upgraded;
        }
    }
    EXPECT_GT(upgraded, 0) << "the player's restaurants come with their default upgrades";
    EXPECT_EQ(first_floor_on_one_storey, 0);

    int recipes = 0;
    for (int r = 1; r <= recipe_array.size(); ++r) recipes += !recipe_array.is_deleted(r);
    int wanted = 0;
    for (int32_t r = 1; r <= recipe_res.get_recipe_count(); ++r) {
        const RecipeRecord* rec = recipe_res.get_recipe(r);
        const std::string model = std::string("MODEL\\INTERIOR\\RECIPE\\") + rec->model_name + "-H.smo";
        wanted += rec->availability == 1 || Misc::file_exists(model.c_str());
    }
    EXPECT_GT(wanted, 0);
    EXPECT_EQ(recipes, wanted);

    int people = 0, waiting = 0;
    for (int e = 1; e <= city->get_walker_emitter_count(); ++e)
        if (const WalkerEmitter* emitter = city->get_walker_emitter(e);
            emitter && emitter->kind == WalkerEmitter::kind_residential) {
            people += emitter->get_share();
            waiting += emitter->get_visitor_count();
        }
    // The city table's population, a few hundred in the kit.
    EXPECT_EQ(city->population, city->get_city_record()->population);
    EXPECT_GT(people, 100);
    EXPECT_EQ(waiting, people) << "each residential emitter's share waits there";
    EXPECT_EQ(visitor_array.size(), people);
    const int cars = city->get_car_count();
    EXPECT_GT(cars, 0);
    EXPECT_LE(cars, game_play_res.get_int("CAR", "PreCount"));
}

}  // namespace

namespace {

// The kit's first scenario set up on the campaign's operations: its city
// shown, its places with their scripts, a template that matches no file, its
// recipe with the ingredients of its list.
TEST_F(GameStartupTest, ScenarioOneSetsUpTheKitsCity) {
    game.load_resources();
    game.init_ingame_data();
    game.create_groups();
    game.scenario = 1;
    ASSERT_NE(scenario_res.get_scenario(1), nullptr);
    Scenario s = *scenario_res.get_scenario(1);
    // The map's contest hall names a contest; a place script alone clears it.
    s.places = {{"Intro", " INTRO.TXT , CONTEST.TXT ", true}, {"ContestHall", "HALL.TXT", true}};
    s.restaurants = {{"La Cosa Nostra", "NOPE.FRM", true}};
    game.setup_scenario(s);
    game.scenario = 0;

    ASSERT_EQ(city_array.size(), 1);
    const City* city = city_array.get(1);
    EXPECT_EQ(city->city_res_id, s.cities[0].city);
    EXPECT_EQ(city_view.get_city(), city) << "the view entry shows it";
    EXPECT_EQ(sys.view_mode, view_modes::city);
    for (int id = 1; id <= occupier_array.size(); ++id)
        if (const Occupier* o = occupier_array.get(id)) {
            EXPECT_NE(o->kind, OCCUPIER_DUMMY_FIRM);
        }

    const struct {
        const char *place, *script, *contest;
    } places[] = {{"Intro", "SCRIPT\\RPG\\INTRO.TXT", "CONTEST.TXT"},  // the contest opens it in the folder
                  {"ContestHall", "SCRIPT\\RPG\\HALL.TXT", ""}};
    for (const auto& p : places) {
        const Place* place = Place::find_by_name_record(int16_t(place_name_res.find_name(p.place)));
        ASSERT_NE(place, nullptr) << p.place;
        EXPECT_STREQ(place->get_script_name(), p.script);
        EXPECT_STREQ(place->cook_cont.get_script_name(), p.contest);
        EXPECT_EQ(place->open_flag, 1);
    }

    // Both La Cosa Nostra restaurants keep NOSTRA.FRM's furniture.
    std::vector<int> items;
    const int record = restaurant_name_res.find_name("La Cosa Nostra");
    for (int n = 1; n <= firm_array.size(); ++n)
        if (const Firm* f = firm_array.get(n); f && f->get_name_record() == record)
            items.push_back(f->get_floor(1)->get_item_count());
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0], items[1]);

    const ScenarioItem& dish = s.recipes[0];
    const int dish_record = recipe_res.find_recipe(dish.name.c_str());
    ASSERT_NE(dish_record, 0);
    const Recipe* recipe = recipe_array.get(recipe_array.find_recipe(int16_t(dish_record)));
    ASSERT_NE(recipe, nullptr);
    const struct {
        const char* code;
        int quality;
    } wanted[] = {{"TOMATO", 40}, {"BEEF", 20}};  // "TOMATO,2,BEEF,1"
    for (const auto& w : wanted) {
        const int ingredient = ingred_res.find_ingredient(w.code);
        const int choice = recipe->find_ingredient(ingredient);
        if (!recipe_res.find_recipe_ingredient(dish_record, ingredient)) {
            EXPECT_EQ(choice, 0) << w.code << " is not in the recipe's list";
            continue;
        }
        ASSERT_NE(choice, 0) << w.code;
        EXPECT_EQ(recipe->get_ingredient(choice)->quality, w.quality) << w.code;
    }
    EXPECT_EQ(game.goal_count, int8_t(s.goals.size()));
    EXPECT_EQ(game.goal_count2, int8_t(s.goals2.size()));

    // Its game script comes with the next frame, with its texts.
    testing::internal::CaptureStderr();
    game.process_script();
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_NE(game.script, nullptr);
    EXPECT_NE(game.dialog_texts, nullptr) << "SCRIPT\\EXTRACTED\\SCENE1_extracted.res";
    EXPECT_EQ(said, "") << "the kit's script compiles";
}

}  // namespace

namespace {

// A new game on the kit run for a few game days at speed 3, a day at a time:
// the city view steps the restaurants whether watched or not, so the
// player's restaurant opens in its hours and closes at night (after which
// the clock skips to the morning) and closes its books every day, while the
// rival's restaurant keeps its state.
TEST_F(GameStartupTest, NewGameRestaurantsFollowTheClockForAFewDays) {
    game.load_resources();
    game.new_game();
    main_menu.Panel::hide();
    settings.calendar_period = 2;
    sys.view_mode = view_modes::city;
    sys.speed = 3;
    const Firm* mine = nullptr;
    const Firm* theirs = nullptr;
    for (int n = 1; n <= firm_array.size(); ++n) {
        const Firm* f = firm_array.get(n);
        ASSERT_NE(f, nullptr);
        (f->is_ai_firm() ? theirs : mine) = f;
    }
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(theirs, nullptr);
    EXPECT_EQ(mine->get_open_state(), 1) << "the player's restaurant opens with the game";

    // The kit's hours: 6:00 to 2:00, last orders at 1:00.
    const float day = GameClock::minutes_per_day;
    const float open = mine->get_opening_time(), last_order = std::fmod(mine->get_last_order_time(), day),
                close = std::fmod(mine->get_closing_time(), day);
    struct Change {
        int32_t today;
        float minute;
        int32_t state;
    };
    std::vector<Change> changes;
    const int32_t first_day = game_clock.today;
    int32_t state = mine->get_closing_state();
    for (int frames = 0; game_clock.today < first_day + 3 && frames < 20000; ++frames) {
        sys.game_step = 3 * 250;  // quarter-second frames at speed 3
        game_clock.advance();
        city_view.process();
        if (mine->get_closing_state() != state) {
            state = mine->get_closing_state();
            changes.push_back({game_clock.today, game_clock.minute, state});
        }
        ASSERT_EQ(theirs->get_closing_state(), Firm::state_open);
    }
    ASSERT_EQ(game_clock.today, first_day + 3);
    // Each night: closing at the last order, closed at closing time, and,
    // once the clock has skipped the closed hours, open at the opening hour;
    // four restaurants take turns, so a change shows within four night
    // frames (24 minutes).
    const struct {
        float at;
        int32_t state;
    } nightly[] = {{last_order, Firm::state_closing}, {close, Firm::state_closed}, {open, Firm::state_open}};
    ASSERT_EQ(changes.size(), 2 * std::size(nightly)) << "two nights, the third one only begins";
    for (size_t i = 0; i < changes.size(); ++i) {
        const auto& want = nightly[i % std::size(nightly)];
        EXPECT_EQ(changes[i].state, want.state) << "change " << i;
        EXPECT_GE(changes[i].minute, want.at) << "change " << i;
        EXPECT_LT(changes[i].minute, want.at + 25) << "change " << i;
    }
    EXPECT_EQ(mine->money().get_history(12, MoneyBook::current), mine->get_employee_count());
    sys.speed = 1;
    settings.calendar_period = 0;
}

}  // namespace

namespace {

// A month of a new game on the kit with the player's restaurant in a
// franchise: every book balances and the month's figures are its data.
TEST_F(GameStartupTest, AMonthOfTheKitRestaurantBalancesItsBooks) {
    game.load_resources();
    game.new_game();
    main_menu.Panel::hide();
    sys.view_mode = view_modes::city;
    sys.speed = 1;
    Firm* mine = nullptr;
    for (int n = 1; n <= firm_array.size(); ++n)
        if (Firm* f = firm_array.get(n); f && !f->is_ai_firm()) mine = f;
    ASSERT_NE(mine, nullptr);
    Franchise* chain = franchise_array.get(franchise_array.create_franchise(mine->id, 1));
    ASSERT_NE(chain, nullptr);
    firm_test::run_scripted_month(mine, chain, group_array.get(1), [] {
        sys.game_step = 10000;
        game_clock.advance();
        city_view.process();
    });
    franchise_array.delete_all();
}

}  // namespace

namespace {

// A new game on the kit: the map's restaurants stand furnished by the
// templates they name, storey by storey, with nothing left out: rooms,
// items, the entrance door and, on two storeys, the food lift.
TEST_F(GameStartupTest, NewGameRestaurantsStandFurnishedByTheirTemplates) {
    game.load_resources();
    testing::internal::CaptureStderr();
    game.new_game();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find("restaurant template"), std::string::npos) << said;
    ASSERT_GE(firm_array.size(), 2);
    int two_storeys = 0;
    for (int n = 1; n <= firm_array.size(); ++n) {
        const Firm* f = firm_array.get(n);
        ASSERT_NE(f, nullptr);
        SCOPED_TRACE(f->get_name());
        ASSERT_NE(f->get_firm_template(), 0);
        FirmFile file;
        ASSERT_TRUE(file.load(f->get_firm_template(), f->get_firm_storeys()));
        ASSERT_EQ(f->get_floor_count(), f->get_firm_storeys());
        two_storeys += f->get_floor_count() == 2;
        int rooms = 0, items = 0;
        for (int storey = 1; storey <= f->get_floor_count(); ++storey) {
            const Floor* floor = f->get_floor(storey);
            ASSERT_NE(floor, nullptr);
            int want_rooms = 0, want_items = 0;
            for (const FirmFileRoom& r : file.rooms) want_rooms += r.storey == storey;
            for (const FirmFileItem& i : file.items) want_items += i.storey == storey;
            // The lift's ground item brings the upper storey's.
            if (storey == 2) ++want_items;
            EXPECT_EQ(floor->get_room_count(), want_rooms) << "storey " << storey;
            EXPECT_EQ(floor->get_item_count(), want_items) << "storey " << storey;
            rooms += floor->get_room_count();
            items += floor->get_item_count();
        }
        EXPECT_EQ(f->get_room_count(), rooms);
        EXPECT_EQ(f->count_items(0, 0), items);
        EXPECT_GT(f->count_items(2, 7), 0) << "chairs";
        // The entrance door on storey 1, row 0, facing out.
        const Item* door = item_array.get(f->get_door());
        ASSERT_NE(door, nullptr);
        EXPECT_EQ(door->floor_id, f->get_floor_id(1));
        EXPECT_EQ(door->y1, 0);
        EXPECT_EQ(door->facing, 0);
        EXPECT_EQ(f->count_items(10, 0), 1) << "one entrance door";
        const FoodLift* lift = food_lift_array.get(f->get_food_lift_id());
        if (f->get_floor_count() == 2) {
            ASSERT_NE(lift, nullptr);
            EXPECT_EQ(lift->get_item_count(), 2) << "an item on each storey";
            EXPECT_EQ(f->count_items(8, 0), 2);
        } else {
            EXPECT_EQ(lift, nullptr);
        }
        bool kitchen = false, dining = false;
        for (int r = 1; r <= f->get_room_count(); ++r) {
            const Room* room = room_array.get(f->get_room_id(r));
            ASSERT_NE(room, nullptr);
            kitchen = kitchen || room->kind == room_res.find_room("KITCHEN");
            dining = dining || room->kind == room_res.find_room("DINING");
        }
        EXPECT_TRUE(kitchen && dining);
    }
    EXPECT_GE(two_storeys, 1) << "the map's two-storey restaurants";
}

}  // namespace

namespace {

// The new game's computer restaurants carry the values of their kit scripts
// (SCRIPT\FIRM\AiFirm01..03), and their company's totals follow.
TEST_F(GameStartupTest, NewGameAiRestaurantsCarryTheirScripts) {
    game.load_resources();
    game.new_game();
    const Firm* by_script[4] = {};
    int ai = 0;
    for (int n = 1; n <= firm_array.size(); ++n) {
        const Firm* f = firm_array.get(n);
        if (!f->is_ai_firm()) {
            EXPECT_EQ(f->get_ai_script(), nullptr) << "the player's restaurant has no script";
            continue;
        }
        ++ai;
        ASSERT_NE(f->get_ai_script(), nullptr);
        EXPECT_TRUE(f->is_script_applied());
        const std::string name = f->get_ai_script()->get_name();
        ASSERT_EQ(name.rfind("AiFirm0", 0), 0u) << name;
        by_script[name[7] - '0'] = f;
    }
    ASSERT_EQ(ai, 3);
    for (int n = 1; n <= 3; ++n) ASSERT_NE(by_script[n], nullptr) << "AiFirm0" << n;
    auto upgrades = [](const Firm* f) {
        std::string out;
        for (int n = 1; n <= f->get_upgrade_count(); ++n)
            if (const FirmUpgrade* u = f->get_upgrade(n))
                out += (out.empty() ? "" : " ") + std::string(firm_upgrade_item_res.get(u->record)->code);
        return out;
    };
    const Firm& one = *by_script[1];
    const Firm& two = *by_script[2];
    const Firm& three = *by_script[3];
    uint8_t half = 0;
    const float stars = float(uint8_t(rating_to_stars(100, &half)));
    const struct {
        const char* what;
        float got, want;
    } values[] = {
        {"1 rating (150)", float(one.get_rating()), 100},
        {"1 stars", float(one.get_star_byte()), stars},
        {"1 price rating (250)", float(one.get_price_rating()), 200},
        {"1 opening (5 before the earliest 6)", one.get_opening_time(), 360},
        {"1 closing (27 after the latest 26)", one.get_closing_time(), 1560},
        {"1 last order", one.get_last_order_time(), 1500},
        {"1 occupancy (80)", one.get_occupancy(), 0.8f},
        {"1 revenue", one.money().get_month_sum(0), 18500},
        {"1 expense", one.money().get_month_sum(8), 14250.5f},
        {"2 rating (45, then a new game's 100)", float(two.get_rating()), 100},
        {"2 service (130)", two.get_service_rating(), 100},
        {"2 complaint level (240)", two.get_complaint_level(), 100},
        {"2 opening", two.get_opening_time(), 660},
        {"2 closing", two.get_closing_time(), 1350},
        {"2 last order", two.get_last_order_time(), 1290},
        {"3 seats", float(three.get_seat_count()), 0},
        {"3 customers per seat without seats", three.money().get_history(15, MoneyBook::current), 0},
        {"3 opening (3.5)", three.get_opening_time(), 360},
        {"3 closing (30)", three.get_closing_time(), 1560},
    };
    for (const auto& v : values) EXPECT_FLOAT_EQ(v.got, v.want) << v.what;
    // The scripts' upgrades of the play kind and the footprint (2 x 2) go
    // up in their order, after the building that comes with the site.
    EXPECT_EQ(upgrades(&one), "A2_LOW22 A2_TOP22 AI2_AWN22 AI2_LAMP22");
    EXPECT_EQ(upgrades(&two), "A1_BLDG22 AI1_AWN22");
    EXPECT_EQ(upgrades(&three), "A2_LOW22 A2_TOP22 AI2_LAMP22 AI2_AWN22");

    const Group& rival = *group_array.get(one.get_group_id());
    const int current = MoneyBook::current;
    EXPECT_FLOAT_EQ(rival.get_history(21, current), 3) << "restaurants";
    EXPECT_FLOAT_EQ(rival.get_history(17, current), 48 + 20) << "seats";
    EXPECT_FLOAT_EQ(rival.get_history(11, current), 1320 + 610) << "customers";
    EXPECT_FLOAT_EQ(rival.get_history(15, current), (1320.0f + 610) / 68) << "customers per seat";
    EXPECT_FLOAT_EQ(rival.get_month_sum(0), 18500 + 4200.25f);
    EXPECT_FLOAT_EQ(rival.get_month_sum(8), 14250.5f + 3900 + 800);
}

}  // namespace

namespace {

int goal_steps = 0, drift_steps = 0;
void count_month_steps(const TickStep* step) {
    goal_steps += step == &game.goal_month_step;
    drift_steps += step == &economy.update_step;
}

// The kit's goal tables, and a month change of a new game on the kit at the
// highest speed: the game's goal step shifts the score history and the
// economy's rate drifts within its bounds.
TEST_F(GameStartupTest, KitGameRunsItsGoalStepAndTheDriftAtTheMonthChange) {
    game.load_resources();
    ASSERT_EQ(end_cond_res.count(), 52);
    EXPECT_EQ(end_cond_res.find_type("Golden Ladle"), 24);
    ASSERT_EQ(scenario_res.get_count(), 3);
    const Scenario& first = *scenario_res.get_scenario(1);
    ASSERT_EQ(first.cities.size(), 1u);
    EXPECT_EQ(first.cities[0].city, city_res.find_city("Paris"));
    EXPECT_NE(first.cities[0].city, 0);
    ASSERT_EQ(first.goals.size(), 1u);
    EXPECT_EQ(first.goals[0].type, end_cond_res.find_type("Staff")) << "won on the first night";
    EXPECT_FLOAT_EQ(first.goals[0].threshold, 4);
    ASSERT_EQ(first.goals2.size(), 2u);
    EXPECT_EQ(first.goals2[0].restaurant, restaurant_name_res.find_name("Chez Armand"));
    EXPECT_NE(first.goals2[0].restaurant, 0);
    EXPECT_EQ(first.goals2[1].type, end_cond_res.find_type("Profit"));
    EXPECT_FLOAT_EQ(first.goals2[1].factor, 0.5f);
    EXPECT_EQ(scenario_res.get_scenario(2)->year, -1);
    const std::vector<ScenarioGoal>& second = scenario_res.get_scenario(2)->goals;
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[1].type, 7) << "a money goal";
    EXPECT_FLOAT_EQ(second[1].threshold, 1500);

    game.new_game();
    main_menu.Panel::hide();
    sys.view_mode = view_modes::city;
    sys.speed = 3;
    EXPECT_FLOAT_EQ(economy.interest_rate, Economy::default_rate);
    game.goal_score_history[Game::goal_history_months - 1] = -5;
    goal_steps = drift_steps = 0;
    TickStep::set_watcher(count_month_steps);
    const int32_t month = game_clock.month;
    for (int frames = 0; game_clock.month == month && frames < 5000; ++frames) {
        sys.game_step = 10000;
        game_clock.advance();
        city_view.process();
    }
    TickStep::set_watcher(nullptr);
    sys.speed = 1;
    ASSERT_NE(game_clock.month, month);
    EXPECT_EQ(goal_steps, 1);
    EXPECT_EQ(drift_steps, 1);
    EXPECT_FLOAT_EQ(game.goal_score_history[Game::goal_history_months - 2], -5) << "shifted by one";
    EXPECT_EQ(game.result, 0) << "free play without goals is not lost";
    const float moved = std::fabs(economy.interest_rate - Economy::default_rate);
    EXPECT_LE(moved, 1.0f + 1e-4f);
    EXPECT_NEAR(moved * 10, std::round(moved * 10), 1e-3f);
    end_of_month_report.Panel::hide();
    win_lose_screen.Panel::hide();
}

}  // namespace
