// A place building on city land (occupier kind 1): a building of the place
// table whose interior is a place.
#pragma once
#include <cstdint>

#include "city/Occupier.h"

class Place;

class PlaceBui : public BuildingBase {
  public:
    PlaceBui() = default;
    ~PlaceBui() override { free_place(); }
    PlaceBui(const PlaceBui&) = delete;
    PlaceBui& operator=(const PlaceBui&) = delete;

    // Stores the place-table type and places the building.
    void init(int16_t city, int16_t x, int16_t y, uint8_t facing, int16_t type);
    PlaceBui* as_place_building() override { return this; }
    // The place table's footprint by facing; 0 x 0 for a type outside it.
    int8_t get_size_x() const override;
    int8_t get_size_y() const override;
    Place* get_place() const { return place; }
    // Gives the building a place of its own, width x height floor cells,
    // listed in the floor array and knowing this building; a place it holds
    // already is kept. The building deletes the place it made when it goes.
    Place* create_place(int16_t width, int16_t height);
    void deinit() override {
        free_place();
        BuildingBase::deinit();
    }

    int16_t place_type = 0;   // record of place_res
    uint8_t access_type = 0;  // 0 scenario only, 1 sandbox game only, 2 both
    int32_t actor_id = 0;     // the city view's actor of the building
    Place* place = nullptr;   // null for a building without a place
    uint8_t owns_place = 0;   // 1 when create_place made it

  private:
    void free_place();
};
