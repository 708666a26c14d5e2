// The image sets of the interface data set "INTERFAC" that the game loads
// at start-up, one for each screen, and the order it loads them in.
#pragma once
#include "ui/ImageSet.h"

extern ImageSet progress_res;
extern ImageSet recipe_menu_res, recipe_preview_res, ingredient_preview_res, food_menu_res, game_option_res,
    beverage_panel_res, chef_assignment_res, supplier_panel_res, main_title_res, main_menu_res, top_bar_res,
    bottom_bar_res, chef_panel_res, chef_hire_list_res, customer_panel_res, restaurant_panel_res,
    mini_map_res, adventure_panel_res, chef_face_res, chef_face_small_res, chef_portrait_res,
    end_of_month_report_res, option_menu_res, report_panel_res, report_management_res, report_list_res,
    report_report_res, report_goal_res, interior_panel_res, win_lose_screen_res, beverage_preview_res,
    close_panel_res, tips_panel_res, buy_ingredients_panel_res, building_resturant_build_detail_res,
    building_resturant_franchise_res, building_resturant_independent_res, building_resturant_rename_rt_res,
    upgrade_exterior_panel_res, message_panel_res, tutorial_panel_res, item_detail_panel_res,
    dialog_system_res, place_view_bmp_res, cook_cont_step1_res, cook_cont_cs_res, cook_cont_score_res,
    cook_cont_winlose_res, cook_cont_winlose_chef_res, cook_cont_minigame1_res, cook_cont_minigame2_res,
    cook_cont_minigame3_res, cook_cont_minigame4_res, cook_cont_minigame5_res, sand_box_panel_res,
    offer_favor_food_panel_res, customer_dialog_res, customer_select_chef_res, demo_screen_res;
extern ImageSet food_menu_bk_res[10];
extern ImageSet credits_screen_res[4];

// The interface step's loading-screen steps.
int interface_step_count();
// The names of the sets in the order the shut-down frees them, null ended.
const char* const* interface_free_order();
