// The stair paths: three waypoint tables over a staircase of 8 x 9 cells
// facing 0 (item-local floor units, the compass direction held on arrival),
// their turn to the staircase's own direction, and the climbing factors.
#pragma once
#include <cstdint>

struct StairPoint {
    float x = 0, y = 0, z = 0;
    uint8_t direction = 0;
};

constexpr int stair_waypoints = 6;
// Up (A), down seen from the upper floor (B), down seen from the lower
// floor (C).
extern const StairPoint stair_path_up[stair_waypoints];
extern const StairPoint stair_path_down[stair_waypoints];
extern const StairPoint stair_path_down_below[stair_waypoints];

// The waypoint for a staircase facing d (0, 2, 4 or 6): turned about the
// footprint's centre so that the footprint starts at (0, 0) again.
StairPoint stair_point_to_world(const StairPoint& p, uint8_t stair_direction);
// The unit vector from one point to the other, times step.
StairPoint stair_direction_vector(const StairPoint& from, const StairPoint& to, float step);
float stair_distance(const StairPoint& a, const StairPoint& b);

// "UNIT" "UPSTAIR" and "DOWNSTAI", read on first use and kept; forgetting
// them reads them again (a new parameter table).
float stair_up_factor();
float stair_down_factor();
void forget_stair_factors();
