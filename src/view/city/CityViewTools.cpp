// The tools' preview state of the city view's modes: what a mode makes on
// entering and drops on leaving.
#include "city/City.h"
#include "city/Occupier.h"
#include "city/OccupierArray.h"
#include "city/decor/Decor.h"
#include "city/decor/DecorRes.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "game/world/ItemSetRes.h"
#include "interior/InteriorTables.h"
#include "shell/input/MouseCursor.h"
#include "view/city/CityView.h"

namespace {

// An editor preview (any kind) dropped when live.
void drop_editor_preview(CityView& view, int32_t& actor) {
    if (actor && view.actor_list.get(actor)) view.clear_actor_link(actor);
    actor = 0;
}

// The editor's mark of every occupier of one kind, all cities.
template <typename Kind>
void clear_marks(Kind* (Occupier::*as_kind)()) {
    for (int n = 1; n <= occupier_array.size(); ++n)
        if (Occupier* o = occupier_array.get(n))
            if (Kind* k = (o->*as_kind)()) k->editor_selected = 0;
}

}  // namespace

void CityView::leave_tool_mode(int mode) {
    switch (mode) {
        case 2:
        case 4:
        case 5:
        case 7:
            leave_item_tool(mode);
            break;
        case 9:
            leave_item_tool(mode);
            bar_display_mode = saved_bar_display_mode;
            refresh_view_data(1);
            break;
        case 11:
        case 12:
            edit_display = 1;
            refresh_view_data(16);
            break;
        case 13:
            drop_editor_preview(*this, decor_preview);
            if (decor_preview_info) decor_info_array.release(decor_preview_info);
            decor_preview_info = nullptr;
            break;
        case 14:
            if (edit_decor_selected) {
                if (edit_decor_selected->actor_id) clear_actor_link(edit_decor_selected->actor_id);
                edit_decor_selected = nullptr;
            }
            break;
        case 15:
            if (City* city = get_city())
                for (int n = city->get_decor_count(); n >= 1; --n) {
                    Decor* d = city->get_decor(n);
                    if (!d || !d->selected) continue;
                    d->selected = 0;
                    if (actor_list.get(d->actor_id)) clear_actor_link(d->actor_id);
                }
            break;
        case 19:
            edit_bridge_drag = 0;
            break;
        case 23:
            free_edit_mesh();
            break;
        case 24:
            drop_editor_preview(*this, edit_light_actor);
            break;
        case 20:
            edit_water_drag = 0;
            break;
        case 26:
            if (edit_selected_actor && actor_list.get(edit_selected_actor)) {
                clear_actor_link(edit_selected_actor);
                edit_selected_actor = edit_particle_actor = 0;
            }
            break;
        case 27:
            edit_curve_count = 0;
            break;
        case 28:
            edit_curve_grab = nullptr;
            edit_curve_grab_curve = nullptr;
            break;
        case 29:
            edit_cbox_stage = 0;
            break;
        case 33:
            clear_marks(&Occupier::as_dummy_building);
            break;
        case 36:
            clear_marks(&Occupier::as_dummy_firm);
            break;
        case 37:
        case 38:
            clear_marks(&Occupier::as_empty_space);
            break;
        case 41:
            drop_editor_preview(*this, place_building_preview);
            edit_place_kind = 0;
            break;
        default:
            break;
    }
}

void CityView::enter_tool_mode(int mode) {
    switch (mode) {
        case 2:
        case 5:
            enter_item_tool(mode);
            break;
        case 3:
        case 8:
            mouse_cursor.set_shape(3);
            break;
        case 4:
            enter_item_tool(mode);
            mouse_cursor.set_shape(2);
            break;
        case 7:
            mouse_cursor.set_shape(6);
            break;
        case 9:
            saved_bar_display_mode = bar_display_mode;
            leave_item_tool(9);  // the room edit starts cleared
            mouse_cursor.set_shape(2);
            break;
        case 11:
        case 12:
            edit_display = 0;
            refresh_view_data(16);
            break;
        case 27:
            break;
        case 28:
            edit_curve_show = 1;
            break;
        default:
            mouse_cursor.set_shape(1);
            break;
    }
}

void CityView::reset_tools() {
    drop_preview(item_preview);
    drop_set_previews();
    drop_companions();
    item_id = 3;
    facing = 0;
    set_id = 1;
    set_facing = 0;
    moving_item = moving_set = 0;
    moved_value = 0;
    room_kind = 1;
    room_dragging = 0;
    room_selected = 0;
    corner_drag = 0;
    room_moving = 0;
    edit_xa = edit_xb = edit_ya = edit_yb = 0;
    room_move_state = room_move_facing = 0;
    decor_preview = 0;
    decor_preview_info = nullptr;
    edit_decor_selected = nullptr;
    edit_selected_actor = edit_particle_actor = 0;
    edit_curve_count = 0;
    edit_curve_show = 0;
    edit_cbox_stage = 0;
    place_building_preview = 0;
    edit_place_kind = 0;
}
