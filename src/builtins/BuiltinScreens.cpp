// The built-ins that open and close the story's screens, drive the
// cinematic overlay, load animations ahead of a scene and play music and
// streamed sounds. The screens' own layout and input are theirs; these
// call their show, hide and state operations.
#include <cstdio>
#include <cstring>
#include <string>

#include "builtins/BuiltinArgs.h"
#include "builtins/BuiltinIds.h"
#include "builtins/BuiltinIndex.h"
#include "core/values/Misc.h"
#include "core/values/String.h"
#include "engine/model/AnimDef.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "interior/placeview/PlaceView.h"
#include "platform/system/Path.h"
#include "screens/food/Food.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/staff/Staff.h"
#include "script/DlgRes.h"
#include "shell/sound/SoundMan.h"
#include "system/Sys.h"
#include "unit/Unit.h"
#include "view/LetterboxOverlay.h"
#include "view/city/CityView.h"

namespace {

namespace args = builtin_args;

int16_t unit_number_of(ScriptFunctionCall& call, int k, uint8_t owner_kind, void* owner) {
    return int16_t(builtin_ids::resolve_unit_number(args::read_int(call, k), owner_kind, owner,
                                                    builtin_ids::marks_owner));
}

// --- Screens ---

void open_ingredients_panel(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    buy_ingredients_panel.show(unit_number_of(call, 1, owner_kind, owner));
}

void set_ingredients_panel_buyer(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    buy_ingredients_panel.set_buyer(unit_number_of(call, 1, owner_kind, owner));
}

void open_recipe_menu(ScriptFunctionCall& call, uint8_t, void*) {
    const Recipe* recipe = recipe_array.get(args::read_int(call, 1));
    recipe_menu_interface.show_script_view(recipe ? recipe->record : 0);
}

void open_customer_dialog_panel(ScriptFunctionCall&, uint8_t, void*) {
    customer_dialog_panel.show();
}

void close_customer_dialog_panel(ScriptFunctionCall&, uint8_t, void*) {
    customer_dialog_panel.hide();
}

void close_customer_dialog_select_chef_panel(ScriptFunctionCall&, uint8_t, void*) {
    customer_dialog_select_chef_panel.hide();
}

void get_customer_dialog_panel_chef_recno(ScriptFunctionCall& call, uint8_t, void*) {
    args::set_int(call, customer_dialog_panel.get_chosen_chef());
}

void enable_customer_dialog_panel_chef_select(ScriptFunctionCall&, uint8_t, void*) {
    customer_dialog_panel.get_chef_select_button().show();
}

void disable_customer_dialog_panel_chef_select(ScriptFunctionCall&, uint8_t, void*) {
    customer_dialog_panel.get_chef_select_button().hide();
}

void close_city_view_interfaces(ScriptFunctionCall&, uint8_t, void*) {
    city_view.close_interfaces(true, true, false);
}

// --- The cinematic overlay ---

void open_cinematics(ScriptFunctionCall&, uint8_t, void*) {
    cinematics_panel.start();
}

// The ending scene hands over to the credits.
void close_cinematics(ScriptFunctionCall&, uint8_t, void*) {
    cinematics_panel.stop();
    if (sys.view_mode == view_modes::place && place_view.is_ending_scene()) {
        main_menu.hide();
        credits_screen.show();
    }
}

// A dialogue entry's name stands for its text; blanks between words are
// squeezed to one.
void set_cinematics_dialog(ScriptFunctionCall& call, uint8_t, void*) {
    std::string text = args::read_text(call, 1);
    if (!text.empty() && dialog_text_res.is_loaded()) text = dialog_text_res.look_up(text.c_str());
    char line[String::max_length + 1];
    std::snprintf(line, sizeof line, "%s", text.c_str());
    Misc::squeeze_blanks(line, int(std::strlen(line)));
    cinematics_panel.set_dialog(line);
}

void unset_cinematics_dialog(ScriptFunctionCall&, uint8_t, void*) {
    cinematics_panel.clear_dialog();
}

// Mode 255 reads as -1: the cover fading out, the picture fading away.
void set_cinematics_background_fade(ScriptFunctionCall& call, uint8_t, void*) {
    cinematics_panel.set_background_fade(int8_t(args::read_byte(call, 1)), args::read_int(call, 2),
                                         args::read_int(call, 3));
}

void set_cinematics_text_fade(ScriptFunctionCall& call, uint8_t, void*) {
    cinematics_panel.set_picture_fade(int8_t(args::read_byte(call, 1)), args::read_int(call, 2),
                                      args::read_int(call, 3));
}

void set_cinematics_text_texture_name(ScriptFunctionCall& call, uint8_t, void*) {
    cinematics_panel.set_picture(args::read_text(call, 1).c_str());
}

void set_cinematics_display_black_bars_flag(ScriptFunctionCall& call, uint8_t, void*) {
    cinematics_panel.set_bars_shown(args::read_byte(call, 1) != 0);
}

// --- Animations, music and sound ---

void load_animation(ScriptFunctionCall& call, uint8_t, void*) {
    if (AnimDef* def = builtin_ids::find_animation(args::read_text(call, 1))) def->ensure_loaded();
}

void unload_animation(ScriptFunctionCall& call, uint8_t, void*) {
    if (AnimDef* def = builtin_ids::find_animation(args::read_text(call, 1))) def->deinit(true);
}

void play_music(ScriptFunctionCall& call, uint8_t, void*) {
    sound_man.play_music_event(args::read_byte(call, 1));
}

// An archive outside the data folders plays nothing.
void play_sound(ScriptFunctionCall& call, uint8_t, void*) {
    const std::string archive = args::read_text(call, 1);
    if (!plat::is_confined_path(archive)) return;
    sound_man.play_stream_file(archive.c_str(), args::read_text(call, 2).c_str(),
                               args::read_int(call, 3) != 0);
}

void stop_sound(ScriptFunctionCall&, uint8_t, void*) {
    sound_man.stop_stream();
}

void is_sound_playing(ScriptFunctionCall& call, uint8_t, void*) {
    args::set_int(call, sound_man.is_stream_playing() ? 1 : 0);
}

}  // namespace

