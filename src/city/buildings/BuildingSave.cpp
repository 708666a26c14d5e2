#include "city/SavedValues.h"
#include "city/buildings/Building.h"
#include "core/memory/File.h"
#include "core/memory/Mem.h"
#include "platform/system/ByteOrder.h"

int Building::save_to(File& file) {
    if (!save_base(file)) return 0;
    uint8_t b[block_size];
    le::put_u16(b + 0, uint16_t(building_type));
    le::put_u16(b + 2, uint16_t(storeys));
    le::put_u16(b + 4, uint16_t(building_name_id));
    le::put_u16(b + 6, uint16_t(sale_type));
    le::put_u16(b + 8, uint16_t(view_value));
    le::put_u32(b + actors_slot_at, upgrade_actors ? 1 : 0);
    le::put_u32(b + lights_slot_at, window_lights ? 1 : 0);
    le::put_u16(b + light_count_at, uint16_t(window_light_count));
    b[20] = fade_level;
    b[21] = uint8_t(fade_counter);
    le::put_f32(b + 22, building_cost);
    le::put_f32(b + 26, level_factor);
    if (!file.write(b, block_size) || !upgrades.write(file)) return 0;
    return window_lights ? saved_values::write_shorts(file, window_lights, window_light_count) : 1;
}

int Building::load_from(File& file) {
    if (!load_base(file)) return 0;
    uint8_t b[block_size];
    if (!file.read_strict(b, block_size) || !upgrades.read_keeping_position(&file)) return 0;
    int16_t* lights = nullptr;
    const int16_t count = le::get_i16(b + light_count_at);
    if (le::get_u32(b + lights_slot_at) && !(lights = saved_values::read_shorts(file, count, "Building"))) {
        // The clean-up would delete the upgrades listed.
        upgrades.clear(true);
        return 0;
    }
    building_type = le::get_i16(b + 0);
    storeys = le::get_i16(b + 2);
    building_name_id = le::get_i16(b + 4);
    sale_type = le::get_i16(b + 6);
    view_value = le::get_i16(b + 8);
    fade_level = b[20];
    fade_counter = int8_t(b[21]);
    building_cost = le::get_f32(b + 22);
    level_factor = le::get_f32(b + 26);
    if (window_lights) mem.del(window_lights, "Building", __LINE__);
    window_lights = lights;
    window_light_count = lights ? count : 0;
    if (upgrade_actors) mem.del(upgrade_actors, "Building", __LINE__);
    upgrade_actors = nullptr;
    // The actors are made again with the building's.
    if (le::get_u32(b + actors_slot_at)) resize_upgrade_actors();
    return 1;
}
