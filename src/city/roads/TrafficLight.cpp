#include "city/roads/TrafficLight.h"

#include <cmath>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/roads/Road.h"
#include "city/roads/RoadRes.h"
#include "city/roads/TrafficLightArray.h"
#include "engine/model/Actor.h"
#include "platform/system/ByteOrder.h"
#include "system/Sys.h"
#include "unit/streets/CarArray.h"
#include "view/city/CityView.h"

namespace {

// Each arm in turn: 13 s wait, 6 s go, 2 s wait (then held while the
// junction is busy), with 1 s of stop everywhere between arms.
constexpr TrafficLightPhase long_cycle[TrafficLight::long_cycle_rows] = {
    {{1, 1, 1, 1}, 1000, 0}, {{2, 1, 1, 1}, 13000, 0}, {{3, 1, 1, 1}, 6000, 0}, {{2, 1, 1, 1}, 2000, 1},
    {{1, 1, 1, 1}, 1000, 0}, {{1, 2, 1, 1}, 13000, 0}, {{1, 3, 1, 1}, 6000, 0}, {{1, 2, 1, 1}, 2000, 1},
    {{1, 1, 1, 1}, 1000, 0}, {{1, 1, 2, 1}, 13000, 0}, {{1, 1, 3, 1}, 6000, 0}, {{1, 1, 2, 1}, 2000, 1},
    {{1, 1, 1, 1}, 1000, 0}, {{1, 1, 1, 2}, 13000, 0}, {{1, 1, 1, 3}, 6000, 0}, {{1, 1, 1, 2}, 2000, 1},
};
constexpr TrafficLightPhase short_cycle[TrafficLight::short_cycle_rows] = {
    {{1, 1, 1, 0}, 1000, 0}, {{2, 1, 1, 0}, 13000, 0}, {{3, 1, 1, 0}, 6000, 0}, {{2, 1, 1, 0}, 2000, 1},
    {{1, 1, 1, 0}, 1000, 0}, {{1, 2, 1, 0}, 13000, 0}, {{1, 3, 1, 0}, 6000, 0}, {{1, 2, 1, 0}, 2000, 1},
    {{1, 1, 1, 0}, 1000, 0}, {{1, 1, 2, 0}, 13000, 0}, {{1, 1, 3, 0}, 6000, 0}, {{1, 1, 2, 0}, 2000, 1},
};

}  // namespace

const TrafficLightPhase* TrafficLight::get_cycle(int other_count) {
    return other_count == max_others ? long_cycle : short_cycle;
}

int TrafficLight::get_cycle_length(int other_count) {
    return other_count == max_others ? long_cycle_rows : short_cycle_rows;
}

void TrafficLight::init(Road* road, float px, float py, int8_t facing, int16_t light_type,
                        int8_t light_role) {
    x = px;
    y = py;
    direction = facing;
    role = light_role;
    road_id = road->id;
    type = light_type;
    z = 0.0f;
    if (const City* city = get_city()) {
        // A light on the map's east or south edge stands on the last cell's border.
        const float max_x = std::nextafter(256.0f * float(city->width), 0.0f);
        const float max_y = std::nextafter(256.0f * float(city->height), 0.0f);
        city->get_plane_height(std::fmin(std::fmax(x, 0.0f), max_x), std::fmin(std::fmax(y, 0.0f), max_y), &z,
                               false);
    }
    set_state(light_state::stop);
}

void TrafficLight::set_state(int8_t s) {
    state = s;
    const TrafficLightPhase& row = get_cycle(other_count)[phase];
    next_switch_time = int32_t(sys.game_time) + row.duration_ms + (record_number * 10) % 100;
}

Road* TrafficLight::get_road() const {
    Occupier* o = occupier_array.get(road_id);
    return o ? o->as_road() : nullptr;
}

City* TrafficLight::get_city() const {
    const Road* road = get_road();
    return road ? city_array.get(road->city_id) : nullptr;
}

bool TrafficLight::is_junction_occupied() const {
    const Road* road = get_road();
    if (!road) return false;
    const RoadPiece* piece = road->get_car_piece();
    for (int i = road->get_car_count(); i >= 1; --i) {
        const Car* car = car_array.get(road->get_car_id(i));
        if (!car || car->segment < 1 || car->segment > piece->get_segment_count()) continue;
        if (piece->get_segment(car->segment)->junction_flag) return true;
    }
    return false;
}

void TrafficLight::process() {
    if (role != role_controller) return;
    if (int32_t(sys.game_time) < next_switch_time) return;
    const TrafficLightPhase* cycle = get_cycle(other_count);
    if (cycle[phase].hold && is_junction_occupied()) return;
    if (++phase >= get_cycle_length(other_count)) phase = 0;
    const TrafficLightPhase& row = cycle[phase];
    set_state(row.states[0]);
    for (int i = 0; i < other_count; ++i)
        if (TrafficLight* other = traffic_light_array.get(other_lights[i]))
            other->set_state(row.states[i + 1]);
}

Actor* TrafficLight::get_own_actor() const {
    Actor* a = city_view.actor_list.get(actor_number);
    return a && a->get_owner_kind() == actor_kind && a->get_owner() == this ? a : nullptr;
}

void TrafficLight::pack(uint8_t* out) const {
    out[0] = uint8_t(state);
    out[1] = uint8_t(role);
    le::put_u32(out + 2, uint32_t(record_number));
    le::put_u16(out + 6, uint16_t(type));
    le::put_u16(out + 8, uint16_t(road_id));
    le::put_f32(out + 10, x);
    le::put_f32(out + 14, y);
    le::put_f32(out + 18, z);
    out[22] = uint8_t(direction);
    le::put_u32(out + 23, uint32_t(next_switch_time));
    out[27] = uint8_t(phase);
    for (int i = 0; i < max_others; ++i) le::put_u16(out + 28 + 2 * i, uint16_t(other_lights[i]));
    out[34] = uint8_t(other_count);
    le::put_u32(out + 35, actor_number ? 1 : 0);
}

void TrafficLight::unpack(const uint8_t* in) {
    state = int8_t(in[0]);
    role = int8_t(in[1]);
    record_number = le::get_i32(in + 2);
    type = le::get_i16(in + 6);
    road_id = le::get_i16(in + 8);
    x = le::get_f32(in + 10);
    y = le::get_f32(in + 14);
    z = le::get_f32(in + 18);
    direction = int8_t(in[22]);
    next_switch_time = le::get_i32(in + 23);
    phase = int8_t(in[27]);
    for (int i = 0; i < max_others; ++i) other_lights[i] = le::get_i16(in + 28 + 2 * i);
    other_count = int8_t(in[34]);
    actor_number = 0;
}
