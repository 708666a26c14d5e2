#include "unit/streets/CarArray.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/roads/Road.h"
#include "city/roads/RoadRes.h"
#include "city/roads/TrafficLightArray.h"
#include "core/data/GamePlayRes.h"
#include "core/values/CLocale.h"
#include "core/values/Misc.h"
#include "game/calendar/GameClock.h"
#include "game/world/CarRes.h"
#include "system/Sys.h"
#include "view/city/CityView.h"

CarArray car_array;

namespace {

Road* road_of(int16_t id) {
    Occupier* o = occupier_array.get(id);
    return o ? o->as_road() : nullptr;
}

// Segment n of the road's car piece, null when it has none of that number.
const RoadSegment* segment_of(const Road& road, int n) {
    const RoadPiece* piece = road.get_car_piece();
    return piece && n >= 1 && n <= piece->get_segment_count() ? piece->get_segment(n) : nullptr;
}

// Signal light colours by number: head lights, tail lights, indicators.
Color signal_colour(int n) {
    Color c;
    if (n <= 2) return c.set(255, 255, 230, 255);
    if (n <= 4) return c.set(255, 40, 40, 255);
    return c.set(255, 170, 40, 255);
}

}  // namespace

void Car::touch() {
    last_seen = sys.now;
}

void CarArray::load_params() {
    params = CarParams{};
    if (const GamePlayEntry* e = game_play_res.find_key("CAR", "PreCount"))
        params.pre_count = int32_t(std::strtol(e->value, nullptr, 10));
    game_play_res.find_range("CAR", "speed", &params.min_speed, &params.max_speed);
    for (int h = 0; h < 24; ++h) {
        char key[8];
        std::snprintf(key, sizeof key, "C%02d00", h);
        if (const GamePlayEntry* e = game_play_res.find_key("GENERATE", key))
            params.hour_weights[h] = float(strtod_l(e->value, nullptr, c_locale()));
    }
}

int32_t CarArray::get_density(int hour) const {
    float top = 0;
    for (float w : params.hour_weights) top = std::max(top, w);
    if (top <= 0) return params.pre_count;
    const float w = hour >= 0 && hour < 24 ? std::max(0.0f, params.hour_weights[hour]) : 0.0f;
    return int32_t(std::lround(double(params.pre_count) * w / top));
}

int16_t CarArray::pick_type(int32_t draw) {
    for (int32_t n = 1; n <= car_res.count(); ++n)
        if (car_res.get(n)->cumulative_weight >= draw) return int16_t(n);
    return 0;
}

void CarArray::place(Car& car, const Road& road, const RoadSegment& segment) {
    // A car standing still is where it was.
    const Car::PlacedAt at{&segment, road_res.get_generation(), road.cell_x, road.cell_y, car.distance};
    if (at == car.placed_at) return;
    car.placed_at = at;
    car.x = segment.x_at(car.distance) + float(road.cell_x) * 256.0f;
    car.y = segment.y_at(car.distance) + float(road.cell_y) * 256.0f;
    car.z = 0;
    car.heading = segment.heading_at(car.distance);
}

void CarArray::set_signal_lights(Car& car) const {
    const CarRecord* rec = car.type >= 1 && car.type <= car_res.count() ? car_res.get(car.type) : nullptr;
    for (int n = 1; n <= Car::signal_light_count; ++n) {
        Car::SignalLight& light = *car.get_signal_light(n);
        light = Car::SignalLight{};
        if (!rec || (rec->light_x[n - 1] == 0 && rec->light_y[n - 1] == 0 && rec->light_z[n - 1] == 0))
            continue;
        light.present = 1;
        light.colour = signal_colour(n);
        light.width = 24;
        light.height = 24;
    }
}

