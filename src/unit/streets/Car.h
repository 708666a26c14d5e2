// A car of the city streets: its type, city, the road and segment of that
// road's car piece it drives on, where along it, its speeds and the signal
// lights the city view draws for it. 250 bytes when stored.
#pragma once
#include <cstdint>

#include "city/roads/LaneJoin.h"
#include "core/values/Color.h"

class Car {
  public:
    static constexpr int saved_bytes = 250;
    static constexpr int signal_light_count = 9;
    // Owner kinds of the city view's actors: the body, then signal lights
    // 1 to 9.
    static constexpr int body_actor_kind = 16;
    static constexpr int first_signal_actor_kind = 17;
    static constexpr int last_signal_actor_kind = first_signal_actor_kind + signal_light_count - 1;

    struct SignalLight {
        uint8_t present = 0;
        int32_t actor = 0;  // the city view's billboard actor
        Color colour;
        float width = 0;
        float height = 0;
    };

    // Light n from 1 to 9; null outside.
    SignalLight* get_signal_light(int n) {
        return n >= 1 && n <= signal_light_count ? &signal_lights[n - 1] : nullptr;
    }
    // Stamps last_seen with the system object's frame time.
    void touch();
    // The stored 250 bytes; a load keeps no actor of the city view.
    void pack(uint8_t out[saved_bytes]) const;
    void unpack(const uint8_t in[saved_bytes]);

    // The fields a step reads come first, with the way on from the
    // segment's end.
    int32_t id = 0;  // record number in car_array
    int16_t type = 0;
    int16_t city_id = 0;
    int16_t road_id = 0;     // occupier id of its road
    int8_t segment = 0;      // 1-based segment of the road's car piece
    uint8_t wait_count = 0;  // steps waited at a light
    float distance = 0;      // along the segment
    float x = 0, y = 0, z = 0;
    float heading = 0;  // degrees, 0 towards -y
    float speed = 0;    // units a second
    float acceleration = 0;
    float target_speed = 0;
    float cruise_speed = 0;
    int32_t last_step = 0;  // game time (ms) of the last step
    // Kept between steps, not stored: the way on from the segment's end,
    // and what the position and heading were last worked out from.
    LaneJoin lane_join;
    struct PlacedAt {
        const RoadSegment* segment = nullptr;
        uint32_t generation = 0;
        int16_t cell_x = 0, cell_y = 0;
        float distance = 0;
        bool operator==(const PlacedAt&) const = default;
    } placed_at;
    uint8_t light_index[2] = {255, 255};
    uint32_t last_seen = 0;
    SignalLight signal_lights[signal_light_count];
    int32_t actor_id = 0;  // the body actor
};
