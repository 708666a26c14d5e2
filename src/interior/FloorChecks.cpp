// The placement rules of a floor: may an item, a door, a wall or ceiling
// item, an item set or a room go here, and may an item be taken up. Each
// refusal leaves its hint text number in last_refusal and on the hint line.
#include <algorithm>

#include "core/text/TxtRes.h"
#include "firm/Firm.h"
#include "game/tables/PlacementCode.h"
#include "game/world/ItemSetRes.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "interior/InteriorHooks.h"
#include "interior/InteriorTables.h"
#include "interior/items/ItemArray.h"
#include "interior/rooms/PlacedRoomArray.h"
#include "interior/rooms/Room.h"
#include "interior/rooms/RoomArray.h"
#include "interior/rooms/RoomRes.h"

namespace {

constexpr int16_t class_food_lift = 8;

bool valid_facing(int facing) {
    return facing >= 0 && facing <= 6 && facing % 2 == 0;
}

bool valid_record(int record) {
    return record >= 1 && record <= item_res.get_count();
}

char placement_letter(int record) {
    const ItemTypeInfo* type = valid_record(record) ? item_res.get_type_of_item(record) : nullptr;
    return type ? type->placement : 0;
}

struct Footprint {
    int x1, y1, x2, y2;
    bool overlaps(const Item& item) const {
        return item.x1 <= x2 && item.x2 >= x1 && item.y1 <= y2 && item.y2 >= y1;
    }
};

Footprint footprint_of(const ItemInfo& info, int facing, int x, int y) {
    const int w = std::max<int>(1, info.get_size_x(facing)), h = std::max<int>(1, info.get_size_y(facing));
    return {x, y, x + w - 1, y + h - 1};
}

// An item of the set that others stand on covers the footprint.
bool on_member(const ItemSet& set, const Footprint* cells, int count, const Footprint& f) {
    for (int i = 0; i < count; ++i) {
        const int record = set.items[i].item;
        if (!valid_record(record) || placement_letter(record) == 'O' ||
            item_res.get_item(record)->top_height <= 0)
            continue;
        const Footprint& c = cells[i];
        if (c.x1 <= f.x1 && c.y1 <= f.y1 && c.x2 >= f.x2 && c.y2 >= f.y2) return true;
    }
    return false;
}

bool is_wall_kind(uint8_t kind) {
    return kind >= cell::WALL_CAN_SHARE && kind <= cell::WINDOW_RECT;
}

// Where people may stand or walk in front of a door.
bool is_walkable(uint8_t kind) {
    return kind == cell::OPEN || kind == cell::BLOCKED_UNIT || kind == cell::DOOR_FRAME ||
           kind == cell::UNIT_ON_FRAME;
}

// Open floor, taken or not.
bool is_floor(uint8_t kind) {
    return kind >= cell::OPEN && kind <= cell::BLOCKED_ITEM;
}

// Every cell of the line just outside the footprint on the side a facing
// looks at (0 north, lower y) is on the grid and passes the test.
bool line_beside(const Floor& floor, const Footprint& f, int side, bool (*test)(uint8_t)) {
    const bool row = side % 4 == 0;
    for (int i = row ? f.x1 : f.y1; i <= (row ? f.x2 : f.y2); ++i) {
        const int x = row ? i : (side == 2 ? f.x2 + 1 : f.x1 - 1);
        const int y = row ? (side == 0 ? f.y1 - 1 : f.y2 + 1) : i;
        if (!floor.contains(x, y) || !test(floor.get_kind(x, y))) return false;
    }
    return true;
}

}  // namespace

int Floor::refuse(const char* category, int number) {
    last_refusal = number;
    interior_hooks::set_hint(txt_inter.find_raw(category, number), -1);
    return 0;
}

bool Floor::get_set_rectangle(int set, int facing, int x, int y, int& x1, int& y1, int& x2, int& y2) {
    if (set < 1 || set > item_set_res.get_set_count() || !valid_facing(facing)) return false;
    const ItemSet& s = *item_set_res.get_set(set);
    const int w = std::max(1, s.get_size_x(facing)), h = std::max(1, s.get_size_y(facing));
    x1 = facing == 2 || facing == 4 ? x - w + 1 : x;
    y1 = facing == 4 || facing == 6 ? y - h + 1 : y;
    x2 = x1 + w - 1;
    y2 = y1 + h - 1;
    return true;
}

