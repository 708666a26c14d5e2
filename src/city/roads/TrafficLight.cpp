#include "city/roads/TrafficLight.h"

#include <cmath>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/roads/Road.h"
#include "city/roads/RoadRes.h"
#include "city/roads/TrafficLightArray.h"
#include "engine/model/Actor.h"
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