int32_t CarArray::add_car(int16_t road_id, int8_t segment, int16_t type) {
    Road* road = road_of(road_id);
    const RoadSegment* seg = road ? segment_of(*road, segment) : nullptr;
    if (!seg) return 0;
    int32_t car_id = 0;
    Car* car = store.create(&car_id);
    car->id = car_id;
    car->type = type;
    car->road_id = road_id;
    car->city_id = road->city_id;
    car->segment = segment;
    place(*car, *road, *seg);
    car->cruise_speed = misc.random_float(params.min_speed, params.max_speed);
    car->last_step = int32_t(sys.game_time);
    car->last_seen = sys.now;
    set_signal_lights(*car);
    road->add_car(car->id);
    if (City* city = city_array.get(car->city_id)) city->add_car(car->id);
    return car->id;
}

int32_t CarArray::generate_cars(int16_t city_id) {
    City* city = city_array.get(city_id);
    if (!city || city->get_road_count() == 0) return 0;
    if (city->get_car_count() >= get_density(int(game_clock.get_hours()))) return 0;
    const int32_t records = car_res.count();
    const int32_t total = records > 0 ? car_res.get(records)->cumulative_weight : 0;
    if (total <= 0) return 0;
    const int16_t type = pick_type(misc.random(total) + 1);
    if (type == 0) return 0;
    for (int attempt = 0; attempt < placement_tries; ++attempt) {
        Road* road = city->get_road(misc.random(city->get_road_count()) + 1);
        const RoadPiece* piece = road ? road->get_car_piece() : nullptr;
        if (!piece || piece->get_segment_count() == 0) continue;
        const auto segment = int8_t(misc.random(piece->get_segment_count()) + 1);
        bool free = true;
        for (int i = 1; i <= road->get_car_count() && free; ++i) {
            const Car* other = get(road->get_car_id(i));
            free = !other || other->segment != segment || other->distance >= gap;
        }
        if (free) return add_car(road->id, segment, type);
    }
    return 0;
}

float CarArray::gap_ahead(const Car& car, const Road& road) {
    float nearest = 1e30f;
    for (int i = 1; i <= road.get_car_count(); ++i) {
        const Car* other = car_array.get(road.get_car_id(i));
        if (!other || other == &car || other->segment != car.segment) continue;
        // Of two cars at the same place the later number waits.
        if (other->distance > car.distance || (other->distance == car.distance && other->id < car.id))
            nearest = std::min(nearest, other->distance - car.distance);
    }
    return nearest;
}

bool CarArray::find_next(Car& car, const Road& road, Road** next_road, int8_t* next_segment,
                         const RoadSegment** next) {
    return car.lane_join.find(road, car.segment, true, next_road, next_segment, next);
}

bool CarArray::is_blocked(const Car& car, const RoadSegment& segment, const Road& next_road,
                          int8_t next_segment, const RoadSegment& next) {
    if (!segment.junction_flag && next.junction_flag &&
        !traffic_light_array.can_car_pass(&next_road, segment.get_end().heading))
        return true;
    for (int i = 1; i <= next_road.get_car_count(); ++i) {
        const Car* other = car_array.get(next_road.get_car_id(i));
        if (other && other != &car && other->segment == next_segment && other->distance < gap) return true;
    }
    return false;
}

