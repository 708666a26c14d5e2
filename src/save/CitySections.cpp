#include "save/CitySections.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/CityBoxArray.h"
#include "city/OccupierArray.h"
#include "city/RecipeStat.h"
#include "city/decor/DecorArray.h"
#include "city/decor/DecorRes.h"
#include "city/roads/TrafficLightArray.h"
#include "city/scenery/StreetLightArray.h"
#include "city/scenery/WaterArray.h"
#include "core/memory/File.h"
#include "core/memory/Mem.h"
#include "firm/FirmArray.h"
#include "interior/FloorArray.h"
#include "interior/rooms/RoomArray.h"
#include "platform/system/ByteOrder.h"
#include "platform/system/Path.h"
#include "save/BusinessSections.h"
#include "save/GameFileArray.h"
#include "save/SaveCodec.h"
#include "view/city/CityView.h"

namespace save_sections {

namespace {

using C = SaveCodec;

// A chunk's length word.
constexpr int64_t word = 2;
constexpr int firm_list_growth = 5;
constexpr int camera_size = 40, city_box_size = 29;
constexpr int cells_slot_at = 4, grid_slot_at = 8, width_at = 12, height_at = 14, scene_slot_at = 16,
              demand_at = 41;
static_assert(demand_at + 6 * 6 == city_head_size);

void pack_city_head(const City& c, uint8_t* b) {
    std::memset(b, 0, city_head_size);
    le::put_u16(b + 0, uint16_t(c.id));
    le::put_u16(b + 2, uint16_t(c.city_res_id));
    le::put_u32(b + cells_slot_at, c.cells ? 1 : 0);
    le::put_u32(b + grid_slot_at, c.vertices ? 1 : 0);
    le::put_u16(b + width_at, uint16_t(c.width));
    le::put_u16(b + height_at, uint16_t(c.height));
    le::put_u32(b + scene_slot_at, c.scene ? 1 : 0);
    // 20 to 31: the view's sector buffers, which no load keeps, stay 0.
    le::put_u32(b + 32, uint32_t(c.market_factor));
    b[36] = uint8_t(c.rent_index);
    le::put_f32(b + 37, c.neighbour_factor);
    for (int i = 0; i < 6; ++i) {
        le::put_u32(b + demand_at + 6 * i, uint32_t(c.stat_values[i].value));
        le::put_u16(b + demand_at + 6 * i + 4, uint16_t(c.stat_values[i].spare));
    }
}

// Names a saved record hands to a loader: empty, or inside the data folders.
bool is_sound_name(const char* name) {
    return !name[0] || plat::is_confined_path(name);
}

}  // namespace

// --- 1.13 cities ---

int save_city(File& f, const City& city) {
    uint8_t b[city_head_size];
    pack_city_head(city, b);
    if (!f.write(b, city_head_size)) return 0;
    const size_t cells = size_t(city.width) * size_t(city.height);
    if (city.cells) {
        std::vector<uint8_t> map(cells * 2);
        for (size_t i = 0; i < cells; ++i) le::put_u16(&map[i * 2], uint16_t(city.cells[i]));
        if (!f.write(map.data(), uint32_t(map.size()))) return 0;
    }
    if (city.vertices) {
        const size_t count = size_t(city.width + 1) * size_t(city.height + 1);
        std::vector<uint8_t> grid(count * CityVertex::saved_bytes);
        for (size_t i = 0; i < count; ++i) {
            uint8_t* v = &grid[i * CityVertex::saved_bytes];
            le::put_f32(v, city.vertices[i].height);
            v[4] = city.vertices[i].land_texture;
            v[5] = city.vertices[i].overlay_texture;
            v[6] = city.vertices[i].overlay_alpha;
        }
        if (!f.write(grid.data(), uint32_t(grid.size()))) return 0;
    }
    for (int n = 1; n <= City::list_count; ++n)
        if (const DynArray* list = city.get_list(n); list && !list->write(f)) return 0;
    const int16_t stats = int16_t(city.get_recipe_stat_count());
    if (!C::write_value(f, stats)) return 0;
    for (int n = 1; n <= stats; ++n)
        if (!save_recipe_stat(f, *city.get_recipe_stat(n))) return 0;
    return 1;
}

int load_city(File& f, City& city) {
    uint8_t b[city_head_size];
    if (!C::read_chunk(f, b, city_head_size)) return 0;
    const bool map = le::get_u32(b + cells_slot_at) != 0, grid = le::get_u32(b + grid_slot_at) != 0;
    const int64_t w = le::get_i16(b + width_at), h = le::get_i16(b + height_at);
    const int64_t map_bytes = w * h * 2, grid_bytes = (w + 1) * (h + 1) * CityVertex::saved_bytes;
    // The terrain code needs both or neither; both must fit what is left.
    if (map != grid) return 0;
    if (map && (w < 0 || h < 0 || w > max_city_side || h > max_city_side ||
                2 * word + map_bytes + grid_bytes > C::bytes_left(f)))
        return 0;
    std::vector<uint8_t> cells, vertices;
    if (map) {
        cells.resize(size_t(map_bytes));
        vertices.resize(size_t(grid_bytes));
        if (!C::read_chunk(f, cells.data(), uint32_t(map_bytes)) ||
            !C::read_chunk(f, vertices.data(), uint32_t(grid_bytes)))
            return 0;
    }
    city.deinit();
    city.id = le::get_i16(b + 0);
    city.city_res_id = le::get_i16(b + 2);
    city.set_population_from_record();
    city.market_factor = le::get_i32(b + 32);
    city.rent_index = int8_t(b[36]);
    city.neighbour_factor = le::get_f32(b + 37);
    for (int i = 0; i < 6; ++i) {
        city.stat_values[i].value = le::get_i32(b + demand_at + 6 * i);
        city.stat_values[i].spare = le::get_i16(b + demand_at + 6 * i + 4);
    }
    if (map) {
        city.width = int16_t(w);
        city.height = int16_t(h);
        // As City::init makes it: never an empty block.
        city.cells =
            static_cast<int16_t*>(mem.add_zeroed(uint32_t(map_bytes ? map_bytes : 2), "City", __LINE__));
        for (int64_t i = 0; i < w * h; ++i) city.cells[i] = le::get_i16(&cells[size_t(i) * 2]);
        const size_t count = size_t((w + 1) * (h + 1));
        city.vertices = new CityVertex[count];
        for (size_t i = 0; i < count; ++i) {
            const uint8_t* v = &vertices[i * CityVertex::saved_bytes];
            city.vertices[i] = {le::get_f32(v), v[4], v[5], v[6]};
        }
    } else {
        city.width = city.height = 0;
    }
    for (int n = 1; n <= City::list_count; ++n)
        if (DynArray* list = city.get_list(n); list && !C::read_dump(f, *list)) return 0;
    // No section keeps the curves.
    city.get_list(City::curve_list)->clear(true);
    int16_t stats = 0;
    if (!C::read_value(f, stats) || stats < 0 ||
        int64_t{stats} * (word + recipe_stat_size) > C::bytes_left(f))
        return 0;
    for (int n = 1; n <= stats; ++n)
        if (!load_recipe_stat(f, *city.append_recipe_stat())) return 0;
    city.terrain_sectors = city.object_sectors = nullptr;
    city.terrain_sector_count = city.object_sector_count = 0;
    if (le::get_u32(b + scene_slot_at)) city.create_scene();
    return 1;
}

int save_cities(File& f) {
    return C::write_records<int16_t>(
        f, city_array.records(), [](int n) { return city_array.is_deleted(n); },
        [&](int n) { return save_city(f, *city_array.get(n)); });
}

int load_cities(File& f) {
    return C::read_records<int16_t>(f, city_array.records(), [&](int n) {
        City* city = city_array.add_loaded();
        return load_city(f, *city) && city->id == n ? 1 : 0;
    });
}

// --- 1.17 water ---

int save_water(File& f) {
    return C::write_records<int32_t>(
        f, water_array.records(), [](int n) { return water_array.is_deleted(n); },
        [&](int n) {
            return C::write_block<Water::block_size>(f, [&](uint8_t* b) { water_array.get(n)->pack(b); });
        });
}

int load_water(File& f) {
    return C::read_records<int32_t>(f, water_array.records(), [&](int n) {
        uint8_t b[Water::block_size];
        if (!C::read_chunk(f, b, sizeof b)) return 0;
        int32_t number = 0;
        Water* w = water_array.add_loaded(&number);
        w->unpack(b);
        return number == n && w->id == n && is_sound_name(w->texture) ? 1 : 0;
    });
}

// --- 2.1 restaurants ---

int save_firm_ids(File& f) {
    return DynArray::write_ids(f, firm_array.get_ids(), firm_list_growth);
}

int load_firm_ids(File& f) {
    std::vector<int16_t> ids;
    if (!DynArray::read_ids(f, ids, firm_list_growth)) return 0;
    firm_array.set_ids(std::move(ids));
    return 1;
}

// --- 2.3 occupiers ---

int save_occupiers(File& f) {
    return C::write_kinded_records<int32_t, uint8_t>(
        f, occupier_array.records(), [](int n) { return occupier_array.is_deleted(n); },
        [](int n) { return occupier_array.get(n)->kind; },
        [&](int n) { return occupier_array.get(n)->save_to(f); });
}

int load_occupiers(File& f) {
    bool refused = false;
    const int read =
        C::read_kinded_records<int32_t, uint8_t>(f, occupier_array.records(), [&](int n, int kind) {
            Occupier* o = OccupierArray::create_kind(uint8_t(kind));
            if (!o) return 0;
            if (!o->load_from(f)) {
                OccupierArray::discard(o);
                return 0;
            }
            // The class decides what the occupier is.
            o->kind = uint8_t(kind);
            const int16_t id = occupier_array.add_loaded(o);
            if (!id) {
                OccupierArray::discard(o);
                refused = true;
                return 0;
            }
            return id == n && o->id == n ? 1 : 0;
        });
    // Ids are int16: records past the last id (even empty ones) are no game
    // the program saved.
    if (refused || occupier_array.size() > OccupierArray::max_occupiers) {
        if (!*game_file_array.get_error())
            game_file_array.set_error(
                "The saved game holds more occupiers than its cities can have (32767).");
        return 0;
    }
    return read;
}

// --- 2.7 street lights, 2.8 traffic lights, 2.9 decorations ---

int save_street_lights(File& f) {
    return C::write_records<int32_t>(
        f, street_light_array.records(), [](int n) { return street_light_array.is_deleted(n); },
        [&](int n) {
            return C::write_block<StreetLight::block_size>(
                f, [&](uint8_t* b) { street_light_array.get(n)->pack(b); });
        });
}

int load_street_lights(File& f) {
    return C::read_records<int32_t>(f, street_light_array.records(), [&](int n) {
        uint8_t b[StreetLight::block_size];
        if (!C::read_chunk(f, b, sizeof b)) return 0;
        int32_t number = 0;
        StreetLight* lamp = street_light_array.add_loaded(&number);
        lamp->unpack(b);
        return number == n && lamp->id == n && is_sound_name(lamp->get_glow_texture()) ? 1 : 0;
    });
}

int save_traffic_lights(File& f) {
    return C::write_records<int32_t>(
        f, traffic_light_array.records(), [](int n) { return traffic_light_array.is_deleted(n); },
        [&](int n) {
            return C::write_block<TrafficLight::block_size>(
                f, [&](uint8_t* b) { traffic_light_array.get(n)->pack(b); });
        });
}

int load_traffic_lights(File& f) {
    return C::read_records<int32_t>(f, traffic_light_array.records(), [&](int n) {
        uint8_t b[TrafficLight::block_size];
        if (!C::read_chunk(f, b, sizeof b)) return 0;
        int32_t number = 0;
        TrafficLight* light = traffic_light_array.add_loaded(&number);
        light->unpack(b);
        // The step and the others index the junction's cycle and list.
        const bool sound = light->other_count >= 0 && light->other_count <= TrafficLight::max_others &&
                           light->phase >= 0 &&
                           light->phase < TrafficLight::get_cycle_length(light->other_count);
        return number == n && light->record_number == n && sound ? 1 : 0;
    });
}

int save_decors(File& f) {
    // A decoration without a model cannot be written.
    return C::write_records<int32_t>(
        f, decor_array.records(), [](int n) { return decor_array.is_deleted(n); },
        [&](int n) { return decor_array.get(n)->save_to(f); });
}

int load_decors(File& f) {
    return C::read_records<int32_t>(f, decor_array.records(), [&](int n) {
        Decor* decor = DecorArray::create_unlisted();
        if (!decor->load_from(f)) {
            DecorArray::discard(decor);
            return 0;
        }
        return decor_array.add_loaded(decor) == n && decor->id == n ? 1 : 0;
    });
}

// --- 2.10 the city view, 2.11 city boxes ---

int save_city_view(File& f) {
    const CityView& v = city_view;
    // A save during a flight keeps where it was going.
    const CameraSetting s = v.camera.is_moving() ? v.camera.to : v.get_camera_setting();
    uint8_t b[camera_size];
    le::put_u32(b + 0, uint32_t(s.projection_kind));
    const float fields[9] = {s.target.x, s.target.y, s.target.z, s.heading, s.pitch,
                             s.roll,     s.distance, s.lens,     s.scale};
    for (int i = 0; i < 9; ++i) le::put_f32(b + 4 + 4 * i, fields[i]);
    return f.write(b, camera_size) && C::write_value(f, v.city_id) && C::write_value(f, v.occupier_id) &&
                   C::write_value(f, v.floor_id) && C::write_value(f, v.room_id) &&
                   C::write_value(f, uint8_t(v.bar_display_mode))
               ? 1
               : 0;
}

int load_city_view(File& f) {
    CityView& v = city_view;
    uint8_t b[camera_size];
    if (!C::read_chunk(f, b, camera_size)) return 0;
    CameraSetting s;
    s.projection_kind = le::get_i32(b + 0);
    float* const fields[9] = {&s.target.x, &s.target.y, &s.target.z, &s.heading, &s.pitch,
                              &s.roll,     &s.distance, &s.lens,     &s.scale};
    for (int i = 0; i < 9; ++i) *fields[i] = le::get_f32(b + 4 + 4 * i);
    v.set_camera_setting(s);
    v.camera.end_transition();
    int16_t city = 0, occupier = 0, floor = 0, room = 0;
    uint8_t walls = 0;
    if (!C::read_value(f, city) || !C::read_value(f, occupier) || !C::read_value(f, floor) ||
        !C::read_value(f, room) || !C::read_value(f, walls))
        return 0;
    // Ids that name nothing live are none.
    v.city_id = city_array.get(city) ? city : int16_t(0);
    Occupier* o = occupier_array.get(occupier);
    v.occupier_id = o ? occupier : int16_t(0);
    v.firm_under_selection = o ? o->as_firm() : nullptr;
    v.selected_building = o ? o->as_building() : nullptr;
    v.floor_id = floor_array.get(floor) ? floor : int16_t(0);
    v.room_id = room_array.get(room) ? room : int16_t(0);
    v.bar_display_mode = int8_t(walls);
    v.set_mode(v.floor_id ? 1 : 0);
    return 1;
}

int save_city_boxes(File& f) {
    return C::write_records<int16_t>(
        f, city_box_array.records(), [](int n) { return city_box_array.is_deleted(n); },
        [&](int n) {
            const CityBox* box = city_box_array.get(n);
            uint8_t b[city_box_size];
            const CityBoxBounds& c = box->box;
            const float corners[6] = {c.min_x, c.min_y, c.min_z, c.max_x, c.max_y, c.max_z};
            for (int i = 0; i < 6; ++i) le::put_f32(b + 4 * i, corners[i]);
            b[24] = box->selected;
            le::put_u16(b + 25, uint16_t(box->city_id));
            le::put_u16(b + 27, uint16_t(box->id));
            return f.write(b, city_box_size);
        });
}

int load_city_boxes(File& f) {
    return C::read_records<int16_t>(f, city_box_array.records(), [&](int n) {
        uint8_t b[city_box_size];
        if (!C::read_chunk(f, b, city_box_size)) return 0;
        int32_t number = 0;
        CityBox* box = city_box_array.add_loaded(&number);
        box->box = {le::get_f32(b + 0),  le::get_f32(b + 4),  le::get_f32(b + 8),
                    le::get_f32(b + 12), le::get_f32(b + 16), le::get_f32(b + 20)};
        box->selected = b[24];
        box->city_id = le::get_i16(b + 25);
        box->id = le::get_i16(b + 27);
        return number == n && box->id == n ? 1 : 0;
    });
}

void empty_city_arrays() {
    occupier_array.deinit();
    firm_array.clear();
    city_array.deinit();
    water_array.deinit();
    street_light_array.deinit();
    traffic_light_array.deinit();
    decor_array.deinit();
    decor_info_array.deinit();
    city_box_array.deinit();
}

}  // namespace save_sections
