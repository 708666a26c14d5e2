// The CAMERA family: flights of the city view's and the place view's
// cameras, held by a WAIT until the view's camera stops.
#include <cstring>
#include <string>

#include "builtins/BuiltinArgs.h"
#include "builtins/BuiltinFamilies.h"
#include "builtins/BuiltinIds.h"
#include "core/values/Misc.h"
#include "engine/math/BoundBox.h"
#include "engine/model/Actor.h"
#include "firm/Firm.h"
#include "interior/Floor.h"
#include "interior/placeview/PlaceView.h"
#include "script/ScriptCalls.h"
#include "unit/Unit.h"
#include "unit/people/UnitCustomer.h"
#include "view/city/CityView.h"

namespace builtin_families {

namespace {

namespace args = builtin_args;

// "CITY_VIEW" or "PLACE_VIEW"; null for any other name.
BaseView* view_named(const std::string& name) {
    if (name == "CITY_VIEW") return &city_view;
    if (name == "PLACE_VIEW") return &place_view;
    return nullptr;
}

// A unit on a place's floor is in the place view, any other in the city view.
BaseView& view_of(const Unit* u) {
    Floor* floor = u ? u->get_floor() : nullptr;
    if (floor && floor->as_place()) return place_view;
    return city_view;
}

bool stopped(const BaseView* view) {
    if (!view) return true;
    if (view == &place_view) return !place_view.is_camera_moving();
    return !view->is_camera_moving();
}

Unit* unit_argument(const ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    return builtin_ids::find_unit(args::read_int(call, 1), owner_kind, owner);
}

void cam_follow_curve(ScriptFunctionCall& call, uint8_t, void*) {
    place_view.script_move_camera(args::read_int16(call, 1), args::read_int(call, 2), args::read_int(call, 3),
                                  args::read_int(call, 4), args::read_text(call, 5).c_str(),
                                  args::read_int(call, 6));
}

bool place_camera_stopped(ScriptFunctionCall&, void*) {
    return stopped(&place_view);
}

void cam_is_moving(ScriptFunctionCall& call, uint8_t, void*) {
    if (const BaseView* view = view_named(args::read_text(call, 1)))
        args::set_int(call, stopped(view) ? 0 : 1);
}

void cam_goto(ScriptFunctionCall& call, uint8_t, void*) {
    BaseView* view = view_named(args::read_text(call, 1));
    if (!view) return;
    if (args::count(call) == 8)
        view->camera_go_to(args::read_point(call, 2), args::read_float(call, 3), args::read_float(call, 4),
                           args::read_float(call, 5), args::read_int(call, 6), args::read_float(call, 7),
                           args::read_float(call, 8));
    else if (args::count(call) == 6)
        view->camera_look_from(args::read_point(call, 2), args::read_point(call, 3), args::read_int(call, 4),
                               args::read_float(call, 5), args::read_float(call, 6));
}

bool named_camera_stopped(ScriptFunctionCall& call, void*) {
    return stopped(view_named(args::read_text(call, 1)));
}

void cam_fly_to_unit(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    Unit* u = unit_argument(call, owner_kind, owner);
    if (!u) return;
    BaseView& view = view_of(u);
    const bool in_city = &view == &city_view;
    if (in_city) city_view.push_camera_control(city_view.camera_control);
    const int id = u->unit_number;
    if (args::count(call) == 8) {
        view.camera_go_to_unit(id, args::read_float(call, 2), args::read_float(call, 3),
                               args::read_float(call, 4), args::read_int(call, 5),
                               float(args::read_int(call, 6)), float(args::read_int(call, 7)),
                               args::read_float(call, 8), 0);
        return;
    }
    if (args::count(call) != 1) return;
    const UnitCustomer* customer = u->as_customer();
    if (customer && customer->get_request()) {
        const float heading = misc.random_range(0, 1) == 0 ? -0.5f : 0.5f;
        view.camera_go_to_unit(id, heading, 0.8f, 300.0f, 2000, 0, 0, 0, 0);
        return;
    }
    if (in_city) city_view.push_camera_control(1);
    if (BaseView::actor_list.get(u->actor2_id))
        view.camera_go_to_unit(id, 0, 0.35f, 80.0f, 2000, 0, 0, 49.0f, 1);
    else if (BaseView::actor_list.get(u->actor_id))
        view.camera_go_to_unit(id, 0, 0.35f, 80.0f, 2000, 0, 0, 54.0f, 1);
}

bool unit_camera_stopped(ScriptFunctionCall& call, void* owner) {
    const Unit* u = unit_argument(call, call.get_owner_kind(), owner);
    return stopped(&view_of(u));
}

void cam_fly_to_firm(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    if (const Firm* f = builtin_ids::find_firm(args::read_text(call, 1), owner_kind, owner))
        city_view.camera_go_to_occupier(int16_t(f->id), false, false);
}

bool firm_camera_stopped(ScriptFunctionCall& call, void*) {
    if (!stopped(&city_view)) return false;
    if (args::read_text(call, 1).empty()) city_view.pop_camera_control();
    return true;
}

void cam_follow_unit(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    Unit* u = unit_argument(call, owner_kind, owner);
    Actor* body = u ? u->get_body_actor() : nullptr;
    if (!body) return;
    Sphere sphere{};
    body->get_bounding_sphere(&sphere, true);
    BaseView& view = view_of(u);
    if (args::count(call) == 7)
        view.camera_go_to(sphere.centre, args::read_float(call, 2), args::read_float(call, 3),
                          args::read_float(call, 4), args::read_int(call, 5), args::read_float(call, 6),
                          args::read_float(call, 7));
    else if (args::count(call) == 5)
        view.camera_look_from(sphere.centre, args::read_point(call, 2), args::read_int(call, 3),
                              args::read_float(call, 4), args::read_float(call, 5));
}

const Entry camera_table[] = {
    {"cam_follow_curve", cam_follow_curve, place_camera_stopped},
    {"cam_is_moving", cam_is_moving, nullptr},
    {"cam_goto", cam_goto, named_camera_stopped},
    {"cam_fly_to_unit", cam_fly_to_unit, unit_camera_stopped},
    {"cam_fly_to_firm", cam_fly_to_firm, firm_camera_stopped},
    {"cam_follow_unit", cam_follow_unit, unit_camera_stopped},
};

}  // namespace

void execute_camera(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    execute(camera_table, call, owner_kind, owner);
}

bool camera_is_done(ScriptFunctionCall& call, void* owner) {
    return is_done(camera_table, call, owner);
}

}  // namespace builtin_families
