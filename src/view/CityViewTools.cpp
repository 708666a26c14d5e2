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
#include "view/CityView.h"

namespace {

// A preview actor of the item record's model, its action started when the
// actor has an animation set; 0 without a model.
int32_t make_preview(CityView& view, int item) {
    if (item < 1 || item > item_res.get_count()) return 0;
    ItemInfo* info = item_res.get_item(item);
    ActorDef* model = info->get_model();
    if (!model) return 0;
    Actor* a = view.add_tagged_actor(model, ItemInfo::actor_kind, info);
    if (a->get_anim()) a->set_action(0, 0);
    return a->get_list_number();
}

void drop_preview(CityView& view, int32_t& actor) {
    if (actor) view.clear_actor_link(actor);
    actor = 0;
}

void drop_set_previews(CityView& view) {
    for (int32_t& a : view.set_preview) drop_preview(view, a);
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
            drop_preview(*this, item_preview);
            free_arrow();
            break;
        case 4:
            if (moving_item) {
                drop_preview(*this, item_preview);
                moving_item = 0;
            } else if (moving_set) {
                drop_set_previews(*this);
                moving_set = 0;
            }
            for (int i = 0; i < companion_count && i < max_companions; ++i)
                drop_preview(*this, companion_preview[i]);
            companion_count = 0;
            free_arrow();
            break;
        case 5:
            drop_set_previews(*this);
            free_arrow();
            break;
        case 7:
            room_dragging = 0;
            break;
        case 9:
            room_edit = RoomEdit{};
            bar_display_mode = saved_bar_display_mode;
            refresh_view_data(1);
            break;
        case 11:
        case 12:
            edit_display = 1;
            refresh_view_data(16);
            break;
        case 13:
            drop_preview(*this, decor_preview);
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
        case 26:
            if (edit_selected_actor && actor_list.get(edit_selected_actor)) {
                clear_actor_link(edit_selected_actor);
                edit_selected_actor = edit_particle_actor = 0;
            }
            break;
        case 27:
            edit_curve_count = 0;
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
            drop_preview(*this, place_building_preview);
            edit_place_kind = 0;
            break;
        default:
            break;
    }
}

void CityView::enter_tool_mode(int mode) {
    switch (mode) {
        case 2:
            if (!item_preview && item_id >= 1 && item_id <= item_res.get_count()) {
                item_preview = make_preview(*this, item_id);
                update_placement_cursor();
            }
            break;
        case 3:
        case 8:
            mouse_cursor.set_shape(3);
            break;
        case 4:
            moved_value = 0;
            move_write_off_rate = 0;
            mouse_cursor.set_shape(2);
            break;
        case 5:
            if (!set_preview[0] && set_id >= 1 && set_id <= item_set_res.get_set_count()) {
                mouse_cursor.set_shape(4);
                const ItemSet* set = item_set_res.get_set(set_id);
                for (int i = 0; i < set->item_count && i < set_preview_count; ++i)
                    set_preview[i] = make_preview(*this, set->items[i].item);
            }
            break;
        case 7:
            mouse_cursor.set_shape(6);
            break;
        case 9:
            saved_bar_display_mode = bar_display_mode;
            room_edit = RoomEdit{};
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
    item_preview = 0;
    for (int32_t& a : set_preview) a = 0;
    for (int32_t& a : companion_preview) a = 0;
    companion_count = 0;
    item_id = 3;
    facing = 0;
    set_id = 1;
    set_facing = 0;
    moving_item = moving_set = 0;
    moved_value = move_write_off_rate = 0;
    room_kind = 1;
    room_dragging = 0;
    room_edit = RoomEdit{};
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
