#include "city/roads/TrafficLightArray.h"

#include "city/City.h"
#include "city/CityArray.h"
#include "city/roads/Road.h"
#include "city/roads/RoadRes.h"
#include "core/values/ByteAngle.h"
#include "system/Sys.h"
#include "view/city/CityView.h"

TrafficLightArray traffic_light_array;

namespace {

struct SidePlace {
    int32_t two_way_bit, join_bit;  // the side gets a light for either
    int8_t direction;
};
constexpr SidePlace sides[4] = {{0x1, 0x1000, 0}, {0x2, 0x2000, 2}, {0x4, 0x4000, 4}, {0x8, 0x8000, 6}};

// Piece-local position of the light of side s (0 north to 3 west) on a
// piece of side length l whose lights stand o in from the corner.
void place_on_side(int s, int32_t code, float l, float o, float* x, float* y) {
    const int next = (s + 1) % 4;
    const bool joined = (code & sides[s].join_bit) != 0;
    const bool next_joined = (code & sides[next].join_bit) != 0;
    const float h = l / 2;
    switch (s) {
        case 0:
            if (joined)
                *x = l - 58, *y = 52;
            else if (next_joined)
                *x = l - o, *y = h;
            else
                *x = l - o, *y = 0;
            break;
        case 1:
            if (joined)
                *x = l - 52, *y = l - 58;
            else if (next_joined)
                *x = h, *y = l - o;
            else
                *x = l, *y = l - o;
            break;
        case 2:
            if (joined)
                *x = 58, *y = l - 52;
            else if (next_joined)
                *x = o, *y = h;
            else
                *x = o, *y = l;
            break;
        default:
            if (joined)
                *x = 52, *y = 58;
            else if (next_joined)
                *x = h, *y = o;
            else
                *x = 0, *y = o;
            break;
    }
}

}  // namespace

void TrafficLightArray::add_light(Road* road, int16_t type) {
    const int32_t code = road->code;
    const float l = 256.0f * float(RoadRes::get_piece_size(code));
    const float o = (code & road_code::size4) ? 216.0f : 58.0f;
    City* city = city_array.get(road->city_id);
    TrafficLight* controller = nullptr;
    for (int s = 0; s < 4; ++s) {
        if (!(code & (sides[s].two_way_bit | sides[s].join_bit))) continue;
        float px, py;
        place_on_side(s, code, l, o, &px, &py);
        int32_t number = 0;
        TrafficLight* light = store.create(&number);
        light->init(road, float(road->cell_x) * 256.0f + px, float(road->cell_y) * 256.0f + py,
                    sides[s].direction, type,
                    controller ? TrafficLight::role_other : TrafficLight::role_controller);
        light->record_number = number;
        if (!controller) {
            controller = light;
            road->traffic_light_id = light->record_number;
        } else if (controller->other_count < TrafficLight::max_others) {
            controller->other_lights[controller->other_count++] = light->record_number;
        }
        if (city) city->add_traffic_light(light->record_number);
    }
}

void TrafficLightArray::remove_light(int32_t n) {
    TrafficLight* light = get(n);
    if (!light) return;
    // The number may name another object's actor by now.
    if (light->get_own_actor()) city_view.clear_actor_link(light->actor_number);
    if (City* city = light->get_city())
        for (int i = city->get_traffic_light_count(); i >= 1; --i)
            if (city->get_traffic_light_id(i) == n) {
                city->remove_traffic_light_at(i);
                break;
            }
    store.destroy(n);
}

void TrafficLightArray::remove_junction(Road* road) {
    const int32_t n = road->traffic_light_id;
    if (TrafficLight* controller = get(n)) {
        for (int i = 0; i < controller->other_count; ++i) remove_light(controller->other_lights[i]);
        remove_light(n);
    }
    road->traffic_light_id = 0;
}

void TrafficLightArray::process() {
    if (sys.speed == 0) return;
    for (int n = store.size(); n >= 1; --n)
        if (TrafficLight* light = get(n)) light->process();
}

void TrafficLightArray::deinit() {
    store.clear();
}

TrafficLight* TrafficLightArray::get_facing_light(const Road* road, float heading) const {
    TrafficLight* controller = road ? get(road->traffic_light_id) : nullptr;
    if (!controller) return nullptr;
    ByteAngle angle;
    angle.set_degrees(heading);
    const int eighth = angle.get_dir8();
    auto faces = [eighth](const TrafficLight* light) {
        return light && (light->direction + 8 - eighth) % 8 == 4;
    };
    if (faces(controller)) return controller;
    for (int i = 0; i < controller->other_count; ++i) {
        TrafficLight* other = get(controller->other_lights[i]);
        if (faces(other)) return other;
    }
    return nullptr;
}

bool TrafficLightArray::can_car_pass(const Road* road, float heading) const {
    const TrafficLight* light = get_facing_light(road, heading);
    return !light || light->state == light_state::go;
}

bool TrafficLightArray::can_walker_cross(const Road* road) const {
    const TrafficLight* controller = road ? get(road->traffic_light_id) : nullptr;
    if (!controller) return true;
    if (controller->state != light_state::stop) return false;
    for (int i = 0; i < controller->other_count; ++i) {
        const TrafficLight* other = get(controller->other_lights[i]);
        if (other && other->state != light_state::stop) return false;
    }
    return true;
}
