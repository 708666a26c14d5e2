// The place view's built-ins that furnish the shown place and leave the
// view, and the main loop's clock a scene times itself by.
#include <string>

#include "builtins/BuiltinArgs.h"
#include "builtins/BuiltinIndex.h"
#include "city/decor/Decor.h"
#include "city/decor/DecorArray.h"
#include "core/values/Misc.h"
#include "engine/model/Actor.h"
#include "interior/placeview/PlaceView.h"

namespace {

namespace args = builtin_args;

void get_time(ScriptFunctionCall& call, uint8_t, void*) {
    args::set_int(call, int32_t(Misc::get_time()));
}

void exit_place_view(ScriptFunctionCall&, uint8_t, void*) {
    place_view.close_place();
}

void load_floor_map(ScriptFunctionCall& call, uint8_t, void*) {
    place_view.script_load_floor_map(args::read_text(call, 1).c_str());
}

void set_floor_loc(ScriptFunctionCall& call, uint8_t, void*) {
    if (args::count(call) == 3) {
        const int x = args::read_int(call, 1), y = args::read_int(call, 2);
        place_view.set_cell_kind_by_name(x, y, x, y, args::read_text(call, 3).c_str());
        return;
    }
    place_view.set_cell_kind_by_name(args::read_int(call, 1), args::read_int(call, 2),
                                     args::read_int(call, 3), args::read_int(call, 4),
                                     args::read_text(call, 5).c_str());
}

void add_item(ScriptFunctionCall& call, uint8_t, void*) {
    args::set_int(
        call, place_view.script_add_item(args::read_text(call, 1).c_str(), args::read_text(call, 2).c_str(),
                                         args::read_int(call, 3), args::read_int(call, 4)));
}

void del_item(ScriptFunctionCall& call, uint8_t, void*) {
    place_view.script_delete_item(args::read_int(call, 1));
}

void add_set(ScriptFunctionCall& call, uint8_t, void*) {
    args::set_int(call, place_view.script_add_item_set(args::read_text(call, 1).c_str(),
                                                       args::read_text(call, 2).c_str(),
                                                       args::read_int(call, 3), args::read_int(call, 4)));
}

void del_set(ScriptFunctionCall& call, uint8_t, void*) {
    place_view.script_delete_item_set(args::read_int(call, 1));
}

void add_light(ScriptFunctionCall& call, uint8_t, void*) {
    args::set_int(call, place_view.script_add_light(args::read_text(call, 1).c_str(),
                                                    args::read_point(call, 2), args::read_float(call, 3),
                                                    args::read_float(call, 4), args::read_float(call, 5),
                                                    args::read_float(call, 6), args::read_point(call, 7)));
}

void del_light(ScriptFunctionCall& call, uint8_t, void*) {
    place_view.script_delete_light(args::read_int(call, 1));
}

void add_curve_straight(ScriptFunctionCall& call, uint8_t, void*) {
    args::set_int(call, place_view.script_add_curve(args::read_point(call, 1), args::read_point(call, 2)));
}

void add_curve_bezier(ScriptFunctionCall& call, uint8_t, void*) {
    args::set_int(call,
                  place_view.script_add_curve_points(args::read_point(call, 1), args::read_point(call, 2),
                                                     args::read_point(call, 3), args::read_point(call, 4)));
}

void del_curve(ScriptFunctionCall& call, uint8_t, void*) {
    place_view.script_delete_curve(args::read_int16(call, 1));
}

void add_decor(ScriptFunctionCall& call, uint8_t, void*) {
    args::set_int(
        call, place_view.script_add_decor(args::read_text(call, 1).c_str(), args::read_text(call, 2).c_str(),
                                          args::read_point(call, 3), args::read_float(call, 4)));
}

// Argument 2 is an angle when it is a float, else an offset; relative
// (argument 3, 1 when missing) adds it to the present value.
void adjust_decor(ScriptFunctionCall& call, uint8_t, void*) {
    Decor* decor = decor_array.get(args::read_int(call, 1));
    if (!decor) return;
    const bool relative = args::count(call) < 3 || args::read_int(call, 3) != 0;
    if (args::type(call, 2) == 2) {
        const float angle = args::read_float(call, 2);
        decor->angle = relative ? decor->angle + angle : angle;
    } else {
        const Vector3 v = args::read_point(call, 2);
        const float by[3] = {v.x, v.y, v.z};
        for (int i = 0; i < 3; ++i) decor->position[i] = relative ? decor->position[i] + by[i] : by[i];
    }
    // The actor is made again from the new values.
    if (const Actor* a = BaseView::actor_list.get(decor->actor_id); a && a->get_owner() == decor)
        place_view.clear_actor_link(decor->actor_id);
}

}  // namespace

namespace builtin_index {

void register_place_view() {
    register_body("get_time", get_time);
    register_body("exit_place_view", exit_place_view);
    register_body("load_floor_map", load_floor_map);
    register_body("set_floor_loc", set_floor_loc);
    register_body("add_item", add_item);
    register_body("del_item", del_item);
    register_body("add_set", add_set);
    register_body("del_set", del_set);
    register_body("add_light", add_light);
    register_body("del_light", del_light);
    register_body("add_curve_straight", add_curve_straight);
    register_body("add_curve_bezier", add_curve_bezier);
    register_body("del_curve", del_curve);
    register_body("add_decor", add_decor);
    register_body("adjust_decor", adjust_decor);
}

}  // namespace builtin_index
