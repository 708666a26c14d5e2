// The cars of the city streets, by record number; it owns them. Cars are
// made for the shown city by the hour, drive its car lanes, keep their
// distance, wait at red lights and leave where the network is open.
#pragma once
#include <cstdint>

#include "core/memory/OwnedStore.h"
#include "unit/streets/Car.h"

class City;
class Road;
class RoadSegment;

// What the game parameters say of the traffic.
struct CarParams {
    int32_t pre_count = 0;  // cars at the busiest hour
    float min_speed = 200, max_speed = 300;
    float hour_weights[24] = {};  // "GENERATE" "C0000" to "C2300"
};

class CarArray {
  public:
    static constexpr float gap = 384.0f;           // least distance to the car ahead
    static constexpr float acceleration = 120.0f;  // units a second squared
    static constexpr float braking = 360.0f;
    static constexpr int max_step_ms = 250;
    static constexpr int placement_tries = 5;

    CarArray() = default;
    ~CarArray() { clear(); }
    CarArray(const CarArray&) = delete;
    CarArray& operator=(const CarArray&) = delete;

    // "CAR" "PreCount", "CAR" "speed" ("%f-%f") and the hourly "GENERATE"
    // weights; a key that is missing keeps its default.
    void load_params();
    // The city's car count at that hour: PreCount times the hour's weight
    // over the largest weight.
    int32_t get_density(int hour) const;
    // The car_res record whose cumulative weight first reaches the draw
    // (1 to the last record's); 0 when none does.
    static int16_t pick_type(int32_t draw);
    // One new car on a free segment of a random road of the city while it
    // holds fewer cars than the hour's density; its id, or 0.
    int32_t generate_cars(int16_t city_id);
    // A car on segment `segment` of the road at distance 0, entered in the
    // road's and its city's car lists; its record number, 0 when the road or
    // segment does not exist.
    int32_t add_car(int16_t road_id, int8_t segment, int16_t type = 1);
    // Its actors released, out of its road's and city's lists, freed; its
    // number is free again.
    void delete_car(int32_t id);
    // One step of the shown city's cars; nothing while the game speed is 0
    // unless place_only is 1, which places them without moving.
    void process(int place_only);
    // One car moved by the game milliseconds; false when it was deleted.
    bool step_car(Car& car, int32_t ms);
    // Frees every car without touching roads or cities.
    void clear();

    // Null for a number out of range or empty.
    Car* get(int32_t n) const { return store.get(n); }
    bool is_deleted(int32_t n) const { return get(n) == nullptr; }
    // The records by number for the saved-game sections; a loaded record is
    // appended unlisted (its city's lists come with the city).
    const DynArrayB& records() const { return store.records(); }
    DynArrayB& records() { return store.records(); }
    Car* add_loaded(int32_t* number) { return store.create(number); }
    int size() const { return store.size(); }

    CarParams params;
    // Game time (ms) of the last generation run; a loaded game sets it to
    // its game time, whose second has had its run.
    uint32_t last_generation = 0;

  private:
    // Position and heading from the car's road, segment and distance.
    static void place(Car& car, const Road& road, const RoadSegment& segment);
    // The distance to the nearest car ahead on the same road and segment.
    static float gap_ahead(const Car& car, const Road& road);
    // The road and segment that continue the car's segment (drawn at
    // random where several do); false when the network is open there.
    static bool find_next(Car& car, const Road& road, Road** next_road, int8_t* next_segment,
                          const RoadSegment** next);
    // The light of the next junction turns the car away, or a car stands at
    // the next segment's start.
    static bool is_blocked(const Car& car, const RoadSegment& segment, const Road& next_road,
                           int8_t next_segment, const RoadSegment& next);
    void set_signal_lights(Car& car) const;

    OwnedStore<Car> store{"CarArray", 20};
};

extern CarArray car_array;
