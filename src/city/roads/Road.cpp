#include "city/roads/Road.h"

#include <cmath>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/SavedValues.h"
#include "city/roads/RoadRes.h"
#include "core/memory/File.h"
#include "core/memory/Mem.h"
#include "core/values/Misc.h"
#include "platform/system/ByteOrder.h"
#include "unit/streets/CarArray.h"

void Road::init(int16_t city, int16_t x, int16_t y, int32_t piece_code) {
    code = piece_code;
    set_position(city, x, y);
}

void Road::deinit() {
    Occupier::deinit();
    if (cars) mem_del(cars);
    cars = nullptr;
    car_count = car_capacity = 0;
}

int Road::save_to(File& file) {
    uint8_t b[block_size];
    le::put_u32(b + 0, uint32_t(code));
    le::put_u16(b + 4, uint16_t(road_name_id));
    le::put_u32(b + 6, uint32_t(traffic_light_id));
    b[10] = uint8_t(editor_mark);
    le::put_u32(b + cars_slot_at, cars ? 1 : 0);
    le::put_u32(b + car_count_at, uint32_t(car_count));
    le::put_u32(b + car_capacity_at, uint32_t(car_capacity));
    if (!save_base(file) || !file.write(b, block_size)) return 0;
    return cars && car_count >= 1 ? saved_values::write_longs(file, cars, car_count) : 1;
}

int Road::load_from(File& file) {
    uint8_t b[block_size];
    if (!load_base(file) || !file.read_strict(b, block_size)) return 0;
    const int32_t count = le::get_i32(b + car_count_at), capacity = le::get_i32(b + car_capacity_at);
    int32_t* list = nullptr;
    if (le::get_u32(b + cars_slot_at)) {
        // An empty list was written without its chunk.
        if (count > 0) {
            list = saved_values::read_longs(file, count, capacity, "Road");
        } else if (count == 0 && capacity >= 0 && capacity <= 65536) {
            list = static_cast<int32_t*>(mem_add_zeroed(uint32_t(capacity) * 4 + 4));
        }
        if (!list) return 0;
    }
    Road::deinit();
    code = le::get_i32(b + 0);
    road_name_id = le::get_i16(b + 4);
    traffic_light_id = le::get_i32(b + 6);
    editor_mark = int8_t(b[10]);
    cars = list;
    car_count = list ? count : 0;
    car_capacity = list ? capacity : 0;
    return 1;
}

int BridgePiece::save_to(File& file) {
    uint8_t b[block_size];
    for (int i = 0; i < 4; ++i) le::put_f32(b + 4 * i, heights[i]);
    return Road::save_to(file) && file.write(b, block_size) ? 1 : 0;
}

int BridgePiece::load_from(File& file) {
    uint8_t b[block_size];
    if (!Road::load_from(file) || !file.read_strict(b, block_size)) return 0;
    for (int i = 0; i < 4; ++i) heights[i] = le::get_f32(b + 4 * i);
    return 1;
}

int8_t Road::get_size_x() const {
    return int8_t(RoadRes::get_piece_size(code));
}

float Road::get_height_at(int16_t x, int16_t y) const {
    const City* city = city_array.get(city_id);
    return city->get_vertex(x, y)->height;
}

namespace {

// std::fmod(v, 256) without the library call: v / 256 and the product are
// exact, and so is the difference, since fmod's result is a float.
float remainder_256(float v) {
    return v - 256.0f * std::trunc(v / 256.0f);
}

}  // namespace

bool Road::needs_traffic_light() const {
    const int size = RoadRes::get_piece_size(code);
    if (size <= 1) return false;
    if (size == 2 && (code & road_code::side_road)) return false;
    return RoadPiece::is_tee(code) || RoadPiece::is_cross(code);
}

