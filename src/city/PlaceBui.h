// A place building on city land: the building whose interior is a place.
// For now only the link to its place; the building comes with the city
// model.
#pragma once
#include "city/Occupier.h"

class Place;

class PlaceBui : public Occupier {
  public:
    Place* get_place() const { return place; }
    Place* place = nullptr;  // not owned; null for a building without a place yet
};
