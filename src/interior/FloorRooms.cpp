// Rooms of a floor changing: deleted with their items and sets, resized,
// moved with their items, and the test whether they may change now.
#include <algorithm>
#include <cmath>

#include "interior/Floor.h"
#include "interior/InteriorHooks.h"
#include "interior/InteriorTables.h"
#include "interior/items/ItemArray.h"
#include "interior/rooms/PlacedRoomArray.h"
#include "interior/rooms/Room.h"
#include "interior/rooms/RoomArray.h"
#include "interior/rooms/RoomRes.h"
#include "unit/Unit.h"

namespace {

constexpr int16_t class_room_door = 5;

bool on_wall(const Item& item) {
    if (item.item_class == class_room_door) return true;
    if (item.item_number < 1 || item.item_number > item_res.get_count()) return false;
    const ItemTypeInfo* type = item_res.get_type_of_item(item.item_number);
    return type && type->placement == 'W';
}

// A cell through the turn, row vectors.
void turn_cell(const Matrix& m, int x, int y, int& out_x, int& out_y) {
    const float fx = float(x), fy = float(y);
    out_x = int(std::lround(fx * m.m[0][0] + fy * m.m[1][0] + m.m[3][0]));
    out_y = int(std::lround(fx * m.m[0][1] + fy * m.m[1][1] + m.m[3][1]));
}

struct Rect {
    int x1, y1, x2, y2;
};

Rect moved(const Matrix& m, int x1, int y1, int x2, int y2, int dx, int dy) {
    Rect r;
    Floor::move_rectangle(m, x1, y1, x2, y2, dx, dy, r.x1, r.y1, r.x2, r.y2);
    return r;
}

}  // namespace

void Floor::move_rectangle(const Matrix& turn, int x1, int y1, int x2, int y2, int dx, int dy, int& out_x1,
                           int& out_y1, int& out_x2, int& out_y2) {
    int ax, ay, bx, by;
    turn_cell(turn, x1 + dx, y1 + dy, ax, ay);
    turn_cell(turn, x2 + dx, y2 + dy, bx, by);
    out_x1 = std::min(ax, bx), out_y1 = std::min(ay, by), out_x2 = std::max(ax, bx),
    out_y2 = std::max(ay, by);
}

void Floor::delete_room(int n) {
    remove_room(n, true);
    interior_hooks::refresh_views(refresh_cells | refresh_rooms);
}

void Floor::remove_room(int n, bool sale) {
    Room* room = get_room(n);
    if (!room) {
        remove_room_unbooked(n);
        return;
    }
    const int16_t room_id = room->id;
    while (room->placed_rooms.size() > 0) {
        const int32_t placed_id = room->placed_rooms.get(room->placed_rooms.size());
        room->placed_rooms.remove_at(room->placed_rooms.size());
        if (const int k = placed_rooms.find_last(placed_id)) remove_placed_room(k, sale ? 1 : 0);
    }
    // Wall items on a wall another room shares stay, with that room.
    for (int k = room->items.size(); k >= 1; --k) {
        Item* item = item_array.get(room->items.get(k));
        if (!item || !on_wall(*item) || item->item_class == class_room_door ||
            room->get_wall_item_relation(*item) != 2)
            continue;
        room->items.remove_at(k);
        for (int r = rooms.size(); r >= 1; --r) {
            Room* other = get_room(r);
            if (!other || other == room || !other->contains(item->x1, item->y1)) continue;
            item->room_id = other->id;
            other->items.add(item->id);
            break;
        }
        if (item->room_id == room_id) {
            item->room_id = 0;
            own_items.add(item->id);
        }
    }
    while (room->items.size() > 0) {
        const int last = room->items.size();
        const int32_t item_id = room->items.get(last);
        if (const int k = items.find_last(item_id)) remove_item(k, sale ? 1 : 0);
        // An entry the removal did not take (an item listed elsewhere).
        if (room->items.size() == last && room->items.get(last) == item_id) room->items.remove_at(last);
    }
    if (sale && room->kind >= 1 && room->kind <= room_res.count())
        book_sale(float(room_res.get(room->kind)->price));
    remove_room_unbooked(rooms.find_last(room_id));
}

bool Floor::unit_stands_in(int x1, int y1, int x2, int y2) const {
    for (int n = 1; n <= units.size(); ++n) {
        const Unit* unit = get_unit(n);
        // A person takes a 2 x 2 block from its cell.
        if (!unit) continue;
        const int x = unit->get_loc_x(), y = unit->get_loc_y();
        if (x <= x2 && x + 1 >= x1 && y <= y2 && y + 1 >= y1) return true;
    }
    return false;
}

int Floor::can_change_room(int16_t room_id) {
    const Room* room = room_array.get(room_id);
    if (!room) return refuse("ROOM", room_busy);
    if (unit_stands_in(room->x1, room->y1, room->x2, room->y2)) return refuse("ROOM", room_busy);
    for (int n = 1; n <= room->items.size(); ++n)
        if (Item* item = item_array.get(room->items.get(n)); item && item->is_in_use())
            return refuse("ROOM", room_busy);
    return 1;
}

