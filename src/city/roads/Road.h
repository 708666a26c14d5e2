// A placed road piece: a square footprint of 1, 2 or 4 cells a side whose
// piece code selects its lanes in `road_res`, its street name, the traffic
// light of its junction and the cars on it. A bridge piece is a road with
// four corner heights of its own.
#pragma once
#include <cstdint>

#include "city/Occupier.h"
#include "city/roads/RoadRes.h"

class Car;

class Road : public Occupier {
  public:
    ~Road() override { Road::deinit(); }
    void init(int16_t city, int16_t x, int16_t y, int32_t code);
    // Frees the car list.
    void deinit() override;
    int8_t get_size_x() const override;
    int8_t get_size_y() const override { return get_size_x(); }
    Road* as_road() override { return this; }
    // The saved record: head, the 23-byte block, the car ids when there are
    // any. A load makes the car list of the stored capacity.
    static constexpr int block_size = 23;
    static constexpr int cars_slot_at = 11, car_count_at = 15, car_capacity_at = 19;
    int save_to(File& file) override;
    int load_from(File& file) override;
    // Height in world units at vertex (x, y): the terrain's.
    virtual float get_height_at(int16_t x, int16_t y) const;

    // Junctions of size 2 and 4 have lights, but not where a one-way lane joins.
    bool needs_traffic_light() const;
    // The road that continues segment n of this road's car (or walker)
    // piece at its end (forward) or its start; null where the network is
    // open there: no road beyond, outside the city, or a heading that is
    // no quarter turn.
    Road* locate_mover(int8_t segment, bool car_lanes, bool forward) const;
    // A segment, drawn at random among those starting (forward) or ending
    // at world (x, y) with that heading; 0 when none does.
    int8_t advance_mover(float x, float y, float heading, bool car_lanes, bool forward) const;

    // The two halves of locate_mover. Where the end (forward) or start of
    // segment n leads: into this road while the point lies inside its
    // footprint, into cell (*cx, *cy) when it lies on the footprint's edge,
    // nowhere (open) otherwise.
    enum class MoverExit : uint8_t { open, own, cell };
    MoverExit find_mover_exit(int8_t segment, bool car_lanes, bool forward, int* cx, int* cy) const;
    // The road holding cell (cx, cy) of this road's city; null outside the
    // city or where the cell holds no road.
    Road* road_in_cell(int cx, int cy) const;
    // advance_mover's candidates in the order it numbers them: the segments
    // starting (forward) or ending at world (x, y) with that heading. Their
    // count; 0 when the road has no such piece.
    static constexpr int max_segments = 128;
    int find_movers(float x, float y, float heading, bool car_lanes, bool forward,
                    int8_t matches[max_segments]) const;

    void add_car(int32_t car);
    // Takes the car out of the list (the last entry moves into its place).
    void remove_car(int32_t car);
    // The car record number of list entry n (1 to the count), 0 outside.
    int32_t get_car_id(int n) const { return n >= 1 && n <= car_count ? cars[n - 1] : 0; }
    // The car of list entry n; null outside or for a deleted record.
    Car* get_car(int n) const;
    int32_t get_car_count() const { return car_count; }
    int32_t get_car_capacity() const { return car_capacity; }

    // The pieces of its code in `road_res`, kept from the last look-up
    // while neither the code nor the tables changed.
    const RoadPiece* get_car_piece() const {
        if (car_lanes.code == code && car_lanes.generation == road_res.get_generation())
            return car_lanes.piece;
        return look_up(car_lanes, road_res.get_car_piece(code));
    }
    const RoadPiece* get_walker_piece() const {
        if (walker_lanes.code == code && walker_lanes.generation == road_res.get_generation())
            return walker_lanes.piece;
        return look_up(walker_lanes, road_res.get_walker_piece(code));
    }

    int32_t code = 0;          // piece code
    int16_t road_name_id = 0;  // record of road_name_res, 0 none
    int32_t traffic_light_id = 0;
    int8_t editor_mark = 0;

  private:
    int32_t* cars = nullptr;
    int32_t car_count = 0;
    int32_t car_capacity = 0;

    struct FoundPiece {
        int32_t code = 0;
        uint32_t generation = 0;  // 0: never looked up
        const RoadPiece* piece = nullptr;
    };
    mutable FoundPiece car_lanes, walker_lanes;
    // Keeps a piece found (a missing one is reported again at every ask).
    const RoadPiece* look_up(FoundPiece& found, const RoadPiece* piece) const {
        if (piece) found = {code, road_res.get_generation(), piece};
        return piece;
    }
};

class BridgePiece : public Road {
  public:
    ~BridgePiece() override { Road::deinit(); }
    BridgePiece* as_bridge() override { return this; }
    // The road's record, then the four heights.
    static constexpr int block_size = 16;
    int save_to(File& file) override;
    int load_from(File& file) override;
    // Bilinear between the corner heights.
    float get_height_at(int16_t x, int16_t y) const override;
    void set_corner_heights(float north_west, float south_west, float north_east, float south_east);
    void set_height(float h) { set_corner_heights(h, h, h, h); }

    float heights[4] = {};  // north-west, south-west, north-east, south-east
};
