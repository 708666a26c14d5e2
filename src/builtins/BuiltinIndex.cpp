#include "builtins/BuiltinIndex.h"

#include <strings.h>

#include "script/ScriptCalls.h"

namespace builtin_index {

namespace {

const char* const names[name_count] = {"hello",
                                       "convert_to_string",
                                       "load_floor_map",
                                       "set_floor_loc",
                                       "add_item",
                                       "del_item",
                                       "add_set",
                                       "del_set",
                                       "add_unit",
                                       "set_unit",
                                       "set_unit_item",
                                       "unset_unit_item",
                                       "add_staff",
                                       "del_staff",
                                       "hide_staff",
                                       "unhide_staff",
                                       "set_chef_main_character_flag",
                                       "set_chef_recipe_course_skill",
                                       "add_chef_recipe_course_skill_randomly",
                                       "set_staff_reputation",
                                       "get_staff_reputation",
                                       "set_staff_salary",
                                       "set_staff_morale",
                                       "add_firm_recipe_course_skill",
                                       "get_firm_recipe_id",
                                       "get_firm_rating_in_star_level",
                                       "get_main_character_recno",
                                       "get_staff_recno",
                                       "get_customer_recno",
                                       "get_visitor_recno",
                                       "get_unit_name",
                                       "visitor_exists",
                                       "set_unit_delete",
                                       "del_unit",
                                       "set_player_unit",
                                       "add_light",
                                       "del_light",
                                       "add_curve_straight",
                                       "add_curve_bezier",
                                       "del_curve",
                                       "add_decor",
                                       "adjust_decor",
                                       "add_area",
                                       "del_area",
                                       "unit_is_in_area",
                                       "random",
                                       "get_time",
                                       "wait_time",
                                       "item_is_clicked",
                                       "unit_is_clicked",
                                       "decor_is_clicked",
                                       "set_view_mode",
                                       "set_place_view_mode",
                                       "exit_place_view",
                                       "set_city_view_camera_control",
                                       "set_cook_cont_file_name",
                                       "cook_cont_has_started",
                                       "cook_cont_has_ended",
                                       "create_subplace",
                                       "goto_subplace",
                                       "set_script_name",
                                       "add_inventory",
                                       "del_inventory",
                                       "use_inventory",
                                       "count_inventory",
                                       "add_cash",
                                       "set_cash",
                                       "get_cash",
                                       "set_credit_limit",
                                       "set_interest_rate",
                                       "set_company_name",
                                       "set_training_multiplier",
                                       "set_enable_all_upgrade_item_flag",
                                       "add_award",
                                       "add_recipe",
                                       "del_recipe",
                                       "get_recipe_recno",
                                       "set_recipe_name",
                                       "add_firm",
                                       "set_ai_firm_script",
                                       "add_place",
                                       "del_place",
                                       "add_special_customer",
                                       "set_visitor_favorite_recipe",
                                       "has_award",
                                       "is_game_time",
                                       "is_game_event_id",
                                       "set_game_event_id",
                                       "set_game_speed",
                                       "restore_game_speed",
                                       "set_place_script",
                                       "set_place_access",
                                       "set_unit_customer_script",
                                       "set_visitor_script",
                                       "show_unit_arrow",
                                       "hide_unit_arrow",
                                       "add_end_condition",
                                       "set_end_condition_para",
                                       "get_scenario_id",
                                       "get_recipe_with_missing_optional_ingredient",
                                       "get_recipe_with_highest_rating",
                                       "get_recipe_worth",
                                       "get_recipe_quality",
                                       "get_recipe_name",
                                       "get_recipe_id_name",
                                       "get_recipe_id_eng_name",
                                       "get_missing_optional_ingredient_from_recipe",
                                       "get_missing_optional_ingredient_names_from_recipe",
                                       "get_ingredient_name",
                                       "add_missing_optional_ingredient_to_recipe",
                                       "add_ingredient_to_recipe",
                                       "add_all_ingredients_to_recipe",
                                       "get_supplier_name",
                                       "add_supplier",
                                       "has_eaten_food",
                                       "has_ordered_favorite_food",
                                       "is_unit_sitting",
                                       "is_customer_status",
                                       "is_cooking_contest_recipe",
                                       "get_average_food_rating",
                                       "get_favorite_food_rating",
                                       "get_satisfaction",
                                       "get_firm_chef_count",
                                       "open_ingredients_panel",
                                       "set_ingredients_panel_buyer",
                                       "open_recipe_menu",
                                       "open_customer_dialog_panel",
                                       "close_customer_dialog_panel",
                                       "close_customer_dialog_select_chef_panel",
                                       "get_customer_dialog_panel_chef_recno",
                                       "enable_customer_dialog_panel_chef_select",
                                       "disable_customer_dialog_panel_chef_select",
                                       "close_city_view_interfaces",
                                       "show_cook_cont_register_interface",
                                       "run_tutorial",
                                       "open_cinematics",
                                       "close_cinematics",
                                       "set_cinematics_dialog",
                                       "unset_cinematics_dialog",
                                       "set_cinematics_background_fade",
                                       "set_cinematics_text_fade",
                                       "set_cinematics_text_texture_name",
                                       "set_cinematics_display_black_bars_flag",
                                       "load_animation",
                                       "unload_animation",
                                       "get_screen_width",
                                       "get_screen_height",
                                       "play_music",
                                       "play_sound",
                                       "stop_sound",
                                       "is_sound_playing"};

struct Entry {
    Body body = nullptr;
    DoneTest done = nullptr;
};

Entry entries[name_count];
bool standard_registered = false;

void ensure_standard() {
    if (!standard_registered) register_standard();
}

}  // namespace

const char* get_name(int n) {
    return n >= 1 && n <= name_count ? names[n - 1] : nullptr;
}

int find(const char* name) {
    if (!name) return 0;
    for (int i = 0; i < name_count; ++i)
        if (strcasecmp(names[i], name) == 0) return i + 1;
    return 0;
}

bool register_body(const char* name, Body body, DoneTest done) {
    ensure_standard();
    const int n = find(name);
    if (!n) return false;
    entries[n - 1].body = body;
    // A theme's body keeps the completion test registered before it.
    if (done) entries[n - 1].done = done;
    // "add_area" and "del_area" share one body.
    const int area = n == find("add_area") ? find("del_area") : n == find("del_area") ? find("add_area") : 0;
    if (area) entries[area - 1].body = body;
    return true;
}

bool adds_area(const char* called_name) {
    return called_name && (called_name[0] == 'a' || called_name[0] == 'A');
}

void register_standard() {
    standard_registered = true;
    for (Entry& e : entries) e = Entry{};
    register_completion_tests();
    register_place_view();
    register_scene_units();
    register_clicks();
    register_screens();
    register_game_state();
    register_places();
    register_staff();
    register_company();
    register_customers();
}

void execute(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    ensure_standard();
    const int n = find(call.get_name());
    if (n && entries[n - 1].body) entries[n - 1].body(call, owner_kind, owner);
}

bool is_done(ScriptFunctionCall& call, void* owner) {
    ensure_standard();
    const int n = find(call.get_name());
    if (!n || !entries[n - 1].done) return true;
    return entries[n - 1].done(call, owner);
}

}  // namespace builtin_index
