// The built-ins that hold a WAIT until something in the game has finished.
// Their bodies (the screens, fades and sound they start) come with their
// themes; the completion tests are here. Times are the main loop's clock.
#include "builtins/BuiltinArgs.h"
#include "builtins/BuiltinIds.h"
#include "builtins/BuiltinIndex.h"
#include "core/values/Misc.h"
#include "screens/food/Food.h"
#include "script/ScriptCalls.h"
#include "shell/sound/SoundMan.h"
#include "unit/Unit.h"
#include "view/LetterboxOverlay.h"

namespace {

namespace args = builtin_args;

constexpr int32_t default_screen_timeout = 60000;

bool wait_time_done(ScriptFunctionCall& call, void*) {
    const int32_t start = args::read_int(call, 1);
    if (start <= 0) return false;
    return Misc::get_time() - uint32_t(start) >= uint32_t(args::read_int(call, 2));
}

// The optional start (argument 2) and time-out (argument 3) of a screen the
// script waits on: timed out once started and the time-out has passed.
bool screen_timed_out(const ScriptFunctionCall& call) {
    const int n = args::count(call);
    const int32_t start = n >= 2 ? args::read_int(call, 2) : 0;
    const int32_t timeout = n >= 3 ? args::read_int(call, 3) : default_screen_timeout;
    return start > 0 && Misc::get_time() - uint32_t(start) >= uint32_t(timeout);
}

bool ingredients_panel_done(ScriptFunctionCall& call, void* owner) {
    const bool timed_out = screen_timed_out(call);
    if (timed_out) buy_ingredients_panel.hide();
    if (buy_ingredients_panel.is_shown() && !timed_out) return false;
    // The seller's goods go once the panel closes.
    if (Unit* seller = builtin_ids::find_unit(args::read_int(call, 1), call.get_owner_kind(), owner))
        for (int n = seller->get_inventory_count(); n >= 1; --n) seller->remove_inventory_item(n);
    return true;
}

bool recipe_menu_done(ScriptFunctionCall& call, void*) {
    const bool timed_out = screen_timed_out(call);
    if (timed_out) recipe_menu_interface.hide();
    return !recipe_menu_interface.is_shown() || timed_out;
}

bool background_fade_done(ScriptFunctionCall&, void*) {
    return cinematics_panel.is_background_fade_done();
}

bool text_fade_done(ScriptFunctionCall&, void*) {
    return cinematics_panel.is_picture_fade_done();
}

bool sound_done(ScriptFunctionCall&, void*) {
    return !sound_man.is_stream_playing();
}

void does_nothing(ScriptFunctionCall&, uint8_t, void*) {}

}  // namespace

namespace builtin_index {

void register_completion_tests() {
    register_body("wait_time", does_nothing, wait_time_done);
    register_body("open_ingredients_panel", nullptr, ingredients_panel_done);
    register_body("open_recipe_menu", nullptr, recipe_menu_done);
    register_body("set_cinematics_background_fade", nullptr, background_fade_done);
    register_body("set_cinematics_text_fade", nullptr, text_fade_done);
    register_body("play_sound", nullptr, sound_done);
}

}  // namespace builtin_index
