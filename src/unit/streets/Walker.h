// A pedestrian on a city's pavements. For now who it is, where it stands
// and which restaurant it came out of; its movement comes with the street
// traffic.
#pragma once
#include <cstdint>

class Walker {
  public:
    // Flags.
    static constexpr uint8_t flag_leaving = 0x02;
    // Kinds.
    static constexpr uint8_t kind_single = 1, kind_leader = 2, kind_follower = 3;
    static constexpr int max_followers = 3;

    int32_t id = 0;  // record number in walker_array
    int16_t city_id = 0;
    int32_t visitor = 0;       // the visitor it carries, 0 none
    int16_t leaving_firm = 0;  // occupier id of the restaurant it came out of
    int16_t road = 0;          // road occupier it walks on
    float x = 0, y = 0;        // world units
    float heading = 0;         // degrees
    uint8_t flags = 0;
    uint8_t kind = kind_single;
    int16_t entering_firm = 0;  // occupier id of the restaurant it walks into
    uint32_t interval = 650;    // ms between its updates; more far from a target
    int32_t leader = 0;         // a follower's leader walker
    int32_t follower_count = 0;
    int32_t followers[max_followers] = {};
};
