// The built-ins that ask whether the player clicked an item, a decoration
// or a story character in this frame. Asking about a character also keeps
// its arrow: shown, green or red, while it sits ready to talk.
#include "builtins/BuiltinArgs.h"
#include "builtins/BuiltinIds.h"
#include "builtins/BuiltinIndex.h"
#include "builtins/UnitArrow.h"
#include "city/decor/Decor.h"
#include "core/text/TxtRes.h"
#include "core/values/Color.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/view/View3D.h"
#include "game/calendar/GameEventSys.h"
#include "firm/Firm.h"
#include "interior/Floor.h"
#include "interior/items/Item.h"
#include "interior/placeview/PlaceView.h"
#include "screens/ingame/BotBar.h"
#include "shell/input/Mouse.h"
#include "shell/sound/SoundMan.h"
#include "ui/PopUpWin.h"
#include "unit/Unit.h"
#include "unit/people/UnitCustomer.h"
#include "view/city/CityView.h"

namespace {

namespace args = builtin_args;

constexpr int talking_with_customer = 19;

// The tagged actor under the press point of this frame's left single
// click inside the view; null without such a click or actor.
const Actor* clicked_actor(BaseView& view) {
    const View3D* v = view.get_view();
    if (!v || !mouse.single_click(v->x1, v->y1, v->x2, v->y2, 0)) return nullptr;
    const Plane* mesh =
        view.pick_actor(mouse.tracks[0].press_x, mouse.tracks[0].press_y, nullptr, ~0u, ~uint64_t(0));
    const Actor* a = mesh ? mesh->get_actor() : nullptr;
    return a && a->get_owner() ? a : nullptr;
}

// 0 names no item and no decoration, so it matches nothing.
void item_is_clicked(ScriptFunctionCall& call, uint8_t, void*) {
    const int32_t id = args::read_int(call, 1);
    const Actor* a = id ? clicked_actor(place_view) : nullptr;
    const int kind = a ? a->get_owner_kind() : 0;
    const bool hit = (kind == BaseView::kind_item || kind == BaseView::kind_item_effect) &&
                     static_cast<const Item*>(a->get_owner())->id == id;
    args::set_int(call, hit ? 1 : 0);
}

void decor_is_clicked(ScriptFunctionCall& call, uint8_t, void*) {
    const int32_t id = args::read_int(call, 1);
    const Actor* a = id ? clicked_actor(place_view) : nullptr;
    const bool hit =
        a && a->get_owner_kind() == Decor::actor_kind && static_cast<const Decor*>(a->get_owner())->id == id;
    args::set_int(call, hit ? 1 : 0);
}

// A sitting unit is ready to be talked to; a customer only with a request
// (a special customer) and a restaurant with a chef on show.
bool wants_to_talk(Unit& unit) {
    if (!(unit.control_flags & Unit::flag_seated)) return false;
    const UnitCustomer* customer = unit.as_customer();
    if (!customer) return true;
    if (!customer->is_special_customer()) return false;
    const Firm* firm = unit.get_firm();
    for (int n = firm ? firm->get_staff_count() : 0; n >= 1; --n)
        if (const Unit* s = firm->get_staff(n);
            s && s->type == Unit::type_chef && !(s->control_flags & Unit::flag_hidden_staff))
            return true;
    return false;
}

void colour_arrow(Unit& unit, bool can_talk) {
    Item* arrow = unit_arrow::find(unit);
    if (!arrow) return;
    const Color colour = can_talk ? Color().set(0, 255, 0, 255) : Color().set(255, 0, 0, 255);
    const Actor* a = BaseView::actor_list.get(arrow->actor_id);
    arrow->set_marker_colour(colour.get_value(), a && a->get_owner() == &unit ? a->get_mesh() : nullptr);
}

// The bottom bar's jump to an event, once it has turned to the event's
// unit, counts as one click on that unit; it is used up by the first ask.
bool takes_event_unit(const Unit& unit) {
    if (!bot_menu_bar.event_unit_ready) return false;
    const GameEvent* e = bot_menu_bar.pick_event();
    if (!e || e->unit != unit.unit_number) return false;
    bot_menu_bar.event_unit_ready = 0;
    return true;
}

void unit_is_clicked(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    args::set_int(call, 0);
    Unit* unit = builtin_ids::find_unit(args::read_int(call, 1), owner_kind, owner);
    if (!unit) return;
    Floor* floor = unit->get_floor();
    const bool in_place = floor && floor->as_place();
    if (!in_place && !city_view.camera_control) return;
    BaseView& view = in_place ? static_cast<BaseView&>(place_view) : city_view;
    const bool marked = wants_to_talk(*unit);
    if (!marked) {
        unit_arrow::hide(*unit);
        return;
    }
    const bool can_talk = unit->can_talk();
    unit_arrow::show(*unit);
    colour_arrow(*unit, can_talk);
    const Actor* a = clicked_actor(view);
    const int kind = a ? a->get_owner_kind() : 0;
    const bool clicked =
        kind >= BaseView::kind_unit_body && kind <= BaseView::kind_held_item2 && a->get_owner() == unit;
    if (!clicked && !takes_event_unit(*unit)) return;
    if (!can_talk) {
        rt_popup_window.set_message(txt_basic.basic_misc_2());
        rt_popup_window.open();
        return;
    }
    args::set_int(call, 1);
    if (!in_place) sound_man.play_music_event(talking_with_customer);
}

}  // namespace

namespace builtin_index {

void register_clicks() {
    register_body("item_is_clicked", item_is_clicked);
    register_body("decor_is_clicked", decor_is_clicked);
    register_body("unit_is_clicked", unit_is_clicked);
}

}  // namespace builtin_index
