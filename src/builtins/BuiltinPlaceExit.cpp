// The two built-ins a story scene needs to end itself after a while: the
// main loop's clock and leaving the place view. The scripts' other place
// built-ins come with their theme.
#include "builtins/BuiltinArgs.h"
#include "builtins/BuiltinIndex.h"
#include "core/values/Misc.h"
#include "interior/placeview/PlaceView.h"

namespace {

void get_time(ScriptFunctionCall& call, uint8_t, void*) {
    builtin_args::set_int(call, int32_t(Misc::get_time()));
}

void exit_place_view(ScriptFunctionCall&, uint8_t, void*) {
    place_view.close_place();
}

}  // namespace

namespace builtin_index {

void register_place_exit() {
    register_body("get_time", get_time);
    register_body("exit_place_view", exit_place_view);
}

}  // namespace builtin_index
