// One traffic light of a junction road. The first light of a junction is its
// controller: it runs the junction's cycle and sets the states of the other
// lights, which it lists by record number in `traffic_light_array`.
#pragma once
#include <cstdint>

class Actor;
class City;
class Road;

// What a light's state means to the cars it faces and to walkers.
namespace light_state {
constexpr int8_t stop = 1;  // walkers cross while every light of the junction shows it
constexpr int8_t wait = 2;
constexpr int8_t go = 3;  // the only state that lets the facing cars in
}  // namespace light_state

// One row of a junction's cycle: the states of the controller and of its
// other lights in creation order, how long the row lasts and whether the
// controller waits at its end while a car stands in the junction.
struct TrafficLightPhase {
    int8_t states[4];
    int32_t duration_ms;
    uint8_t hold;
};

class TrafficLight {
  public:
    static constexpr int8_t role_controller = 1;
    static constexpr int8_t role_other = 2;
    static constexpr int max_others = 3;
    static constexpr int long_cycle_rows = 16;   // four-way junctions
    static constexpr int short_cycle_rows = 12;  // three-way junctions
    static constexpr int actor_kind = 32;        // owner kind of the light's city-view actor

    // The cycle a controller with `other_count` other lights runs, and its row count.
    static const TrafficLightPhase* get_cycle(int other_count);
    static int get_cycle_length(int other_count);

    // Fills the record, the terrain height under (x, y) and state 1.
    void init(Road* road, float x, float y, int8_t direction, int16_t type, int8_t role);
    // The state, and the next switch: this light's row duration from now,
    // staggered by its record number.
    void set_state(int8_t s);
    // One step of a controller's cycle; other lights do nothing.
    void process();
    Road* get_road() const;
    City* get_city() const;
    // The city view's actor of that number when it is this light's, else null.
    Actor* get_own_actor() const;
    // The controller's next row would wait: a car of the road stands on a
    // junction lane.
    bool is_junction_occupied() const;

    // The saved record; the actor is read as none.
    static constexpr int block_size = 39;
    void pack(uint8_t* out) const;
    void unpack(const uint8_t* in);

    int8_t state;
    int8_t role;
    int32_t record_number;
    int16_t type;     // record of traffic_light_res
    int16_t road_id;  // occupier id of the junction road
    float x, y, z;
    int8_t direction;          // eighths of a turn the light faces: 0 north, 2 east, 4 south, 6 west
    int32_t next_switch_time;  // game time in ms
    int8_t phase;              // row of the cycle (controller)
    int32_t other_lights[max_others];
    int8_t other_count;
    int32_t actor_number;  // the city view's actor for the light
};
