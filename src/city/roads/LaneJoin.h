// The way on from the end of one lane: the road that locate_mover finds
// there and the lanes of it that advance_mover draws among. A mover held at
// a lane end asks every frame, so this keeps what the road network decides
// and draws only the random choice anew, as advance_mover draws it. What it
// keeps holds while the lane's road keeps its city, place and piece code,
// the road tables are the same, and the cell beyond still holds a road of
// the same place and code; any other answer is worked out again.
#pragma once
#include <cstdint>

class Road;
class RoadSegment;

class LaneJoin {
  public:
    static constexpr int kept_lanes = 4;

    // As next = road.locate_mover(lane, car_lanes, true), then
    // next->advance_mover(the lane's end, car_lanes, true): the road and the
    // lane drawn (its number and segment), with the same draw of misc's
    // random numbers; false where the network is open or no lane starts
    // there, and then nothing is drawn.
    bool find(const Road& road, int8_t lane, bool car_lanes, Road** next_road, int8_t* next_lane,
              const RoadSegment** next_segment);

  private:
    // What the answer was worked out from.
    struct From {
        int16_t city_id = 0;
        int16_t cell_x = 0, cell_y = 0;
        int32_t code = 0;
        uint32_t generation = 0;  // road_res's; 0: nothing kept
        int8_t lane = 0;
        bool car_lanes = false;
        bool operator==(const From&) const = default;
    };
    static From from_road(const Road& road, int8_t lane, bool car_lanes);
    // Road::find_movers on `next` at the end of the kept lane of `road`.
    int lanes_at_end(const Road& road, const Road& next, int8_t all[]) const;
    // Keeps the lanes of `next` that start where the lane ends.
    void find_lanes(const Road& road, const Road& next);
    bool holds_lanes_of(const Road& next) const;

    From from;
    uint8_t exit = 0;  // a Road::MoverExit
    bool lanes_kept = false;
    int8_t count = 0;  // -1: more than kept_lanes, not kept
    int8_t numbers[kept_lanes] = {};
    int cell_x = 0, cell_y = 0;  // the cell looked into
    // The road the lanes were found on: its place and code.
    int16_t next_city = 0, next_x = 0, next_y = 0;
    int32_t next_code = 0;
    const RoadSegment* segments[kept_lanes] = {};
};
