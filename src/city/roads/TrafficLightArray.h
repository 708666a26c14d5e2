// The traffic lights of the game, by record number (stable; a freed number
// is the next one given out). A junction road keeps its controller's number
// and its city lists every light's number.
#pragma once
#include <cstdint>

#include "city/roads/TrafficLight.h"
#include "core/memory/OwnedStore.h"

class Road;

class TrafficLightArray {
  public:
    TrafficLightArray() = default;
    ~TrafficLightArray() { deinit(); }
    TrafficLightArray(const TrafficLightArray&) = delete;
    TrafficLightArray& operator=(const TrafficLightArray&) = delete;

    // The in-game data start with no lights.
    void init() { deinit(); }
    // Deletes every light and empties the array; roads and city lists are
    // left as they are.
    void deinit();

    // The junction's lights, one per side a two-way road or a size-2 road
    // joins, the first (north, east, south, west) the controller; its number
    // goes into the road's traffic-light number.
    void add_light(Road* road, int16_t type);
    // Light n leaves its city's list and the array; its actor goes.
    void remove_light(int32_t n);
    // The lights of a junction road: the controller's other lights in order,
    // then the controller. The road's number is cleared.
    void remove_junction(Road* road);
    // A frame's step of every controller; nothing while the game speed is 0.
    void process();

    // Null for a number out of range or empty.
    TrafficLight* get(int32_t n) const { return store.get(n); }
    bool is_deleted(int32_t n) const { return get(n) == nullptr; }
    int size() const { return store.size(); }
    // For the saved game: the records by number (null for an empty one)
    // and a constructed record appended under the next number.
    const DynArrayB& records() const { return store.records(); }
    DynArrayB& records() { return store.records(); }
    TrafficLight* add_loaded(int32_t* number) { return store.create(number); }

    // A car with that heading (degrees) may enter the road's junction lanes:
    // no light there, no light facing it, or the light facing it shows 3.
    bool can_car_pass(const Road* road, float heading) const;
    // A walker may step onto the road's crossing: no light there, or every
    // light of the junction shows 1.
    bool can_walker_cross(const Road* road) const;
    // The light of the road's junction that faces a car heading that way, or null.
    TrafficLight* get_facing_light(const Road* road, float heading) const;

  private:
    OwnedStore<TrafficLight> store{"TLightA", 20};
};

extern TrafficLightArray traffic_light_array;
