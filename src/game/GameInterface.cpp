#include "game/GameInterface.h"

#include <cstring>

#include "core/data/GameSet.h"
#include "game/Game.h"
#include "screens/frontend/FrontEnd.h"
#include "ui/LensFlare.h"
#include "ui/PopUpWin.h"

ImageSet progress_res;
ImageSet recipe_menu_res;
ImageSet recipe_preview_res;
ImageSet ingredient_preview_res;
ImageSet food_menu_res;
ImageSet game_option_res;
ImageSet beverage_panel_res;
ImageSet chef_assignment_res;
ImageSet supplier_panel_res;
ImageSet main_title_res;
ImageSet main_menu_res;
ImageSet top_bar_res;
ImageSet bottom_bar_res;
ImageSet chef_panel_res;
ImageSet chef_hire_list_res;
ImageSet customer_panel_res;
ImageSet restaurant_panel_res;
ImageSet mini_map_res;
ImageSet adventure_panel_res;
ImageSet chef_face_res;
ImageSet chef_face_small_res;
ImageSet chef_portrait_res;
ImageSet end_of_month_report_res;
ImageSet option_menu_res;
ImageSet report_panel_res;
ImageSet report_management_res;
ImageSet report_list_res;
ImageSet report_report_res;
ImageSet report_goal_res;
ImageSet interior_panel_res;
ImageSet win_lose_screen_res;
ImageSet beverage_preview_res;
ImageSet close_panel_res;
ImageSet tips_panel_res;
ImageSet buy_ingredients_panel_res;
ImageSet building_resturant_build_detail_res;
ImageSet building_resturant_franchise_res;
ImageSet building_resturant_independent_res;
ImageSet building_resturant_rename_rt_res;
ImageSet upgrade_exterior_panel_res;
ImageSet message_panel_res;
ImageSet tutorial_panel_res;
ImageSet item_detail_panel_res;
ImageSet place_view_bmp_res;
ImageSet cook_cont_step1_res;
ImageSet cook_cont_cs_res;
ImageSet cook_cont_score_res;
ImageSet cook_cont_winlose_res;
ImageSet cook_cont_winlose_chef_res;
ImageSet cook_cont_minigame1_res;
ImageSet cook_cont_minigame2_res;
ImageSet cook_cont_minigame3_res;
ImageSet cook_cont_minigame4_res;
ImageSet cook_cont_minigame5_res;
ImageSet sand_box_panel_res;
ImageSet offer_favor_food_panel_res;
ImageSet customer_dialog_res;
ImageSet customer_select_chef_res;
ImageSet demo_screen_res;
ImageSet food_menu_bk_res[10];
ImageSet credits_screen_res[4];