bool CarArray::step_car(Car& car, int32_t ms) {
    Road* road = road_of(car.road_id);
    const RoadSegment* seg = road ? segment_of(*road, car.segment) : nullptr;
    if (!seg) {
        delete_car(car.id);
        return false;
    }
    const float dt = float(std::max(0, ms)) / 1000.0f;
    if (dt > 0) {
        // The farthest the car may go this step: short of the gap to the car
        // ahead, and the segment's end while the way on is barred.
        constexpr float open = 1e30f;
        const float ahead = gap_ahead(car, *road);
        float limit = ahead < open ? car.distance + std::max(0.0f, ahead - gap) : open;
        bool held_at_end = false;
        Road* next_road = nullptr;
        int8_t next_segment = 0;
        const RoadSegment* next = nullptr;
        const float stopping = car.speed * car.speed / (2 * braking) + car.speed * dt + 1.0f;
        // The way on is drawn whenever the end is near (the draw is part of
        // the game's course); whether it is barred matters only short of
        // the limit.
        if (seg->length - car.distance <= stopping &&
            find_next(car, *road, &next_road, &next_segment, &next) && seg->length < limit &&
            is_blocked(car, *seg, *next_road, next_segment, *next)) {
            limit = seg->length;
            held_at_end = true;
        }
        car.target_speed = car.cruise_speed;
        if (limit < open)
            car.target_speed =
                std::min(car.target_speed, std::sqrt(2 * braking * std::max(0.0f, limit - car.distance)));
        if (car.speed < car.target_speed) {
            car.acceleration = acceleration;
            car.speed = std::min(car.target_speed, car.speed + acceleration * dt);
        } else if (car.speed > car.target_speed) {
            car.acceleration = -braking;
            car.speed = std::max(car.target_speed, car.speed - braking * dt);
        } else {
            car.acceleration = 0;
        }
        float d = car.distance + car.speed * dt;
        if (limit < open && d >= limit - 0.5f) {
            // Arrived at the limit: stopped there.
            d = std::max(car.distance, limit);
            car.speed = 0;
            car.acceleration = 0;
            if (held_at_end && car.wait_count < 255) ++car.wait_count;
        }
        car.distance = d;
        if (!held_at_end && car.distance >= seg->length) {
            const float over = car.distance - seg->length;
            if (!find_next(car, *road, &next_road, &next_segment, &next)) {
                delete_car(car.id);
                return false;
            }
            City* city = city_array.get(car.city_id);
            if (city && city->get_car_count() > get_density(int(game_clock.get_hours()))) {
                delete_car(car.id);
                return false;
            }
            if (is_blocked(car, *seg, *next_road, next_segment, *next)) {
                car.distance = seg->length;
                car.speed = 0;
                car.acceleration = 0;
                if (car.wait_count < 255) ++car.wait_count;
            } else {
                if (next_road != road) {
                    road->remove_car(car.id);
                    next_road->add_car(car.id);
                    car.road_id = next_road->id;
                    road = next_road;
                }
                car.segment = next_segment;
                seg = next;
                car.distance = std::min(over, std::max(0.0f, seg->length));
                car.wait_count = 0;
            }
        }
    }
    place(car, *road, *seg);
    return true;
}

void CarArray::process(int place_only) {
    if (sys.speed == 0 && place_only != 1) return;
    City* city = city_view.get_city();
    if (!city) return;
    const auto now = int32_t(sys.game_time);
    for (int n = city->get_car_count(); n >= 1; --n) {
        Car* car = get(city->get_car_id(n));
        if (!car) continue;
        const int32_t ms = sys.speed == 0 ? 0 : std::clamp(now - car->last_step, 0, max_step_ms);
        if (step_car(*car, ms)) car->last_step = now;
    }
    // Once in every second of game time, so the runs fall on the game
    // time alone and a loaded game takes them up where they were.
    if (sys.speed != 0 && sys.game_time / 1000 != last_generation / 1000) {
        last_generation = sys.game_time;
        generate_cars(city_view.city_id);
    }
}

void CarArray::delete_car(int32_t id) {
    Car* car = get(id);
    if (!car) return;
    if (car->actor_id) city_view.clear_actor_link(car->actor_id);
    for (Car::SignalLight& light : car->signal_lights)
        if (light.actor) city_view.clear_actor_link(light.actor);
    if (Road* road = road_of(car->road_id)) road->remove_car(id);
    if (City* city = city_array.get(car->city_id))
        for (int i = city->get_car_count(); i >= 1; --i)
            if (city->get_car_id(i) == id) {
                city->remove_car(i);
                break;
            }
    store.destroy(id);
}

void CarArray::clear() {
    store.clear();
}
