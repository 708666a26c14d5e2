#include "interior/rooms/PlacedRoomArray.h"

#include <cstring>

#include "platform/system/ByteOrder.h"

void PlacedRoom::pack(uint8_t* out) const {
    le::put_u32(out + id_at, uint32_t(id));
    std::memset(out + 4, 0, 2);
    le::put_u16(out + set_class_at, uint16_t(set_class));
    le::put_u16(out + set_type_at, uint16_t(set_type));
    le::put_u16(out + set_record_at, uint16_t(set_record));
    out[facing_at] = facing;
    le::put_u16(out + x1_at, uint16_t(x1));
    le::put_u16(out + y1_at, uint16_t(y1));
    le::put_u16(out + x2_at, uint16_t(x2));
    le::put_u16(out + y2_at, uint16_t(y2));
    for (int i = 0; i < max_items; ++i) le::put_u32(out + items_at + 4 * i, uint32_t(items[i]));
    le::put_u16(out + item_count_at, uint16_t(item_count));
}

void PlacedRoom::unpack(const uint8_t* in) {
    id = le::get_i32(in + id_at);
    set_class = le::get_i16(in + set_class_at);
    set_type = le::get_i16(in + set_type_at);
    set_record = le::get_i16(in + set_record_at);
    facing = in[facing_at];
    x1 = le::get_i16(in + x1_at);
    y1 = le::get_i16(in + y1_at);
    x2 = le::get_i16(in + x2_at);
    y2 = le::get_i16(in + y2_at);
    for (int i = 0; i < max_items; ++i) items[i] = le::get_i32(in + items_at + 4 * i);
    item_count = le::get_i16(in + item_count_at);
}

int32_t PlacedRoomArray::add_record() {
    store.add(nullptr);
    const int32_t id = store.get_cur_pos();
    auto* record = static_cast<PlacedRoom*>(store.get(id));
    std::memset(record, 0, sizeof *record);
    record->id = id;
    return id;
}

void PlacedRoomArray::remove(int32_t id) {
    if (get(id)) store.remove(id);
}

PlacedRoom* PlacedRoomArray::get(int32_t id) const {
    auto* record = static_cast<PlacedRoom*>(store.get(id));
    return record && record->id == id ? record : nullptr;
}