namespace {

struct InterfaceSet {
    const char* text;  // the loading-screen step before it; null for none
    const char* name;
    ImageSet* set;
};

ImageSet& lens_flare_res = lens_flare_images;

const InterfaceSet load_order[] = {
    {"Loading lens_flare_res", "LFLARE", &lens_flare_res},
    {"Loading recipe_menu_res", "RECIPGEN", &recipe_menu_res},
    {"Loading recipe_preview_res", "RECIPREV", &recipe_preview_res},
    {"Loading ingredient_preview_res", "INGRPREV", &ingredient_preview_res},
    {"Loading popup_win_res", "POPUPWIN", &popup_win_res},
    {"Loading food_menu_res", "FOODMENU", &food_menu_res},
    {nullptr, "FDMUBK0", &food_menu_bk_res[0]},
    {nullptr, "FDMUBK1", &food_menu_bk_res[1]},
    {nullptr, "FDMUBK2", &food_menu_bk_res[2]},
    {nullptr, "FDMUBK3", &food_menu_bk_res[3]},
    {nullptr, "FDMUBK4", &food_menu_bk_res[4]},
    {nullptr, "FDMUBK5", &food_menu_bk_res[5]},
    {nullptr, "FDMUBK6", &food_menu_bk_res[6]},
    {nullptr, "FDMUBK7", &food_menu_bk_res[7]},
    {nullptr, "FDMUBK8", &food_menu_bk_res[8]},
    {nullptr, "FDMUBK9", &food_menu_bk_res[9]},
    {"Loading game_option_res", "GAMEOPTI", &game_option_res},
    {"Loading beverage_panel_res", "BEVERIN", &beverage_panel_res},
    {"Loading chef_assignment_res", "CHEFASS", &chef_assignment_res},
    {"Loading supplier_panel_res", "SUPPLIST", &supplier_panel_res},
    {"Loading main_title_res", "MAINTITL", &main_title_res},
    {"Loading main_menu_res", "MAINMENU", &main_menu_res},
    {"Loading top_bar_res", "TOPBAR", &top_bar_res},
    {"Loading bottom_bar_res", "BOTBAR", &bottom_bar_res},
    {"Loading chef_panel_res", "CHEF", &chef_panel_res},
    {"Loading chef_hire_list_res", "CHEFHLST", &chef_hire_list_res},
    {"Loading customer_panel_res", "CUSTOM", &customer_panel_res},
    {"Loading restaurant_panel_res", "RESTPANE", &restaurant_panel_res},
    {"Loading mini_map_res", "MINIMAP", &mini_map_res},
    {"Loading adventure_panel_res", "ADVENT", &adventure_panel_res},
    {"Loading chef_face_res", "CFACE", &chef_face_res},
    {"Loading chef_face_small_res", "CFACES", &chef_face_small_res},
    {"Loading chef_portrait_res", "CHEFPORT", &chef_portrait_res},
    {"Loading end_of_month_report_res", "ENDMONTH", &end_of_month_report_res},
    {"Loading option_menu_res", "OPMENU", &option_menu_res},
    {"Loading report_panel_res", "REPORT", &report_panel_res},
    {"Loading report_management_res", "REPOMANA", &report_management_res},
    {"Loading report_list_res", "REPOLIST", &report_list_res},
    {"Loading report_report_res", "REPOREPO", &report_report_res},
    {"Loading report_goal_res", "REPOGOAL", &report_goal_res},
    {"Loading interior_panel_res", "INTERIN", &interior_panel_res},
    {"Loading win_lose_screen_res", "WINLOSIN", &win_lose_screen_res},
    {"Loading beverage_preview_res", "BEVEPREV", &beverage_preview_res},
    {"Loading close_panel_res", "CLOSEIN", &close_panel_res},
    {"Loading tips_panel_res", "TIPSIN", &tips_panel_res},
    {"Loading buy_ingredients_panel_res", "BINGREIN", &buy_ingredients_panel_res},
    {"Loading building_resturant_build_detail_res", "BUILBDIN", &building_resturant_build_detail_res},
    {"Loading building_resturant_franchise_res", "BUILFCIN", &building_resturant_franchise_res},
    {"Loading building_resturant_independent_res", "BUILIPIN", &building_resturant_independent_res},
    {"Loading building_resturant_rename_rt_res", "BUILRRIN", &building_resturant_rename_rt_res},
    {"Loading upgrade_exterior_panel_res", "UGEXTIN", &upgrade_exterior_panel_res},
    {"Loading message_panel_res", "MESSAGIN", &message_panel_res},
    {"Loading tutorial_panel_res", "TUTORIN", &tutorial_panel_res},
    {"Loading item_detail_panel_res", "IDETAIIN", &item_detail_panel_res},
    {"Loading dialog_system_res", "DLGSYS", &dialog_system_res},
    {"Loading place_view_bmp_res", "PLACEV", &place_view_bmp_res},
    {"Loading cook_cont_step1_res", "CCSTEP1", &cook_cont_step1_res},
    {"Loading cook_cont_cs_res", "CCCOOKS", &cook_cont_cs_res},
    {"Loading cook_cont_score_res", "CCSCORE", &cook_cont_score_res},
    {"Loading cook_cont_winlose_res", "CCWINLOS", &cook_cont_winlose_res},
    {"Loading cook_cont_winlose_chef_res", "CCWLCHEF", &cook_cont_winlose_chef_res},
    {"Loading cook_cont_minigame1_res", "CCMGAME1", &cook_cont_minigame1_res},
    {"Loading cook_cont_minigame2_res", "CCMGAME2", &cook_cont_minigame2_res},
    {"Loading cook_cont_minigame3_res", "CCMGAME3", &cook_cont_minigame3_res},
    {"Loading cook_cont_minigame4_res", "CCMGAME4", &cook_cont_minigame4_res},
    {"Loading cook_cont_minigame5_res", "CCMGAME5", &cook_cont_minigame5_res},
    {"Loading sand_box_panel_res", "SANDBOXP", &sand_box_panel_res},
    {"Loading offer_favor_food_panel_res", "OFFERFD", &offer_favor_food_panel_res},
    {"Loading customer_dialog_res", "CUST4DLG", &customer_dialog_res},
    {"Loading customer_select_chef_res", "CUST4SEL", &customer_select_chef_res},
    {"Loading credits_screen_res[]", "CREDITS0", &credits_screen_res[0]},
    {nullptr, "CREDITS1", &credits_screen_res[1]},
    {nullptr, "CREDITS2", &credits_screen_res[2]},
    {nullptr, "CREDITS3", &credits_screen_res[3]},
    {"Loading demo_screen_res", "DEMO", &demo_screen_res},
};

ImageSet* set_of(const char* name) {
    if (std::strcmp(name, "PROGRESS") == 0) return &progress_res;
    for (const InterfaceSet& s : load_order)
        if (std::strcmp(s.name, name) == 0) return s.set;
    return nullptr;
}

const char* const free_order[] = {
    "LFLARE",   "RECIPGEN", "RECIPREV", "INGRPREV", "POPUPWIN", "FOODMENU", "FDMUBK0",  "FDMUBK1",
    "FDMUBK2",  "FDMUBK3",  "FDMUBK4",  "FDMUBK5",  "FDMUBK6",  "FDMUBK7",  "FDMUBK8",  "FDMUBK9",
    "GAMEOPTI", "BEVERIN",  "CHEFASS",  "SUPPLIST", "SANDBOXP", "OFFERFD",  "CUST4DLG", "CUST4SEL",
    "CREDITS0", "CREDITS1", "CREDITS2", "CREDITS3", "DEMO",     "MAINTITL", "MAINMENU", "TOPBAR",
    "BOTBAR",   "CHEF",     "CHEFHLST", "CUSTOM",   "RESTPANE", "MINIMAP",  "ADVENT",   "CFACE",
    "CFACES",   "CHEFPORT", "ENDMONTH", "OPMENU",   "WINLOSIN", "INTERIN",  "BEVEPREV", "CLOSEIN",
    "TIPSIN",   "BINGREIN", "BUILBDIN", "BUILFCIN", "BUILIPIN", "BUILRRIN", "UGEXTIN",  "REPORT",
    "REPOMANA", "REPOLIST", "REPOREPO", "REPOGOAL", "DLGSYS",   "PLACEV",   "CCSTEP1",  "CCCOOKS",
    "CCSCORE",  "CCWINLOS", "CCWLCHEF", "CCMGAME1", "CCMGAME2", "CCMGAME3", "CCMGAME4", "CCMGAME5",
    "PROGRESS", nullptr,
};

}  // namespace

int interface_step_count() {
    int n = 0;
    for (const InterfaceSet& s : load_order)
        if (s.text) ++n;
    return n;
}

const char* const* interface_free_order() {
    return free_order;
}

void Game::load_resources_interface() {
    if (interface_loaded) return;
    interface_begun = 1;
    const int own = game_set.find_set(ImageSet::set_name);
    const int previous = game_set.is_set_open() ? game_set.get_current_set() : 0;
    if (previous != own) {
        if (previous) game_set.close_set();
        game_set.open_set(own);
    }
    for (const InterfaceSet& s : load_order) {
        if (s.text) progress.step(s.text);
        s.set->load(s.name);
    }
    if (previous != own) {
        game_set.close_set();
        if (previous) game_set.open_set(previous);
    }
    interface_loaded = 1;
}

// "MESSAGIN", "TUTORIN" and "IDETAIIN" went with the shut-down's own steps.
void Game::free_resources_interface() {
    if (!interface_begun) return;
    for (const char* const* name = free_order; *name; ++name) set_of(*name)->free();
    interface_loaded = 0;
    interface_begun = 0;
}