void Floor::get_member_cell(const ItemInfo& info, const ItemSetEntry& e, int facing, int x, int y, int& out_x,
                            int& out_y) {
    const int mf = (facing + e.direction) % 8;
    const int wc = std::max<int>(1, info.get_size_x(mf)), hc = std::max<int>(1, info.get_size_y(mf));
    switch (facing) {
        case 2:
            out_x = x - e.y - wc + 1, out_y = y + e.x;
            break;
        case 4:
            out_x = x - e.x - wc + 1, out_y = y - e.y - hc + 1;
            break;
        case 6:
            out_x = x + e.y, out_y = y - e.x - hc + 1;
            break;
        default:
            out_x = x + e.x, out_y = y + e.y;
            break;
    }
}

int Floor::locate(int x1, int y1, int x2, int y2) const {
    bool touches_room = false;
    for (int n = rooms.size(); n >= 1; --n) {
        const Room* room = get_room(n);
        if (!room) continue;
        if (room->is_inner_cell(x1, y1) && room->is_inner_cell(x2, y2)) return room->kind;
        touches_room = touches_room || (room->x1 <= x2 && room->x2 >= x1 && room->y1 <= y2 && room->y2 >= y1);
    }
    return touches_room ? 0 : placement::floor;
}

int Floor::get_firm_kind() const {
    const Firm* firm = get_firm();
    return firm ? firm->get_play_kind() : Firm::kind_any;
}

bool Floor::fits_location(const ItemInfo& info, int x1, int y1, int x2, int y2) const {
    const int where = locate(x1, y1, x2, y2);
    if (where == 0) return false;
    const int kind = get_firm_kind();
    if (info.fits(where, kind)) return true;
    return where == placement::floor && storey == 1 && info.fits(placement::ground, kind);
}

int Floor::check_item_placement(int record, int facing, int x, int y) {
    if (!valid_record(record) || !valid_facing(facing)) return refuse("ITEM", item_outside);
    const ItemInfo& info = *item_res.get_item(record);
    const Footprint f = footprint_of(info, facing, x, y);
    if (!contains(f.x1, f.y1) || !contains(f.x2, f.y2)) return refuse("ITEM", item_outside);
    const char letter = placement_letter(record);
    if (letter == 'G') {
        for (int cy = f.y1; cy <= f.y2; ++cy)
            for (int cx = f.x1; cx <= f.x2; ++cx)
                if (get_kind(cx, cy) != cell::OPEN) return refuse("ITEM", item_cells_taken);
    } else if (letter == 'O') {
        const int32_t support = find_support_item_at(f.x1, f.y1);
        for (int cy = f.y1; cy <= f.y2; ++cy)
            for (int cx = f.x1; cx <= f.x2; ++cx)
                if (!support || find_support_item_at(cx, cy) != support)
                    return refuse("ITEM", item_cells_taken);
        for (int n = 1; n <= items.size(); ++n)
            if (const Item* other = item_array.get(items.get(n));
                other && f.overlaps(*other) && placement_letter(other->item_number) == 'O')
                return refuse("ITEM", item_cells_taken);
    } else {
        return refuse("ITEM", item_not_here);
    }
    if (!fits_location(info, f.x1, f.y1, f.x2, f.y2)) return refuse("ITEM", item_not_here);
    const ItemTypeInfo* type = item_res.get_type_of_item(record);
    if (type && (type->flags & ItemTypeInfo::has_use_spots)) {
        ItemPlacement placement;
        placement.item_number = int16_t(record);
        placement.facing = uint8_t(facing);
        placement.x1 = int16_t(f.x1), placement.y1 = int16_t(f.y1);
        placement.x2 = int16_t(f.x2), placement.y2 = int16_t(f.y2);
        for (int k = 1; k <= ItemPlacement::max_use_points; ++k) {
            int16_t sx = 0, sy = 0;
            if (!placement.get_use_point(k, 2, 2, &sx, &sy, nullptr)) continue;
            for (int cy = sy; cy <= sy + 1; ++cy)
                for (int cx = sx; cx <= sx + 1; ++cx) {
                    const uint8_t k2 = get_kind(cx, cy);
                    if (!contains(cx, cy) || k2 == cell::AIR || is_wall_kind(k2))
                        return refuse("ITEM", item_spot_blocked);
                }
        }
    }
    if (info.item_class == class_food_lift) {
        const Firm* firm = get_firm();
        for (int s = 1; firm && s <= firm->get_firm_storeys(); ++s) {
            const Floor* other = s == storey ? nullptr : find_storey(s);
            for (int cy = f.y1; other && cy <= f.y2; ++cy)
                for (int cx = f.x1; cx <= f.x2; ++cx)
                    if (other->get_kind(cx, cy) != cell::OPEN) return refuse("ITEM", item_lift_storeys);
        }
    }
    return 1;
}

