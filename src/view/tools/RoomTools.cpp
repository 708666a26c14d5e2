// The room tools: adding a room by a drag (mode 7), deleting one by a double
// click (mode 8), and selecting, resizing by a corner, moving and turning
// one (mode 9).
#include <algorithm>
#include <cmath>

#include "engine/model/Actor.h"
#include "engine/scene/Scene.h"
#include "interior/Floor.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/rooms/Room.h"
#include "interior/rooms/RoomArray.h"
#include "screens/design/Design.h"
#include "shell/input/Mouse.h"
#include "shell/input/MouseCursor.h"
#include "system/Sys.h"
#include "view/city/CityView.h"
#include "view/tools/ToolMarks.h"

using namespace tool_marks;

namespace {

struct Rect {
    int x1, y1, x2, y2;
};

Rect normalised(int ax, int ay, int bx, int by) {
    return {std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by)};
}

// The rectangle moved by (dx, dy), then turned by m.
Rect moved(const Matrix& m, int x1, int y1, int x2, int y2, int dx, int dy) {
    Rect r;
    Floor::move_rectangle(m, x1, y1, x2, y2, dx, dy, r.x1, r.y1, r.x2, r.y2);
    return r;
}

// Turning about the cell (tx, ty).
Matrix turn_about(int tx, int ty, int facing) {
    Matrix m = CityView::facing_matrix(facing);
    const float c = m.m[0][0], s = m.m[0][1];
    const float x = float(tx), y = float(ty);
    // (p - t) R + t
    m.m[3][0] = x - (x * c - y * s);
    m.m[3][1] = y - (x * s + y * c);
    return m;
}

bool has_actor(const Item& item) {
    const Actor* a = BaseView::actor_list.get(item.actor_id);
    return a && a->get_owner() == &item;
}

void mark(CityView& view, const Floor& floor, const Rect& r, Color c, int16_t height = 0) {
    view.draw_cell_mark(int16_t(r.x1), int16_t(r.y1), int16_t(r.x2), int16_t(r.y2), c, &floor, height);
}

bool cell_under_mouse(CityView& view, const Floor& floor, int* x, int* y) {
    return view.screen_to_floor_cell(mouse.x, mouse.y, x, y, floor.storey, view.get_firm());
}

// Held into the floor's bounds.
void clamp_to_floor(const Floor& floor, int* x, int* y) {
    *x = std::clamp<int>(*x, floor.get_box_x1(), std::max(floor.get_box_x1(), floor.get_box_x2()));
    *y = std::clamp<int>(*y, floor.get_box_y1(), std::max(floor.get_box_y1(), floor.get_box_y2()));
}

}  // namespace

int CityView::pulse(uint32_t time) {
    return int((std::sin(double(time) * 0.004) + 1.0) * 200.0 * 0.5);
}

void CityView::detect_add_room() {
    Floor* floor = get_tool_floor();
    if (!floor) return;
    int x = 0, y = 0;
    if (!cell_under_mouse(*this, *floor, &x, &y)) return;
    clamp_to_floor(*floor, &x, &y);
    if (mouse.is_down(0) && !mouse.is_down(1)) {
        if (!room_dragging) {
            drag_start_x = int16_t(x), drag_start_y = int16_t(y);
            room_dragging = 1;
        }
        drag_end_x = int16_t(x), drag_end_y = int16_t(y);
        const Rect r = normalised(drag_start_x, drag_start_y, drag_end_x, drag_end_y);
        room_drag_ok = floor->check_room_placement(r.x1, r.y1, r.x2, r.y2, room_kind, 0, 0) ? 1 : 0;
        mark(*this, *floor, r, room_drag_ok ? colour(0, 240, 0, 128) : colour(240, 0, 0, 128));
        return;
    }
    if (!mouse.any_release(0) || !room_dragging) return;
    const Rect r = normalised(drag_start_x, drag_start_y, drag_end_x, drag_end_y);
    if (floor->check_room_placement(r.x1, r.y1, r.x2, r.y2, room_kind, 0, 0)) {
        floor->add_room(room_kind, r.x1, r.y1, r.x2, r.y2);
        if (Scene* scene = get_scene()) scene->free_temp_plane();
    }
    room_dragging = 0;
}

void CityView::detect_delete_room() {
    Floor* floor = get_tool_floor();
    if (!floor) return;
    int x = 0, y = 0;
    if (!cell_under_mouse(*this, *floor, &x, &y)) return;
    int n = floor->get_room_count();
    while (n >= 1 && !(floor->get_room(n) && floor->get_room(n)->contains(x, y))) --n;
    if (n < 1) return;
    const int16_t id = floor->get_room_id(n);
    const int allowed = floor->can_change_room(id);
    if (!allowed || !double_click_in_view(*this)) return;
    if (room_id == id) set_room(0);
    floor->delete_room(n);
    play("I_DELITM");
}