int Floor::check_room_resize(int x1, int y1, int x2, int y2, int, int, int, int, int16_t room_id) {
    const Room* room = room_array.get(room_id);
    if (!room) return refuse("ROOM", room_busy);
    if (!check_room_placement(x1, y1, x2, y2, room->kind, 2, room_id)) return 0;
    Room resized;
    resized.x1 = int16_t(std::min(x1, x2)), resized.x2 = int16_t(std::max(x1, x2));
    resized.y1 = int16_t(std::min(y1, y2)), resized.y2 = int16_t(std::max(y1, y2));
    for (int n = 1; n <= room->items.size(); ++n) {
        const Item* item = item_array.get(room->items.get(n));
        if (!item) continue;
        const bool wall = on_wall(*item);
        for (int y = item->y1; y <= item->y2; ++y)
            for (int x = item->x1; x <= item->x2; ++x)
                if (wall ? !resized.is_border_cell(x, y) : !resized.is_inner_cell(x, y))
                    return refuse("ROOM", room_items_off);
    }
    return 1;
}

void Floor::apply_room_resize(int16_t room_id, int x1, int y1, int x2, int y2) {
    Room* room = room_array.get(room_id);
    if (!room || !rooms.find_last(room_id)) return;
    remove_room_cells(*room);
    room->x1 = int16_t(std::min(x1, x2)), room->x2 = int16_t(std::max(x1, x2));
    room->y1 = int16_t(std::min(y1, y2)), room->y2 = int16_t(std::max(y1, y2));
    build_room_walls(*room);
    // Doors keep their openings in the new walls.
    for (int n = 1; n <= room->items.size(); ++n)
        if (const Item* item = item_array.get(room->items.get(n));
            item && item->item_class == class_room_door)
            mark_item_cells(*item, true);
    interior_hooks::refresh_views(refresh_cells | refresh_rooms);
}

void Floor::collect_moving_items(const Room& room, std::vector<int32_t>& out) const {
    out.clear();
    for (int n = 1; n <= room.items.size(); ++n)
        if (item_array.get(room.items.get(n))) out.push_back(room.items.get(n));
    for (int n = 1; n <= items.size(); ++n) {
        const Item* item = item_array.get(items.get(n));
        if (item && item->room_id != room.id && on_wall(*item) && room.get_wall_item_relation(*item) == 3)
            out.push_back(item->id);
    }
}

int Floor::check_room_move(int16_t room_id, int dx, int dy, const Matrix& turn, int) {
    const Room* room = room_array.get(room_id);
    if (!room) return refuse("ROOM", room_busy);
    std::vector<int32_t> moving;
    collect_moving_items(*room, moving);
    for (int32_t item_id : moving) {
        const Item* item = item_array.get(item_id);
        const Rect r = moved(turn, item->x1, item->y1, item->x2, item->y2, dx, dy);
        if (!contains(r.x1, r.y1) || !contains(r.x2, r.y2)) return refuse("ROOM", room_items_off);
        for (int n = 1; n <= items.size(); ++n) {
            const Item* other = item_array.get(items.get(n));
            if (!other || std::find(moving.begin(), moving.end(), other->id) != moving.end()) continue;
            if (other->x1 <= r.x2 && other->x2 >= r.x1 && other->y1 <= r.y2 && other->y2 >= r.y1)
                return refuse("ROOM", room_items_off);
        }
    }
    return 1;
}

void Floor::move_room(int16_t room_id, int x1, int y1, int x2, int y2, int dx, int dy, const Matrix& turn,
                      int facing) {
    Room* room = room_array.get(room_id);
    if (!room || !rooms.find_last(room_id)) return;
    std::vector<int32_t> moving;
    collect_moving_items(*room, moving);
    remove_room_cells(*room);
    for (int32_t item_id : moving) mark_item_cells(*item_array.get(item_id), false);
    for (int32_t item_id : moving) {
        Item* item = item_array.get(item_id);
        const Rect r = moved(turn, item->x1, item->y1, item->x2, item->y2, dx, dy);
        item->x1 = int16_t(r.x1), item->y1 = int16_t(r.y1), item->x2 = int16_t(r.x2),
        item->y2 = int16_t(r.y2);
        item->facing = uint8_t((item->facing + facing) % 8);
    }
    for (int n = 1; n <= room->placed_rooms.size(); ++n)
        if (PlacedRoom* set = placed_room_array.get(room->placed_rooms.get(n))) {
            const Rect r = moved(turn, set->x1, set->y1, set->x2, set->y2, dx, dy);
            set->x1 = int16_t(r.x1), set->y1 = int16_t(r.y1), set->x2 = int16_t(r.x2),
            set->y2 = int16_t(r.y2);
            set->facing = uint8_t((set->facing + facing) % 8);
        }
    room->x1 = int16_t(std::min(x1, x2)), room->x2 = int16_t(std::max(x1, x2));
    room->y1 = int16_t(std::min(y1, y2)), room->y2 = int16_t(std::max(y1, y2));
    build_room_walls(*room);
    for (int32_t item_id : moving) mark_item_cells(*item_array.get(item_id), true);
    interior_hooks::refresh_views(refresh_cells | refresh_rooms);
}