Road::MoverExit Road::find_mover_exit(int8_t n, bool car_lanes, bool forward, int* cx, int* cy) const {
    const RoadPiece* piece = car_lanes ? get_car_piece() : get_walker_piece();
    if (!piece || n < 1 || n > piece->get_segment_count()) return MoverExit::open;
    const RoadSegment* s = piece->get_segment(n);
    const RoadPoint& at = forward ? s->get_end() : s->get_start();
    const float heading = forward ? at.heading : at.heading + 180.0f;
    const float x = float(cell_x * 256) + at.x;
    const float y = float(cell_y * 256) + at.y;
    const float mx = remainder_256(x), my = remainder_256(y);
    if (mx >= 0.01f && 256.0f - mx >= 0.01f && my >= 0.01f && 256.0f - my >= 0.01f) return MoverExit::own;
    switch (int(heading) % 360) {
        case 0:
            *cx = int(x / 256), *cy = int((y - 128) / 256);
            break;
        case 90:
            *cx = int((x + 128) / 256), *cy = int(y / 256);
            break;
        case 180:
            *cx = int(x / 256), *cy = int((y + 128) / 256);
            break;
        case 270:
            *cx = int((x - 128) / 256), *cy = int(y / 256);
            break;
        default:
            return MoverExit::open;  // no quarter turn: no neighbour to look into
    }
    // Truncation puts -0.5 in cell 0: a point west or north of the map is outside.
    if (x - 128 < 0 && int(heading) % 360 == 270) return MoverExit::open;
    if (y - 128 < 0 && int(heading) % 360 == 0) return MoverExit::open;
    return MoverExit::cell;
}

Road* Road::road_in_cell(int cx, int cy) const {
    const City* city = city_array.get(city_id);
    if (!city || cx < 0 || cy < 0 || cx >= city->width || cy >= city->height) return nullptr;
    Occupier* o = occupier_array.get(*city->get_cell(int16_t(cx), int16_t(cy)));
    return o ? o->as_road() : nullptr;
}

Road* Road::locate_mover(int8_t n, bool car_lanes, bool forward) const {
    int cx = 0, cy = 0;
    switch (find_mover_exit(n, car_lanes, forward, &cx, &cy)) {
        case MoverExit::own:
            return const_cast<Road*>(this);
        case MoverExit::cell:
            return road_in_cell(cx, cy);
        default:
            return nullptr;
    }
}

int Road::find_movers(float x, float y, float heading, bool car_lanes, bool forward,
                      int8_t matches[max_segments]) const {
    const RoadPiece* piece = car_lanes ? get_car_piece() : get_walker_piece();
    if (!piece) return 0;
    const float ox = float(cell_x * 256), oy = float(cell_y * 256);
    int count = 0;
    for (int n = piece->get_segment_count(); n >= 1; --n) {
        const RoadSegment* s = piece->get_segment(n);
        const RoadPoint& at = forward ? s->get_start() : s->get_end();
        if (std::fabs(at.x + ox - x) < 0.01f && std::fabs(at.y + oy - y) < 0.01f &&
            std::fabs(at.heading - heading) < 0.01f)
            matches[count++] = int8_t(n);
    }
    return count;
}

int8_t Road::advance_mover(float x, float y, float heading, bool car_lanes, bool forward) const {
    int8_t matches[max_segments];
    const int count = find_movers(x, y, heading, car_lanes, forward, matches);
    if (count == 0) return 0;
    return matches[misc.random(count)];
}

void Road::add_car(int32_t car) {
    if (car_count >= car_capacity) {
        car_capacity += RoadRes::get_piece_size(code) == 1 ? 1 : 8;
        cars = static_cast<int32_t*>(mem_resize(cars, uint32_t(car_capacity) * sizeof(int32_t)));
    }
    cars[car_count++] = car;
}

void Road::remove_car(int32_t car) {
    for (int i = car_count; i >= 1; --i)
        if (cars[i - 1] == car) {
            if (i < car_count) cars[i - 1] = cars[car_count - 1];
            --car_count;
            return;
        }
}

Car* Road::get_car(int n) const {
    return car_array.get(get_car_id(n));
}

float BridgePiece::get_height_at(int16_t x, int16_t y) const {
    const float s = float(get_size_x());
    const float fy = float(y - cell_y) / s, fx = float(x - cell_x) / s;
    const float west = heights[0] + (heights[1] - heights[0]) * fy;
    const float east = heights[2] + fy * (heights[3] - heights[2]);
    return west + (east - west) * fx;
}

void BridgePiece::set_corner_heights(float north_west, float south_west, float north_east, float south_east) {
    heights[0] = north_west;
    heights[1] = south_west;
    heights[2] = north_east;
    heights[3] = south_east;
}
