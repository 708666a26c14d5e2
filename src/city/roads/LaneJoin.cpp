#include "city/roads/LaneJoin.h"

#include "city/roads/Road.h"
#include "city/roads/RoadRes.h"
#include "core/values/Misc.h"

namespace {

const RoadPiece* piece_of(const Road& road, bool car_lanes) {
    return car_lanes ? road.get_car_piece() : road.get_walker_piece();
}

}  // namespace

LaneJoin::From LaneJoin::from_road(const Road& road, int8_t lane, bool car_lanes) {
    return From{road.city_id, road.cell_x, road.cell_y, road.code, road_res.get_generation(),
                lane,         car_lanes};
}

bool LaneJoin::holds_lanes_of(const Road& next) const {
    return lanes_kept && next.city_id == next_city && next.cell_x == next_x && next.cell_y == next_y &&
           next.code == next_code;
}

int LaneJoin::lanes_at_end(const Road& road, const Road& next, int8_t all[]) const {
    const RoadPoint& end = piece_of(road, from.car_lanes)->get_segment(from.lane)->get_end();
    const float ex = end.x + float(road.cell_x) * 256.0f;
    const float ey = end.y + float(road.cell_y) * 256.0f;
    return next.find_movers(ex, ey, end.heading, from.car_lanes, true, all);
}

void LaneJoin::find_lanes(const Road& road, const Road& next) {
    int8_t all[Road::max_segments];
    const int found = lanes_at_end(road, next, all);
    const RoadPiece* piece = piece_of(next, from.car_lanes);
    count = int8_t(found <= kept_lanes ? found : -1);
    for (int i = 0; i < count; ++i) {
        numbers[i] = all[i];
        segments[i] = piece->get_segment(all[i]);
    }
    next_city = next.city_id;
    next_x = next.cell_x;
    next_y = next.cell_y;
    next_code = next.code;
    lanes_kept = true;
}

bool LaneJoin::find(const Road& road, int8_t lane, bool car_lanes, Road** next_road, int8_t* next_lane,
                    const RoadSegment** next_segment) {
    const From now = from_road(road, lane, car_lanes);
    if (!(now == from)) {
        from = now;
        lanes_kept = false;
        exit = uint8_t(road.find_mover_exit(lane, car_lanes, true, &cell_x, &cell_y));
    }
    Road* next = nullptr;
    if (exit == uint8_t(Road::MoverExit::own))
        next = const_cast<Road*>(&road);
    else if (exit == uint8_t(Road::MoverExit::cell))
        next = road.road_in_cell(cell_x, cell_y);
    if (!next) return false;
    if (!holds_lanes_of(*next)) find_lanes(road, *next);
    if (count == 0) return false;
    if (count > 0) {
        const int drawn = misc.random(count);
        *next_lane = numbers[drawn];
        *next_segment = segments[drawn];
    } else {
        // More lanes than are kept: found again at each call.
        int8_t all[Road::max_segments];
        const int found = lanes_at_end(road, *next, all);
        *next_lane = all[misc.random(found)];
        *next_segment = piece_of(*next, car_lanes)->get_segment(*next_lane);
    }
    *next_road = next;
    return true;
}