int Floor::check_door_placement(int record, int facing, int x, int y) {
    if (!valid_record(record) || !valid_facing(facing)) return refuse("IDOOR", door_no_wall);
    const Footprint f = footprint_of(*item_res.get_item(record), facing, x, y);
    if (!contains(f.x1, f.y1) || !contains(f.x2, f.y2)) return refuse("IDOOR", door_no_wall);
    // Every cell a sharable wall cell on the border of one room, no corner.
    const Room* wall_of = nullptr;
    for (int n = rooms.size(); n >= 1 && !wall_of; --n) {
        const Room* room = get_room(n);
        if (room && room->is_border_cell(f.x1, f.y1) && room->is_border_cell(f.x2, f.y2)) wall_of = room;
    }
    if (!wall_of) return refuse("IDOOR", door_no_wall);
    for (int cy = f.y1; cy <= f.y2; ++cy)
        for (int cx = f.x1; cx <= f.x2; ++cx) {
            const bool corner =
                (cx == wall_of->x1 || cx == wall_of->x2) && (cy == wall_of->y1 || cy == wall_of->y2);
            if (get_kind(cx, cy) != cell::WALL_CAN_SHARE || !wall_of->is_border_cell(cx, cy) || corner)
                return refuse("IDOOR", door_no_wall);
        }
    // Walkable floor in front and behind.
    if (!line_beside(*this, f, facing, is_walkable) || !line_beside(*this, f, (facing + 4) % 8, is_walkable))
        return refuse("IDOOR", door_no_floor);
    return 1;
}

int Floor::check_wall_item_placement(int record, int facing, int x, int y) {
    if (!valid_record(record) || !valid_facing(facing)) return refuse("IWALL", wall_none);
    const Footprint f = footprint_of(*item_res.get_item(record), facing, x, y);
    if (!contains(f.x1, f.y1) || !contains(f.x2, f.y2)) return refuse("IWALL", wall_none);
    for (int cy = f.y1; cy <= f.y2; ++cy)
        for (int cx = f.x1; cx <= f.x2; ++cx)
            if (!is_wall_kind(get_kind(cx, cy))) return refuse("IWALL", wall_none);
    if (!line_beside(*this, f, facing, is_floor)) return refuse("IWALL", wall_no_floor);
    return 1;
}

int Floor::check_ceiling_item_placement(int record, int facing, int x, int y) {
    if (!valid_record(record) || !valid_facing(facing)) return refuse("ITEM", item_outside);
    const Footprint f = footprint_of(*item_res.get_item(record), facing, x, y);
    if (!contains(f.x1, f.y1) || !contains(f.x2, f.y2)) return refuse("ITEM", item_outside);
    for (int cy = f.y1; cy <= f.y2; ++cy)
        for (int cx = f.x1; cx <= f.x2; ++cx)
            if (get_kind(cx, cy) == cell::AIR) return refuse("ITEM", item_outside);
    for (int n = 1; n <= items.size(); ++n)
        if (const Item* other = item_array.get(items.get(n));
            other && f.overlaps(*other) && placement_letter(other->item_number) == 'C')
            return refuse("ITEM", item_cells_taken);
    return 1;
}

int Floor::check_placement_of(int record, int facing, int x, int y) {
    if (valid_record(record) && item_res.get_item(record)->item_class == 5)
        return check_door_placement(record, facing, x, y);
    switch (placement_letter(record)) {
        case 'W':
            return check_wall_item_placement(record, facing, x, y);
        case 'C':
            return check_ceiling_item_placement(record, facing, x, y);
        default:
            return check_item_placement(record, facing, x, y);
    }
}

