// A place building on city land: the building whose interior is a place.
// For now only the link to its place; the building comes with the city
// model.
#pragma once
#include "city/Occupier.h"

class Place;

class PlaceBui : public BuildingBase {
  public:
    PlaceBui* as_place_building() override { return this; }
    int8_t get_size_x() const override { return 0; }
    int8_t get_size_y() const override { return 0; }
    Place* get_place() const { return place; }

    Place* place = nullptr;  // not owned; null for a building without a place yet
};