void CityView::detect_edit_room() {
    Floor* floor = get_tool_floor();
    if (!floor) return;
    const ButtonTrack& left = mouse.tracks[0];

    // Selecting: a click on the edit bar neither selects nor clears.
    if (!(room_moving && room_move_state == 1) && mouse.any_click(0)) {
        const Panel& bar = interior_panel;
        const bool on_bar = bar.is_visible() && left.release_x >= bar.x1 && left.release_x <= bar.x2 &&
                            left.release_y >= bar.y1 && left.release_y <= bar.y2;
        if (!on_bar) {
            int x = 0, y = 0;
            const Room* found =
                screen_to_floor_cell(left.release_x, left.release_y, &x, &y, floor->storey, get_firm())
                    ? room_array.get(floor->find_room_at(x, y))
                    : nullptr;
            const int16_t before = room_id;
            set_room(found ? found->id : 0);
            if (found && found->id == before && room_selected) {
                room_moving = 1;
                if (room_move_state != -1) return;
            } else {
                room_moving = 0;
                if (found) {
                    room_selected = 1;
                    edit_xa = found->x1, edit_ya = found->y1, edit_xb = found->x2, edit_yb = found->y2;
                    room_move_state = 0;
                    bar_display_mode = 0;
                    refresh_view_data(1);
                } else {
                    room_selected = corner_drag = room_moving = 0;
                    edit_xa = edit_ya = edit_xb = edit_yb = 0;
                    room_move_state = room_move_facing = 0;
                }
            }
        }
    }

    Room* room = get_room();
    if (!room_selected || !room) return;
    const int p = pulse(sys.now);
    const uint8_t alpha = uint8_t(corner_drag ? 240 : p);

    if (room_moving) {
        if (!floor->can_change_room(room->id)) {
            room_move_state = -1;
            mark(*this, *floor, {room->x1, room->y1, room->x2, room->y2}, colour(255, 0, 0, uint8_t(p)));
            return;
        }
        mouse_cursor.set_shape(5);
        room_move_state = 1;
        int tx = 0, ty = 0;
        if (!cell_under_mouse(*this, *floor, &tx, &ty)) return;
        const int dx = tx - room->x1, dy = ty - room->y1;
        if (int ddx = 0, ddy = 0; held_past_turn_delay() && get_drag_cells(&ddx, &ddy))
            room_move_facing = int8_t(drag_facing(ddx, ddy, room_move_facing));
        const Matrix m = turn_about(tx, ty, room_move_facing);
        const Rect r = moved(m, room->x1, room->y1, room->x2, room->y2, dx, dy);
        const bool allowed = floor->check_room_placement(r.x1, r.y1, r.x2, r.y2, room->kind, 2, room->id) &&
                             floor->check_room_move(room->id, dx, dy, m, room_move_facing);
        if (allowed && mouse.any_click(0)) {
            floor->move_room(room->id, r.x1, r.y1, r.x2, r.y2, dx, dy, m, room_move_facing);
            mouse_cursor.set_shape(2);
            set_room(0);
            room_selected = room_moving = corner_drag = 0;
            room_move_facing = 0;
            return;
        }
        mark(*this, *floor, r, allowed ? colour(0, 240, 0, 128) : colour(240, 0, 0, 128));
        const Color item_colour = allowed ? colour(0, 240, 0, 128) : colour(240, 0, 0, 128);
        const auto mark_item = [&](const Item& item) {
            mark(*this, *floor, moved(m, item.x1, item.y1, item.x2, item.y2, dx, dy), item_colour, 2);
        };
        for (int n = 1; n <= room->items.size(); ++n)
            if (const Item* item = item_array.get(room->get_item(n)); item && has_actor(*item))
                mark_item(*item);
        for (int n = 1; n <= floor->get_item_count(); ++n) {
            const Item* item = item_array.get(floor->get_item(n));
            if (item && item->room_id != room->id && placement_of(item->item_number) == 'W' &&
                room->get_wall_item_relation(*item) == 3)
                mark_item(*item);
        }
        return;
    }

    // Resizing by a corner; the opposite corner stays.
    if (single_click_in_view(*this)) {
        int x = 0, y = 0;
        if (screen_to_floor_cell(left.press_x, left.press_y, &x, &y, floor->storey, get_firm()))
            press_x = int16_t(x), press_y = int16_t(y);
    }
    if (mouse.is_down(0)) {
        int x = 0, y = 0;
        if (cell_under_mouse(*this, *floor, &x, &y)) {
            clamp_to_floor(*floor, &x, &y);
            const int x1 = room->x1, y1 = room->y1, x2 = room->x2, y2 = room->y2;
            const bool left_side = press_x == x1, top_side = press_y == y1;
            if ((press_x == x1 || press_x == x2) && (press_y == y1 || press_y == y2)) {
                edit_xa = int16_t(left_side ? x2 : x1);
                edit_ya = int16_t(top_side ? y2 : y1);
                edit_xb = int16_t(left_side ? std::min(x, x2) : std::max(x, x1));
                edit_yb = int16_t(top_side ? std::min(y, y2) : std::max(y, y1));
                corner_drag = 1;
            }
        }
    } else if (corner_drag) {
        const Rect r = normalised(edit_xa, edit_ya, edit_xb, edit_yb);
        if (floor->check_room_resize(r.x1, r.y1, r.x2, r.y2, room->x1, room->y1, room->x2, room->y2,
                                     room->id)) {
            floor->apply_room_resize(room->id, r.x1, r.y1, r.x2, r.y2);
            set_room(0);
            room_selected = 0;
        } else {
            edit_xa = room->x1, edit_ya = room->y1, edit_xb = room->x2, edit_yb = room->y2;
        }
        corner_drag = 0;
        return;
    }

    const Rect r = normalised(edit_xa, edit_ya, edit_xb, edit_yb);
    const bool fits = floor->check_room_resize(r.x1, r.y1, r.x2, r.y2, room->x1, room->y1, room->x2, room->y2,
                                               room->id) != 0;
    mark(*this, *floor, r, fits ? colour(240, 240, 240, alpha) : colour(240, 0, 0, alpha));
    for (const int cx : {r.x1, r.x2})
        for (const int cy : {r.y1, r.y2}) mark(*this, *floor, {cx, cy, cx, cy}, colour(0, 240, 0, alpha));
}