int Floor::check_item_set_placement(int set, int facing, int x, int y) {
    int x1, y1, x2, y2;
    if (!get_set_rectangle(set, facing, x, y, x1, y1, x2, y2) || !contains(x1, y1) || !contains(x2, y2))
        return refuse("ITEM", item_outside);
    const ItemSet& s = *item_set_res.get_set(set);
    const int where = locate(x1, y1, x2, y2);
    const int kind = get_firm_kind() == Firm::kind_any ? -1 : get_firm_kind();
    const bool allowed = where != 0 && (s.allows(where, kind) || (where == placement::floor && storey == 1 &&
                                                                  s.allows(placement::ground, kind)));
    if (!allowed) return refuse("ITEM", item_not_here);
    // Members are checked alone: the set's own items do not block each
    // other. One standing on another member needs nothing more.
    const int count = std::min<int>(s.item_count, ItemSet::max_items);
    Footprint cells[ItemSet::max_items] = {};
    for (int i = 0; i < count; ++i) {
        const ItemSetEntry& e = s.items[i];
        if (!valid_record(e.item)) continue;
        int cx, cy;
        get_member_cell(*item_res.get_item(e.item), e, facing, x, y, cx, cy);
        cells[i] = footprint_of(*item_res.get_item(e.item), (facing + e.direction) % 8, cx, cy);
    }
    for (int i = 0; i < count; ++i) {
        const ItemSetEntry& e = s.items[i];
        if (!valid_record(e.item)) continue;
        if (placement_letter(e.item) == 'O' && on_member(s, cells, count, cells[i])) continue;
        if (!check_placement_of(e.item, (facing + e.direction) % 8, cells[i].x1, cells[i].y1)) return 0;
    }
    return 1;
}

int Floor::check_room_placement(int x1, int y1, int x2, int y2, int room_kind, int mode, int16_t room_id) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (get_solid_count() == 0 || x1 < box[0] || y1 < box[1] || x2 > box[2] || y2 > box[3])
        return refuse("ROOM", room_outside);
    if (x2 - x1 < 2 || y2 - y1 < 2) return refuse("ROOM", room_too_small);
    if (mode == 0 && (room_kind < 1 || room_kind > room_res.count())) return refuse("ROOM", room_overlaps);
    for (int y = y1 + 1; y < y2; ++y)
        for (int x = x1 + 1; x < x2; ++x) {
            const uint8_t k = get_kind(x, y);
            if (k == cell::AIR || k == cell::LOBBY_DOOR || k == cell::DOOR || k == cell::STAIR ||
                (k >= cell::WALL_NOT_SHARE && k <= cell::WINDOW_RECT))
                return refuse("ROOM", room_overlaps);
        }
    // Rooms may share a border line, not reach into each other.
    for (int n = 1; n <= rooms.size(); ++n) {
        const Room* other = get_room(n);
        if (!other || (mode == 2 && other->id == room_id)) continue;
        const bool into_other =
            other->x1 + 1 <= x2 && other->x2 - 1 >= x1 && other->y1 + 1 <= y2 && other->y2 - 1 >= y1;
        const bool into_this =
            other->x1 <= x2 - 1 && other->x2 >= x1 + 1 && other->y1 <= y2 - 1 && other->y2 >= y1 + 1;
        if (into_other || into_this) return refuse("ROOM", room_overlaps);
    }
    const Footprint r{x1, y1, x2, y2};
    for (int n = 1; n <= own_items.size(); ++n)
        if (const Item* item = item_array.get(own_items.get(n));
            item && r.overlaps(*item) && placement_letter(item->item_number) != 'W')
            return refuse("ROOM", room_in_the_way);
    if (unit_stands_in(x1, y1, x2, y2)) return refuse("ROOM", room_in_the_way);
    return 1;
}

int Floor::can_take_item(int32_t item_id) {
    Item* item = item_array.get(item_id);
    if (!item || item->is_in_use() || (item->flags & Item::flag_carried)) return refuse("ITEM", item_in_use);
    if (item->as_room_door()) {
        const Room* room = room_array.get(item->room_id);
        if (room && unit_stands_in(room->x1 + 1, room->y1 + 1, room->x2 - 1, room->y2 - 1))
            return refuse("ITEM", item_in_use);
    }
    return 1;
}

int Floor::can_take_placed_room(int32_t placed_id) {
    const PlacedRoom* set = placed_room_array.get(placed_id);
    if (!set) return refuse("ITEM", item_in_use);
    for (int i = 0; i < set->item_count && i < PlacedRoom::max_items; ++i)
        if (!can_take_item(set->items[i])) return 0;
    return 1;
}