namespace builtin_index {

void register_screens() {
    register_body("open_ingredients_panel", open_ingredients_panel);
    register_body("set_ingredients_panel_buyer", set_ingredients_panel_buyer);
    register_body("open_recipe_menu", open_recipe_menu);
    register_body("open_customer_dialog_panel", open_customer_dialog_panel);
    register_body("close_customer_dialog_panel", close_customer_dialog_panel);
    register_body("close_customer_dialog_select_chef_panel", close_customer_dialog_select_chef_panel);
    register_body("get_customer_dialog_panel_chef_recno", get_customer_dialog_panel_chef_recno);
    register_body("enable_customer_dialog_panel_chef_select", enable_customer_dialog_panel_chef_select);
    register_body("disable_customer_dialog_panel_chef_select", disable_customer_dialog_panel_chef_select);
    register_body("close_city_view_interfaces", close_city_view_interfaces);
    register_body("open_cinematics", open_cinematics);
    register_body("close_cinematics", close_cinematics);
    register_body("set_cinematics_dialog", set_cinematics_dialog);
    register_body("unset_cinematics_dialog", unset_cinematics_dialog);
    register_body("set_cinematics_background_fade", set_cinematics_background_fade);
    register_body("set_cinematics_text_fade", set_cinematics_text_fade);
    register_body("set_cinematics_text_texture_name", set_cinematics_text_texture_name);
    register_body("set_cinematics_display_black_bars_flag", set_cinematics_display_black_bars_flag);
    register_body("load_animation", load_animation);
    register_body("unload_animation", unload_animation);
    register_body("play_music", play_music);
    register_body("play_sound", play_sound);
    register_body("stop_sound", stop_sound);
    register_body("is_sound_playing", is_sound_playing);
}

}  // namespace builtin_index
