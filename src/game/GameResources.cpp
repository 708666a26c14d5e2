// The game's resource start-up and shut-down lists: the interface's image
// sets, then every table, screen and view in a fixed order, each after a
// step of the loading screen.
#include <cstdio>
#include <cstring>

#include "city/decor/DecorRes.h"
#include "city/mapfile/CityFileArray.h"
#include "city/roads/RoadNameRes.h"
#include "city/roads/RoadRes.h"
#include "city/roads/TrafficLightRes.h"
#include "city/scenery/ShadowRes.h"
#include "city/scenery/StreetLightRes.h"
#include "core/data/GameSet.h"
#include "engine/model/BoneTree.h"
#include "firm/FirmFileArray.h"
#include "firm/FirmNRes.h"
#include "firm/FirmTables.h"
#include "game/EndCondRes.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "game/ScenarioRes.h"
#include "game/calendar/AwardRes.h"
#include "game/calendar/MessageRes.h"
#include "game/calendar/TipsRes.h"
#include "game/characters/AdRes.h"
#include "game/characters/AnimationRes.h"
#include "game/characters/BuildingNameRes.h"
#include "game/characters/CityRes.h"
#include "game/characters/CookContCompNameRes.h"
#include "game/characters/CookContNameRes.h"
#include "game/characters/CountryRes.h"
#include "game/characters/ModelHeadBodyRes.h"
#include "game/characters/ModelRes.h"
#include "game/characters/RestaurantNameRes.h"
#include "game/characters/SDateRes.h"
#include "game/characters/StaffRes.h"
#include "game/characters/UnitNameRes.h"
#include "game/world/BeverageRes.h"
#include "game/world/BuildingRes.h"
#include "game/world/CarRes.h"
#include "game/world/ItemSetRes.h"
#include "game/world/LandTexRes.h"
#include "game/world/SupplRes.h"
#include "game/world/TextureRes.h"
#include "interior/InteriorTables.h"
#include "interior/PNameRes.h"
#include "interior/Place.h"
#include "interior/goods/FoodLift.h"
#include "interior/items/ItemTv.h"
#include "interior/placeview/PlaceView.h"
#include "interior/rooms/RoomRes.h"
#include "save/GameFileArray.h"
#include "screens/contest/Contest.h"
#include "screens/design/Design.h"
#include "screens/food/Food.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/ingame/InGame.h"
#include "screens/ingame/TopBar.h"
#include "screens/report/Report.h"
#include "screens/staff/Staff.h"
#include "script/DialogSystem.h"
#include "script/DlgRes.h"
#include "shell/sound/SoundMan.h"
#include "shell/sound/SoundRes.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/ImageSet.h"
#include "ui/PopUpWin.h"
#include "unit/PathFinder.h"
#include "unit/UnitRes.h"
#include "unit/opinions/OpinionRes.h"
#include "unit/streets/WalkerRes.h"
#include "view/BaseView.h"
#include "view/LetterboxOverlay.h"
#include "view/city/CityView.h"
#include "view/editor/CityEditMenu.h"

