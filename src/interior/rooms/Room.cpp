#include "interior/rooms/Room.h"

#include <cstring>

#include "interior/FloorArray.h"
#include "interior/items/ItemArray.h"
#include "platform/system/ByteOrder.h"

int32_t Room::find_item_at(int x, int y) const {
    for (int n = items.size(); n >= 1; --n) {
        const Item* item = item_array.get(items.get(n));
        if (item && x >= item->x1 && x <= item->x2 && y >= item->y1 && y <= item->y2) return item->id;
    }
    return 0;
}

int32_t Room::get_door_item() const {
    for (int n = items.size(); n >= 1; --n)
        if (Item* item = item_array.get(items.get(n)); item && item->as_room_door()) return item->id;
    return 0;
}

bool Room::get_item_placement(int32_t item_id, ItemPlacement* out) const {
    if (!items.find_last(item_id)) {
        out->clear();
        return false;
    }
    return item_array.get_placement(item_id, out);
}

int Room::get_wall_item_relation(const Item& item) const {
    const Floor* floor = floor_array.get(floor_id);
    bool in_this = false, in_other = false;
    for (int y = item.y1; y <= item.y2; ++y)
        for (int x = item.x1; x <= item.x2; ++x) {
            in_this = in_this || contains(x, y);
            for (int n = 1; floor && n <= floor->get_room_count(); ++n) {
                const Room* other = floor->get_room(n);
                in_other = in_other || (other && other != this && other->contains(x, y));
            }
        }
    if (!in_this) return in_other ? 1 : 0;
    return in_other ? 2 : 3;
}

int Room::can_remove_item(int32_t item_id) const {
    Floor* floor = floor_array.get(floor_id);
    return floor ? floor->can_take_item(item_id) : 0;
}

int Room::check_item_set_placement(int set, int facing, int x, int y) const {
    Floor* floor = floor_array.get(floor_id);
    if (!floor) return 0;
    int x1, y1, x2, y2;
    if (Floor::get_set_rectangle(set, facing, x, y, x1, y1, x2, y2) &&
        (!is_inner_cell(x1, y1) || !is_inner_cell(x2, y2)))
        return floor->refuse("ITEM", Floor::item_not_here);
    return floor->check_item_set_placement(set, facing, x, y);
}

void Room::pack(uint8_t* out) const {
    le::put_u16(out + id_at, uint16_t(id));
    le::put_u16(out + floor_id_at, uint16_t(floor_id));
    le::put_u16(out + kind_at, uint16_t(kind));
    le::put_u16(out + floor_texture_at, uint16_t(floor_texture));
    le::put_u16(out + wall_texture_at, uint16_t(wall_texture));
    std::memset(out + sector_at, 0, 4);
    le::put_u16(out + x1_at, uint16_t(x1));
    le::put_u16(out + x2_at, uint16_t(x2));
    le::put_u16(out + y1_at, uint16_t(y1));
    le::put_u16(out + y2_at, uint16_t(y2));
}

void Room::unpack(const uint8_t* in, int floor_texture_count, int wall_texture_count) {
    id = le::get_i16(in + id_at);
    floor_id = le::get_i16(in + floor_id_at);
    kind = le::get_i16(in + kind_at);
    floor_texture = le::get_i16(in + floor_texture_at);
    wall_texture = le::get_i16(in + wall_texture_at);
    if (floor_texture > floor_texture_count) floor_texture = 1;
    if (wall_texture > wall_texture_count) wall_texture = 1;
    sector = nullptr;
    x1 = le::get_i16(in + x1_at);
    x2 = le::get_i16(in + x2_at);
    y1 = le::get_i16(in + y1_at);
    y2 = le::get_i16(in + y2_at);
}
