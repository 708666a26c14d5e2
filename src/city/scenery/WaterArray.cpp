#include "city/scenery/WaterArray.h"

#include "city/scenery/WaterSys.h"

#include <cstring>

#include "platform/system/ByteOrder.h"

WaterArray water_array;

int32_t WaterArray::add(const Water& w) {
    int32_t id = 0;
    Water* copy = store.create(&id);
    *copy = w;
    copy->id = id;
    return id;
}

void WaterArray::remove(int32_t id) {
    store.destroy(id);
}

void WaterArray::deinit() {
    for (int id = store.size(); id >= 1; --id) {
        Water* w = get(id);
        if (!w) continue;
        // Its mesh stays with the scene, which deletes it; it no longer
        // counts as built.
        if (w->sector) water_sys.forget_mesh();
        remove(id);
    }
    store.clear();
}

void Water::pack(uint8_t* out) const {
    std::memset(out, 0, block_size);
    le::put_u32(out + 0, sector ? 1 : 0);
    const float corners[6] = {box.x1, box.y1, box.z, box.x2, box.y2, box.z2};
    for (int i = 0; i < 6; ++i) le::put_f32(out + 4 + 4 * i, corners[i]);
    le::put_u32(out + 28, uint32_t(columns));
    le::put_u32(out + 32, uint32_t(rows));
    le::put_u32(out + 36, colour.get_value());
    std::strncpy(reinterpret_cast<char*>(out + texture_at), texture, String::max_length);
    le::put_u32(out + 441, uint32_t(blend_mode));
    le::put_u32(out + 445, uint32_t(stage_mode));
    le::put_u32(out + 449, uint32_t(transparency));
    le::put_u16(out + 453, uint16_t(city_id));
    le::put_u32(out + id_at, uint32_t(id));
}

void Water::unpack(const uint8_t* in) {
    sector = nullptr;
    box = {le::get_f32(in + 4),  le::get_f32(in + 8),  le::get_f32(in + 12),
           le::get_f32(in + 16), le::get_f32(in + 20), le::get_f32(in + 24)};
    columns = le::get_i32(in + 28);
    rows = le::get_i32(in + 32);
    colour.set(in[36], in[37], in[38], in[39]);
    char name[String::max_length + 1];
    std::memcpy(name, in + texture_at, String::max_length);
    name[String::max_length] = 0;
    texture = name;
    blend_mode = le::get_i32(in + 441);
    stage_mode = le::get_i32(in + 445);
    transparency = le::get_i32(in + 449);
    city_id = le::get_i16(in + 453);
    id = le::get_i32(in + id_at);
}