namespace {

struct Step {
    const char* text;
    void (*run)();
};

void open_default(Panel& p) {
    p.open(-1, -1, 0, 0, 0, 1, 0);
}

void open_full_screen(Panel& p) {
    p.open(0, 0, int16_t(display_mode.width), int16_t(display_mode.height), 0, 1, 0);
}

void open_interior_panel() {
    interior_panel.open(int16_t(display_mode.interior_panel_x), int16_t(display_mode.interior_panel_y),
                        int16_t(display_mode.interior_panel_width),
                        int16_t(display_mode.interior_panel_height), 0, 1, 0);
}

void open_win_lose_screen() {
    win_lose_screen.open(int16_t(display_mode.full_panel_x), int16_t(display_mode.full_panel_y),
                         int16_t(display_mode.full_panel_width), int16_t(display_mode.full_panel_height), 0,
                         1, 0);
}

void open_main_menu() {
    main_menu.open(0, 0, 800, 600, 1, 1, 1);
    FoodLift::load_constants();
    Place::load_constants();
    ItemTv::load_textures();
}

// 311 x 150 centred, no Cancel, an OK button, 200 characters of message.
void init_popup_windows() {
    const int16_t w = 311, h = 150;
    const int16_t x = int16_t((display_mode.width - w) / 2), y = int16_t((display_mode.height - h) / 2);
    for (PopUpWin* p : {&rt_popup_window, &second_popup_window}) p->init(x, y, w, h, 0, default_font, 1, 200);
}

void load_dialog_texts() {
    char path[300];
    std::snprintf(path, sizeof path, "%s%s", "SCRIPT\\EXTRACTED\\", "extracted_script.res");
    dialog_text_res.load(path);
}

// The table and object steps of the start-up, in order; the editor menus'
// steps have nothing to run.
const Step load_steps[] = {
    {"Loading game_play_res", [] { game.load_game_play(); }},
    {"Loading road_res", [] { road_res.init(); }},
    {"Loading bone_name_res", [] { bone_name_table.build_standard(); }},
    {"Loading animation_res", [] { animation_res.init(); }},
    {"Loading country_res", [] { country_res.init(); }},
    {"Loading building_res", [] { building_res.init(); }},
    {"Loading place_res", [] { place_res.init(); }},
    {"Loading decor_info_array", [] { decor_info_array.init_list(); }},
    {"Loading s_date_res", [] { s_date_res.init(); }},
    {"Loading ingred_res", [] { ingred_res.init(); }},
    {"Loading recipe_res", [] { recipe_res.init(); }},
    {"Loading beverage_res", [] { beverage_res.init(); }},
    {"Loading room_res", [] { room_res.init(); }},
    {"Loading shadow_res", [] { shadow_res.init(); }},
    {"Loading road_name_res", [] { road_name_res.init(); }},
    {"Loading building_name_res", [] { building_name_res.init(); }},
    {"Loading place_name_res", [] { place_name_res.init(); }},
    {"Loading restaurant_name_res", [] { restaurant_name_res.init(); }},
    {"Loading firm_name_res", [] { firm_name_res.init(); }},
    {"Loading item_res", [] { item_res.init(); }},
    {"Loading item_set_res", [] { item_set_res.init(); }},
    {"Loading unit_res", [] { unit_res.init(); }},
    {"Loading model_head_body_res, model_res",
     [] {
         model_head_body_res.init();
         model_res.init();
     }},
    {"Loading walker_res", [] { walker_res.init(); }},
    {"Loading unit_name_res", [] { unit_name_res.init(); }},
    {"Loading staff_res", [] { staff_res.init(); }},
    {"Loading city_res", [] { city_res.init(); }},
    {"Loading car_res", [] { car_res.init(); }},
    {"Loading message_res", [] { message_res.init(); }},
    {"Loading ad_res", [] { ad_res.init(); }},
    {"Loading end_cond_res", [] { end_cond_res.init(); }},
    {"Loading scenario_res", [] { scenario_res.init(); }},
    {"Loading floor_texture_res", [] { floor_texture_res.init(); }},
    {"Loading wall_texture_res", [] { wall_texture_res.init(); }},
    {"Loading land_tex_res", [] { land_tex_res.init(); }},
    {"Loading street_light_res", [] { street_light_res.init(); }},
    {"Loading traffic_light_res", [] { traffic_light_res.init(); }},
    {"Loading opinion_res", [] { opinion_res.load(); }},
    {"Loading supplier_res", [] { supplier_res.init(); }},
    {"Loading firm_upgrade_item_res", [] { firm_upgrade_item_res.init(); }},
    {"Loading award_res", [] { award_res.init(); }},
    {"Loading sound_res", [] { sound_res.init(); }},
    {"Loading cook_cont_name_res", [] { cook_cont_name_res.init(); }},
    {"Loading cook_cont_comp_name_res", [] { cook_cont_comp_name_res.init(); }},
    {"Loading dialog_text_res", load_dialog_texts},
    {"Loading tips_res", [] { tips_res.init(); }},
    {"Loading sound_man", [] { sound_man.init(); }},
    {"Loading game_file_array", [] { game_file_array.init(); }},
    {"Loading city_file_array", [] { city_file_array.init(); }},
    {"Loading firm_file_array", [] { firm_file_array.load(); }},
    {"Loading BaseView", [] { BaseView::init_actor_tags(); }},
    {"Loading city_view", [] { city_view.init(); }},
    {"Loading place_view", [] { place_view.init(); }},
    {"Loading dialog_system", [] { dialog_system.init(); }},
    {"Loading rt_popup_window", init_popup_windows},
    {"Loading food_menu_interface", [] { food_menu_interface.init(); }},
    {"Loading recipe_menu_interface", [] { recipe_menu_interface.init(); }},
    {"Loading game_option_menu", [] { open_default(game_option_menu); }},
    {"Loading beverage_panel", [] { open_default(beverage_panel); }},
    {"Loading chef_assignment_panel", [] { open_default(chef_assignment_panel); }},
    {"Loading supplier_panel", [] { open_default(supplier_panel); }},
    {"Loading buy_ingredients_panel", [] { open_default(buy_ingredients_panel); }},
    {"Loading upgrade_exterior_panel", [] { open_default(upgrade_exterior_panel); }},
    {"Loading message_panel", [] { open_default(message_panel); }},
    {"Loading tutorial_panel", [] { open_default(tutorial_panel); }},
    {"Loading item_detail_panel", [] { open_default(item_detail_panel); }},
    {"Loading building_resturant_building_detail_panel",
     [] { open_default(building_resturant_building_detail_panel); }},
    {"Loading building_resturant_rename_panel", [] { open_default(building_resturant_rename_panel); }},
    {"Loading building_resturant_independent_panel",
     [] { open_default(building_resturant_independent_panel); }},
    {"Loading building_resturant_franchise_panel", [] { open_default(building_resturant_franchise_panel); }},
    // The editor's hosts: their init and deinit do nothing.
    {"Loading city_edit_menu", [] { city_edit_menu.init(); }},
    {"Loading place_edit_menu", [] { place_edit_menu.init(); }},
    {"Loading top_menu_bar",
     [] { top_menu_bar.open(0, 0, int16_t(display_mode.width), TopBar::bar_height, 0, 1, 1); }},
    {"Loading bot_menu_bar", [] { bot_menu_bar.open(0, 0, 0, 0, 0, 1, 1); }},
    {"Loading chef_panel", [] { chef_panel.open(0, 0, 0, 0, 0, 1, 0); }},
    {"Loading customer_panel", [] { open_default(customer_panel); }},
    {"Loading restaurant_panel", [] { restaurant_panel.init(); }},
    {"Loading adventure_panel", [] { open_default(adventure_panel); }},
    {"Loading mini_map", [] { mini_map.init(); }},
    {"Loading end_of_month_report", [] { end_of_month_report.open(-1, -1, 0, 0, 1, 1, 1); }},
    {"Loading option_menu",
     [] {
         option_menu.open(int16_t(display_mode.width - 224), int16_t(display_mode.height - 312), 216, 256, 0,
                          1, 1);
     }},
    {"Loading close_firm_panel", [] { open_default(close_firm_panel); }},
    {"Loading tips_panel", [] { open_default(tips_panel); }},
    {"Loading report_panel", [] { open_default(report_panel); }},
    {"Loading report_management_panel", [] { open_default(report_management_panel); }},
    {"Loading report_list_panel", [] { open_default(report_list_panel); }},
    {"Loading report_report_panel", [] { open_default(report_report_panel); }},
    {"Loading report_goal_panel", [] { open_default(report_goal_panel); }},
    {"Loading interior_panel", open_interior_panel},
    {"Loading credits_screen",
     [] {
         credits_screen.open(0, 0, int16_t(display_mode.width - 1), int16_t(display_mode.height - 1), 0, 1,
                             0);
     }},
    {"Loading demo_screen", [] { demo_screen.init(); }},
    {"Loading win_lose_screen", open_win_lose_screen},
    {"Loading cook_cont_reg_panel", [] { open_default(cook_cont_reg_panel); }},
    {"Loading cook_cont_cs_panel", [] { open_default(cook_cont_cs_panel); }},
    {"Loading cook_cont_score_broad", [] { open_default(cook_cont_score_broad); }},
    {"Loading cook_cont_win_lose_panel", [] { open_default(cook_cont_win_lose_panel); }},
    {"Loading cc_mini_game1_panel", [] { open_default(cc_mini_game1_panel); }},
    {"Loading cc_mini_game2_panel", [] { open_default(cc_mini_game2_panel); }},
    {"Loading cc_mini_game3_panel", [] { open_default(cc_mini_game3_panel); }},
    {"Loading cc_mini_game4_panel", [] { open_default(cc_mini_game4_panel); }},
    {"Loading cc_mini_game5_panel", [] { open_default(cc_mini_game5_panel); }},
    {"Loading sand_box_panel", [] { open_full_screen(sand_box_panel); }},
    {"Loading offer_favor_food_panel", [] { open_full_screen(offer_favor_food_panel); }},
    {"Loading customer_dialog_panel", [] { open_full_screen(customer_dialog_panel); }},
    {"Loading customer_dialog_select_chef_panel",
     [] { open_full_screen(customer_dialog_select_chef_panel); }},
    {"Loading cinematics_panel", [] { open_full_screen(cinematics_panel); }},
    {"Loading main_menu", open_main_menu},
    {"Loading path_finder", [] { path_finder.init(); }},
};
static_assert(sizeof load_steps / sizeof load_steps[0] == 108);

// The shut-down, each after a "Reloading..." step.
void (*const free_steps[])() = {
    [] { path_finder.free(); },
    [] {
        ItemTv::free_textures();
        FoodLift::free_constants();
    },
    [] { Place::free_constants(); },
    [] { place_edit_menu.deinit(); },
    [] { city_edit_menu.deinit(); },
    [] { main_menu.close(); },
    [] { cinematics_panel.close(); },
    [] { rt_popup_window.deinit(); },
    [] { second_popup_window.deinit(); },
    [] { food_menu_interface.deinit(); },
    [] { recipe_menu_interface.deinit(); },
    [] { game_option_menu.close(); },
    [] { beverage_panel.close(); },
    [] { chef_assignment_panel.close(); },
    [] { supplier_panel.close(); },
    [] { top_menu_bar.close(); },
    [] { bot_menu_bar.close(); },
    [] { chef_panel.close(); },
    [] { customer_panel.deinit(); },
    [] { restaurant_panel.deinit(); },
    [] { adventure_panel.close(); },
    [] { mini_map.deinit(); },
    [] { end_of_month_report.close(); },
    [] { option_menu.close(); },
    [] { close_firm_panel.close(); },
    [] { tips_panel.close(); },
    [] { win_lose_screen.close(); },
    [] { credits_screen.close(); },
    [] { demo_screen.deinit(); },
    [] { interior_panel.close(); },
    [] { buy_ingredients_panel.close(); },
    [] { building_resturant_independent_panel.close(); },
    [] { building_resturant_franchise_panel.close(); },
    [] { building_resturant_rename_panel.close(); },
    [] { building_resturant_building_detail_panel.close(); },
    [] { upgrade_exterior_panel.close(); },
    [] { message_panel.close(); },
    [] { tutorial_panel.close(); },
    [] { item_detail_panel.close(); },
    [] { report_panel.close(); },
    [] { report_management_panel.close(); },
    [] { report_list_panel.close(); },
    [] { report_report_panel.close(); },
    [] { report_goal_panel.close(); },
    [] { cook_cont_reg_panel.close(); },
    [] { cook_cont_cs_panel.close(); },
    [] { cook_cont_score_broad.close(); },
    [] { cook_cont_win_lose_panel.close(); },
    [] { cc_mini_game1_panel.close(); },
    [] { cc_mini_game2_panel.close(); },
    [] { cc_mini_game3_panel.close(); },
    [] { cc_mini_game4_panel.close(); },
    [] { cc_mini_game5_panel.close(); },
    [] { sand_box_panel.close(); },
    [] { offer_favor_food_panel.close(); },
    [] { customer_dialog_select_chef_panel.close(); },
    [] { customer_dialog_panel.close(); },
    [] { dialog_system.deinit(); },
    [] { place_view.deinit(); },
    [] { city_view.deinit(); },
    [] { BaseView::free_actor_tags(); },
    [] { game.free_scene_actors(); },
    [] { sound_man.deinit(); },
    [] { walker_res.free(); },
    [] {
        model_res.deinit();
        model_head_body_res.deinit();
    },
    [] { unit_res.deinit(); },
    [] { item_set_res.deinit(); },
    [] { item_res.deinit(); },
    [] { room_res.deinit(); },
    [] { beverage_res.deinit(); },
    [] { recipe_res.deinit(); },
    [] { ingred_res.deinit(); },
    [] { staff_res.deinit(); },
    [] { sound_res.deinit(); },
    [] { award_res.deinit(); },
    [] { cook_cont_name_res.deinit(); },
    [] { cook_cont_comp_name_res.deinit(); },
    [] { dialog_text_res.free(); },
    [] { scenario_res.deinit(); },
    [] { end_cond_res.deinit(); },
    [] { city_res.deinit(); },
    [] { s_date_res.deinit(); },
    [] { decor_info_array.init(); },
    [] { building_res.deinit(); },
    [] { place_res.deinit(); },
    [] { country_res.deinit(); },
    [] { animation_res.deinit(); },
    [] { car_res.deinit(); },
    [] { message_res.deinit(); },
    [] { ad_res.deinit(); },
    [] { floor_texture_res.deinit(); },
    [] { wall_texture_res.deinit(); },
    [] { land_tex_res.deinit(); },
    [] { street_light_res.deinit(); },
    [] { traffic_light_res.deinit(); },
    [] { game.free_game_play(); },
    [] { road_res.deinit(); },
    [] { bone_name_table.clear(); },
    [] { opinion_res.free(); },
    [] { supplier_res.deinit(); },
    [] { road_name_res.deinit(); },
    [] { building_name_res.deinit(); },
    [] { place_name_res.deinit(); },
    [] { restaurant_name_res.deinit(); },
    [] { firm_name_res.deinit(); },
    [] { shadow_res.deinit(); },
    [] { firm_upgrade_item_res.deinit(); },
    [] {
        message_panel_res.free();
        tutorial_panel_res.free();
        item_detail_panel_res.free();
    },
    [] { unit_name_res.deinit(); },
    [] { tips_res.deinit(); },
    [] { firm_file_array.clear(); },
    [] { city_file_array.deinit(); },
    [] { game_file_array.deinit(); },
};

}  // namespace

int Game::load_resources() {
    if (resources_loaded) return 1;
    resources_begun = 1;
    progress_res.load("PROGRESS");
    progress.init();
    load_resources_interface();
    for (const Step& s : load_steps) {
        progress.step(s.text);
        if (s.run) s.run();
    }
    resources_loaded = 1;
    return 1;
}

void Game::free_resources() {
    if (!resources_begun) return;
    if (SysGameHooks* hooks = sys.get_hooks()) {
        hooks->play_music_event(1);
        hooks->stop_all_sounds(0, 1);
    }
    for (auto run : free_steps) {
        progress.step("Reloading...");
        run();
    }
    progress.finish();
    progress.deinit();
    free_resources_interface();
    resources_loaded = 0;
    resources_begun = 0;
}
