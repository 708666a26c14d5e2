#include "interior/Room.h"

#include <cstring>

#include "platform/system/ByteOrder.h"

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
